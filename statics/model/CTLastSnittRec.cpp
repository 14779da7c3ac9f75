/*
 * Ties a record of section forces to its load case: the link is pointer field 0, and a link read
 * as an index is looked up in the load-case list.
 */
#include "statics/model/CTLastSnittRec.h"

#include "statics/model/StaticsLinks.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_SERIAL(CTLastSnittRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CTLastSnittRec)

void CTLastSnittRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefinePtrField(dx, m_link, 0);
}

CQvRecord* CTLastSnittRec::GetRelatedRecord(int kind, int index)
{
    if (kind == 0)
        return RunListRecordAt(this, ST_LIST_LOAD_CASES, index);
    return CQvRecord::GetRelatedRecord(kind, index);
}
