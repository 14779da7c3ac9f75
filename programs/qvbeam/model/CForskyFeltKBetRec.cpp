/*
 * Extends the span's displacement extremes with three short-term values and leaves the others to
 * the base class. ResetExtremes has to run before the first MergeExtremes of a new pass, or old
 * extremes remain in the result.
 */
#include "programs/qvbeam/model/CForskyFeltKBetRec.h"

#include "concrete/members/ConcreteFieldRules.h"
#include "programs/qvbeam/model/CTverrForskyKBetRec.h"
#include "statics/model/StaticsListTypes.h"

#include <algorithm>

IMPLEMENT_SERIAL(CForskyFeltKBetRec, CForskyFeltKBRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CForskyFeltKBetRec)

void CForskyFeltKBetRec::DefineFields(CQvDataExchange& dx)
{
    CForskyFeltKBRec::DefineFields(dx);
    // Index i holds field 4 + i, the offset that MergeExtremes subtracts again.
    for (int i = 0; i < 3; ++i)
        DefineFloatField(dx, m_shortTerm[i], 4 + i);
    AdjustFieldsForType(dx, *this, ST_LIST_SPAN_DISPLACEMENTS);
}

int CForskyFeltKBetRec::ResetExtremes()
{
    // The start values lie beyond real displacements, so the first station merged replaces them.
    PutFloat(-1e20f, 4);
    PutFloat(1e20f, 5);
    PutFloat(1e20f, 6);
    return CForskyFeltKBRec::ResetExtremes();
}

int CForskyFeltKBetRec::MergeExtremes(CQvRecord* stationRecord)
{
    auto* station = dynamic_cast<CTverrForskyKBetRec*>(stationRecord);
    if (station) {
        const float full = station->GetFloat(12);
        const float permanent = station->GetFloat(15);
        const float other = station->GetFloat(18);
        const auto keep = [this](int fieldId, float value) {
            if (value != m_shortTerm[fieldId - 4])
                PutFloat(value, fieldId);
        };
        // After a reset, a station with 3, 1 and -2 in fields 12, 15 and 18 gives 3, 1 and -2
        // here.
        keep(4, std::max({m_shortTerm[0], full, other}));
        keep(5, std::min(m_shortTerm[1], permanent));
        keep(6, std::min({m_shortTerm[2], other, full}));
    }
    return CForskyFeltKBRec::MergeExtremes(stationRecord);
}
