/*
 * Makes bitmap objects from raw pixels, from numbered resources or blank, measures them, and puts
 * them on the clipboard. Whatever the source, the pixels end up in a GdiObjectData with an RGB32
 * QImage, GdiRegister turns that into a handle, and Attach binds the handle to the CBitmap. A
 * failure on the way ends in a null handle or FALSE.
 */
#include "platform/gdi/CBitmap.h"

#include "platform/qt/GdiObjectData.h"
#include "platform/app/Resources.h"
#include "platform/base/Clipboard.h"
#include "platform/base/WinHandles.h"

#include <cstdlib>

using namespace vkalo::qt;

IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

namespace vkalo::qt {
namespace {

HBITMAP NewBitmap(int width, int height, const void* bits)
{
    // Zero, negative and oversized dimensions give a null handle, which the callers pass on to
    // Attach.
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767)
        return nullptr;
    GdiObjectData data;
    data.kind = GdiKind::bitmap;
    data.image = QImage(width, height, QImage::Format_RGB32);
    if (data.image.isNull())
        return nullptr;
    data.image.fill(Qt::white);
    if (bits) {
        const auto* pixels = static_cast<const DWORD*>(bits);
        // The source rows are packed without padding, one DWORD per pixel: at width 4 the pixel at
        // x 1, y 2 is element 9. The top byte is forced to 0xFF, as RGB32 expects.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                data.image.setPixel(x, y, 0xFF000000u | (pixels[y * width + x] & 0xFFFFFFu));
    }
    return GdiRegister(std::move(data));
}

} // namespace
} // namespace vkalo::qt

BOOL CBitmap::CreateBitmap(int width, int height, UINT, UINT, const void* bits)
{
    return Attach(NewBitmap(width, height, bits));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height)
{
    return Attach(NewBitmap(width, height, nullptr));
}

BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
    std::size_t size = 0;
    const unsigned char* bytes = FindBitmapResource(nIDResource, &size);
    if (!bytes || size > static_cast<std::size_t>(INT32_MAX))
        return FALSE;
    const QImage picture = QImage::fromData(bytes, static_cast<int>(size));
    if (picture.isNull())
        return FALSE;
    GdiObjectData data;
    data.kind = GdiKind::bitmap;
    data.image = picture.convertToFormat(QImage::Format_RGB32);
    return Attach(GdiRegister(std::move(data)));
}

BOOL CBitmap::LoadBitmap(LPCTSTR lpszResourceName)
{
    // Tested before the text is read, because a number packed into the pointer cannot be
    // dereferenced.
    if (IS_INTRESOURCE(lpszResourceName))
        return LoadBitmap(static_cast<UINT>(reinterpret_cast<std::uintptr_t>(lpszResourceName)));
    // Resources here have numbers only: "#123" names number 123.
    if (!lpszResourceName || lpszResourceName[0] != '#')
        return FALSE;
    char* end = nullptr;
    const unsigned long id = std::strtoul(lpszResourceName + 1, &end, 10);
    // Refuses "#" without digits, trailing text as in "#12x", and numbers over 16 bits such as
    // "#70000".
    if (end == lpszResourceName + 1 || *end || id > 0xFFFF)
        return FALSE;
    return LoadBitmap(static_cast<UINT>(id));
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

HBITMAP SetClipboardData(UINT format, HBITMAP bitmap)
{
    const GdiObjectPtr object = GdiLookup(bitmap);
    if (format != CF_BITMAP || !object || object->kind != GdiKind::bitmap)
        return nullptr;
    const QImage image = object->image.convertToFormat(QImage::Format_RGB32);
    ClipboardImage picture;
    picture.width = image.width();
    picture.height = image.height();
    picture.pixels.reserve(std::size_t(picture.width) * std::size_t(picture.height));
    for (int y = 0; y < picture.height; ++y) {
        // The RGB32 conversion above makes this cast valid: each pixel is one QRgb.
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < picture.width; ++x)
            picture.pixels.push_back(row[x] & 0xFFFFFFu);
    }
    if (!SetClipboardImage(picture))
        return nullptr;
    // Reached only on success, as the pixels were copied above. On failure the bitmap stays with
    // the caller.
    DeleteObject(bitmap);
    return bitmap;
}
