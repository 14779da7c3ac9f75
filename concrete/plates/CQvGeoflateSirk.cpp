/*
 * Gives the side coordinates of a circle as one of three squares, and its tangent points from a
 * point outside.
 */
#include "concrete/plates/CQvGeoflateSirk.h"

#include <algorithm>
#include <cmath>
#include <numbers>

IMPLEMENT_SERIAL(CQvGeoflateSirk, CQvGeoFlate, 510 | VERSIONABLE_SCHEMA)

double CQvGeoflateSirk::GetSideLength(int side, int sizeKind) const
{
    double size = 0.0;
    // The square has side d times the root of pi/4, so a diameter of 400 counts as about 354.
    if (sizeKind == GF_SIZE_EQUAL_AREA)
        size = std::sqrt(std::numbers::pi / 4.0 * m_diameter * m_diameter);
    else if (sizeKind == GF_SIZE_CIRCUMSCRIBED)
        size = m_diameter;
    switch (side) {
    case GF_SIDE_RIGHT:
        return m_x + size / 2.0;
    case GF_SIDE_TOP:
        return m_z - size / 2.0;
    case GF_SIDE_LEFT:
        return m_x - size / 2.0;
    case GF_SIDE_BOTTOM:
        return m_z + size / 2.0;
    default:
        return CQvGeoFlate::GetSideLength(side, GF_SIZE_CENTRE);
    }
}

int CQvGeoflateSirk::GetShadowPoints(double x0, double z0, double& x1, double& z1, double& x2, double& z2) const
{
    const double r = m_diameter / 2.0;
    const double dx = m_x - x0;
    const double dz = m_z - z0;
    const double dist2 = dx * dx + dz * dz;
    // Inside the circle; at the centre of a circle of no size the tangents
    // have no direction either.
    if (dist2 - r * r < 0.0 || !(dist2 > 0.0))
        return 0;
    const double h = std::sqrt(dist2 - r * r);
    // Z grows downwards, so dz changes sign here and the sines are subtracted below; angles then
    // run counterclockwise as drawn.
    const double g = std::atan2(-dz, dx);
    // For a radius of 300 and a centre 500 to the right, h is 400 and the points lie at (320, 240)
    // and (320, -240) from the viewpoint. The limit of 1 keeps rounding from giving asin an
    // invalid argument when the point is on the circle.
    const double l = std::asin(std::min(1.0, r / std::sqrt(dist2)));
    x1 = x0 + h * std::cos(g - l);
    z1 = z0 - h * std::sin(g - l);
    x2 = x0 + h * std::cos(g + l);
    z2 = z0 - h * std::sin(g + l);
    return 1;
}
