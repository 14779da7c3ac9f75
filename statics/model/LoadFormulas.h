// The formulas of the four load types on one span of length L: the
// fixed-end forces, the load's own section forces at a station, and the
// share of the shear near a support that the shear check of a concrete
// member may deduct.
//
// Units: lengths in mm, distributed loads in N/mm (the kN/m of the input
// taken as they are), forces in N, moments in Nmm. Signs: a load acts
// downward when positive and a moment load turns counterclockwise; a
// moment is positive with the top face in tension (hogging); the moment of
// a held left end is the section moment there, that of a held right end the
// section moment with the opposite sign; end shears are the upward support
// reactions.
#pragma once

// The end codes of a span: the left node's support type + 256 x the right
// node's; a code 0 is a free end.
enum class SpanEnds {
    BothHeld,      // both ends held against rotation
    LeftHeld,      // a cantilever fixed at its left end, free at the right
    LeftFree       // a cantilever fixed at its right end (whatever that end's code)
};
SpanEnds SpanEndsOf(int endCodes);
int LeftEndCode(int endCodes);
int RightEndCode(int endCodes);

// Row 0 the left end (ML, VL), row 1 the right end (MR, VR).
struct SpanEndForces {
    double ML = 0.0;
    double VL = 0.0;
    double MR = 0.0;
    double VR = 0.0;
};

// The moment and the shear of the part of a load that lies left of x,
// taken about x.
struct SectionContribution {
    double M = 0.0;
    double V = 0.0;
};

// The geometry of a trapezoidal load: its left edge a, its length c and the
// intensities q1 at a and q2 at a + c. A uniform load over the whole span
// is a = 0, c = L, q1 = q2.
struct Trapezoid {
    double a = 0.0;
    double c = 0.0;
    double q1 = 0.0;
    double q2 = 0.0;

    // Shorter than this, a trapezoid carries nothing.
    static constexpr double kShortest = 1e-19;
    bool IsEmpty() const { return !(c >= kShortest); }
    // The resultant q1 c + (q2 - q1) c / 2.
    double Resultant() const;
    // The moment of the load about the point p right of it (p >= a + c).
    double MomentAbout(double p) const;
    // The intensity at p (interpolated along the load).
    double IntensityAt(double p) const;
};

SpanEndForces UniformEndForces(double q, double L, SpanEnds ends);
SpanEndForces PointEndForces(double P, double a, double L, SpanEnds ends);
SpanEndForces MomentEndForces(double M0, double a, double L, SpanEnds ends);
SpanEndForces TrapezoidEndForces(const Trapezoid& load, double L, SpanEnds ends);

SectionContribution UniformSectionForces(double q, double x);
SectionContribution PointSectionForces(double P, double a, double x);
SectionContribution MomentSectionForces(double M0, double a, double x);
SectionContribution TrapezoidSectionForces(const Trapezoid& load, double x);

// What a load adds to the section forces at a station of its span, by its
// type and its values in the units of the formulas (the intensity, force or
// moment q, the position a; a trapezoid's shape). A walk over the stations
// of a span reads it once per load. Kind None: the load adds nothing at any
// station, or its type is not one of these.
struct SectionLoad {
    enum class Kind { None, Uniform, Point, Moment, Trapezoid };
    Kind kind = Kind::None;
    double q = 0.0;
    double a = 0.0;
    Trapezoid shape;

    // A load of that kind, intensity or size q, at a.
    static SectionLoad Of(Kind kind, double q, double a = 0.0)
    {
        SectionLoad load;
        load.kind = kind;
        load.q = q;
        load.a = a;
        return load;
    }

    // The load's own section forces at x.
    SectionContribution At(double x) const
    {
        switch (kind) {
        case Kind::Uniform:
            return UniformSectionForces(q, x);
        case Kind::Point:
            return PointSectionForces(q, a, x);
        case Kind::Moment:
            return MomentSectionForces(q, a, x);
        case Kind::Trapezoid:
            return TrapezoidSectionForces(shape, x);
        case Kind::None:
            break;
        }
        return {};
    }
};

// The zones near the supports where load may be deducted from the shear:
// d the effective depth of the station (h = 2d the zone length), XL the
// inner face of the left support and XR that of the right support, both
// from the span's left end; which of the two support rules apply follows
// from the end codes.
struct ShearZones {
    double d = 0.0;
    double XL = 0.0;
    double XR = 0.0;
    bool left = false;
    bool right = false;

    ShearZones(double depth, double leftFace, double rightFace, int endCodes);
    double h() const { return 2.0 * d; }
    bool Exist() const { return d > 0.0; }
};

// The deductible shear w at x: negative near the left support, positive
// near the right support, 0 outside both zones.
double UniformDeductibleShear(double q, double x, const ShearZones& zones);
double PointDeductibleShear(double P, double a, double x, const ShearZones& zones);
double TrapezoidDeductibleShear(const Trapezoid& load, double x, const ShearZones& zones);
