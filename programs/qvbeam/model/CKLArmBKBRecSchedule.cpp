// The stirrups of a record in the bending schedule.
#include "programs/qvbeam/model/CKLArmBKBRec.h"

#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "programs/qvbeam/model/BendingScheduleLines.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CBoyeListeKonvRec.h"
#include "programs/qvbeam/model/CKGenArmKBRec.h"
#include "statics/model/CStavQvElem.h"

#include <algorithm>
#include <vector>

namespace {

// One set of equal stirrups: how many, and their inside width.
struct StirrupSet {
    int count;
    int width;
};

// The sets of a record of the legs: more legs are laid as narrower
// stirrups side by side.
std::vector<StirrupSet> SetsOf(int legs, int count, float width)
{
    // Two stirrups of this width go into each position, so 16 positions need 32.
    const int twice = ScheduleInt(2.0 * count);
    // The widths are whole numbers of leg gaps, with the legs evenly spread: 4 legs make 3 gaps
    // and each stirrup spans 2 of them, 6 legs make 5 gaps spanned by 2 and 3, 8 legs make 7 gaps
    // spanned by 2 and 3. An inside width of 280 mm with 8 legs gives about 80 and 120 mm. Other
    // leg counts get one stirrup of full width.
    switch (legs) {
    case 4:
        return {{twice, ScheduleInt(0.666667f * width)}};
    case 6:
        return {{twice, ScheduleInt(0.4f * width)}, {count, ScheduleInt(0.6f * width)}};
    case 8:
        return {{twice, ScheduleInt(0.2857143f * width)}, {twice, ScheduleInt(0.42857146f * width)}};
    default:
        return {{count, ScheduleInt(width)}};
    }
}

bool IsDouble(int shape)
{
    return shape == BL_STIRRUP_DOUBLE || shape == BL_STIRRUP_DOUBLE_HOOKS;
}

void WriteStirrupShape(CArchive& ar, int shape, int width, int height, int hook)
{
    // The double shapes are written here only as the open U, the same as the open ones; the caller
    // adds the cap. The hook length goes into the closed shapes alone, and an unknown shape is
    // written as a closed one without the hook text.
    switch (shape) {
    case BL_STIRRUP_DOUBLE:
    case BL_STIRRUP_OPEN:
        WriteTwoBendLine(ar, 0, height, width, height);
        break;
    case BL_STIRRUP_CLOSED_HOOKS:
        WriteClosedLine(ar, IDS_QB_HOOK_BOTH, width, height, hook, hook);
        break;
    case BL_STIRRUP_DOUBLE_HOOKS:
    case BL_STIRRUP_OPEN_HOOKS:
        WriteTwoBendLine(ar, IDS_QB_HOOK_BOTH, height, width, height);
        break;
    default:
        WriteClosedLine(ar, 0, width, height, hook, hook);
        break;
    }
}

} // namespace

bool CKLArmBKBRec::WriteBendingSchedule(CArchive& ar, const CBoyeListeKonvRec& options, int steelCode,
                                        int& mark) const
{
    const CBetBjelkeQvRec* run = CBetBjelkeQvRec::Of(this);
    const CKGenArmKBRec* general = run ? run->GetGenerationOptions() : nullptr;
    CStavQvElem* span = GetSpan();
    auto* section = span ? dynamic_cast<CBetTGQvRec*>(span->FindSectionAt(0.0f, true)) : nullptr;
    // Tested before the first write, so that a failure leaves both the archive and the mark as
    // they were.
    if (!general || !section)
        return false;

    const float height = static_cast<float>(section->GetHeight()) - general->GetFloat(GA_TOP_COVER) -
                         general->GetFloat(GA_BOTTOM_COVER);
    const float width = static_cast<float>(section->GetWidth()) - 2.0f * general->GetFloat(GA_SIDE_COVER);
    // A hook is 20 diameters but at least 300 mm, and is then held within the stirrup. A 10 mm bar
    // in a stirrup 240 mm wide and 440 mm high gets 240 mm: 300 is raised from 200 and cut to the
    // width.
    const int hook = ScheduleInt(std::min({std::max(20.0f * m_diameter, 300.0f), width, height}));
    // One stirrup at each end of the range and one every cc between; no
    // spacing, no stirrups.
    const float range = m_end - m_start;
    // A range of 3000 mm at cc 200 hands 16.5 to ScheduleInt: 15 gaps, one stirrup more than gaps,
    // and a half for the rounding.
    const int count = m_spacing > 0.0f ? ScheduleInt(range / m_spacing + 1.5) : 0;

    const int shape = options.GetStirrupShape();
    const CString& grade = options.GetStirrupGrade();
    const bool capped = IsDouble(shape);
    for (const StirrupSet& set : SetsOf(m_legs, count, width)) {
        WriteBarLine(ar, mark, m_diameter, steelCode, set.count, grade);
        WriteStirrupShape(ar, shape, set.width, ScheduleInt(height), hook);
        if (capped) {
            // The cap is a U as wide as its own set, with the hook length as both legs.
            WriteBarLine(ar, mark + 1, m_diameter, steelCode, set.count, grade);
            WriteTwoBendLine(ar, 0, hook, set.width, hook);
        }
    }
    // Raised once after all sets, since they share a mark. From mark 7 a double stirrup uses 7 and
    // 8 and leaves 9, other shapes leave 8.
    mark += capped ? 2 : 1;
    return true;
}
