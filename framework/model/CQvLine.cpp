/*
 * Computes length, slope, perpendiculars, points and direction of a line from its two end points.
 * SlopeIntercept settles which lines count as vertical or horizontal, and Perpendicular and
 * PointOnLine build on the parameters it gives.
 */
#include "framework/model/CQvLine.h"

#include "framework/model/QvHelpers.h"

#include <cmath>

IMPLEMENT_DYNAMIC(CQvLine, CQvRect)

float CQvLine::Length() const
{
    const float dx = m_p2.x - m_p1.x;
    const float dy = m_p2.y - m_p1.y;
    return std::sqrt(dx * dx + dy * dy);
}

CQvLineParams CQvLine::SlopeIntercept() const
{
    const float dx = m_p2.x - m_p1.x;
    const float dy = m_p2.y - m_p1.y;
    // A dx of 1 with a dy of 200 counts as vertical. The test for 0 also catches two equal points
    // and keeps the division below defined.
    if (std::fabs(dx) * 100 < std::fabs(dy) || dx == 0)
        return CQvLineParams{0, m_p1.x, true};
    if (std::fabs(dx) > 100 * std::fabs(dy))
        return CQvLineParams{0, m_p1.y, false};
    const float m = dy / dx;
    return CQvLineParams{m, m_p1.y - m * m_p1.x, false};
}

CQvLineParams CQvLine::Perpendicular(const CQvPoint& p) const
{
    const CQvLineParams line = SlopeIntercept();
    if (line.vertical)
        return CQvLineParams{0, p.y, false};
    if (line.m != 0) {
        // Slopes multiply to -1: for slope 2 through (4, 1) this gives m -0.5 and b 3.
        const float m = -1 / line.m;
        return CQvLineParams{m, p.y - m * p.x, false};
    }
    return CQvLineParams{0, p.x, true};
}

CQvPoint CQvLine::PointOnLine(const CQvLineParams& line, const CQvPoint& p, float distance)
{
    if (line.vertical)
        return CQvPoint(p.x, p.y + distance);
    if (line.m == 0)
        return CQvPoint(p.x + distance, p.y);
    // Scales the step along x so that the whole step has the given length: slope 0.75 and distance
    // 5 move by 4 in x and 3 in y.
    const float dx = distance / std::sqrt(1 + line.m * line.m);
    return CQvPoint(p.x + dx, p.y + line.m * dx);
}

CQvPoint CQvLine::PointAt(float distance, bool fromStart) const
{
    const float length = Length();
    if (length == 0)
        return m_p1;
    const CQvPoint& from = fromStart ? m_p1 : m_p2;
    const CQvPoint& to = fromStart ? m_p2 : m_p1;
    // Not limited to 0..1, so a negative distance or one beyond the length gives a point outside
    // the segment.
    const float f = distance / length;
    return CQvPoint(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f);
}

int CQvLine::LineAngle() const
{
    if (m_p1.y == m_p2.y)
        return 0;
    if (m_p1.x == m_p2.x)
        return 900;
    const double degrees = std::atan2(m_p2.y - m_p1.y, m_p2.x - m_p1.x) * 180.0 / M_PI;
    const int angle = RoundNearest(10 * degrees);
    // atan2 answers -180 to 180 degrees; from (0, 0) to (1, -1) the -450 becomes 3150.
    return angle < 0 ? angle + 3600 : angle;
}
