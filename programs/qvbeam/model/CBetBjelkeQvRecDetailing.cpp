// The detailing check of the root record: the placed bars and stirrups
// against the beam's extent and faces, the covers and the minimum
// reinforcement; one finding per broken rule in the unmet-requirements
// list.
#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CZavudaTverr.h"
#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CQvRecordList.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CKLArmBKBListe.h"
#include "programs/qvbeam/model/CKLArmBKBRec.h"
#include "programs/qvbeam/model/CKLArmSKBListe.h"
#include "programs/qvbeam/model/CKLArmSKBRec.h"
#include "programs/qvbeam/model/CMinMangelKBListe.h"
#include "programs/qvbeam/model/CStatikkBetStavKB.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CKnuteQvElem.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/RecordsOf.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <vector>

namespace {

// Checks the placed reinforcement of the beam and writes findings to the unmet-requirements list.
// CheckDetailing empties that list, holds the bars against the beam's extent, then the stirrups
// and bars of each span against its supports, faces and covers, and last calls CheckSpanMinimum
// span by span for spacing and steel areas at the sections. AnchorageRulesOf supplies the
// anchorage demands for that last step. The file-local helpers turn missing records and lists into
// zeros or nulls. The constant below marks a finding without a position or value, and also serves
// as a limit that no measure exceeds.
constexpr float kNone = FLT_MAX;

// The findings of the check.
enum DetailingFinding : UINT {
    // The number is handed to AddShortfall as the code of the finding. SpacingFinding returns 0
    // for "no finding", so no entry may have the value 0.
    kBottomOutside = 3840,
    kTopOutside = 3841,
    kBottomBelow = 3842,
    kTopAbove = 3843,
    kBottomCover = 3844,
    kTopCover = 3845,
    kBottomSpacing = 3846,
    kTopSpacing = 3847,
    kBottomMinimum = 3848,
    kTopMinimum = 3849,
    kStirrupMinimum = 3850,
    kStirrupSpacing = 3851,
    kBottomCompression = 3852,
    kBottomTension = 3853,
    kTopTension = 3854,
    kStirrupOutside = 3855,
    kNoTopBars = 3856,
    kNoBottomBars = 3857,
    kNoStirrups = 3858,
    kFlangeWithoutFlange = 3859,
    kStirrupCover = 3860,
    kBottomStirrupConflict = 3861,
    kTopStirrupConflict = 3862
};

// The support's position plus its edge offset, in beam coordinates; a missing node counts as 0.
float NodeEdge(CKnuteQvElem* node)
{
    return node ? node->GetFloat(KN_X) + node->GetFloat(KO_OFFSET) : 0.0f;
}

// Reads a field of the first record in a child list. A missing record, slot, list or first record
// gives 0, and a minimum area of 0 is then met by any section.
float Field(CQvRecord* record, int listType, int fieldId)
{
    CQvRecordList** slot = record ? record->GetChildList(listType) : nullptr;
    const CQvRecord* first = slot && *slot ? (*slot)->GetAt(0) : nullptr;
    return first ? first->GetFloat(fieldId) : 0.0f;
}

// The slot can be absent, or present but holding no list; both give null. The section itself must
// not be null.
CQvRecordList* ListOf(CQvTverrElem* section, int listType)
{
    CQvRecordList** slot = section->GetChildList(listType);
    return slot ? *slot : nullptr;
}

// The largest capacity results of a section: q1 of the records whose design
// forces are of kind 1, q0 of the others; -1 without.
void CapacityRatios(CQvTverrElem* section, float& q1, float& q0)
{
    // Starting at -1 keeps "no result of this kind" apart from a result of 0, so callers can test
    // q > 0 for tension and q < 0 for no result.
    q1 = q0 = -1.0f;
    const CQvRecordList* results = ListOf(section, CM_LIST_CAPACITY_RESULTS);
    const int count = results ? results->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        const CQvRecord* result = results->GetAt(i);
        const CQvRecord* forces = result ? result->GetRecordPtr(0) : nullptr;
        if (!forces)
            continue;
        // A reference, so the maximum on the next line goes straight into the output that the kind
        // selects. Results of 0.4 and 0.8 with forces of kind 1 leave q1 at 0.8 and q0 at -1.
        float& q = forces->GetInt(1) == 1 ? q1 : q0;
        q = std::max(q, result->GetFloat(1));
    }
}

// A null list, or one that is not a bar list, fails the cast and counts as no steel.
double Total(CQvRecordList* list)
{
    auto* bars = dynamic_cast<CBTArmeringRec*>(list);
    return bars ? bars->TotalArea() : 0.0;
}

double Anchored(CQvRecordList* list)
{
    auto* bars = dynamic_cast<CBTArmeringRec*>(list);
    return bars ? bars->AnchoredAreaSum() : 0.0;
}

// The limits of the bar spacing in a span: the smallest clear spacing a
// group may have is its bars' smallest centre distance; a slab's bars are
// also held to the largest spacing u in a tension face and vmax anywhere.
struct SpacingLimits {
    CBMatQvRec* material;
    float sideCover; // what the layer's width is reduced by at each side
    bool slab;
    // Filled in for slabs only; beams leave both at the unreachable limit.
    float u, vmax;
};

// The first finding of the spacing rules for the groups of a face list at
// a section (q > 0: the face is in tension), or 0 when every group keeps
// them; the value of the finding goes to value.
UINT SpacingFinding(CQvRecordList* list, CBetTGQvRec* geometry, const SpacingLimits& limits, float q, bool top,
                    float& value)
{
    // Without a bar list or a geometry there is no spacing to measure, so the rule is passed over.
    auto* bars = dynamic_cast<CBTArmStrekk*>(list);
    if (!bars || !geometry)
        return 0;
    const UINT misplaced = top ? kTopAbove : kBottomBelow;
    const UINT spacing = top ? kTopSpacing : kBottomSpacing;
    const int count = bars->GetCount();
    for (int i = 0; i < count; ++i) {
        auto* group = dynamic_cast<CBTArmSQvRec*>(bars->GetAt(i));
        if (!group)
            continue;
        // The spacing that the section's width allows this group, against the smallest distance
        // its bars need.
        const double s = bars->BarCentreSpacing(group, geometry, limits.sideCover);
        const double m = group->MinBarCentreDistance(limits.material);
        // The value is set ahead of each test, so an early return hands back the limit that was
        // broken. It means nothing when the function returns 0.
        value = kNone;
        // A spacing below 1 is treated as a group that does not fit at its level, and is reported
        // as misplaced rather than as too dense.
        if (s < 1.0)
            return misplaced;
        value = static_cast<float>(m);
        if (s < m)
            return spacing;
        // The largest spacings concern slabs, and there only the first group of the list; later
        // groups are held to the minimum distance alone.
        if (!limits.slab || i > 0)
            continue;
        // This limit applies only with the face in tension. With u = 250 and s = 300, a face with
        // q = 0.5 gives a finding with the value 250, while one with q = -1 goes on to the next
        // test.
        value = limits.u;
        if (s > limits.u && q > 0.0f)
            return spacing;
        // Tested for the bottom list whatever the sign of q, and not for the top list.
        value = limits.vmax;
        if (!top && s > limits.vmax)
            return spacing;
    }
    return 0;
}

} // namespace

bool CBetBjelkeQvRec::CheckDetailing()
{
    // With no list to report to, the check counts as passed.
    CMinMangelKBListe* unmet = GetUnmetRequirements();
    if (!unmet)
        return true;
    // Emptied first, so that findings of an earlier run neither pile up nor affect the result,
    // which is read from the list's count.
    unmet->RemoveAll();
    const bool slab = GetModelKind() == QB_MODEL_SLAB;
    const std::vector<CStavQvElem*> bars = RecordsOf<CStavQvElem>(GetSpans());
    if (bars.empty())
        return unmet->GetCount() == 0;
    const auto add = [&](UINT finding, int span, float position, float value) {
        unmet->AddShortfall(finding, span, position, value);
    };
    const std::vector<CKLArmSKBRec*> bottom = RecordsOf<CKLArmSKBRec>(GetBottomBars());
    const std::vector<CKLArmSKBRec*> top = RecordsOf<CKLArmSKBRec>(GetTopBars());
    const std::vector<CKLArmSKBRec*> flange = RecordsOf<CKLArmSKBRec>(GetFlangeBars());
    const std::vector<CKLArmBKBRec*> stirrups = RecordsOf<CKLArmBKBRec>(GetStirrups());

    // The beam's extent.
    const float x0 = NodeEdge(bars.front()->GetStartNode());
    const float x1 = NodeEdge(bars.back()->GetEndNode());
    // One finding covers the whole list: the first bar outside ends the search. The finding
    // belongs to no span, hence INT_MAX in place of a span number.
    const auto outside = [&](const std::vector<CKLArmSKBRec*>& list, UINT finding) {
        for (CKLArmSKBRec* bar : list) {
            if (bar->GetFloat(LA_START) < x0 || bar->GetFloat(LA_END) > x1) {
                add(finding, INT_MAX, kNone, kNone);
                return;
            }
        }
    };
    outside(bottom, kBottomOutside);
    outside(top, kTopOutside);

    // The bars and stirrups of each span against its faces and supports.
    for (size_t i = 0; i < bars.size(); ++i) {
        CStavQvElem* bar = bars[i];
        // Findings number the spans from 1.
        const int span = static_cast<int>(i) + 1;
        CKnuteQvElem* left = bar->GetStartNode();
        CKnuteQvElem* right = bar->GetEndNode();
        const float xL = left ? left->GetFloat(KN_X) : 0.0f, wL = left ? left->GetFloat(KO_WIDTH) : 0.0f;
        const float xR = right ? right->GetFloat(KN_X) : 0.0f, wR = right ? right->GetFloat(KO_WIDTH) : 0.0f;
        auto* member = dynamic_cast<CStatikkBetStavKB*>(bar->GetStaticsBar());
        auto* geometry = dynamic_cast<CBetTGQvRec*>(bar->FindSectionAt(0.0f, false));
        auto* material = dynamic_cast<CBMatQvRec*>(bar->GetRecordPtr(SB_MATERIAL));
        const float t = member ? member->GetFloat(SK_OFFSET) : 0.0f;
        // Levels grow downwards: t is the top face, and the bottom face lies the section height
        // below it.
        const float bottomFace = t + (geometry ? static_cast<float>(geometry->GetHeight()) : 0.0f);
        const float cover = material ? material->MinimumCover() : 0.0f;
        const float flangeArea = geometry ? static_cast<float>(geometry->GetFlangeMeasure()) : 0.0f;
        // For a slab the limit is unreachable, so the stirrup spacing test below cannot fire.
        const float smax = slab ? kNone : Field(geometry, CM_LIST_STIRRUP_MINIMUM, 1);

        // Gathered from this span's stirrups, these set how far from the faces the longitudinal
        // bars must stay, so the stirrup loop has to run before the bar loops.
        float dmax = 0.0f, jmax = 0.0f;
        for (CKLArmBKBRec* s : stirrups) {
            if (s->GetRecordPtr(0) != bar)
                continue;
            dmax = std::max(dmax, s->GetFloat(1));
            // Stirrup ends are stored relative to the span's left node; adding xL moves them to
            // beam coordinates. They may reach to the outer side of each support, half its width
            // beyond the node.
            const float a = s->GetFloat(5) + xL, b = s->GetFloat(6) + xL;
            if (a < xL - wL / 2.0f || b > xR + wR / 2.0f) {
                add(kStirrupOutside, span, kNone, kNone);
                break;
            }
            if (s->GetFloat(4) > smax) {
                add(kStirrupSpacing, span, kNone, smax);
                break;
            }
            // The depth from the face to the inner side of the stirrup: its own cover plus its
            // diameter.
            jmax = std::max(jmax, s->GetFloat(3) + s->GetFloat(1));
            if (cover > s->GetFloat(3)) {
                add(kStirrupCover, span, kNone, s->GetFloat(3));
                break;
            }
        }
        // Room for the minimum cover and the thickest stirrup, whatever cover the stirrups were
        // actually given.
        const float c = cover + dmax;
        // Only bars reaching into the clear span between the support faces count. With xL = 0 and
        // wL = 300, a bar ending at 150 is left out and one ending at 160 is included.
        const auto overlaps = [&](CKLArmSKBRec* b) {
            return b->GetFloat(LA_END) > xL + wL / 2.0f && b->GetFloat(LA_START) < xR - wR / 2.0f;
        };
        // The tests go from the gravest to the mildest, and the first hit ends the loop, so a span
        // gets at most one finding here. With a bottom face at 500, cover 30, stirrup 10 and bar
        // 20, the cover limit is 500 - 40 - 10 = 450. Stirrups placed with cover 35 give jmax = 45
        // and the limit 445, so a bar at 448 keeps the cover but conflicts with the stirrup.
        for (CKLArmSKBRec* b : bottom) {
            if (!overlaps(b))
                continue;
            const float r = b->GetFloat(LA_DIAMETER) / 2.0f, y = b->GetFloat(LA_DEPTH);
            if (y > bottomFace) {
                add(kBottomBelow, span, kNone, kNone);
                break;
            }
            if (y > bottomFace - c - r) {
                add(kBottomCover, span, kNone, bottomFace - c - r);
                break;
            }
            if (y > bottomFace - jmax - r) {
                add(kBottomStirrupConflict, span, kNone, bottomFace - jmax - r);
                break;
            }
        }
        // Mirrors the bottom loop, with the limits measured downwards from the top face t.
        for (CKLArmSKBRec* b : top) {
            if (!overlaps(b))
                continue;
            const float r = b->GetFloat(LA_DIAMETER) / 2.0f, y = b->GetFloat(LA_DEPTH);
            if (t > y) {
                add(kTopAbove, span, kNone, kNone);
                break;
            }
            if (y < t + c + r) {
                add(kTopCover, span, kNone, t + c + r);
                break;
            }
            if (y < t + r + jmax) {
                add(kTopStirrupConflict, span, kNone, t + r + jmax);
                break;
            }
        }
        for (CKLArmSKBRec* b : flange) {
            // A flange measure this small is taken as zero, meaning the section has no flange to
            // hold the bar.
            if (overlaps(b) && flangeArea < 1e-19f) {
                add(kFlangeWithoutFlange, span, kNone, kNone);
                break;
            }
        }
    }

    // A separate pass, so the findings on faces and covers of all spans come before those on
    // minimum reinforcement.
    for (size_t i = 0; i < bars.size(); ++i)
        CheckSpanMinimum(*bars[i], static_cast<int>(i) + 1, static_cast<int>(bars.size()));
    return unmet->GetCount() == 0;
}

// Takes the largest demand over all sections of the span, so one heavily reinforced section raises
// the demand for the others. The outer half of the first and last span uses 0.3 of the total
// bottom area, other places 0.25 of the anchored area. In a first span of length 6, total 1000 at
// x = 1 gives 300 and anchored 1600 at x = 5 gives 400, so fb = 400.
CBetBjelkeQvRec::AnchorageRules CBetBjelkeQvRec::AnchorageRulesOf(CStavQvElem& bar, int span, int spans)
{
    const float length = bar.GetFloat(SB_LENGTH);
    float fb = 0.0f, hb = 0.0f, eb = 0.0f, gt = 0.0f, lt = 0.0f;
    for (CQvTverrElem* section : RecordsOf<CQvTverrElem>(bar.GetStations())) {
        const float x = section->GetPosition();
        float q1 = 0.0f, q0 = 0.0f;
        CapacityRatios(section, q1, q0);
        const float as = static_cast<float>(Total(ListOf(section, CM_LIST_GIVEN_BOTTOM)));
        const float aa = static_cast<float>(Anchored(ListOf(section, CM_LIST_GIVEN_BOTTOM)));
        const float ata = static_cast<float>(Anchored(ListOf(section, CM_LIST_GIVEN_TOP)));
        fb = std::max(fb, span == 1 && x <= length / 2.0f ? 0.3f * as : 0.25f * aa);
        hb = std::max(hb, span == spans && x >= length / 2.0f ? 0.3f * as : 0.25f * aa);
        // Scaled by the utilisation: an anchored area of 1000 at q1 = 0.8 asks for 240. Sections
        // without tension add nothing.
        if (q1 > 0.0f)
            eb = std::max(eb, 0.3f * aa * q1);
        // The same choice is made on both sides, so the maximum is compared with the half it is
        // stored in. A section at midspan counts to the left.
        if (q0 > 0.0f)
            (x <= length / 2.0f ? gt : lt) = std::max(x <= length / 2.0f ? gt : lt, 0.3f * ata * q0);
    }
    return {fb, hb, eb, gt, lt};
}

// Works in two passes, since the anchorage demands are maxima over the whole span and must be
// known before any section is compared with them. Area rules report at each section that fails, so
// one rule can give several findings in a span.
void CBetBjelkeQvRec::CheckSpanMinimum(CStavQvElem& bar, int span, int spans)
{
    CMinMangelKBListe* unmet = GetUnmetRequirements();
    const bool slab = GetModelKind() == QB_MODEL_SLAB;
    const float length = bar.GetFloat(SB_LENGTH);
    const std::vector<CQvTverrElem*> sections = RecordsOf<CQvTverrElem>(bar.GetStations());
    // The requirements of the detailing rules along the span.
    const auto [fb, hb, eb, gt, lt] = AnchorageRulesOf(bar, span, spans);
    CQvRecord* geometry = bar.FindSectionAt(0.0f, false);
    float rmin = 0.0f, jmin = 0.0f, w = 0.0f;
    auto* material = dynamic_cast<CBMatQvRec*>(bar.GetRecordPtr(SB_MATERIAL));
    // The layer's width is taken inside the minimum cover at each side. The
    // span's level below the beam's reference (the member's offset) is a
    // height: it does not narrow the layer.
    SpacingLimits limits{material, material ? material->MinimumCover() : 0.0f, slab, kNone, kNone};
    if (slab) {
        rmin = Field(geometry, CM_LIST_SLAB_MINIMUM, 0);
        jmin = Field(geometry, CM_LIST_SLAB_MINIMUM, 3);
        limits.u = Field(geometry, CM_LIST_SLAB_MINIMUM, 6);
        // The general limit is never more than twice the tension limit: with u = 250 and a field
        // value of 600, vmax becomes 500.
        limits.vmax = std::min(Field(geometry, CM_LIST_SLAB_MINIMUM, 7), 2.0f * limits.u);
    } else {
        rmin = Field(geometry, CM_LIST_BEAM_MINIMUM, 0);
        jmin = Field(geometry, CM_LIST_BEAM_MINIMUM, 3);
        w = Field(geometry, CM_LIST_STIRRUP_MINIMUM, 0);
    }
    const auto add = [&](UINT finding, float x, float value) { unmet->AddShortfall(finding, span, x, value); };
    for (CQvTverrElem* section : sections) {
        const float x = section->GetPosition();
        float q1 = 0.0f, q0 = 0.0f;
        CapacityRatios(section, q1, q0);
        CQvRecordList* bottom = ListOf(section, CM_LIST_GIVEN_BOTTOM);
        CQvRecordList* top = ListOf(section, CM_LIST_GIVEN_TOP);
        if (!bottom || bottom->GetCount() == 0) {
            add(kNoBottomBars, x, kNone);
            // A section without bottom bars ends the check of the whole span; findings already
            // added stay.
            return;
        }
        // A section of another class leaves the shape null, and SpacingFinding then skips the
        // spacing rules.
        auto* concrete = dynamic_cast<CZavudaTverr*>(section);
        CBetTGQvRec* shape = concrete ? concrete->GetGeometry() : nullptr;
        float value = kNone;
        if (const UINT finding = SpacingFinding(bottom, shape, limits, q1, false, value))
            add(finding, x, value);
        if (!top || top->GetCount() == 0) {
            // A slab may lack top bars where the top face is not in tension. The check then goes
            // on with top areas of 0.
            if (!slab || q0 > 0.0f) {
                add(kNoTopBars, x, kNone);
                return;
            }
        } else if (const UINT finding = SpacingFinding(top, shape, limits, q0, true, value)) {
            add(finding, x, value);
        }
        const float as = static_cast<float>(Total(bottom)), aa = static_cast<float>(Anchored(bottom));
        const float at = static_cast<float>(Total(top)), ata = static_cast<float>(Anchored(top));
        // Slabs are judged by anchored area, beams by total area. Where a slab has no kind 1
        // result, half the minimum is enough: with rmin = 400 and 250 anchored, q1 = -1 passes
        // against 200, while q1 = 0.3 gives a finding with 400.
        if (slab ? (q1 < 0.0f ? aa < rmin / 2.0f : aa < rmin) : as < rmin)
            add(kBottomMinimum, x, slab && q1 < 0.0f ? rmin / 2.0f : rmin);
        // A section exactly at midspan is held to the demands of both halves, here and for the top
        // bars below.
        if (as < fb && x <= length / 2.0f)
            add(kBottomCompression, x, fb);
        if (as < hb && x >= length / 2.0f)
            add(kBottomCompression, x, hb);
        if (q1 > 0.0f && aa < eb)
            add(kBottomTension, x, eb);
        if (q0 > 0.0f && ata < gt && x <= length / 2.0f)
            add(kTopTension, x, gt);
        if (q0 > 0.0f && ata < lt && x >= length / 2.0f)
            add(kTopTension, x, lt);
        if (slab) {
            // A slab needs the top minimum only where the section has a flange record or the top
            // face is in tension.
            if ((section->GetFirstFlangeRecord() || q0 > 0.0f) && ata < jmin)
                add(kTopMinimum, x, jmin);
            // The stirrup rules below are for beams alone.
            continue;
        }
        if (at < jmin)
            add(kTopMinimum, x, jmin);
        // The cast is null for a missing list as well as for one of another class; either ends the
        // check of this span.
        auto* given = dynamic_cast<CBTArmBoyleRec*>(ListOf(section, CM_LIST_GIVEN_STIRRUPS));
        if (!given) {
            add(kNoStirrups, x, kNone);
            return;
        }
        // The area per unit length is scaled to a length of 1000 before the comparison: 0.5
        // becomes 500 and falls short of a w of 600.
        if (given->StirrupAreaPerLength() * 1000.0 < w)
            add(kStirrupMinimum, x, w);
    }
}
