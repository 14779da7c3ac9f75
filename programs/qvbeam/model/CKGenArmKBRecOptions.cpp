// The options of the reinforcement proposal: their check against the beam
// and the kinds of spans and supports they give.
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/CKArmFeltKBRec.h"
#include "programs/qvbeam/model/CKArmForsKBRec.h"
#include "programs/qvbeam/model/CKGenArmKBRec.h"
#include "programs/qvbeam/model/CStatikkBetStavKB.h"
#include "framework/model/CQvRecordList.h"

#include <algorithm>
#include <vector>

namespace {

// One row of an option. Depending on the option the numbers are spans or supports; options that
// name a single span or support are read through from alone.
struct Entry {
    int from = 0;
    int to = 0;
};

// A null list gives no entries. GetOptionList answers null for an option that is not used, so the
// loops over its entries simply do nothing.
std::vector<Entry> EntriesOf(const CQvRecordList* list)
{
    std::vector<Entry> entries;
    const int count = list ? list->GetCount() : 0;
    for (int i = 0; i < count; ++i)
        if (const CQvRecord* entry = list->GetAt(i))
            entries.push_back({entry->GetInt(AF_FROM), entry->GetInt(AF_TO)});
    return entries;
}

// Both ends belong to the range: 1 to 3 and 3 to 5 overlap because 3 >= 3, while 1 to 2 and 3 to 4
// do not.
bool Overlap(const Entry& a, const Entry& b)
{
    return a.from <= b.to && a.to >= b.from;
}

} // namespace

int CKGenArmKBRec::CheckOptions()
{
    if (m_proposalMode == GA_NO_PROPOSAL)
        return IDS_QB_PROPOSAL_CONFLICT;
    // The order matters beyond the display: ClassifySupport takes the first lap entry as the
    // lowest span and searches forward for the next higher one. The loop also relies on the option
    // kinds being consecutive numbers.
    for (int kind = GO_BOTTOM_RANGES; kind <= GO_TOP_LAPS; ++kind)
        if (CQvRecordList* list = GetOptionList(kind))
            list->SortByField(AF_FROM, true);
    return FindOptionProblem();
}

int CKGenArmKBRec::FindOptionProblem() const
{
    if (m_proposalMode == GA_NO_PROPOSAL)
        return IDS_QB_PROPOSAL_CONFLICT;
    // The conflicts are looked for before the joints are walked, so a range that runs past the
    // beam is reported as a missing span and not as unequal geometry.
    if (const int conflict = CheckOptionConflicts())
        return conflict;
    return CheckOptionJoints();
}

int CKGenArmKBRec::CheckOptionConflicts() const
{
    const int n = SpanCount();
    const std::vector<Entry> ranges = EntriesOf(GetOptionList(GO_BOTTOM_RANGES));
    const std::vector<Entry> curtailed = EntriesOf(GetOptionList(GO_BOTTOM_CURTAILED));
    const std::vector<Entry> staggered = EntriesOf(GetOptionList(GO_BOTTOM_STAGGERED));
    const std::vector<Entry> extra = EntriesOf(GetOptionList(GO_TOP_EXTRA));
    const std::vector<Entry> extraRanges = EntriesOf(GetOptionList(GO_TOP_EXTRA_RANGES));
    const std::vector<Entry> laps = EntriesOf(GetOptionList(GO_TOP_LAPS));
    for (const Entry& e : staggered) {
        if (e.from > n)
            return IDS_QB_NO_SUCH_SPAN;
        for (const Entry& c : curtailed) {
            if (c.from > n)
                return IDS_QB_NO_SUCH_SPAN;
            // A span cannot be both curtailed and staggered. A curtailed span inside a range is no
            // conflict, as ClassifySpan has kinds of its own for it.
            if (c.from == e.from)
                return IDS_QB_OPTION_CONFLICT;
        }
        for (const Entry& r : ranges) {
            if (r.to > n)
                return IDS_QB_NO_SUCH_SPAN;
            // A range lays one set of bars over its spans, so none of them can be staggered: range
            // 2 to 4 conflicts with a staggered span 3.
            if (r.from <= e.from && e.from <= r.to)
                return IDS_QB_OPTION_CONFLICT;
        }
    }
    for (size_t i = 0; i < ranges.size(); ++i) {
        if (ranges[i].to > n)
            return IDS_QB_NO_SUCH_SPAN;
        // Only the entry itself is left out, by position and not by value, so two identical ranges
        // count as a conflict.
        for (size_t j = 0; j < ranges.size(); ++j)
            if (j != i && Overlap(ranges[i], ranges[j]))
                return IDS_QB_OPTION_CONFLICT;
    }
    for (const Entry& l : laps)
        if (l.from > n)
            return IDS_QB_NO_SUCH_SPAN;
    for (size_t i = 0; i < extraRanges.size(); ++i) {
        // These entries number supports, and n spans have n + 1 of them. With 3 spans a range may
        // end at support 4 but not at 5.
        if (extraRanges[i].to > n + 1)
            return IDS_QB_NO_SUCH_SPAN;
        for (size_t j = 0; j < extraRanges.size(); ++j)
            if (j != i && Overlap(extraRanges[i], extraRanges[j]))
                return IDS_QB_OPTION_CONFLICT;
        for (const Entry& x : extra) {
            if (x.from > n + 1)
                return IDS_QB_NO_SUCH_SPAN;
            if (extraRanges[i].from <= x.from && x.from <= extraRanges[i].to)
                return IDS_QB_OPTION_CONFLICT;
        }
    }
    return 0;
}

// Bars that run on over a support need matching geometry on its two sides. The bottom ranges are
// judged by the return value of CheckContinuityAtSupport, the top ranges by the value it leaves in
// cont.
int CKGenArmKBRec::CheckOptionJoints() const
{
    const int n = SpanCount();
    float dist = 0.0f;
    int cont = 0;
    // The joints inside a range lie at the start of each span after the first, so range 2 to 4
    // tests spans 3 and 4 only.
    for (const Entry& r : EntriesOf(GetOptionList(GO_BOTTOM_RANGES)))
        for (int span = r.from + 1; span <= r.to; ++span)
            if (CStatikkBetStavKB* member = MemberOf(span))
                if (member->CheckContinuityAtSupport(true, true, false, dist, cont))
                    return IDS_QB_UNEQUAL_GEOMETRY;
    for (const Entry& r : EntriesOf(GetOptionList(GO_TOP_EXTRA_RANGES))) {
        // Support s lies between spans s - 1 and s. The end supports have a span on one side only:
        // support 1 is skipped for want of a left member, and support n + 1 is kept out by the
        // loop condition.
        for (int support = r.from; support <= r.to && support <= n; ++support) {
            CStatikkBetStavKB* left = MemberOf(support - 1);
            CStatikkBetStavKB* right = MemberOf(support);
            if (!left || !right)
                continue;
            left->CheckContinuityAtSupport(false, false, false, dist, cont);
            if (!cont)
                return IDS_QB_UNEQUAL_GEOMETRY;
            right->CheckContinuityAtSupport(true, false, false, dist, cont);
            if (!cont)
                return IDS_QB_UNEQUAL_GEOMETRY;
        }
    }
    return 0;
}

// Ranges are looked up before staggered spans, and rangeEnd is -1 for a span whose bars are laid
// from an earlier one. With range 2 to 4 and span 3 curtailed, span 2 is a range start with
// rangeEnd 4, span 3 is inside a curtailed range and span 4 inside a range, both with -1.
int CKGenArmKBRec::ClassifySpan(int span, int& rangeEnd) const
{
    // This is noted first because it does not decide the kind alone: it picks the variant of a
    // range start, of a span inside a range or of a single span.
    bool curtailed = false;
    for (const Entry& c : EntriesOf(GetOptionList(GO_BOTTOM_CURTAILED)))
        if (c.from == span)
            curtailed = true;
    if (const CQvRecordList* ranges = GetOptionList(GO_BOTTOM_RANGES)) {
        for (const Entry& r : EntriesOf(ranges)) {
            if (r.from == span) {
                rangeEnd = r.to;
                return curtailed ? GA_SPAN_CURTAILED_RANGE_START : GA_SPAN_RANGE_START;
            }
            if (r.from < span && span <= r.to) {
                rangeEnd = -1;
                return curtailed ? GA_SPAN_INSIDE_CURTAILED_RANGE : GA_SPAN_INSIDE_RANGE;
            }
        }
    }
    for (const Entry& s : EntriesOf(GetOptionList(GO_BOTTOM_STAGGERED))) {
        if (s.from == span) {
            rangeEnd = span;
            return GA_SPAN_STAGGERED;
        }
    }
    rangeEnd = span;
    return curtailed ? GA_SPAN_CURTAILED : GA_SPAN_CONTINUOUS;
}

// The result is 7 where a run of top bars starts, with its last support in runEnd, and 0 where
// none does. Extra bars turn 0 into 8 for a single support or 9 for a range, and 7 into 10 or 11.
// An end that does not apply is -1.
int CKGenArmKBRec::ClassifySupport(int support, int& extraEnd, int& runEnd, bool flangeOnly) const
{
    const int n = SpanCount();
    int lo = 1, hi = n + 1;
    // The stretch is narrowed to the neighbouring spans with a flange. With flanges in spans 2 and
    // 3 of 4, support 3 gives lo = 2 and hi = 4; support 1 gives lo = hi = 1 and so has no flange
    // bars.
    if (flangeOnly) {
        lo = support;
        while (lo > 1 && SpanHasFlange(lo - 1))
            --lo;
        hi = support;
        while (hi <= n && SpanHasFlange(hi))
            ++hi;
        if (lo >= hi) {
            extraEnd = runEnd = -1;
            return 0;
        }
    }
    int result = support == lo ? 7 : 0;
    if (const CQvRecordList* laps = GetOptionList(GO_TOP_LAPS)) {
        const std::vector<Entry> entries = EntriesOf(laps);
        runEnd = -1;
        for (size_t e = 0; e < entries.size(); ++e) {
            // A lap entry names the span where two runs meet: one ends at its right-hand run's
            // neighbour, support s, and the next starts at support s + 1. With 5 spans, laps in 2
            // and 4 and flangeOnly off, the runs go from support 1 to 2, 3 to 4 and 5 to 6.
            if (entries[e].from != support - 1)
                continue;
            result = 7;
            size_t next = e + 1;
            // Entries for the same span are passed over, so a lap entered twice does not end the
            // run before it starts.
            while (next < entries.size() && entries[next].from <= support - 1)
                ++next;
            runEnd = next < entries.size() ? entries[next].from : hi;
            break;
        }
        if (support == lo) {
            result = 7;
            runEnd = entries.empty() ? hi : std::max(entries.front().from, support);
        }
    } else {
        // Without laps a single run goes from the first support of the stretch to the last.
        runEnd = support == lo ? hi : -1;
    }
    extraEnd = -1;
    for (const Entry& x : EntriesOf(GetOptionList(GO_TOP_EXTRA))) {
        if (x.from == support) {
            extraEnd = support;
            return result == 7 ? 10 : 8;
        }
    }
    // Only the first support of a range reports the extra bars. The later ones keep 0 or 7 with
    // extraEnd -1, so the bars are not laid twice.
    for (const Entry& r : EntriesOf(GetOptionList(GO_TOP_EXTRA_RANGES))) {
        if (r.from == support) {
            extraEnd = r.to;
            return result == 7 ? 11 : 9;
        }
    }
    return result;
}
