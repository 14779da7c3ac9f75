#include "concrete/members/ConcreteStrengthClass.h"

#include <algorithm>
#include <cmath>

namespace {

// A segment of a function linear in segments: for w up to (and including, or
// below) the bound, start + slope * (w - origin).
struct Segment {
    double bound;
    double start;
    double slope;
    double origin;
};

template <std::size_t N>
double SegmentUpTo(const Segment (&segments)[N], double w)
{
    for (const Segment& p : segments) {
        if (w <= p.bound)
            return p.start + p.slope * (w - p.origin);
    }
    const Segment& last = segments[N - 1];
    return last.start + last.slope * (w - last.origin);
}

template <std::size_t N>
double SegmentBelow(const Segment (&segments)[N], double w)
{
    for (const Segment& p : segments) {
        if (w < p.bound)
            return p.start + p.slope * (w - p.origin);
    }
    const Segment& last = segments[N - 1];
    return last.start + last.slope * (w - last.origin);
}

constexpr double kOpen = 1e300;

// 6th edition: the C class of a B class.
constexpr Segment kCNormal[] = {{20, 12, 1.3, 10}, {25, 25, 1.0, 20}, {30, 30, 1.4, 25},
                              {35, 37, 1.6, 30}, {45, 45, 1.0, 35}, {55, 55, 1.2, 45},
                              {65, 67, 1.3, 55}, {75, 80, 1.0, 65}, {kOpen, 90, 1.0, 75}};
constexpr Segment kCLight[] = {{20, 13, 1.125, 12}, {25, 22, 1.2, 20}, {30, 28, 1.0, 25},
                             {35, 33, 1.0, 30},   {45, 38, 1.2, 35}, {55, 50, 1.0, 45},
                             {65, 60, 1.2, 55},   {75, 72, 1.1, 65}, {kOpen, 83, 0.0, 75}};
// 6th edition: fcn (the break lies at 46).
constexpr Segment kFcn6[] = {{20, 10, 0.85, 12}, {46, 16.8, 0.7, 20}, {kOpen, 39.8, 0.56, 55}};
// 6th edition: ftk before the light-weight factor. Below class 20 the line
// runs from 1.25 at class 12 to 2.1 at class 20, where the next segment
// begins.
constexpr Segment kFtk6Normal[] = {{20, 1.25, 0.10625, 12}, {25, 2.1, 0.05, 20}, {30, 2.35, 0.06, 25},
                                 {35, 2.65, 0.05, 30},    {45, 2.9, 0.045, 35}, {75, 3.35, 0.035, 45},
                                 {kOpen, 4.4, 0.03, 75}};
constexpr Segment kFtk6Light[] = {{20, 1.25, 0.10625, 12}, {25, 2.1, 0.05, 20}, {30, 2.35, 0.06, 25},
                                {35, 2.65, 0.05, 30},    {45, 2.9, 0.045, 35}, {75, 3.35, 0.035, 45},
                                {kOpen, 4.4, 0.0, 75}};
// 6th edition: ftn before the light-weight factor.
constexpr Segment kFtn6[] = {{20, 0.9, 0.0625, 12}, {35, 1.4, 0.04, 20},  {45, 2.0, 0.03, 35}, {55, 2.3, 0.025, 45},
                           {65, 2.55, 0.01, 55},  {75, 2.65, 0.005, 65}, {kOpen, 2.7, 0.0, 75}};
// 5th edition: ftk and ftn before the light-weight factor.
constexpr Segment kFtk5[] = {{25, 1.55, 0.055, 15}, {35, 2.1, 0.045, 25}, {45, 2.55, 0.04, 35},
                           {75, 2.95, 0.035, 45}, {kOpen, 4.0, 0.03, 75}};
constexpr Segment kFtn5[] = {{25, 1.0, 0.04, 15}, {45, 1.4, 0.03, 25}, {65, 2.0, 0.025, 45}, {85, 2.5, 0.01, 65},
                           {kOpen, 2.7, 0.0, 85}};

// The highest fcn of a light-weight concrete of the 6th edition.
constexpr double kLightweightFcnCap = 51.0;

} // namespace

ConcreteClassValues DeriveConcreteClassValues(bool sixthEdition, double w, double density)
{
    const bool light = IsLightweightConcrete(density);
    const double ratio = density / CM_LIGHTWEIGHT_DENSITY;
    const double eta = light ? 0.15 + 0.85 * ratio : 1.0;
    const double moduliFactor = light ? ratio * ratio : 1.0;

    ConcreteClassValues v;
    if (sixthEdition) {
        v.fck = w;
        v.derivedClass = SegmentUpTo(light ? kCLight : kCNormal, w);
        v.fcn = SegmentBelow(kFcn6, w);
        if (light)
            v.fcn = std::min(v.fcn, kLightweightFcnCap);
        v.ftk = eta * SegmentBelow(light ? kFtk6Light : kFtk6Normal, w);
        v.ftn = eta * SegmentBelow(kFtn6, w);
    } else {
        v.fck = w <= 55.0 ? 0.8 * w : 44.0 + (w - 55.0);
        v.derivedClass = v.fck;
        v.fcn = 11.2 + 0.56 * (w - 15.0);
        v.ftk = eta * SegmentBelow(kFtk5, w);
        v.ftn = eta * SegmentBelow(kFtn5, w);
    }
    v.eck = 9500.0 * std::pow(v.fck, 0.3) * moduliFactor;
    v.ecn = 10000.0 * std::pow(v.fcn, 0.3) * moduliFactor;
    v.epsCn = -1000.0 * v.fcn / v.ecn;
    v.epsCo = -(1.9 + 0.004 * v.fcn);
    v.epsCu = 2.5 * v.epsCo - 1.5 * v.epsCn;
    return v;
}
