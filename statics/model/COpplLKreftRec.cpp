/*
 * Links a node's support forces to their load case and resolves that link from an index; adding
 * values is left to derived records.
 */
#include "statics/model/COpplLKreftRec.h"

#include "statics/model/StaticsLinks.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_SERIAL(COpplLKreftRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(COpplLKreftRec)

void COpplLKreftRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefinePtrField(dx, m_link, 0);
}

CQvRecord* COpplLKreftRec::GetRelatedRecord(int kind, int index)
{
    if (kind == 0)
        return RunListRecordAt(this, ST_LIST_LOAD_CASES, index);
    return CQvRecord::GetRelatedRecord(kind, index);
}

// The answer 1 lets a caller go on although nothing is kept here.
int COpplLKreftRec::Accumulate(int, const double*, const double*)
{
    return 1;
}
