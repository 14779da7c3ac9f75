/*
 * Builds a complete uncompressed 24-bit bitmap in memory from rows of letters. PixelArtBitmapFile
 * writes the two headers and then the pixels into one growing byte vector, so the order of the
 * calls is the file layout. The Put helpers fix the byte order whatever the host, and Find turns a
 * letter into its colour.
 */
#include "programs/rozezud/shell/BitmapFile.h"

#include <cstdint>

namespace {

void Put16(std::vector<unsigned char>& out, std::uint16_t value)
{
    out.push_back(static_cast<unsigned char>(value & 0xFF));
    out.push_back(static_cast<unsigned char>(value >> 8));
}

// Lowest byte first: 0x01020304 is written as 04 03 02 01.
void Put32(std::vector<unsigned char>& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<unsigned char>((value >> shift) & 0xFF));
}

// The first match wins when a letter occurs twice; null means the letter has no entry.
const PixelColour* Find(char letter, const PixelColour* palette, std::size_t paletteSize)
{
    for (std::size_t i = 0; i < paletteSize; ++i) {
        if (palette[i].letter == letter)
            return &palette[i];
    }
    return nullptr;
}

} // namespace

std::vector<unsigned char> PixelArtBitmapFile(const std::vector<std::string>& rows, const PixelColour* palette,
                                              std::size_t paletteSize)
{
    const auto height = static_cast<std::uint32_t>(rows.size());
    const auto width = static_cast<std::uint32_t>(rows.empty() ? 0 : rows.front().size());
    // Each stored row fills a multiple of four bytes: 3 pixels take 9 bytes, rounded up to 12.
    const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
    const std::uint32_t headerBytes = 14 + 40;
    const std::uint32_t imageBytes = rowBytes * height;

    std::vector<unsigned char> out;
    out.reserve(headerBytes + imageBytes);
    out.push_back('B');
    out.push_back('M');
    Put32(out, headerBytes + imageBytes);
    Put32(out, 0);
    Put32(out, headerBytes);
    Put32(out, 40);
    Put32(out, width);
    // A positive height declares the rows as stored bottom up, which the loop below must match.
    Put32(out, height);
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0); // no compression
    Put32(out, imageBytes);
    Put32(out, 2835); // 72 dots per inch
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
    // Rows bottom up, each pixel blue, green, red.
    for (std::uint32_t y = height; y-- > 0;) {
        const std::string& row = rows[y];
        std::uint32_t written = 0;
        for (std::uint32_t x = 0; x < width; ++x) {
            const PixelColour* colour = x < row.size() ? Find(row[x], palette, paletteSize) : nullptr;
            out.push_back(colour ? colour->blue : 0);
            out.push_back(colour ? colour->green : 0);
            out.push_back(colour ? colour->red : 0);
            written += 3;
        }
        // Zero bytes pad the row up to rowBytes.
        for (; written < rowBytes; ++written)
            out.push_back(0);
    }
    return out;
}
