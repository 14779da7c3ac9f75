/*
 * Draws the corbel outline and letters its measures, with one dimension layout for the input page
 * and another for the report. Draw fits the scale to the box and DrawGeometry draws the outline,
 * sets the font and picks the layout. The report's scale is negative, so its layout uses the
 * absolute value along x, and its label offsets across the lines mostly have the opposite sign.
 */
#include "programs/rozezud/ui/CDrawGeo.h"
#include "programs/rozezud/ui/DeviceUnits.h"
#include "programs/rozezud/ui/CorbelOutline.h"

#include "programs/rozezud/model/CDiskDoc.h"

#include <algorithm>
#include <cmath>

void CDrawGeo::Draw()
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
    // A report box has a negative height, which becomes the minimum and so makes s negative.
    const double m = std::min(m_Box.right - m_Box.left, m_Box.bottom - m_Box.top);
    const double s = 0.9 * m / std::max(m_pDoc->GetModelHeight(0), m_pDoc->GetModelWidth(0));
    const double width = m_Box.right - m_Box.left;
    // On the page the drawing stands left of the middle, which leaves room for the columns of h,
    // h1 and b on the right.
    const double x = m_bReport ? (m_Box.left + m_Box.right) / 2.0 : m_Box.left + 0.4 * width;
    DrawGeometry(*m_pDoc->GetKonsDoc(), s, x, (m_Box.top + m_Box.bottom) / 2.0);
}

void CDrawGeo::DrawGeometry(const CKonsDoc& k, double s, double x, double y)
{
    // The outline call comes before the dimensions, which use x and y as it leaves them.
    DrawCorbelOutline(*this, k, s, x, y, 0);
    const int width = m_Box.right - m_Box.left;
    const int height = m_Box.bottom - m_Box.top;
    const int m = std::min(width, m_bReport ? std::abs(height) : height);
    const int fh = DeviceUnits(m * m_pDoc->m_dTextScale * 0.06);
    SetFont(fh, 0, 0, 0, 0, 0, "Arial");
    if (m_bReport)
        DrawReportDimensions(k, s, x, y, fh);
    else
        DrawPageDimensions(k, s, x, y, fh);
}

void CDrawGeo::DrawPageDimensions(const CKonsDoc& k, double s, double X, double Y, int fh)
{
    // The end stroke also serves as the spacing unit: with s = 0.5 and k.h = 300 it is 10.5, so h1
    // stands 42 and h 84 beyond the end of l.
    const double a = 0.07 * s * k.h;
    auto dim = [&](LPCTSTR text, double x1, double y1, double x2, double y2, double t, double g) {
        DrawDimension(x1, y1, x2, y2, a, text, t, g);
    };
    const double xh = X + s * k.l + 8 * a;
    // Vertical dimensions run from the lower end to the upper one. On the page dy is then
    // negative, so a negative t puts the label to the right of the line.
    dim("h", xh, Y + s * k.h / 2, xh, Y - s * k.h / 2, -0.3 * fh, 0);
    const double xh1 = X + s * k.l + 4 * a;
    dim("h1", xh1, Y + s * (k.h1 - k.h / 2), xh1, Y - s * k.h / 2, -0.3 * fh, 0);
    dim("l", X, Y - 0.6 * s * k.h, X + s * k.l, Y - 0.6 * s * k.h, -fh, 0);
    dim("ls", X - s * k.ls, Y + 1.15 * s * k.h, X, Y + 1.15 * s * k.h, -0.8 * fh, 0);
    dim("b", xh, Y + s * (1.3 * k.h + k.b), xh, Y + 1.3 * s * k.h, -0.3 * fh, -10);
    // The plate reaches 0.5 * l1 to the left of k.a, so the line of l2 stands 0.4 * l1 outside its
    // edge.
    const double xl2 = X + s * k.a - 0.9 * s * k.l1;
    dim("l2", xl2, Y + s * (1.3 * k.h + (k.b + k.l2) / 2), xl2, Y + s * (1.3 * k.h + (k.b - k.l2) / 2), fh,
        -0.7 * fh);
    // Measured from the middle of the plate, 0.7 * l2 lies 0.2 * l2 past its edge: for l2 = 100
    // the edge is at 50 and the line at 70.
    const double yl1 = Y + s * (1.3 * k.h + k.b / 2 + 0.7 * k.l2);
    dim("l1", X + s * (k.a - k.l1 / 2), yl1, X + s * (k.a + k.l1 / 2), yl1, -0.1 * fh, 0.3 * fh);
    const double xt = X + s * k.l + 1.5 * a;
    dim("t", xt, Y - s * k.h / 2, xt, Y - s * (k.h / 2 + k.t), -0.5 * fh, -0.7 * fh);
}

void CDrawGeo::DrawReportDimensions(const CKonsDoc& k, double s, double X, double Y, int fh)
{
    const double u = std::fabs(s);
    // This is negative in the report. The end strokes reach equally far to both sides, so the sign
    // matters just for the title at the end.
    const double a = 0.07 * s * k.h;
    auto dim = [&](LPCTSTR text, double x1, double y1, double x2, double y2, double t, double g) {
        DrawDimension(x1, y1, x2, y2, a, text, t, g);
    };
    // The columns stand at fixed multiples of l here: for u * k.l = 100 they are t at 115, b at
    // 130, h1 at 140 and h at 170.
    const double xh = X + 1.7 * u * k.l;
    dim("h", xh, Y + s * k.h / 2, xh, Y - s * k.h / 2, 0.3 * fh, 0);
    const double xh1 = X + 1.4 * u * k.l;
    dim("h1", xh1, Y + s * (k.h1 - k.h / 2), xh1, Y - s * k.h / 2, 0.3 * fh, 0);
    dim("l", X, Y - 0.6 * s * k.h, X + u * k.l, Y - 0.6 * s * k.h, fh, 0);
    dim("ls", X - u * k.ls, Y + 1.15 * s * k.h, X, Y + 1.15 * s * k.h, 0.8 * fh, 0);
    const double xb = X + 1.3 * u * k.l;
    dim("b", xb, Y + s * (1.3 * k.h + k.b), xb, Y + 1.3 * s * k.h, 0.3 * fh, -10);
    const double xl2 = X + u * k.a - 0.9 * u * k.l1;
    dim("l2", xl2, Y + s * (1.3 * k.h + (k.b + k.l2) / 2), xl2, Y + s * (1.3 * k.h + (k.b - k.l2) / 2), -fh,
        -0.3 * fh);
    const double yl1 = Y + s * (1.3 * k.h + k.b / 2 + 0.7 * k.l2);
    dim("l1", X + u * (k.a - k.l1 / 2), yl1, X + u * (k.a + k.l1 / 2), yl1, 0, 0.3 * fh);
    const double xt = X + 1.15 * u * k.l;
    dim("t", xt, Y - s * k.h / 2, xt, Y - s * (k.h / 2 + k.t), 0.5 * fh, -0.7 * fh);
    // With a negative, adding 3 * a moves the title further down the sheet, clear of the plan.
    DrawTextAt(DeviceUnits(X - u * k.ls), DeviceUnits(Y + s * (1.3 * k.h + k.b)) + 3 * a, "Geometri");
}
