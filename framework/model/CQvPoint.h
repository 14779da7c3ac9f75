// A point of a figure in world coordinates (floats, y growing upwards).
#pragma once

#include "platform/base/CObject.h"

class CQvPoint : public CObject {
    DECLARE_DYNAMIC(CQvPoint)
public:
    CQvPoint() = default;
    CQvPoint(float px, float py) : x(px), y(py) {}
    CQvPoint(const CQvPoint&) = default;
    CQvPoint& operator=(const CQvPoint&) = default;

    bool operator==(const CQvPoint& o) const { return x == o.x && y == o.y; }
    bool operator!=(const CQvPoint& o) const { return !(*this == o); }

    float x = 0;
    float y = 0;
};
