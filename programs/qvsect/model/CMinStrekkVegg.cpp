/*
 * Works out the least tension reinforcement of a wall and the bar spacing that provides it.
 * Compute takes the share of concrete from Beta of the derived class and turns both resulting
 * areas into spacings.
 */
#include "programs/qvsect/model/CMinStrekkVegg.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBetTGQvRec.h"

#include <algorithm>
#include <numbers>

namespace {

// The largest centre distance of wall bars, mm.
constexpr float kLargestSpacing = 300.0f;
// The height factor k_w = 1.5 - t / 1000 is at least this.
constexpr double kSmallestHeightFactor = 1.0;

} // namespace

float CMinStrekkVegg::CentreDistanceFor(float diameter, float area)
{
    // Written as a negation so that a NaN area also gets the largest spacing instead of reaching
    // the division.
    if (!(area > 0.0f))
        return kLargestSpacing;
    // Diameter 12 has a bar area of 113.1, so an area of 500 gives 226 mm; an area of 300 would
    // give 377 and is cut to 300.
    const double spacing = diameter * diameter * std::numbers::pi / 4.0 * 1000.0 / area;
    return static_cast<float>(std::min(spacing, static_cast<double>(kLargestSpacing)));
}

void CMinStrekkVegg::Compute(const CBetTGQvRec& geometry, const CBMatQvRec& material, float barDiameter,
                             bool tension)
{
    diameter = barDiameter;
    // Height 200 gives 1.3; height 600 would give 0.9 and is held at 1.0.
    const double kw = std::max(1.5 - const_cast<CBetTGQvRec&>(geometry).GetHeight() / 1000.0, kSmallestHeightFactor);
    const double fsk = material.GetFloat(BM_FSK);
    // A steel strength of 0 makes the ratio 0, so both areas become 0 and both spacings 300.
    const double r = fsk > 0.0 ? material.GetFloat(BM_FTK) / fsk : 0.0;
    const double concrete = geometry.GetArea();
    const double basic = Beta() * concrete * r;
    double required = basic;
    // With a share of 0.15 this is the larger value at any height, as the factor is at least 1.
    // With 0.30 it takes a factor of 1.2, so a height of 300 or less.
    const double cracked = 0.25 * kw * concrete * r;
    if (tension && cracked >= basic)
        required = cracked;
    basicArea = static_cast<float>(basic);
    requiredArea = static_cast<float>(required);
    basicSpacing = CentreDistanceFor(diameter, basicArea);
    requiredSpacing = CentreDistanceFor(diameter, requiredArea);
}
