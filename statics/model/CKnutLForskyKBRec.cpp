/*
 * Declares the two displacement values as fields 1 and 2; Reset clears them through the field
 * interface, not by writing the members.
 */
#include "statics/model/CKnutLForskyKBRec.h"

#include "statics/model/StaticsFieldMasks.h"

IMPLEMENT_SERIAL(CKnutLForskyKBRec, CKnutLForskyRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CKnutLForskyKBRec)

void CKnutLForskyKBRec::DefineFields(CQvDataExchange& dx)
{
    CKnutLForskyRec::DefineFields(dx);
    for (int id = 1; id <= 2; ++id)
        DefineFloatField(dx, m_values[id - 1], id);
}

void CKnutLForskyKBRec::Reset()
{
    const float zeros[2] = {};
    PutFloats(zeros, 1, 2);
}
