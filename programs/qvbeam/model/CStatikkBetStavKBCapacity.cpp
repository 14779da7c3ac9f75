// The section forces of the capacity check of a span: the design moments
// from the shape of the moment line, the reduced shear forces near the
// supports and the reduction of the support moments.
#include "programs/qvbeam/model/CStatikkBetStavKB.h"

#include "programs/qvbeam/model/CBMatKBRec.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CKombQvRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTekKjoringRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsListTypes.h"

#include <algorithm>
#include <cmath>

namespace {

// The sign tests on moments allow this much slack, so a section whose moment is zero counts for
// both signs instead of dropping out.
constexpr float kZeroGuard = 1e-19f;
// A support reduction share below this counts as no reduction at all.
constexpr float kSmallestReduction = 0.005f;
// Sections within this distance inside a support face still count as at it.
constexpr float kFaceTolerance = 1.0f;

// Fields of a section-force record of list 134 or 141.
constexpr int kLargestMoment = 1, kSmallestMoment = 4, kLargestShear = 7, kLargestShearCut = 9,
              kSmallestShear = 10, kSmallestShearCut = 12;
// Fields of a capacity-check section force record (list 135).
constexpr int kCombination = 0, kKind = 1, kOwnMoment = 3, kDesignMoment = 4, kShiftShear = 6, kStrutShear = 7,
              kReducedShear = 8;

bool IsTypeA(int type)
{
    // The types for positive shear in the left half of the span and negative shear in the right
    // half. IsTypeB serves the two opposite cases; spring, both-sided column and fixed supports
    // belong to both sets.
    return type == ST_FREE || type == ST_SPRING || type == ST_COLUMN_BELOW || type == ST_COLUMN_BOTH ||
           type == ST_FIXED;
}

bool IsTypeB(int type)
{
    return type == ST_SPRING || type == ST_COLUMN_ABOVE || type == ST_COLUMN_BOTH || type == ST_FIXED;
}

// The shear force that governs a section and the reduction for loads near
// the supports that goes with it.
struct SectionShear {
    float v = 0.0f;
    float cut = 0.0f;
};

// Picks the shear force of the larger magnitude together with its own reduction, so the two must
// not be mixed: of 80 and -120 the answer is -120 with the reduction of the smallest shear. On
// equal magnitudes the largest shear wins.
SectionShear ShearOf(const CQvRecord& r)
{
    if (std::fabs(r.GetFloat(kLargestShear)) >= std::fabs(r.GetFloat(kSmallestShear)))
        return {r.GetFloat(kLargestShear), r.GetFloat(kLargestShearCut)};
    return {r.GetFloat(kSmallestShear), r.GetFloat(kSmallestShearCut)};
}

// The first kind-0 record of list 135 (of the combination, when given).
CQvRecord* FirstHoggingRecord(CQvTverrElem& section, CKombQvRec* combination)
{
    CQvRecordList* list = section.GetList(ST_LIST_CAPACITY_SECTIONS);
    for (POSITION pos = list ? list->GetHeadPosition() : nullptr; pos;) {
        CQvRecord* record = list->GetNextRecord(pos);
        if (record && record->GetInt(kKind) == 0 && (!combination || record->GetRecordPtr(kCombination) == combination))
            return record;
    }
    return nullptr;
}

} // namespace

CStatikkBetStavKB::MomentLine CStatikkBetStavKB::ClassifyMomentLine(CKombQvRec* combination, int index) const
{
    MomentLine line;
    const CStavQvElem* bar = GetBar();
    if (!bar)
        return line;
    // The limits lie one tolerance inside the support faces: a width of 300 gives 151, so an end
    // section moved onto the face at 150 still counts as a support section and not as inside the
    // span.
    const float xL = SupportWidthAt(0) / 2.0f + kFaceTolerance;
    const float xR = bar->GetLength() - SupportWidthAt(1) / 2.0f - kFaceTolerance;
    for (CQvTverrElem* section : Sections()) {
        const CQvRecord* r = section->GetCombinationResult(combination, index);
        if (!r)
            continue;
        const float x = section->GetPosition();
        const float mx = r->GetFloat(kLargestMoment);
        const float mn = r->GetFloat(kSmallestMoment);
        // The strict comparison keeps the first of several equal extremes, and its position then
        // decides the shape.
        if (mx > line.largest) {
            line.largest = mx;
            line.largestAt = x;
        }
        if (mn < line.smallest) {
            line.smallest = mn;
            line.smallestAt = x;
        }
        // Each later section within the limit overwrites the values, so the last one visited at
        // each support supplies its moments. A support without such a section keeps zeros.
        if (x <= xL) {
            line.leftLargest = mx;
            line.leftSmallest = mn;
        }
        if (x >= xR) {
            line.rightLargest = mx;
            line.rightSmallest = mn;
        }
    }
    const auto inside = [&](float x) { return xL <= x && x <= xR; };
    const bool largestInside = inside(line.largestAt);
    const bool smallestInside = inside(line.smallestAt);
    if (largestInside && smallestInside)
        line.shape = BothInside;
    else if (smallestInside)
        line.shape = SaggingInside;
    else if (largestInside)
        line.shape = HoggingInside;
    else
        line.shape = NoneInside;
    return line;
}

// Every section gets up to two records, kind 0 for its largest moment and kind 1 for its smallest.
// With index -1 nothing is emptied here, so a second call with the same combination adds its
// records again.
int CStatikkBetStavKB::BuildCapacitySectionForces(CKombQvRec* combination, int flag, int index)
{
    (void)flag;
    const CStavQvElem* bar = GetBar();
    if (!bar)
        return 1;
    // The design moments depend on the extremes of the whole span, so the line must be classified
    // before the first section is written.
    const MomentLine line = ClassifyMomentLine(combination, index);
    const float xe = line.InsideExtremeAt();
    const float half = bar->GetLength() / 2.0f;
    const int leftType = SupportTypeAt(0);
    const int rightType = SupportTypeAt(1);

    for (CQvTverrElem* section : Sections()) {
        const CQvRecord* r = section->GetCombinationResult(combination, index);
        CQvRecordList* list = section->GetList(ST_LIST_CAPACITY_SECTIONS);
        if (!r || !list)
            continue;
        const float x = section->GetPosition();
        const float mx = r->GetFloat(kLargestMoment);
        const float mn = r->GetFloat(kSmallestMoment);

        float dx = mx, dn = mn;
        switch (line.shape) {
        case SaggingInside:
            // The span extreme applies to every section, while the largest moment comes from the
            // support on the section's side of the extreme. With 120 at the left, 80 at the right
            // and -90 at 3000, the section at 1000 gets 120 and -90, the one at 4000 gets 80 and
            // -90.
            dn = line.smallest;
            dx = x < xe ? line.leftLargest : line.rightLargest;
            // A support without a positive largest moment borrows from the other one: 120 at the
            // left and -10 at the right give 120 on both sides.
            if (dx < kZeroGuard)
                dx = std::max(line.leftLargest, line.rightLargest);
            break;
        case HoggingInside:
            dx = line.largest;
            dn = x < xe ? line.leftSmallest : line.rightSmallest;
            // The mirror of the case above: -60 at the left and 5 at the right give -60 on both
            // sides.
            if (dn > -kZeroGuard)
                dn = std::min(line.leftSmallest, line.rightSmallest);
            break;
        case NoneInside:
            // Both extremes lie at the supports, so every section is given the extremes of the
            // whole span.
            dx = line.largest;
            dn = line.smallest;
            break;
        default:
            break;
        }

        const SectionShear shear = ShearOf(*r);
        // A section exactly at midspan belongs to the right half and uses the right support's
        // type.
        const bool left = x < half;
        const int type = left ? leftType : rightType;
        float adjust = 0.0f;
        // The reduction counts only when it opposes the shear, and it is limited so that the sign
        // cannot turn: a shear of 100 with -30 gives 70, with -130 it gives 0, and with 30 it
        // stays 100. The negative branch does the same with the signs reversed.
        if (shear.v > 0.0f) {
            if ((left && IsTypeA(type)) || (!left && IsTypeB(type)))
                adjust = shear.cut > 0.0f ? 0.0f : std::max(shear.cut, -shear.v);
        } else if (shear.v < 0.0f) {
            if ((left && IsTypeB(type)) || (!left && IsTypeA(type)))
                adjust = shear.cut < 0.0f ? 0.0f : std::min(shear.cut, -shear.v);
        } else {
            adjust = shear.cut;
        }
        const float reduced = shear.v + adjust;

        // The list of an envelope is replaced, while records of combinations collect in it and are
        // told apart by their combination pointer.
        if (index != -1)
            list->RemoveAll();
        const auto append = [&](int kind, float moment, float design) {
            CQvRecord* record = list->GetRecordAt(list->AddTail(nullptr));
            if (!record)
                return;
            record->PutRecordPtr(index == -1 ? combination : nullptr, kCombination);
            record->PutInt(kind, kKind);
            record->PutFloat(moment, kOwnMoment);
            // These two checks keep the full shear force; only the third value carries the
            // reduction for loads near the supports.
            record->PutFloat(shear.v, kShiftShear);
            record->PutFloat(shear.v, kStrutShear);
            record->PutFloat(reduced, kReducedShear);
            record->PutFloat(design, kDesignMoment);
        };
        // A section gets only the kinds its moments reach: 50 and 20 give kind 0 alone, 50 and -20
        // give both, and two zeros also give both.
        if (mx >= -kZeroGuard)
            append(0, mx, line.shape == BothInside ? mx : dx);
        if (mn <= kZeroGuard)
            append(1, mn, line.shape == BothInside ? mn : dn);
    }
    // This must follow the loop, since the reduction reads the kind-0 records back from the lists
    // and changes their design moments.
    if (line.shape == SaggingInside)
        ReduceSupportMoments(line, combination, index);
    return 1;
}

// The moment is read from the end section's list 135, so the capacity records must exist first;
// without a kind-0 record there the answer is 0.
float CStatikkBetStavKB::SupportMomentReduction(int end) const
{
    const auto* run = dynamic_cast<CStatBjelkQvRec*>(CTekKjoringRec::Of(this));
    const CStavQvElem* bar = GetBar();
    CKnuteQvElem* node = EndNode(end);
    if (!run || !bar || !node)
        return 0.0f;
    // The node's place among the beam's nodes, from the ends of the node
    // list and of the span list (the second node ends the first span, the
    // last but one starts the last span): the question is asked at both
    // ends of every span.
    const CQvRecordList* nodes = run->GetNodes();
    const CQvRecordList* spans = run->GetSpans();
    if (!nodes || !spans || node->GetOwnerList() != nodes)
        return 0.0f;
    auto* first = dynamic_cast<CKnuteQvElem*>(nodes->GetRecordAt(nodes->GetHeadPosition()));
    auto* last = dynamic_cast<CKnuteQvElem*>(nodes->GetRecordAt(nodes->GetTailPosition()));
    // The outermost nodes of the beam get no reduction.
    if (node == first || node == last)
        return 0.0f;
    auto* firstSpan = dynamic_cast<CStavQvElem*>(spans->GetRecordAt(spans->GetHeadPosition()));
    auto* lastSpan = dynamic_cast<CStavQvElem*>(spans->GetRecordAt(spans->GetTailPosition()));
    // The inner support of a cantilever gets none either: it is the second node when the first is
    // a cantilever end, and the last but one when the last is.
    if (firstSpan && node == firstSpan->GetEndNode() && first && first->GetSupportType() == ST_CANTILEVER_END)
        return 0.0f;
    if (lastSpan && node == lastSpan->GetStartNode() && last && last->GetSupportType() == ST_CANTILEVER_END)
        return 0.0f;
    const CQvRecord* material = bar->GetRecordPtr(SB_MATERIAL);
    const float share = material ? material->GetFloat(BM_SUPPORT_REDUCTION) : 0.0f;
    if (share < kSmallestReduction)
        return 0.0f;
    const std::vector<CQvTverrElem*> sections = Sections();
    if (sections.empty())
        return 0.0f;
    // No combination is given, so the first kind-0 record in the list decides even when records of
    // several combinations are present. A share of 0.15 and a moment of 200 give -30.
    const CQvRecord* record = FirstHoggingRecord(end == 0 ? *sections.front() : *sections.back(), nullptr);
    return record ? -(share * record->GetFloat(kOwnMoment)) : 0.0f;
}

void CStatikkBetStavKB::ReduceSupportMoments(const MomentLine& line, CKombQvRec* combination, int index)
{
    // The reduction may not exceed the distance between the largest and smallest moment at the
    // support. For a reduction of -30, moments of 200 and 80 (spread -120) leave -30, while 200
    // and 185 allow only -15.
    const float left = std::max(SupportMomentReduction(0), line.LeftSpread());
    const float right = std::max(SupportMomentReduction(1), line.RightSpread());
    if (left >= 0.0f && right >= 0.0f)
        return;
    const float xe = line.InsideExtremeAt();
    for (CQvTverrElem* section : Sections()) {
        CQvRecord* record = FirstHoggingRecord(*section, index == -1 ? combination : nullptr);
        if (!record)
            continue;
        const float reduction = section->GetPosition() < xe ? left : right;
        const float design = record->GetFloat(kDesignMoment);
        // A design moment no larger than the reduction is left as it is, so the result stays
        // positive: with -30, 200 becomes 170 but 20 remains 20.
        if (reduction < 0.0f && design > -reduction)
            record->PutFloat(design + reduction, kDesignMoment);
    }
}
