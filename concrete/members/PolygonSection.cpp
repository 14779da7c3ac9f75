/*
 * Computes section values of a polygon by summing over its edges, and answers what lies between
 * two heights or at one height. Each loop closes the outline by taking the first vertex after the
 * last. The area between heights comes from clipping the polygon twice and measuring what remains.
 */
#include "concrete/members/PolygonSection.h"

#include <algorithm>
#include <cmath>

namespace {

// The polygon's part on one side of a horizontal line (Sutherland-Hodgman):
// above the line when keepAbove, else below it.
std::vector<PolygonPoint> ClipAtHeight(const std::vector<PolygonPoint>& points, double level, bool keepAbove)
{
    std::vector<PolygonPoint> result;
    const std::size_t n = points.size();
    const auto inside = [&](const PolygonPoint& p) { return keepAbove ? p.y >= level : p.y <= level; };
    for (std::size_t i = 0; i < n; ++i) {
        const PolygonPoint& a = points[i];
        const PolygonPoint& b = points[(i + 1) % n];
        const bool aIn = inside(a);
        const bool bIn = inside(b);
        // A vertex exactly on the line counts as inside for either side, so it is kept without an
        // extra crossing point.
        if (aIn)
            result.push_back(a);
        if (aIn != bIn) {
            // The ends lie on different sides, so their heights differ and the divisor is not
            // zero.
            const double t = (level - a.y) / (b.y - a.y);
            result.push_back({a.x + t * (b.x - a.x), level});
        }
    }
    return result;
}

// Positive for anticlockwise vertices, negative for clockwise ones.
double SignedArea(const std::vector<PolygonPoint>& points)
{
    double sum = 0.0;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const PolygonPoint& a = points[i];
        const PolygonPoint& b = points[(i + 1) % n];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum / 2.0;
}

} // namespace

PolygonValues ComputePolygonValues(const std::vector<PolygonPoint>& points)
{
    PolygonValues v;
    if (points.empty())
        return v;
    double area = 0.0;
    double first = 0.0;
    double second = 0.0;
    v.minY = v.maxY = points[0].y;
    v.minX = v.maxX = points[0].x;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const PolygonPoint& p1 = points[i];
        const PolygonPoint& p2 = points[(i + 1) % n];
        const double f = p2.y * p1.x - p2.x * p1.y;
        area += f / 2.0;
        first += f * (p1.y + p2.y) / 6.0;
        second += f * (p1.y * p1.y + p2.y * p2.y + p1.y * p2.y) / 12.0;
        v.perimeter += std::hypot(p1.x - p2.x, p1.y - p2.y);
        v.minY = std::min(v.minY, p1.y);
        v.maxY = std::max(v.maxY, p1.y);
        v.minX = std::min(v.minX, p1.x);
        v.maxX = std::max(v.maxX, p1.x);
    }
    v.area = std::fabs(area);
    // Area and first moment change sign together with the vertex order, so their quotient does
    // not. An area below 1 takes 0 instead of dividing by almost nothing.
    const double centroid = v.area < 1.0 ? 0.0 : first / area;
    // Moves the second moment from the line y = 0 to the centroid. A 300 x 600 rectangle standing
    // on y = 0 gives 2.16e10 - 300 x 300 x 180000 = 5.4e9.
    v.inertia = std::fabs(second) - centroid * centroid * v.area;
    v.centroid = centroid - v.minY;
    return v;
}

double PolygonAreaBetween(const std::vector<PolygonPoint>& points, double y1, double y2)
{
    if (points.size() < 3 || y2 <= y1)
        return 0.0;
    return std::fabs(SignedArea(ClipAtHeight(ClipAtHeight(points, y1, true), y2, false)));
}

bool PolygonFacesAt(const std::vector<PolygonPoint>& points, double y, double& left, double& right)
{
    bool found = false;
    const std::size_t n = points.size();
    const auto take = [&](double x) {
        left = found ? std::min(left, x) : x;
        right = found ? std::max(right, x) : x;
        found = true;
    };
    for (std::size_t i = 0; i < n; ++i) {
        const PolygonPoint& a = points[i];
        const PolygonPoint& b = points[(i + 1) % n];
        // Both ends are included, so a height through a vertex finds both edges that meet there;
        // take merges the repeated point.
        if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y))
            continue;
        // A horizontal edge would divide by zero below, so its two ends are taken.
        if (a.y == b.y) {
            take(a.x);
            take(b.x);
        } else {
            take(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
        }
    }
    return found;
}
