/*
 * Draws on a Windows device context: callers give world coordinates, which are converted to device
 * pixels, while the sizes of marks are in tenths of a millimetre and keep their size at any zoom.
 * AttachDC has to come first, since without a context the drawing calls return without output. The
 * Push and Pop pairs change one attribute of the context and remember the old value, and each
 * shape passes its device box or end points to SetLastRect or AddPointToExtents. Arrows,
 * dimensions and scales are built by cutting world lines to a fixed printed length with
 * ClipToLength and drawing the result in pixels.
 */
#include "framework/graphics/CDCDrawing.h"

#include "framework/model/CoreServices.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"

#include <cmath>
#include <cstdarg>
#include <climits>
#include <cstring>

IMPLEMENT_DYNAMIC(CDCDrawing, CQvDrawing)

namespace {

// Turns the variable arguments into the va_list that VkaloFormatV takes; size is the full size of
// the buffer.
void FormatInto(char* buffer, std::size_t size, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    VkaloFormatV(buffer, size, format, args);
    va_end(args);
}

// A value as the marks print it: with the format, "%.0f" for none, in at
// most 40 characters.
struct MarkNumber {
    char text[40] = {};
    MarkNumber(const char* format, float value)
    {
        // A null or an empty format falls back to "%.0f", so 12.6 prints as 13. A caller's format
        // has to expect one double, because that is what is passed.
        FormatInto(text, sizeof(text), format && *format ? format : "%.0f", static_cast<double>(value));
    }
};

// Callers change the context inside the argument for previous, so the new value is in force even
// when push is FALSE. The flag only decides whether the old value is remembered, so a call without
// push needs no matching pop.
template <class T>
void PushValue(std::vector<T>& stack, T previous, BOOL push)
{
    if (push)
        stack.push_back(previous);
}

// A pop without a matching push does nothing. The saved value is handed to set before it is
// removed from the stack, because back() refers to the element itself.
template <class T, class Set>
void PopValue(std::vector<T>& stack, Set set)
{
    if (stack.empty())
        return;
    set(stack.back());
    stack.pop_back();
}

int TextLength(const char* text)
{
    return text ? static_cast<int>(std::strlen(text)) : 0;
}

} // namespace

CDCDrawing::CDCDrawing() = default;

CDCDrawing::~CDCDrawing()
{
    Detach();
}

// With owns set, Detach deletes the context; otherwise the caller keeps it and it has to outlive
// the attachment. A null context is a request to detach.
void CDCDrawing::AttachDC(CDC* dc, BOOL owns)
{
    if (!dc) {
        Detach();
        return;
    }
    m_dc = dc;
    m_ownsDC = owns;
    // The size in millimetres and the resolution in pixels together give the scale that
    // TenthsToPixelsX, TenthsToPixelsY and ClipToLength work with.
    m_widthMm = dc->GetDeviceCaps(HORZSIZE);
    m_widthPx = dc->GetDeviceCaps(HORZRES);
    m_heightMm = dc->GetDeviceCaps(VERTSIZE);
    m_heightPx = dc->GetDeviceCaps(VERTRES);
    if (m_defaultFont)
        return;
    auto font = std::make_unique<CFont>();
    // DefaultLogFont reads the resolution from m_dc, so the context has to be stored before this
    // call.
    const LOGFONT lf = DefaultLogFont(0);
    if (!font->CreateFontIndirect(&lf))
        return; // goes on without a default font
    CFont* previous = dc->SelectObject(font.get());
    // Only the handle of the font found in the context is kept. If there was none, it stays null
    // and Detach has nothing to select back.
    m_initialFont = previous ? previous->m_hObject : nullptr;
    m_defaultFont = font.release();
}

// The order matters: the original font goes back first, because GDI does not delete a font that is
// still selected, and the context goes last because the steps before it use it. Each member is
// cleared, so the destructor can call this again after an explicit Detach.
void CDCDrawing::Detach()
{
    if (m_dc && m_initialFont)
        m_dc->SelectObject(m_initialFont);
    m_initialFont = nullptr;
    delete m_defaultFont;
    m_defaultFont = nullptr;
    for (HGDIOBJ* own : {&m_ownPen, &m_ownFont, &m_ownBrush}) {
        if (*own)
            DeleteObject(*own);
        *own = nullptr;
    }
    if (m_ownsDC)
        delete m_dc;
    m_dc = nullptr;
    m_ownsDC = FALSE;
}

LOGFONT CDCDrawing::DefaultLogFont(int escapement) const
{
    LOGFONT lf{};
    // A negative height asks for the character height without internal leading. Eight points at 96
    // dpi give MulDiv(8, 96, 72) = 11, the same -11 that is used without a context.
    lf.lfHeight = m_dc ? -MulDiv(8, m_dc->GetDeviceCaps(LOGPIXELSY), 72) : -11;
    lf.lfEscapement = escapement;
    lf.lfCharSet = ANSI_CHARSET;
    // Limits the choice to TrueType fonts, which can be drawn at the angle set by the escapement.
    lf.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    lf.lfPitchAndFamily = VARIABLE_PITCH;
    std::strcpy(lf.lfFaceName, "Arial");
    return lf;
}

// The screen is m_widthMm * 10 tenths wide, so 20 tenths on a width of 320 mm and 1280 pixels give
// 20 * 1280 / 3200 = 8 pixels. A device that reports no width gets the number back unchanged, as
// pixels.
int CDCDrawing::TenthsToPixelsX(int tenths) const
{
    return m_widthMm > 0 ? MulDiv(tenths, m_widthPx, m_widthMm * 10) : tenths;
}

// Has its own scale because the pixels of a device need not be square.
int CDCDrawing::TenthsToPixelsY(int tenths) const
{
    return m_heightMm > 0 ? MulDiv(tenths, m_heightPx, m_heightMm * 10) : tenths;
}

// ---- Modes ----

void CDCDrawing::PushMapMode(int mode, BOOL push)
{
    if (m_dc)
        PushValue(m_mapModeStack, m_dc->SetMapMode(mode), push);
}

void CDCDrawing::PopMapMode()
{
    if (m_dc)
        PopValue(m_mapModeStack, [&](int v) { m_dc->SetMapMode(v); });
}

void CDCDrawing::PushViewportOrg(int x, int y, BOOL push)
{
    if (!m_dc)
        return;
    const CPoint previous = m_dc->SetViewportOrg(x, y);
    // The previous origin is saved as a separately allocated POINT, which is why this pair does
    // not go through PushValue and PopValue.
    if (push)
        m_viewportOrgStack.push_back(std::make_unique<POINT>(previous));
}

void CDCDrawing::PopViewportOrg()
{
    if (!m_dc || m_viewportOrgStack.empty())
        return;
    m_dc->SetViewportOrg(*m_viewportOrgStack.back());
    m_viewportOrgStack.pop_back();
}

void CDCDrawing::PushTextAlign(UINT align, BOOL push)
{
    if (m_dc)
        PushValue(m_textAlignStack, m_dc->SetTextAlign(align), push);
}

void CDCDrawing::PopTextAlign()
{
    if (m_dc)
        PopValue(m_textAlignStack, [&](UINT v) { m_dc->SetTextAlign(v); });
}

void CDCDrawing::PushTextColor(COLORREF color, BOOL push)
{
    if (m_dc)
        PushValue(m_textColorStack, m_dc->SetTextColor(color), push);
}

void CDCDrawing::PopTextColor()
{
    if (m_dc)
        PopValue(m_textColorStack, [&](COLORREF v) { m_dc->SetTextColor(v); });
}

void CDCDrawing::PushBkColor(COLORREF color, BOOL push)
{
    if (m_dc)
        PushValue(m_bkColorStack, m_dc->SetBkColor(color), push);
}

void CDCDrawing::PopBkColor()
{
    if (m_dc)
        PopValue(m_bkColorStack, [&](COLORREF v) { m_dc->SetBkColor(v); });
}

void CDCDrawing::PushBkMode(int mode, BOOL push)
{
    if (m_dc)
        PushValue(m_bkModeStack, m_dc->SetBkMode(mode), push);
}

void CDCDrawing::PopBkMode()
{
    if (m_dc)
        PopValue(m_bkModeStack, [&](int v) { m_dc->SetBkMode(v); });
}

void CDCDrawing::PushPolyFillMode(int mode, BOOL push)
{
    if (m_dc)
        PushValue(m_fillModeStack, m_dc->SetPolyFillMode(mode), push);
}

void CDCDrawing::PopPolyFillMode()
{
    if (m_dc)
        PopValue(m_fillModeStack, [&](int v) { m_dc->SetPolyFillMode(v); });
}

// ---- Pens, fonts and brushes ----

void CDCDrawing::SelectOwn(HGDIOBJ object, HGDIOBJ& own, CQvHandleStack& stack, BOOL push)
{
    // Takes over object, which is deleted here if it cannot be selected. Pushing pen A and then
    // pen B leaves the stack with the context's pen and A, and own with B. Popping selects A and
    // deletes B; popping again selects the context's pen, deletes A and leaves own null.
    if (!object)
        return;
    HGDIOBJ previous = m_dc ? m_dc->SelectObject(object) : nullptr;
    if (!previous) {
        DeleteObject(object);
        return;
    }
    // With push the replaced object must stay alive, because its handle is now on the stack.
    // Without push nothing refers to the surface's earlier object any more, so it is deleted, and
    // only now that the new one has taken its place in the context.
    if (push)
        stack.PushHandle(previous);
    else if (own)
        DeleteObject(own);
    own = object;
}

void CDCDrawing::PopOwn(HGDIOBJ& own, CQvHandleStack& stack)
{
    if (!m_dc || stack.IsEmpty())
        return;
    // The saved object is selected before own is deleted, since GDI does not delete an object that
    // is selected in a context.
    HGDIOBJ previous = stack.PopHandle();
    m_dc->SelectObject(previous);
    if (own)
        DeleteObject(own);
    // The popped object is one the surface made while more remain saved;
    // the last one saved was the context's own.
    own = stack.IsEmpty() ? nullptr : previous;
}

void CDCDrawing::PushPen(const LOGPEN* pen, BOOL push)
{
    if (m_dc && pen)
        SelectOwn(CreatePenIndirect(pen), m_ownPen, m_penStack, push);
}

void CDCDrawing::PushPenStyle(int style, int width, COLORREF color, BOOL push)
{
    // The width of a LOGPEN is a POINT of which GDI uses only x.
    const LOGPEN pen{static_cast<UINT>(style), {width, 0}, color};
    PushPen(&pen, push);
}

void CDCDrawing::PopPen()
{
    PopOwn(m_ownPen, m_penStack);
}

void CDCDrawing::PushFont(const LOGFONT* font, BOOL push)
{
    if (m_dc && font)
        SelectOwn(CreateFontIndirect(font), m_ownFont, m_fontStack, push);
}

void CDCDrawing::PushFontSpec(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                              BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                              BYTE quality, BYTE pitchAndFamily, const char* faceName, BOOL push)
{
    LOGFONT lf{height,  width,        escapement,    orientation, weight,         italic, underline, strikeOut,
               charSet, outPrecision, clipPrecision, quality,     pitchAndFamily, {}};
    // Copies at most LF_FACESIZE - 1 characters; the array was zeroed above, so a longer name is
    // cut but still terminated.
    std::strncpy(lf.lfFaceName, faceName ? faceName : "Arial", LF_FACESIZE - 1);
    PushFont(&lf, push);
}

void CDCDrawing::PopFont()
{
    PopOwn(m_ownFont, m_fontStack);
}

void CDCDrawing::PushBrush(COLORREF color, BOOL push)
{
    if (m_dc)
        SelectOwn(CreateSolidBrush(color), m_ownBrush, m_brushStack, push);
}

void CDCDrawing::SetBrush(int hatch, COLORREF color, BOOL push)
{
    // A hatch of -1 selects a solid brush; other values go to GDI as its hatch styles.
    if (m_dc)
        SelectOwn(hatch == -1 ? CreateSolidBrush(color) : CreateHatchBrush(hatch, color), m_ownBrush, m_brushStack,
                  push);
}

void CDCDrawing::PopBrush()
{
    PopOwn(m_ownBrush, m_brushStack);
}

// ---- Primitives ----

void CDCDrawing::TextOut(float x, float y, const char* text)
{
    if (m_dc && text)
        m_dc->TextOut(ToDeviceX(x), ToDeviceY(y), text, TextLength(text));
}

void CDCDrawing::DrawText(const char* text, float x1, float y1, float x2, float y2, UINT format)
{
    if (!m_dc || !text)
        return;
    // GDI leaves out the right and bottom edge of a rectangle, so 1 is added to include the pixels
    // of the second corner: corners at 10 and 20 become 10 to 21. The other box shapes below do
    // the same.
    RECT r{ToDeviceX(x1), ToDeviceY(y1), ToDeviceX(x2) + 1, ToDeviceY(y2) + 1};
    // Has to come before the drawing call, because DrawText with DT_CALCRECT changes r.
    SetLastRect(r.left, r.top, r.right, r.bottom);
    m_dc->DrawText(text, -1, &r, format);
}

void CDCDrawing::MoveTo(float x, float y)
{
    if (!m_dc)
        return;
    const int dx = ToDeviceX(x), dy = ToDeviceY(y);
    // The extents take device pixels, the same rounded values that are given to GDI.
    AddPointToExtents(dx, dy);
    m_dc->MoveTo(dx, dy);
}

void CDCDrawing::LineTo(float x, float y)
{
    if (!m_dc)
        return;
    const int dx = ToDeviceX(x), dy = ToDeviceY(y);
    AddPointToExtents(dx, dy);
    m_dc->LineTo(dx, dy);
}

void CDCDrawing::Rectangle(float x1, float y1, float x2, float y2)
{
    if (!m_dc)
        return;
    const RECT r{ToDeviceX(x1), ToDeviceY(y1), ToDeviceX(x2) + 1, ToDeviceY(y2) + 1};
    SetLastRect(r.left, r.top, r.right, r.bottom);
    m_dc->Rectangle(&r);
}

void CDCDrawing::RoundRect(float x1, float y1, float x2, float y2, float cornerWidth, float cornerHeight)
{
    if (!m_dc)
        return;
    const RECT r{ToDeviceX(x1), ToDeviceY(y1), ToDeviceX(x2) + 1, ToDeviceY(y2) + 1};
    SetLastRect(r.left, r.top, r.right, r.bottom);
    // The corner sizes are lengths, not positions, so each is the distance between two converted
    // points. With 2 pixels per unit and the origin at pixel 100, a width of 5 gives 110 - 100 =
    // 10. The absolute value covers an axis that runs the other way.
    const int cw = std::abs(ToDeviceX(cornerWidth) - ToDeviceX(0));
    const int ch = std::abs(ToDeviceY(cornerHeight) - ToDeviceY(0));
    m_dc->RoundRect(r.left, r.top, r.right, r.bottom, cw, ch);
}

void CDCDrawing::Ellipse(float x1, float y1, float x2, float y2)
{
    if (!m_dc)
        return;
    const RECT r{ToDeviceX(x1), ToDeviceY(y1), ToDeviceX(x2) + 1, ToDeviceY(y2) + 1};
    SetLastRect(r.left, r.top, r.right, r.bottom);
    m_dc->Ellipse(&r);
}

// The centre is in world coordinates but width and height are in tenths of a millimetre, so the
// circle moves with the zoom and does not grow with it.
void CDCDrawing::Circle(float cx, float cy, int width, int height)
{
    if (!m_dc)
        return;
    const int x = ToDeviceX(cx), y = ToDeviceY(cy);
    const int w = TenthsToPixelsX(width), h = TenthsToPixelsY(height);
    // A width of 8 pixels around x = 50 gives 46 to 55, which covers pixels 46 to 54 and leaves
    // the centre pixel in the middle.
    const RECT r{x - w / 2, y - h / 2, x + w / 2 + 1, y + h / 2 + 1};
    SetLastRect(r.left, r.top, r.right, r.bottom);
    m_dc->Ellipse(&r);
}

// The points (xs, ys) and (xe, ye) need not lie on the ellipse: GDI starts and ends the arc where
// the rays from the centre through them cross it. The same holds for Chord, Pie and ArcTo.
void CDCDrawing::Arc(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye)
{
    if (!m_dc)
        return;
    const RECT r{ToDeviceX(x1), ToDeviceY(y1), ToDeviceX(x2) + 1, ToDeviceY(y2) + 1};
    SetLastRect(r.left, r.top, r.right, r.bottom);
    m_dc->Arc(r.left, r.top, r.right, r.bottom, ToDeviceX(xs), ToDeviceY(ys), ToDeviceX(xe), ToDeviceY(ye));
}

void CDCDrawing::Chord(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye)
{
    if (!m_dc)
        return;
    const RECT r{ToDeviceX(x1), ToDeviceY(y1), ToDeviceX(x2) + 1, ToDeviceY(y2) + 1};
    SetLastRect(r.left, r.top, r.right, r.bottom);
    m_dc->Chord(r.left, r.top, r.right, r.bottom, ToDeviceX(xs), ToDeviceY(ys), ToDeviceX(xe), ToDeviceY(ye));
}

void CDCDrawing::Pie(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye)
{
    if (!m_dc)
        return;
    const RECT r{ToDeviceX(x1), ToDeviceY(y1), ToDeviceX(x2) + 1, ToDeviceY(y2) + 1};
    SetLastRect(r.left, r.top, r.right, r.bottom);
    m_dc->Pie(r.left, r.top, r.right, r.bottom, ToDeviceX(xs), ToDeviceY(ys), ToDeviceX(xe), ToDeviceY(ye));
}

// Unlike Arc, this continues from the current position, joins it to the start of the arc with a
// line, and leaves the current position at the end of the arc.
void CDCDrawing::ArcTo(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye)
{
    if (!m_dc)
        return;
    const int system = GetOperatingSystemCode();
    if (system == 2 || system == 3) {
        // Windows 95 and 98 draw no ArcTo: a straight line to its end.
        LineTo(xe, ye);
        return;
    }
    const RECT r{ToDeviceX(x1), ToDeviceY(y1), ToDeviceX(x2) + 1, ToDeviceY(y2) + 1};
    SetLastRect(r.left, r.top, r.right, r.bottom);
    m_dc->ArcTo(r.left, r.top, r.right, r.bottom, ToDeviceX(xs), ToDeviceY(ys), ToDeviceX(xe), ToDeviceY(ye));
}

namespace {

// The points in device pixels with their bounding box (maximum + 1).
std::vector<POINT> DevicePoints(CQvDrawing& surface, const CQvPoint* points, int count, RECT& box)
{
    std::vector<POINT> out;
    out.reserve(static_cast<std::size_t>(count));
    // Starts inside out so that the first point sets all four sides: a point at (5, 7) gives 5, 7,
    // 6, 8. With no points the box would stay inside out, so the callers turn away empty input
    // first.
    box = RECT{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int i = 0; i < count; ++i) {
        const POINT p{surface.ToDeviceX(points[i].x), surface.ToDeviceY(points[i].y)};
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x + 1);
        box.bottom = std::max(box.bottom, p.y + 1);
        out.push_back(p);
    }
    return out;
}

} // namespace

void CDCDrawing::Polyline(const CQvPoint* points, int count)
{
    if (!m_dc || !points || count <= 0)
        return;
    RECT box;
    const std::vector<POINT> device = DevicePoints(*this, points, count, box);
    SetLastRect(box.left, box.top, box.right, box.bottom);
    m_dc->Polyline(device.data(), count);
}

// GDI joins the last point to the first, so the first need not be repeated. The inside is filled
// with the current brush.
void CDCDrawing::Polygon(const CQvPoint* points, int count)
{
    if (!m_dc || !points || count <= 0)
        return;
    RECT box;
    const std::vector<POINT> device = DevicePoints(*this, points, count, box);
    SetLastRect(box.left, box.top, box.right, box.bottom);
    m_dc->Polygon(device.data(), count);
}

// The points of all polygons lie one after another in a single array. Counts of {4, 3} mean 7
// points, the first 4 for the first polygon and the next 3 for the second.
void CDCDrawing::PolyPolygon(const CQvPoint* points, const int* counts, int polygons)
{
    if (!m_dc || !points || !counts || polygons <= 0)
        return;
    long total = 0;
    for (int k = 0; k < polygons; ++k) {
        // One negative count rejects the whole call before any point is read, since the sum
        // decides how far the array is read.
        if (counts[k] < 0)
            return;
        total += counts[k];
    }
    if (total <= 0 || total > INT_MAX)
        return;
    RECT box;
    const std::vector<POINT> device = DevicePoints(*this, points, static_cast<int>(total), box);
    SetLastRect(box.left, box.top, box.right, box.bottom);
    m_dc->PolyPolygon(device.data(), counts, polygons);
}

// From here to EndPath the context records lines and curves instead of drawing them. The finished
// path is then used by one of the fill or stroke calls.
void CDCDrawing::BeginPath()
{
    if (m_dc)
        m_dc->BeginPath();
}

void CDCDrawing::EndPath()
{
    if (m_dc)
        m_dc->EndPath();
}

void CDCDrawing::FlattenPath()
{
    if (m_dc)
        m_dc->FlattenPath();
}

void CDCDrawing::FillPath()
{
    if (m_dc)
        m_dc->FillPath();
}

void CDCDrawing::StrokePath()
{
    if (m_dc)
        m_dc->StrokePath();
}

// Needed as one call: StrokePath and FillPath each discard the path when they are done, so the
// second of the two would find none.
void CDCDrawing::StrokeAndFillPath()
{
    if (m_dc)
        m_dc->StrokeAndFillPath();
}

void CDCDrawing::SetArcDirection(int direction)
{
    m_arcDirection = direction;
    if (m_dc)
        m_dc->SetArcDirection(direction);
}

// ---- Composite marks ----

CDCDrawing::Segment CDCDrawing::ClipToLength(const CQvLine& line, int length, int where)
{
    // Cuts the line to a piece that is length tenths of a millimetre long on the device. With
    // where 0 the piece starts at the first point, with 1 it ends at the second, and otherwise it
    // is centred on the middle.
    const POINT a{ToDeviceX(line.m_p1.x), ToDeviceY(line.m_p1.y)};
    const POINT b{ToDeviceX(line.m_p2.x), ToDeviceY(line.m_p2.y)};
    // The distances are in tenths of a millimetre, not pixels, and each axis uses its own scale,
    // so a sloping line is measured correctly on a device with unequal pixels.
    const double dx = m_widthPx > 0 ? (b.x - a.x) * m_widthMm * 10.0 / m_widthPx : 0;
    const double dy = m_heightPx > 0 ? (b.y - a.y) * m_heightMm * 10.0 / m_heightPx : 0;
    const double deviceLength = std::sqrt(dx * dx + dy * dy);
    // Ends that fall on the same pixel leave no length to divide by, so the line comes back uncut.
    if (deviceLength == 0)
        return Segment{line.m_p1, line.m_p2, a, b};
    const float worldLength = line.Length();
    const float cut = static_cast<float>(length * (worldLength / deviceLength));
    Segment s{line.m_p1, line.m_p2, a, b};
    if (where == 0) {
        s.worldTo = line.PointAt(cut, true);
    } else if (where == 1) {
        s.worldFrom = line.PointAt(cut, false);
    } else {
        s.worldFrom = line.PointAt(worldLength / 2 - cut / 2, true);
        s.worldTo = line.PointAt(worldLength / 2 + cut / 2, true);
    }
    s.from = POINT{ToDeviceX(s.worldFrom.x), ToDeviceY(s.worldFrom.y)};
    s.to = POINT{ToDeviceX(s.worldTo.x), ToDeviceY(s.worldTo.y)};
    return s;
}

// Takes points already in pixels and therefore reports them to the extents itself. It does not
// test m_dc, so callers must have done so.
void CDCDrawing::DeviceLine(POINT a, POINT b)
{
    AddPointToExtents(a.x, a.y);
    AddPointToExtents(b.x, b.y);
    m_dc->MoveTo(a);
    m_dc->LineTo(b);
}

// Writes with a temporary default font turned by escapement, in tenths of a degree. If the font
// cannot be created, no text appears. Like DeviceLine, it relies on the caller having checked
// m_dc.
void CDCDrawing::MarkText(POINT at, const char* text, int escapement, UINT align, int bkMode)
{
    const LOGFONT lf = DefaultLogFont(escapement);
    CFont font;
    if (!font.CreateFontIndirect(&lf))
        return;
    CFont* previousFont = m_dc->SelectObject(&font);
    const UINT previousAlign = m_dc->SetTextAlign(align);
    const int previousMode = m_dc->SetBkMode(bkMode);
    m_dc->TextOut(at.x, at.y, text, TextLength(text));
    m_dc->SetBkMode(previousMode);
    m_dc->SetTextAlign(previousAlign);
    // The old font has to be back in the context before the local font goes out of scope.
    if (previousFont)
        m_dc->SelectObject(previousFont);
}

// Draws the end of a dimension line: a stroke square to the line and a slash through the same
// point. Both are built far too long, just to fix their direction, and then cut around their
// middle to m_tickSize.
void CDCDrawing::EndMark(const CQvLine& line, const CQvPoint& at)
{
    const CQvLineParams across = line.Perpendicular(at);
    const CQvPoint a1 = CQvLine::PointOnLine(across, at, -100);
    const CQvPoint a2 = CQvLine::PointOnLine(across, at, 100);
    const Segment tick = ClipToLength(CQvLine(a1, a2), m_tickSize, 2);
    DeviceLine(tick.from, tick.to);
    const float length = line.Length();
    // The unit direction of the line; for a line without length it is 0, and the slash falls on
    // top of the square stroke.
    const float ux = length > 0 ? (line.m_p2.x - line.m_p1.x) / length : 0;
    const float uy = length > 0 ? (line.m_p2.y - line.m_p1.y) / length : 0;
    // Moves the two ends in opposite directions, so the middle stays on the point. With ends at
    // (0, -100) and (0, 100) on a horizontal line, the slash runs from (75, -100) to (-75, 100).
    const CQvLine oblique(a1.x + 75 * ux, a1.y + 75 * uy, a2.x - 75 * ux, a2.y - 75 * uy);
    const Segment slash = ClipToLength(oblique, m_tickSize, 2);
    DeviceLine(slash.from, slash.to);
}

void CDCDrawing::DrawPenLine(float x1, float y1, float x2, float y2, COLORREF color, int width)
{
    if (!m_dc)
        return;
    int pixels = 1;
    // A width of -1 means one pixel. A vertical line spreads its thickness along x and so uses the
    // horizontal scale; the other lines use the vertical one.
    if (width != -1)
        pixels = x1 == x2 && y1 != y2 ? TenthsToPixelsX(width) : TenthsToPixelsY(width);
    CPen pen;
    if (!pen.CreatePen(PS_SOLID, pixels, color))
        return;
    CPen* previous = m_dc->SelectObject(&pen);
    MoveTo(x1, y1);
    LineTo(x2, y2);
    if (previous)
        m_dc->SelectObject(previous);
}

void CDCDrawing::DrawDimension(float x1, float y1, float x2, float y2, float value, const char* format, int flags)
{
    if (!m_dc)
        return;
    // EndMark reads the size from the member, so doubled ticks are made by changing it for this
    // call. It is put back at the end, and nothing between may return early.
    const int tickSize = m_tickSize;
    if (flags & DIM_DOUBLE_TICKS)
        m_tickSize *= 2;
    MoveTo(x1, y1);
    LineTo(x2, y2);
    const CQvLine line(x1, y1, x2, y2);
    EndMark(line, line.m_p1);
    EndMark(line, line.m_p2);
    if (flags & DIM_VALUE) {
        const MarkNumber number(format, value);
        CQvPoint at = line.PointAt(line.Length() / 2, true);
        // Without a position flag the value is centred on the middle of the line. At the first
        // point it starts there, at the second it ends there, so it stays along the line; if both
        // flags are set, the first point wins.
        UINT align = TA_CENTER;
        if (flags & DIM_TEXT_AT_FIRST) {
            at = line.m_p1;
            align = TA_LEFT;
        } else if (flags & DIM_TEXT_AT_SECOND) {
            at = line.m_p2;
            align = TA_RIGHT;
        }
        align |= (flags & DIM_TEXT_HANGS) ? TA_TOP : TA_BOTTOM;
        MarkText(POINT{ToDeviceX(at.x), ToDeviceY(at.y)}, number.text, line.LineAngle(), align, TRANSPARENT);
    }
    m_tickSize = tickSize;
}

void CDCDrawing::ArrowHead(const CQvLine& line, int flags)
{
    // A filled head is filled in the colour of the pen it is drawn with,
    // whatever brush the context holds.
    CBrush fill;
    CBrush* previousBrush = nullptr;
    if (flags & ARROW_FILLED) {
        LOGPEN pen{};
        const CPen* current = m_dc->GetCurrentPen();
        // If the pen cannot be read or the brush cannot be made, the head is filled with the brush
        // already in the context.
        if (current && current->GetLogPen(&pen) && fill.CreateSolidBrush(pen.lopnColor))
            previousBrush = m_dc->SelectObject(&fill);
    }
    // The last m_arrowSize tenths of the line: worldFrom is the base of the head and to is its
    // tip.
    const Segment head = ClipToLength(line, m_arrowSize, 1);
    const CQvPoint& base = head.worldFrom;
    if (flags & ARROW_ROUND_HEAD) {
        const CQvPoint centre = CQvLine(base, head.worldTo).PointAt(50, false);
        Circle(centre.x, centre.y, m_arrowSize, m_arrowSize);
    } else {
        const CQvLineParams across = line.Perpendicular(base);
        const CQvLine baseLine(CQvLine::PointOnLine(across, base, -100), CQvLine::PointOnLine(across, base, 100));
        // The base is as wide as the head is long: a size of 30 puts the base 30 tenths behind the
        // tip and each wing 15 tenths to the side.
        const Segment wings = ClipToLength(baseLine, m_arrowSize, 2);
        const POINT p = wings.from, q = wings.to, t = head.to;
        if (flags & ARROW_CLOSED) {
            // The path below is sent straight to the context, past MoveTo and LineTo, so the three
            // corners are added to the extents by hand.
            AddPointToExtents(p.x, p.y);
            AddPointToExtents(q.x, q.y);
            AddPointToExtents(t.x, t.y);
            m_dc->BeginPath();
            m_dc->MoveTo(p);
            m_dc->LineTo(t);
            m_dc->LineTo(q);
            m_dc->LineTo(p);
            m_dc->EndPath();
            if (flags & ARROW_FILLED)
                m_dc->StrokeAndFillPath();
            else
                m_dc->StrokePath();
        } else {
            DeviceLine(t, p);
            DeviceLine(t, q);
        }
    }
    // Done before the second head is drawn, because that call selects a brush of its own.
    if (previousBrush)
        m_dc->SelectObject(previousBrush);
    if (flags & ARROW_TWO_HEADS) {
        // The second head sits directly behind the first.
        ArrowHead(CQvLine(line.m_p1, base), flags & ~ARROW_TWO_HEADS);
    }
}

void CDCDrawing::DrawArrow(float x1, float y1, float x2, float y2, int flags)
{
    if (!m_dc)
        return;
    // ArrowHead and ClipToLength work from the member, so the doubled size is set for this call
    // only and then restored.
    const int arrowSize = m_arrowSize;
    if (flags & ARROW_DOUBLE_SIZE)
        m_arrowSize *= 2;
    if (!(flags & ARROW_NO_SHAFT)) {
        MoveTo(x1, y1);
        LineTo(x2, y2);
    }
    if (!(flags & ARROW_NO_HEAD))
        ArrowHead(CQvLine(x1, y1, x2, y2), flags);
    m_arrowSize = arrowSize;
}

// The height of the default mark font in world units, which therefore changes with the zoom; 0
// without a context or if the font fails.
float CDCDrawing::TextModelHeight()
{
    if (!m_dc)
        return 0.0f;
    const LOGFONT lf = DefaultLogFont(0);
    CFont font;
    if (!font.CreateFontIndirect(&lf))
        return 0.0f;
    CFont* previous = m_dc->SelectObject(&font);
    TEXTMETRIC metrics{};
    const BOOL measured = m_dc->GetTextMetrics(&metrics);
    if (previous)
        m_dc->SelectObject(previous);
    // Converting both the height and 0 cancels the origin, and the absolute value covers a y axis
    // that runs upwards. With 2 pixels per unit, a height of 14 pixels gives 7.
    return measured ? std::fabs(ToWorldY(metrics.tmHeight) - ToWorldY(0)) : 0.0f;
}

float CDCDrawing::TextModelLength(const char* text)
{
    if (!m_dc || !text)
        return 0.0f;
    const LOGFONT lf = DefaultLogFont(0);
    CFont font;
    if (!font.CreateFontIndirect(&lf))
        return 0.0f;
    CFont* previous = m_dc->SelectObject(&font);
    const CSize extent = m_dc->GetTextExtent(text, TextLength(text));
    if (previous)
        m_dc->SelectObject(previous);
    // The same difference as in TextModelHeight, along x.
    return std::fabs(ToWorldX(extent.cx) - ToWorldX(0));
}

namespace {

// A text written along a direction (tenths of a degree) reads from left to
// right: a direction pointing left turns half round, and the alignment
// turns with it so that the text keeps its place beside the line.
struct ReadableText {
    int escapement;
    UINT align;
};

// Angles from -900 to 900 inclusive stay as they are. An angle of 1350 with left and bottom
// alignment becomes -450 with right and top.
ReadableText ReadFromLeft(int angle, UINT align)
{
    // Brings the angle into the range above -1800 up to 1800, so 2700 becomes -900 and needs no
    // turn.
    angle %= 3600;
    if (angle > 1800)
        angle -= 3600;
    else if (angle <= -1800)
        angle += 3600;
    if (angle >= -900 && angle <= 900)
        return {angle, align};
    angle += angle > 0 ? -1800 : 1800;
    // Clears the alignment bits but keeps others, such as TA_UPDATECP.
    UINT turned = align & ~(TA_LEFT | TA_RIGHT | TA_CENTER | TA_TOP | TA_BOTTOM | TA_BASELINE);
    // The masked field is compared as a whole, because the bits of TA_CENTER include those of
    // TA_RIGHT. TA_LEFT is 0 and so lands in the default branch, as TA_TOP does below.
    switch (align & (TA_LEFT | TA_RIGHT | TA_CENTER)) {
    case TA_RIGHT:
        turned |= TA_LEFT;
        break;
    case TA_CENTER:
        turned |= TA_CENTER;
        break;
    default:
        turned |= TA_RIGHT;
        break;
    }
    switch (align & (TA_TOP | TA_BOTTOM | TA_BASELINE)) {
    case TA_BOTTOM:
        turned |= TA_TOP;
        break;
    // The baseline has no opposite to change to, so it stays.
    case TA_BASELINE:
        turned |= TA_BASELINE;
        break;
    default:
        turned |= TA_BOTTOM;
        break;
    }
    return {angle, turned};
}

} // namespace

void CDCDrawing::MarkReadableText(POINT at, const char* text, int angle, UINT align)
{
    const ReadableText readable = ReadFromLeft(angle, align);
    MarkText(at, text, readable.escapement, readable.align, TRANSPARENT);
}

void CDCDrawing::DrawArrowLabel(float x1, float y1, float x2, float y2, const char* text, int flags)
{
    // The arrow is drawn even when there is no text to go with it.
    DrawArrow(x1, y1, x2, y2, flags);
    if (!m_dc || !text)
        return;
    const CQvLine line(x1, y1, x2, y2);
    const int angle = line.LineAngle();
    if (flags & ARROW_LABEL_AT_TIP) {
        POINT at{ToDeviceX(x2), ToDeviceY(y2)};
        if (flags & ARROW_LABEL_BASELINE) {
            // The text goes on from the tip in the direction of the arrow. For an arrow pointing
            // left, the angle 1800 becomes 0 and the alignment right, so the text ends at the tip
            // instead of running back over the shaft.
            MarkReadableText(at, text, angle, TA_LEFT | TA_BASELINE);
        } else if (flags & ARROW_LABEL_ACROSS) {
            // Adding 900 tenths of a degree turns the text square to the arrow, centred on the
            // tip.
            MarkReadableText(at, text, angle + 900, TA_CENTER | TA_BOTTOM);
        } else {
            const LOGFONT lf = DefaultLogFont(0);
            CFont font;
            CSize extent;
            if (font.CreateFontIndirect(&lf)) {
                CFont* previous = m_dc->SelectObject(&font);
                extent = m_dc->GetTextExtent(text, TextLength(text));
                if (previous)
                    m_dc->SelectObject(previous);
            }
            // The text stays horizontal. Beside a horizontal arrow it is moved by half its height
            // to centre it on the shaft, and at a vertical one by half its width; at a sloping
            // arrow it starts right at the tip.
            if (y1 == y2)
                at.y += extent.cy / 2;
            else if (x1 == x2)
                at.x -= extent.cx / 2;
            MarkText(at, text, 0, TA_LEFT | TA_BOTTOM, TRANSPARENT);
        }
        return;
    }
    CQvPoint at = line.PointAt(line.Length() / 2, true);
    UINT align = TA_CENTER;
    if (flags & ARROW_LABEL_AT_FIRST) {
        at = line.m_p1;
        align = TA_LEFT;
    } else if (flags & ARROW_LABEL_AT_SECOND_ALONG) {
        at = line.m_p2;
        align = TA_RIGHT;
    }
    align |= (flags & ARROW_LABEL_ON_LINE) ? TA_TOP : TA_BOTTOM;
    MarkReadableText(POINT{ToDeviceX(at.x), ToDeviceY(at.y)}, text, angle, align);
}

// Draws one stroke across the axis, m_tickSize long and centred on the point, and its value if
// asked. The caller must have checked m_dc.
void CDCDrawing::Tick(const CQvLine& axis, const CQvPoint& at, float value, const char* format, bool label)
{
    const CQvLineParams across = axis.Perpendicular(at);
    const CQvLine stroke(CQvLine::PointOnLine(across, at, -100), CQvLine::PointOnLine(across, at, 100));
    const Segment tick = ClipToLength(stroke, m_tickSize, 2);
    DeviceLine(tick.from, tick.to);
    if (!label)
        return;
    const MarkNumber number(format, value);
    const LOGFONT lf = DefaultLogFont(0);
    CFont font;
    CSize extent;
    if (font.CreateFontIndirect(&lf)) {
        CFont* previous = m_dc->SelectObject(&font);
        extent = m_dc->GetTextExtent(number.text, TextLength(number.text));
        if (previous)
            m_dc->SelectObject(previous);
    }
    // Decided on rounded pixels, so a nearly upright stroke counts as upright. Its label is
    // centred at the end with the larger y; a level stroke has its label to the left, centred on
    // its height; otherwise the label follows the slope of the axis. The opaque background keeps
    // lines behind the number from showing through.
    if (tick.from.x == tick.to.x) {
        MarkText(POINT{tick.from.x, std::max(tick.from.y, tick.to.y)}, number.text, 0, TA_CENTER | TA_TOP, OPAQUE);
    } else if (tick.from.y == tick.to.y) {
        MarkText(POINT{std::min(tick.from.x, tick.to.x), tick.from.y - extent.cy / 2}, number.text, 0,
                 TA_RIGHT | TA_TOP, OPAQUE);
    } else {
        MarkText(POINT{tick.to.x, tick.from.y - extent.cy / 2}, number.text, axis.LineAngle(), TA_LEFT | TA_TOP,
                 OPAQUE);
    }
}

void CDCDrawing::DrawScale(float x1, float y1, float x2, float y2, float from, float to, const char* format,
                           int flags)
{
    if (!m_dc || from > to)
        return;
    const CQvLine axis(x1, y1, x2, y2);
    const double range = static_cast<double>(to) - from;
    const float length = axis.Length();
    // A range of 0 puts every tick at the first point.
    auto pointOf = [&](double v) {
        // Maps a value to its place on the axis in proportion: from 20 to 70 on an axis 100 long,
        // 40 lies at 20 * 100 / 50 = 40.
        return axis.PointAt(range != 0 ? static_cast<float>((v - from) * length / range) : 0.0f, true);
    };
    auto ticksEvery = [&](double step, bool label) {
        // The first multiple of the step that is not below from: with from 3 and step 10 the ticks
        // start at 10.
        const double first = std::ceil(from / step) * step;
        for (int i = 0; i <= 10000; ++i) {
            // Computed afresh from i, so rounding errors do not add up over many ticks. The
            // negated test below also stops on a value that is not a number, and the loop limit
            // holds if the step is too small to move v.
            const double v = first + i * step;
            if (!(v <= to))
                break;
            Tick(axis, pointOf(v), static_cast<float>(v), format, label);
        }
    };
    if (flags & SCALE_TICK_FROM)
        Tick(axis, pointOf(from), from, format, (flags & SCALE_LABEL_FROM) != 0);
    // The step is the largest power of ten within the range, but at least 1: a range of 250 gives
    // 100 and one of 0.5 gives 1. For a range of 0 the logarithm is minus infinity, which the
    // maximum also turns into a step of 1.
    if (flags & SCALE_MAJOR)
        ticksEvery(std::pow(10.0, std::max(0.0, std::floor(std::log10(range)))), (flags & SCALE_LABEL_MAJOR) != 0);
    if (flags & SCALE_MINOR) {
        const int tickSize = m_tickSize;
        m_tickSize /= 2;
        // One power of ten finer than the major step, with the same lower limit: a range of 250
        // gives 10, and below 100 the step is 1. The ticks are half as long, and some fall on the
        // major ones.
        ticksEvery(std::pow(10.0, std::max(0.0, std::floor(std::log10(range / 10)))), (flags & SCALE_LABEL_MINOR) != 0);
        m_tickSize = tickSize;
    }
    if (flags & SCALE_TICK_TO)
        Tick(axis, pointOf(to), to, format, (flags & SCALE_LABEL_TO) != 0);
}

void CDCDrawing::DrawSpecialLine(float x1, float y1, float x2, float y2)
{
    // Puts the corners in order, so the outline comes out the same whichever two opposite corners
    // are given.
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    const float dx = x2 - x1, dy = y2 - y1;
    // A closed outline in fractions of the box; the last point repeats the first. In a box from 0
    // to 100 it runs (0, 100), (100, 100), (100, 45), (80, 65), (80, 80), (50, 80), (100, 30),
    // (100, 0) and back.
    const CQvPoint points[] = {
        {x1, y2},
        {x2, y2},
        {x2, y2 - 0.55f * dy},
        {x1 + 0.8f * dx, y2 - 0.35f * dy},
        {x1 + 0.8f * dx, y2 - 0.2f * dy},
        {x1 + 0.5f * dx, y2 - 0.2f * dy},
        {x2, y2 - 0.7f * dy},
        {x2, y1},
        {x1, y2},
    };
    MoveTo(points[0].x, points[0].y);
    for (int i = 1; i < 9; ++i)
        LineTo(points[i].x, points[i].y);
}

void CDCDrawing::DrawSelectionRect(const RECT& deviceRect)
{
    if (!m_dc)
        return;
    CPen pen;
    // GDI draws dotted lines only with a pen one pixel wide.
    if (!pen.CreatePen(PS_DOT, 1, RGB(0, 0, 0)))
        return;
    CPen* previousPen = m_dc->SelectObject(&pen);
    // The hollow brush leaves the marked object visible inside the frame. It is a stock object and
    // is not deleted.
    HGDIOBJ previousBrush = m_dc->SelectObject(GetStockObject(HOLLOW_BRUSH));
    // The right and bottom of the given rectangle are already one past the object, and GDI leaves
    // out one more pixel, so the gap is equal on all sides: 46 to 55 gives a frame on pixels 44
    // and 56.
    m_dc->Rectangle(deviceRect.left - 2, deviceRect.top - 2, deviceRect.right + 2, deviceRect.bottom + 2);
    if (previousBrush)
        m_dc->SelectObject(previousBrush);
    if (previousPen)
        m_dc->SelectObject(previousPen);
}

void CDCDrawing::DrawNodeMark(float x, float y, COLORREF color, COLORREF textColor, int diameter, int number,
                              int flags)
{
    if (!m_dc)
        return;
    // The diameter is in tenths of a millimetre, and -1 stands for 2 mm.
    const int size = diameter == -1 ? 20 : diameter;
    const int cx = ToDeviceX(x), cy = ToDeviceY(y);
    const int w = TenthsToPixelsX(size), h = TenthsToPixelsY(size);
    const RECT r{cx - w / 2, cy - h / 2, cx + w / 2 + 1, cy + h / 2 + 1};
    SetLastRect(r.left, r.top, r.right, r.bottom);
    CPen pen;
    CBrush brush;
    CPen* previousPen = nullptr;
    CBrush* previousBrush = nullptr;
    // Without the outline or fill flag, the ellipse is drawn with the pen or brush the context
    // already holds.
    if ((flags & NODE_OUTLINE) && pen.CreatePen(PS_SOLID, 1, color))
        previousPen = m_dc->SelectObject(&pen);
    if ((flags & NODE_FILLED) && brush.CreateSolidBrush(color))
        previousBrush = m_dc->SelectObject(&brush);
    m_dc->Ellipse(&r);
    if (previousBrush)
        m_dc->SelectObject(previousBrush);
    if (previousPen)
        m_dc->SelectObject(previousPen);
    if (flags & NODE_SELECTED)
        DrawSelectionRect(r);
    if (!(flags & NODE_NUMBER))
        return;
    // Enough for the longest 32-bit number, 11 characters with its sign, and the terminator.
    char text[16];
    FormatInto(text, sizeof(text), "%d", number);
    // With this flag the number is written in the default mark font and in textColor, above and to
    // the right of the mark. Otherwise the font, colour and alignment current in the context
    // apply.
    if (flags & NODE_NUMBER_FONT) {
        const COLORREF previousColor = m_dc->SetTextColor(textColor);
        MarkText(POINT{r.right, r.top}, text, 0, TA_LEFT | TA_BOTTOM, TRANSPARENT);
        m_dc->SetTextColor(previousColor);
    } else {
        m_dc->TextOut(r.right, r.top, text, TextLength(text));
    }
}
