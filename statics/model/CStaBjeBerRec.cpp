#include "statics/model/CStaBjeBerRec.h"

IMPLEMENT_SERIAL(CStaBjeBerRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CStaBjeBerRec)

void CStaBjeBerRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    SetRecordInfoFlags(dx, QV_INFO_KEEPS_CALC_STATE);
    DefineBoolField(dx, m_statics, BB_STATICS, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 1});
    DefineBoolField(dx, m_displacements, BB_DISPLACEMENTS, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 1});
}
