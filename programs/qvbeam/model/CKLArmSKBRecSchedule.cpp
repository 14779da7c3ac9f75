// A group of longitudinal bars in the bending schedule: straight, bent up
// at the anchored ends, hooked, or replaced by hairpins where an end needs
// more anchorage than the options let the bar itself give.
#include "programs/qvbeam/model/CKLArmSKBRec.h"

#include "concrete/members/CKGenArmQvRec.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/BendingScheduleIndex.h"
#include "programs/qvbeam/model/BendingScheduleLines.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CBoyeListeKonvRec.h"
#include "programs/qvbeam/model/CKGenArmKBRec.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// An end is anchored by bending (or hooking) when its factor is above this.
constexpr float kBentFactor = 0.01f;
// The ends of two groups closer than this are one place for hairpins, mm.
constexpr float kSamePlace = 50.0f;

bool IsVertical(int hairpinShape)
{
    return hairpinShape == BL_HAIRPIN_VERTICAL || hairpinShape == BL_HAIRPIN_VERTICAL_HOOKS;
}

bool HairpinHasHooks(int hairpinShape)
{
    return hairpinShape == BL_HAIRPIN_HORIZONTAL_HOOKS || hairpinShape == BL_HAIRPIN_VERTICAL_HOOKS;
}


} // namespace

int CKLArmSKBRec::CountScheduleBars(int modelKind, float stripWidth) const
{
    if (modelKind != QB_MODEL_SLAB)
        return m_bars;
    return m_spacing > 0.0f ? ScheduleInt(stripWidth / m_spacing + 1.5) : 0;
}

int CKLArmSKBRec::CountHairpinBars(float position, float limit, float stripWidth, bool atStart) const
{
    const float end = atStart ? m_start : m_end;
    const float factor = atStart ? m_startFactor : m_endFactor;
    if (std::fabs(end - position) >= kSamePlace || !(factor > limit))
        return 0;
    return CountScheduleBars(stripWidth >= 1.0f ? QB_MODEL_SLAB : QB_MODEL_BEAM, stripWidth);
}

bool CKLArmSKBRec::WriteBendingSchedule(CArchive& ar, const CBoyeListeKonvRec& options, int steelCode,
                                        int& mark) const
{
    const CBetBjelkeQvRec* run = CBetBjelkeQvRec::Of(this);
    const CKGenArmKBRec* general = run ? run->GetGenerationOptions() : nullptr;
    if (!general)
        return false;
    // Written alone, the group looks along the beam by itself.
    std::optional<BendingScheduleIndex> own;
    const BendingScheduleIndex& index = run->GetScheduleIndex() ? *run->GetScheduleIndex() : own.emplace(*run);
    const bool slab = run->GetModelKind() == QB_MODEL_SLAB;
    const float stripWidth = slab ? options.GetSlabWidth() : 0.0f;
    const int count = CountScheduleBars(run->GetModelKind(), stripWidth);
    const int length = ScheduleInt(m_length);
    const bool startBent = m_startFactor > kBentFactor;
    const bool endBent = m_endFactor > kBentFactor;

    if (!startBent && !endBent) {
        WriteBarLine(ar, mark, m_diameter, steelCode, count, options.GetMainBarGrade());
        WriteStraightLine(ar, 0, length);
        ++mark;
        return true;
    }

    // The legs reach from the bars to the opposite face less its cover.
    const bool bottom = IsBottom() != 0;
    const float cover = general->GetFloat(bottom ? GA_TOP_COVER : GA_BOTTOM_COVER);
    const auto legAt = [&](float x) {
        return ScheduleInt(m_diameter / 2.0f + std::fabs(m_depth - index.LevelAt(x, !bottom)) - cover);
    };
    const int startLeg = legAt(m_start);
    const int endLeg = legAt(m_end);

    const float limit = options.GetHairpinLimit();
    if (m_startFactor > limit || m_endFactor > limit) {
        const int shape = options.GetHairpinShape();
        const bool atEnd = m_endFactor >= m_startFactor;
        const float position = atEnd ? m_end : m_start;
        int number = count / 2;
        int width = 0;
        if (IsVertical(shape)) {
            const int onTop = index.CountHairpins(false, position, limit, stripWidth, !atEnd);
            const int onBottom = index.CountHairpins(true, position, limit, stripWidth, !atEnd);
            if (bottom && onTop > 0)
                return true; // the top bars' hairpins hold these bars too
            number = std::max(onTop, onBottom);
            width = atEnd ? endLeg : startLeg;
        } else {
            width = ScheduleInt(slab ? m_spacing : index.WidthAt(position) - 2.0f * general->GetFloat(GA_SIDE_COVER));
        }
        WriteBarLine(ar, mark, m_diameter, steelCode, number, options.GetHairpinGrade());
        WriteTwoBendLine(ar, HairpinHasHooks(shape) ? IDS_QB_HOOK_BOTH : 0, length, width, length);
        ++mark;
        return true;
    }

    WriteBarLine(ar, mark, m_diameter, steelCode, count, options.GetMainBarGrade());
    const int shape = options.GetMainBarShape();
    if (shape == BL_BAR_STRAIGHT_HOOKS) {
        const UINT hooks = startBent && endBent ? IDS_QB_HOOK_BOTH : startBent ? IDS_QB_HOOK_START : IDS_QB_HOOK_END;
        WriteStraightLine(ar, hooks, length);
    } else if (startBent && endBent) {
        WriteTwoBendLine(ar, shape == BL_BAR_BENT_HOOKS ? IDS_QB_HOOK_BOTH : 0, startLeg, length, endLeg);
    } else {
        // The shape line names the leg first whichever end is bent, so its
        // hook is always the end after the leg.
        WriteOneBendLine(ar, shape == BL_BAR_BENT_HOOKS ? IDS_QB_HOOK_END : 0, startBent ? startLeg : endLeg, length);
    }
    ++mark;
    return true;
}
