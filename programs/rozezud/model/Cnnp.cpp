/*
 * Solves one sign case of the frame node, in which m_x is the coupled side. m_y goes through the
 * section method and m_x through the coupled method together with m_y, so the mandrel, the strut
 * stress and the angle of the node are taken from m_x. When SolveNegativeSides returns false the
 * run ends there; otherwise the node, the polygons, the stresses and the extents follow in that
 * order.
 */
#include "programs/rozezud/model/Cnnp.h"

#include <cmath>

void Cnnp::SolveFirstSideNegative()
{
    SolveBySectionMethod(m_y, false);
}

void Cnnp::SolveSecondSideNegative()
{
    SolveByCoupledMethod(m_x, m_y, true);
}

void Cnnp::SolveNegative()
{
    if (!SolveNegativeSides(m_x.phid))
        return;
    WriteNegativeNode(m_x.o, m_x.phid);

    WriteStressFieldData();
    const double sx = m_x.sigma;
    const double sy = m_y.sigma;
    const double tx = m_x.tau;
    const double ty = m_y.tau;
    const double sc = m_Res.NodeValues[CItres::kSc];
    // Second value of the third polygon: sigma of the column side from a shear of 1 upwards, tau
    // below that, so V = 0.5 gives ty.
    const double sixth = m_y.V >= 1 ? sy : ty;
    const double list[18] = {sc, tx, sc, sx, ty, sixth, sy, sy, sx, sx, sx, sx, sy, sy, tx, tx, ty, ty};
    WriteShares(list, 18, list, 18);
    WriteExtents(hy + m_x.L, hx + m_y.L);
}

double Cnnp::MandrelDiameterNegative()
{
    return CheckMandrelForNegative(CoupledMandrelDiameter(m_x, m_y.d));
}

void Cnnp::StrutStressNegative()
{
    m_Res.NodeValues[CItres::kSc] = CoupledStrutStress(m_x);
}

// Nine polygons: the beam's compression zone and strut, the column's
// compression block, the loop's node and the stirrup zones.
void Cnnp::WriteStressFieldData()
{
    const CNodeSide& x = m_x;
    const CNodeSide& y = m_y;
    const double e0 = E0();
    const double D = m_Res.ColumnValues[CItres::kD];
    const double quarter = pi * 0.25;
    const double r = std::sqrt(2.0) * (phip + D) / 2;
    const double w = CoupledShare(x);
    // As cos 45° times r is (phip + D) / 4 times 2, M moves by w (phip + D) / 2 along both axes.
    // With D = 100, phip = 20 and w = 0.5 it lies at (e0 + 20, e0 + 30).
    const CNodePoint M = {e0 + D / 2 - std::cos(quarter) * w * r, e0 + std::sin(quarter) * w * r};
    const CNodePoint zoneX = {hy, hx - x.y};
    const CNodePoint strutX = {hy + x.c1, hx - x.c2 - x.y};
    const CNodePoint blockY = {hy - y.y0, hx - y.xi};
    const CNodePoint shearY = {hy - y.y0 + y.I, hx};
    // Each entry has four corners; a triangle repeats one of them.
    const CStressPolygon polygons[] = {
        {{M, zoneX, strutX, {e0 + (phip + D) / 2, e0}}},
        {{{e0, e0 + (phip + D) / 2}, blockY, zoneX, M}},
        {{{e0, hx + y.L}, shearY, blockY, {e0, hx}}},
        {{{hy, hx + y.L}, {hy, hx}, shearY, {hy - y.n, hx + y.L}}},
        {{strutX, zoneX, {hy, hx}, {hy + x.c1, hx}}},
        {{shearY, zoneX, zoneX, blockY}},
        {{{hy, hx}, zoneX, zoneX, shearY}},
        {{strutX, {hy + x.c1, e0}, {hy, e0}, strutX}},
        {{{hy - y.n, hx + y.L}, shearY, shearY, {e0, hx + y.L}}},
    };
    WriteStressField(polygons, 9, nullptr, 0);
}
