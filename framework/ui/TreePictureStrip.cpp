/*
 * Paints the tree pictures side by side into one pixel buffer, and loads such a strip into an
 * image list. The caller's draw supplies the plain picture of a kind; the state is added on top of
 * it afterwards.
 */
#include "framework/ui/TreePictureStrip.h"

#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CImageList.h"

namespace {

constexpr PixelPicture::Colour kComplete = 0x28A040;
constexpr PixelPicture::Colour kIncomplete = 0xD83C2C;
constexpr PixelPicture::Colour kSelected = 0x2060C8;

// The mark of the state at the lower right corner.
void DrawMark(PixelPicture& p, PixelPicture::Colour colour)
{
    p.Fill(11, 11, 15, 15, colour);
    p.Frame(11, 11, 15, 15, 0xFFFFFF);
}

} // namespace

std::vector<PixelPicture::Colour> TreePictureStrip(int count, PixelPicture::Colour clear, PixelPicture::Colour ink,
                                                   const DrawTreeKind& draw)
{
    constexpr int size = kTreePictureSize;
    const int width = size * count;
    std::vector<PixelPicture::Colour> strip(static_cast<std::size_t>(width) * size, clear);
    // count must be a multiple of 3, as three cells are painted a round. With 6, kind is 0 and
    // then 3, whose cells start at columns 48, 64 and 80.
    for (int kind = 0; kind < count; kind += 3) {
        PixelPicture complete(strip, width, size * kind, size, size, ink);
        draw(complete, kind);
        DrawMark(complete, kComplete);
        PixelPicture incomplete(strip, width, size * (kind + 1), size, size, ink);
        draw(incomplete, kind);
        DrawMark(incomplete, kIncomplete);
        PixelPicture selected(strip, width, size * (kind + 2), size, size, ink);
        draw(selected, kind);
        selected.Frame(0, 0, size - 1, size - 1, kSelected);
    }
    return strip;
}

BOOL CreateTreeImageList(CImageList& images, const std::vector<PixelPicture::Colour>& strip, int count, int grow)
{
    CBitmap bitmap;
    if (!bitmap.CreateBitmap(kTreePictureSize * count, kTreePictureSize, 1, 32, strip.data()))
        return FALSE;
    // The old list goes only once the bitmap exists, so a failure above leaves it as it was.
    images.DeleteImageList();
    if (!images.Create(kTreePictureSize, kTreePictureSize, ILC_COLOR24 | ILC_MASK, count, grow))
        return FALSE;
    // Add returns the index of the first new image, 0 in a fresh list, and -1 on failure.
    return images.Add(&bitmap, RGB(255, 0, 255)) == 0;
}
