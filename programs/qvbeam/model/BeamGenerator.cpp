/*
 * Proposes the reinforcement of a run of spans from the areas its members require. Generate lays
 * bottom bars, top bars and, for beams, flange bars on request and stirrups, but only queues them;
 * Write turns the queues into records of the run's lists and empties them. EndAnchorages is a step
 * of its own: it reads the capacity results at the two beam ends and the bars already in the
 * lists, and queues more bars or end factors, which need Write again. What the members answer is
 * cached until Write, and one impossible spacing makes the whole proposal fail.
 */
#include "programs/qvbeam/model/BeamGenerator.h"

#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmeringRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/members/CKGenArmBjeQvRec.h"
#include "concrete/members/CZavudaTverr.h"
#include "framework/model/CQvRecordList.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CBoyeListeKonvRec.h"
#include "programs/qvbeam/model/CKGenArmKBRec.h"
#include "programs/qvbeam/model/CKLArmBKBListe.h"
#include "programs/qvbeam/model/CKLArmBKBRec.h"
#include "programs/qvbeam/model/CKLArmSKBListe.h"
#include "programs/qvbeam/model/CKLArmSKBRec.h"
#include "programs/qvbeam/model/CStatikkBetStavKB.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/RecordsOf.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kQuarterPi = 0.785398163397448;
constexpr float kLap = 30.0f;        // lap and anchorage extension, diameters
constexpr float kSmallestSpacing = 10.0f;

float BarArea(float d)
{
    return static_cast<float>(kQuarterPi * d * d);
}

// Rounds up, but lets up to a tenth of a bar go. With 16 mm bars of 201 mm2, 1000 mm2 is 4.97 bars
// and gives 5, while 4.05 bars would give 4. The area of one bar must not be 0.
int BarCount(float area, float a1)
{
    return static_cast<int>(area / a1 + 0.9f);
}

bool IsSet(float x)
{
    return x != SB_POSITION_UNSET;
}

} // namespace

// Keeps references to both records, which must outlive the generator. The number of spans, the
// side cover, the members and the nodes are taken here once, so a generator is good only as long
// as the spans and nodes stay the same.
BeamGenerator::BeamGenerator(CKGenArmKBRec& data, CBetBjelkeQvRec& run)
    : m_data(data), m_run(run), m_spans(data.SpanCount()), m_slab(run.GetModelKind() == QB_MODEL_SLAB),
      m_cover(data.GetFloat(GA_SIDE_COVER))
{
    // The spans, their members and the nodes, looked up once.
    for (int i = 1; i <= m_spans; ++i) {
        m_spanRecords.push_back(data.SpanAt(i));
        m_members.push_back(data.MemberOf(i));
    }
    m_nodes = RecordsOf<CQvRecord>(run.GetNodes());
}

// Spans count from 1. Any other number gives null, here and in MemberOf, and the support code
// relies on it: the support before the first span asks for span 0 and so learns that it has no
// left neighbour.
CStavQvElem* BeamGenerator::SpanAt(int number) const
{
    return number >= 1 && number <= m_spans ? m_spanRecords[static_cast<size_t>(number - 1)] : nullptr;
}

CStatikkBetStavKB* BeamGenerator::MemberOf(int number) const
{
    return number >= 1 && number <= m_spans ? m_members[static_cast<size_t>(number - 1)] : nullptr;
}

// Levels grow downwards. With the height, the index is a span and the answer is its underside,
// from which bottom bars subtract their cover. Without it, the index is a support and the answer
// is the offset of the span to its left, or of span 1 at the first support. To get the span to the
// right of support j, callers pass j + 1.
float BeamGenerator::SpanLevel(int index, bool withHeight) const
{
    int span = withHeight || index == 1 ? index : index - 1;
    if (index > m_spans + 1)
        span = m_spans;
    span = std::clamp(span, 1, std::max(m_spans, 1));
    CStatikkBetStavKB* member = MemberOf(span);
    if (!member)
        return 0.0f;
    float level = member->GetFloat(SK_OFFSET);
    if (withHeight)
        if (auto* section = dynamic_cast<CBetTGQvRec*>(SpanAt(span)->FindSectionAt(0.0f, true)))
            level += static_cast<float>(section->GetHeight());
    return level;
}

bool BeamGenerator::Generate(bool flangeBars)
{
    // Must be a named object: it lasts until the function returns and so covers all the laying
    // below.
    const CStatikkBetStavKB::RequirementsHeld held;
    bool ok = BottomBars() && TopBars(false);
    CStavQvElem* first = SpanAt(1);
    // The kind of the first span decides for the whole run. A slab ends here with neither flange
    // bars nor stirrups.
    if (!ok || !first || first->GetInt(SB_KIND) == QB_KIND_SLAB)
        return ok && !m_spoilt;
    if (flangeBars && !TopBars(true))
        return false;
    // This also tests m_spoilt, so an impossible spacing among the bars laid above still makes the
    // result false. A failure does not empty the queues.
    return GenerateStirrups();
}

bool BeamGenerator::GenerateStirrups()
{
    return StirrupsOfSpans() && !m_spoilt;
}

// Calling it a second time without new queued work adds nothing, as the queues are emptied at the
// end.
void BeamGenerator::Write()
{
    for (const Bars& b : m_bars) {
        CQvRecordList* list = b.list == QB_LIST_BOTTOM_BARS ? static_cast<CQvRecordList*>(m_run.GetBottomBars())
                              : b.list == QB_LIST_TOP_BARS  ? static_cast<CQvRecordList*>(m_run.GetTopBars())
                                                            : static_cast<CQvRecordList*>(m_run.GetFlangeBars());
        // The list makes the new record itself and answers its index, by which the record is
        // fetched back. A missing list, or a record of another class, drops the row silently.
        auto* record = list ? dynamic_cast<CKLArmSKBRec*>(list->GetRecordAt(list->AddTail(nullptr))) : nullptr;
        if (record)
            record->SetFromGenerator(b.diameter, b.count, b.level, b.spacing, b.start, b.end, b.index, 0.0f, 0.0f);
        // Set after the main values, and only when not 0, so that rows without a factor keep what
        // the record has.
        if (record && b.startFactor != 0.0f)
            record->SetFloat(b.startFactor, QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK, nullptr, LA_START_FACTOR);
        if (record && b.endFactor != 0.0f)
            record->SetFloat(b.endFactor, QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK, nullptr, LA_END_FACTOR);
    }
    // These point at records that were in the lists before, so no such record may be deleted
    // between EndAnchorages and this call.
    for (const Factor& f : m_factors)
        f.record->SetFloat(f.value, QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK, nullptr, f.field);
    CQvRecordList* stirrups = m_run.GetStirrups();
    for (const Stirrups& s : m_stirrups) {
        auto* record = stirrups ? dynamic_cast<CKLArmBKBRec*>(stirrups->GetRecordAt(stirrups->AddTail(nullptr)))
                                : nullptr;
        if (record)
            record->SetFromGenerator(SpanAt(s.span), s.diameter, s.legs, s.cover, s.spacing, s.start, s.end);
    }
    m_bars.clear();
    m_factors.clear();
    m_stirrups.clear();
    // The new records can change what the members answer, and the groups are stored under the
    // address of their list. Keeping either cache would let a later step work with old answers.
    m_groups.clear();
    m_continuity.clear();
}

void BeamGenerator::CheckSpacing(float spacing)
{
    // Zero and negative values mean that a row has no spacing, as for beam bars given by count,
    // and pass.
    if (spacing == 0.0f || spacing < 0.0f)
        return;
    // The spacing is judged as rounded to steps of 10: 9 gives 0.98, cut to 0, and fails, while
    // 9.5 gives 1.03 and counts as 10. A requirement of 0 makes the spacing infinite, which fails
    // too. Nothing in the laying clears the mark again.
    if (!std::isfinite(spacing) || spacing > 1e7f || 10.0f * std::trunc(0.1f * spacing + 0.08f) < kSmallestSpacing)
        m_spoilt = true;
}

void BeamGenerator::Add(const Bars& bars)
{
    CheckSpacing(bars.spacing);
    m_bars.push_back(bars);
}

// What the members answer.

const std::vector<BeamGenerator::Group>& BeamGenerator::GroupsOf(const CQvRecordList* list) const
{
    // A null list gets an entry as well, with no groups.
    auto [at, added] = m_groups.try_emplace(list);
    if (added)
        at->second = ReadGroups(list);
    return at->second;
}

int BeamGenerator::ContinuityAt(int span, bool towardsLeft, bool compareSize, bool strict, float& halfWidth,
                                int& continuous) const
{
    CStatikkBetStavKB* member = MemberOf(span);
    // The three switches take the lowest three bits, so no two questions share a key: span 2
    // towards the left and strict gives 16 + 4 + 1 = 21.
    const int key = span * 8 + (towardsLeft ? 4 : 0) + (compareSize ? 2 : 0) + (strict ? 1 : 0);
    auto [at, added] = m_continuity.try_emplace(key);
    Continuity& c = at->second;
    // The member is used without a test, so callers must know that the span has one. Both output
    // values are overwritten on each call, whether the answer is new or cached.
    if (added)
        c.result = member->CheckContinuityAtSupport(towardsLeft, compareSize, strict, c.halfWidth, c.continuous);
    halfWidth = c.halfWidth;
    continuous = c.continuous;
    return c.result;
}

std::vector<BeamGenerator::Group> BeamGenerator::ReadGroups(const CQvRecordList* list)
{
    std::vector<Group> groups;
    const int count = list ? list->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        const CQvRecord* g = list->GetAt(i);
        if (!g)
            continue;
        // Stays 0 for a group of a class that cannot tell how many bars fit.
        int fit = 0;
        if (const auto* bars = dynamic_cast<const CBTArmSQvRec*>(g)) {
            const CZavudaTverr* section = bars->GetSection();
            fit = bars->BarsThatFit(section ? section->GetGeometry() : nullptr, true, bars->GetMaterial());
        }
        groups.push_back({g->GetInt(BA_BARS), g->GetFloat(BA_COVER), g->GetFloat(BA_SPACING), fit});
    }
    return groups;
}

bool BeamGenerator::BottomDemand(int span, Demand& demand) const
{
    CStatikkBetStavKB* member = MemberOf(span);
    CQvRecordList* list = nullptr;
    if (!member || !member->GetBottomRequirementRange(demand.min, demand.max, list))
        return false;
    demand.groups = GroupsOf(list);
    return true;
}

float BeamGenerator::LeftEnd(int span) const
{
    CStatikkBetStavKB* member = MemberOf(span);
    return member ? member->StartPosition(SK_WITH_OFFSET | SK_ALONG_BEAM) : 0.0f;
}

float BeamGenerator::RightEnd(int span) const
{
    CStatikkBetStavKB* member = MemberOf(span);
    return member ? member->EndPosition(SK_WITH_OFFSET | SK_ALONG_BEAM) : 0.0f;
}

float BeamGenerator::NodeX(int span) const
{
    CStatikkBetStavKB* member = MemberOf(span);
    return member ? member->StartPosition(SK_ALONG_BEAM) : 0.0f;
}

// True where the bars cannot run on past the end: the member answers the question and reports no
// continuity. The distance is then the half width there; end 0 is the left end, 1 the right.
bool BeamGenerator::StopsAt(int span, int end, float& dist) const
{
    CStatikkBetStavKB* member = MemberOf(span);
    int cont = 1;
    dist = 0.0f;
    return member && ContinuityAt(span, end == 0, true, false, dist, cont) && !cont;
}

// How far a bottom bar goes past the span's end. With 16 mm bars it is a lap of 480 where the beam
// runs on; at a free end with half width 150 and cover 35 it is 115.
float BeamGenerator::Extension(int span, int end) const
{
    const float lap = kLap * m_data.GetFloat(GA_BOTTOM_DIAMETER);
    float dist = 0.0f;
    return StopsAt(span, end, dist) ? dist - m_cover : lap;
}

// Bottom bars.

bool BeamGenerator::BottomBars()
{
    // Carries the area laid by one span to the next, for spans inside a curtailed range. Spans
    // that are skipped or staggered leave it unchanged.
    float previousMin = 0.0f;
    for (int s = 1; s <= m_spans; ++s) {
        int rangeEnd = s;
        // Spans inside a plain range are skipped, because the bars of the range's first span
        // already run through them.
        const int kind = m_data.ClassifySpan(s, rangeEnd);
        if (kind == GA_SPAN_INSIDE_RANGE)
            continue;
        Demand demand;
        if (!BottomDemand(s, demand))
            continue;
        // A slab row is described by a spacing and not by a count, so it can hold one layer; more
        // layers end the proposal with a message.
        if (m_slab && demand.groups.size() > 1) {
            m_message = IDS_QB_SLAB_LAYERS;
            return false;
        }
        // A slab span that needs no bottom bars gets none.
        if (m_slab && demand.max <= 0.0f)
            continue;
        BottomSpan span = BottomSpanOf(s, kind, demand, previousMin);
        if (kind == GA_SPAN_RANGE_START || kind == GA_SPAN_CURTAILED_RANGE_START)
            WidenToRange(span, rangeEnd);
        if (kind == GA_SPAN_STAGGERED) {
            StaggeredBottomBars(span);
            continue;
        }
        // Fails only for a span inside a curtailed range that needs nothing beyond the bars
        // running through it.
        if (!FindExtraZone(span))
            continue;
        LayBottomBars(span);
        previousMin = span.amin;
    }
    FitBottomLaps();
    return true;
}

// Outside curtailed ranges at least half of the largest area runs through: a minimum of 300 with a
// maximum of 1000 gives amin 500. The curtailed zone is later sought against this value.
BeamGenerator::BottomSpan BeamGenerator::BottomSpanOf(int span, int kind, const Demand& demand,
                                                      float previousMin) const
{
    BottomSpan b;
    b.first = b.last = span;
    b.kind = kind;
    b.xL = LeftEnd(span);
    b.xR = RightEnd(span);
    b.xEnd = b.xR;
    b.top = SpanLevel(span, true);
    // A span inside a curtailed range lays its extra bars over the minimum
    // of the span before.
    b.amin = kind != GA_SPAN_INSIDE_CURTAILED_RANGE ? std::max(demand.min, 0.5f * demand.max) : previousMin;
    b.amax = demand.max;
    b.groups = demand.groups;
    return b;
}

// Makes the first span stand for the range. In a plain range the largest area of the spans inside
// it becomes amax, and its groups are used; in a curtailed range amax stays that of the first
// span, as later spans lay their own extra bars. With a first span of 800 and a second of 1000,
// amax becomes 1000 in the plain range and stays 800 in the curtailed one, while amin is 500 in
// both.
void BeamGenerator::WidenToRange(BottomSpan& b, int rangeEnd) const
{
    float governing = b.amax;
    b.last = std::clamp(rangeEnd, b.first, m_spans);
    for (int j = b.first + 1; j <= b.last; ++j) {
        int end = 0;
        const int kind = m_data.ClassifySpan(j, end);
        Demand dj;
        if (!BottomDemand(j, dj))
            continue;
        dj.min = std::max(dj.min, 0.5f * dj.max);
        if (b.kind == GA_SPAN_RANGE_START && dj.max > b.amax && kind == GA_SPAN_INSIDE_RANGE) {
            b.groups = dj.groups;
            governing = dj.max;
            b.amax = dj.max;
        } else if (dj.min > governing) {
            // The through bars of this span alone exceed what the chosen groups were made for, so
            // its groups take over.
            b.groups = dj.groups;
            governing = dj.max;
        }
        b.amin = std::max(b.amin, dj.min);
    }
    b.xEnd = RightEnd(b.last);
}

bool BeamGenerator::FindExtraZone(BottomSpan& b)
{
    b.xa = b.xL;
    b.xb = b.xEnd;
    bool continuous = b.kind == GA_SPAN_CONTINUOUS || b.kind == GA_SPAN_RANGE_START;
    if (b.kind == GA_SPAN_CURTAILED || b.kind == GA_SPAN_CURTAILED_RANGE_START ||
        b.kind == GA_SPAN_INSIDE_CURTAILED_RANGE) {
        // The member answers in positions from its own start, so the start of the span is added to
        // get positions along the beam.
        if (MemberOf(b.first)->FindBottomRequirementZone(b.amin, b.xa, b.xb)) {
            b.xa += b.xL;
            b.xb += b.xL;
        } else if (b.kind == GA_SPAN_INSIDE_CURTAILED_RANGE) {
            return false;
        } else {
            // No zone to curtail: the bars run on as a continuous span's.
            continuous = true;
        }
    }
    if (continuous) {
        // With amin raised to amax, LayBottomBars lays the whole area as through bars and finds
        // nothing left for the extra zone.
        b.xa = b.xL;
        b.xb = b.xEnd;
        b.amin = b.amax;
    }
    return true;
}

// Lays the through bars first and then the extra ones, sharing the layers. Take 16 mm bars, amin
// 1000, amax 1600 and layers with room for 6 and 4: 5 bars run through and 8 are needed in all.
// The first layer takes the 5 and has one place left, which gets 1 extra bar; the second would
// take 4 but is cut to 2.
void BeamGenerator::LayBottomBars(const BottomSpan& b)
{
    const float d = m_data.GetFloat(GA_BOTTOM_DIAMETER);
    const float a1 = BarArea(d);
    const float lap = kLap * d;
    const float extL = Extension(b.first, 0);
    const float extR = Extension(b.last, 1);
    // The bars for the minimum over the whole span or range, layer by layer.
    int nRem = 1, nMax = 0;
    float slabSpacing = 0.0f;
    if (m_slab) {
        // Bar area per metre of width turned into a spacing: 12 mm bars of 113 mm2 for 500 mm2
        // give 226.
        slabSpacing = 1000.0f * a1 / b.amin;
    } else {
        nRem = BarCount(b.amin, a1);
        nMax = BarCount(b.amax, a1);
    }
    int total = 0, index = 0;
    float extraSpacing = 0.0f;
    size_t next = 0;
    float level = b.top;
    int fit = 0;
    // A negative nRem afterwards is the number of free places in the last layer touched, which the
    // extra bars fill first.
    while (next < b.groups.size() && nRem > 0) {
        const Group& g = b.groups[next++];
        level = b.top - g.cover - d / 2.0f;
        fit = g.fit;
        int count = 0;
        // For a slab nRem is only a signal: -1 sends the second loop through once for the extra
        // row in the same layer. A difference below 1 mm2 sets the spacing to -1, which means no
        // extra row.
        if (m_slab) {
            nRem = -1;
            extraSpacing = std::fabs(b.amax - b.amin) >= 1.0f ? 1000.0f * a1 / (b.amax - b.amin) : -1.0f;
        } else {
            count = std::min(g.room, nRem);
            nRem -= g.room;
            total += count;
        }
        // Inside a curtailed range the through bars of the range's first span already lie here.
        // They are still counted above, so that the extra bars start from the right place in the
        // right layer.
        if (b.kind != GA_SPAN_INSIDE_CURTAILED_RANGE)
            Add({QB_LIST_BOTTOM_BARS, d, count, level, slabSpacing, b.xL - extL, b.xEnd + extR, index, 0.0f, 0.0f,
                 b.first, b.last, g.fit});
        ++index;
    }
    // The extra bars up to the largest requirement over the zone, lapped
    // past it or stopped at the cover of a free end.
    float dist = 0.0f;
    // Example for a free end: a zone starting 200 into the span, half width 150 and cover 35 leave
    // 315, which replaces a lap of 480.
    const float extL2 = StopsAt(b.first, 0, dist) ? std::min(lap, b.xa - b.xL + dist - m_cover) : lap;
    const float extR2 = StopsAt(b.first, 1, dist) ? std::min(lap, b.xR - b.xb + dist - m_cover) : lap;
    while (next < b.groups.size() || nRem < 0) {
        int count = 0;
        if (nRem == 0) {
            const Group& g = b.groups[next++];
            count = g.room;
            level = b.top - g.cover - d / 2.0f;
            fit = g.fit;
        } else if (m_slab) {
            nRem = 0;
            if (extraSpacing < 0.0f)
                break;
        } else {
            count = -nRem;
            nRem = 0;
        }
        if (!m_slab) {
            // The last layer is cut so that the bars in all do not exceed those for amax.
            if (total + count > nMax)
                count = nMax - total;
            total += count;
            if (count <= 0)
                break;
        }
        // The zone was found in the first span alone, so these rows belong to it and not to the
        // whole range.
        Add({QB_LIST_BOTTOM_BARS, d, m_slab ? 0 : count, level, extraSpacing, b.xa - extL2, b.xb + extR2, index,
             0.0f, 0.0f, b.first, b.first, fit});
        ++index;
    }
}

// Lays two rows for each group, one from the left end and one from the right, which overlap by a
// lap beyond the zone on either side. Inside the zone both rows count together; outside it one row
// must do.
void BeamGenerator::StaggeredBottomBars(const BottomSpan& b)
{
    const float d = m_data.GetFloat(GA_BOTTOM_DIAMETER);
    const float lap = kLap * d;
    float amin = b.amin;
    float xa = 0.0f, xb = 0.0f;
    if (MemberOf(b.first)->FindBottomRequirementZone(amin, xa, xb)) {
        xa += b.xL;
        xb += b.xL;
    } else {
        amin = b.amax;
    }
    // When half the bars cannot cover amin, both rows get the full number and meet in the middle
    // of the span with a lap. This is also the way when no zone was found.
    const bool full = 2.0f * amin > b.amax;
    if (full)
        xa = xb = (b.xL + b.xR) / 2.0f;
    const float extL = Extension(b.first, 0);
    const float extR = Extension(b.first, 1);
    int index = 0;
    for (const Group& g : b.groups) {
        int nLeft = g.room, nRight = g.room;
        float spacing = g.spacing;
        // Each row takes half of the bars at twice the spacing; an odd bar goes to the right row,
        // so 7 becomes 3 and 4.
        if (!full) {
            nLeft = g.room / 2;
            nRight = g.room - nLeft;
            spacing *= 2.0f;
        }
        const float y = b.top - g.cover - d / 2.0f;
        Add({QB_LIST_BOTTOM_BARS, d, nLeft, y, spacing, b.xL - extL, xb + lap, index, 0.0f, 0.0f, b.first,
             b.first, g.fit});
        Add({QB_LIST_BOTTOM_BARS, d, nRight, y, spacing, xa - lap, b.xR + extR, full ? index : index + 1, 0.0f,
             0.0f, b.first, b.first, g.fit});
        ++index;
    }
}

// Top bars over the supports.

bool BeamGenerator::SupportTopDemand(int support, Demand& demand, bool flange) const
{
    // Support n lies between spans n - 1 and n, so the left span is asked for its right end and
    // the right span for its left end. With 200 and 900 from the left and 300 and 700 from the
    // right, min is 300, max 900 and the groups are those of the left span. The two minima are
    // kept apart as well, since flange bars may differ from side to side.
    demand = Demand();
    bool found = false;
    float min = 0.0f, leftMax = 0.0f, rightMax = 0.0f;
    CQvRecordList *leftList = nullptr, *rightList = nullptr;
    CStatikkBetStavKB* left = MemberOf(support - 1);
    if (left && left->FindTopRequirementZones(min, leftMax, leftList, rightMax, rightList, flange)) {
        demand.min = demand.minLeft = min;
        demand.max = rightMax;
        demand.groups = GroupsOf(rightList);
        found = true;
    }
    CStatikkBetStavKB* right = MemberOf(support);
    if (right && right->FindTopRequirementZones(min, leftMax, leftList, rightMax, rightList, flange)) {
        demand.min = std::max(demand.min, min);
        demand.minRight = min;
        if (leftMax > demand.max || !found) {
            demand.max = leftMax;
            demand.groups = GroupsOf(leftList);
        }
        found = true;
    }
    return found;
}

void BeamGenerator::SupportTopZone(int support, float leftArea, float rightArea, float& xs, float& xe,
                                   bool flange) const
{
    const int left = support - 1, right = support;
    // Extra bars over a support begin where the low zone of the left span ends and stop where that
    // of the right span begins. At the beam's first and last support, where one span is absent,
    // the beam's end takes its place.
    const auto lowZone = [&](int span, float area, bool wantEnd) {
        float p = SB_POSITION_UNSET, q = SB_POSITION_UNSET;
        MemberOf(span)->FindTopLowZone(area, p, q, flange);
        const float x = wantEnd ? q : p;
        // A zone end the span cannot give: the span's middle.
        return IsSet(x) ? NodeX(span) + x : (LeftEnd(span) + RightEnd(span)) / 2.0f;
    };
    xs = MemberOf(left) ? lowZone(left, leftArea, true) : LeftEnd(right);
    xe = MemberOf(right) ? lowZone(right, rightArea, false) : RightEnd(left);
}

// Where the top bars of two neighbouring supports lap: the middle of the low zone when both its
// ends are known, else the middle of the span.
float BeamGenerator::MeetingPoint(int span) const
{
    CStatikkBetStavKB* member = MemberOf(span);
    Demand bottom;
    float p = SB_POSITION_UNSET, q = SB_POSITION_UNSET;
    if (member && BottomDemand(span, bottom) && member->FindTopLowZone(bottom.min, p, q, false) && IsSet(p) &&
        IsSet(q))
        return LeftEnd(span) + (p + q) / 2.0f;
    return (LeftEnd(span) + RightEnd(span)) / 2.0f;
}

// Tells from where to where a top bar over the support runs, seen from one side. A nonzero stop
// means that the bar ends at the support and the other side needs a row of its own; result is 1
// only when the asked side has a span to carry bars.
BeamGenerator::Joint BeamGenerator::SupportJoint(int support, bool leftSide, bool flange) const
{
    Joint j;
    const CQvRecord* node =
        support >= 1 && support <= static_cast<int>(m_nodes.size()) ? m_nodes[static_cast<size_t>(support - 1)] : nullptr;
    // This width holds only for the early returns below; ContinuityAt replaces it with the
    // member's own answer.
    j.dist = node ? node->GetFloat(KO_WIDTH) / 2.0f : 0.0f;
    const int left = support - 1, right = support;
    // For flange bars a span without a flange counts as absent, so the bars end at its edge.
    CStatikkBetStavKB* leftMember = !flange || m_data.SpanHasFlange(left) ? MemberOf(left) : nullptr;
    CStatikkBetStavKB* rightMember = !flange || m_data.SpanHasFlange(right) ? MemberOf(right) : nullptr;
    if (leftSide) {
        if (!leftMember) {
            j.stop = 1;
            j.cont = 0;
            j.xa = LeftEnd(right);
            j.xb = MeetingPoint(right);
            return j;
        }
        j.xa = MeetingPoint(left);
        j.stop = ContinuityAt(left, false, false, flange, j.dist, j.cont);
        j.xb = !j.stop && rightMember ? MeetingPoint(right) : RightEnd(left);
    } else {
        if (!rightMember) {
            j.stop = 1;
            j.cont = 0;
            j.xa = MeetingPoint(left);
            j.xb = RightEnd(left);
            return j;
        }
        j.xb = MeetingPoint(right);
        j.stop = ContinuityAt(right, true, false, flange, j.dist, j.cont);
        j.xa = !j.stop && leftMember ? MeetingPoint(left) : LeftEnd(right);
    }
    j.result = 1;
    return j;
}

// The index is advanced for the caller, so that extra rows laid later go on counting from it. Top
// levels grow from the upper face by cover and half a diameter.
void BeamGenerator::WriteTopMain(int& index, float area, float start, float end, float level,
                                 const std::vector<Group>& groups, bool flange)
{
    const int list = flange ? QB_LIST_FLANGE_BARS : QB_LIST_TOP_BARS;
    const float d = m_data.GetFloat(flange ? static_cast<int>(GA_FLANGE_DIAMETER) : static_cast<int>(GA_TOP_DIAMETER));
    const float a1 = BarArea(d);
    // Less than 1 mm2 lays nothing, which also keeps the slab spacing from a division by 0.
    if (groups.empty() || area < 1.0f)
        return;
    if (m_slab && !flange) {
        Add({list, d, 0, level + groups[0].cover + d / 2.0f, 1000.0f * a1 / area, start, end, index});
        ++index;
        return;
    }
    int nRem = BarCount(area, a1);
    for (const Group& g : groups) {
        if (nRem <= 0)
            break;
        const int count = std::min(g.room, nRem);
        nRem -= g.room;
        Add({list, d, count, level + g.cover + d / 2.0f, 0.0f, start, end, index});
        ++index;
    }
}

void BeamGenerator::WriteTopExtra(int index, float from, float to, float start, float end, float level,
                                  const std::vector<Group>& groups, bool flange)
{
    const int list = flange ? QB_LIST_FLANGE_BARS : QB_LIST_TOP_BARS;
    const float d = m_data.GetFloat(flange ? static_cast<int>(GA_FLANGE_DIAMETER) : static_cast<int>(GA_TOP_DIAMETER));
    const float a1 = BarArea(d);
    if (groups.empty())
        return;
    if (m_slab && !flange) {
        if (to > from)
            Add({list, d, 0, level + groups[0].cover + d / 2.0f, 1000.0f * a1 / (to - from), start,
                 end, index});
        return;
    }
    // The first nA bars are those WriteTopMain has laid in the same groups. From 600 to 1600 with
    // 16 mm bars nA is 3 and nB 8; layers with room for 4 and 4 then get 1 and 4 more. Layers the
    // main bars fill are passed over, and nB only decides whether a further layer is begun.
    const int nA = BarCount(from, a1), nB = BarCount(to, a1);
    int w = 0;
    for (const Group& g : groups) {
        int m = g.room;
        if (w + m <= nA) {
            w += m;
            continue;
        }
        if (w >= nB)
            break;
        if (w < nA) {
            m -= nA - w;
            w = nA;
        }
        w += m;
        Add({list, d, m, level + g.cover + d / 2.0f, 0.0f, start, end, index++});
    }
}

bool BeamGenerator::TopBars(bool flange)
{
    const float lap = kLap * m_data.GetFloat(flange ? static_cast<int>(GA_FLANGE_DIAMETER) : static_cast<int>(GA_TOP_DIAMETER));
    // A flange bar that stops at a support reaches the support's middle.
    const float cover = flange ? 0.0f : m_cover;
    int lastExtraEnd = -1, runEnd = -1, extraEnd = -1, index = 0;
    // The continuous area on the left and on the right of a support; the
    // top bars keep one area for both.
    float acontL = 0.0f, acontR = 0.0f;
    // A bar that crosses the support must serve both sides, so it takes the larger area.
    const auto written = [&] { return std::max(acontL, acontR); };
    for (int i = 1; i <= m_spans + 1; ++i) {
        Demand demand;
        if (!SupportTopDemand(i, demand, flange)) {
            if (flange)
                acontL = acontR = 0.0f;
            continue;
        }
        // Set anew only past the end of the last run. Within a run the continuous area already
        // laid must stay, since the extra bars are measured against it.
        if (i > runEnd) {
            acontL = flange ? demand.minLeft : demand.min;
            acontR = flange ? demand.minRight : demand.min;
        }
        if ((m_slab || flange) && demand.groups.size() > 1) {
            m_message = IDS_QB_SLAB_LAYERS;
            return false;
        }
        // The class decides what is laid from this support on: 7, 10 and 11 start continuous bars
        // up to runEnd, 8 to 11 start extra bars up to extraEnd, so 10 and 11 do both, the
        // continuous ones first. Another class lays nothing here.
        const int k = m_data.ClassifySupport(i, extraEnd, runEnd, flange);
        float amax = demand.max;
        std::vector<Group> groups = demand.groups;
        if (k == 7 || k == 10 || k == 11) {
            float level = SpanLevel(i, false);
            if (k == 7 && lastExtraEnd < i)
                acontL = acontR = amax;
            float extL = lap, start = 0.0f;
            // Walks the supports of the run and gathers areas and groups until the bars must stop
            // or the run ends, then writes one piece. What was gathered stays for the next piece.
            for (int j = i; j <= runEnd; ++j) {
                float extR = lap;
                Joint joint = SupportJoint(j, true, flange);
                if (j == i)
                    start = joint.xa;
                if (joint.result && !joint.cont)
                    extR = joint.dist - cover;
                Demand dj;
                if (!SupportTopDemand(j, dj, flange))
                    break;
                int ee = -1, re = -1;
                const int kj = m_data.ClassifySupport(j, ee, re, flange);
                // Supports without extra bars must be covered by the continuous ones alone and so
                // raise the area to their full demand. The others raise it just to their minimum,
                // and their extra bars supply the rest.
                if ((kj == 7 || (kj == 0 && (k == 7 || k == 10))) && lastExtraEnd < j) {
                    acontL = std::max(acontL, dj.max);
                    acontR = std::max(acontR, dj.max);
                } else {
                    acontL = std::max(acontL, flange ? dj.minLeft : dj.min);
                    acontR = std::max(acontR, flange ? dj.minRight : dj.min);
                    if (kj == 9 || kj == 11)
                        lastExtraEnd = ee;
                }
                if (dj.max > amax)
                    groups = dj.groups;
                if (j <= extraEnd || k == 7)
                    amax = std::max(amax, dj.max);
                // While the bars run on, nothing is written and the start of the piece stays where
                // it was.
                if (j != runEnd && !joint.stop)
                    continue;
                index = 0;
                if (joint.result)
                    WriteTopMain(index, written(), start - extL, joint.xb + extR, level, groups, flange);
                if (joint.stop) {
                    // The next piece belongs to the span on the right of this support, whose
                    // offset can differ; hence the level of j + 1.
                    level = SpanLevel(j + 1, false);
                    extL = lap;
                    const Joint other = SupportJoint(j, false, flange);
                    start = other.xa;
                    if (!other.cont)
                        extL = other.dist - cover;
                    // At the last support no later step would write the piece on the right, so it
                    // is written now, with the area of that side.
                    if (j == runEnd && other.result)
                        WriteTopMain(index, acontR, start - extL, other.xb + extR, level, groups, flange);
                }
            }
        }
        if (k >= 8 && k <= 11) {
            float level = SpanLevel(i, false);
            float extL = lap, start = 0.0f;
            for (int j = i; j <= extraEnd; ++j) {
                float xs = 0.0f, xe = 0.0f, extR = lap;
                // The zone is found with the continuous areas as they stand after the loop above;
                // the order of the two blocks matters for this.
                SupportTopZone(j, acontL, acontR, xs, xe, flange);
                if (j == i)
                    start = xs;
                const Joint joint = SupportJoint(j, true, flange);
                if (joint.result && !joint.cont) {
                    extR = joint.dist - cover;
                    // An extra bar must not reach past the end of the bars at a support where they
                    // stop.
                    xe = std::min(xe, joint.xb);
                }
                if (joint.stop && joint.result)
                    xe = std::min(xe, joint.xb);
                Demand dj;
                if (!SupportTopDemand(j, dj, flange))
                    break;
                if (dj.max > amax) {
                    groups = dj.groups;
                    amax = dj.max;
                }
                if (j != extraEnd && !joint.stop)
                    continue;
                if (joint.result)
                    WriteTopExtra(index, written(), amax, start - extL, xe + extR, level, groups, flange);
                if (joint.stop) {
                    level = SpanLevel(j + 1, false);
                    extL = lap;
                    SupportTopZone(j, acontL, acontR, start, xe, flange);
                    const Joint other = SupportJoint(j, false, flange);
                    if (!other.cont)
                        extL = other.dist - cover;
                    // On the far side of a stop the extra bar may not begin before the bars of
                    // that side do.
                    start = std::max(start, other.xa);
                    if (j == extraEnd && other.result)
                        WriteTopExtra(index, acontR, amax, start - extL, xe + extR, level, groups, flange);
                }
            }
        }
    }
    return true;
}

// Stirrups.

bool BeamGenerator::StirrupsOfSpans()
{
    for (int s = 1; s <= m_spans; ++s) {
        CStatikkBetStavKB* member = MemberOf(s);
        float mid = 0.0f, x1 = 0.0f, x2 = 0.0f, left = 0.0f, right = 0.0f;
        CQvRecord* group = nullptr;
        if (!member || !member->FindStirrupZones(mid, group, x1, x2, left, right) || !group)
            continue;
        // Positions within the span and not along the beam, as each stirrup record is set together
        // with its span.
        const float xL = member->StartPosition(SK_WITH_OFFSET);
        const float xR = member->EndPosition(SK_WITH_OFFSET);
        const float ds = group->GetFloat(BQ_DIAMETER);
        const int legs = group->GetInt(BQ_LEGS);
        const float cover = group->GetFloat(BQ_COVER);
        // The area of all legs of one stirrup; divided by the required area per length it gives
        // the spacing. Two legs of 8 mm make 100.5 mm2, and a requirement of 0.5 gives 201.
        const float asw = BarArea(ds) * static_cast<float>(legs);
        const size_t first = m_stirrups.size();
        // A zone that requires no stirrups gets none from the proposal.
        const auto add = [&](float required, float from, float to) {
            if (required <= 0.0f)
                return;
            CheckSpacing(asw / required);
            m_stirrups.push_back({s, ds, legs, cover, asw / required, from, to});
        };
        // An outer zone gets its own row only when it needs more than the middle by over 0.001.
        // Else the middle row is stretched over it, to the left by moving x1 and to the right by
        // moving the end of the last row.
        if (left - mid > 0.001f)
            add(left, xL, x1);
        else
            x1 = xL;
        if (x2 > x1)
            add(mid, x1, x2);
        if (right - mid > 0.001f)
            add(right, x2, xR);
        else if (m_stirrups.size() > first)
            m_stirrups.back().end = xR;
    }
    return true;
}

// Anchorage bars at the beam ends.

void BeamGenerator::EndAnchorages()
{
    // Handles the left end of the first span and the right end of the last one. AnchorByBends
    // looks in the run's lists and not in the queue, so the bars must have been written before.
    for (const bool leftEnd : {true, false}) {
        const int span = leftEnd ? 1 : m_spans;
        CStavQvElem* bar = SpanAt(span);
        const CQvRecordList* sections = bar ? bar->GetStations() : nullptr;
        const int count = sections ? sections->GetCount() : 0;
        auto* section = count > 0 ? dynamic_cast<CQvTverrElem*>(sections->GetAt(leftEnd ? 0 : count - 1)) : nullptr;
        if (!section)
            continue;
        // The start value -1 marks a face without a result.
        float largest[2] = {-1.0f, -1.0f}; // top, bottom
        const CQvRecordList* results = section->GetList(CM_LIST_CAPACITY_RESULTS);
        const int resultCount = results ? results->GetCount() : 0;
        for (int i = 0; i < resultCount; ++i) {
            const CQvRecord* result = results->GetAt(i);
            const CQvRecord* target = result ? result->GetRecordPtr(0) : nullptr;
            if (!target)
                continue;
            const int face = target->GetInt(1) == 1 ? 1 : 0;
            largest[face] = std::max(largest[face], result->GetFloat(1));
        }
        // What the detailing rules ask anchored at the end of a face in
        // tension there: the check of the proposal holds it to them.
        const CBetBjelkeQvRec::AnchorageRules rules = CBetBjelkeQvRec::AnchorageRulesOf(*bar, span, m_spans);
        const bool leftHalf = section->GetPosition() <= bar->GetFloat(SB_LENGTH) / 2.0f;
        for (const bool bottom : {true, false}) {
            auto* given = dynamic_cast<CBTArmeringRec*>(
                section->GetList(bottom ? CM_LIST_GIVEN_BOTTOM : CM_LIST_GIVEN_TOP));
            const float anchored = given ? static_cast<float>(given->AnchoredAreaSum()) : 0.0f;
            const float ratio = largest[bottom ? 1 : 0];
            const float d = m_data.GetFloat(bottom ? GA_BOTTOM_DIAMETER : GA_TOP_DIAMETER);
            float area = -1.0f;
            // Enlarges the anchored area in proportion to the overrun: a ratio of 1.25 with 400
            // mm2 anchored asks for 100 more. With almost nothing anchored and no overrun, an area
            // is derived from one bar instead. An area of -1 means that no bars are asked for.
            if (ratio > 1.0f)
                area = (ratio - 1.0f) * anchored;
            else if (anchored < 1.0f)
                area = BarArea(d) / 0.3f;
            if (area >= 0.0f)
                AddEndAnchorage(span, area, bottom, leftEnd);
            const float asked = bottom ? rules.eb : leftHalf ? rules.gt : rules.lt;
            if (ratio > 0.0f && anchored < asked)
                AnchorByBends(span, section->GetPosition(), leftEnd, bottom, asked - anchored);
        }
    }
}

// The bars that reach the beam's end past the end section are bent there
// (an anchorage factor at that end, which the bending schedule draws as a
// bend): each factor rises by the share of their area still to be
// anchored, in steps of 0.05, as far as the schedule keeps a bent bar a
// bar. Where bends cannot anchor enough, anchorage bars take the rest.
void BeamGenerator::AnchorByBends(int span, float position, bool leftEnd, bool bottom, float shortfall)
{
    CQvRecordList* list = bottom ? static_cast<CQvRecordList*>(m_run.GetBottomBars())
                                 : static_cast<CQvRecordList*>(m_run.GetTopBars());
    // The records hold positions along the whole beam, the section one within its span, so the
    // lengths of the spans before are added.
    float spanStart = 0.0f;
    for (int i = 1; i < span; ++i)
        spanStart += SpanAt(i)->GetFloat(SB_LENGTH);
    const float x = spanStart + position;
    const int field = leftEnd ? LA_START_FACTOR : LA_END_FACTOR;
    std::vector<CQvRecord*> bent;
    float area = 0.0f, largest = 0.0f;
    for (CQvRecord* record : RecordsOf<CQvRecord>(list)) {
        if (!(record->GetFloat(LA_START) <= x && x <= record->GetFloat(LA_END)))
            continue;
        bent.push_back(record);
        // Slabs: an area per metre, as the sections count it.
        const float bar = BarArea(record->GetFloat(LA_DIAMETER));
        const float spacing = record->GetFloat(LA_SPACING);
        area += m_slab ? (spacing > 0.0f ? 1000.0f * bar / spacing : 0.0f)
                       : static_cast<float>(record->GetInt(LA_BARS)) * bar;
        largest = std::max(largest, record->GetFloat(field));
    }
    const CBoyeListeKonvRec* schedule = m_run.GetBendingOptions();
    const float limit = schedule ? schedule->GetFloat(BL_HAIRPIN_LIMIT) : 0.5f;
    // The missing share is rounded up to the next 0.05: 120 of 1005 mm2 is 0.119 and gives 0.15.
    // The small amount taken off keeps an exact 0.10 from becoming 0.15 through rounding error.
    // Without any area the step is 0 and anchorage bars are used.
    const float step = area > 0.0f ? 0.05f * std::ceil(shortfall / area / 0.05f - 1e-4f) : 0.0f;
    // The bar with the largest factor decides for the group: if it would pass the limit, none is
    // bent and the whole shortfall goes to anchorage bars.
    if (bent.empty() || !(step > 0.0f) || largest + step > limit) {
        AddEndAnchorage(span, shortfall, bottom, leftEnd);
        return;
    }
    for (CQvRecord* record : bent)
        m_factors.push_back({record, field, std::min(1.0f, record->GetFloat(field) + step)});
}

void BeamGenerator::AddEndAnchorage(int span, float area, bool bottom, bool leftEnd)
{
    const float d = m_data.GetFloat(bottom ? GA_BOTTOM_DIAMETER : GA_TOP_DIAMETER);
    // Beams are anchored with bars of the stirrup diameter, slabs with bars of the main diameter.
    const float e = m_slab ? d : m_data.GetFloat(GA_STIRRUP_DIAMETER);
    const float a1 = BarArea(e);
    Bars bars;
    bars.list = bottom ? QB_LIST_BOTTOM_BARS : QB_LIST_TOP_BARS;
    bars.diameter = e;
    bars.index = 1;
    if (m_slab) {
        if (area <= 0.0f)
            return;
        bars.spacing = std::min(300.0f, 25.0f * std::trunc(1000.0f * a1 / (25.0f * area) + 2.0f));
    } else {
        // Bars come in pairs. For 200 mm2 with 10 mm bars it is 1.27 pairs, which gives 2 pairs or
        // 4 bars; an area below a twentieth of a pair gives none.
        bars.count = 2 * static_cast<int>(area / (2.0f * a1) + 0.95f);
        if (bars.count < 1)
            return;
    }
    CStatikkBetStavKB* member = MemberOf(span);
    const float offset = member ? member->GetFloat(SK_OFFSET) : 0.0f;
    if (bottom) {
        auto* section = dynamic_cast<CBetTGQvRec*>(SpanAt(span)->FindSectionAt(0.0f, true));
        const float height = section ? static_cast<float>(section->GetHeight()) : 0.0f;
        // Measured up from the underside, while the top bars below are measured down from the
        // upper face.
        bars.level = height + offset - m_data.GetFloat(GA_BOTTOM_COVER) - e / 2.0f;
    } else {
        bars.level = offset + m_data.GetFloat(GA_TOP_COVER) + e / 2.0f;
    }
    if (leftEnd) {
        bars.start = LeftEnd(span) + m_cover;
        // The length follows the main bars' diameter d, not that of the anchorage bars themselves.
        // The factor 1 is set at the end that lies at the beam's end.
        bars.end = bars.start + 60.0f * d;
        bars.startFactor = 1.0f;
    } else {
        bars.end = RightEnd(span) - m_cover;
        bars.start = bars.end - 60.0f * d;
        bars.endFactor = 1.0f;
    }
    Add(bars);
}
