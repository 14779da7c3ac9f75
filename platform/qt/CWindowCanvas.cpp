/*
 * Holds a window's pixels in a QImage together with the region that still needs painting.
 * Invalidate and Scroll add to that region, Validate takes from it, and BeginPaint hands it to the
 * painter and clears it. All these changes pass through SetInvalid, which keeps the exact region,
 * its bounding rectangle and the erase flag consistent.
 */
#include "platform/window/CWindowCanvas.h"

#include "platform/qt/WindowCanvasPixels.h"

#include <QPainter>

#include <utility>

using namespace vkalo::qt;

CWindowCanvas::CWindowCanvas(int dotsPerInch) : m_pixels(std::make_unique<Pixels>()), m_dotsPerInch(dotsPerInch)
{
    Resize(1, 1);
    // Resize has just marked the new image invalid; a new canvas starts with nothing to paint.
    Validate();
}

CWindowCanvas::~CWindowCanvas()
{
    // Contexts still open on the canvas draw nothing from now on.
    DetachPaintDevice(&m_pixels->image);
}

void CWindowCanvas::Resize(int width, int height)
{
    width = std::max(1, width);
    height = std::max(1, height);
    QImage& image = m_pixels->image;
    if (image.width() == width && image.height() == height)
        return;
    // Painters on the old image must finish before it is replaced below.
    EndPaintingOn(&image);
    QImage resized(width, height, QImage::Format_RGB32);
    // Set while the new image has no other owner: set on the canvas's image
    // it would copy the pixels.
    const int dotsPerMetre = static_cast<int>(m_dotsPerInch / 0.0254 + 0.5);
    // At 96 dots per inch, 96 / 0.0254 + 0.5 is about 3780.03, cut to 3780.
    resized.setDotsPerMeterX(dotsPerMetre);
    resized.setDotsPerMeterY(dotsPerMetre);
    resized.fill(Qt::white);
    if (!image.isNull()) {
        // The old pixels stay at the top left: growing leaves white at the right and bottom,
        // shrinking crops.
        QPainter p(&resized);
        p.drawImage(0, 0, image);
    }
    image = std::move(resized);
    Invalidate();
}

CSize CWindowCanvas::GetClientSize() const
{
    return CSize(m_pixels->image.width(), m_pixels->image.height());
}

CRect CWindowCanvas::ClientRect() const
{
    const CSize size = GetClientSize();
    return CRect(0, 0, size.cx, size.cy);
}

namespace vkalo::qt {
namespace {

QRect ToQRect(const CRect& rect)
{
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

CRect BoundsOf(const QRegion& region)
{
    const QRect r = region.boundingRect();
    return region.isEmpty() ? CRect() : CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}

} // namespace
} // namespace vkalo::qt

void CWindowCanvas::SetInvalid(const QRegion& region)
{
    m_pixels->invalid = region;
    m_invalid = BoundsOf(region);
    // With nothing left to paint, a pending erase request lapses as well.
    if (region.isEmpty())
        m_erase = false;
}

void CWindowCanvas::Invalidate(const RECT* rect, bool erase)
{
    CRect area = rect ? CRect(*rect) : ClientRect();
    area.NormalizeRect();
    // Only the part inside the client area counts: in a 100 by 50 canvas, (90, 40, 120, 60)
    // becomes (90, 40, 100, 50).
    if (!area.IntersectRect(area, ClientRect()))
        return;
    SetInvalid(m_pixels->invalid.united(ToQRect(area)));
    // Once requested, erasing stays requested, even if a later call passes false.
    m_erase = m_erase || erase;
}

void CWindowCanvas::Validate(const RECT* rect)
{
    if (!rect) {
        SetInvalid(QRegion());
        return;
    }
    CRect valid(*rect);
    valid.NormalizeRect();
    SetInvalid(m_pixels->invalid.subtracted(ToQRect(valid)));
}

CRect CWindowCanvas::BeginPaint(bool* erase)
{
    // The bounds and the erase flag are read before Validate resets them. The region itself lives
    // on in painting, from which CPaintDC takes its clip.
    const CRect area = m_invalid;
    if (erase)
        *erase = m_erase;
    m_pixels->painting = m_pixels->invalid;
    ++m_paints;
    Validate();
    return area;
}

void CWindowCanvas::Scroll(int dx, int dy)
{
    if (dx == 0 && dy == 0)
        return;
    QImage& image = m_pixels->image;
    EndPaintingOn(&image);
    // Source and target overlap, so the pixels are drawn from a separate copy.
    const QImage before = image.copy();
    {
        QPainter p(&image);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(dx, dy, before);
    }
    // What was invalid moves with the pixels; what the move uncovered is
    // invalid too.
    const QRect client = ToQRect(ClientRect());
    // With a client height of 50 and dy = -10, rows 0 to 39 are covered by moved pixels and rows
    // 40 to 49 become invalid. A move larger than the client area covers nothing, so all of it
    // becomes invalid.
    const QRegion covered = QRegion(client.translated(dx, dy)).intersected(client);
    const bool erase = true;
    SetInvalid(m_pixels->invalid.translated(dx, dy).intersected(covered).united(QRegion(client).subtracted(covered)));
    m_erase = m_erase || erase;
    Changed(ClientRect());
}

void CWindowCanvas::Changed(const CRect& area)
{
    if (m_onChanged)
        m_onChanged(area);
}
