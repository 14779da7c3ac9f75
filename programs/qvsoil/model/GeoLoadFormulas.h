// What a single load does to a member of a geotechnical bar model: its
// fixed-end forces for the three end cases, its part of the section forces
// at a position, and its part of the reduced shear near the supports.
//
// Units: lengths in mm, line loads in N/mm (the kN/m of the input as they
// are), forces in N, moments in Nmm. Load vectors are in the member's axes:
// component 0 along the member, 1 across it in its plane (y), 2 across it
// in the other plane (z); of a moment, component 2 acts in the member's
// plane and component 1 in the other plane. Fixed-end forces are the
// negatives of the support reactions: rows 0 (start) and 1 (end), columns
// axial force, in-plane moment, in-plane shear, a fourth value (0) and, for
// point loads and moments, the moment and shear of the other plane.
#pragma once

#include "statics/model/CQvMatrise.h"

#include <array>

using LoadVector = std::array<double, 3>;
using SectionVector = std::array<double, 6>;

// The end cases that the end codes of a member give (low byte the start
// node's support code, the rest the end node's; 0 a free end).
enum class GeoEnds {
    BothHeld,
    StartFree, // a cantilever held at its end (also when both ends are free)
    EndFree    // a cantilever held at its start
};
GeoEnds GeoEndsOf(int endCodes);
// Whether a side of the member may deduct load from its shear: the start
// when held; the end when held, or when the start is free.
bool IsStartHeldForShear(int endCodes);
bool IsEndHeldForShear(int endCodes);

// Fixed-end forces: 2 x 4 for uniform and trapezoidal loads, 2 x 6 for point
// loads and moments. A member without length gets none.
CQvMatrise UniformEndForces(const LoadVector& q, double L, GeoEnds ends);
CQvMatrise PointEndForces(const LoadVector& P, double a, double L, GeoEnds ends);
CQvMatrise MomentEndForces(const LoadVector& M, double a, double L, GeoEnds ends);
CQvMatrise TrapezoidEndForces(const LoadVector& q1, const LoadVector& q2, double a, double c, double L, GeoEnds ends);

// The part of the load between the member start and x: axial and shear
// take the load's value, the moment the negative of its moment about x.
SectionVector UniformSectionForces(const LoadVector& q, double x);
SectionVector PointSectionForces(const LoadVector& P, double a, double x);
SectionVector MomentSectionForces(const LoadVector& M, double a, double x);
SectionVector TrapezoidSectionForces(const LoadVector& q1, const LoadVector& q2, double a, double c, double x);

// The zones of reduced shear: 2d wide from the support faces s1 (start)
// and s2 (end), with the member's end cases.
struct ShearFaces {
    double d = 0.0;
    double s1 = 0.0;
    double s2 = 0.0;
    bool startHeld = false;
    bool endHeld = false;
};
// The contribution to the reduced shear at x, of in-plane intensities
// (N/mm) or a force (N); a load at distance t from a face counts with the
// weight 1 - t/(2d). No zone, no contribution (also for d not above 0).
double UniformReducedShear(double q, double x, const ShearFaces& faces);
double PointReducedShear(double P, double a, double x, const ShearFaces& faces);
double TrapezoidReducedShear(double q1, double q2, double a, double c, double x, const ShearFaces& faces);
