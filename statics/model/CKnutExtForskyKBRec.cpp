#include "statics/model/CKnutExtForskyKBRec.h"

#include "statics/model/StaticsFieldMasks.h"

IMPLEMENT_SERIAL(CKnutExtForskyKBRec, CKnutExtForskyRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CKnutExtForskyKBRec)

namespace {

// The value a field starts from when the record is reset.
float StartValue(int fieldId)
{
    switch (fieldId) {
    case 1:
    case 5:
        return -1e20f;
    case 3:
    case 7:
        return 1e20f;
    default:
        return 0.0f;
    }
}

} // namespace

void CKnutExtForskyKBRec::DefineFields(CQvDataExchange& dx)
{
    CKnutExtForskyRec::DefineFields(dx);
    for (int id = 1; id <= 8; ++id)
        DefineFloatField(dx, m_values[id - 1], id, {.mask = ST_MASK_STATICS});
}

void CKnutExtForskyKBRec::Reset()
{
    for (int id = 1; id <= 8; ++id)
        PutFloat(StartValue(id), id);
}
