/*
 * Turns the stored values of each kind of single load into arguments for the shared load formulas,
 * so that the base class can ask every kind for its forces in the same way. The load intensities
 * arrive as vectors in the member's axes, while the positions come from the record's own x1 and
 * length. Point loads and moments are converted to N and Nmm first; line loads go through
 * unchanged because kN/m and N/mm are the same number. Resultants stay in kN and use the record's
 * own q1 and q2, not the vectors.
 */
#include "programs/qvsoil/model/GeoLoadKinds.h"

#include <cmath>

IMPLEMENT_SERIAL(CJevnLastGeoRec, CEnkLastGeoRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CPunktLastGeoRec, CEnkLastGeoRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CMomLastGeoRec, CEnkLastGeoRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CTrapLastGeoRec, CEnkLastGeoRec, 510 | VERSIONABLE_SCHEMA)

namespace {

// Lengths and resultants below this count as zero, which keeps the divisions in the resultants
// from running on nothing.
constexpr double kTiny = 1e-19;
constexpr double kForce = 1000.0;          // kN to N
constexpr double kMoment = 1000.0 * 1000.0; // kNm to Nmm

LoadVector Scaled(const LoadVector& v, double factor)
{
    return {v[0] * factor, v[1] * factor, v[2] * factor};
}

} // namespace

// An unknown kind gives a uniform load, not null.
CEnkLastGeoRec* CreateSingleLoad(int kind)
{
    switch (kind) {
    case GT_LOAD_POINT:
        return new CPunktLastGeoRec;
    case GT_LOAD_MOMENT:
        return new CMomLastGeoRec;
    case GT_LOAD_TRAPEZOID:
        return new CTrapLastGeoRec;
    default:
        return new CJevnLastGeoRec;
    }
}

// Uniform.

void CJevnLastGeoRec::CopyFrom(CQvRecord* other)
{
    TakeOverLoad(other, {EL_X1, EL_LENGTH, EL_Q2});
}

CQvMatrise CJevnLastGeoRec::EndForces(const LoadVector& q1, const LoadVector&, double L, GeoEnds ends)
{
    return UniformEndForces(q1, L, ends);
}

SectionVector CJevnLastGeoRec::SectionForces(const LoadVector& q1, const LoadVector&, double x)
{
    return UniformSectionForces(q1, x);
}

double CJevnLastGeoRec::ReducedShear(const LoadVector& q1, const LoadVector&, double x, const ShearFaces& faces)
{
    return UniformReducedShear(q1[1], x, faces);
}

bool CJevnLastGeoRec::Resultant(double L, double& share, double& resultant)
{
    share = 0.5;
    // N/mm times mm gives N, and the division gives kN: 10 kN/m over 6000 mm is 60.
    resultant = m_q1 * L / 1000.0;
    return true;
}

// Point load.

void CPunktLastGeoRec::CopyFrom(CQvRecord* other)
{
    TakeOverLoad(other, {EL_LENGTH, EL_Q2});
}

CQvMatrise CPunktLastGeoRec::EndForces(const LoadVector& q1, const LoadVector&, double L, GeoEnds ends)
{
    return PointEndForces(Scaled(q1, kForce), m_x1, L, ends);
}

SectionVector CPunktLastGeoRec::SectionForces(const LoadVector& q1, const LoadVector&, double x)
{
    return PointSectionForces(Scaled(q1, kForce), m_x1, x);
}

double CPunktLastGeoRec::ReducedShear(const LoadVector& q1, const LoadVector&, double x, const ShearFaces& faces)
{
    return PointReducedShear(q1[1] * kForce, m_x1, x, faces);
}

bool CPunktLastGeoRec::Resultant(double L, double& share, double& resultant)
{
    // The share is not limited to the member: x1 = 1500 on L = 6000 gives 0.25, and an x1 beyond L
    // gives more than 1.
    share = L < kTiny ? 0.0 : m_x1 / L;
    resultant = m_q1;
    return true;
}

// Moment.

void CMomLastGeoRec::CopyFrom(CQvRecord* other)
{
    TakeOverLoad(other, {EL_LENGTH, EL_Q2});
}

CQvMatrise CMomLastGeoRec::EndForces(const LoadVector& q1, const LoadVector&, double L, GeoEnds ends)
{
    return MomentEndForces(Scaled(q1, kMoment), m_x1, L, ends);
}

SectionVector CMomLastGeoRec::SectionForces(const LoadVector& q1, const LoadVector&, double x)
{
    return MomentSectionForces(Scaled(q1, kMoment), m_x1, x);
}

double CMomLastGeoRec::MomentAbout(CKnuteQvElem*)
{
    // A concentrated moment is the same about every point, so the node is not used; only the
    // direction decides which of the two planes gets q1.
    return m_value2 == GT_DIRECTION_Z ? m_q1 : 0.0;
}

double CMomLastGeoRec::MomentAboutOther(CKnuteQvElem*)
{
    return m_value2 == GT_DIRECTION_X ? m_q1 : 0.0;
}

bool CMomLastGeoRec::GetGeometry(LoadGeometry&)
{
    // The argument is left unfilled, so a caller has to test the answer before reading it.
    return false;
}

// Trapezoid.

void CTrapLastGeoRec::CopyFrom(CQvRecord* other)
{
    TakeOverLoad(other, {});
}

CQvMatrise CTrapLastGeoRec::EndForces(const LoadVector& q1, const LoadVector& q2, double L, GeoEnds ends)
{
    // The length is that of the loaded stretch, which runs from x1 to x1 + length.
    return TrapezoidEndForces(q1, q2, m_x1, m_length, L, ends);
}

SectionVector CTrapLastGeoRec::SectionForces(const LoadVector& q1, const LoadVector& q2, double x)
{
    return TrapezoidSectionForces(q1, q2, m_x1, m_length, x);
}

double CTrapLastGeoRec::ReducedShear(const LoadVector& q1, const LoadVector& q2, double x, const ShearFaces& faces)
{
    return TrapezoidReducedShear(q1[1], q2[1], m_x1, m_length, x, faces);
}

bool CTrapLastGeoRec::Resultant(double L, double& share, double& resultant)
{
    const double a = m_x1;
    const double c = m_length;
    const double q1 = m_q1;
    const double q2 = m_q2;
    // With a = 1000, c = 3000, q1 = 10 and q2 = 20 this is 30 + 15 = 45 kN, the centroid lies at
    // 2667 mm, and on L = 6000 the share is 0.444.
    resultant = q1 * c / 1000.0 + (q2 - q1) * c / 2000.0;
    // End values such as 10 and -10 cancel to a zero resultant, for which no centroid can be
    // computed.
    if (L < kTiny || std::fabs(resultant) < kTiny) {
        share = 0.0;
        return true;
    }
    // The centroid of the rectangle q1 c and the triangle (q2 - q1) c / 2.
    const double centroid =
        (q1 * c * (a + c / 2.0) + (q2 - q1) * c / 2.0 * (a + 2.0 * c / 3.0)) / (resultant * 1000.0);
    share = centroid / L;
    return true;
}
