/*
 * Gives a device context an in-memory bitmap to draw on, then lets the result be read back. The
 * constructor sets the metrics and selects a bitmap of the same size; drawing goes through CDC.
 * The query methods work on the raster image behind the context, in device pixels and without any
 * mapping of coordinates.
 */
#include "platform/gdi/CImageDC.h"

#include "platform/base/CFile.h"
#include "platform/qt/DCImpl.h"
#include "platform/qt/QtText.h"

#include <algorithm>

using namespace vkalo::qt;

IMPLEMENT_DYNAMIC(CImageDC, CDC)

CImageDC::CImageDC(int width, int height, int dotsPerInch)
{
    CreateCompatibleDC(nullptr);
    Impl& d = GetImpl();
    // Sizes below 1 are raised to 1 here and for the bitmap alike, so metrics and pixels agree: a
    // width of 0 gives one column.
    d.metrics = DeviceMetrics::ForRaster(std::max(1, width), std::max(1, height), dotsPerInch, dotsPerInch, DT_RASDISPLAY);
    m_bitmap.CreateCompatibleBitmap(this, std::max(1, width), std::max(1, height));
    SelectObject(&m_bitmap);
}

CImageDC::~CImageDC()
{
    // Runs before m_bitmap is destroyed, so the context lets go of its device while the bitmap
    // still exists.
    GetImpl().SetDevice(nullptr);
}

COLORREF CImageDC::GetDevicePixel(int x, int y) const
{
    const QImage* image = GetImpl().RasterImage();
    if (!image || !image->rect().contains(x, y))
        return CLR_INVALID;
    const QRgb c = image->pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

CRect CImageDC::GetBoundsOtherThan(COLORREF background) const
{
    const QImage* source = GetImpl().RasterImage();
    if (!source || source->isNull())
        return CRect();
    // In RGB32 each pixel is one QRgb, which the cast of the scan lines below relies on. The top
    // byte carries no colour, so both sides of the comparison mask it off.
    const QImage image = source->convertToFormat(QImage::Format_RGB32);
    const QRgb plain = qRgb(GetRValue(background), GetGValue(background), GetBValue(background)) & 0xFFFFFF;
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((row[x] & 0xFFFFFF) == plain)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // The extremes are inclusive and CRect's right and bottom are not, hence the + 1: a single
    // differing pixel at (3, 5) gives (3, 5, 4, 6). If right is still -1, nothing differed.
    return right < 0 ? CRect() : CRect(left, top, right + 1, bottom + 1);
}

bool CImageDC::SaveAsPng(LPCTSTR path)
{
    Impl& d = GetImpl();
    d.EndPainting();
    const QImage* image = d.RasterImage();
    return image && image->save(ToQString(VkaloNativePath(path)), "PNG");
}
