/*
 * Lends a device context to a derived Draw and gives it the shared drawing tools: lines, text,
 * dimensions, arrows, ticks and stress shading. DrawOn is the way in: it selects a pen, font and
 * brush built from the stored settings, calls Draw, then puts the old objects back and clears
 * m_pDC. Setters called before that are stored for the next run; during it, the pen, brush and
 * font setters also replace the selected object at once. Outside DrawOn the drawing methods do
 * nothing, as there is no context.
 */
#include "programs/rozezud/ui/CDrawObject.h"
#include "programs/rozezud/ui/DeviceUnits.h"
#include "programs/rozezud/ui/IPlotWindow.h"

#include "programs/rozezud/model/NumberText.h"

#include "platform/gdi/CBrush.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"
#include "platform/gdi/CRgn.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

const int kPenStyles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL};
const int kWeights[] = {400, 700, 800};

// An index outside the table falls back instead of failing: PenStyle(6) is solid and Weight(3) is
// 400.
int PenStyle(int index) { return index >= 0 && index < 6 ? kPenStyles[index] : PS_SOLID; }
int Weight(int index) { return index >= 0 && index < 3 ? kWeights[index] : 400; }

LOGFONT FontOf(int height, int escapement, int orientation, int weightIndex, int italic, int underline,
               LPCTSTR faceName)
{
    // The structure starts zeroed and at most LF_FACESIZE - 1 characters are copied into the face
    // name below, so a long name is cut but still terminated.
    LOGFONT font{};
    font.lfHeight = height;
    font.lfEscapement = escapement;
    font.lfOrientation = orientation;
    font.lfWeight = Weight(weightIndex);
    font.lfItalic = static_cast<BYTE>(italic);
    font.lfUnderline = static_cast<BYTE>(underline);
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_TT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    // Courier faces write the tables: a fixed pitch in draft quality.
    const bool courier = std::strstr(faceName, "Courier") != nullptr;
    font.lfQuality = courier ? DRAFT_QUALITY : PROOF_QUALITY;
    font.lfPitchAndFamily = courier ? static_cast<BYTE>(FF_MODERN | FIXED_PITCH | 4) : 4;
    std::strncpy(font.lfFaceName, faceName, LF_FACESIZE - 1);
    return font;
}

POINT Truncated(double x, double y) { return DevicePoint(x, y); }

// RGB keeps just the low byte of a channel, so without the clamp 256 would turn into 0.
int Channel(double value) { return std::clamp(DeviceUnits(value), 0, 255); }

} // namespace

CDrawObject::CDrawObject() = default;

CDrawObject::~CDrawObject() = default;

void CDrawObject::AttachToView(IPlotWindow* view)
{
    m_pView = view;
    // The view gets the object before it is asked to fit itself to it.
    if (view) {
        view->SetDrawObject(this);
        view->FitToObject();
    }
}

void CDrawObject::SetSize(double width, double height)
{
    m_nWidth = DeviceUnits(width);
    m_nHeight = DeviceUnits(height);
}

void CDrawObject::SetOrigin(double x, double y)
{
    m_nOriginX = DeviceUnits(x);
    m_nOriginY = DeviceUnits(y);
}

void CDrawObject::DrawOn(CDC* dc)
{
    if (!dc)
        return;
    // The context must be set before the pen, font and brush are made, since MakePen and MakeBrush
    // select into it and Readable measures with it.
    m_pDC = dc;
    MakePen();
    m_pFont = std::make_unique<CFont>();
    const LOGFONT font = Readable(FontOf(m_nFontHeight, m_nEscapement, m_nOrientation, m_nWeightIndex, 0, 0, "Arial"));
    m_pFont->CreateFontIndirect(&font);
    m_pOldFont = dc->SelectObject(m_pFont.get());
    MakeBrush();
    m_SavedBkColor = dc->GetBkColor();
    dc->SetBkMode(TRANSPARENT);

    Draw();

    // Each old object is selected back before ours is deleted, because GDI does not delete an
    // object that is still selected in a context.
    ReleasePen();
    ReleaseFont();
    ReleaseBrush();
    dc->SetBkColor(m_SavedBkColor);
    m_pDC = nullptr;
}

void CDrawObject::MakePen()
{
    m_pPen = std::make_unique<CPen>();
    m_pPen->CreatePen(PenStyle(m_nPenStyle), m_nPenWidth, m_PenColor);
    // The object selected before is kept for ReleasePen, so a second MakePen must not come without
    // a release between; the context's own pen would be lost.
    m_pOldPen = m_pDC->SelectObject(static_cast<CGdiObject*>(m_pPen.get()));
}

void CDrawObject::ReleasePen()
{
    if (!m_pPen)
        return;
    m_pDC->SelectObject(m_pOldPen);
    m_pPen.reset();
    m_pOldPen = nullptr;
}

void CDrawObject::MakeBrush()
{
    m_pBrush = std::make_unique<CBrush>();
    m_pBrush->CreateSolidBrush(m_BrushColor);
    m_pOldBrush = m_pDC->SelectObject(static_cast<CGdiObject*>(m_pBrush.get()));
}

void CDrawObject::ReleaseBrush()
{
    if (!m_pBrush)
        return;
    m_pDC->SelectObject(m_pOldBrush);
    m_pBrush.reset();
    m_pOldBrush = nullptr;
}

void CDrawObject::ReleaseFont()
{
    if (!m_pFont)
        return;
    m_pDC->SelectObject(m_pOldFont);
    m_pFont.reset();
    m_pOldFont = nullptr;
}

LOGFONT CDrawObject::Readable(LOGFONT font) const
{
    // Without a least size or a context there is nothing to compare with, and a height of 0 asks
    // GDI for its default, which has no length to scale.
    if (m_nLeastTextPoints <= 0 || !m_pDC || font.lfHeight == 0)
        return font;
    // The device pixels of a logical length, measured on a long one.
    constexpr int kProbe = 10000;
    POINT probe[2] = {{0, 0}, {0, kProbe}};
    m_pDC->LPtoDP(probe, 2);
    // The difference of the two mapped points cancels the viewport origin, and the absolute value
    // allows for an upward y axis. If 10000 units map to 2500 pixels, the result is 0.25.
    const double pixelsPerUnit = std::abs(probe[1].y - probe[0].y) / double(kProbe);
    // A point is 1/72 inch: 6 points at 96 pixels per inch need 8 pixels.
    const double least = m_nLeastTextPoints * m_pDC->GetDeviceCaps(LOGPIXELSY) / 72.0;
    const double shown = std::abs(font.lfHeight) * pixelsPerUnit;
    if (pixelsPerUnit <= 0 || shown >= least)
        return font;
    // Rounding up keeps the text from falling just short: 8 pixels at 0.25 per unit give a height
    // of 32. The sign is kept next, as GDI reads a positive height as the cell and a negative one
    // as the characters.
    const LONG height = static_cast<LONG>(std::ceil(least / pixelsPerUnit));
    font.lfHeight = font.lfHeight < 0 ? -height : height;
    return font;
}

void CDrawObject::SelectNewFont(const LOGFONT& font)
{
    // The old font goes back first, so ours is no longer selected when the assignment below
    // deletes it. The later SelectObject then returns that same old font, and m_pOldFont stays the
    // context's own through any number of changes.
    m_pDC->SelectObject(m_pOldFont);
    m_pFont = std::make_unique<CFont>();
    const LOGFONT readable = Readable(font);
    m_pFont->CreateFontIndirect(&readable);
    m_pOldFont = m_pDC->SelectObject(m_pFont.get());
}

void CDrawObject::SetPenColor(COLORREF color)
{
    m_PenColor = color;
    // A GDI pen cannot be changed once made, so a new one is built from the stored values. Without
    // a pen, outside DrawOn, the value waits for the next MakePen.
    if (m_pPen) {
        ReleasePen();
        MakePen();
    }
}

void CDrawObject::SetPenStyle(int styleIndex)
{
    m_nPenStyle = styleIndex;
    if (m_pPen) {
        ReleasePen();
        MakePen();
    }
}

void CDrawObject::SetPenWidth(int width)
{
    m_nPenWidth = width;
    if (m_pPen) {
        ReleasePen();
        MakePen();
    }
}

void CDrawObject::SetBrushColor(COLORREF color)
{
    m_BrushColor = color;
    if (m_pBrush) {
        ReleaseBrush();
        MakeBrush();
    }
}

void CDrawObject::SetTextColor(COLORREF color)
{
    m_TextColor = color;
    if (m_pDC)
        m_pDC->SetTextColor(color);
}

void CDrawObject::SetFont(int height, int escapement, int orientation, int weightIndex, int italic, int underline,
                          LPCTSTR faceName)
{
    // Height, angles and weight are kept and also shape the first font of a later DrawOn. Italic,
    // underline and the face name reach just the font selected here.
    m_nFontHeight = height;
    m_nEscapement = escapement;
    m_nOrientation = orientation;
    m_nWeightIndex = weightIndex;
    if (m_pFont)
        SelectNewFont(FontOf(height, escapement, orientation, weightIndex, italic, underline, faceName));
}

void CDrawObject::SetFontIndirect(const LOGFONT& font)
{
    // Nothing is stored, so a call outside DrawOn has no effect.
    if (m_pFont)
        SelectNewFont(font);
}

BOOL CDrawObject::DrawLine(double x1, double y1, double x2, double y2)
{
    if (!m_pDC)
        return FALSE;
    m_pDC->MoveTo(DeviceUnits(x1), DeviceUnits(y1));
    return m_pDC->LineTo(DeviceUnits(x2), DeviceUnits(y2));
}

void CDrawObject::DrawPolygon(const POINT* points, int count)
{
    if (m_pDC)
        m_pDC->Polygon(points, count);
}

void CDrawObject::FillRect(const RECT& rect, COLORREF color)
{
    if (m_pDC)
        m_pDC->FillSolidRect(&rect, color);
}

void CDrawObject::FillRegion(CRgn* region)
{
    if (m_pDC && m_pBrush)
        m_pDC->FillRgn(region, m_pBrush.get());
}

void CDrawObject::DrawEllipse(int left, int top, int right, int bottom)
{
    if (m_pDC)
        m_pDC->Ellipse(left, top, right, bottom);
}

void CDrawObject::DrawArc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    if (m_pDC)
        m_pDC->Arc(left, top, right, bottom, xStart, yStart, xEnd, yEnd);
}

void CDrawObject::DrawBumpFrame(const RECT& rect)
{
    if (!m_pDC)
        return;
    // DrawEdge takes a writable rectangle, so it works on a copy of the caller's.
    RECT edge = rect;
    m_pDC->DrawEdge(&edge, EDGE_BUMP, BF_RECT);
}

void CDrawObject::ClipTo(const RECT& rect)
{
    if (m_pDC)
        m_pDC->IntersectClipRect(&rect);
}

void CDrawObject::DrawTextAt(double x, double y, const CString& text)
{
    if (m_pDC)
        m_pDC->TextOut(DeviceUnits(x), DeviceUnits(y), text);
}

CSize CDrawObject::GetTextSize(const CString& text) const
{
    if (!m_pDC)
        return CSize(0, 0);
    return m_pDC->GetTextExtent(text);
}

void CDrawObject::DrawBarDots(PointArray& xs, PointArray& ys, int count, int kind, int diameter, COLORREF fill,
                              COLORREF second)
{
    if (!m_pDC)
        return;
    // These tools are local and bypass the members, so the object's own pen and brush settings are
    // the same afterwards.
    CPen pen;
    pen.CreatePen(PenStyle(m_nPenStyle), m_nPenWidth, second);
    CBrush brushA;
    brushA.CreateSolidBrush(fill);
    CBrush brushB;
    brushB.CreateSolidBrush(second);
    CGdiObject* oldPen = m_pDC->SelectObject(static_cast<CGdiObject*>(&pen));
    CGdiObject* oldBrush = m_pDC->SelectObject(static_cast<CGdiObject*>(&brushA));
    const int r = DeviceUnits(diameter * 0.5);
    for (int i = 0; i < count; ++i) {
        const int x = DeviceUnits(xs[i]);
        const int y = DeviceUnits(ys[i]);
        // Kinds 0 and 1 are drawn alike as one filled circle, kind 2 adds an inner dot in the
        // second colour, and other kinds leave nothing.
        if (kind < 0 || kind > 2)
            continue;
        m_pDC->Ellipse(x - r, y - r, x + r, y + r);
        if (kind == 2) {
            // Whole-number division: a diameter of 20 gives an inner radius of 3, and one below 6
            // gives 0.
            const int ri = diameter / 6;
            m_pDC->SelectObject(&brushB);
            m_pDC->Ellipse(x - ri, y - ri, x + ri, y + ri);
            m_pDC->SelectObject(&brushA);
        }
    }
    // The locals are destroyed on return, so they must be out of the context by then.
    m_pDC->SelectObject(oldPen);
    m_pDC->SelectObject(oldBrush);
}

// Draws a measuring line with a stroke across each end and a label at its middle. The strokes
// reach a to either side; t shifts the label across the line and g shifts it back along it. The
// direction of the line counts: swapping the end points moves the label to the other side of a
// vertical line.
void CDrawObject::DrawDimension(double x1, double y1, double x2, double y2, double a, const CString& text, double t,
                                double g)
{
    if (!m_pDC)
        return;
    DrawLine(x1, y1, x2, y2);
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double L = std::sqrt(dy * dy + dx * dx);
    // For coincident points dx and dy are 0, so P and Q leave the end strokes without length.
    double P = dy, Q = dx, R = g, S = g;
    if (L > 0) {
        // (P, Q) is at right angles to the line and a long. From (0, 0) to (100, 0) with a = 5 the
        // strokes run from y = -5 to 5, and t = -12 with g = 0 puts the label at (50, -12).
        P = dy * a / L;
        Q = -dx * a / L;
        R = dx * g / L;
        S = dy * g / L;
    }
    DrawLine(x1 + P, y1 + Q, x1 - P, y1 - Q);
    DrawLine(x2 + P, y2 + Q, x2 - P, y2 - Q);
    // Coincident end points leave the label without a direction: no label.
    if (L > 0)
        DrawTextAt(x1 + dx / 2 + dy * t / L - R, y1 + dy / 2 + dx * t / L - S, text);
}

void CDrawObject::DrawArrowHead(double tipX, double tipY, double ex, double ey, double factor)
{
    const double L2 = ex * ex + ey * ey;
    const double L = std::sqrt(L2);
    // K is the dot product that a corner vector must have with (ex, ey): the edge length times the
    // shaft length times cos 45.
    const double K = factor * L2 * 0.7071068;
    double X = 0;
    POINT corners[2];
    for (int side = 0; side < 2; ++side) {
        const double sign = side == 0 ? 1 : -1;
        const double Y = L > 0.0001 ? (K * ey - sign * K * ex) / L2 : 0;
        // X follows from that dot product, which cannot be divided by an ex near zero; an upright
        // shaft takes the sideways offset directly. If both parts are near zero, the head shrinks
        // to its tip.
        if (std::fabs(ex) > 0.0001)
            X = (K - Y * ey) / ex;
        else if (std::fabs(ey) > 0.0001)
            X = sign * K / ey;
        corners[side] = Truncated(tipX + X, tipY + Y);
    }
    const POINT head[3] = {corners[0], Truncated(tipX, tipY), corners[1]};
    DrawPolygon(head, 3);
}

void CDrawObject::DrawTurningArrow(double x1, double y1, double x2, double y2)
{
    const double xm = x1 + (x2 - x1) / 2;
    const double ym = y1 + (y2 - y1) / 2;
    SetPenWidth(2);
    // GDI draws arcs counterclockwise by default. With y2 below y1 on the page, this one runs from
    // the bottom middle over the right and the top to the left middle, three quarters of the
    // ellipse. The pen width ends at 1 whatever it was before.
    DrawArc(DeviceUnits(x1), DeviceUnits(y1), DeviceUnits(x2), DeviceUnits(y2),
            DeviceUnits(xm), DeviceUnits(y2), DeviceUnits(x1), DeviceUnits(ym));
    SetPenWidth(1);
}

void CDrawObject::DrawLoadArrow(double x1, double y1, double x2, double y2, const CString& kind)
{
    if (!m_pDC)
        return;
    // The vector runs from the head at (x2, y2) back to the tail, as DrawArrowHead expects.
    const double ex = x1 - x2;
    const double ey = y1 - y2;
    if (kind == "force" || kind == "moment") {
        SetPenWidth(2);
        DrawLine(x1, y1, x2, y2);
        SetPenWidth(1);
        DrawArrowHead(x2, y2, ex, ey, 0.2);
        // A moment gets a second head of half the size, 30 % of the way back along the shaft.
        if (kind == "moment")
            DrawArrowHead(x2 + 0.3 * ex, y2 + 0.3 * ey, ex, ey, 0.1);
    } else if (kind == "T") {
        // The head sits at the left middle, where the turning arc ends. For y from 0 to 100 its
        // tip is at 50 and its corners are at 40, 10 to either side.
        const double ym = y1 + (y2 - y1) / 2;
        const double q = 0.1 * (y2 - y1);
        const POINT head[3] = {Truncated(x1, ym), Truncated(x1 - q, ym - q), Truncated(x1 + q, ym - q)};
        DrawPolygon(head, 3);
        DrawTurningArrow(x1, y1, x2, y2);
    }
}

void CDrawObject::DrawFrameLoadArrow(double x1, double y1, double x2, double y2, const CString& kind,
                                     bool reportForm)
{
    if (!m_pDC)
        return;
    // The report form swaps the two heights, which moves a straight arrow's head to the other end
    // and changes the sign of dy. From y1 = 10.7 and y2 = 50 come y1 = 50 and y2 = 10.
    if (reportForm) {
        const double top = std::trunc(y1);
        y1 = y2;
        y2 = top;
    }
    const double factor = reportForm ? 0.1 : 0.15;
    const double ex = x1 - x2;
    const double ey = y1 - y2;
    const double dy = y2 - y1;
    if (kind == "force" || kind == "moment") {
        SetPenWidth(2);
        DrawLine(x1, y1, x2, y2);
        SetPenWidth(1);
        DrawArrowHead(x2, y2, ex, ey, factor);
        if (kind == "moment")
            DrawArrowHead(x2 + 0.3 * ex, y2 + 0.3 * ey, ex, ey, 0.1);
    } else if (kind == "T") {
        const double ym = y1 + dy / 2;
        const double q = factor * dy;
        const POINT head[3] = {Truncated(x1, ym), Truncated(x1 - q, ym - q), Truncated(x1 + q, ym - q)};
        DrawPolygon(head, 3);
        DrawTurningArrow(x1, y1, x2, y2);
    } else if (kind == "-T") {
        // The head at the arc's start; on the page it points the other way along x.
        const double xm = x1 + (x2 - x1) / 2;
        const double q = factor * dy;
        const double side = reportForm ? -1 : 1;
        const POINT head[3] = {Truncated(xm, y2), Truncated(xm + side * q, y2 + side * q),
                               Truncated(xm + side * q, y2 - side * q)};
        DrawPolygon(head, 3);
        DrawTurningArrow(x1, y1, x2, y2);
    }
}

void CDrawObject::DrawTicks(double x1, double y1, double x2, double y2, int n, double length)
{
    if (!m_pDC || n < 1)
        return;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // For a level line from 0 to 100, five ticks stand at 0, 25, 50, 75 and 100. A single tick
    // would divide by zero, so it takes half the length and lands at 50.
    const double sx = n == 1 ? std::fabs(dx) * 0.5 : std::fabs(dx) / (n - 1);
    const double sy = n == 1 ? std::fabs(dy) * 0.5 : std::fabs(dy) / (n - 1);
    const double L = std::sqrt(dx * dx + dy * dy);
    if (L < 0.00001)
        return;
    const double ux = dx / L;
    const double uy = dy / L;
    for (int i = 0; i < n; ++i) {
        const double k = n == 1 ? 1 : i;
        const double px = x1 + k * ux * sx;
        const double py = y1 + k * uy * sy;
        // The tick is at right angles to the line: with a positive length and a line running to
        // the right, it goes towards smaller y.
        DrawLine(px, py, px + uy * length, py - ux * length);
    }
}

// Maps a ratio to a colour, and values beyond -1 or 1 take the colour of that end. Zero gives
// (255, 200, 0), 0.5 gives red 127 with green 150, and 1 is pure red. On the negative side red is
// absent and blue grows while green fades, to pure blue at -1.
COLORREF CDrawObject::StressColor(double value)
{
    const double c = std::clamp(value, -1.0, 1.0);
    double red = 0, blue = 0;
    if (value >= 0)
        red = 512 * c * c - 512 * c + 255;
    else
        blue = -255 * c * c - 510 * c;
    const double green = 200 - 200 * c * c;
    return RGB(Channel(red), Channel(green), Channel(blue));
}

void CDrawObject::DrawColorLegend(double x, double y, double size, double first, double last, bool reportForm)
{
    if (!m_pDC || (first == 0 && last == 0))
        return;
    const double step = size * 0.05;
    SetPenWidth(2);
    SetPenStyle(0);
    // The labels stand as far apart as they are high: the least text height
    // would lay them over each other, so the legend is read zoomed in.
    const int least = m_nLeastTextPoints;
    m_nLeastTextPoints = 0;
    SetFont(DeviceUnits(2 * step), 0, 0, 1, 0, 0, "Arial");
    // The least size is put back at once, so that later fonts are held to it again.
    m_nLeastTextPoints = least;
    // A last value of 0 gives no ratio of the first to it: the scale starts
    // at the colour of 0.
    const double h = last != 0 ? first / last : 0;
    const double span = 1 - std::fabs(h);
    const int strokeStep = reportForm ? 5 : 1;
    // A report size is negative and so is step, yet the label still lands to the right of the bar:
    // a step of 10 or -10 gives x + 20.
    const double labelX =
        reportForm ? x + std::fabs(step) - DeviceUnits(step) : x + step + DeviceUnits(step);
    for (int i = 0; i <= 20; ++i) {
        const COLORREF color = StressColor(h + span * i * 0.05);
        SetPenColor(color);
        SetBrushColor(color);
        SetTextColor(color);
        const double top = y - i * step;
        const double bottom = top - step;
        // Seven strokes side by side make up the width of one colour field.
        for (int k = 0; k < 7; ++k)
            DrawLine(x + k * strokeStep, top, x + k * strokeStep, bottom);
        if (i % 2 == 0)
            DrawTextAt(labelX, bottom, DoubleToText(first + (last - first) * i * 0.05, 2));
    }
    SetTextColor(0);
    SetPenColor(0);
    SetPenWidth(1);
}

int CDrawObject::RoundToNearest(double value)
{
    double whole = 0;
    // modf gives the fraction the sign of the value, so halves go away from zero: 2.5 becomes 3
    // and -2.5 becomes -3.
    const double fraction = std::modf(value, &whole);
    if (fraction >= 0.5)
        whole += 1;
    else if (fraction <= -0.5)
        whole -= 1;
    return DeviceUnits(whole);
}

// Shades a quadrilateral in n strips whose colour runs from vs to ve. The corners must go round
// the outline, since the strips are cut between the edge C0 to C1 and the opposite edge C3 to C2.
void CDrawObject::DrawShadedQuad(const POINT corners[4], int n, double vs, double ve)
{
    const POINT& C0 = corners[0];
    const POINT& C1 = corners[1];
    const POINT& C2 = corners[2];
    const POINT& C3 = corners[3];
    auto length = [](const POINT& a, const POINT& b) { return std::hypot(double(b.x - a.x), double(b.y - a.y)); };
    if (!m_pDC || n < 1 || (length(C0, C1) == 0 && length(C3, C2) == 0))
        return;
    if (length(C0, C3) < 0.01 && length(C1, C2) < 0.01)
        return;
    const double dAx = double(C1.x - C0.x) / n, dAy = double(C1.y - C0.y) / n;
    const double dBx = double(C2.x - C3.x) / n, dBy = double(C2.y - C3.y) / n;
    POINT a = C0, b = C3;
    for (int i = 1; i <= n; ++i) {
        // Each point is worked out from the corner, not from the point before, so rounding does
        // not add up: 10 units in three strips end at 3, 7 and 10. Neighbouring strips share their
        // points and leave no gap.
        const POINT a2{C0.x + RoundToNearest(i * dAx), C0.y + RoundToNearest(i * dAy)};
        const POINT b2{C3.x + RoundToNearest(i * dBx), C3.y + RoundToNearest(i * dBy)};
        // The first strip has exactly vs and the last ve; five strips from 0 to 1 take 0, 0.25,
        // 0.5, 0.75 and 1. A single strip takes vs, as n - 1 would be zero.
        const double v = n < 2 ? vs : vs + (ve - vs) * (i - 1) / (n - 1);
        const COLORREF color = StressColor(v);
        SetBrushColor(color);
        SetPenColor(color);
        const POINT strip[4] = {a, a2, b2, b};
        DrawPolygon(strip, 4);
        a = a2;
        b = b2;
    }
    // The outline comes last because the strips are edged in their own colours and would paint
    // over it.
    SetPenColor(RGB(0, 0, 0));
    SetPenWidth(1);
    DrawLine(C0.x, C0.y, C1.x, C1.y);
    DrawLine(C1.x, C1.y, C2.x, C2.y);
    DrawLine(C2.x, C2.y, C3.x, C3.y);
    DrawLine(C3.x, C3.y, C0.x, C0.y);
}
