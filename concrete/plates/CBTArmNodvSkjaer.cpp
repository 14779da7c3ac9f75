#include "concrete/plates/CBTArmNodvSkjaer.h"

#include "concrete/members/ConcreteStrings.h"
#include "concrete/plates/CBTArmSkjaerRec.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(CBTArmNodvSkjaer, CBTArmSkjaer, 510 | VERSIONABLE_SCHEMA)

namespace {

// An area this close below the required one counts as given, mm2.
constexpr double kAreaTolerance = 1.0;
// Spacings up to this are rounded down to 10 mm, larger ones to 25 mm.
constexpr double kFineRoundingLimit = 205.0;
// The clear distance a spacing keeps beyond the diameter, mm.
constexpr double kClearSpacing = 40.0;
// More units than any side can hold; keeps the count an int.
constexpr double kMostUnits = 1e6;

// A spacing this close below a whole step counts as the step.
constexpr double kStepNoise = 1e-9;

double RoundSpacingDown(double spacing)
{
    const double step = spacing <= kFineRoundingLimit ? 10.0 : 25.0;
    return std::floor(spacing / step + kStepNoise) * step;
}

} // namespace

int CBTArmNodvSkjaer::SetRequiredArea(double area, bool byCount)
{
    const double present = TotalArea();
    if (present >= area - kAreaTolerance)
        return 0;
    if (GetCount() == 0) {
        AddTail(nullptr);
        if (CBTArmSkjaerRec* created = GetFirstGroup(); created && m_seenDiameter > 0.0f)
            created->PutFloat(m_seenDiameter, SK_DIAMETER);
    }
    CBTArmSkjaerRec* group = GetFirstGroup();
    if (!group)
        return IDS_CM_BARS_DO_NOT_FIT;
    m_seenDiameter = group->GetFloat(SK_DIAMETER);
    const double unit = group->UnitArea();
    if (!(unit > 0.0))
        return IDS_CM_NO_STIRRUP_DIAMETER;
    const double missing = area - present;
    if (byCount) {
        const int added = std::max(1, static_cast<int>(std::min(missing / unit + 0.99, kMostUnits)));
        group->PutInt(group->GetInt(SK_COUNT) + added, SK_COUNT);
        return 0;
    }
    const double diameter = group->GetFloat(SK_DIAMETER);
    const double spacing = std::max(RoundSpacingDown(unit * 1000.0 / area), diameter + kClearSpacing);
    group->PutFloat(static_cast<float>(spacing), SK_SPACING);
    return 0;
}
