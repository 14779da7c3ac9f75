/*
 * Draws the corbel outline with its two load arrows and a circle at the load point in plan. Draw
 * derives one signed scale from the box and passes it down through DrawLoads to DrawOutline. The
 * sign of that scale tells the downward y of the page from the upward y of the report, so lengths
 * along x use its absolute value.
 */
#include "programs/rozezud/ui/CDrawForce.h"
#include "programs/rozezud/ui/DeviceUnits.h"
#include "programs/rozezud/ui/CorbelOutline.h"

#include "programs/rozezud/model/CDiskDoc.h"

#include <algorithm>
#include <cmath>

namespace {

// A load of less than 40 % of the larger one is drawn as 40 %.
double AtLeastFortyPercent(double load, double largest)
{
    // Values within 0.00001 of zero pass unchanged, so the caller's own threshold still drops
    // their arrow. With a largest load of 100, a load of 10 becomes 40 and -10 becomes -40.
    if (load > 0.00001 && load < 0.4 * largest)
        return 0.4 * largest;
    if (load < -0.00001 && load > -0.4 * largest)
        return -0.4 * largest;
    return load;
}

} // namespace

int CDrawForce::TextHeight() const
{
    const int width = m_Box.right - m_Box.left;
    const int height = m_Box.bottom - m_Box.top;
    // In the report the bottom is numerically below the top, so the height is negative and needs
    // std::abs. A box 400 by 300 at text scale 1 gives 300 * 0.06 = 18.
    const int m = std::min(width, m_bReport ? std::abs(height) : height);
    return DeviceUnits(m * m_pDoc->m_dTextScale * 0.06);
}

void CDrawForce::Draw()
{
    SetPenColor(RGB(0, 0, 0));
    SetPenWidth(1);
    SetPenStyle(0);
    if (!m_bReport) {
        FillRect(m_Box, RGB(255, 255, 255));
        DrawBumpFrame(m_Box);
    }
    if (!m_pDoc || !m_pDoc->GetKonsDoc())
        return;
    // The height keeps its sign here, unlike in TextHeight: a report box 400 wide and -300 high
    // gives m = -300, which makes s negative and turns the drawing over.
    const double m = std::min(m_Box.right - m_Box.left, m_Box.bottom - m_Box.top);
    const double s = 0.9 * m / std::max(m_pDoc->GetModelHeight(0), m_pDoc->GetModelWidth(0));
    DrawLoads(*m_pDoc->GetKonsDoc(), s, (m_Box.left + m_Box.right) / 2.0, (m_Box.top + m_Box.bottom) / 2.0);
}

void CDrawForce::DrawOutline(const CKonsDoc& k, double s, double* x0, double* y0)
{
    DrawCorbelOutline(*this, k, s, *x0, *y0, 0);
    // The point is read back after the outline call, which moves it; the dimensions below are
    // measured from the moved point.
    const double X = *x0, Y = *y0;
    const double u = std::fabs(s);
    const double sigma = s < 0 ? -1 : 1;
    const int fh = TextHeight();
    SetFont(fh, 0, 0, 0, 0, 0, "Arial");
    const double stroke = 0.07 * k.h * u;

    const double ya = Y - 0.7 * k.h * s;
    // DrawDimension writes no label between coincident points, so a zero k.a is replaced by a tiny
    // length that keeps the "a" visible.
    DrawDimension(X, ya, X + std::max(k.a, 0.0001) * u, ya, stroke, "a", -sigma * fh, 0);

    const CorbelPlanPlate plate = CorbelPlanPlateAt(k, s, X, Y, 0);
    const double xm = (plate.left + plate.right) / 2.0;
    const double ym = (plate.nearY + plate.farY) / 2.0;
    // A zero k.e likewise keeps a tiny length, with the sign of s, so that "e" still has a
    // direction for its label.
    const double length = std::fabs(k.e * s) < 0.0001 ? 0.0001 * s : k.e * s;
    DrawDimension(xm, ym, xm, ym + length, stroke, "e", -sigma * fh, 0.7 * fh);

    if (m_bReport)
        DrawTextAt(DeviceUnits(X - k.ls * u),
                   DeviceUnits(DeviceUnits(Y + s * (1.3 * k.h + k.b)) + sigma * 3 * stroke), "Belastning");
}

void CDrawForce::DrawLoads(const CKonsDoc& k, double s, double x0, double y0)
{
    // This must come first, since it moves x0 and y0 to the point from which the loads are placed.
    DrawOutline(k, s, &x0, &y0);
    const double u = std::fabs(s);
    const double sigma = s < 0 ? -1 : 1;
    const double xA = x0 + k.a * u;
    const double yP = y0 - (k.h / 2 + k.t) * s;
    const double Lmax = std::max({20.0, k.h * u / 2, k.l * u / 2});
    // The larger load gets the full arrow length Lmax and the other its share. With F = 100, H =
    // 10 and Lmax = 50 the arrows are 50 and 20 long. Two zero loads skip the block and its
    // division by G.
    const double G = std::max(std::fabs(k.F), std::fabs(k.H));
    const int fh = TextHeight();
    SetFont(fh, 0, 0, 0, 0, 0, "Arial");
    SetBrushColor(RGB(0, 0, 255));
    SetPenColor(RGB(0, 0, 255));
    if (G > 0) {
        const double f = AtLeastFortyPercent(k.F, G);
        const double yF = yP - sigma * std::fabs(f) / G * Lmax;
        // The arrow stands on the same side of yP for either sign. The sign just swaps the end
        // points, because DrawLoadArrow puts the head at its second point.
        if (std::fabs(f) > 0.00001) {
            if (f > 0)
                DrawLoadArrow(xA, yF, xA, yP, "force");
            else
                DrawLoadArrow(xA, yP, xA, yF, "force");
            DrawTextAt(xA + 0.2 * fh, yF, "F");
        }
        const double h = AtLeastFortyPercent(k.H, G);
        const double xH = xA + std::fabs(h) / G * Lmax;
        if (std::fabs(h) > 0.00001) {
            if (h > 0)
                DrawLoadArrow(xA, yP, xH, yP, "force");
            else
                DrawLoadArrow(xH, yP, xA, yP, "force");
            DrawTextAt(xH + 0.2 * fh, yP - 0.7 * fh, "H");
        }
    }
    // The brush is still blue from the arrows, so the circle is filled blue inside a red rim.
    SetPenColor(RGB(255, 0, 0));
    const int r = DeviceUnits(fh * 0.25);
    const int x = DeviceUnits(xA);
    const int y = DeviceUnits(y0 + s * (1.3 * k.h + k.b / 2 + k.e));
    DrawEllipse(x - r, y - r, x + r, y + r);
    SetPenColor(RGB(0, 0, 0));
}
