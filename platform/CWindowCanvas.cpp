/*
 * Keeps a window's pixels in one image, together with the area still to be painted. Resize
 * replaces the image and invalidates all of it, while Invalidate grows a single bounding
 * rectangle. Changed passes drawn areas on to the window's callback, if one is set.
 */
#include "platform/CWindowCanvas.h"

#include "platform/WindowCanvasPixels.h"

#include <QPainter>

CWindowCanvas::CWindowCanvas(int dotsPerInch) : m_pixels(std::make_unique<Pixels>()), m_dotsPerInch(dotsPerInch)
{
    // Creates the first image; the Validate after it clears the invalid area that Resize leaves.
    Resize(1, 1);
    Validate();
}

CWindowCanvas::~CWindowCanvas() = default;

void CWindowCanvas::Resize(int width, int height)
{
    // An image with a zero side would be null and could not be painted on.
    width = std::max(1, width);
    height = std::max(1, height);
    QImage& image = m_pixels->image;
    if (image.width() == width && image.height() == height)
        return;
    QImage resized(width, height, QImage::Format_RGB32);
    resized.fill(Qt::white);
    if (!image.isNull()) {
        QPainter p(&resized);
        p.drawImage(0, 0, image);
    }
    image = resized;
    // An inch is 0.0254 m: 96 dots per inch give 3779.5, rounded to 3780.
    const int dotsPerMetre = static_cast<int>(m_dotsPerInch / 0.0254 + 0.5);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    Invalidate();
}

CSize CWindowCanvas::GetClientSize() const
{
    return CSize(m_pixels->image.width(), m_pixels->image.height());
}

void CWindowCanvas::Invalidate(const RECT* rect)
{
    const CSize size = GetClientSize();
    CRect area = rect ? CRect(*rect) : CRect(0, 0, size.cx, size.cy);
    area.NormalizeRect();
    if (m_invalid.IsRectEmpty())
        m_invalid = area;
    else
        m_invalid.UnionRect(m_invalid, area);
}

void CWindowCanvas::Changed(const CRect& area)
{
    if (m_onChanged)
        m_onChanged(area);
}
