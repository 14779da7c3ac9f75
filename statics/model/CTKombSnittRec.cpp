/*
 * Gives the station's combination forces their link field, list lookup and conditional reset.
 */
#include "statics/model/CTKombSnittRec.h"

#include "statics/model/StaticsLinks.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_SERIAL(CTKombSnittRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CTKombSnittRec)

void CTKombSnittRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefinePtrField(dx, m_link, 0);
}

CQvRecord* CTKombSnittRec::GetRelatedRecord(int kind, int index)
{
    if (kind == 0)
        return RunListRecordAt(this, ST_LIST_COMBINATIONS, index);
    return CQvRecord::GetRelatedRecord(kind, index);
}

int CTKombSnittRec::UpdateIf(int flag)
{
    // Reset is virtual: CTKombKBSnittRec puts back its own start values, 1.0 in fields 15 to 18.
    // The answer is 1 either way.
    if (flag)
        Reset();
    return 1;
}
