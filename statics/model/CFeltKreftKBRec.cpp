#include "statics/model/CFeltKreftKBRec.h"

#include "statics/model/CKombQvRec.h"
#include "statics/model/StaticsFieldMasks.h"

IMPLEMENT_SERIAL(CFeltKreftKBRec, CFeltKreftQvRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CFeltKreftKBRec)

namespace {

// The moment fields, shown with the opposite sign.
constexpr int kNegated[] = {2, 3, 5};

WORD FlagsOf(int fieldId)
{
    for (const int id : kNegated) {
        if (id == fieldId)
            return QV_FIELD_NEGATED;
    }
    return 0;
}

} // namespace

void CFeltKreftKBRec::DefineFields(CQvDataExchange& dx)
{
    CFeltKreftQvRec::DefineFields(dx);
    for (int id = 1; id <= 6; ++id)
        DefineFloatField(dx, m_values[id - 1], id, {.flags = FlagsOf(id), .mask = ST_MASK_STATICS,
                                                    .format = (id == 1 ? "%.0f" : "%.1f")});
    DefineStringField(dx, m_mark, 7, {.mask = ST_MASK_STATICS});
}

int CFeltKreftKBRec::Reset()
{
    for (const int id : {1, 3, 4, 5, 6})
        PutFloat(0.0f, id);
    auto* combination = dynamic_cast<CKombQvRec*>(GetLink());
    const bool filled = !combination || combination->IsCalculated();
    PutFloat(filled ? 1e20f : 0.0f, 2);
    if (filled)
        m_peak = -1e20f;
    m_previousMoment = 0.0f;
    m_bRising = false;
    return 1;
}
