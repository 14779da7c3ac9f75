/*
 * Draws a corbel for the plot pane in a picture of 1000 by 1000 units with its origin at 500, 500.
 * The view's plot mode selects the picture: dimensions, loads, the two sets of bars side by side,
 * or the strut-and-tie model. Draw sets the scale and position, DrawGeometry draws the outline,
 * and the details follow with the same scale. DrawGeometry takes x and y by reference, so what
 * follows it uses the position as it stands after the outline.
 */
#include "programs/rozezud/ui/CDrawing.h"
#include "programs/rozezud/ui/DeviceUnits.h"
#include "programs/rozezud/ui/CorbelBars.h"
#include "programs/rozezud/ui/CorbelOutline.h"
#include "programs/rozezud/ui/CorbelStrutTie.h"
#include "programs/rozezud/ui/IPlotWindow.h"

#include "programs/rozezud/model/CDiskDoc.h"
#include "programs/rozezud/model/NumberText.h"

#include <algorithm>
#include <cmath>

namespace {

const COLORREF kLoad = RGB(0, 0, 255);

// A load of less than a fifth of the larger one still gets a fifth of the
// full arrow.
double AtLeastAFifth(double load, double largest)
{
    // With loads of 100 and 5 the smaller one becomes 20. A load within 0.00001 of zero stays as
    // it is, so that DrawLoads can leave out its arrow.
    if (load > 0.00001 && load < 0.2 * largest)
        return 0.2 * largest;
    if (load < -0.00001 && load > -0.2 * largest)
        return -0.2 * largest;
    return load;
}

} // namespace

CDrawing::CDrawing(const CDiskDoc* doc) : m_pDoc(doc)
{
    SetSize(1000, 1000);
    SetOrigin(500, 500);
}

// Without a view the mode is 0, which draws nothing.
int CDrawing::PlotMode() const { return GetView() ? GetView()->GetPlotMode() : 0; }

int CDrawing::TextHeight(const CKonsDoc& k, double s) const
{
    // Text never gets lower than 30 units: at a text scale of 1, h * s = 500 gives about 50, while
    // 200 would give 20 and is raised to 30.
    return std::max(DeviceUnits(m_pDoc->m_dTextScale * k.h * s * 0.1), 30);
}

void CDrawing::Draw()
{
    SetPenColor(RGB(0, 0, 0));
    SetPenWidth(1);
    SetPenStyle(0);
    double x = 500, y = 500;
    if (!m_pDoc)
        return;
    const double Hm = m_pDoc->GetModelHeight(0);
    const double Wm = m_pDoc->GetModelWidth(0);
    double s = 800 / std::max(Hm, Wm);
    if (m_pDoc->m_nElementType != ELEMENT_CORBEL || !m_pDoc->GetKonsDoc())
        return;
    const CKonsDoc& k = *m_pDoc->GetKonsDoc();
    const CKonsRes* res = m_pDoc->GetKonsRes();
    switch (PlotMode()) {
    case 1:
        DrawGeometry(k, s, x, y, true, 0);
        break;
    case 2:
        DrawGeometry(k, s, x, y, false, 0);
        DrawLoads(k, s, x, y);
        break;
    case 3: {
        if (!res)
            return;
        const double ext = ColumnExtension(k, *res);
        // Two pictures share the width, so the model width counts twice: Hm = 1000 and Wm = 800
        // give s = 800 / 1600 = 0.5, and the second picture stands 400 units to the right of the
        // first.
        s = 800 / std::max(Hm, 2 * Wm);
        x = 300;
        y = 500;
        DrawGeometry(k, s, x, y, false, ext);
        CorbelBars(*this, *m_pDoc, s, x, y, ext, false).DrawPrimary(m_pDoc->GetOptions().AnchorageType);
        x += s * Wm;
        // Set again because the first DrawGeometry call had y by reference.
        y = 500;
        DrawGeometry(k, s, x, y, false, ext);
        CorbelBars(*this, *m_pDoc, s, x, y, ext, false).DrawSecondary();
        break;
    }
    case 4:
        DrawGeometry(k, s, x, y, false, 0);
        if (res && res->ResultCode == 2)
            CorbelStrutTie(*this, *m_pDoc, s, x, y, false).DrawVertical();
        else if (res && res->ResultCode == 3)
            CorbelStrutTie(*this, *m_pDoc, s, x, y, false).DrawHorizontal();
        break;
    default:
        break;
    }
}

void CDrawing::DrawGeometry(const CKonsDoc& k, double s, double& x, double& y, bool dimensions, double ext)
{
    SetPenColor(RGB(0, 0, 0));
    DrawCorbelOutline(*this, k, s, x, y, ext);
    // Read after the outline call, so that the dimensions refer to the position the outline was
    // left with.
    const double X = x, Y = y;
    const double plateRight = X + s * (k.a + k.l1 / 2);
    const double plateLeft = X + s * (k.a - k.l1 / 2);

    if (!dimensions)
        return;
    const int fh = TextHeight(k, s);
    SetFont(fh, 0, 0, 0, 0, 0, "Arial");
    const double a = 0.07 * s * k.h;
    auto dim = [&](double value, double x1, double y1, double x2, double y2, double t, double g) {
        DrawDimension(x1, y1, x2, y2, a, DoubleToText(value, 0), t, g);
    };
    dim(k.h, X + 1.7 * s * k.l, Y + s * k.h / 2, X + 1.7 * s * k.l, Y - s * k.h / 2, -0.3 * fh, 0);
    // Both h and h1 are measured from the edge at Y - s * h / 2. With h = 400, h1 = 250 and s = 1
    // this line runs from Y + 50 to Y - 200, which is 250 long.
    dim(k.h1, X + 1.4 * s * k.l, Y + s * (k.h1 - k.h / 2), X + 1.4 * s * k.l, Y - s * k.h / 2, -0.3 * fh, 0);
    dim(k.l, X, Y - 0.6 * s * k.h, X + s * k.l, Y - 0.6 * s * k.h, -fh, 0);
    dim(k.ls, X - s * k.ls, Y + 1.15 * s * k.h, X, Y + 1.15 * s * k.h, -fh, 0);
    dim(k.b, X + 1.3 * s * k.l, Y + s * (1.3 * k.h + k.b), X + 1.3 * s * k.l, Y + 1.3 * s * k.h, -0.3 * fh, -10);
    const double xl2 = X + s * k.a - 0.9 * s * k.l1;
    // l2 is centred on b: b = 300 and l2 = 200 put the ends at 250 and 50 from the near edge of b,
    // before scaling.
    dim(k.l2, xl2, Y + s * (1.3 * k.h + (k.b + k.l2) / 2), xl2, Y + s * (1.3 * k.h + (k.b - k.l2) / 2), 1.2 * fh,
        -0.7 * fh);
    const double yl1 = Y + s * (1.3 * k.h + k.b / 2 + 0.7 * k.l2);
    dim(k.l1, plateLeft, yl1, plateRight, yl1, 0.3 * fh, 0.5 * fh);
    dim(k.t, X + 1.15 * s * k.l, Y - s * k.h / 2, X + 1.15 * s * k.l, Y - s * (k.h / 2 + k.t), -0.5 * fh, -0.7 * fh);
}

void CDrawing::DrawLoads(const CKonsDoc& k, double s, double X, double Y)
{
    const double xa = X + s * k.a;
    const double yt = Y - s * k.h / 2 - s * k.t;
    // The larger load gets an arrow of this length, at least 20 units, and the other one its
    // share. If Lmax is 100, F = 100 and H = 5 give arrows of 100 and 20.
    const double Lmax = std::max({20.0, s * k.h / 2, s * k.l / 2});
    const double Fmax = std::max(std::fabs(k.F), std::fabs(k.H));
    const int fh = TextHeight(k, s);
    SetFont(fh, 0, 0, 0, 0, 0, "Arial");
    SetBrushColor(kLoad);
    SetPenColor(kLoad);
    // Guards the divisions by Fmax; without loads only the circle and the dimensions below are
    // drawn.
    if (Fmax > 0) {
        const double f = AtLeastAFifth(k.F, Fmax);
        const double ys = yt - Lmax * std::fabs(f) / Fmax;
        if (std::fabs(f) > 0.00001) {
            // A negative load keeps the same span but exchanges tail and tip. The label shows the
            // load as entered, not the value raised for the arrow.
            if (f > 0)
                DrawLoadArrow(xa, ys, xa, yt, "force");
            else
                DrawLoadArrow(xa, yt, xa, ys, "force");
            DrawTextAt(xa + 0.2 * fh, ys - fh, "F=" + DoubleToText(k.F, 3) + " kN");
        }
        const double g = AtLeastAFifth(k.H, Fmax);
        const double xe = xa + Lmax * std::fabs(g) / Fmax;
        if (std::fabs(g) > 0.00001) {
            if (g > 0)
                DrawLoadArrow(xa, yt, xe, yt, "force");
            else
                DrawLoadArrow(xe, yt, xa, yt, "force");
            DrawTextAt(xe + 0.2 * fh, yt - 0.7 * fh, "H=" + DoubleToText(k.H, 3) + " kN");
        }
    }
    SetPenColor(RGB(255, 0, 0));
    const int r = DeviceUnits(0.25 * fh);
    // The circle marks the load point in the second view, off the middle of b by the eccentricity
    // e.
    const double yl = Y + s * (1.3 * k.h + k.b / 2 + k.e);
    DrawEllipse(DeviceUnits(xa) - r, DeviceUnits(yl) - r, DeviceUnits(xa) + r,
                DeviceUnits(yl) + r);
    SetPenColor(RGB(0, 0, 0));

    // Keeps the two ends of the dimension line apart when a is zero; the text still shows the
    // entered a. The same is done for e below.
    const double aa = k.a < 0.0001 ? 0.0001 : k.a;
    DrawDimension(X, Y - 0.7 * s * k.h, X + s * aa, Y - 0.7 * s * k.h, 0.1 * s * aa, DoubleToText(k.a, 0), -fh, 0);
    const double yc = Y + s * (1.3 * k.h + k.b / 2);
    double ye = yc + s * k.e;
    if (std::fabs(ye - yc) < 0.0001)
        ye = yc + 0.0001 * s;
    DrawDimension(X + s * aa, yc, X + s * aa, ye, 0.1 * s * aa, DoubleToText(k.e, 0), -1.8 * fh, 0.5 * fh);
}

COLORREF CDrawing::ScaleColor(double value)
{
    // Values beyond -1 and 1 take the end colours. Zero gives pure green of 200, 1 pure red and -1
    // pure blue; 0.5 gives red 0.5 * (510 - 127.5) = 191.25 and green 200 - 50 = 150, before
    // conversion to whole numbers.
    const double c = std::clamp(value, -1.0, 1.0);
    int red = 0, blue = 0;
    if (value >= 0)
        red = DeviceUnits(c * (510 - 255 * c));
    else
        blue = DeviceUnits(-255 * c * c - 510 * c);
    const int green = DeviceUnits(200 - 200 * c * c);
    return RGB(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));
}
