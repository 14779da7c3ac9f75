/*
 * Reads the run's spans and bar groups once, in the constructor, and answers the later lookups by
 * binary search. Spans are stored with cumulated lengths, so a distance from the beam's start
 * finds its span directly. Each bar group is stored twice for its face, once by its start and once
 * by its end. The span values are copies and the groups plain pointers, so the index must not
 * outlive the run or be used after the run is edited.
 */
#include "programs/qvbeam/model/BendingScheduleIndex.h"

#include "concrete/members/CBetTGQvRec.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CKLArmSKBListe.h"
#include "programs/qvbeam/model/CKLArmSKBRec.h"
#include "programs/qvbeam/model/CStatikkBetStavKB.h"
#include "statics/model/CStatikkStavKB.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"

#include <algorithm>
#include <limits>

namespace {

// The ends of two groups closer than this are one place for hairpins, mm;
// the index is searched a little wider and each candidate asked itself.
constexpr float kSearch = 51.0f;

} // namespace

BendingScheduleIndex::BendingScheduleIndex(const CBetBjelkeQvRec& run)
{
    if (const CStavKBList* spans = run.GetSpans()) {
        float reach = 0.0f;
        for (POSITION pos = spans->GetHeadPosition(); pos;) {
            auto* span = dynamic_cast<CStavQvElem*>(spans->GetNextRecord(pos));
            if (!span)
                continue;
            // Reach grows in list order, which keeps m_spans sorted for SpanAt as long as no
            // length is negative: lengths 4000 and 5000 give reaches 4000 and 9000.
            reach += span->GetFloat(SB_LENGTH);
            Span entry{reach, 0.0f, 0.0f, 0.0f, false};
            if (auto* member = dynamic_cast<CStatikkBetStavKB*>(span->GetStaticsBar())) {
                entry.level = member->GetFloat(SK_OFFSET);
                entry.hasMember = true;
            }
            if (auto* section = dynamic_cast<CBetTGQvRec*>(span->FindSectionAt(0.0f, true))) {
                entry.height = static_cast<float>(section->GetHeight());
                entry.width = static_cast<float>(section->GetWidth());
            }
            m_spans.push_back(entry);
        }
    }
    IndexEnds(run.GetTopBars(), m_ends[0][1], m_ends[0][0]);
    IndexEnds(run.GetBottomBars(), m_ends[1][1], m_ends[1][0]);
}

void BendingScheduleIndex::IndexEnds(const CKLArmSKBListe* list, Ends& starts, Ends& ends)
{
    if (!list)
        return;
    for (POSITION pos = list->GetHeadPosition(); pos;) {
        if (const auto* group = dynamic_cast<const CKLArmSKBRec*>(list->GetNextRecord(pos))) {
            starts.emplace_back(group->GetFloat(LA_START), group);
            ends.emplace_back(group->GetFloat(LA_END), group);
        }
    }
    const auto byPosition = [](const auto& a, const auto& b) { return a.first < b.first; };
    // The binary search in CountHairpins needs this order; groups at equal positions stay in list
    // order.
    std::stable_sort(starts.begin(), starts.end(), byPosition);
    std::stable_sort(ends.begin(), ends.end(), byPosition);
}

const BendingScheduleIndex::Span* BendingScheduleIndex::SpanAt(float x) const
{
    if (m_spans.empty())
        return nullptr;
    // The first span whose cumulated length exceeds x, else the last.
    const auto found =
        std::upper_bound(m_spans.begin(), m_spans.end(), x, [](float value, const Span& span) { return value < span.reach; });
    // With reaches 4000 and 9000, x = 4000 already belongs to the second span, and x = 9000 or
    // more falls back on the last.
    return found == m_spans.end() ? &m_spans.back() : &*found;
}

float BendingScheduleIndex::LevelAt(float x, bool withHeight) const
{
    const Span* span = SpanAt(x);
    // Without a member the answer is 0 even when the height is asked for.
    if (!span || !span->hasMember)
        return 0.0f;
    return withHeight ? span->level + span->height : span->level;
}

float BendingScheduleIndex::WidthAt(float x) const
{
    const Span* span = SpanAt(x);
    return span ? span->width : 0.0f;
}

int BendingScheduleIndex::CountHairpins(bool bottom, float position, float limit, float stripWidth,
                                        bool atStart) const
{
    const Ends& ends = m_ends[bottom ? 1 : 0][atStart ? 1 : 0];
    // For position 1000 the candidates lie from 949 to 1051, both included; CountHairpinBars then
    // decides what each one contributes.
    auto at = std::lower_bound(ends.begin(), ends.end(), position - kSearch,
                               [](const auto& end, float value) { return end.first < value; });
    long long count = 0;
    for (; at != ends.end() && at->first <= position + kSearch; ++at)
        count += at->second->CountHairpinBars(position, limit, stripWidth, atStart);
    // The sum is kept in a wider type and capped here, so a large total cannot wrap to a negative
    // count.
    return static_cast<int>(std::min<long long>(count, std::numeric_limits<int>::max()));
}
