// The forces the frame-corner design reports, checked by hand against the
// corner forces: at each section next to the node the compression zone,
// the ties and the struts carry the section's moment, normal force and
// shear, the section forces are those of the corner moved to the sections,
// and the diagonal force found from the beam equals the one found from the
// column.
//
// The corners are the default one (hx 350, hy 300, b 1000 mm; bars 12 mm,
// stirrups 10 mm, cover 25 mm; C35 and B500C to NS 3473) under the default
// forces M1 220 kNm, V1 70 kN, N1 80 kN with the signs of each case. Units
// below: N, m, Pa.
#include "FrameCornerTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double M = 220e3, V = 70e3, N = 80e3;
constexpr double hx = 0.350, hy = 0.300, b = 1.0;
// From the faces to the bars' axes: cover, stirrup and half the bar.
constexpr double toBar = 0.025 + 0.010 + 0.006;
constexpr double dx = hx - toBar, dy = hy - toBar;         // 0.309, 0.259
constexpr double ex = hx / 2 - toBar, ey = hy / 2 - toBar; // 0.134, 0.109
constexpr double fce = 22.4e6 / 1.4 * 0.9;                 // the struts: 14.4 MPa
constexpr double fyd = 500e6 / 1.25;
constexpr double degrees = 180 / 3.141592653589793;

struct Reported {
    double zx, zy;         // lever arms
    double Cx, Cy;         // compression forces
    double Tx1, Ty1;       // ties of compression, normal force and shear truss
    double Tx, Ty;         // design forces of the bars
    double Fsvx, Fsvy;     // stirrup forces
    double F45, F45y;      // diagonal forces
    double ux, uy;         // node points
    double Lx, Ly;         // spread lengths
    double angleY;         // strut angle of the column side
    double MxSec, MySec;   // section moments
    double Ax, Ay;         // bar areas
};

Reported Design(double m, double v, double n)
{
    CDiskDoc doc;
    MakeFrameCorner(doc, {350, 300, 1000, 220 * m, 70 * v, 80 * n});
    const std::vector<CString> texts = DesignFrameCorner(doc);
    const CItres& r = doc.GetRammeRes()->Itres;
    EXPECT_EQ(r.Failed, 0);
    Reported p;
    p.zx = r.NodeValues[CItres::kzxRes];
    p.zy = r.BeamValues[CItres::kzyRes];
    p.Cx = r.NodeValues[CItres::kCx];
    p.Cy = r.BeamValues[CItres::kCy];
    p.Tx1 = r.NodeValues[CItres::kTx1];
    p.Ty1 = r.BeamValues[CItres::kTy1];
    p.Tx = r.NodeValues[CItres::kFsdx];
    p.Ty = r.BeamValues[CItres::kFsdy];
    p.Fsvx = r.NodeValues[CItres::kFsvx];
    p.Fsvy = r.BeamValues[CItres::kFsvy];
    p.F45 = r.NodeValues[CItres::kF45];
    p.F45y = r.BeamValues[CItres::kF45y];
    p.ux = r.NodeValues[CItres::kNodeArgumentX];
    p.uy = r.BeamValues[CItres::kNodeArgumentY];
    p.Lx = r.NodeValues[CItres::kSpreadX];
    p.Ly = r.BeamValues[CItres::kSpreadY];
    p.angleY = r.BeamValues[CItres::kAngleY] / degrees;
    p.MxSec = r.BeamValues[CItres::kMxSec] * 1000;
    p.MySec = r.ColumnValues[CItres::kMySec] * 1000;
    p.Ax = r.NodeValues[CItres::kAx] * 1e-6;
    p.Ay = r.BeamValues[CItres::kAy] * 1e-6;
    return p;
}

// A section of a corner moment that is not negative carried by its
// compression zone C at the lever arm z from the tie, the normal force
// (tension positive) at the centre line e from the tie, and a shear truss
// at 45 degrees whose node lies u from the tie: moments about the tie and
// forces along the member.
void ExpectTrussSection(const char* side, double Ms, double Ns, double Vs, double C, double z, double e, double u,
                        double T1)
{
    SCOPED_TRACE(side);
    EXPECT_NEAR(C * z + Ns * e + Vs * u, Ms, 1e-3 * Ms);
    // The truss's diagonal pulls the tie by its horizontal part, the shear.
    EXPECT_NEAR(T1 - C, Ns + Vs, 1e-6 * T1);
}

// A section of a negative corner moment carried by a rectangular block at
// the strut strength over the depth y0 and the tie T: along the member
// T = fce b y0 + N; about the tie, the block's moment less that of the
// shear over its depth a = V / (fce b) at the node.
void ExpectBlockSection(const char* side, double Ms, double Ns, double Vs, double T, double d, double e)
{
    SCOPED_TRACE(side);
    const double y0 = (T - Ns) / (fce * b);
    EXPECT_GT(y0, 0);
    EXPECT_NEAR((T - Ns) * (d - y0 / 2) - Vs * Vs / (2 * fce * b), Ms - e * Ns, 1e-6 * Ms);
}

// A section of the coupled method: the compression zone C at the lever arm
// z, an inclined strut at the angle R that carries the shear (its part
// along the member X = V / tan R acts as compression next to the zone over
// the depth c2 = X / (fce b)), the stirrups over c1 = J - c2 with
// J = 2 z - d, and the tie Z.
void ExpectCoupledSection(const char* side, double Ms, double Ns, double Vs, double C, double z, double d, double e,
                          double R, double Z, double c1)
{
    SCOPED_TRACE(side);
    const double X = Vs / std::tan(R);
    const double c2 = X / (fce * b);
    const double J = 2 * z - d;
    EXPECT_NEAR(J - c2, c1, 1e-9);
    EXPECT_NEAR(Z - C - X, Ns, 1e-6 * Z);
    EXPECT_NEAR(C * z + X * (J - c2 / 2) - Vs * c1 / 2, Ms - e * Ns, 2e-3 * Ms);
}

} // namespace

TEST(FrameCornerEquilibrium, DefaultCornerBalancesAtBothSectionsAndAtTheNode)
{
    const Reported p = Design(1, 1, 1);
    // The sections lie a lever arm (at 45 degrees, with the analysis's own
    // pi: to 1e-9) and the other member's tie offset from the node; the
    // corner's moment less the shear (beam) or the normal force (column)
    // over that distance.
    const double ax = p.zx + ey;
    const double ay = p.zy + ex;
    const double Mx = M - V * ax;
    const double My = M - N * ay;
    EXPECT_NEAR(p.MxSec, Mx, 1e-4);
    EXPECT_NEAR(p.MySec, My, 1e-4);
    // The beam carries the corner's shear as shear, its normal force as
    // normal force; the column the other way round.
    ExpectTrussSection("beam", Mx, N, V, p.Cx, p.zx, ex, p.ux, p.Tx1);
    ExpectTrussSection("column", My, V, N, p.Cy, p.zy, ey, p.uy, p.Ty1);
    // The lever arms leave room for the compression zones at the outer
    // faces: z between d / 2 and d.
    EXPECT_GT(p.zx, dx / 2);
    EXPECT_LT(p.zx, dx);
    EXPECT_GT(p.zy, dy / 2);
    EXPECT_LT(p.zy, dy);

    // At the node the diagonal bars carry the same force from both sides.
    EXPECT_NEAR(p.F45, p.F45y, 1e-4 * p.F45);
    EXPECT_GT(p.F45, 0);
    // The stirrup fans add to the ties; the bars carry the ties.
    EXPECT_GE(p.Tx, p.Tx1);
    EXPECT_GE(p.Ty, p.Ty1);
    EXPECT_GE(p.Ax * fyd, p.Tx * (1 - 1e-12));
    EXPECT_GE(p.Ay * fyd, p.Ty * (1 - 1e-12));
    // The stirrups take at least the shear.
    EXPECT_GE(p.Fsvx, V);
    EXPECT_GE(p.Fsvy, N);
}

TEST(FrameCornerEquilibrium, NegativeShearAndNormalForceByTheResultantStruts)
{
    const Reported p = Design(1, -1, -1);
    const double Mx = M + V * (p.zx + ey);
    const double My = M + N * (p.zy + ex);
    EXPECT_NEAR(p.MxSec, Mx, 1e-4);
    EXPECT_NEAR(p.MySec, My, 1e-4);
    ExpectTrussSection("beam", Mx, -N, V, p.Cx, p.zx, ex, p.ux, p.Tx1);
    ExpectTrussSection("column", My, -V, N, p.Cy, p.zy, ey, p.uy, p.Ty1);
    // No stirrup fan: the ties are the sections' ties; the stirrups carry
    // the shears.
    EXPECT_DOUBLE_EQ(p.Tx, p.Tx1);
    EXPECT_DOUBLE_EQ(p.Ty, p.Ty1);
    EXPECT_DOUBLE_EQ(p.Fsvx, V);
    EXPECT_DOUBLE_EQ(p.Fsvy, N);
    EXPECT_NEAR(p.F45, p.F45y, 1e-4 * p.F45);
}

TEST(FrameCornerEquilibrium, NegativeMomentByCompressionBlocksAtTheFaces)
{
    // The sections lie at the faces of the other member; the ties run round
    // the outer corner.
    const Reported p = Design(-1, 1, -1);
    const double Mx = M - V * hy / 2;
    const double My = M - N * hx / 2;
    EXPECT_NEAR(p.MxSec, -Mx, 1e-6);
    EXPECT_NEAR(p.MySec, -My, 1e-6);
    // The beam: the normal force -N; the column: the beam's shear as a
    // compression -V, the beam's normal force as shear.
    ExpectBlockSection("beam", Mx, -N, V, p.Tx, dx, ex);
    ExpectBlockSection("column", My, -V, N, p.Ty, dy, ey);
    // The compression zone proper is the block less its shear part.
    EXPECT_NEAR(p.Cx, fce * b * 2 * (dx - p.zx), 1e-6 * p.Cx);
    EXPECT_NEAR(p.Cy, fce * b * 2 * (dy - p.zy), 1e-6 * p.Cy);
    // The stirrups carry the shear.
    EXPECT_NEAR(p.Fsvx, V, 1e-6);
    EXPECT_NEAR(p.Fsvy, N, 1e-6);
    EXPECT_GE(p.Ax * fyd, p.Tx * (1 - 1e-12));
    EXPECT_GE(p.Ay * fyd, p.Ty * (1 - 1e-12));
}

// The coupled side of a negative moment takes the normal force with the
// sign of its tie: the compressed column (N1 > 0 puts the beam's shear V1
// into the column as compression -V) needs the larger compression zone.
TEST(FrameCornerEquilibrium, NegativeMomentWithACoupledColumn)
{
    const Reported p = Design(-1, 1, 1);
    const double Mx = M - V * hy / 2;
    const double My = M + N * hx / 2;
    EXPECT_NEAR(p.MySec, -My, 1e-6);
    ExpectBlockSection("beam", Mx, N, V, p.Tx, dx, ex);
    // The column: its tie Z (the tie before the stirrup strut's share).
    ExpectCoupledSection("column", My, -V, N, p.Cy, p.zy, dy, ey, p.angleY, p.Ty1, p.Ly);
    // The strut carries the shear into the stirrups, and the stirrup strut
    // at 45 degrees adds it to the tie.
    EXPECT_NEAR(p.Fsvy, N, 1e-6 * N);
    EXPECT_NEAR(p.Ty, p.Ty1 + N, 1e-6 * p.Ty);
}

TEST(FrameCornerEquilibrium, NegativeMomentWithACoupledBeam)
{
    // V1 < 0 puts the beam's shear into the column as tension +70 kN.
    const Reported p = Design(-1, -1, -1);
    const double Mx = M + V * hy / 2;
    const double My = M - N * hx / 2;
    EXPECT_NEAR(p.MxSec, -Mx, 1e-6);
    EXPECT_NEAR(p.MySec, -My, 1e-6);
    ExpectBlockSection("column", My, V, N, p.Ty, dy, ey);
    CDiskDoc doc;
    MakeFrameCorner(doc, {350, 300, 1000, -220, -70, -80});
    std::unique_ptr<CStatikk> analysis = AnalyseFrameCorner(doc);
    const CNodeSide& beam = analysis->Beam();
    ExpectCoupledSection("beam", Mx, -N, V, p.Cx, p.zx, dx, ex, beam.strutAngle, p.Tx1, p.Lx);
    EXPECT_NEAR(p.Fsvx, V, 1e-6 * V);
    EXPECT_NEAR(p.Tx, p.Tx1 + V, 1e-6 * p.Tx);
}
