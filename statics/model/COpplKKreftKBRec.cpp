#include "statics/model/COpplKKreftKBRec.h"

#include "statics/model/StaticsFieldMasks.h"

IMPLEMENT_SERIAL(COpplKKreftKBRec, COpplKKreftRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(COpplKKreftKBRec)

namespace {

// The moment fields, shown with the opposite sign.
constexpr int kNegated[] = {1, 3, 4, 5, 6, 8, 9, 10, 12, 13, 14, 15, 17, 18, 19, 20};

WORD FlagsOf(int fieldId)
{
    for (const int id : kNegated) {
        if (id == fieldId)
            return QV_FIELD_NEGATED;
    }
    return 0;
}

} // namespace

void COpplKKreftKBRec::DefineFields(CQvDataExchange& dx)
{
    COpplKKreftRec::DefineFields(dx);
    for (int id = 1; id <= 20; ++id)
        DefineFloatField(dx, m_values[id - 1], id, {.flags = FlagsOf(id), .mask = ST_MASK_STATICS, .format = "%.1f"});
}

void COpplKKreftKBRec::Reset()
{
    for (int id = 1; id <= 20; ++id)
        PutFloat(0.0f, id);
}
