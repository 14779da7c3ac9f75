/*
 * Gives the side coordinates of a rectangle and the two corners that bound it as seen from a
 * point. GetShadowPoints sorts the point into one of nine zones by comparing it with the four
 * sides, which it takes from GetSideLength. Eight zones have a pair of corners and the middle one
 * has none.
 */
#include "concrete/plates/CQvGeoflateRekt.h"

IMPLEMENT_SERIAL(CQvGeoflateRekt, CQvGeoFlate, 510 | VERSIONABLE_SCHEMA)

double CQvGeoflateRekt::GetSideLength(int side, int) const
{
    switch (side) {
    case GF_SIDE_RIGHT:
        return m_x + m_width / 2.0;
    case GF_SIDE_TOP:
        return m_z - m_length / 2.0;
    case GF_SIDE_LEFT:
        return m_x - m_width / 2.0;
    case GF_SIDE_BOTTOM:
        return m_z + m_length / 2.0;
    default:
        return CQvGeoFlate::GetSideLength(side, GF_SIZE_CENTRE);
    }
}

int CQvGeoflateRekt::GetShadowPoints(double x0, double z0, double& x1, double& z1, double& x2, double& z2) const
{
    const double xl = GetSideLength(GF_SIDE_LEFT, GF_SIZE_CENTRE);
    const double xr = GetSideLength(GF_SIDE_RIGHT, GF_SIZE_CENTRE);
    const double zt = GetSideLength(GF_SIDE_TOP, GF_SIZE_CENTRE);
    const double zb = GetSideLength(GF_SIDE_BOTTOM, GF_SIZE_CENTRE);
    // The comparisons are strict, so a point on an edge counts as inside and gets 0.
    const bool left = x0 < xl;
    const bool right = x0 > xr;
    const bool above = z0 < zt;
    const bool below = z0 > zb;
    const auto answer = [&](double ax, double az, double bx, double bz) {
        x1 = ax;
        z1 = az;
        x2 = bx;
        z2 = bz;
        return 1;
    };
    if (left) {
        if (above)
            return answer(xl, zb, xr, zt);
        if (below)
            return answer(xr, zb, xl, zt);
        // For a 400 by 400 rectangle about (0, 0) seen from (-1000, 0) this gives (-200, 200) and
        // then (-200, -200): the lower corner first, as z grows downwards.
        return answer(xl, zb, xl, zt);
    }
    if (right) {
        if (above)
            return answer(xl, zt, xr, zb);
        if (below)
            return answer(xr, zt, xl, zb);
        return answer(xr, zt, xr, zb);
    }
    if (above)
        return answer(xl, zt, xr, zt);
    if (below)
        return answer(xr, zb, xl, zb);
    return 0; // the point lies inside
}
