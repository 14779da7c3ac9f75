/*
 * Finds points on a line inside the corbel that runs parallel to its sloping underside at the
 * distance b, measured square to it. One function takes a position along the length, the other two
 * a level in the depth. Where the underside does not rise, the line is simply h - b or l - b,
 * returned without a range check.
 */
#include "programs/rozezud/model/CorbelOffsetLine.h"

#include "programs/rozezud/model/CKonsDoc.h"

#include <cmath>

namespace {

// How much the underside rises from the support face to the nose.
double Rise(const CKonsDoc& corbel)
{
    return corbel.h - corbel.h1;
}

// The length of the underside.
double UndersideLength(const CKonsDoc& corbel)
{
    const double rise = Rise(corbel);
    return std::sqrt(corbel.l * corbel.l + rise * rise);
}

bool OutsideDepth(double y, const CKonsDoc& corbel)
{
    return corbel.l <= 0 || y < 0 || y > corbel.h;
}

} // namespace

double CorbelOffsetLineHeightAt(double x, double b, const CKonsDoc& corbel)
{
    const double rise = Rise(corbel);
    if (rise <= 0)
        return corbel.h - b;
    if (corbel.l <= 0 || x < 0 || x > corbel.l)
        return 0;
    // With l = 0.4, a rise of 0.3 and b = 0.04, the offset measured upright is 0.04 * 0.5 / 0.4 =
    // 0.05.
    return corbel.h - (b * UndersideLength(corbel) / corbel.l + x * rise / corbel.l);
}

double CorbelOffsetLineDistanceAt(double y, double b, const CKonsDoc& corbel)
{
    const double rise = Rise(corbel);
    if (rise <= 0)
        return corbel.l - b;
    if (OutsideDepth(y, corbel))
        return 0;
    if (y <= corbel.h1)
        return corbel.l - b;
    return corbel.l - b * UndersideLength(corbel) / rise - (corbel.l / rise) * (y - corbel.h1);
}

double CorbelOffsetLineRemainderAt(double y, double b, const CKonsDoc& corbel)
{
    const double rise = Rise(corbel);
    if (rise <= 0 || OutsideDepth(y, corbel))
        return 0;
    if (y <= corbel.h1)
        return b;
    // Complements the distance above: for a rising underside and a level within the depth the two
    // add up to l.
    return b * UndersideLength(corbel) / rise + (corbel.l / rise) * (y - corbel.h1);
}
