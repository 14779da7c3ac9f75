// A negative corner moment: the ties lie at the outer faces and run round
// the corner in a loop over a mandrel; the compression zones meet at the
// inner corner. A side is solved by the section method (a rectangular
// stress block carries the section's moment, normal force and shear) or by
// the coupled method (the side's inclined strut closes on the node formed
// with the strut of the side solved first).
#include "programs/rozezud/model/CStatikk.h"

#include <algorithm>
#include <cmath>

namespace {

const char kInvalidModel[] = "Konvergens ikke oppnådd!\r\nUgyldig modell.";
const char kNotConverged[] = "Konvergens ikke oppnådd!";
const char kCompressedTie[] = "Trykk i armering! Beregningsresultat ugyldig!";
const char kTensionInConcrete[] = "Strekk i zavuda! Beregningsresultat ugyldig!";

const char* CrushingText(bool beam)
{
    return beam ? "Trykkbrudd i bjelke!" : "Trykkbrudd i søyle!";
}

} // namespace

// The moment about the tie: the section moment less the moment of the
// normal force (tension positive) at the centre line. The tie force of
// every side is the compression plus the normal force, so the moment takes
// the normal force with the same sign on every side, whichever method
// solves it.
double CStatikk::MomentAboutTie(const CNodeSide& s) const
{
    return s.M - s.e * s.N;
}

void CStatikk::SolveBySectionMethod(CNodeSide& s, bool beam)
{
    const double moment = MomentAboutTie(s);
    const double r = std::clamp(s.M > 0 ? std::sqrt(s.V / s.M) : 1.0, 0.001, 1.0);
    s.xi = s.V / (fce * b);
    const double B = s.d * s.d - s.xi * s.xi - 2 * moment / (fce * b);
    bool lost = false;
    double y0 = s.d;
    if (B >= 1e-6)
        y0 = s.d - std::sqrt(B);
    else
        lost = true;
    if (!(y0 >= 1e-5))
        lost = true;
    int steps = 0;
    if (y0 <= s.h / 2 && !lost) {
        // The lever arm of the block part that carries the moment.
        const double tolerance = r * 1e-5;
        double offset = 0;
        do {
            const double Mq = s.d * s.d - 2 * s.xi * s.z + s.xi * s.d - 4 * s.z * s.d + 4 * s.z * s.z - s.xi * s.xi;
            if (!(Mq >= 1e-6)) {
                lost = true;
                break;
            }
            offset = y0 - (s.d - std::sqrt(Mq));
            if (offset >= tolerance)
                s.z -= std::fabs(offset) / 2;
            else if (offset < -tolerance)
                s.z += std::fabs(offset) / 2;
            if (++steps >= m_nSideLimit) {
                Fail(kNotConverged);
                break;
            }
        } while (std::fabs(offset) > tolerance);
    }
    s.y0 = y0;
    s.steps = steps;
    if (Failed())
        return;
    if (y0 > s.h / 2 && !lost) {
        Fail(CrushingText(beam));
        return;
    }
    if (lost) {
        Fail(kInvalidModel);
        return;
    }

    s.I = y0 - 2 * (s.d - s.z);
    s.C = (y0 - s.I) * b * fce;
    s.R = std::sqrt((fce * s.I * b) * (fce * s.I * b) + s.V * s.V);
    s.L = 2 * s.I * ((s.d - y0) + s.I / 2) / s.xi - s.xi;
    s.psi = std::atan(s.xi / s.I);
    s.H = fce * b * y0 + s.N;
    if (s.H < 1e-5)
        Fail(kCompressedTie);
    if (s.C < 1e-5)
        Fail(kTensionInConcrete);

    s.sigma = fce;
    s.y = y0;
    s.G = std::sin(s.psi) * s.R / std::sin(s.beta);
    s.Fsv = std::sin(s.psi) * s.R;
    s.T = s.H;
    s.n = (y0 - s.I) - std::cos(s.beta) * s.G / (fce * b);
    const double offsetOfStrut = (s.I + s.d - y0) - std::sqrt(s.I * s.I + s.xi * s.xi) / (2 * std::cos(s.psi));
    s.zv = s.z - offsetOfStrut;
    const double truss = (s.d - s.n) * std::cos(s.beta) * b;
    s.tau = truss > 1e-5 ? s.G / truss : fce;
    s.angle = s.psi;
    s.Fc = s.R;
    s.Dv = s.G;
    s.Ts1 = s.H;
    s.u = s.xi;
    s.hp = s.I;
    s.alpha = s.n;
    StoreSide(s, beam);
}

// The coupled method, for the column side after the beam (or the beam side
// after the column): the side's strut, at the angle R, carries its shear;
// the lever arm moves until the strut closes on the node of the diagonal
// resultant formed with the first side's strut.
void CStatikk::SolveByCoupledMethod(CNodeSide& s, const CNodeSide& first, bool beam)
{
    const double sigma = first.sigma;
    const double strength = sigma * b;
    const double shear = s.V == 0 ? 0.001 : s.V;
    const double g = strength / (shear * shear);
    const double otherDepth = beam ? m_y.d : m_x.d;
    const double moment = MomentAboutTie(s);
    const double quarter = pi * 0.25;

    bool lost = false;
    bool stopped = false;
    double tie = 0;
    double Bc = shear * shear + 4 * sigma * sigma * b * b * s.d * s.d - 8 * sigma * b * moment;
    if (Bc >= 1e-5) {
        s.z = s.d / 2 + std::sqrt(Bc) / (4 * sigma * b) - 0.2 * shear / (sigma * b);
    } else {
        lost = true;
        s.z = s.d / 2;
    }
    int steps = 0;
    while (!lost && !Failed()) {
        const double J = 2 * s.z - s.d;
        const double Q = g * (J * shear + shear * shear / (2 * strength));
        const double Nq = 2 * g * (2 * sigma * b * s.z * (s.d - s.z) - J * shear / 2 - moment) + Q * Q;
        if (!(Nq >= 1e-5)) {
            lost = true;
            break;
        }
        s.strutAngle = std::atan(1 / (Q - std::sqrt(Nq)));
        const double R = s.strutAngle;
        s.Us = shear / std::sin(R);
        s.C = 2 * sigma * b * (s.d - s.z);
        const double X = std::cos(R) * s.Us;
        tie = X + s.N + s.C;
        if (!(s.C >= 1e-5) || !(tie >= 1e-5)) {
            stopped = true;
            break;
        }
        s.c1 = J - X / strength;
        s.c2 = X / strength;
        s.y = s.C / strength;
        s.c3 = s.c2 / 2;
        s.v = s.d - 2 * (s.d - s.z) - s.c3 - std::tan(R) * s.c1 / 2;
        s.angle2 = std::atan(std::sin(R) * s.Us / (tie - X));
        if (!(s.angle2 >= 1e-5)) {
            Fail("Modell utenfor gyldighetsområde!\r\nBeregning foretas ikke");
            break;
        }
        // The node of the first side's strut and this side's compression
        // zone: the diagonal resultant o at the angle phid.
        const double a1 = std::cos(first.psi) * first.R + first.C;
        const double psiNode = std::atan(std::sin(first.psi) * first.R / a1);
        const double a2 = a1 / std::cos(psiNode);
        s.phid = std::atan((s.C - std::sin(psiNode) * a2) / (std::cos(psiNode) * a2));
        s.o = std::cos(psiNode) * a2 / std::cos(s.phid);
        s.n = (s.d - s.y - s.c3) / std::tan(R) - s.c1 / 2;
        const double w1 = s.Us / (2 * fce * b);
        const double w2 = s.o / (2 * fce * b);
        const double t1 = std::sin(R) * w1;
        const double l1 = std::sqrt(std::max(w1 * w1 - t1 * t1, 0.0));
        const double l2 = std::sqrt(std::max(w2 * w2 - (std::cos(s.phid) * w2) * (std::cos(s.phid) * w2), 0.0));
        const double a3 = (l2 + l1 - (otherDepth - s.n) * std::tan(s.angle2)) * std::tan(s.phid);
        double residual = 0;
        if (s.y <= s.h / 2) {
            residual = (otherDepth - s.n) - (t1 + std::cos(s.phid) * w2 + a3);
            if (residual > 0.001)
                s.z += std::fabs(residual) * std::fabs(shear) * 5e-8;
            else if (residual < -0.001)
                s.z -= std::fabs(residual) * std::fabs(shear) * 5e-8;
            else
                residual = 0;
        }
        if (++steps >= m_nSideLimit) {
            Fail(kNotConverged);
            break;
        }
        if (!(std::fabs(residual) > 0.001))
            break;
    }
    s.steps = steps;
    // A coupled side that finds no strut or no positive forces says so.
    if (lost)
        Fail(kInvalidModel);
    else if (stopped && !(tie >= 1e-5))
        Fail(kCompressedTie);
    else if (stopped)
        Fail(kTensionInConcrete);
    else if (s.y > s.h / 2)
        Fail(CrushingText(beam));

    const double R = s.strutAngle;
    s.L = s.c1;
    s.H = tie;
    s.sigma = sigma;
    s.sigma1 = fce;
    s.N2 = std::sin(R) * s.Us / std::cos(s.beta);
    s.T = s.N2 * std::cos(quarter) + tie;
    s.Fsv = std::sin(R) * s.Us;
    s.sigma2 = s.o / (sigma * b);
    const double stirrupStrut = std::sin(R) * b * s.c1;
    s.tau = stirrupStrut != 0 ? s.N2 / stirrupStrut : 0;
    s.zv = s.z - s.v;
    s.psi = R;
    s.angle = R;
    s.Fc = s.Us;
    s.Dv = s.N2;
    s.Ts1 = tie;
    s.hp = s.c2;
    s.alpha = s.n;
    StoreSide(s, beam);
}

// The results of both sides once the strut angles have been checked.
void CStatikk::WriteNegativeResults()
{
    CItres& r = m_Res;
    r.BeamValues[CItres::kMxSec] = -m_x.M;
    r.BeamValues[CItres::kVxSec] = V;
    r.BeamValues[CItres::kNxSec] = N;
    r.ColumnValues[CItres::kMySec] = -m_y.M;
    r.ColumnValues[CItres::kVySec] = Ns;
    r.ColumnValues[CItres::kNySec] = Vs;
    CBarGroup g = PrimaryBarGroup(m_x.T);
    r.NodeValues[CItres::kAx] = g.Area;
    r.Nx = g.Count;
    r.ColumnValues[CItres::kccx] = g.Spacing;
    r.BeamValues[CItres::kSx] = g.Utilisation;
    g = PrimaryBarGroup(m_y.T);
    r.BeamValues[CItres::kAy] = g.Area;
    r.Ny = g.Count;
    r.ColumnValues[CItres::kccy] = g.Spacing;
    r.ColumnValues[CItres::kSy] = g.Utilisation;
    g = SecondaryBarGroup(m_x.Fsv, m_x.L);
    r.Asx = g.Area;
    r.Nsx = g.Count;
    r.ColumnValues[CItres::kccsx] = g.Spacing;
    r.BeamValues[CItres::kusx] = g.Utilisation;
    g = SecondaryBarGroup(m_y.Fsv, m_y.L);
    r.Asy = g.Area;
    r.Nsy = g.Count;
    r.ColumnValues[CItres::kccsy] = g.Spacing;
    r.ColumnValues[CItres::kusy] = g.Utilisation;
    r.NodeValues[CItres::kzvx] = m_x.zv;
    r.BeamValues[CItres::kzvy] = m_y.zv;
    r.NodeValues[CItres::kzxRes] = m_x.z;
    r.BeamValues[CItres::kzyRes] = m_y.z;
}

// The mandrel of the loop: the larger of the one chosen for the two tie
// forces and the one the diagonal resultant needs, within the node; then
// the stress under the bend.
void CStatikk::ChooseNegativeMandrel(double tieX, double tieY)
{
    const double byDiagonal = MandrelDiameterNegative();
    const double selected = SelectMandrelDiameter(tieX, tieY);
    m_Res.ColumnValues[CItres::kD] =
        selected >= byDiagonal ? SelectMandrelDiameter(tieX, tieY) : MandrelDiameterNegative();
    LimitMandrelToNode(0);
    StrutStressNegative();
}

double CStatikk::CheckMandrelForNegative(double diameter)
{
    return m_nStandard != 0 ? CheckMandrelNS3473(diameter) : CheckMandrelBKR94(diameter, 1);
}

// The mandrel the coupled side's strut and the diagonal resultant need to
// pass the bend.
double CStatikk::CoupledMandrelDiameter(const CNodeSide& s, double otherDepth) const
{
    const double R = s.strutAngle;
    const double half = s.Us / (2 * fce * b);
    const double run = s.c1 + s.n - half * std::sin(R);
    const double a = run >= 1e-5 ? std::atan((half * std::cos(R) + s.d - s.y - s.c2) / run) : pi / 2;
    const double e = a >= 1e-5 ? half * std::sin(R - a) / std::sin(a) : 0;
    const double g = s.phid >= 1e-5 ? s.o / (2 * fce * b) / std::sin(s.phid) : 0;
    const double depth = otherDepth - s.n;
    return 2 * std::max(e + depth, g + std::tan(s.angle2) * depth);
}

double CStatikk::CoupledStrutStress(const CNodeSide& s) const
{
    const double D = m_Res.ColumnValues[CItres::kD];
    return (std::sin(s.strutAngle) * s.Us / std::sin(pi * 0.25) + std::cos(s.phid) * s.o) /
           (std::sqrt(D * D / 2) * b);
}

bool CStatikk::SolveNegativeSides(const double& thirdAngle)
{
    if (!Failed()) {
        SolveFirstSideNegative();
        if (!Failed())
            SolveSecondSideNegative();
    }
    if (!CheckNegativeAngles(m_x.psi, m_y.psi, thirdAngle))
        return false;
    WriteNegativeResults();
    return true;
}

void CStatikk::WriteNegativeNode(double resultant, double angle)
{
    WriteDiagonal(resultant, angle, m_x, m_y);
    ChooseNegativeMandrel(m_x.H, m_y.H);
    m_Res.NodeValues[CItres::kFsdx] = m_x.T;
    m_Res.BeamValues[CItres::kFsdy] = m_y.T;
}

bool CStatikk::CheckNegativeAngles(double angle1, double angle2, double angle3)
{
    if (!(angle1 >= minimumAngle) || !(angle2 >= minimumAngle) || !(angle3 >= minimumAngle))
        Fail("Modell utenfor gyldighetsområde!\r\nBeregning foretas ikke");
    return !Failed();
}

// The diagonal resultant at the bend, its angle, and the widths it needs
// at the node stresses of the two sides.
void CStatikk::WriteDiagonal(double resultant, double angle, const CNodeSide& x, const CNodeSide& y)
{
    m_Res.NodeValues[CItres::kDiagonalResultant] = resultant;
    m_Res.NodeValues[CItres::kDiagonalAngle] = angle;
    m_Res.NodeValues[CItres::kDiagonalWidthX] = resultant / (b * x.sigma);
    m_Res.NodeValues[CItres::kDiagonalWidthY] = resultant / (b * y.sigma);
}

double CStatikk::CoupledShare(const CNodeSide& s) const
{
    const double quarter = pi * 0.25;
    const double strut = s.Us / std::cos(std::fabs(s.strutAngle - quarter));
    const double diagonal = s.o / std::cos(std::fabs(s.phid - quarter));
    return strut / (diagonal + strut);
}
