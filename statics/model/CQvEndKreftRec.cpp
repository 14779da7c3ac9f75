/*
 * Links a span's end forces to their load case by field 0 and looks that load case up by index;
 * other kinds go to CQvRecord.
 */
#include "statics/model/CQvEndKreftRec.h"

#include "statics/model/StaticsLinks.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_SERIAL(CQvEndKreftRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CQvEndKreftRec)

void CQvEndKreftRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefinePtrField(dx, m_link, 0);
}

CQvRecord* CQvEndKreftRec::GetRelatedRecord(int kind, int index)
{
    if (kind == 0)
        return RunListRecordAt(this, ST_LIST_LOAD_CASES, index);
    return CQvRecord::GetRelatedRecord(kind, index);
}
