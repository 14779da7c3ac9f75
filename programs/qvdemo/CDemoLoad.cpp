#include "programs/qvdemo/CDemoLoad.h"

IMPLEMENT_SERIAL(CDemoLoad, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CDemoLoad)

void CDemoLoad::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineStringField(dx, m_name, DL_NAME, QV_FIELD_HAS_DEFAULT, 0, "P");
    DefineFloatField(dx, m_value, DL_VALUE, QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER, 0, "%.1f", 0.0f, -100000.0f,
                     100000.0f, 0.0f, 0.0f);
    DefineFloatField(dx, m_position, DL_POSITION, QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER, 0, "%.0f", 0.0f, 0.0f,
                     100000.0f, 0.0f, 0.0f);
}
