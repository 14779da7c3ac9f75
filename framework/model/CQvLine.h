// A line of a figure from its first to its second point, with the geometry
// the composite marks (dimension ticks, arrowheads, scales) are built from.
#pragma once

#include "framework/model/CQvRect.h"

// A line by slope and intercept: y = m x + b, or x = b when vertical.
struct CQvLineParams {
    float m = 0;
    float b = 0;
    bool vertical = false;
};

class CQvLine : public CQvRect {
    DECLARE_DYNAMIC(CQvLine)
public:
    using CQvRect::CQvRect;
    CQvLine() = default;

    float Length() const;
    // Vertical when |dx| x 100 < |dy| or dx is 0 (b is then x1); horizontal
    // (m 0, b y1) when |dx| > 100 x |dy|.
    CQvLineParams SlopeIntercept() const;
    // The line through the point perpendicular to this one.
    CQvLineParams Perpendicular(const CQvPoint& p) const;
    // The point at the signed distance from p along the given line: in y on
    // a vertical line, else towards increasing x.
    static CQvPoint PointOnLine(const CQvLineParams& line, const CQvPoint& p, float distance);
    // The point at the distance from the first point towards the second, or
    // from the second towards the first; the point itself for a line of
    // length 0.
    CQvPoint PointAt(float distance, bool fromStart) const;
    // Direction in tenths of a degree, 0..3599, counter-clockwise from the
    // x axis.
    int LineAngle() const;
};
