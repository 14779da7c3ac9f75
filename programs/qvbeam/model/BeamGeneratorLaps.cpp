// The laps of the proposed bottom bars over the inner supports.
#include "programs/qvbeam/model/BeamGenerator.h"

#include "programs/qvbeam/model/BeamListTypes.h"

#include <algorithm>
#include <cmath>

namespace {

// Bars whose levels lie this close (mm) share a layer.
constexpr float kSameLayer = 0.5f;

} // namespace

// A span's bottom bars run on past a support into the next span by a lap,
// and the next span's bars run back past it by theirs, so that over each
// lap the bars of both spans lie side by side in the layer. Of the bars
// that lap, as many keep their lap as the layer holds beside the other
// span's bars; the others end at the middle of the support, where the
// other span's bars begin, anchored over half the support. Bars that stop
// at a support of their own, and layers whose size is not known, are left
// as they are.
void BeamGenerator::FitBottomLaps()
{
    if (m_slab || m_spans < 2)
        return;
    // The bottom bars about each inner support, in one walk over the bars:
    // those that carry the spans next to it and the spans next to those
    // (a lap may be longer than a short span).
    std::vector<std::vector<size_t>> near(static_cast<size_t>(m_spans) + 1);
    const auto addNear = [&](size_t k) {
        const Bars& b = m_bars[k];
        for (int support = std::max(b.first - 1, 2); support <= std::min(b.last + 2, m_spans); ++support)
            near[static_cast<size_t>(support)].push_back(k);
    };
    const size_t count = m_bars.size();
    for (size_t k = 0; k < count; ++k) {
        if (m_bars[k].list == QB_LIST_BOTTOM_BARS && m_bars[k].first >= 1)
            addNear(k);
    }
    // The bars a lap is cut from come first in the list, their cut-off part
    // after them.
    std::vector<size_t> origin(count);
    for (size_t k = 0; k < count; ++k)
        origin[k] = k;
    for (int support = 2; support <= m_spans; ++support) {
        float dist = 0.0f;
        if (StopsAt(support - 1, 1, dist))
            continue;
        const size_t before = m_bars.size();
        FitBottomLapsAt(support, RightEnd(support - 1), near[static_cast<size_t>(support)], origin);
        for (size_t k = before; k < m_bars.size(); ++k)
            addNear(k);
    }
    if (m_bars.size() == count)
        return;
    std::vector<std::vector<size_t>> parts(count);
    for (size_t k = count; k < m_bars.size(); ++k)
        parts[origin[k]].push_back(k);
    std::vector<Bars> ordered;
    ordered.reserve(m_bars.size());
    for (size_t k = 0; k < count; ++k) {
        ordered.push_back(m_bars[k]);
        for (size_t part : parts[k])
            ordered.push_back(m_bars[part]);
    }
    m_bars = std::move(ordered);
}

// The laps over support number support at x, layer by layer. A part cut
// off a bar is appended to the bars, and the bar first written that it
// comes from to origin.
void BeamGenerator::FitBottomLapsAt(int support, float x, const std::vector<size_t>& near,
                                    std::vector<size_t>& origin)
{
    std::vector<float> levels;
    for (size_t k : near) {
        const Bars& b = m_bars[k];
        const bool known = std::any_of(levels.begin(), levels.end(),
                                       [&](float level) { return std::fabs(level - b.level) <= kSameLayer; });
        if (b.start < x && b.end > x && !known)
            levels.push_back(b.level);
    }
    for (const float level : levels) {
        const auto inLayer = [&](const Bars& b) { return std::fabs(b.level - level) <= kSameLayer; };
        // The bars of the span on the left that lap into the span on the
        // right, and those of the right span that lap back.
        std::vector<size_t> fromLeft, fromRight;
        int fit = 0;
        float lapStart = x, lapEnd = x;
        for (size_t k : near) {
            const Bars& b = m_bars[k];
            if (!inLayer(b))
                continue;
            if (b.fit > 0)
                fit = fit == 0 ? b.fit : std::min(fit, b.fit);
            if (!(b.start < x && b.end > x))
                continue;
            if (b.last == support - 1) {
                fromLeft.push_back(k);
                lapEnd = std::max(lapEnd, b.end);
            } else if (b.first == support) {
                fromRight.push_back(k);
                lapStart = std::min(lapStart, b.start);
            }
        }
        if (fit == 0 || (fromLeft.empty() && fromRight.empty()))
            continue;
        const auto isIn = [](const std::vector<size_t>& list, size_t k) {
            return std::find(list.begin(), list.end(), k) != list.end();
        };
        // The bars the layer holds beside each lap.
        int besideLeftLap = 0, besideRightLap = 0;
        for (size_t k : near) {
            const Bars& b = m_bars[k];
            if (!inLayer(b))
                continue;
            if (!isIn(fromRight, k) && b.start < x && b.end > lapStart)
                besideLeftLap += b.count;
            if (!isIn(fromLeft, k) && b.start < lapEnd && b.end > x)
                besideRightLap += b.count;
        }
        const auto keepLaps = [&](const std::vector<size_t>& bars, int keep, bool cutStart) {
            int left = std::max(keep, 0);
            for (size_t k : bars) {
                const int lapping = std::min(m_bars[k].count, left);
                left -= lapping;
                if (lapping == m_bars[k].count)
                    continue;
                Bars cut = m_bars[k];
                cut.count -= lapping;
                (cutStart ? cut.start : cut.end) = x;
                if (lapping == 0) {
                    m_bars[k] = cut;
                    continue;
                }
                m_bars[k].count = lapping;
                m_bars.push_back(cut);
                origin.push_back(origin[k]);
            }
        };
        keepLaps(fromRight, fit - besideLeftLap, true);
        keepLaps(fromLeft, fit - besideRightLap, false);
    }
}
