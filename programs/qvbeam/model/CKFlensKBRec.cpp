/*
 * Works out the effective flange width of a T-beam span from its section and its moments.
 * Calculate picks an envelope, LongestNegativeZone measures the stretch with negative moment, and
 * EffectiveWidth limits the flange parts by that length and by the flange thickness. The result
 * goes into m_value.
 */
#include "programs/qvbeam/model/CKFlensKBRec.h"

#include "concrete/members/CBTBjeTGQvRec.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTekKjoringRec.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsListTypes.h"

#include <algorithm>

IMPLEMENT_SERIAL(CKFlensKBRec, CKFlensQvRec, 510 | VERSIONABLE_SCHEMA)

namespace {

constexpr float kSideShare = 0.075f;
constexpr float kTotalShare = 0.1f;
constexpr float kThicknesses = 8.0f;

struct Point {
    float x = 0.0f;
    float m = 0.0f;
};

// Where the straight line through two sections crosses zero. A line
// without slope has no crossing: the zone runs to the later section.
float ZeroBetween(const Point& a, const Point& b)
{
    // Guards the division below. With moments 20 at 1000 and -30 at 2000 the crossing is 1000 +
    // 1000 * 20 / 50 = 1400.
    if (b.m == a.m)
        return b.x;
    return a.x - (b.x - a.x) * a.m / (b.m - a.m);
}

} // namespace

// The span is the owner of the list this record lies in; a record outside a list has none.
CStavQvElem* CKFlensKBRec::GetSpan() const
{
    CQvRecordList* owner = GetOwnerList();
    return owner ? dynamic_cast<CStavQvElem*>(owner->GetOwnerRecord()) : nullptr;
}

// Sections must come in ascending position, since each is joined by a straight line to the one
// before it.
float CKFlensKBRec::LongestNegativeZone(const CStavQvElem& span, int envelope)
{
    const std::vector<CQvTverrElem*> sections = RecordsOf<CQvTverrElem>(span.GetStations());
    Point previous;
    float start = -1.0f;
    bool open = false;
    float longest = 0.0f;
    for (size_t i = 0; i < sections.size(); ++i) {
        const CQvRecord* record = sections[i]->GetCombinationResult(nullptr, envelope);
        // A section without a result counts as zero moment, which neither opens nor ends a zone.
        const Point here{sections[i]->GetPosition(), record ? record->GetFloat(4) : 0.0f};
        if (!open && here.m < 0.0f) {
            // For the first section, previous is still the point (0, 0), so a zone that is
            // negative from the outset starts at 0.
            start = ZeroBetween(previous, here);
            open = true;
        }
        if (open && (here.m > 0.0f || i + 1 == sections.size())) {
            longest = std::max(longest, ZeroBetween(previous, here) - start);
            open = false;
        }
        previous = here;
    }
    return longest;
}

// Parts of 400 and 600 over a zone of 4000 are each cut to 300, and their sum of 600 to 400. A
// thickness of 100 allows 800 and leaves 400; a thickness of 40 cuts it to 320. A zone of 0 gives
// 0.
float CKFlensKBRec::EffectiveWidth(float left, float right, float thickness, float zone)
{
    left = std::min(left, kSideShare * zone);
    right = std::min(right, kSideShare * zone);
    const float width = std::min(left + right, kTotalShare * zone);
    return width >= kThicknesses * thickness ? kThicknesses * thickness : width;
}

bool CKFlensKBRec::Calculate()
{
    float width = 0.0f;
    CStavQvElem* span = GetSpan();
    auto* section = span ? dynamic_cast<CBTBjeTGQvRec*>(span->FindSectionAt(0.0f, true)) : nullptr;
    const auto* run = dynamic_cast<CStatBjelkQvRec*>(CTekKjoringRec::Of(this));
    // The span and its section at the start must both be of the T-beam kind, otherwise the width
    // stays 0.
    if (span && run && span->GetInt(SB_KIND) == QB_KIND_TBEAM && section && section->GetInt(TG_KIND) == QB_KIND_TBEAM) {
        // The ULS envelope is preferred; SLS serves only when there are no ULS combinations.
        int envelope = -1;
        if (run->HasUlsCombinations())
            envelope = ST_ENVELOPE_ULS;
        else if (run->HasSlsCombinations())
            envelope = ST_ENVELOPE_SLS;
        if (envelope >= 0)
            width = EffectiveWidth(section->GetFloat(TT_LEFT_FLANGE), section->GetFloat(TT_RIGHT_FLANGE),
                                   section->GetFloat(TT_FLANGE), LongestNegativeZone(*span, envelope));
    }
    m_value = width;
    return true;
}
