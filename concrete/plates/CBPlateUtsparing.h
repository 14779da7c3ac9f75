// An opening in a plate (list 312): an area whose shape a punching check
// may take at an effective size while it looks at one load area, and
// whose two shadow points bound it as seen from the load area's centre.
#pragma once

#include "concrete/plates/CQvFlateRec.h"

class CBPlateUtsparing : public CQvFlateRec {
    DECLARE_SERIAL(CBPlateUtsparing)
public:
    CBPlateUtsparing() = default;

    // An elongated rectangle beside the load centre (outside its x range
    // only, or its z range only) counts with the part of its long side
    // within the limit of the centre and, across, the geometric mean of
    // that part and its short side; its width and length are saved first.
    // A circle, a square and a rectangle diagonally off the centre stay as
    // they are. 1 when adjusted.
    int AdjustForLoadArea(double limit, double xL, double zL);
    // The shadow points of the shape from the point; 0 when it lies inside.
    int ComputeShadow(double x0, double z0);
    // The saved width and length go back into the shape.
    void Restore();

    bool IsAdjusted() const { return m_adjusted; }
    // The shadow points: first as a perimeter running counterclockwise
    // meets their rays, then second.
    void GetShadow(double& x1, double& z1, double& x2, double& z2) const;

private:
    bool m_adjusted = false; // not stored
    float m_savedWidth = 0.0f;
    float m_savedLength = 0.0f;
    double m_shadow[4] = {};
};
