// The section values of a polygon given by its vertices in order (closed
// from the last vertex to the first), clockwise or anticlockwise alike.
#pragma once

#include <vector>

struct PolygonPoint {
    double x = 0.0; // horizontal ("Z")
    double y = 0.0; // vertical ("Y")
};

struct PolygonValues {
    double area = 0.0;       // absolute
    double inertia = 0.0;    // second moment about the horizontal axis through the centroid
    double perimeter = 0.0;
    double centroid = 0.0;   // height of the centroid above the lowest point
    double minY = 0.0;
    double maxY = 0.0;
    double minX = 0.0;
    double maxX = 0.0;
};

PolygonValues ComputePolygonValues(const std::vector<PolygonPoint>& points);

// The polygon's area between two heights (absolute coordinates).
double PolygonAreaBetween(const std::vector<PolygonPoint>& points, double y1, double y2);

// The leftmost and the rightmost point of the polygon's outline at a height
// (absolute coordinates); false when the height misses the polygon.
bool PolygonFacesAt(const std::vector<PolygonPoint>& points, double y, double& left, double& right);
