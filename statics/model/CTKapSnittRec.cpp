/*
 * Adds a link and an integer to the base record's fields, and answers relation kind 0 from the
 * run's combination list, leaving every other kind to the base.
 */
#include "statics/model/CTKapSnittRec.h"

#include "statics/model/StaticsLinks.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_SERIAL(CTKapSnittRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CTKapSnittRec)

void CTKapSnittRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefinePtrField(dx, m_link, 0);
    DefineIntField(dx, m_value1, 1);
}

CQvRecord* CTKapSnittRec::GetRelatedRecord(int kind, int index)
{
    if (kind == 0)
        return RunListRecordAt(this, ST_LIST_COMBINATIONS, index);
    return CQvRecord::GetRelatedRecord(kind, index);
}
