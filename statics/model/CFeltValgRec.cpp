#include "statics/model/CFeltValgRec.h"

#include "framework/model/CQvRecordInfo.h"

IMPLEMENT_SERIAL(CFeltValgRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CFeltValgRec)

void CFeltValgRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    // What the report holds is no input of the calculation.
    SetRecordInfoFlags(dx, QV_INFO_KEEPS_CALC_STATE);
    DefineBoolField(dx, m_chosen, 0, {.flags = QV_FIELD_HAS_DEFAULT});
}
