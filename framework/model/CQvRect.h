// Two corners in world coordinates.
#pragma once

#include "framework/model/CQvPoint.h"

// Keeps two corners just as they are given: the constructors neither order nor check them, so m_p1
// may lie on any side of m_p2.
class CQvRect : public CObject {
    DECLARE_DYNAMIC(CQvRect)
public:
    CQvRect() = default;
    CQvRect(float x1, float y1, float x2, float y2) : m_p1(x1, y1), m_p2(x2, y2) {}
    CQvRect(const CQvPoint& p1, const CQvPoint& p2) : m_p1(p1), m_p2(p2) {}
    CQvRect(const CQvRect&) = default;
    CQvRect& operator=(const CQvRect&) = default;

    CQvPoint m_p1;
    CQvPoint m_p2;
};
