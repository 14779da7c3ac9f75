#include "platform/gdi/CImageDC.h"

#include "platform/base/CFile.h"
#include "platform/qt/DCImpl.h"
#include "platform/qt/QtText.h"

using namespace vkalo::qt;

IMPLEMENT_DYNAMIC(CImageDC, CDC)

CImageDC::CImageDC(int width, int height, int dotsPerInch)
{
    CreateCompatibleDC(nullptr);
    Impl& d = GetImpl();
    d.metrics = DeviceMetrics::ForRaster(std::max(1, width), std::max(1, height), dotsPerInch, dotsPerInch, DT_RASDISPLAY);
    m_bitmap.CreateCompatibleBitmap(this, std::max(1, width), std::max(1, height));
    SelectObject(&m_bitmap);
}

CImageDC::~CImageDC()
{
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

bool CImageDC::SaveAsPng(LPCTSTR path)
{
    Impl& d = GetImpl();
    d.EndPainting();
    const QImage* image = d.RasterImage();
    return image && image->save(ToQString(VkaloNativePath(path)), "PNG");
}
