/*
 * Computes the corner points of L-shaped and T-shaped frame outlines in device units and fills
 * them as grey polygons. The point functions write into an array owned by the caller and return
 * how many entries they filled, six for an L and eight for a T. That array and count feed the
 * polygon call and can serve later drawing on the same outline.
 */
#include "programs/rozezud/ui/FrameCornerOutline.h"
#include "programs/rozezud/ui/DeviceUnits.h"
#include "programs/rozezud/ui/CDrawObject.h"
#include "programs/rozezud/ui/FrameResultFields.h"

#include "programs/rozezud/model/CDiskDoc.h"

#include <algorithm>
#include <cmath>

namespace {

POINT At(double x, double y) { return DevicePoint(x, y); }

// The six corners of an L whose beam is beam long and column column long (drawn units).
int LPoints(const CRammeDoc& d, double s, double x0, double y0, double beam, double column, POINT* p)
{
    const double a = std::fabs(s);
    p[0] = At(x0, y0);
    p[1] = At(x0 + beam, y0);
    // Reusing the converted x of p[1] keeps the beam's end exactly vertical; p[5] does the same
    // with the y of p[4].
    p[2] = At(p[1].x, y0 + s * d.hx);
    p[3] = At(x0 + a * d.hy, y0 + s * d.hx);
    p[4] = At(x0 + a * d.hy, y0 + column);
    p[5] = At(x0, p[4].y);
    return 6;
}

} // namespace

int CornerOutlinePoints(const CRammeDoc& d, double s, double x0, double y0, POINT* points)
{
    // With hx = 350 and hy = 300 the beam is 420 + 300 = 720 mm long and the column 350 + 360 =
    // 710 mm.
    return LPoints(d, s, x0, y0, std::fabs(s) * (1.2 * d.hx + d.hy), s * (d.hx + 1.2 * d.hy), points);
}

int TOutlinePoints(const CRammeDoc& d, double s, double x0, double y0, POINT* p)
{
    const double a = std::fabs(s);
    const double XR = x0 + a * (2.4 * d.hx + d.hy);
    // For the same sizes the beam is 1140 mm long and the column spans 420 to 720 mm, centred on
    // 570. The left edge is taken from the already truncated right one.
    const double XCR = std::trunc(x0 + 0.5 * (a * d.hy + a * (2.4 * d.hx + d.hy)));
    const double XCL = std::trunc(XCR - a * d.hy);
    const double YB = y0 + s * d.hx;
    const double YE = y0 + s * (d.hx + 1.2 * d.hy);
    p[0] = At(x0, y0);
    p[1] = At(XR, y0);
    p[2] = At(XR, YB);
    p[3] = At(XCR, YB);
    p[4] = At(XCR, YE);
    p[5] = At(XCL, YE);
    p[6] = At(XCL, YB);
    p[7] = At(x0, YB);
    return 8;
}

int JointOutlinePoints(const CRammeDoc& d, const CRammeRes& r, double s, double x0, double y0, POINT* points)
{
    return LPoints(d, s, x0, y0, std::fabs(s) * FrameResult::BeamLength(r), s * FrameResult::ColumnLength(r),
                   points);
}

void DrawFrameOutline(CDrawObject& object, const POINT* points, int count)
{
    object.SetBrushColor(RGB(192, 192, 192));
    object.DrawPolygon(points, count);
}

int DrawJointOutline(CDrawObject& object, const CDiskDoc& doc, const CRammeDoc& d, const CRammeRes& r, double s,
                     double x0, double y0, POINT* points)
{
    const double E0 = std::max(std::trunc(doc.GetModelHeight(0)), std::trunc(doc.GetModelWidth(0)));
    // No text is written here; the font is left set for labels drawn afterwards. Its height takes
    // the sign of s.
    object.SetFont(DeviceUnits(s * E0 * doc.m_dTextScale * 0.025), 0, 0, 0, 0, 0, "Arial");
    const int count = JointOutlinePoints(d, r, s, x0, y0, points);
    DrawFrameOutline(object, points, count);
    return count;
}
