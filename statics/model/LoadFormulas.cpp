#include "statics/model/LoadFormulas.h"

#include <algorithm>

namespace {

constexpr int kEndCodeFactor = 256;

// A point of the formulas shared by the cantilever cases: a load of
// resultant R whose moment about the left end is Ma and about the right end
// Mb (both positive for a downward load).
SpanEndForces CantileverForces(double R, double Ma, double Mb, SpanEnds ends)
{
    SpanEndForces f;
    if (ends == SpanEnds::LeftHeld) {
        f.ML = Ma;
        f.VL = R;
    } else {
        f.MR = -Mb;
        f.VR = R;
    }
    return f;
}

// The integral of f over [s0, s1] by Simpson's rule, exact for the
// quadratics it is used for.
template <class F>
double Simpson(F f, double s0, double s1)
{
    return (s1 - s0) / 6.0 * (f(s0) + 4.0 * f((s0 + s1) / 2.0) + f(s1));
}

// The weighted load of a zone measured from a support face: the loaded part
// runs from t to e (distances from the face), the station lies at y; the
// weight falls from 1 at the face to 0 at h. The load beyond the station
// (further from the face) counts; all of it when the station lies between
// the face and the loaded part or the loaded part is 1 mm or shorter; none
// when the station lies beyond the loaded part.
template <class F>
double ZoneLoad(F intensity, double t, double e, double y, double h)
{
    const auto weighted = [&](double s) { return (1.0 - s / h) * intensity(s); };
    if (y < t || e - t <= 1.0)
        return Simpson(weighted, t, e);
    if (y <= e)
        return Simpson(weighted, y, e);
    return 0.0;
}

} // namespace

int LeftEndCode(int endCodes)
{
    return endCodes % kEndCodeFactor;
}

int RightEndCode(int endCodes)
{
    return endCodes / kEndCodeFactor;
}

SpanEnds SpanEndsOf(int endCodes)
{
    if (LeftEndCode(endCodes) == 0)
        return SpanEnds::LeftFree;
    return RightEndCode(endCodes) == 0 ? SpanEnds::LeftHeld : SpanEnds::BothHeld;
}

double Trapezoid::Resultant() const
{
    return q1 * c + (q2 - q1) * c / 2.0;
}

double Trapezoid::MomentAbout(double p) const
{
    return q1 * c * (p - a - c / 2.0) + ((q2 - q1) * c / 2.0) * (p - a - 2.0 * c / 3.0);
}

double Trapezoid::IntensityAt(double p) const
{
    return q1 + (q2 - q1) * (p - a) / c;
}

// Fixed-end forces.

SpanEndForces UniformEndForces(double q, double L, SpanEnds ends)
{
    if (ends != SpanEnds::BothHeld)
        return CantileverForces(q * L, q * L * L / 2.0, q * L * L / 2.0, ends);
    SpanEndForces f;
    f.ML = q * L * L / 12.0;
    f.VL = q * L / 2.0;
    f.MR = -q * L * L / 12.0;
    f.VR = q * L / 2.0;
    return f;
}

SpanEndForces PointEndForces(double P, double a, double L, SpanEnds ends)
{
    if (ends != SpanEnds::BothHeld)
        return CantileverForces(P, P * a, P * (L - a), ends);
    const double r = a / L;
    SpanEndForces f;
    f.ML = P * a * (L - a) * (L - a) / (L * L);
    f.VL = P * (1.0 + 2.0 * r) * (1.0 - r) * (1.0 - r);
    f.MR = -P * a * a * (L - a) / (L * L);
    f.VR = P * (3.0 - 2.0 * r) * r * r;
    return f;
}

SpanEndForces MomentEndForces(double M0, double a, double L, SpanEnds ends)
{
    SpanEndForces f;
    if (ends == SpanEnds::LeftHeld) {
        f.ML = -M0;
        return f;
    }
    if (ends == SpanEnds::LeftFree) {
        f.MR = -M0;
        return f;
    }
    const double r = a / L;
    f.ML = -M0 * (1.0 - 3.0 * r) * (1.0 - r);
    f.VL = 6.0 * M0 * r * (1.0 - r) / L;
    f.MR = -M0 * r * (1.0 - 3.0 * (1.0 - r));
    f.VR = -6.0 * M0 * r * (1.0 - r) / L;
    return f;
}

SpanEndForces TrapezoidEndForces(const Trapezoid& load, double L, SpanEnds ends)
{
    if (load.IsEmpty())
        return {};
    const double a = load.a;
    const double c = load.c;
    const double R = load.Resultant();
    const double dq = load.q2 - load.q1;
    // The moment of the load about the left end (a point left of it).
    const double Mleft = load.q1 * c * (a + c / 2.0) + (dq * c / 2.0) * (a + 2.0 * c / 3.0);
    const double Mright = load.MomentAbout(L);
    if (ends != SpanEnds::BothHeld)
        return CantileverForces(R, Mleft, Mright, ends);

    // The uniform part q1 by the integrals of q1 x (L - x)^2 / L^2 and
    // q1 x^2 (L - x) / L^2 over the loaded length; the triangular part dq by
    // D and E.
    const double b = L - a - c;
    const double u = dq * c / (360.0 * L * L);
    const double A = (c + 3.0 * b) * a * a;
    const double B = (2.0 * c + 3.0 * a) * b * b;
    const double D = u * (c * c * (35.0 * b + 7.0 * c + 20.0 * a) + 80.0 * a * b * c + 10.0 * A + 20.0 * B);
    const double E = u * (c * c * (40.0 * b + 8.0 * c + 25.0 * a) + 100.0 * a * b * c + 20.0 * A + 10.0 * B);
    const double F = load.q1 / (L * L);
    const auto cube = [](double v) { return v * v * v; };
    const auto fourth = [](double v) { return v * v * v * v; };
    const double T1 = L * (cube(b + c) - cube(b)) / 3.0 - (fourth(b + c) - fourth(b)) / 4.0;
    const double T2 = L * (cube(a + c) - cube(a)) / 3.0 - (fourth(a + c) - fourth(a)) / 4.0;
    SpanEndForces f;
    f.ML = F * T1 + 4.0 * D - 2.0 * E;
    f.MR = 2.0 * D - F * T2 - 4.0 * E;
    f.VL = (Mright + f.ML + f.MR) / L;
    f.VR = R - f.VL;
    return f;
}

// Section forces.

SectionContribution UniformSectionForces(double q, double x)
{
    return {q * x * x / 2.0, -q * x};
}

SectionContribution PointSectionForces(double P, double a, double x)
{
    if (!(a < x))
        return {};
    return {P * (x - a), -P};
}

SectionContribution MomentSectionForces(double M0, double a, double x)
{
    if (!(a < x))
        return {};
    return {M0, 0.0};
}

SectionContribution TrapezoidSectionForces(const Trapezoid& load, double x)
{
    if (load.IsEmpty() || x <= load.a)
        return {};
    const double c = load.c;
    const double dq = load.q2 - load.q1;
    if (x < load.a + c) {
        const double s = x - load.a;
        return {load.q1 * s * s / 2.0 + dq * s * s * s / (6.0 * c), -(load.q1 * s + dq * s * s / (2.0 * c))};
    }
    return {load.MomentAbout(x), -load.Resultant()};
}

// Deductible shear.

ShearZones::ShearZones(double depth, double leftFace, double rightFace, int endCodes)
    : d(depth), XL(leftFace), XR(rightFace)
{
    left = LeftEndCode(endCodes) != 0;
    right = !(left && RightEndCode(endCodes) == 0);
}

double UniformDeductibleShear(double q, double x, const ShearZones& zones)
{
    if (!zones.Exist())
        return 0.0;
    const double d = zones.d;
    if (zones.left && x < zones.XL + zones.h()) {
        const double m = std::max(x - zones.XL, 0.0);
        return -q * (2.0 * d - m) * (2.0 * d - m) / (4.0 * d);
    }
    const double o = zones.XR - x;
    if (zones.right && o < zones.h()) {
        const double m = std::max(o, 0.0);
        return q * (2.0 * d - m) * (2.0 * d - m) / (4.0 * d);
    }
    return 0.0;
}

double PointDeductibleShear(double P, double a, double x, const ShearZones& zones)
{
    if (!zones.Exist())
        return 0.0;
    const double h = zones.h();
    if (x > a) {
        const double o = zones.XR - a;
        return zones.right && h > o ? (1.0 - std::max(o, 0.0) / h) * P : 0.0;
    }
    if (zones.left && a < h + zones.XL)
        return -P * (1.0 - std::max(a - zones.XL, 0.0) / h);
    return 0.0;
}

double TrapezoidDeductibleShear(const Trapezoid& load, double x, const ShearZones& zones)
{
    if (!zones.Exist() || load.IsEmpty())
        return 0.0;
    const double h = zones.h();
    const double end = load.a + load.c;
    if (zones.left && load.a < zones.XL + h && x < zones.XL + h) {
        const auto intensity = [&](double s) { return load.IntensityAt(zones.XL + s); };
        const double t = std::max(load.a - zones.XL, 0.0);
        const double e = std::min(std::max(end - zones.XL, 0.0), h);
        return -ZoneLoad(intensity, t, e, x - zones.XL, h);
    }
    if (!zones.right || zones.XR - end >= h || zones.XR - x >= h)
        return 0.0;
    const auto intensity = [&](double s) { return load.IntensityAt(zones.XR - s); };
    const double t = std::max(zones.XR - end, 0.0);
    const double e = std::min(std::max(zones.XR - load.a, 0.0), h);
    return ZoneLoad(intensity, t, e, std::max(zones.XR - x, 0.0), h);
}
