/*
 * Defines the yes/no print choices of one span in a single loop, with the first two on by default.
 */
#include "programs/qvbeam/model/CDimFeltValgRec.h"

#include "framework/model/CQvRecordInfo.h"

IMPLEMENT_SERIAL(CDimFeltValgRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CDimFeltValgRec)

void CDimFeltValgRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    // What the report holds is no input of the calculation.
    SetRecordInfoFlags(dx, QV_INFO_KEEPS_CALC_STATE);
    // The id doubles as the index into m_choices, so the ids must stay consecutive from 0 and
    // within DV_FIELD_COUNT.
    for (int id = DV_REQUIRED; id <= DV_CRACKS; ++id)
        DefineBoolField(dx, m_choices[id], id,
                        {.flags = QV_FIELD_HAS_DEFAULT, .initial = id == DV_REQUIRED || id == DV_SUMMARY ? 1 : 0});
}
