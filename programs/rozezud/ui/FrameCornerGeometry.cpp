#include "programs/rozezud/ui/FrameCornerGeometry.h"
#include "programs/rozezud/ui/DeviceUnits.h"
#include "programs/rozezud/ui/CDrawObject.h"

#include "programs/rozezud/model/CRammeDoc.h"
#include "programs/rozezud/model/NumberText.h"

#include <cmath>

namespace {

const COLORREF kConcrete = RGB(192, 192, 192);

POINT At(double x, double y) { return DevicePoint(x, y); }

// A dimension's symbol and where its text stands, in text heights.
struct Dimension {
    LPCTSTR symbol;
    double offset;
    double shift;
};

// Beam across, beam along, column along, column across.
struct Dimensions {
    Dimension beamDepth, beamWidth, columnWidth, columnDepth;
};

Dimensions DimensionsOf(FrameGeometryForm form, bool tJoint)
{
    switch (form) {
    case FrameGeometryForm::Plot:
        return {{tJoint ? "hb=" : "hx=", 0.3, 0.5}, {"b=", 0.3, tJoint ? 0.5 : 1.0}, {"b=", 0.3, 0.5},
                {tJoint ? "hs=" : "hy=", 0.3, 1.1}};
    case FrameGeometryForm::Page:
        if (tJoint)
            return {{"hb", -1, 0}, {"bb", 0.3, 0}, {"bs", 0.3, 0}, {"hs", 0.3, 0}};
        return {{"hx", 0.3, 0}, {"b", 0.3, 0}, {"b", 0.3, 0}, {"hy", 0.3, 0}};
    case FrameGeometryForm::Report:
    default:
        return {{tJoint ? "hb" : "hx", 0.5, -0.3}, {"b", 0.3, 0}, {"b", tJoint ? 0.5 : 0.3, -0.3},
                {tJoint ? "hs" : "hy", 0.3, 0}};
    }
}

void DrawRectangle(CDrawObject& o, int x1, int y1, int x2, int y2)
{
    const POINT corners[4] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    o.SetBrushColor(kConcrete);
    o.DrawPolygon(corners, 4);
}

// The two sections and their dimensions. xs is the left edge of the beam's
// section, xc that of the column's; LC the column's drawn length.
void DrawSections(CDrawObject& o, const CRammeDoc& d, double s, double y0, double xs, double xc, double LC, int fh,
                  FrameGeometryForm form, bool tJoint)
{
    const double a = std::fabs(s);
    const Dimensions dims = DimensionsOf(form, tJoint);
    const bool values = form == FrameGeometryForm::Plot;
    auto text = [&](const Dimension& dim, double value) {
        return values ? CString(dim.symbol) + DoubleToText(value, 0) : CString(dim.symbol);
    };
    // The vertical dimensions stand outside the section's right edge; in the
    // report 2t inside it, on the page's T-joint left of the beam's section.
    const double side = form == FrameGeometryForm::Report ? -1 : 1;

    const int X1 = DeviceUnits(xs);
    const int X2 = DeviceUnits(X1 + a * d.b);
    const int Y0 = DeviceUnits(y0);
    const int Y1 = DeviceUnits(Y0 + s * d.hx);
    DrawRectangle(o, X1, Y0, X2, Y1);
    o.SetFont(fh, 0, 0, 0, 0, 0, "Arial");
    const double t = 0.07 * (Y1 - Y0);
    const double xDepth = form == FrameGeometryForm::Page && tJoint ? xs - 2 * t : X2 + side * 2 * t;
    o.DrawDimension(xDepth, Y0, xDepth, Y1, t, text(dims.beamDepth, d.hx), dims.beamDepth.offset * fh,
                    dims.beamDepth.shift * fh);
    o.DrawDimension(X1, Y1 + 2 * t, X2, Y1 + 2 * t, t, text(dims.beamWidth, d.b), dims.beamWidth.offset * fh,
                    dims.beamWidth.shift * fh);

    const double ys = y0 + LC + 0.5 * s * d.hy;
    const int C1 = DeviceUnits(xc);
    const int C2 = DeviceUnits(xc + a * d.hy);
    const int R1 = DeviceUnits(ys);
    const int R2 = DeviceUnits(ys + s * d.b);
    DrawRectangle(o, C1, R1, C2, R2);
    const double xWidth = C2 + side * 2 * t;
    o.DrawDimension(xWidth, R1, xWidth, R2, t, text(dims.columnWidth, d.b), dims.columnWidth.offset * fh,
                    dims.columnWidth.shift * fh);
    o.DrawDimension(C1, R2 + 2 * t, C2, R2 + 2 * t, t, text(dims.columnDepth, d.hy), dims.columnDepth.offset * fh,
                    dims.columnDepth.shift * fh);
}

} // namespace

void DrawFrameGeometryL(CDrawObject& o, const CRammeDoc& d, double s, double x0, double y0, int fh,
                        FrameGeometryForm form)
{
    const double a = std::fabs(s);
    const double LB = a * (1.2 * d.hx + d.hy);
    const double LC = s * (1.2 * d.hy + d.hx);
    if (d.hy < 0.2 || d.hx < 0.2 || d.b < 0.2)
        return;
    const POINT outline[6] = {At(x0, y0),
                              At(x0 + LB, y0),
                              At(x0 + LB, y0 + s * d.hx),
                              At(x0 + a * d.hy, y0 + s * d.hx),
                              At(x0 + a * d.hy, y0 + LC),
                              At(x0, y0 + LC)};
    o.SetBrushColor(kConcrete);
    o.DrawPolygon(outline, 6);
    // The column's section stands under the column's outer face, x0 itself
    // rather than x0 given back by the sum, which may fall a unit short.
    DrawSections(o, d, s, y0, x0 + LB + 0.5 * a * d.hx, x0, LC, fh, form, false);
}

void DrawFrameGeometryT(CDrawObject& o, const CRammeDoc& d, double s, double x0, double y0, int fh,
                        FrameGeometryForm form)
{
    // A T-joint read from a file may carry sizes the pages never store: no
    // picture then, as for the L-shaped corner.
    if (d.hy < 0.2 || d.hx < 0.2 || d.b < 0.2)
        return;
    const double a = std::fabs(s);
    const double LB = a * (2.4 * d.hx + d.hy);
    const double LC = s * (1.2 * d.hy + d.hx);
    const LONG XL = DeviceUnits(x0), YT = DeviceUnits(y0);
    const LONG XR = DeviceUnits(x0 + LB), YB = DeviceUnits(y0 + s * d.hx);
    const LONG XCR = DeviceUnits(x0 + 0.5 * (a * d.hy + LB));
    const LONG YE = DeviceUnits(y0 + LC);
    const LONG XCL = DeviceUnits(XCR - a * d.hy);
    const POINT outline[8] = {{XL, YT}, {XR, YT}, {XR, YB}, {XCR, YB}, {XCR, YE}, {XCL, YE}, {XCL, YB}, {XL, YB}};
    o.SetBrushColor(kConcrete);
    o.DrawPolygon(outline, 8);
    const double xs = x0 + LB + 0.5 * a * d.hx;
    DrawSections(o, d, s, y0, xs, x0 + 0.5 * LB - 0.5 * a * d.hy, LC, fh, form, true);
}
