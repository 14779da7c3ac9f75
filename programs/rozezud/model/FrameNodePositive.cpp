// A corner moment that is not negative: the ties lie at the inner faces,
// the compression zones at the outer corner, and diagonal bars cross the
// inner corner. Each side is solved by the node method (the stirrup fan
// meets the compression zone's strut in a node point) or by the strut-angle
// method (the compression zone's strut and the shear combine into one
// resultant strut); the diagonal force from the beam side is balanced
// against the one from the column side, and the node's diagonal strut
// takes the inclination of the node corrections.
#include "programs/rozezud/model/CStatikk.h"

#include <algorithm>
#include <cmath>

namespace {

const char kInvalidModel[] = "Konvergens ikke oppnådd!\r\nUgyldig modell.";
const char kNotConverged[] = "Konvergens ikke oppnådd!";

const char* CrushingText(bool beam)
{
    return beam ? "Trykkbrudd i bjelke!" : "Trykkbrudd i søyle!";
}

} // namespace

// Two nested iterations: BalanceCornerTies settles both sides for the present theta, then theta is
// renewed from their e, k1 and k2, until it moves by no more than 0.001 rad. A failure sets the
// change to 0, which ends the loop, and the results are written only when nothing failed.
void CStatikk::Solve()
{
    if (Failed())
        return;
    double change = 0;
    int passes = 0;
    do {
        if (!Failed())
            BalanceCornerTies();
        const double previous = theta;
        theta = std::atan((ay - m_x.e + m_x.k2 - m_y.k1) / (ax - m_y.e + m_y.k2 - m_x.k1));
        change = Failed() ? 0 : theta - previous;
        if (++passes >= kNodeIterationLimit && !(std::fabs(change) <= 0.001)) {
            Fail("Konvergens ikke oppnådd for trykkdiagonalens helning!\r\nBeregningen avbrytes.");
            change = 0;
        }
    } while (std::fabs(change) > 0.001);
    m_Res.NodeValues[CItres::kTheta] = theta;

    // The tests are negated so that a NaN angle is refused too; a NaN change leaves the loop above
    // without a message, since comparing it gives false. Theta must stay minimumAngle below 90
    // degrees, both fan angles the same margin below 45.
    if (!(1.5708 - theta >= minimumAngle) || !(0.7854 - m_x.alpha >= minimumAngle) ||
        !(0.7854 - m_y.alpha >= minimumAngle))
        Fail("Modell utenfor gyldighetsområde!\r\nBeregning foretas ikke");
    if (!Failed())
        WritePositiveResults();
}

// The two sides are solved in turn until the diagonal force found from the
// beam side equals the one found from the column side; the fan of the weaker
// side opens or closes to move them together.
void CStatikk::BalanceCornerTies()
{
    const double cover = c + phis + phip;
    // Both fan angles restart from the cover in each theta pass, not from the angles the pass
    // before ended with.
    m_x.alpha = std::atan(cover / ax);
    m_y.alpha = std::atan(cover / ay);
    double difference = 0;
    int passes = 0;
    do {
        if (Failed())
            break;
        SolveFirstSide();
        if (!Failed())
            SolveSecondSide();
        m_Res.NodeValues[CItres::kzxRes] = m_x.z;
        m_Res.BeamValues[CItres::kzyRes] = m_y.z;
        // The side with the smaller force gets the new angle. FanAngle makes the same comparison
        // and also counts the beam side as the stronger one for equal forces, so the two must
        // change together.
        if (m_x.F45 < m_y.F45)
            m_x.alpha = FanAngle();
        else
            m_y.alpha = FanAngle();
        const double largest = std::max(std::fabs(m_x.F45), std::fabs(m_y.F45));
        if (!(largest > 1e-6)) {
            FailSilently();
            break;
        }
        difference = (m_x.F45 - m_y.F45) / largest;
        if (++passes >= kNodeIterationLimit && !(std::fabs(difference) <= 0.0001)) {
            Fail("Konvergens ikke oppnådd for diagonalkraften!\r\nBeregningen avbrytes.");
            break;
        }
    } while (std::fabs(difference) > 0.0001);
}

// The angle at which the weaker side's present C would give the stronger side's diagonal force.
// F45 = sqrt(2) C tan(alpha) / (1 - tan(alpha)) leads to tan(alpha) = t / (C + t). With C = 100
// and a stronger force of 141.4, t is 100, the tangent 0.5 and the angle 26.6 degrees. C changes
// with alpha in the next solve, so the caller iterates.
double CStatikk::FanAngle() const
{
    double t = 0;
    double compression = 0;
    if (m_x.F45 >= m_y.F45) {
        t = 0.707106781 * m_x.F45;
        compression = m_y.C;
    } else {
        t = 0.707106781 * m_y.F45;
        compression = m_x.C;
    }
    if (compression + t > 1e-7)
        return std::atan(t / (compression + t));
    return 1.570796327;
}

void CStatikk::WritePositiveResults()
{
    CItres& r = m_Res;
    r.NodeValues[CItres::kSc] = fce;
    // One g serves the groups in turn, so its fields must be copied out before the next call. They
    // go to different arrays: here the area to NodeValues, the spacing to ColumnValues and the
    // utilisation to BeamValues.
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
    g = PrimaryBarGroup(m_x.F45);
    r.As45 = g.Area;
    r.Ns45 = g.Count;
    r.ColumnValues[CItres::kcc45] = g.Spacing;
    r.BeamValues[CItres::kSs] = g.Utilisation;
    g = PrimaryBarGroup(m_y.F45);
    r.As45y = g.Area;
    r.Ns45y = g.Count;
    r.ColumnValues[CItres::kcc45y] = g.Spacing;
    r.ColumnValues[CItres::kSs45y] = g.Utilisation;
    r.BeamValues[CItres::kMxSec] = m_x.M;
    r.BeamValues[CItres::kVxSec] = V;
    r.BeamValues[CItres::kNxSec] = N;
    r.ColumnValues[CItres::kMySec] = m_y.M;
    r.ColumnValues[CItres::kVySec] = Ns;
    r.ColumnValues[CItres::kNySec] = Vs;
    r.NodeValues[CItres::kFsdx] = m_x.T;
    r.BeamValues[CItres::kFsdy] = m_y.T;
}

void CStatikk::UpdateBeamLeverArm(int mode, double u)
{
    UpdateLeverArm(m_x, mode, u);
}

void CStatikk::UpdateColumnLeverArm(int mode, double u)
{
    UpdateLeverArm(m_y, mode, u);
}

// The compression zone carries the section moment about the tie, less the
// moments of the normal force and of the shear at the node point u:
// C z = M - e N - u V, with C = sigma y b and z = d - y / 2.
void CStatikk::UpdateLeverArm(CNodeSide& s, int mode, double u)
{
    const double quarter = pi * 0.25;
    if (mode == 0) {
        // Chosen so that the zone's strut is stressed to exactly fce: Fc / (y cos(alpha) b), the
        // later sigma1, comes out as fce. Sigma is fce itself at alpha = 0, about 0.80 fce at 10
        // degrees and 0 at 45 degrees.
        s.sigma = fce * std::cos(quarter + s.alpha) * std::cos(s.alpha) / std::cos(quarter);
    } else {
        // The stress of the compression zone under the resultant strut.
        s.sigma = std::cos(s.gamma - s.alpha) * std::cos(quarter + s.alpha) * std::cos(s.gamma) * fce /
                  std::cos(quarter);
        // C still uses the lever arm of the call before, and sigma the gamma of the pass before,
        // so StrutAngleStep repeats the call until gamma stands still.
        s.C = 2 * s.sigma * (s.d - s.z) * b;
    }
    // Solves 2 sigma b (d - z) z = M - e N - u V for its larger root, so z is at least d / 2. With
    // b sigma = 3000, d = 500 and a right side of 135e6, Dq is 480e6, z = 250 + 200 = 450 and C =
    // 300000. When Dq is not positive the moment is too large for the zone, and z keeps its old
    // value.
    const double Dq = b * s.sigma * s.d * s.d - 2 * s.M + 2 * (s.e * s.N + u * s.V);
    if (Dq > 0 && 4 * b * s.sigma > 0)
        s.z = s.d / 2 + std::sqrt(Dq) / (2 * std::sqrt(b * s.sigma));
    if (mode == 0)
        s.C = 2 * s.sigma * (s.d - s.z) * b;
    UpdateSectionForces(m_pInput);
    s.Ts1 = s.V / std::tan(s.beta) + s.N + s.C;
}

// Newton's method for x and the strut angle t. F1 = 0 gives the edge from (x, e2) to (d3, W) the
// slope cot(theta); F2 = 0 makes the strut's axis, at angle t through (P, 0), meet the middle of
// the edge from (U, q) to (x, e2). Returns 1 once both settle within 1e-6, else 0; x and t may
// have moved by then, so the caller must restore them. The parameter theta hides the member of
// that name.
int CStatikk::SolveNodeNewton(double* x, double* t, double theta, double W, double d3, double P, double q, double U,
                              double X)
{
    if (std::fabs(q) < 1e-7 || P < 0 || std::fabs(std::tan(theta)) < 1e-7 || X < 1e-7)
        return 0;
    const double r = std::atan((U - P) / q);
    const double cotTheta = 1 / std::tan(theta);
    double previousX = -100;
    double previousT = -100;
    for (int step = 0; step < 200; ++step) {
        const double tanT = std::tan(*t);
        const double sinT = std::sin(*t);
        if (std::fabs(tanT) < 1e-7 || std::fabs(sinT) < 1e-7)
            return 0;
        const double cotT = 1 / tanT;
        const double F1 = (*x - d3) * cotTheta + (*x - U) * cotT + W - q;
        const double F2 = std::cos(r + *t) - (*x - U) / (2 * X * sinT);
        const double F1x = cotTheta + cotT;
        const double F1t = -(1 + cotT * cotT) * (*x - U);
        const double F2x = -1 / (2 * X * sinT);
        const double F2t = std::cos(*t) * (*x - U) / (2 * X * sinT * sinT) - std::sin(r + *t);
        // The determinant of the derivatives. They all belong to the old point, so changing t
        // before x does not disturb the step in x. The negated test also stops on NaN.
        const double K = F2t * F1x - F2x * F1t;
        if (!(std::fabs(K) >= 1e-7))
            return 0;
        *t = *t - (F1x * F2 - F2x * F1) / K;
        *x = *x - (F2t * F1 - F1t * F2) / K;
        if (std::fabs(*x - previousX) <= 1e-6 && std::fabs(*t - previousT) <= 1e-6)
            return 1;
        previousX = *x;
        previousT = *t;
    }
    return 0;
}

// The node method: the compression zone's strut, the diagonal bars and the
// stirrup fan meet in a node whose point u is moved until the fan's tie
// reaches the node.
void CStatikk::SolveByNodeMethod(CNodeSide& s, bool beam)
{
    const double quarter = pi * 0.25;
    const double half = pi * 0.5;
    double u = s.z / 2;
    double step = 0;
    int steps = 0;
    while (!Failed()) {
        u += step;
        s.u = u;
        UpdateLeverArm(s, 0, u);
        s.Dv = std::fabs(s.V) / std::sin(s.beta);
        s.y = 2 * (s.d - s.z);
        s.Fc = std::sin(quarter) * s.C / std::sin(quarter - s.alpha);
        s.F45 = std::sin(s.alpha) * s.Fc / std::cos(quarter);
        s.Fsv = s.Dv * std::sin(s.beta + s.alpha) / std::sin(half - s.alpha);
        const double E = std::cos(half - s.alpha) * s.Fsv + s.Dv * std::cos(s.beta + s.alpha);
        s.hp = s.y * std::cos(s.alpha);
        s.sigma1 = s.Fc / (s.hp * b);
        s.w2 = E / (s.sigma1 * b);
        // A side without shear has Dv = 0 and is refused here, as is one whose lever arm has
        // reached d, which makes y zero.
        if (!(std::min({s.sigma, s.Dv, s.y, s.F45}) >= 1e-5)) {
            Fail(kInvalidModel);
            break;
        }
        const double slopes = std::tan(s.beta) + std::tan(s.alpha);
        // P is where the strut rising from u at beta meets the middle line of the band of width w2
        // that falls at alpha inside the compression zone. If P is not above the tolerance,
        // residual stays 0, the loop ends and the check after it reports crushing.
        s.P = (s.z - s.y / 2 - s.w2 / (2 * std::cos(s.alpha)) - u) / slopes;
        double residual = 0;
        if (s.P > tolerance) {
            const double S = s.S();
            s.U = (S + s.z - s.y / 2 - s.w2 / std::cos(s.alpha) - u) / slopes;
            s.q = u + s.U * std::tan(s.beta) - S;
            s.v = (s.w2 + s.hp) * std::sin(s.alpha);
            s.W = (s.w2 + s.hp) * std::cos(s.alpha) + s.q;
            s.d3 = 2 * s.z - s.U - s.v;
            s.X = std::sqrt((s.U - s.P) * (s.U - s.P) + s.q * s.q);
            double x = s.U;
            double t = s.beta;
            // The column side's axes are swapped, so it takes the complement of theta. If the
            // solver gives up, x = U and t = beta leave an edge of zero width, the residual
            // becomes -Z / (sigma1 b) and u moves up.
            if (SolveNodeNewton(&x, &t, beam ? theta : half - theta, s.W, s.d3, s.P, s.q, s.U, s.X) == 0) {
                x = s.U;
                t = s.beta;
            }
            s.x = x;
            s.t = t;
            s.Z = s.Fsv / std::sin(t);
            s.T = s.Ts1 + s.Z * std::cos(t);
            s.e2 = (s.U - x) * std::tan(half - t) + s.q;
            // k1 and k2 are the middle of the node's strut edge, from which Solve finds the next
            // theta.
            s.k1 = x + (s.d3 - x) / 2;
            s.k2 = s.e2 + (s.W - s.e2) / 2;
            s.Ld = std::sqrt((s.d3 - x) * (s.d3 - x) + (s.W - s.e2) * (s.W - s.e2));
            s.Fd = s.Ld * b * s.sigma1;
            // The width of the edge facing the fan's strut, less the width its force Z needs at
            // sigma1. An edge 10 too wide lowers u by 5, one too narrow raises it.
            residual = (x - s.U) / std::cos(half - t) - s.Z / (s.sigma1 * b);
            step = -residual / 2;
        }
        ++steps;
        if (steps >= m_nSideLimit) {
            Fail(kNotConverged);
            residual = 0;
        }
        if (std::fabs(residual) <= 0.0001)
            break;
    }
    if (s.P <= tolerance || s.h / 2 < s.y)
        Fail(CrushingText(beam));

    s.Q[0] = {s.P, s.u + s.P * std::tan(s.beta)};
    s.Q[1] = {s.P, 0};
    s.Q[2] = {s.U, s.q};
    s.Q[3] = {s.U + s.v, s.W};
    s.Q[4] = {s.d3, s.W};
    s.Q[5] = {s.x, s.e2};
    s.handOn = s.T;
    s.L = 2 * (s.U - s.P);
    s.angle = s.t;
    s.steps = steps;
    // 2 z - d equals d - y, the depth between the compression zone and the tie.
    const double truss = (2 * s.z - s.d) * std::cos(s.beta) * b;
    s.tau = truss > 1e-10 ? s.Dv / truss : s.sigma1;
    StoreSide(s, beam);
}

// One pass of the strut-angle method at the node point u: the inclination
// of the resultant strut settles with the lever arm, then the strut's
// geometry follows. False when the side fails.
bool CStatikk::StrutAngleStep(CNodeSide& s, bool beam, int& innerSteps)
{
    const double quarter = pi * 0.25;
    s.gamma = s.alpha;
    double change = 0;
    do {
        // The count runs on over all passes of a side, so the limit below covers the whole
        // solution, not one call.
        ++innerSteps;
        UpdateLeverArm(s, 1, s.u);
        s.Dv = std::fabs(s.V) / std::sin(s.beta);
        s.y = 2 * (s.d - s.z);
        s.Fc = std::sin(quarter) * s.C / std::sin(quarter - s.alpha);
        s.F45 = std::sin(s.alpha) * s.Fc / std::cos(quarter);
        if (!(std::min({s.sigma, s.Dv, s.y, s.F45}) >= 1e-5)) {
            Fail(kInvalidModel);
            return false;
        }
        if (innerSteps > kSideIterationLimit) {
            Fail(kNotConverged);
            return false;
        }
        const double shear = std::fabs(s.V);
        // Fc at alpha and the shear across the member add as vectors: alpha = 0 with Fc = |V| =
        // 100 gives a resultant of 141.4 at 45 degrees.
        s.Fr = std::sqrt(s.Fc * s.Fc + 2 * s.Fc * shear * std::sin(s.alpha) + s.V * s.V);
        const double horizontal = s.Fc * std::cos(s.alpha);
        const double next = horizontal > 1e-6 ? std::atan((s.Fc * std::sin(s.alpha) + shear) / horizontal) : pi / 2;
        change = next - s.gamma;
        s.gamma = next;
    } while (std::fabs(change) > 1e-5);

    s.hp = std::cos(s.alpha) * s.y;
    s.hr = std::cos(s.gamma - s.alpha) * s.hp;
    s.sigma1 = s.Fc / (s.hp * b);
    // Once gamma has settled this comes out as fce, because mode 1 of UpdateLeverArm picks sigma
    // for that.
    s.sigma2 = s.Fr / (s.hr * b);
    s.Zs = s.u / std::tan(s.beta);
    s.aq = s.z - std::tan(s.alpha) * s.Zs;
    s.mq = s.Zs + (2 * s.z - s.d) / (2 * std::tan(s.beta));
    s.nq = (s.Zs - s.hp * std::sin(s.alpha) / 2 - s.mq) * std::tan(s.gamma) + (s.aq - std::cos(s.alpha) * s.hp / 2);
    const double sectionDistance = beam ? ax : ay;
    const double otherOffset = beam ? m_y.e : m_x.e;
    s.au = 2 * (sectionDistance - otherOffset) - (s.mq + s.hr * std::sin(s.gamma));
    const double rise = s.hr * std::cos(s.gamma);
    s.k1 = s.mq + (s.au - s.mq) / 2;
    s.k2 = s.nq + rise / 2;
    s.Ld = std::sqrt((s.au - s.mq) * (s.au - s.mq) + rise * rise);
    s.Fd = s.Ld * b * s.sigma2;
    return true;
}

// The width the other side's tie needs at the resultant strut's stress,
// less the width the strut leaves for it.
double CStatikk::StrutAngleResidual(const CNodeSide& s, double handedOn) const
{
    // Lowering u draws mq back and moves au out by the same amount, so the gap grows by twice the
    // change in u / tan(beta). If 40 is needed and 30 is left, the callers lower u by 5, which
    // closes the gap at beta = 45 degrees if all else stays the same.
    return handedOn / (s.sigma2 * b) - (s.au - s.mq - s.hr * std::sin(s.gamma));
}

// Moves u until the tie force from the other side, handedOn, fits beside the resultant strut. Once
// u is 0 or less there is no node point: residual stays 0 to leave the loop, and the side is
// reported as crushed. The side is finished and stored even after a failure.
void CStatikk::SolveByStrutAngle(CNodeSide& s, bool beam, double handedOn)
{
    double u = s.z / 2;
    double step = 0;
    double residual = 0;
    int outerSteps = 0;
    int innerSteps = 0;
    do {
        if (Failed())
            break;
        ++outerSteps;
        u += step;
        s.u = u;
        residual = 0;
        if (u > 0) {
            if (!StrutAngleStep(s, beam, innerSteps))
                break;
            residual = StrutAngleResidual(s, handedOn);
            step = -residual / 2;
        }
        if (outerSteps >= m_nSideLimit) {
            Fail(kNotConverged);
            residual = 0;
        }
    } while (std::fabs(residual) > 1e-5);
    if (u <= 0 || s.h / 2 < s.y)
        Fail(CrushingText(beam));
    s.steps = outerSteps;
    s.innerSteps = innerSteps;
    FinishStrutAngleSide(s, false);
    StoreSide(s, beam);
}

// For a positive V, handOn is N + C, since the shear's share V / tan(beta) is taken off again; the
// node method hands on its full T instead. The flag only picks the stress that stands in for tau
// when the truss depth vanishes.
void CStatikk::FinishStrutAngleSide(CNodeSide& s, bool fallBackToStrutStress)
{
    s.T = s.Ts1;
    s.handOn = s.Ts1 - std::cos(s.beta) * s.Dv;
    s.L = 2 * (s.mq - s.Zs);
    s.Fsv = std::fabs(s.V);
    s.angle = s.gamma;
    const double truss = (2 * s.z - s.d) * std::cos(s.beta) * b;
    s.tau = truss > 1e-10 ? s.Dv / truss : (fallBackToStrutStress ? s.sigma1 : s.sigma2);
}

// Both sides by the strut-angle method, each balancing the tie the other
// hands on, the beam side first in every pass.
void CStatikk::SolveBothByStrutAngle()
{
    double ux = m_x.z / 2;
    double uy = m_y.z / 2;
    double stepX = 0;
    double stepY = 0;
    double residualX = 0;
    double residualY = 1.0;
    int steps = 0;
    int innerX = 0;
    int innerY = 0;
    do {
        if (std::fabs(residualY) <= 1e-5 || Failed())
            break;
        ++steps;
        ux += stepX;
        m_x.u = ux;
        if (!StrutAngleStep(m_x, true, innerX))
            break;
        uy += stepY;
        m_y.u = uy;
        if (!StrutAngleStep(m_y, false, innerY))
            break;
        if (ux > 0 && uy > 0) {
            // The same forces as handOn, which FinishStrutAngleSide sets only after the loop. Each
            // side's residual takes the force from the other side.
            const double fromBeam = m_x.Ts1 - std::cos(m_x.beta) * m_x.Dv;
            const double fromColumn = m_y.Ts1 - std::cos(m_y.beta) * m_y.Dv;
            residualX = StrutAngleResidual(m_x, fromColumn);
            residualY = StrutAngleResidual(m_y, fromBeam);
            stepX = -residualX / 2;
            stepY = -residualY / 2;
        } else {
            residualX = residualY = 0;
        }
        if (steps >= m_nSideLimit) {
            Fail(kNotConverged);
            residualX = residualY = 0;
        }
    } while (std::fabs(residualX) > 1e-5);
    if (ux <= 0 || uy <= 0)
        Fail("Trykkbrudd i bjelke!");
    else if (hx / 2 < m_x.y || hy / 2 < m_y.y)
        Fail("Trykkbrudd i søyle!");
    m_x.steps = m_y.steps = steps;
    m_x.innerSteps = innerX;
    m_y.innerSteps = innerY;
    FinishStrutAngleSide(m_x, true);
    FinishStrutAngleSide(m_y, true);
    StoreSide(m_x, true);
    StoreSide(m_y, false);
}

// The mandrel of the primary bars for the two ties, within the node.
void CStatikk::CloseSecondSide()
{
    m_Res.ColumnValues[CItres::kD] = SelectMandrelDiameter(m_x.T, m_y.T);
    LimitMandrelToNode(0);
}

// The beam side goes to NodeValues around kCx, the column side to BeamValues around kCy. Fields
// are reached by fixed offsets, so the entries around both must keep the same order and gaps: T,
// for example, lies six after C.
void CStatikk::StoreSide(const CNodeSide& s, bool beam)
{
    double* v = beam ? m_Res.NodeValues : m_Res.BeamValues;
    const int base = beam ? static_cast<int>(CItres::kCx) : static_cast<int>(CItres::kCy);
    v[base - 8] = s.sigma;
    v[base - 7] = s.sigma1;
    v[base - 6] = s.sigma2;
    v[base - 5] = s.tau;
    v[base - 4] = s.y;
    v[base] = s.C;
    v[base + 1] = s.Fc;
    v[base + 2] = s.Dv;
    v[base + 3] = s.F45;
    v[base + 4] = s.Fsv;
    v[base + 5] = s.Ts1;
    v[base + 6] = s.T;
    v[base + 7] = s.L;
    v[base + 8] = s.Ld;
    v[base + 9] = s.u;
    v[base + 11] = s.Fd;
    v[base + 12] = s.hp;
    v[base + 13] = s.alpha;
    if (beam) {
        v[CItres::kAngleX] = s.angle;
        v[CItres::kGammaX] = s.gamma;
        v[CItres::kStepsX] = s.steps;
        // A provisional value; Solve stores the final theta after its loop.
        v[CItres::kTheta] = theta;
    } else {
        v[CItres::kAngleY] = s.angle;
        v[CItres::kGammaY] = s.gamma;
        v[CItres::kStepsY] = s.steps;
    }
}
