#include "programs/qvbeam/model/BeamReinforcement.h"

#include <cmath>

namespace {

float RoundDownToTen(double value, double added)
{
    // Added before dividing, so that a value that lands on a whole 10 mm
    // stays there.
    return static_cast<float>(std::trunc((value + added) / 10.0) * 10.0);
}

} // namespace

float RoundGeneratedSpacing(float spacing)
{
    return RoundDownToTen(spacing, 0.8);
}

float RoundGeneratedStart(float start)
{
    return RoundDownToTen(start, 2.0);
}

float RoundGeneratedEnd(float end)
{
    return RoundDownToTen(end, 8.0);
}
