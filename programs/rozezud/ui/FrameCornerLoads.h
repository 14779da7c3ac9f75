// The loads of a frame corner drawn in blue on its outline: at the joint
// (or the T-joint's left beam end) the moment M1, shear force V1 and normal
// force N1, at the beam's free end and the column's free end their
// counterparts "M(x)", "V(x)", "N(x)" and "M(y)", "V(y)", "N(y)". Force
// arrows are as long as k times the larger section depth for the largest
// force; a force under 40 % of the largest still gets 40 % of the arrow.
// A moment is a turning arrow whose sense ("T" or "-T") shows its sign.
//
// The plot, the load input page and the report draw the same symbols with
// their own k, text height and arrow form.
#pragma once

#include "platform/base/GdiTypes.h"

class CDrawObject;
class CRammeDoc;

struct FrameLoadForm {
    double k;    // the longest arrow over the drawn section depth
    int fh;      // text height (negative on a report page)
    bool report; // the report page's arrows, drawn for a y axis that grows upward
};

// The loads of an L-shaped corner on its six outline points.
void DrawFrameLoadsL(CDrawObject& object, const CRammeDoc& d, double s, const POINT* points, int count,
                     const FrameLoadForm& form);
// The loads of a T-joint on its eight outline points.
void DrawFrameLoadsT(CDrawObject& object, const CRammeDoc& d, double s, const POINT* points, int count,
                     const FrameLoadForm& form);
