/*
 * Converts between bar diameters, areas, spacings and whole counts.
 */
#include "concrete/members/ReinforcementBars.h"

#include <climits>
#include <cmath>
#include <numbers>

double BarArea(double d)
{
    return d * d * std::numbers::pi / 4.0;
}

double BarAreaPerMetre(double a, double d)
{
    return BarArea(d) * 1000.0 / a;
}

int WholeCount(double count)
{
    // The negated comparison also catches NaN, and values an int cannot hold never reach the cast.
    if (!(count < INT_MAX))
        return std::isnan(count) ? 0 : INT_MAX;
    return count > 0.0 ? static_cast<int>(count) : 0;
}

int BarsForArea(double area, double d)
{
    const double bar = BarArea(d);
    if (!(bar > 0.0))
        return 0;
    // An exact need of 2.004 bars becomes 2.999 and gives 2; 2.006 becomes 3.001 and gives 3.
    const double bars = area / bar + 0.995;
    if (!(bars < INT_MAX))
        return INT_MAX;
    return bars > 0.0 ? static_cast<int>(bars) : 0;
}
