// The grey outlines of a frame corner that the load and reinforcement
// pictures draw on: the L-shaped corner from its input, the T-joint, and the
// L-shaped joint region of a calculated corner. Each fills whole-number
// points (coordinates truncated toward zero) and answers their count, 6 for
// the L and 8 for the T.
//
// (x0, y0) is the outer top-left corner; s is the scale in logical units per
// mm, negative on a report page whose y grows upward. Lengths along x are
// drawn with |s|, along y with s.
#pragma once

#include "platform/base/GdiTypes.h"

class CDiskDoc;
class CDrawObject;
class CRammeDoc;
class CRammeRes;

constexpr int kFrameOutlinePoints = 8;

// The L of the input: the beam reaches 1.2 hx beyond the column's face and
// the column 1.2 hy below the beam's underside.
int CornerOutlinePoints(const CRammeDoc& d, double s, double x0, double y0, POINT* points);
// The T: a beam 2.4 hx + hy long with the column hanging centred under it.
int TOutlinePoints(const CRammeDoc& d, double s, double x0, double y0, POINT* points);
// The L of the joint region the calculation drew its stress field in.
int JointOutlinePoints(const CRammeDoc& d, const CRammeRes& r, double s, double x0, double y0, POINT* points);

// Fills the outline with the concrete's grey.
void DrawFrameOutline(CDrawObject& object, const POINT* points, int count);

// The font of the pictures drawn on the joint region (height
// trunc(s E0 TextScale 0.025), E0 the larger model extent), then the outline.
int DrawJointOutline(CDrawObject& object, const CDiskDoc& doc, const CRammeDoc& d, const CRammeRes& r, double s,
                     double x0, double y0, POINT* points);
