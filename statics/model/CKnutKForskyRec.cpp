/*
 * Declares the link to the combination as pointer field 0 and resolves an index for that field in
 * the run's combination list. Other kinds are left to the base class.
 */
#include "statics/model/CKnutKForskyRec.h"

#include "statics/model/StaticsLinks.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_SERIAL(CKnutKForskyRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CKnutKForskyRec)

void CKnutKForskyRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefinePtrField(dx, m_link, 0);
}

CQvRecord* CKnutKForskyRec::GetRelatedRecord(int kind, int index)
{
    if (kind == 0)
        return RunListRecordAt(this, ST_LIST_COMBINATIONS, index);
    return CQvRecord::GetRelatedRecord(kind, index);
}
