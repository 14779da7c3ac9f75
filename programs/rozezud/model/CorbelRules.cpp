/*
 * Rounds computed quantities to counts, picks standard mandrel diameters in metres, and looks up
 * the steel stress allowed for crack control. The rounding functions differ only in how they treat
 * a fraction; ClampCount then makes the int conversion within plus or minus kCorbelMaxCount.
 * CrackControlStressLimit joins the lookups by diameter and by spacing, which pick the same
 * exposure's tables. No state is kept between calls; ChooseLoadEndMandrel alone reports outwards,
 * through the message list and flag passed to it.
 */
#include "programs/rozezud/model/CorbelRules.h"

#include "programs/rozezud/model/NumberText.h"

#include "platform/base/CString.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

const double kStandardMandrels[] = {0.02, 0.025, 0.032, 0.04, 0.05, 0.063, 0.08, 0.1,
                                    0.125, 0.16, 0.2, 0.25, 0.32, 0.4, 0.5, 0.63};

int ClampCount(double value)
{
    // The negated test also catches NaN, which fails every comparison and must not reach the cast
    // to int.
    if (!(value > -kCorbelMaxCount))
        return -kCorbelMaxCount;
    if (value > kCorbelMaxCount)
        return kCorbelMaxCount;
    return static_cast<int>(value);
}

struct SpacingPoint {
    double spacing; // mm
    double stress;  // MPa
};

const SpacingPoint kSpacingLimitsMild[] = {{75, 220}, {100, 205}, {125, 195}, {150, 185},
                                           {200, 175}, {250, 160}, {300, 155}};
const SpacingPoint kSpacingLimitsSevere[] = {{75, 335}, {100, 305}, {125, 285}, {150, 270},
                                             {200, 250}, {250, 235}, {300, 225}};

// Piecewise linear through the points: the first stress up to the first
// spacing, the last segment extended beyond the last.
double LimitBySpacing(const SpacingPoint (&points)[7], double spacing)
{
    if (spacing <= points[0].spacing)
        return points[0].stress;
    // Stopping at 5 keeps segment + 1 within the seven points. In the mild table 175 mm falls in
    // segment 3, giving 185 - 10 * 25 / 50 = 180 MPa; 350 mm extends segment 5 to 160 - 5 * 100 /
    // 50 = 150 MPa.
    int segment = 0;
    while (segment < 5 && spacing > points[segment + 1].spacing)
        ++segment;
    const SpacingPoint& p = points[segment];
    const SpacingPoint& q = points[segment + 1];
    return p.stress + (q.stress - p.stress) * (spacing - p.spacing) / (q.spacing - p.spacing);
}

// Diameters 8, 10, 12, 14 or 16, 20, 25, 32 mm; any other counts as 8.
int DiameterColumn(int diameter)
{
    switch (diameter) {
    case 10: return 1;
    case 12: return 2;
    case 14:
    case 16: return 3;
    case 20: return 4;
    case 25: return 5;
    case 32: return 6;
    default: return 0;
    }
}

// The order of the values must match the column numbers from DiameterColumn.
const double kDiameterLimitsMild[] = {350, 310, 280, 240, 220, 200, 175};
const double kDiameterLimitsSevere[] = {500, 500, 450, 380, 330, 290, 250};

} // namespace

int RoundUpCount(double value)
{
    if (!(value > 0))
        return 0;
    return ClampCount(std::ceil(value));
}

int RoundBarCount(double value)
{
    if (!(value > 0))
        return 0;
    // An odd whole value is kept as well: 3 stays 3, while 3.2 becomes 2 * ceil(1.6) = 4.
    if (value == std::floor(value))
        return ClampCount(value);
    return ClampCount(2 * std::ceil(value / 2));
}

int RoundSectionCount(double value, int anchorageType)
{
    return anchorageType == 3 ? RoundUpCount(value) : RoundBarCount(value);
}

int WholePartCount(double value)
{
    return ClampCount(std::trunc(value));
}

double StandardMandrelAtOrAbove(double value)
{
    for (double diameter : kStandardMandrels) {
        if (diameter >= value)
            return diameter;
    }
    return value;
}

double StandardMandrelBelow(double value)
{
    // The table ascends, so the last match is the largest one below the value.
    double below = 0;
    for (double diameter : kStandardMandrels) {
        if (diameter < value)
            below = diameter;
    }
    return below;
}

CString MandrelTooLargeText(double required)
{
    return CString("For stor dordiameter ihht. NS3473 17.3.1\ndordiameter = ") + DoubleToText(required * 1000, 0);
}

double ChooseLoadEndMandrel(double required, int& valid, CCalcMessages& messages)
{
    // valid is cleared here but never set, so a failure recorded earlier survives a good diameter.
    if (required > kLargestStandardMandrel) {
        messages.Add(MandrelTooLargeText(required));
        valid = 0;
        return required;
    }
    return StandardMandrelAtOrAbove(required);
}

double CrackLimitByDiameter(int diameter, int exposure)
{
    return (exposure == 3 ? kDiameterLimitsSevere : kDiameterLimitsMild)[DiameterColumn(diameter)];
}

double CrackLimitBySpacing(int exposure, double spacing)
{
    return LimitBySpacing(exposure == 3 ? kSpacingLimitsSevere : kSpacingLimitsMild, spacing);
}

double CrackControlStressLimit(int diameter, int exposure, double spacing, bool reduceByDiameter)
{
    if (exposure != 1 && exposure != 2 && exposure != 3)
        return 1;
    double byDiameter = CrackLimitByDiameter(diameter, exposure);
    // For 16 mm, exposure 1 and 110 mm spacing, 240 drops to 218.2; the spacing gives 201, so
    // 218.2 MPa is returned.
    if (reduceByDiameter)
        byDiameter = byDiameter * 10 / 11;
    return std::max(byDiameter, CrackLimitBySpacing(exposure, spacing));
}
