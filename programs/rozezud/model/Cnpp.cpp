/*
 * Solves the sign case in which both sides go through the section method, so the diagonal is found
 * here from the two ties instead of from a coupled side. SolveNegative keeps the resultant and its
 * angle in members, which the mandrel and strut stress methods read, and then draws nine polygons.
 * When the diagonal lies flatter than minimumAngle, AdjustNegative enlarges the mandrel, replaces
 * the node's stress and adds four polygons. The stresses are written last because they depend on
 * that outcome.
 */
#include "programs/rozezud/model/Cnpp.h"

#include "programs/rozezud/model/CorbelRules.h"

#include <algorithm>
#include <cmath>

void Cnpp::SolveFirstSideNegative()
{
    SolveBySectionMethod(m_x, true);
}

void Cnpp::SolveSecondSideNegative()
{
    SolveBySectionMethod(m_y, false);
}

void Cnpp::SolveNegative()
{
    if (!SolveNegativeSides(minimumAngle))
        return;
    const double Hx = m_x.H;
    const double Hy = m_y.H;
    m_dResultant = std::sqrt(Hx * Hx + Hy * Hy);
    // Folds the angle to 45° or less, so that it is measured from the stronger tie. Hx = 100 and
    // Hy = 300 give 1.249, which becomes 0.322. An Hx of nearly zero would break the division, so
    // it counts as 90° and folds to 0.
    m_dAngle = Hx > 0.0001 ? std::atan(Hy / Hx) : pi / 2;
    if (m_dAngle >= 0.7854)
        m_dAngle = pi / 2 - m_dAngle;
    WriteNegativeNode(m_dResultant, m_dAngle);

    WriteStressFieldData();
    const double larger = std::max(Hx, Hy);
    const double angle = std::atan(std::min(Hx, Hy) / larger);
    // The same length as m_dResultant, reached through the larger tie: 300 / cos 0.322 = 316.2 for
    // ties of 100 and 300.
    m_Res.NodeValues[CItres::kDiagonalResultant] = larger / std::cos(angle);
    const bool flat = angle < minimumAngle;
    if (flat) {
        // Has to come after the nine polygons are drawn, since it rewrites corners of one of them
        // and uses the mandrel they were drawn with. It also has to come before the stresses,
        // since it replaces kSc.
        AdjustNegative(Hy >= Hx ? 1 : 0, angle);
        m_Res.PolygonCount = 13;
    }
    WriteSharesOfStresses(flat);
    WriteExtents(hy + m_x.L, hx + m_y.L);
}

double Cnpp::MandrelDiameterNegative()
{
    // The width the resultant needs at the stress fce, divided by the sine of its angle: the
    // flatter the diagonal, the larger the mandrel. At 0.322 the factor is 1 / 0.316, or about
    // 3.2.
    return CheckMandrelForNegative(m_dResultant / (fce * b) / std::sin(m_dAngle));
}

// The stress under the bend: the diagonal resultant over the width the bend
// gives it.
void Cnpp::StrutStressNegative()
{
    const double D = m_Res.ColumnValues[CItres::kD];
    const double dd = phip + D;
    const double f = dd * std::sin(m_dAngle) / 2;
    // The width is f plus the distance root. With dd = 120 at 45°, f is 42.4, both brackets are 60
    // - 30 = 30, root is 42.4 and the width is 84.9, which is dd / sqrt(2).
    const double gg = (dd / 2 - f * std::cos(m_dAngle)) * (dd / 2 - f * std::cos(m_dAngle)) +
                      (dd / 2 - f * std::sin(m_dAngle)) * (dd / 2 - f * std::sin(m_dAngle));
    const double root = gg < 1e-5 ? 0 : std::sqrt(gg);
    m_Res.NodeValues[CItres::kSc] = std::sqrt(m_x.H * m_x.H + m_y.H * m_y.H) / (b * (root + f));
}

// Nine polygons: the compression blocks of both sides, the node at the
// inner corner, the loop's diagonal and the stirrup zones.
void Cnpp::WriteStressFieldData()
{
    const CNodeSide& x = m_x;
    const CNodeSide& y = m_y;
    const double e0 = E0();
    const double D = m_Res.ColumnValues[CItres::kD];
    // Kept because AdjustNegative may enlarge D afterwards, while some corners drawn here stay
    // where they are.
    m_dDrawnMandrel = D;
    const CNodePoint blockX = {hy - x.xi, hx - x.y0};
    const CNodePoint blockY = {hy - y.y0, hx - y.xi};
    const CNodePoint shearX = {hy, hx - x.y0 + x.I};
    const CNodePoint shearY = {hy - y.y0 + y.I, hx};
    const CStressPolygon polygons[] = {
        {{{hy, e0}, blockX, shearX, {hy + x.L, e0}}},
        {{{e0, e0 + D / 2}, blockY, blockX, {e0 + D / 2, e0}}},
        {{{e0, hx + y.L}, shearY, blockY, {e0, hx}}},
        {{{hy, hx + y.L}, {hy, hx}, shearY, {hy - y.n, hx + y.L}}},
        {{{hy + x.L, hx - x.n}, shearX, {hy, hx}, {hy + x.L, hx}}},
        {{blockX, blockY, shearY, shearX}},
        {{shearX, shearY, {hy, hx}, {hy, hx}}},
        {{{hy + x.L, hx - x.n}, {hy + x.L, e0}, shearX, shearX}},
        {{{e0, hx + y.L}, {hy - y.n, hx + y.L}, shearY, shearY}},
    };
    WriteStressField(polygons, 9, nullptr, 0);
}

// Two values for each of the nine polygons; with a flat diagonal eight more
// for the four polygons of the flat strut, against the same range.
void Cnpp::WriteSharesOfStresses(bool flat)
{
    const double sx = m_x.sigma;
    const double sy = m_y.sigma;
    const double tx = m_x.tau;
    const double ty = m_y.tau;
    const double sc = m_Res.NodeValues[CItres::kSc];
    const double first = m_x.V >= 1 ? sx : tx;
    const double sixth = m_y.V >= 1 ? sy : ty;
    // With a flat diagonal the second value of the corner node's polygon is tx instead of sx, in
    // the range as well as in the shares copied from it.
    const double list[18] = {tx, first, sc, flat ? tx : sx, ty, sixth, sy, sy, sx,
                             sx, sx, sx, sy, sy, tx, tx, ty, ty};
    double shares[26];
    std::copy(list, list + 18, shares);
    // The flat strut works at the stress under the bend.
    const double more[8] = {sc, sx, sx, sx, sx, sx, sc, sc};
    std::copy(more, more + 8, shares + 18);
    WriteShares(list, 18, shares, flat ? 26 : 18);
}

// A diagonal resultant that lies flat to the stronger tie: the mandrel
// grows until the flat strut passes the bend, and the stronger side gets
// further stirrups for its tie over the strut's reach.
void Cnpp::AdjustNegative(int columnLarger, double angle)
{
    const bool k = columnLarger != 0;
    // The room for the bend inside stirrup, cover and main bar on both faces, in the narrower
    // direction. hx = 0.30 with phis = 0.01, c = 0.035 and phip = 0.02 leaves 0.17.
    const double inner = std::min(hx - 2 * (phis + c + phip), hy - 2 * (phis + c + phip));
    // A reference into the results, so each change in the loop is at once the stored mandrel.
    double& D = m_Res.ColumnValues[CItres::kD];
    D = SelectMandrelDiameter(m_x.H, m_y.H);
    const double t = std::tan(truss3);
    // A, B, C and E swap the roles of the two sides, so that one set of formulas serves whichever
    // tie is stronger.
    const double A = k ? m_y.d - m_x.xi : m_x.d - m_y.xi;
    const double B = k ? m_x.y0 - m_y.xi : m_y.y0 - m_x.xi;
    const double C = k ? m_y.y0 - m_x.xi : m_x.y0 - m_y.xi;
    const double E = k ? m_x.d : m_y.d;
    const double m = m_dResultant / (2 * b * fce);

    double h = 0, j = 0, q = 0, kappa = 0, g = 0, psi2 = 0;
    // Zero on the first pass, so the selected mandrel itself is tried before any increase of 0.01.
    double step = 0;
    for (int pass = 1;; ++pass) {
        D = CheckMandrelForNegative(D + step);
        bool held = false;
        if (D > inner) {
            // The mandrel asked for is kept in kDTable before D is cut back to the room available.
            m_Res.ColumnValues[CItres::kDTable] = D;
            D = inner;
            LimitMandrelToNode(1);
            held = true;
        }
        // h, j and q have no term in D; the mandrel acts on the strut only through phif and what
        // follows from it. The root is taken of a sum of squares, so it cannot turn negative.
        h = (2 * t * A - B - std::sqrt(B * B + 4 * t * t * (A - C) * (A - C) + 4 * t * t * B * B)) / (2 * t);
        j = A - h / 2;
        q = (A - h) / t;
        const double phif = std::atan(h / (E - B - D / 2 - phip / 2));
        kappa = A / (std::tan(phif) + t);
        g = kappa / std::cos(phif);
        // g is at least kappa by its formula; the max only guards against rounding below zero.
        psi2 = std::atan((A - std::sqrt(std::max(g * g - kappa * kappa, 0.0)) / 2) / ((phip + D + kappa) / 2));
        const double J = m * std::cos(angle);
        const double lean = m * std::sin(angle);
        // The strut passes the bend once this excess is under 0.001. With m = 0.1, angle = 0.2, A
        // = 0.4 and phip = 0.02, D = 0.16 leaves 0.058 and goes on, while D = 0.26 gives -0.007
        // and stops.
        if (J + lean * (A - J) / (lean + D / 2 + phip) - (phip + D) / 2 < 0.001)
            break;
        if (Failed())
            break;
        // Held at the room inside the node, every further pass would only
        // repeat this one.
        if (held || pass >= kNodeIterationLimit) {
            Fail("Konvergens ikke oppnådd for dordiameter!\r\nBeregningen avbrytes.");
            break;
        }
        step = 0.01;
    }

    // The further stirrups of the stronger side; none on the other.
    const CBarGroup group = SecondaryBarGroup(k ? m_x.T : m_y.T, j);
    // Scales the group's count from the length j to the length the stirrups must cover: 4 bars
    // over 0.2 become 6 over 0.3.
    const int count = RoundBarCount(group.Count * ((k ? m_x.d : m_y.d) - B / 2) / j);
    CItres& r = m_Res;
    // Both sides are written, with zeros on the weaker one, so that no earlier values remain
    // there.
    r.BeamValues[CItres::kAsSubsX] = k ? group.Area : 0;
    r.BeamValues[CItres::kusSubsX] = k ? group.Utilisation : 0;
    r.ColumnValues[CItres::kccSubsX] = k ? group.Spacing : 0;
    r.NsSubsX = k ? count : 0;
    r.ColumnValues[CItres::kAsSubsY] = k ? 0 : group.Area;
    r.ColumnValues[CItres::kusSubsY] = k ? 0 : group.Utilisation;
    r.ColumnValues[CItres::kccSubsY] = k ? 0 : group.Spacing;
    r.NsSubsY = k ? 0 : count;

    // The full bend width counts when psi2 is 45°; away from that the cosine makes it smaller and
    // the stress higher.
    m_Res.NodeValues[CItres::kSc] =
        m_dResultant / (std::cos(psi2 - 0.7854) * (std::sqrt(2.0) * (phip + D) / 2) * b);

    const double e0 = E0();
    const double reach = std::sqrt(std::max(g * g - kappa * kappa, 0.0));
    const double bend = (phip + D) / 2;
    const CNodeSide& x = m_x;
    const CNodeSide& y = m_y;
    if (k) {
        const CNodePoint strutEnd = {hy - x.xi - h, hx - x.y0};
        const CStressPolygon polygons[] = {
            {{{e0, e0 + D / 2}, {e0 + A - reach, e0 + bend + kappa}, {e0 + A, e0 + bend}, {e0 + D / 2, e0}}},
        };
        WritePolygons(1, polygons, 1);
        const CStressPolygon flat[] = {
            {{{e0, hx - x.y0}, {hy - y.y0, hx - y.xi}, strutEnd, {e0, hx - x.y0 - q}}},
            {{{hy - x.xi, hx - x.y0}, {e0 + A, e0 + bend}, {e0 + A, e0 + bend}, strutEnd}},
            {{{hy - y.y0, hx - y.xi}, {hy - x.xi, hx - x.y0}, {hy - x.xi, hx - x.y0}, strutEnd}},
            {{{e0, hx - x.y0 - q}, strutEnd, {e0 + A - reach, e0 + bend + kappa}, {e0, e0 + D / 2}}},
        };
        WritePolygons(9, flat, 4);
    } else {
        const CNodePoint strutEnd = {hy - y.y0, hx - y.xi - h};
        WritePoint(5, {e0 + bend, hx - y.xi});
        WritePoint(6, {e0 + bend + kappa, hx - y.xi - reach});
        // Uses the mandrel of the first drawing, because only two inner corners of the node's
        // polygon were moved and this one must still meet its unmoved corner.
        const CNodePoint fourth = {e0 + m_dDrawnMandrel / 2, e0};
        const CStressPolygon flat[] = {
            {{{hy - y.y0 - q, e0}, strutEnd, {hy - x.xi, hx - x.y0}, {hy - y.y0, e0}}},
            {{{e0 + bend, hx - y.xi}, {hy - y.y0, hx - y.xi}, strutEnd, {e0 + bend, hx - y.xi}}},
            {{{hy - y.y0, hx - y.xi}, {hy - x.xi, hx - x.y0}, {hy - x.xi, hx - x.y0}, strutEnd}},
            {{fourth, {e0 + bend + kappa, hx - y.xi - reach}, strutEnd, {hy - y.y0 - q, e0}}},
        };
        WritePolygons(9, flat, 4);
    }
    // Only a 0 is raised to 1, and only for a mandrel that ended below the room; one held at inner
    // leaves the flag as it is.
    if (D < inner && m_Res.MandrelFits == 0)
        m_Res.MandrelFits = 1;
}
