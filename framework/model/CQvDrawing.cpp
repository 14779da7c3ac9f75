/*
 * Supplies the parts of a drawing surface that need no device: neutral answers for mapping and
 * measuring, marks built from the primitives, the extents of what was drawn and rotation by
 * quarter turns. The composite marks end in calls that the surface implements, such as Pie,
 * Rectangle and TextOut. The extents gather device rectangles from one ResetExtents to the next.
 */
#include "framework/model/CQvDrawing.h"

#include "platform/base/SysColor.h"

#include <climits>

IMPLEMENT_DYNAMIC(CQvDrawing, CObject)

CQvDrawing::CQvDrawing()
{
    ResetExtents();
}

int CQvDrawing::ToDeviceX(float)
{
    return 0;
}

int CQvDrawing::ToDeviceY(float)
{
    return 0;
}

float CQvDrawing::ToWorldX(int)
{
    return 0.0f;
}

float CQvDrawing::ToWorldY(int)
{
    return 0.0f;
}

CDC* CQvDrawing::GetDC()
{
    return nullptr;
}

void CQvDrawing::AttachDC(CDC*, BOOL) {}

BOOL CQvDrawing::IsDeviceDrawing()
{
    return FALSE;
}

float CQvDrawing::TextModelLength(const char*)
{
    return 0.0f;
}

float CQvDrawing::TextModelHeight()
{
    return 0.0f;
}

void CQvDrawing::BeginFigure(int, int, int, int, float, float, float, float, int) {}

void CQvDrawing::EndFigure() {}

BOOL CQvDrawing::GetOrigin(CQvPoint& origin)
{
    origin = CQvPoint(0, 0);
    return FALSE;
}

void CQvDrawing::SetTickSize(int size)
{
    // Only -1 asks for the default; 0 and other negative values are stored as they are.
    m_tickSize = size == -1 ? 20 : size;
}

void CQvDrawing::SetArrowSize(int size)
{
    m_arrowSize = size == -1 ? 10 : size;
}

void CQvDrawing::DrawLineRecord(const CQvLine& line, COLORREF color, int width)
{
    DrawPenLine(line.m_p1.x, line.m_p1.y, line.m_p2.x, line.m_p2.y, color, width);
}

void CQvDrawing::DrawQuarterCircle(float cx, float cy, float r, int quadrant, BOOL filled)
{
    // World y grows upwards, so top is cy + r. With centre (10, 10) and r 5, quadrant 0 starts at
    // (15, 10), ends at (10, 15) and has the corner square (10, 10) to (15, 15).
    const float left = cx - r, right = cx + r, top = cy + r, bottom = cy - r;
    CQvPoint start(left, top), end(right, bottom);
    CQvRect corner(left, top, right, bottom);
    switch (quadrant) {
    case 0:
        start = CQvPoint(right, cy);
        end = CQvPoint(cx, top);
        corner = CQvRect(cx, cy, right, top);
        break;
    case 1:
        start = CQvPoint(cx, top);
        end = CQvPoint(left, cy);
        corner = CQvRect(left, cy, cx, top);
        break;
    case 2:
        start = CQvPoint(left, cy);
        end = CQvPoint(cx, bottom);
        corner = CQvRect(left, bottom, cx, cy);
        break;
    case 3:
        start = CQvPoint(cx, bottom);
        end = CQvPoint(right, cy);
        corner = CQvRect(cx, bottom, right, cy);
        break;
    default:
        break;
    }
    // The points above are in counterclockwise order. A clockwise surface needs them exchanged, or
    // Pie would cover the other three quarters.
    if (m_arcDirection == AD_CLOCKWISE)
        std::swap(start, end);
    if (filled) {
        Pie(left, top, right, bottom, start.x, start.y, end.x, end.y);
        return;
    }
    // The quarter of the square, with the quarter disc painted over it in
    // the window colour: what stays is the corner outside the disc.
    Rectangle(corner.m_p1.x, corner.m_p1.y, corner.m_p2.x, corner.m_p2.y);
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    // The pen is changed too, or the outline of the disc would stay visible in the caller's pen.
    PushPenStyle(PS_SOLID, -1, window, TRUE);
    PushBrush(window, TRUE);
    Pie(left, top, right, bottom, start.x, start.y, end.x, end.y);
    PopBrush();
    PopPen();
}

void CQvDrawing::DrawRotatedQuarterCircle(float cx, float cy, float r, int quadrant, BOOL filled)
{
    // Without a rotation the quadrant is drawn as it is given.
    const int q = RotatePoint(cx, cy) ? (m_rotationQuadrant + quadrant) % 4 : quadrant;
    // RotatePoint has already turned cx and cy. With rotation 1, centre (2, 1) becomes (-1, 2) and
    // quadrant 3 becomes (1 + 3) % 4 = 0.
    DrawQuarterCircle(cx, cy, r, q, filled);
}

void CQvDrawing::SetLastRect(int left, int top, int right, int bottom)
{
    m_lastRect = RECT{left, top, right, bottom};
    AddToExtents(m_lastRect);
}

void CQvDrawing::GetExtents(RECT& extents) const
{
    extents = m_extentsEmpty ? RECT{0, 0, 0, 0} : m_extents;
}

void CQvDrawing::ResetExtents()
{
    m_extentsEmpty = TRUE;
    // Inverted bounds hold no point; GetExtents hides them behind a zero rectangle while the flag
    // is set.
    m_extents = RECT{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
}

void CQvDrawing::AddToExtents(const RECT& rect)
{
    if (m_extentsEmpty) {
        m_extents = rect;
        m_extentsEmpty = FALSE;
        return;
    }
    // {10, 10, 20, 20} joined with {5, 12, 15, 30} gives {5, 10, 20, 30}.
    m_extents.left = std::min(m_extents.left, rect.left);
    m_extents.top = std::min(m_extents.top, rect.top);
    m_extents.right = std::max(m_extents.right, rect.right);
    m_extents.bottom = std::max(m_extents.bottom, rect.bottom);
}

void CQvDrawing::AddPointToExtents(int x, int y)
{
    // Right and bottom lie one past the point, so (7, 3) adds {7, 3, 8, 4} and not an empty
    // rectangle.
    AddToExtents(RECT{x, y, x + 1, y + 1});
}

RECT CQvDrawing::WorldLineToDevice(const CQvLine& line)
{
    return RECT{ToDeviceX(line.m_p1.x), ToDeviceY(line.m_p1.y), ToDeviceX(line.m_p2.x), ToDeviceY(line.m_p2.y)};
}

CQvRect CQvDrawing::DeviceRectToWorld(const RECT& rect)
{
    return CQvRect(ToWorldX(rect.left), ToWorldY(rect.top), ToWorldX(rect.right), ToWorldY(rect.bottom));
}

BOOL CQvDrawing::RotatePoint(float& x, float& y) const
{
    // Both results need both old values, so they are copied before x is overwritten.
    const float px = x, py = y;
    switch (m_rotationQuadrant) {
    case 0:
        return TRUE;
    case 1:
        x = -py;
        y = px;
        return TRUE;
    case 2:
        x = -px;
        y = -py;
        return TRUE;
    case 3:
        x = py;
        y = -px;
        return TRUE;
    default:
        return FALSE;
    }
}

void CQvDrawing::DrawTextAtOrigin(float x, float y, const char* text)
{
    CQvPoint origin;
    // The answer is ignored: the base sets the origin to (0, 0) even when it returns FALSE, and
    // then the text lands at x, y.
    GetOrigin(origin);
    TextOut(x - origin.x, y - origin.y, text);
}
