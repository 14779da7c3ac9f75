/*
 * Gives span force records their combination link and a neutral AddStation that derived records
 * override. An index read for pointer field 0 is resolved in the combination list; other kinds go
 * to the base class.
 */
#include "statics/model/CFeltKreftQvRec.h"

#include "statics/model/StaticsLinks.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_SERIAL(CFeltKreftQvRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CFeltKreftQvRec)

void CFeltKreftQvRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefinePtrField(dx, m_link, 0);
}

CQvRecord* CFeltKreftQvRec::GetRelatedRecord(int kind, int index)
{
    if (kind == 0)
        return RunListRecordAt(this, ST_LIST_COMBINATIONS, index);
    return CQvRecord::GetRelatedRecord(kind, index);
}

int CFeltKreftQvRec::AddStation(CQvRecord*, int, int, float)
{
    return 1;
}
