/*
 * Makes bitmaps as 32-bit images registered as GDI objects, with both create calls attaching the
 * handle NewBitmap returns, and reads their size back through GetBitmap.
 */
#include "platform/CBitmap.h"

#include "platform/GdiObjectData.h"

IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

namespace {

HBITMAP NewBitmap(int width, int height, const void* bits)
{
    // A side of zero or less, or above 32767, gives a null handle, which the create calls pass on
    // to Attach.
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767)
        return nullptr;
    GdiObjectData data;
    data.kind = GdiKind::bitmap;
    data.image = QImage(width, height, QImage::Format_RGB32);
    if (data.image.isNull())
        return nullptr;
    data.image.fill(Qt::white);
    if (bits) {
        // Rows follow each other without padding: at width 4, pixel (1, 2) is entry 2 * 4 + 1 = 9.
        // Its top byte is replaced by FF.
        const auto* pixels = static_cast<const DWORD*>(bits);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                data.image.setPixel(x, y, 0xFF000000u | (pixels[y * width + x] & 0xFFFFFFu));
    }
    return GdiRegister(std::move(data));
}

} // namespace

BOOL CBitmap::CreateBitmap(int width, int height, UINT, UINT, const void* bits)
{
    return Attach(NewBitmap(width, height, bits));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height)
{
    return Attach(NewBitmap(width, height, nullptr));
}

int CBitmap::GetBitmap(BITMAP* bitmap) const
{
    return GetObject(sizeof(BITMAP), bitmap);
}

CSize CBitmap::GetSize() const
{
    BITMAP bm{};
    if (!GetBitmap(&bm))
        return CSize();
    return CSize(bm.bmWidth, bm.bmHeight);
}

CBitmap* CBitmap::FromHandle(HBITMAP handle)
{
    return static_cast<CBitmap*>(CGdiObject::FromHandle(handle));
}
