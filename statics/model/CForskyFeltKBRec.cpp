/*
 * Collects the extreme displacements of a span from its station records. ResetExtremes has to run
 * before the first MergeExtremes, since each merge compares with the values already held.
 */
#include "statics/model/CForskyFeltKBRec.h"

#include "statics/model/CTverrForskyKBRec.h"
#include "statics/model/StaticsFieldMasks.h"

#include <algorithm>

IMPLEMENT_SERIAL(CForskyFeltKBRec, CGenForskyFeltRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CForskyFeltKBRec)

void CForskyFeltKBRec::DefineFields(CQvDataExchange& dx)
{
    CGenForskyFeltRec::DefineFields(dx);
    for (int id = 1; id <= 3; ++id)
        DefineFloatField(dx, m_values[id - 1], id, {.flags = QV_FIELD_NEGATED, .mask = ST_MASK_DISPLACEMENTS,
                                                    .format = "%.1f"});
}

int CForskyFeltKBRec::ResetExtremes()
{
    // Each start value lies beyond any expected displacement on the losing side, so the first
    // station merged replaces it.
    PutFloat(-1e20f, 1);
    PutFloat(1e20f, 2);
    PutFloat(1e20f, 3);
    return 1;
}

int CForskyFeltKBRec::MergeExtremes(CQvRecord* stationRecord)
{
    auto* station = dynamic_cast<CTverrForskyKBRec*>(stationRecord);
    if (!station)
        return 0;
    const float pass1 = station->GetFloat(1);
    const float pass2 = station->GetFloat(7);
    const float pass3 = station->GetFloat(2);
    // Skips the PutFloat call when the extreme is unchanged. Each later call reads m_values again
    // and so builds on the earlier ones: pass 1 = 3 and pass 3 = -2 end with field 1 at 3 and
    // field 3 at -2.
    const auto keep = [this](int fieldId, float value) {
        if (value != m_values[fieldId - 1])
            PutFloat(value, fieldId);
    };
    keep(1, std::max(m_values[0], pass1));
    keep(2, std::min(m_values[1], pass2));
    keep(3, std::min(m_values[2], pass3));
    keep(1, std::max(m_values[0], pass3));
    keep(3, std::min(m_values[2], pass1));
    return 1;
}
