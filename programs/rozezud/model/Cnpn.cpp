/*
 * Solves the sign case in which the two sides swap roles: m_x goes through the section method and
 * m_y is the coupled side. The coupled method takes m_y together with m_x, and the mandrel, the
 * strut stress and the angle of the node then follow from m_y. SolveNegative writes the node, the
 * polygons, the stresses and the extents only after both sides are solved.
 */
#include "programs/rozezud/model/Cnpn.h"

#include <cmath>

void Cnpn::SolveFirstSideNegative()
{
    SolveBySectionMethod(m_x, true);
}

void Cnpn::SolveSecondSideNegative()
{
    SolveByCoupledMethod(m_y, m_x, false);
}

void Cnpn::SolveNegative()
{
    if (!SolveNegativeSides(m_y.phid))
        return;
    WriteNegativeNode(m_y.o, m_y.phid);

    WriteStressFieldData();
    const double sx = m_x.sigma;
    const double sy = m_y.sigma;
    const double tx = m_x.tau;
    const double ty = m_y.tau;
    const double sc = m_Res.NodeValues[CItres::kSc];
    // Below a shear of 1 the second value of the beam's compression block falls back from sigma to
    // tau.
    const double first = m_x.V >= 1 ? sx : tx;
    const double fifth = m_y.V >= 1 ? sc : ty;
    const double list[18] = {tx, first, sc, sx, fifth, ty, sy, sy, sx, sx, sx, sx, sy, sy, tx, tx, ty, ty};
    double shares[18];
    for (int i = 0; i < 18; ++i)
        shares[i] = list[i];
    // The third polygon, with the column's strut, shows sc whatever the shear is. Only the range
    // in list gets ty there when V is below 1, and sc still counts in that range as its third
    // value.
    shares[4] = sc;
    WriteShares(list, 18, shares, 18);
    WriteExtents(hy + m_x.L, hx + m_y.L);
}

double Cnpn::MandrelDiameterNegative()
{
    return CheckMandrelForNegative(CoupledMandrelDiameter(m_y, m_x.d));
}

void Cnpn::StrutStressNegative()
{
    m_Res.NodeValues[CItres::kSc] = CoupledStrutStress(m_y);
}

// Nine polygons: the beam's compression block, the column's compression
// zone and strut, the loop's node and the stirrup zones.
void Cnpn::WriteStressFieldData()
{
    const CNodeSide& x = m_x;
    const CNodeSide& y = m_y;
    const double e0 = E0();
    const double D = m_Res.ColumnValues[CItres::kD];
    const double quarter = pi * 0.25;
    const double r = std::sqrt(2.0) * (phip + D) / 2;
    const double w = CoupledShare(y);
    // The bend point mirrored about the diagonal: D = 100, phip = 20 and w = 0.5 give (e0 + 30, e0
    // + 20).
    const CNodePoint M = {e0 + std::cos(quarter) * w * r, e0 + D / 2 - std::sin(quarter) * w * r};
    const CNodePoint blockX = {hy - x.xi, hx - x.y0};
    const CNodePoint shearX = {hy, hx - x.y0 + x.I};
    const CNodePoint zoneY = {hy - y.y, hx};
    const CNodePoint strutY = {hy - y.c2 - y.y, hx + y.c1};
    const CStressPolygon polygons[] = {
        {{{hy, e0}, blockX, shearX, {hy + x.L, e0}}},
        {{M, zoneY, blockX, {e0 + (phip + D) / 2, e0}}},
        {{{e0, e0 + (phip + D) / 2}, strutY, zoneY, M}},
        {{{hy, hx + y.c1}, {hy, hx}, zoneY, strutY}},
        {{{hy + x.L, hx - x.n}, shearX, {hy, hx}, {hy + x.L, hx}}},
        {{blockX, zoneY, zoneY, shearX}},
        {{shearX, zoneY, zoneY, {hy, hx}}},
        {{{hy + x.L, hx - x.n}, {hy + x.L, e0}, shearX, shearX}},
        {{{e0, hx + y.c1}, strutY, {e0, hx}, {e0, hx}}},
    };
    WriteStressField(polygons, 9, nullptr, 0);
}
