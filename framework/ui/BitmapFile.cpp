/*
 * Builds an uncompressed 24-bit bitmap file in memory and hands such files to the resource table.
 * Both public builders go through FileBytes and differ just in how a pixel becomes 0xRRGGBB and in
 * the resolution written. RegisterBitmapFile then keeps the bytes in a static container, because
 * the table refers to them by pointer.
 */
#include "framework/ui/BitmapFile.h"

#include "platform/app/Resources.h"

#include <deque>

namespace {

// Low byte first, as the bitmap format asks, whatever the byte order of the machine.
void Put16(std::vector<unsigned char>& out, std::uint16_t value)
{
    out.push_back(static_cast<unsigned char>(value & 0xFF));
    out.push_back(static_cast<unsigned char>(value >> 8));
}

void Put32(std::vector<unsigned char>& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<unsigned char>((value >> shift) & 0xFF));
}

// The file of the pixels, each turned into its 0xRRGGBB by rgb; a missing
// pixel is black.
template <typename Pixel, typename ToRgb>
std::vector<unsigned char> FileBytes(int width, int height, const std::vector<Pixel>& pixels, std::uint32_t dotsPerMetre,
                                     ToRgb rgb)
{
    // A negative size counts as 0, which gives a file of headers without pixels.
    const auto columns = static_cast<std::uint32_t>(width > 0 ? width : 0);
    const auto rows = static_cast<std::uint32_t>(height > 0 ? height : 0);
    // Rows are padded to a multiple of four bytes: 3 pixels take 9 bytes and fill 12, 4 pixels
    // take 12 and need no padding.
    const std::uint32_t rowBytes = (columns * 3 + 3) / 4 * 4;
    const std::uint32_t headerBytes = 14 + 40;
    std::vector<unsigned char> out{'B', 'M'};
    out.reserve(headerBytes + rowBytes * rows);
    Put32(out, headerBytes + rowBytes * rows);
    Put32(out, 0);
    Put32(out, headerBytes);
    Put32(out, 40);
    Put32(out, columns);
    Put32(out, rows);
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);
    Put32(out, rowBytes * rows);
    Put32(out, dotsPerMetre);
    Put32(out, dotsPerMetre);
    Put32(out, 0);
    Put32(out, 0);
    // The file holds the bottom row first.
    for (std::uint32_t y = rows; y-- > 0;) {
        std::uint32_t written = 0;
        for (std::uint32_t x = 0; x < columns; ++x) {
            const std::size_t index = static_cast<std::size_t>(y) * columns + x;
            const std::uint32_t colour = index < pixels.size() ? rgb(pixels[index]) : 0;
            // The format wants blue, green, red.
            out.push_back(static_cast<unsigned char>(colour & 0xFF));
            out.push_back(static_cast<unsigned char>((colour >> 8) & 0xFF));
            out.push_back(static_cast<unsigned char>((colour >> 16) & 0xFF));
            written += 3;
        }
        for (; written < rowBytes; ++written)
            out.push_back(0);
    }
    return out;
}

} // namespace

std::vector<unsigned char> BitmapFileBytes(int width, int height, const std::vector<COLORREF>& pixels)
{
    // A COLORREF has red in its lowest byte, so the channels are put in the order FileBytes
    // expects. 2835 dots a metre is about 72 an inch.
    return FileBytes(width, height, pixels, 2835, [](COLORREF colour) {
        return static_cast<std::uint32_t>(GetRValue(colour)) << 16 | static_cast<std::uint32_t>(GetGValue(colour)) << 8 |
               GetBValue(colour);
    });
}

std::vector<unsigned char> RgbBitmapFileBytes(int width, int height, const std::vector<std::uint32_t>& pixels,
                                              std::uint32_t dotsPerMetre)
{
    return FileBytes(width, height, pixels, dotsPerMetre, [](std::uint32_t colour) { return colour & 0xFFFFFF; });
}

void RegisterBitmapFile(UINT id, std::vector<unsigned char> bytes)
{
    // A deque leaves its elements where they are when it grows at the end, so pointers registered
    // earlier stay valid.
    static std::deque<std::vector<unsigned char>> files;
    files.push_back(std::move(bytes));
    RegisterBitmapResource(id, files.back().data(), files.back().size());
}
