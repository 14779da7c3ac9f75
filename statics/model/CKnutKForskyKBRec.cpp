#include "statics/model/CKnutKForskyKBRec.h"

#include "statics/model/StaticsFieldMasks.h"

IMPLEMENT_SERIAL(CKnutKForskyKBRec, CKnutKForskyRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CKnutKForskyKBRec)

void CKnutKForskyKBRec::DefineFields(CQvDataExchange& dx)
{
    CKnutKForskyRec::DefineFields(dx);
    for (int id = 1; id <= 8; ++id)
        DefineFloatField(dx, m_values[id - 1], id, {.mask = ST_MASK_STATICS});
}

void CKnutKForskyKBRec::Reset()
{
    for (int id = 1; id <= 8; ++id)
        PutFloat(0.0f, id);
}
