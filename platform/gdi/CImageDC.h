// A device context over an image of its own: white pixels of the given size
// at the given resolution, drawn on as a screen is and saved as PNG.
#pragma once

#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"

class CImageDC : public CDC {
    DECLARE_DYNAMIC(CImageDC)
public:
    CImageDC(int width, int height, int dotsPerInch = 96);
    ~CImageDC() override;

    CSize GetImageSize() const { return m_bitmap.GetSize(); }
    // The pixel at a device position (CLR_INVALID outside).
    COLORREF GetDevicePixel(int x, int y) const;
    // The smallest rectangle of device pixels (right and bottom outside)
    // that holds every pixel of another colour than the one given: what was
    // drawn on a background of that colour. Empty when there is none.
    CRect GetBoundsOtherThan(COLORREF background) const;
    // Saves the image as a PNG file; false when it can not be written.
    bool SaveAsPng(LPCTSTR path);

private:
    CBitmap m_bitmap;
};
