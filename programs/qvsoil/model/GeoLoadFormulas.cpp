/*
 * Closed formulas for a single load on a straight member, in three groups: the forces at the held
 * ends, the section forces from the load before a section, and the share of the load near a
 * support face that the reduced shear takes off. The end codes are first sorted into both ends
 * held or one free, which selects the end-force expressions. Distances run from the member start.
 * Trapezoidal loads are treated as a rectangle plus a triangle or integrated numerically where the
 * weight is a polynomial.
 */
#include "programs/qvsoil/model/GeoLoadFormulas.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTiny = 1e-19;
// A loaded part this short (mm) counts whole for a section at or before it.
constexpr double kShortPart = 1.0;

// Row 0 is the start and row 1 the end. The columns are axial force, moment and shear, an unused
// zero, then moment and shear of the second direction; with 4 columns the last two are dropped.
CQvMatrise Rows(const double (&start)[6], const double (&end)[6], int columns)
{
    CQvMatrise m(2, columns);
    for (int j = 0; j < columns; ++j) {
        m.At(0, j) = start[j];
        m.At(1, j) = end[j];
    }
    return m;
}

// Intensity at position p of a load varying linearly from q1 at a to q2 at
// a + c.
double IntensityAt(double q1, double q2, double a, double c, double p)
{
    // A load without length has no slope, and the test also avoids the division by zero.
    return c > kTiny ? q1 + (q2 - q1) * (p - a) / c : q1;
}

// The integral over [a, a + c] of the linear load times f(t); Gauss with
// three points, exact for the polynomials of up to the fifth degree the
// fixed-end formulas give.
template <class F>
double Integrate(double q1, double q2, double a, double c, F f)
{
    static const double kPoints[3] = {-std::sqrt(0.6), 0.0, std::sqrt(0.6)};
    static const double kWeights[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
    double sum = 0.0;
    for (int i = 0; i < 3; ++i) {
        // Maps the Gauss points from [-1, 1] to the loaded length; the factor c / 2 in the return
        // belongs to the same mapping.
        const double t = a + c / 2.0 * (1.0 + kPoints[i]);
        sum += kWeights[i] * IntensityAt(q1, q2, a, c, t) * f(t);
    }
    return sum * c / 2.0;
}

// The centroid of a linear load from q1 at a to q2 at a + c, from the
// member start; a + c/2 for a load without resultant.
double Centroid(double q1, double q2, double a, double c)
{
    const double resultant = (q1 + q2) * c / 2.0;
    // Opposite intensities can cancel, and the quotient would then be undefined. For q1 = 0, q2 =
    // 6, a = 1 and c = 3 the resultant is 9 and the centroid 3, two thirds into the load.
    if (std::fabs(resultant) < kTiny)
        return a + c / 2.0;
    return (q1 * c * (a + c / 2.0) + (q2 - q1) * c / 2.0 * (a + 2.0 * c / 3.0)) / resultant;
}

} // namespace

// The low byte is the start's code and the rest the end's; just zero or not zero matters. 256
// gives StartFree, 1 gives EndFree and 257 BothHeld. The start is tested first, so code 0 also
// counts as held at the end.
GeoEnds GeoEndsOf(int endCodes)
{
    const int start = endCodes & 0xFF;
    const int end = endCodes / 256;
    if (start == 0)
        return GeoEnds::StartFree;
    if (end == 0)
        return GeoEnds::EndFree;
    return GeoEnds::BothHeld;
}

bool IsStartHeldForShear(int endCodes)
{
    return (endCodes & 0xFF) != 0;
}

bool IsEndHeldForShear(int endCodes)
{
    // A start code of 0 makes the end count as held whatever its own code, in step with GeoEndsOf,
    // which treats such a member as StartFree.
    return endCodes / 256 != 0 || (endCodes & 0xFF) == 0;
}

// Fixed-end forces.

CQvMatrise UniformEndForces(const LoadVector& q, double L, GeoEnds ends)
{
    const double qx = q[0];
    const double qy = q[1];
    if (L < kTiny)
        return CQvMatrise(2, 4);
    switch (ends) {
    case GeoEnds::BothHeld:
        // Both ends count as fully clamped. With qy = 12 and L = 2 the moments are -4 and 4 and
        // each shear is -12; the forces oppose the load and add up to -q L.
        return Rows({-qx * L / 2, -qy * L * L / 12, -qy * L / 2, 0}, {-qx * L / 2, qy * L * L / 12, -qy * L / 2, 0}, 4);
    case GeoEnds::StartFree:
        return Rows({0, 0, 0, 0}, {-qx * L, qy * L * L / 2, -qy * L, 0}, 4);
    case GeoEnds::EndFree:
        return Rows({-qx * L, -qy * L * L / 2, -qy * L, 0}, {0, 0, 0, 0}, 4);
    }
    return CQvMatrise(2, 4);
}

CQvMatrise PointEndForces(const LoadVector& P, double a, double L, GeoEnds ends)
{
    const double Px = P[0];
    const double Py = P[1];
    const double Pz = P[2];
    if (L < kTiny)
        return CQvMatrise(2, 6);
    const double b = L - a;
    const double s = a / L;
    switch (ends) {
    case GeoEnds::BothHeld: {
        const double momentStart = a * b * b / (L * L);
        const double momentEnd = a * a * b / (L * L);
        // The two shear shares add up to 1 for every s. With L = 4 and a = 1 they are 0.84375 and
        // 0.15625, and the moment factors are 0.5625 and 0.1875.
        const double shearStart = (1 + 2 * s) * (1 - s) * (1 - s);
        const double shearEnd = (3 - 2 * s) * s * s;
        return Rows({-Px * b / L, -Py * momentStart, -Py * shearStart, 0, -Pz * momentStart, -Pz * shearStart},
                    {-Px * a / L, Py * momentEnd, -Py * shearEnd, 0, Pz * momentEnd, -Pz * shearEnd}, 6);
    }
    case GeoEnds::StartFree:
        return Rows({0, 0, 0, 0, 0, 0}, {-Px, Py * (L - a), -Py, 0, -Pz * (L - a), -Pz}, 6);
    case GeoEnds::EndFree:
        return Rows({-Px, -Py * a, -Py, 0, Pz * a, -Pz}, {0, 0, 0, 0, 0, 0}, 6);
    }
    return CQvMatrise(2, 6);
}

CQvMatrise MomentEndForces(const LoadVector& M, double a, double L, GeoEnds ends)
{
    const double Mi = M[2];
    const double Mo = M[1];
    if (L < kTiny)
        return CQvMatrise(2, 6);
    const double s = a / L;
    switch (ends) {
    case GeoEnds::BothHeld: {
        const double start = (3 * s - 1) * (1 - s);
        const double end = s * (2 - 3 * s);
        // A moment has no resultant force, so the end shears are equal and opposite. At midspan
        // each end moment is a quarter of the applied one and the shear is 1.5 / L times it.
        const double shear = 6 * s * (1 - s) / L;
        return Rows({0, start * Mi, shear * Mi, 0, start * Mo, shear * Mo},
                    {0, end * Mi, -shear * Mi, 0, end * Mo, -shear * Mo}, 6);
    }
    case GeoEnds::StartFree:
        return Rows({0, 0, 0, 0, 0, 0}, {0, Mi, 0, 0, Mo, 0}, 6);
    case GeoEnds::EndFree:
        return Rows({0, Mi, 0, 0, Mo, 0}, {0, 0, 0, 0, 0, 0}, 6);
    }
    return CQvMatrise(2, 6);
}

// The loaded part is not clipped to the member, so a and a + c have to lie between 0 and L.
CQvMatrise TrapezoidEndForces(const LoadVector& q1, const LoadVector& q2, double a, double c, double L, GeoEnds ends)
{
    if (L < kTiny || c < kTiny)
        return CQvMatrise(2, 4);
    const double Rx = (q1[0] + q2[0]) * c / 2;
    const double Ry = (q1[1] + q2[1]) * c / 2;
    const double q1y = q1[1];
    const double q2y = q2[1];
    switch (ends) {
    case GeoEnds::BothHeld: {
        // The point-load expressions integrated over the loaded length.
        const double xc = Centroid(q1[0], q2[0], a, c);
        const double momentStart =
            -Integrate(q1y, q2y, a, c, [L](double t) { return t * (L - t) * (L - t) / (L * L); });
        const double momentEnd = Integrate(q1y, q2y, a, c, [L](double t) { return t * t * (L - t) / (L * L); });
        const double shearStart = -Integrate(q1y, q2y, a, c, [L](double t) {
            const double s = t / L;
            return (1 + 2 * s) * (1 - s) * (1 - s);
        });
        const double shearEnd = -Integrate(q1y, q2y, a, c, [L](double t) {
            const double s = t / L;
            return (3 - 2 * s) * s * s;
        });
        return Rows({-Rx * (L - xc) / L, momentStart, shearStart, 0, 0, 0},
                    {-Rx * xc / L, momentEnd, shearEnd, 0, 0, 0}, 4);
    }
    case GeoEnds::StartFree: {
        // Levers are taken to the held end: c / 2 into the load for the rectangle of q1, 2c / 3
        // for the triangle of q2 - q1.
        const double moment = q1y * c * (L - a - c / 2) + (q2y - q1y) * c / 2 * (L - a - 2 * c / 3);
        return Rows({0, 0, 0, 0, 0, 0}, {-Rx, moment, -Ry, 0, 0, 0}, 4);
    }
    case GeoEnds::EndFree: {
        const double moment = -(q1y * c * (a + c / 2) + (q2y - q1y) * c / 2 * (a + 2 * c / 3));
        return Rows({-Rx, moment, -Ry, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 4);
    }
    }
    return CQvMatrise(2, 4);
}

// Section forces.

SectionVector UniformSectionForces(const LoadVector& q, double x)
{
    return {q[0] * x, -q[1] * x * x / 2, q[1] * x, 0, 0, 0};
}

SectionVector PointSectionForces(const LoadVector& P, double a, double x)
{
    // A section exactly at the load does not include it yet, so the jump in shear shows just
    // beyond.
    if (!(x > a))
        return {};
    return {P[0], -(x - a) * P[1], P[1], 0, (x - a) * P[2], P[2]};
}

SectionVector MomentSectionForces(const LoadVector& M, double a, double x)
{
    if (!(x > a))
        return {};
    return {0, M[2], 0, 0, M[1], 0};
}

SectionVector TrapezoidSectionForces(const LoadVector& q1, const LoadVector& q2, double a, double c, double x)
{
    if (x <= a || c < kTiny)
        return {};
    // r is the loaded length before the section; past the load it stays at c while the levers keep
    // growing. For a = 0, c = 4, q from 2 to 6 and x = 2, r and dq are 2 and the shear is 6.
    const double r = std::min(x - a, c);
    const double axial = r * q1[0] + r * (q2[0] - q1[0]) * r / (2 * c);
    const double dq = (q2[1] - q1[1]) * r / c;
    const double moment = -((x - (a + 2 * r / 3)) * dq * r / 2 + (x - (a + r / 2)) * r * q1[1]);
    const double shear = dq * r / 2 + r * q1[1];
    return {axial, moment, shear, 0, 0, 0};
}

// Reduced shear.

double UniformReducedShear(double q, double x, const ShearFaces& f)
{
    if (!(f.d > 0.0))
        return 0.0;
    const double zone = 2 * f.d;
    if (f.startHeld && x < f.s1 + zone) {
        const double o = std::max(x - f.s1, 0.0);
        const double u = std::min(f.s2 - f.s1, zone);
        return q * (u - o - (u * u - o * o) / (4 * f.d));
    }
    if (f.endHeld && f.s2 - x < zone) {
        const double u = std::max(f.s2 - x, 0.0);
        const double w = std::min(f.s2 - f.s1, zone);
        return -q * (w - u - (w * w - u * u) / (4 * f.d));
    }
    return 0.0;
}

double PointReducedShear(double P, double a, double x, const ShearFaces& f)
{
    if (!(f.d > 0.0))
        return 0.0;
    const double zone = 2 * f.d;
    // The section's side of the load decides which support counts. The weight falls from 1 at the
    // face to 0 at 2d: with d = 0.5 a load 0.25 from the face counts 0.75. A load behind the face
    // is held at 1.
    if (x <= a) {
        if (f.startHeld && a < f.s1 + zone)
            return P * (1 - std::max(a - f.s1, 0.0) / zone);
        return 0.0;
    }
    if (f.endHeld && f.s2 - a < zone)
        return -P * (1 - std::max(f.s2 - a, 0.0) / zone);
    return 0.0;
}

namespace {

// The weighted load of a linear load inside one zone, with t the distance
// from the zone's face: the part from D to K with the intensities at D and
// K, and the section at o. Simpson is exact, the weighted intensity being
// quadratic in t.
double ZoneShare(double D, double K, double qD, double qK, double o, double d)
{
    const auto weight = [d](double t) { return 1 - t / (2 * d); };
    const auto weighted = [&](double from, double to, double qFrom, double qTo) {
        const double m = (from + to) / 2;
        return (to - from) * (weight(from) * qFrom + 4 * weight(m) * (qFrom + qTo) / 2 + weight(to) * qTo) / 6;
    };
    const double whole = weighted(D, K, qD, qK);
    if (o <= D || K - D <= kShortPart)
        return whole;
    if (o >= K)
        return 0.0;
    // The short-part return above keeps K - D clear of zero here. For constant q = 10, D = 0, K =
    // 1, d = 0.5 and o = 0.5, the whole is 5 and the part before the section 3.75, which leaves
    // 1.25 as in the uniform formula.
    const double qO = qD + (qK - qD) * (o - D) / (K - D);
    return whole - weighted(D, o, qD, qO);
}

} // namespace

double TrapezoidReducedShear(double q1, double q2, double a, double c, double x, const ShearFaces& f)
{
    if (!(f.d > 0.0))
        return 0.0;
    const double zone = 2 * f.d;
    if (f.startHeld && a < f.s1 + zone && x < f.s1 + zone) {
        const double D = std::max(a - f.s1, 0.0);
        // A load lying wholly before the face gives D = K = 0 and thus no share.
        const double K = std::max(std::min(a + c - f.s1, zone), 0.0);
        const double qD = IntensityAt(q1, q2, a, c, f.s1 + D);
        const double qK = IntensityAt(q1, q2, a, c, f.s1 + K);
        return ZoneShare(D, K, qD, qK, std::max(x - f.s1, 0.0), f.d);
    }
    if (f.endHeld && f.s2 - (a + c) < zone && f.s2 - x < zone) {
        // The end zone is mirrored: t runs back from s2, so D belongs to the load's far end and K
        // to its beginning, and the intensities are read at s2 - t.
        const double D = std::max(f.s2 - (a + c), 0.0);
        const double K = std::max(std::min(f.s2 - a, zone), 0.0);
        const double qD = IntensityAt(q1, q2, a, c, f.s2 - D);
        const double qK = IntensityAt(q1, q2, a, c, f.s2 - K);
        return -ZoneShare(D, K, qD, qK, f.s2 - std::min(x, f.s2), f.d);
    }
    return 0.0;
}
