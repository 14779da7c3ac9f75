/*
 * Declares the link to the load case as pointer field 0 and resolves an index for that field in
 * the run's load-case list. Other kinds are left to the base class.
 */
#include "statics/model/CKnutLForskyRec.h"

#include "statics/model/StaticsLinks.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_SERIAL(CKnutLForskyRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CKnutLForskyRec)

void CKnutLForskyRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefinePtrField(dx, m_link, 0);
}

CQvRecord* CKnutLForskyRec::GetRelatedRecord(int kind, int index)
{
    if (kind == 0)
        return RunListRecordAt(this, ST_LIST_LOAD_CASES, index);
    return CQvRecord::GetRelatedRecord(kind, index);
}
