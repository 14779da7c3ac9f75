#include "statics/model/CTverrForskyExtKBRec.h"

#include "statics/model/StaticsFieldMasks.h"

IMPLEMENT_SERIAL(CTverrForskyExtKBRec, CGenForskyRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CTverrForskyExtKBRec)

namespace {

// The value a field starts from when the record is reset.
float StartValue(int fieldId)
{
    switch (fieldId) {
    case 1:
        return -1e19f;
    case 2:
        return 1e19f;
    default:
        return 0.0f;
    }
}

} // namespace

void CTverrForskyExtKBRec::DefineFields(CQvDataExchange& dx)
{
    CGenForskyRec::DefineFields(dx);
    for (int id = 1; id <= 2; ++id)
        DefineFloatField(dx, m_values[id - 1], id, {.flags = QV_FIELD_NEGATED, .mask = ST_MASK_DISPLACEMENTS,
                                                    .format = "%.1f"});
}

int CTverrForskyExtKBRec::Reset()
{
    for (int id = 1; id <= 2; ++id)
        PutFloat(StartValue(id), id);
    return 1;
}
