/*
 * Gives an opening an effective width and length for one load centre and keeps the two shadow
 * points found from a given point. AdjustForLoadArea saves the shape's sizes before it writes the
 * effective ones, and Restore writes them back, so each adjustment needs its Restore before the
 * next one overwrites the saved pair. ComputeShadow uses whatever size the shape has when it is
 * called, which is the effective size only between those two calls.
 */
#include "concrete/plates/CBPlateUtsparing.h"

#include "concrete/plates/CQvGeoFlate.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(CBPlateUtsparing, CQvFlateRec, 510 | VERSIONABLE_SCHEMA)

namespace {

// A side that exceeds the other by this much makes the shape elongated,
// and a centre this close inside a side counts as beside it, mm.
constexpr double kElongation = 1.0;

} // namespace

int CBPlateUtsparing::AdjustForLoadArea(double limit, double xL, double zL)
{
    CQvGeoFlate* shape = GetShape();
    if (!shape || shape->GetShapeKind() == GF_CIRCLE)
        return 0;
    const double left = shape->GetSideLength(GF_SIDE_LEFT, GF_SIZE_CIRCUMSCRIBED);
    const double right = shape->GetSideLength(GF_SIDE_RIGHT, GF_SIZE_CIRCUMSCRIBED);
    const double top = shape->GetSideLength(GF_SIDE_TOP, GF_SIZE_CIRCUMSCRIBED);
    const double bottom = shape->GetSideLength(GF_SIDE_BOTTOM, GF_SIZE_CIRCUMSCRIBED);
    const double w = right - left;
    // z grows from the top side to the bottom side, so the length is bottom less top.
    const double h = bottom - top;
    const bool besideX = xL < left || xL > right;
    const bool besideZ = zL < top || zL > bottom;
    if (besideX == besideZ)
        return 0; // diagonally off, or the centre inside
    double width = w;
    double length = h;
    if (besideX) {
        if (w < h + kElongation)
            return 0;
        // With x sides at 0 and 1000, a height of 200, the centre at x = 1200 and a limit of 300,
        // the part from 900 to 1000 remains: width 100, length sqrt(100 * 200), about 141.
        width = xL > right - kElongation ? right - std::max(left, xL - limit) : std::min(right, xL + limit) - left;
        length = std::sqrt(width * h);
    } else {
        if (h < w + kElongation)
            return 0;
        length = zL > bottom - kElongation ? bottom - std::max(top, zL - limit) : std::min(bottom, zL + limit) - top;
        width = std::sqrt(length * w);
    }
    m_savedWidth = shape->GetFloat(GF_WIDTH);
    m_savedLength = shape->GetFloat(GF_LENGTH);
    shape->PutFloat(static_cast<float>(width), GF_WIDTH);
    shape->PutFloat(static_cast<float>(length), GF_LENGTH);
    m_adjusted = true;
    return 1;
}

int CBPlateUtsparing::ComputeShadow(double x0, double z0)
{
    const CQvGeoFlate* shape = GetShape();
    return shape ? shape->GetShadowPoints(x0, z0, m_shadow[0], m_shadow[1], m_shadow[2], m_shadow[3]) : 0;
}

void CBPlateUtsparing::Restore()
{
    // Without the flag, a call with no adjustment before it would write the zeroed saved sizes
    // into the shape.
    if (m_adjusted) {
        if (CQvGeoFlate* shape = GetShape()) {
            shape->PutFloat(m_savedWidth, GF_WIDTH);
            shape->PutFloat(m_savedLength, GF_LENGTH);
        }
    }
    m_adjusted = false;
    m_savedWidth = 0.0f;
    m_savedLength = 0.0f;
}

void CBPlateUtsparing::GetShadow(double& x1, double& z1, double& x2, double& z2) const
{
    x1 = m_shadow[0];
    z1 = m_shadow[1];
    x2 = m_shadow[2];
    z2 = m_shadow[3];
}
