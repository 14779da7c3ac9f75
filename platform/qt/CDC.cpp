/*
 * Carries out GDI-style drawing with Qt. Callers set pens, brushes, fonts, colours, mapping and
 * clipping in a DCState; drawing methods take logical coordinates, map them to device pixels and
 * hand a QPainterPath, rectangle or text to the Impl, which supplies the painter. SaveDC and
 * RestoreDC copy that state as a whole. Paths go from BeginPath through EndPath to one painting
 * call, and print jobs from StartDoc through StartPage to EndDoc. Many methods first report their
 * arguments to OnCall, which does nothing in this class.
 */
#include "platform/gdi/CDC.h"

#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"
#include "platform/gdi/CRgn.h"
#include "platform/qt/DCImpl.h"
#include "platform/qt/QtText.h"
#include "platform/base/SysColor.h"

#include <QFontMetricsF>
#include <QImage>

#include <cmath>
#include <cstring>
#include <vector>

using namespace vkalo::qt;

IMPLEMENT_DYNAMIC(CDC, CObject)

namespace vkalo::qt {
namespace {

QPainterPath LinePath(QPoint a, QPoint b)
{
    QPainterPath line(a);
    line.lineTo(b);
    return line;
}

// Joins the points in order and returns an empty path for an empty list. With closed set, an edge
// back to the first point is added.
QPainterPath PolygonPath(const std::vector<QPoint>& points, bool closed)
{
    QPainterPath shape;
    if (points.empty())
        return shape;
    shape.moveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        shape.lineTo(points[i]);
    if (closed)
        shape.closeSubpath();
    return shape;
}

QPainterPath RectPath(const QRect& r)
{
    QPainterPath shape;
    // The outline runs along the last covered pixel instead of past it: a rectangle at left 10
    // with width 5 covers pixels 10 to 14, so its right edge lies at 14. AreaOf keeps the full
    // width, because it describes a filled area and not an outline.
    shape.addRect(QRectF(r.left(), r.top(), r.width() - 1, r.height() - 1));
    return shape;
}

// A negative count means the text ends at its NUL. Null text gives an empty string, whatever the
// count is.
QString TextOf(LPCTSTR text, int count)
{
    if (!text)
        return QString();
    const int length = count < 0 ? static_cast<int>(std::strlen(text)) : count;
    return ToQString(CString(text, length));
}

// The lines DrawText lays out: prefixes removed, tabs expanded, broken at
// line feeds (unless single-line) and at words to the width (word break).
std::vector<QString> LayOutLines(QString text, UINT format, double width, const QFontMetricsF& fm)
{
    // An ampersand is dropped and the character after it kept: "&File" becomes "File" and "A&&B"
    // becomes "A&B". One at the very end has nothing after it and stays.
    if (!(format & DT_NOPREFIX)) {
        QString plain;
        for (int i = 0; i < text.size(); ++i) {
            if (text[i] == '&' && i + 1 < text.size())
                ++i;
            plain += text[i];
        }
        text = plain;
    }
    // Each tab becomes eight spaces wherever it stands; it is not aligned to a tab stop.
    if (format & DT_EXPANDTABS)
        text.replace('\t', QString(8, ' '));
    QStringList paragraphs;
    if (format & DT_SINGLELINE) {
        text.remove('\r');
        text.remove('\n');
        paragraphs << text;
    } else {
        // The pair has to be replaced first, or "\r\n" would turn into two line breaks. Empty
        // parts survive the split, so a blank line keeps its height and empty text still counts as
        // one line.
        text.replace("\r\n", "\n");
        text.replace('\r', '\n');
        paragraphs = text.split('\n');
    }
    std::vector<QString> lines;
    for (const QString& paragraph : paragraphs) {
        // Single-line format overrides word breaking. A paragraph that already fits is taken
        // whole, with its spaces untouched.
        if (!(format & DT_WORDBREAK) || (format & DT_SINGLELINE) || fm.horizontalAdvance(paragraph) <= width) {
            lines.push_back(paragraph);
            continue;
        }
        QString line;
        for (const QString& word : paragraph.split(' ')) {
            const QString candidate = line.isEmpty() ? word : line + ' ' + word;
            // A line is closed only if it already holds something, so a word wider than the box
            // gets a line to itself and sticks out. With width 100, a space of 5 and words of 60,
            // 50 and 30, the second word would reach 115 and starts a new line; the third brings
            // that line to 85 and stays on it.
            if (!line.isEmpty() && fm.horizontalAdvance(candidate) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
        }
        // The loop stores a line only when the next word overflows it, so the last one is still
        // pending here.
        lines.push_back(line);
    }
    return lines;
}

} // namespace
} // namespace vkalo::qt

// A plain CDC starts with placeholder metrics of a 1 by 1 raster at 96 dots per inch.
// CreateCompatibleDC and the constructors of derived classes put other metrics in their place.
CDC::CDC() : m_impl(std::make_unique<Impl>())
{
    m_impl->metrics = DeviceMetrics::ForRaster(1, 1, 96, 96, DT_RASDISPLAY);
}

// Derived destructors have already run at this point, so a CClientDC has finished with its canvas
// before this call.
CDC::~CDC()
{
    m_impl->EndPainting();
}

void CDC::OnCall(const char*, std::initializer_list<long>, LPCTSTR) {}

// Turns this object into a memory DC. Painting on the old device ends first, then the metrics are
// taken from dc, or from a 1024 by 768 raster if dc is null. The technology is set to raster
// display even when dc is a printer. There is no device to draw on until SelectObject puts a
// bitmap in.
BOOL CDC::CreateCompatibleDC(CDC* dc)
{
    Impl& d = *m_impl;
    d.EndPainting();
    d.metrics = dc ? dc->m_impl->metrics : DeviceMetrics::ForRaster(1024, 768, 96, 96, DT_RASDISPLAY);
    d.metrics.technology = DT_RASDISPLAY;
    d.memory = true;
    d.printing = false;
    d.SetDevice(nullptr);
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    m_impl->SetDevice(nullptr);
    return TRUE;
}

bool CDC::IsPrinting() const
{
    return m_impl->printing;
}

// Sizes, resolutions and page offsets come from the stored metrics, while colour depth and raster
// abilities are fixed answers. An index not listed gives 0.
int CDC::GetDeviceCaps(int index) const
{
    const DeviceMetrics& m = m_impl->metrics;
    switch (index) {
    case DRIVERVERSION:
        return 0x400;
    case TECHNOLOGY:
        return m.technology;
    case HORZSIZE:
        return m.horzSize;
    case VERTSIZE:
        return m.vertSize;
    case HORZRES:
        return m.horzRes;
    case VERTRES:
        return m.vertRes;
    case BITSPIXEL:
        return 32;
    case PLANES:
        return 1;
    // Windows reports -1 here for devices with more than 8 bits per pixel, which fits the 32 bits
    // given above.
    case NUMCOLORS:
        return -1;
    case RASTERCAPS:
        return RC_BITBLT | RC_STRETCHBLT;
    case LOGPIXELSX:
        return m.logPixelsX;
    case LOGPIXELSY:
        return m.logPixelsY;
    case PHYSICALWIDTH:
        return m.physicalWidth;
    case PHYSICALHEIGHT:
        return m.physicalHeight;
    case PHYSICALOFFSETX:
        return m.physicalOffsetX;
    case PHYSICALOFFSETY:
        return m.physicalOffsetY;
    default:
        return 0;
    }
}

// Answers three escapes and returns 0 for the rest. The two page escapes need a printing DC and an
// output pointer with room for a POINT.
int CDC::Escape(int escape, int inSize, LPCSTR inData, LPVOID outData)
{
    const DeviceMetrics& m = m_impl->metrics;
    switch (escape) {
    case QUERYESCSUPPORT: {
        if (inSize < static_cast<int>(sizeof(int)) || !inData)
            return 0;
        int asked = 0;
        // Copied bytewise because inData is a char pointer and need not be aligned for an int.
        std::memcpy(&asked, inData, sizeof(int));
        return asked == GETPHYSPAGESIZE || asked == GETPRINTINGOFFSET || asked == QUERYESCSUPPORT ? 1 : 0;
    }
    case GETPHYSPAGESIZE:
        if (!m_impl->printing || !outData)
            return 0;
        *static_cast<POINT*>(outData) = POINT{m.physicalWidth, m.physicalHeight};
        return 1;
    case GETPRINTINGOFFSET:
        if (!m_impl->printing || !outData)
            return 0;
        *static_cast<POINT*>(outData) = POINT{m.physicalOffsetX, m.physicalOffsetY};
        return 1;
    default:
        return 0;
    }
}

// ---- Mapping ----

int CDC::SetMapMode(int mode)
{
    OnCall("SetMapMode", {mode});
    // Read before ApplyMapMode runs, since that call may change the state.
    const int previous = m_impl->state.mapMode;
    m_impl->ApplyMapMode(mode);
    return previous;
}

int CDC::GetMapMode() const
{
    return m_impl->state.mapMode;
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    OnCall("SetWindowOrg", {x, y});
    const CPoint previous(m_impl->state.windowOrg);
    m_impl->state.windowOrg = POINT{x, y};
    return previous;
}

// Works through SetWindowOrg, so OnCall is told the resulting origin and not the offset.
CPoint CDC::OffsetWindowOrg(int dx, int dy)
{
    const CPoint previous(m_impl->state.windowOrg);
    SetWindowOrg(previous.x + dx, previous.y + dy);
    return previous;
}

CPoint CDC::GetWindowOrg() const
{
    return CPoint(m_impl->state.windowOrg);
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    OnCall("SetWindowExt", {cx, cy});
    DCState& s = m_impl->state;
    const CSize previous(s.windowExt);
    // Extents can be changed only in the two scalable modes; in others the call leaves them alone
    // and still returns the current ones. Zero is refused because the extent serves as a divisor
    // when LPtoDP converts a size.
    if ((s.mapMode == MM_ISOTROPIC || s.mapMode == MM_ANISOTROPIC) && cx != 0 && cy != 0) {
        s.windowExt = SIZE{cx, cy};
        if (s.mapMode == MM_ISOTROPIC)
            m_impl->AdjustIsotropic();
    }
    return previous;
}

CSize CDC::GetWindowExt() const
{
    return CSize(m_impl->state.windowExt);
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    OnCall("SetViewportOrg", {x, y});
    const CPoint previous(m_impl->state.viewportOrg);
    m_impl->state.viewportOrg = POINT{x, y};
    return previous;
}

CPoint CDC::OffsetViewportOrg(int dx, int dy)
{
    const CPoint previous(m_impl->state.viewportOrg);
    SetViewportOrg(previous.x + dx, previous.y + dy);
    return previous;
}

CPoint CDC::GetViewportOrg() const
{
    return CPoint(m_impl->state.viewportOrg);
}

CSize CDC::SetViewportExt(int cx, int cy)
{
    OnCall("SetViewportExt", {cx, cy});
    DCState& s = m_impl->state;
    const CSize previous(s.viewportExt);
    // Same guard as in SetWindowExt. The viewport extent is the divisor when DPtoLP converts a
    // size. In isotropic mode both setters run AdjustIsotropic, so the extents are adjusted again
    // whichever of them was set last.
    if ((s.mapMode == MM_ISOTROPIC || s.mapMode == MM_ANISOTROPIC) && cx != 0 && cy != 0) {
        s.viewportExt = SIZE{cx, cy};
        if (s.mapMode == MM_ISOTROPIC)
            m_impl->AdjustIsotropic();
    }
    return previous;
}

CSize CDC::GetViewportExt() const
{
    return CSize(m_impl->state.viewportExt);
}

void CDC::LPtoDP(LPPOINT points, int count) const
{
    for (int i = 0; i < count; ++i) {
        const QPoint p = m_impl->ToDevice(points[i]);
        points[i] = POINT{p.x(), p.y()};
    }
}

// Treats the RECT as two consecutive POINTs, left-top and right-bottom. The corners are not put in
// order afterwards, so a mapping that flips an axis can leave top greater than bottom.
void CDC::LPtoDP(LPRECT rect) const
{
    LPtoDP(reinterpret_cast<LPPOINT>(rect), 2);
}

// A size has no position, so the origins play no part, and the absolute values drop the direction
// of the axes. With window extent 100 and viewport extent 200 or -200, a width of 30 becomes 60.
void CDC::LPtoDP(SIZE* size) const
{
    const DCState& s = m_impl->state;
    size->cx = MulDiv(size->cx, std::abs(s.viewportExt.cx), std::abs(s.windowExt.cx));
    size->cy = MulDiv(size->cy, std::abs(s.viewportExt.cy), std::abs(s.windowExt.cy));
}

void CDC::DPtoLP(LPPOINT points, int count) const
{
    for (int i = 0; i < count; ++i)
        points[i] = m_impl->ToLogical(QPoint(points[i].x, points[i].y));
}

void CDC::DPtoLP(LPRECT rect) const
{
    DPtoLP(reinterpret_cast<LPPOINT>(rect), 2);
}

// The inverse of the LPtoDP for sizes: with window extent 100 and viewport extent 200, a width of
// 60 becomes 30.
void CDC::DPtoLP(SIZE* size) const
{
    const DCState& s = m_impl->state;
    size->cx = MulDiv(size->cx, std::abs(s.windowExt.cx), std::abs(s.viewportExt.cx));
    size->cy = MulDiv(size->cy, std::abs(s.windowExt.cy), std::abs(s.viewportExt.cy));
}

// ---- State ----

int CDC::SaveDC()
{
    OnCall("SaveDC", {});
    m_impl->saved.push_back(m_impl->state);
    // The level is the number of saved states, so the first save returns 1 and RestoreDC can take
    // the value as it is.
    return static_cast<int>(m_impl->saved.size());
}

BOOL CDC::RestoreDC(int savedDC)
{
    OnCall("RestoreDC", {savedDC});
    Impl& d = *m_impl;
    const int count = static_cast<int>(d.saved.size());
    // A negative argument counts back from the newest save. With three states saved, -1 means
    // level 3 and -2 means level 2. Zero gives level 0 and is refused below.
    const int level = savedDC < 0 ? count + 1 + savedDC : savedDC;
    if (level < 1 || level > count)
        return FALSE;
    const HGDIOBJ bitmapBefore = d.state.bitmap;
    d.state = d.saved[static_cast<std::size_t>(level - 1)];
    // Drops the restored level and those saved after it, so a level can be restored only once. The
    // state has to be copied out before this.
    d.saved.resize(static_cast<std::size_t>(level - 1));
    // In a memory DC the device is the selected bitmap's image. If the restored state holds
    // another bitmap, the device must follow, or drawing would go on into the bitmap that was just
    // deselected.
    if (d.memory && d.state.bitmap != bitmapBefore)
        d.SetDevice(d.state.bitmapData ? &d.state.bitmapData->image : nullptr);
    return TRUE;
}

// Finds out what the handle stands for and replaces the matching entry in the state, storing the
// handle and its looked-up data together; the drawing code reads the data, the getters return the
// handle. The result is the handle replaced, or null if the object is unknown or cannot be
// selected. Regions differ: they become the clip, and the result is the region itself.
HGDIOBJ CDC::SelectObject(HGDIOBJ object)
{
    const GdiObjectPtr data = GdiLookup(object);
    if (!data)
        return nullptr;
    DCState& s = m_impl->state;
    HGDIOBJ previous = nullptr;
    switch (data->kind) {
    case GdiKind::pen:
        OnCall("SelectPen", {static_cast<long>(data->pen.lopnStyle), data->pen.lopnWidth.x, static_cast<long>(data->pen.lopnColor)});
        previous = s.pen;
        s.pen = object;
        s.penData = data;
        break;
    case GdiKind::brush:
        OnCall("SelectBrush", {static_cast<long>(data->brush.lbStyle), static_cast<long>(data->brush.lbColor),
                               static_cast<long>(data->brush.lbHatch)});
        previous = s.brush;
        s.brush = object;
        s.brushData = data;
        break;
    case GdiKind::font: {
        const LOGFONT& f = data->font;
        // One byte longer than lfFaceName and filled with zeros, so a name that uses all
        // LF_FACESIZE bytes still ends in a NUL for OnCall.
        char face[LF_FACESIZE + 1] = {};
        std::memcpy(face, f.lfFaceName, LF_FACESIZE);
        OnCall("SelectFont", {f.lfHeight, f.lfWidth, f.lfEscapement, f.lfOrientation, f.lfWeight, f.lfItalic,
                              f.lfUnderline, f.lfStrikeOut},
               face);
        previous = s.font;
        s.font = object;
        s.fontData = data;
        break;
    }
    case GdiKind::bitmap:
        // Bitmaps can be selected only into a memory DC; elsewhere the call changes nothing and
        // returns null.
        if (!m_impl->memory)
            return nullptr;
        OnCall("SelectBitmap", {data->image.width(), data->image.height()});
        previous = s.bitmap;
        s.bitmap = object;
        s.bitmapData = data;
        // The device is the bitmap's own image and not a copy, so drawing on this DC changes the
        // bitmap itself.
        m_impl->SetDevice(&data->image);
        break;
    case GdiKind::region: {
        CRgn* region = CRgn::FromHandle(object);
        return SelectClipRgn(region) == ERROR ? nullptr : object;
    }
    }
    return previous;
}

// The overloads for wrapper objects pass the handle to the version above and wrap the previous
// handle that it returns. A null pointer selects nothing and gives null.
CGdiObject* CDC::SelectObject(CGdiObject* object)
{
    return object ? CGdiObject::FromHandle(SelectObject(object->m_hObject)) : nullptr;
}

CPen* CDC::SelectObject(CPen* pen)
{
    return pen ? CPen::FromHandle(SelectObject(pen->m_hObject)) : nullptr;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    return brush ? CBrush::FromHandle(SelectObject(brush->m_hObject)) : nullptr;
}

CFont* CDC::SelectObject(CFont* font)
{
    return font ? CFont::FromHandle(SelectObject(font->m_hObject)) : nullptr;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    return bitmap ? CBitmap::FromHandle(SelectObject(bitmap->m_hObject)) : nullptr;
}

CGdiObject* CDC::SelectStockObject(int index)
{
    return CGdiObject::FromHandle(SelectObject(GetStockObject(index)));
}

CPen* CDC::GetCurrentPen() const
{
    return CPen::FromHandle(m_impl->state.pen);
}

CBrush* CDC::GetCurrentBrush() const
{
    return CBrush::FromHandle(m_impl->state.brush);
}

CFont* CDC::GetCurrentFont() const
{
    return CFont::FromHandle(m_impl->state.font);
}

CBitmap* CDC::GetCurrentBitmap() const
{
    return CBitmap::FromHandle(m_impl->state.bitmap);
}

COLORREF CDC::SetTextColor(COLORREF color)
{
    OnCall("SetTextColor", {static_cast<long>(color)});
    return std::exchange(m_impl->state.textColor, color);
}

COLORREF CDC::GetTextColor() const
{
    return m_impl->state.textColor;
}

COLORREF CDC::SetBkColor(COLORREF color)
{
    OnCall("SetBkColor", {static_cast<long>(color)});
    return std::exchange(m_impl->state.bkColor, color);
}

COLORREF CDC::GetBkColor() const
{
    return m_impl->state.bkColor;
}

// The valid modes are nonzero, so a result of 0 can only mean that the mode was refused and the
// state left as it was. SetPolyFillMode, SetROP2 and SetArcDirection follow the same pattern.
int CDC::SetBkMode(int mode)
{
    OnCall("SetBkMode", {mode});
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    return std::exchange(m_impl->state.bkMode, mode);
}

int CDC::GetBkMode() const
{
    return m_impl->state.bkMode;
}

int CDC::SetPolyFillMode(int mode)
{
    OnCall("SetPolyFillMode", {mode});
    if (mode != ALTERNATE && mode != WINDING)
        return 0;
    return std::exchange(m_impl->state.fillMode, mode);
}

int CDC::GetPolyFillMode() const
{
    return m_impl->state.fillMode;
}

int CDC::SetROP2(int mode)
{
    OnCall("SetROP2", {mode});
    // The mixing modes are consecutive numbers from R2_BLACK to R2_WHITE, so a range check covers
    // them.
    if (mode < R2_BLACK || mode > R2_WHITE)
        return 0;
    return std::exchange(m_impl->state.rop2, mode);
}

int CDC::GetROP2() const
{
    return m_impl->state.rop2;
}

UINT CDC::SetTextAlign(UINT flags)
{
    OnCall("SetTextAlign", {static_cast<long>(flags)});
    return std::exchange(m_impl->state.textAlign, flags);
}

UINT CDC::GetTextAlign() const
{
    return m_impl->state.textAlign;
}

int CDC::SetArcDirection(int direction)
{
    OnCall("SetArcDirection", {direction});
    if (direction != AD_COUNTERCLOCKWISE && direction != AD_CLOCKWISE)
        return 0;
    return std::exchange(m_impl->state.arcDirection, direction);
}

int CDC::GetArcDirection() const
{
    return m_impl->state.arcDirection;
}

// ---- Clipping ----

namespace vkalo::qt {
namespace {

// The area that counts as visible while no clip is set, in device pixels: the whole selected
// bitmap for a memory DC, otherwise the resolution from the metrics.
QRegion DeviceArea(const CDC::Impl& d)
{
    if (d.memory && d.state.bitmapData)
        return QRegion(d.state.bitmapData->image.rect());
    return QRegion(0, 0, d.metrics.horzRes, d.metrics.vertRes);
}

// Names a region in the Windows manner: empty, exactly one rectangle, or several.
int KindOf(const QRegion& region)
{
    if (region.isEmpty())
        return NULLREGION;
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

} // namespace
} // namespace vkalo::qt

int CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    OnCall("IntersectClipRect", {left, top, right, bottom});
    DCState& s = m_impl->state;
    const QRegion area(m_impl->ToDeviceRect(left, top, right, bottom));
    // The clip is held in device pixels and means something only while clipped is set, so the
    // first call starts from the whole device area. On an unclipped device of 100 by 80 with a
    // one-to-one mapping, the rectangle 10, 10, 200, 50 leaves 10 to 100 across and 10 to 50 down.
    // If nothing is left, clipped stays set, so the empty clip is not mistaken for no clip.
    s.clip = (s.clipped ? s.clip : DeviceArea(*m_impl)).intersected(area);
    s.clipped = true;
    return KindOf(s.clip);
}

int CDC::ExcludeClipRect(int left, int top, int right, int bottom)
{
    OnCall("ExcludeClipRect", {left, top, right, bottom});
    DCState& s = m_impl->state;
    const QRegion area(m_impl->ToDeviceRect(left, top, right, bottom));
    // Starts from the same area as IntersectClipRect. Cutting a piece out of the middle leaves
    // several rectangles, which KindOf reports as COMPLEXREGION.
    s.clip = (s.clipped ? s.clip : DeviceArea(*m_impl)).subtracted(area);
    s.clipped = true;
    return KindOf(s.clip);
}

// Replaces the clip instead of narrowing it, and a null region removes it. The region is taken as
// device pixels without going through the mapping. It is copied into the state, so the caller's
// object is not needed afterwards.
int CDC::SelectClipRgn(CRgn* region)
{
    DCState& s = m_impl->state;
    if (!region) {
        OnCall("SelectClipRgn", {});
        s.clipped = false;
        s.clip = QRegion();
        return SIMPLEREGION;
    }
    const GdiObjectPtr data = GdiLookup(region->m_hObject);
    if (!data || data->kind != GdiKind::region)
        return ERROR;
    const QRect box = data->region.boundingRect();
    // The right and bottom of a QRect are the last pixels inside it, hence the added 1 to report
    // exclusive edges.
    OnCall("SelectClipRgn", {box.left(), box.top(), box.right() + 1, box.bottom() + 1});
    s.clip = data->region;
    s.clipped = true;
    return KindOf(s.clip);
}

int CDC::GetClipBox(LPRECT rect) const
{
    const DCState& s = m_impl->state;
    const QRegion area = s.clipped ? s.clip : DeviceArea(*m_impl);
    const QRect box = area.boundingRect();
    // Adding the width and height gives exclusive right and bottom edges, as a RECT needs.
    RECT r{box.left(), box.top(), box.left() + box.width(), box.top() + box.height()};
    DPtoLP(&r);
    // A mapping with a flipped axis swaps top and bottom or left and right, so the edges are put
    // in order again before they are returned.
    CRect normal(r);
    normal.NormalizeRect();
    *rect = normal;
    return KindOf(area);
}

// ---- Lines and shapes ----

CPoint CDC::MoveTo(int x, int y)
{
    OnCall("MoveTo", {x, y});
    const CPoint previous(m_impl->state.position);
    m_impl->state.position = POINT{x, y};
    // The current position is logical, but the path collects device points. A move inside an open
    // path starts a new figure there.
    if (m_impl->inPath)
        m_impl->path.moveTo(m_impl->ToDevice(m_impl->state.position));
    return previous;
}

CPoint CDC::GetCurrentPosition() const
{
    return CPoint(m_impl->state.position);
}

// Draws from the current position and moves it to the end point. While a path is open the line is
// only recorded; otherwise it is stroked at once.
BOOL CDC::LineTo(int x, int y)
{
    OnCall("LineTo", {x, y});
    Impl& d = *m_impl;
    const QPoint from = d.ToDevice(d.state.position);
    const QPoint to = d.ToDevice(POINT{x, y});
    d.state.position = POINT{x, y};
    if (d.inPath) {
        // The path may not yet be where the DC is: after MoveTo(10, 10), BeginPath and LineTo(50,
        // 10) it is still empty. It is then moved to the current position first, so that the line
        // starts in the right place.
        if (d.path.elementCount() == 0 || d.path.currentPosition() != QPointF(from))
            d.path.moveTo(from);
        d.path.lineTo(to);
        return TRUE;
    }
    d.PaintShape(LinePath(from, to), false, true);
    return TRUE;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    OnCall("Rectangle", {left, top, right, bottom});
    m_impl->PaintShape(RectPath(m_impl->ToDeviceRect(left, top, right, bottom)), true, true);
    return TRUE;
}

BOOL CDC::RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    OnCall("RoundRect", {left, top, right, bottom, cornerWidth, cornerHeight});
    const QRect r = m_impl->ToDeviceRect(left, top, right, bottom);
    QPainterPath shape;
    // The corner sizes are the full width and height of the corner ellipse, while Qt wants radii:
    // a device width of 20 becomes a radius of 10.
    shape.addRoundedRect(QRectF(r.left(), r.top(), r.width() - 1, r.height() - 1),
                         m_impl->DeviceWidthOf(cornerWidth) / 2.0, m_impl->DeviceHeightOf(cornerHeight) / 2.0);
    m_impl->PaintShape(shape, true, true);
    return TRUE;
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom)
{
    OnCall("Ellipse", {left, top, right, bottom});
    const QRect r = m_impl->ToDeviceRect(left, top, right, bottom);
    QPainterPath shape;
    shape.addEllipse(QRectF(r.left(), r.top(), r.width() - 1, r.height() - 1));
    m_impl->PaintShape(shape, true, true);
    return TRUE;
}

// Strokes a part of the ellipse inside the rectangle and leaves the current position alone. The
// number passed to ArcPath picks the shape: 0 here and in ArcTo, 1 in Chord, 2 in Pie.
BOOL CDC::Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    OnCall("Arc", {left, top, right, bottom, xStart, yStart, xEnd, yEnd});
    const Impl& d = *m_impl;
    const QPainterPath arc = d.ArcPath(d.ToDeviceRect(left, top, right, bottom), d.ToDevice(POINT{xStart, yStart}),
                                       d.ToDevice(POINT{xEnd, yEnd}), 0, true);
    m_impl->PaintShape(arc, false, true);
    return TRUE;
}

// Like Arc, but joins the current position to the start of the curve with a line, and leaves the
// current position at the end of the curve, so calls can be chained.
BOOL CDC::ArcTo(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    OnCall("ArcTo", {left, top, right, bottom, xStart, yStart, xEnd, yEnd});
    Impl& d = *m_impl;
    // Taken before the position is overwritten below, since the joining line begins at the old
    // one.
    const QPoint from = d.ToDevice(d.state.position);
    const QPainterPath curve = d.ArcPath(d.ToDeviceRect(left, top, right, bottom), d.ToDevice(POINT{xStart, yStart}),
                                         d.ToDevice(POINT{xEnd, yEnd}), 0, true);
    d.state.position = d.ToLogical(curve.currentPosition().toPoint());
    if (d.inPath) {
        if (d.path.elementCount() == 0 || d.path.currentPosition() != QPointF(from))
            d.path.moveTo(from);
        d.path.connectPath(curve);
        return TRUE;
    }
    QPainterPath shape(from);
    shape.connectPath(curve);
    d.PaintShape(shape, false, true);
    return TRUE;
}

// Unlike Arc, the shape is filled as well as stroked, and so is the one in Pie.
BOOL CDC::Chord(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    OnCall("Chord", {left, top, right, bottom, xStart, yStart, xEnd, yEnd});
    const Impl& d = *m_impl;
    const QPainterPath chord = d.ArcPath(d.ToDeviceRect(left, top, right, bottom), d.ToDevice(POINT{xStart, yStart}),
                                         d.ToDevice(POINT{xEnd, yEnd}), 1, true);
    m_impl->PaintShape(chord, true, true);
    return TRUE;
}

BOOL CDC::Pie(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    OnCall("Pie", {left, top, right, bottom, xStart, yStart, xEnd, yEnd});
    const Impl& d = *m_impl;
    const QPainterPath pie = d.ArcPath(d.ToDeviceRect(left, top, right, bottom), d.ToDevice(POINT{xStart, yStart}),
                                       d.ToDevice(POINT{xEnd, yEnd}), 2, true);
    m_impl->PaintShape(pie, true, true);
    return TRUE;
}

namespace vkalo::qt {
namespace {

std::vector<QPoint> DevicePoints(const CDC::Impl& d, const POINT* points, int count)
{
    std::vector<QPoint> out;
    // A negative count would become a huge size after the cast, so it is raised to 0; the loop
    // then adds nothing.
    out.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        out.push_back(d.ToDevice(points[i]));
    return out;
}

} // namespace
} // namespace vkalo::qt

BOOL CDC::Polyline(const POINT* points, int count)
{
    OnCall("Polyline", {count});
    for (int i = 0; i < count; ++i)
        OnCall("Point", {points[i].x, points[i].y});
    // The count and points have been reported by now, even if there are too few of them to draw.
    if (count < 2)
        return FALSE;
    m_impl->PaintShape(PolygonPath(DevicePoints(*m_impl, points, count), false), false, true);
    return TRUE;
}

BOOL CDC::Polygon(const POINT* points, int count)
{
    OnCall("Polygon", {count});
    for (int i = 0; i < count; ++i)
        OnCall("Point", {points[i].x, points[i].y});
    if (count < 2)
        return FALSE;
    // Differs from Polyline in two flags: the path is closed, and it is filled besides being
    // stroked.
    m_impl->PaintShape(PolygonPath(DevicePoints(*m_impl, points, count), true), true, true);
    return TRUE;
}

// The points of all polygons lie one after another, and first marks where the current one begins:
// with counts 3 and 4, the first uses points 0 to 2 and the second 3 to 6. They are gathered in
// one path, so overlapping polygons are filled as a single shape and not painted over each other.
BOOL CDC::PolyPolygon(const POINT* points, const int* counts, int polygons)
{
    OnCall("PolyPolygon", {polygons});
    QPainterPath shape;
    int first = 0;
    for (int k = 0; k < polygons; ++k) {
        OnCall("Count", {counts[k]});
        for (int i = 0; i < counts[k]; ++i)
            OnCall("Point", {points[first + i].x, points[first + i].y});
        // A polygon with fewer than two points adds nothing to the shape, but its points are still
        // skipped below, so the next one starts at the right place.
        if (counts[k] >= 2)
            shape.addPath(PolygonPath(DevicePoints(*m_impl, points + first, counts[k]), true));
        first += counts[k];
    }
    if (polygons <= 0)
        return FALSE;
    m_impl->PaintShape(shape, true, true);
    return TRUE;
}

namespace vkalo::qt {
namespace {

// Fills a device rectangle with a colour, untouched by the mixing mode.
void FillDeviceRect(CDC::Impl& d, const QRect& r, COLORREF color)
{
    QPainter* p = d.Painter();
    if (!p || r.isEmpty())
        return;
    d.SetupPainter(*p);
    // Must come after SetupPainter, so that this mode has the last word over whatever the DC state
    // brought in.
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p->fillRect(r, d.QtColor(color));
}

// Fills with the given brush and not with the one selected in the DC. It does nothing if the
// handle is not a brush or there is no painter.
void FillDeviceArea(CDC::Impl& d, const QPainterPath& area, HBRUSH brush)
{
    const GdiObjectPtr data = GdiLookup(brush);
    QPainter* p = d.Painter();
    if (!data || data->kind != GdiKind::brush || !p)
        return;
    d.SetupPainter(*p);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    d.FillWithBrush(*p, area, data->brush);
}

// Covers the full width and height, for filling; RectPath is the counterpart for outlines.
QPainterPath AreaOf(const QRect& r)
{
    QPainterPath area;
    area.addRect(QRectF(r.left(), r.top(), r.width(), r.height()));
    return area;
}

} // namespace
} // namespace vkalo::qt

void CDC::FillSolidRect(LPCRECT rect, COLORREF color)
{
    OnCall("FillSolidRect", {rect->left, rect->top, rect->right, rect->bottom, static_cast<long>(color)});
    // The colour stays behind as the DC's background colour, as in MFC. Code that draws opaque
    // text afterwards sees the change.
    m_impl->state.bkColor = color;
    FillDeviceRect(*m_impl, m_impl->ToDeviceRect(rect->left, rect->top, rect->right, rect->bottom), color);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    const RECT r{x, y, x + cx, y + cy};
    FillSolidRect(&r, color);
}

void CDC::FillRect(LPCRECT rect, CBrush* brush)
{
    OnCall("FillRect", {rect->left, rect->top, rect->right, rect->bottom});
    if (brush)
        FillDeviceArea(*m_impl, AreaOf(m_impl->ToDeviceRect(rect->left, rect->top, rect->right, rect->bottom)),
                       brush->m_hObject);
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush)
{
    OnCall("FrameRect", {rect->left, rect->top, rect->right, rect->bottom});
    if (!brush)
        return;
    const QRect r = m_impl->ToDeviceRect(rect->left, rect->top, rect->right, rect->bottom);
    QPainterPath frame = AreaOf(r);
    // The inner rectangle is one pixel smaller on each side, and with odd-even filling the part
    // inside both is left out. For 10 by 6 pixels the hole is 8 by 4, which leaves a ring of 28
    // pixels.
    frame.addRect(QRectF(r.left() + 1, r.top() + 1, r.width() - 2, r.height() - 2));
    frame.setFillRule(Qt::OddEvenFill);
    const GdiObjectPtr data = GdiLookup(brush->m_hObject);
    QPainter* p = m_impl->Painter();
    if (!data || !p)
        return;
    m_impl->SetupPainter(*p);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Only the brush's colour counts here; a hatch pattern is not applied to the frame.
    p->fillPath(frame, m_impl->QtColor(data->brush.lbColor));
}

void CDC::InvertRect(LPCRECT rect)
{
    OnCall("InvertRect", {rect->left, rect->top, rect->right, rect->bottom});
    QPainter* p = m_impl->Painter();
    // Inverting needs pixels that can be read back, so a device without a raster image is left as
    // it is.
    if (!p || !m_impl->RasterImage())
        return;
    m_impl->SetupPainter(*p);
    // The operation ignores the source colour and flips what is there, so a second call with the
    // same rectangle restores the picture.
    p->setCompositionMode(QPainter::RasterOp_NotDestination);
    p->fillRect(m_impl->ToDeviceRect(rect->left, rect->top, rect->right, rect->bottom), Qt::black);
}

// Inverts a dotted border one device pixel wide, so drawing it again at the same place removes it.
// Like InvertRect, it needs a raster image.
void CDC::DrawFocusRect(LPCRECT rect)
{
    OnCall("DrawFocusRect", {rect->left, rect->top, rect->right, rect->bottom});
    QPainter* p = m_impl->Painter();
    if (!p || !m_impl->RasterImage())
        return;
    const QRect r = m_impl->ToDeviceRect(rect->left, rect->top, rect->right, rect->bottom);
    m_impl->SetupPainter(*p);
    p->setCompositionMode(QPainter::RasterOp_NotDestination);
    // Every other pixel of the border.
    for (int x = r.left(); x <= r.right(); ++x) {
        // The dots follow the parity of x plus y, which keeps the pattern even around the corners.
        // With left 10 and top 4, pixel 10 is inverted because 14 is even, and pixel 11 is not.
        if ((x + r.top()) % 2 == 0)
            p->fillRect(x, r.top(), 1, 1, Qt::black);
        // On a border one pixel high the two rows coincide, and inverting a dot twice would cancel
        // it.
        if (r.bottom() != r.top() && (x + r.bottom()) % 2 == 0)
            p->fillRect(x, r.bottom(), 1, 1, Qt::black);
    }
    // Starts below the top row and stops above the bottom one, because the corners were handled by
    // the first loop.
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        if ((r.left() + y) % 2 == 0)
            p->fillRect(r.left(), y, 1, 1, Qt::black);
        if (r.right() != r.left() && (r.right() + y) % 2 == 0)
            p->fillRect(r.right(), y, 1, 1, Qt::black);
    }
}

BOOL CDC::FillRgn(CRgn* region, CBrush* brush)
{
    const GdiObjectPtr data = region ? GdiLookup(region->m_hObject) : nullptr;
    if (!data || data->kind != GdiKind::region || !brush)
        return FALSE;
    const QRect box = data->region.boundingRect();
    OnCall("FillRgn", {box.left(), box.top(), box.right() + 1, box.bottom() + 1});
    QPainterPath area;
    // The region is read in logical units and mapped rectangle by rectangle, unlike in
    // SelectClipRgn, which takes device pixels. The added 1 turns the inclusive QRect edges into
    // exclusive ones.
    for (const QRect& r : data->region)
        area.addPath(AreaOf(m_impl->ToDeviceRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1)));
    // Neighbouring rectangles can overlap after rounding to pixels. With winding fill the overlap
    // stays filled; under the odd-even rule it would become a hole.
    area.setFillRule(Qt::WindingFill);
    FillDeviceArea(*m_impl, area, brush->m_hObject);
    return TRUE;
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight)
{
    Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft, bottomRight);
}

// Builds the border from four strips. The top and left ones stop one unit short, so the top-right
// and bottom-left corners belong to bottomRight. As each strip goes through FillSolidRect, the
// background colour is bottomRight afterwards.
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight)
{
    FillSolidRect(x, y, cx - 1, 1, topLeft);
    FillSolidRect(x, y, 1, cy - 1, topLeft);
    // A width of -1 makes the strip reach back from x + cx to x + cx - 1. FillDeviceRect drops
    // empty rectangles, so this and the next strip rely on ToDeviceRect putting swapped edges in
    // order.
    FillSolidRect(x + cx, y, -1, cy, bottomRight);
    FillSolidRect(x, y + cy, cx, -1, bottomRight);
}

BOOL CDC::DrawEdge(LPRECT rect, UINT edge, UINT flags)
{
    OnCall("DrawEdge", {rect->left, rect->top, rect->right, rect->bottom, static_cast<long>(edge), static_cast<long>(flags)});
    struct Band {
        UINT raised, sunken;
        int raisedLight, raisedDark, sunkenLight, sunkenDark;
    };
    const Band bands[] = {
        {BDR_RAISEDOUTER, BDR_SUNKENOUTER, COLOR_3DLIGHT, COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW},
        {BDR_RAISEDINNER, BDR_SUNKENINNER, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW, COLOR_3DLIGHT, COLOR_3DDKSHADOW},
    };
    CRect r(*rect);
    r.NormalizeRect();
    // Each band is a border one device pixel wide. The outer pair is drawn first, then the inner
    // pair inside it, and flags chooses the sides.
    for (const Band& band : bands) {
        if (!(edge & (band.raised | band.sunken)))
            continue;
        const bool raised = (edge & band.raised) != 0;
        const COLORREF light = GetSysColor(raised ? band.raisedLight : band.sunkenDark);
        const COLORREF dark = GetSysColor(raised ? band.raisedDark : band.sunkenLight);
        const QRect d = m_impl->ToDeviceRect(r.left, r.top, r.right, r.bottom);
        if (flags & BF_TOP)
            FillDeviceRect(*m_impl, QRect(d.left(), d.top(), d.width(), 1), raised ? light : dark);
        if (flags & BF_LEFT)
            FillDeviceRect(*m_impl, QRect(d.left(), d.top(), 1, d.height()), raised ? light : dark);
        if (flags & BF_BOTTOM)
            FillDeviceRect(*m_impl, QRect(d.left(), d.bottom(), d.width(), 1), raised ? dark : light);
        if (flags & BF_RIGHT)
            FillDeviceRect(*m_impl, QRect(d.right(), d.top(), 1, d.height()), raised ? dark : light);
        // Reached only after a band was drawn, so an edge made of the inner pair alone sits on the
        // rectangle's border and not one unit inside it.
        r.DeflateRect(1, 1);
    }
    return TRUE;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color)
{
    OnCall("SetPixel", {x, y, static_cast<long>(color)});
    const QPoint p = m_impl->ToDevice(POINT{x, y});
    // Paints exactly one device pixel, however large a logical unit is.
    FillDeviceRect(*m_impl, QRect(p, QSize(1, 1)), color);
    return color;
}

// Reads the raster image directly, without regard to the clip. A point outside the image, or a
// device without one, gives CLR_INVALID.
COLORREF CDC::GetPixel(int x, int y) const
{
    const QImage* image = m_impl->RasterImage();
    const QPoint p = m_impl->ToDevice(POINT{x, y});
    if (!image || !image->rect().contains(p))
        return CLR_INVALID;
    const QRgb c = image->pixel(p);
    // QRgb keeps red in the higher byte and COLORREF in the lowest, so the channels are repacked:
    // 0xFFFF0000 becomes 0x0000FF.
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

// Handles the operations that need no source image, and serves BitBlt and StretchBlt when they are
// called with a null source. Other operation codes return FALSE.
BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop)
{
    OnCall("PatBlt", {x, y, width, height, static_cast<long>(rop)});
    Impl& d = *m_impl;
    QPainter* p = d.Painter();
    if (!p)
        return FALSE;
    const QRect r = d.ToDeviceRect(x, y, x + width, y + height);
    d.SetupPainter(*p);
    const bool raster = d.RasterImage() != nullptr;
    switch (rop) {
    case PATCOPY:
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        d.FillWithBrush(*p, AreaOf(r), d.state.brushData->brush);
        return TRUE;
    case PATINVERT:
        // XOR needs a raster image; on other devices the brush colour is painted plainly. Either
        // way only the colour of the brush is used.
        p->setCompositionMode(raster ? QPainter::RasterOp_SourceXorDestination : QPainter::CompositionMode_SourceOver);
        p->fillRect(r, d.QtColor(d.state.brushData->brush.lbColor));
        return TRUE;
    case DSTINVERT:
        // Without a raster image nothing can be inverted; the call then draws nothing and still
        // returns TRUE.
        if (raster) {
            p->setCompositionMode(QPainter::RasterOp_NotDestination);
            p->fillRect(r, Qt::black);
        }
        return TRUE;
    case BLACKNESS:
    case WHITENESS:
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        p->fillRect(r, rop == BLACKNESS ? Qt::black : Qt::white);
        return TRUE;
    default:
        return FALSE;
    }
}

namespace vkalo::qt {
namespace {

BOOL Blit(CDC::Impl& d, const QRect& target, const CDC::Impl& source, const QRect& from, DWORD rop)
{
    const QImage* image = source.RasterImage();
    QPainter* p = d.Painter();
    if (!image || !p)
        return FALSE;
    // Taking a copy first lets source and destination be the same image, even where the two areas
    // overlap.
    const QImage pixels = image->copy(from);
    d.SetupPainter(*p);
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    // The raster operations apply only to raster devices. Elsewhere, and for an operation not
    // listed here, the pixels are simply painted over the target.
    if (d.RasterImage()) {
        if (rop == SRCPAINT)
            mode = QPainter::RasterOp_SourceOrDestination;
        else if (rop == SRCAND)
            mode = QPainter::RasterOp_SourceAndDestination;
        else if (rop == SRCINVERT)
            mode = QPainter::RasterOp_SourceXorDestination;
    }
    p->setCompositionMode(mode);
    // Qt scales the pixels if target has another size, which is how StretchBlt stretches.
    p->drawImage(target, pixels);
    return TRUE;
}

} // namespace
} // namespace vkalo::qt

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource, DWORD rop)
{
    OnCall("BitBlt", {x, y, width, height, xSource, ySource, static_cast<long>(rop)});
    if (!source)
        return PatBlt(x, y, width, height, rop);
    const QRect target = m_impl->ToDeviceRect(x, y, x + width, y + height);
    // The origin goes through the source DC's own mapping, but the size is that of the target in
    // device pixels. The copy is therefore one to one, even if the two DCs are scaled differently.
    const QPoint origin = source->GetImpl().ToDevice(POINT{xSource, ySource});
    return Blit(*m_impl, target, source->GetImpl(), QRect(origin, target.size()), rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource, int sourceWidth,
                     int sourceHeight, DWORD rop)
{
    OnCall("StretchBlt", {x, y, width, height, xSource, ySource, sourceWidth, sourceHeight, static_cast<long>(rop)});
    if (!source)
        return PatBlt(x, y, width, height, rop);
    const QRect target = m_impl->ToDeviceRect(x, y, x + width, y + height);
    // Here both rectangles are mapped, each by its own DC, and a difference in size leads to
    // scaling in Blit.
    const QRect from =
        source->GetImpl().ToDeviceRect(xSource, ySource, xSource + sourceWidth, ySource + sourceHeight);
    return Blit(*m_impl, target, source->GetImpl(), from, rop);
}

// ---- Paths ----

BOOL CDC::BeginPath()
{
    OnCall("BeginPath", {});
    // While inPath is set, MoveTo, LineTo and ArcTo add to the path. Only EndPath sets pathReady,
    // which the painting calls ask for, so a path still being recorded cannot be painted. An
    // earlier path is thrown away.
    m_impl->inPath = true;
    m_impl->pathReady = false;
    m_impl->path = QPainterPath();
    return TRUE;
}

BOOL CDC::EndPath()
{
    OnCall("EndPath", {});
    if (!m_impl->inPath)
        return FALSE;
    m_impl->inPath = false;
    m_impl->pathReady = true;
    return TRUE;
}

BOOL CDC::AbortPath()
{
    OnCall("AbortPath", {});
    m_impl->inPath = false;
    m_impl->pathReady = false;
    m_impl->path = QPainterPath();
    return TRUE;
}

BOOL CDC::CloseFigure()
{
    OnCall("CloseFigure", {});
    if (!m_impl->inPath)
        return FALSE;
    // Adds the edge back to the start of the figure, but does not move the DC's current position.
    // A LineTo that follows compares the two and starts a new figure if they differ.
    m_impl->path.closeSubpath();
    return TRUE;
}

// Replaces curves by straight pieces. It needs a finished path and leaves it ready, so the result
// can still be filled or stroked.
BOOL CDC::FlattenPath()
{
    OnCall("FlattenPath", {});
    if (!m_impl->pathReady)
        return FALSE;
    QPainterPath flat;
    for (const QPolygonF& polygon : m_impl->path.toSubpathPolygons())
        flat.addPolygon(polygon);
    m_impl->path = flat;
    return TRUE;
}

namespace vkalo::qt {
namespace {

// Takes the finished path out of the DC before painting it, so each path can be painted once. To
// fill and stroke the same one, use StrokeAndFillPath; FillPath followed by StrokePath gives FALSE
// on the second call.
BOOL PaintPath(CDC::Impl& d, bool fill, bool stroke)
{
    if (!d.pathReady)
        return FALSE;
    const QPainterPath shape = d.path;
    d.pathReady = false;
    d.path = QPainterPath();
    d.PaintShape(shape, fill, stroke);
    return TRUE;
}

} // namespace
} // namespace vkalo::qt

BOOL CDC::FillPath()
{
    OnCall("FillPath", {});
    return PaintPath(*m_impl, true, false);
}

BOOL CDC::StrokePath()
{
    OnCall("StrokePath", {});
    return PaintPath(*m_impl, false, true);
}

BOOL CDC::StrokeAndFillPath()
{
    OnCall("StrokeAndFillPath", {});
    return PaintPath(*m_impl, true, true);
}

// ---- Text ----

BOOL CDC::TextOut(int x, int y, LPCTSTR text, int count)
{
    const QString qtext = TextOf(text, count);
    Impl& d = *m_impl;
    const UINT align = d.state.textAlign;
    // With TA_UPDATECP the text starts at the current position, and x and y are ignored.
    const bool updateCP = (align & TA_UPDATECP) != 0;
    OnCall("TextOut", {updateCP ? d.state.position.x : x, updateCP ? d.state.position.y : y},
           CString(text ? text : "", count < 0 ? static_cast<int>(std::strlen(text ? text : "")) : count));
    const QPoint at = d.ToDevice(updateCP ? d.state.position : POINT{x, y});
    double width = 0;
    d.PaintText(at, qtext, align, updateCP ? &width : nullptr);
    // TA_CENTER contains the bit of TA_RIGHT, so the whole value has to be compared. Centred text
    // leaves the current position where it was.
    if (updateCP && (align & TA_CENTER) != TA_CENTER) {
        // Escapement is in tenths of a degree, counter-clockwise, while device y grows downwards,
        // hence the minus for y. At 900 a text 40 pixels wide ends 40 pixels above its start.
        // Right-aligned text moves the position the opposite way.
        const double angle = d.state.fontData->font.lfEscapement / 10.0 * M_PI / 180.0;
        const double sign = (align & TA_RIGHT) ? -1.0 : 1.0;
        const QPoint end(at.x() + static_cast<int>(std::lround(sign * width * std::cos(angle))),
                         at.y() - static_cast<int>(std::lround(sign * width * std::sin(angle))));
        d.state.position = d.ToLogical(end);
    }
    return TRUE;
}

// Lays the text out in device pixels, then either measures it or paints it line by line. Both ways
// return the logical height of all lines together, and null text or a null rectangle gives 0.
int CDC::DrawText(LPCTSTR text, int count, LPRECT rect, UINT format)
{
    if (!text || !rect)
        return 0;
    const int length = count < 0 ? static_cast<int>(std::strlen(text)) : count;
    OnCall("DrawText", {rect->left, rect->top, rect->right, rect->bottom, static_cast<long>(format)}, CString(text, length));
    Impl& d = *m_impl;
    const QRect box = d.ToDeviceRect(rect->left, rect->top, rect->right, rect->bottom);
    const QFont font = d.MakeFont();
    const QFontMetricsF fm(font, d.device);
    const std::vector<QString> lines = LayOutLines(TextOf(text, length), format, box.width(), fm);
    const double lineHeight = fm.ascent() + fm.descent() + ((format & DT_EXTERNALLEADING) ? fm.leading() : 0);
    const double height = lineHeight * static_cast<double>(lines.size());
    const int logicalHeight = d.LogicalHeightOf(static_cast<int>(std::lround(height)));
    if (format & DT_CALCRECT) {
        double widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, fm.horizontalAdvance(line));
        const QPoint topLeft = d.ToDevice(POINT{rect->left, rect->top});
        // The measured size is added to the mapped top-left corner and the sum is converted back,
        // so the result is right for mappings with an offset or a flipped axis too.
        const POINT corner = d.ToLogical(QPoint(topLeft.x() + static_cast<int>(std::lround(widest)),
                                                topLeft.y() + static_cast<int>(std::lround(height))));
        // Text that was broken into several lines keeps the width the caller gave; in other cases
        // the right edge moves to the widest line.
        if (!(format & DT_WORDBREAK) || (format & DT_SINGLELINE) || lines.size() <= 1)
            rect->right = corner.x;
        rect->bottom = corner.y;
        return logicalHeight;
    }
    double y = box.top();
    // Vertical placement counts only for single-line text. In a box 30 high with a line height of
    // 14, DT_VCENTER starts 8 pixels down and DT_BOTTOM 16.
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            y = box.top() + (box.height() - lineHeight) / 2;
        else if (format & DT_BOTTOM)
            y = box.top() + box.height() - lineHeight;
    }
    // The clip is narrowed only for this call. The copy of the state is put back after the last
    // line.
    const DCState saved = d.state;
    if (!(format & DT_NOCLIP)) {
        const QRegion area(box);
        // Intersected with an existing clip, so the box can never uncover an area the caller had
        // clipped away.
        d.state.clip = d.state.clipped ? d.state.clip.intersected(area) : area;
        d.state.clipped = true;
    }
    for (const QString& line : lines) {
        const double width = fm.horizontalAdvance(line);
        double x = box.left();
        if (format & DT_CENTER)
            x = box.left() + (box.width() - width) / 2;
        else if (format & DT_RIGHT)
            x = box.left() + box.width() - width;
        // Each line is placed by its top-left corner, whatever alignment the DC has set. y is kept
        // as a fraction and rounded only here, so errors do not add up: from 0 with a line height
        // of 13.4, the lines start at 0, 13, 27 and 40.
        d.PaintText(QPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))), line, TA_LEFT | TA_TOP);
        y += lineHeight;
    }
    d.state = saved;
    return logicalHeight;
}

// Measures in device pixels with the selected font, rounds, and converts to logical units. The
// height is that of one line without leading, also for empty text.
CSize CDC::GetTextExtent(LPCTSTR text, int count) const
{
    const Impl& d = *m_impl;
    const QFontMetricsF fm(d.MakeFont(), d.device);
    const double width = fm.horizontalAdvance(TextOf(text, count));
    const double height = fm.ascent() + fm.descent();
    return CSize(d.LogicalWidthOf(static_cast<int>(std::lround(width))),
                 d.LogicalHeightOf(static_cast<int>(std::lround(height))));
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC metrics) const
{
    if (!metrics)
        return FALSE;
    const Impl& d = *m_impl;
    const QFont font = d.MakeFont();
    const QFontMetricsF fm(font, d.device);
    const LOGFONT& lf = d.state.fontData->font;
    // Ascent and descent are rounded first and then added, so the height is a sum of whole pixels
    // before it is converted to logical units.
    const int ascent = static_cast<int>(std::lround(fm.ascent()));
    const int descent = static_cast<int>(std::lround(fm.descent()));
    const int em = font.pixelSize();
    *metrics = TEXTMETRIC{};
    metrics->tmAscent = d.LogicalHeightOf(ascent);
    metrics->tmDescent = d.LogicalHeightOf(descent);
    metrics->tmHeight = d.LogicalHeightOf(ascent + descent);
    // Internal leading is the part of the height beyond the font's em size: ascent 15, descent 4
    // and em 16 give 3. This relies on MakeFont setting a pixel size, because Qt reports -1 for a
    // font set in points.
    metrics->tmInternalLeading = d.LogicalHeightOf(std::max(0, ascent + descent - em));
    metrics->tmExternalLeading = d.LogicalHeightOf(std::max(0, static_cast<int>(std::lround(fm.leading()))));
    metrics->tmAveCharWidth = d.LogicalWidthOf(static_cast<int>(std::lround(fm.averageCharWidth())));
    metrics->tmMaxCharWidth = d.LogicalWidthOf(static_cast<int>(std::lround(fm.maxWidth())));
    // A weight of 0 means no preference in a LOGFONT, so the normal weight is reported in its
    // place.
    metrics->tmWeight = lf.lfWeight ? lf.lfWeight : FW_NORMAL;
    metrics->tmDigitizedAspectX = d.metrics.logPixelsX;
    metrics->tmDigitizedAspectY = d.metrics.logPixelsY;
    metrics->tmFirstChar = 0x20;
    metrics->tmLastChar = 0xFF;
    metrics->tmDefaultChar = 0x1F;
    metrics->tmBreakChar = 0x20;
    metrics->tmItalic = lf.lfItalic;
    metrics->tmUnderlined = lf.lfUnderline;
    metrics->tmStruckOut = lf.lfStrikeOut;
    // Windows sets the low bit for a font of variable pitch.
    metrics->tmPitchAndFamily = static_cast<BYTE>((lf.lfPitchAndFamily & 0xF0) | (font.fixedPitch() ? 0 : 1) | 0x04);
    metrics->tmCharSet = lf.lfCharSet;
    return TRUE;
}

// Fills one entry per character from first to last, so widths needs room for last - first + 1
// numbers: three for 65 to 67. Codes above 0xFF are refused, as each one has to fit in a single
// char below.
BOOL CDC::GetCharWidth(UINT first, UINT last, int* widths) const
{
    if (!widths || last < first || last > 0xFF)
        return FALSE;
    const Impl& d = *m_impl;
    const QFontMetricsF fm(d.MakeFont(), d.device);
    for (UINT c = first; c <= last; ++c) {
        const char ch[2] = {static_cast<char>(c), 0};
        widths[c - first] = d.LogicalWidthOf(static_cast<int>(std::lround(fm.horizontalAdvance(ToQString(ch)))));
    }
    return TRUE;
}

int CDC::GetTextFace(int count, LPTSTR face) const
{
    const LOGFONT& lf = m_impl->state.fontData->font;
    // The extra zero byte makes sure strlen stops, even if the name fills the whole field.
    char name[LF_FACESIZE + 1] = {};
    std::memcpy(name, lf.lfFaceName, LF_FACESIZE);
    const int length = static_cast<int>(std::strlen(name));
    // Without a usable buffer the result is the size needed, including the NUL; with one, it is
    // the number of characters copied, without it. For "Arial" that is 6, while a buffer of 4
    // receives "Ari" and the result is 3.
    if (!face || count <= 0)
        return length + 1;
    const int n = std::min(length, count - 1);
    std::memcpy(face, name, static_cast<std::size_t>(n));
    face[n] = '\0';
    return n;
}

// ---- Printing ----

int CDC::StartDoc(LPCTSTR documentName)
{
    DOCINFO info{sizeof(DOCINFO), documentName, nullptr, nullptr, 0};
    return StartDoc(&info);
}

// Opens a job on a printing DC and resets the page count that StartPage relies on. A DC that does
// not print, or one with a document already open, gives -1.
int CDC::StartDoc(DOCINFO*)
{
    OnCall("StartDoc", {});
    Impl& d = *m_impl;
    if (!d.printing || d.documentOpen)
        return -1;
    d.documentOpen = true;
    d.pagesStarted = 0;
    return 1;
}

int CDC::StartPage()
{
    OnCall("StartPage", {});
    Impl& d = *m_impl;
    // On a DC that does not print, a page has nothing to start, and the call simply succeeds.
    if (!d.printing)
        return 1;
    if (!d.documentOpen || !d.Painter())
        return -1;
    // The first page is there as soon as painting begins, so a page break is asked for only from
    // the second page on. If the break fails, the page is not counted.
    if (d.pagesStarted > 0 && d.newPage && !d.newPage())
        return -1;
    ++d.pagesStarted;
    return 1;
}

// Nothing is sent here: the break is made by the next StartPage, so no empty page follows the last
// one.
int CDC::EndPage()
{
    OnCall("EndPage", {});
    return 1;
}

int CDC::EndDoc()
{
    OnCall("EndDoc", {});
    Impl& d = *m_impl;
    if (!d.printing || !d.documentOpen)
        return -1;
    // Painting is ended before the document is marked closed; after that StartDoc can open another
    // one.
    d.EndPainting();
    d.documentOpen = false;
    return 1;
}

// Ends painting and closes the document as EndDoc does, but without asking whether one is open, so
// it can be called at any point.
int CDC::AbortDoc()
{
    OnCall("AbortDoc", {});
    Impl& d = *m_impl;
    d.EndPainting();
    d.documentOpen = false;
    return 1;
}
