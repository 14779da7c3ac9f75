/*
 * Counts the buttons that are not separators, makes one pixel buffer wide enough for them, lets
 * the caller's draw paint each cell in place and turns the buffer into bitmap file bytes.
 */
#include "framework/ui/ToolBarStrip.h"

#include "framework/ui/BitmapFile.h"
#include "platform/base/StandardIds.h"

std::vector<unsigned char> ToolBarStripFile(const UINT* buttons, int count, PixelPicture::Colour clear,
                                            PixelPicture::Colour ink, const DrawToolBarPicture& draw)
{
    int images = 0;
    for (int i = 0; i < count; ++i)
        images += buttons[i] != ID_SEPARATOR ? 1 : 0;
    const int stripWidth = kToolBarPictureWidth * images;
    std::vector<PixelPicture::Colour> strip(static_cast<std::size_t>(stripWidth * kToolBarPictureHeight), clear);
    int index = 0;
    for (int i = 0; i < count; ++i) {
        if (buttons[i] == ID_SEPARATOR)
            continue;
        // index moves on only for drawn buttons: new, separator, open gives pictures at columns 0
        // and 16.
        PixelPicture picture(strip, stripWidth, kToolBarPictureWidth * index++, kToolBarPictureWidth,
                             kToolBarPictureHeight, ink);
        draw(picture, buttons[i]);
    }
    return RgbBitmapFileBytes(stripWidth, kToolBarPictureHeight, strip, 0);
}
