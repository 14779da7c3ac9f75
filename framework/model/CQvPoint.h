// A point of a figure in world coordinates (floats, y growing upwards);
// made from constants, a constant (a static one is there before any code
// runs).
#pragma once

#include "platform/base/CObject.h"

class CQvPoint : public CObject {
    DECLARE_DYNAMIC(CQvPoint)
public:
    CQvPoint() = default;
    constexpr CQvPoint(float px, float py) : x(px), y(py) {}
    // Written out: GCC 12 takes a defaulted one for a constant expression's
    // and then refuses points in a braced list.
    ~CQvPoint() override {}
    CQvPoint(const CQvPoint&) = default;
    CQvPoint& operator=(const CQvPoint&) = default;

    bool operator==(const CQvPoint& o) const { return x == o.x && y == o.y; }
    bool operator!=(const CQvPoint& o) const { return !(*this == o); }

    float x = 0;
    float y = 0;
};
