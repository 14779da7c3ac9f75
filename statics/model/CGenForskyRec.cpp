/*
 * Supplies the combination link and neutral results for station displacements, which derived
 * records replace with their own computation. An index for field 0 is looked up in the combination
 * list.
 */
#include "statics/model/CGenForskyRec.h"

#include "statics/model/StaticsLinks.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_SERIAL(CGenForskyRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CGenForskyRec)

void CGenForskyRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefinePtrField(dx, m_link, 0);
}

CQvRecord* CGenForskyRec::GetRelatedRecord(int kind, int index)
{
    if (kind == 0)
        return RunListRecordAt(this, ST_LIST_COMBINATIONS, index);
    return CQvRecord::GetRelatedRecord(kind, index);
}

double CGenForskyRec::SegmentLoads(double& right, float, float, float, int)
{
    // The right value is an output, so it is cleared too and the caller gets two defined numbers.
    right = 0.0;
    return 0.0;
}

double CGenForskyRec::ConjugateMoment(float, float, float, float, double, double)
{
    return 0.0;
}
