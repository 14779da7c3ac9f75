/*
 * Draws two strips of small square pictures in memory and registers them as bitmap resources. The
 * drawing functions compose each picture from fills, lines and frames, which all end in
 * Strip::Dot. Strip::File hands the pixels to EncodeBitmapFile, which returns the bytes of a
 * 24-bit bitmap file. RegisterSectBitmaps starts this on its first call and keeps the bytes in
 * static storage.
 */
#include "programs/qvsect/SectBitmaps.h"

#include "programs/qvsect/SectUiIds.h"
#include "platform/app/Resources.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The mask colour as a pixel (0xRRGGBB) and the colours of the pictures.
constexpr unsigned int kClear = 0x008080;
constexpr unsigned int kInk = 0x303840;
constexpr unsigned int kConcrete = 0xB0B0A8;
constexpr unsigned int kSteel = 0x8C2A20;
constexpr unsigned int kFolder = 0xE8B84A;
constexpr unsigned int kResult = 0x1E5AB4;
constexpr unsigned int kCurve = 0x800080;
constexpr unsigned int kWarning = 0xD83C2C;
constexpr unsigned int kSelected = 0x2060C8;
constexpr unsigned int kWhite = 0xFFFFFF;

// A strip of pictures side by side.
class Strip {
public:
    // Pixels that are never drawn keep the mask colour.
    explicit Strip(int count) : m_count(count), m_pixels(static_cast<size_t>(count) * kSize * kSize, kClear) {}
    static constexpr int kSize = QS_PICTURE_SIZE;

    void Dot(int picture, int x, int y, unsigned int colour)
    {
        // Clips to the picture's own square, so a shape cannot run into its neighbour; the picture
        // index itself must be below m_count. Rows span the whole strip: with size 16 and 3
        // pictures, dot (2, 3) of picture 1 is pixel 3 * 16 * 3 + 16 + 2 = 162.
        if (x >= 0 && x < kSize && y >= 0 && y < kSize)
            m_pixels[static_cast<size_t>(y) * kSize * m_count + static_cast<size_t>(picture * kSize + x)] = colour;
    }
    void Fill(int picture, int left, int top, int right, int bottom, unsigned int colour)
    {
        // Both edges are included, so 4 to 11 fills eight columns; a right edge left of the left
        // one fills nothing.
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                Dot(picture, x, y, colour);
    }
    // Bresenham's line in whole numbers, for any direction, with both end points drawn. A line of
    // one point draws a single dot.
    void Line(int picture, int x0, int y0, int x1, int y1, unsigned int colour)
    {
        const int dx = std::abs(x1 - x0);
        const int dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1;
        const int sy = y0 < y1 ? 1 : -1;
        // dy is held negative, so one error value serves both axes. From (0, 0) to (3, 1) it
        // starts at 3 - 1 = 2 and the dots are (0, 0), (1, 0), (2, 1), (3, 1).
        for (int error = dx + dy;;) {
            Dot(picture, x0, y0, colour);
            if (x0 == x1 && y0 == y1)
                return;
            // Taken once before both tests, because the first one changes the error that the
            // second would otherwise see.
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                x0 += sx;
            }
            if (twice <= dx) {
                error += dx;
                y0 += sy;
            }
        }
    }
    void Frame(int picture, int left, int top, int right, int bottom, unsigned int colour)
    {
        Line(picture, left, top, right, top, colour);
        Line(picture, left, bottom, right, bottom, colour);
        Line(picture, left, top, left, bottom, colour);
        Line(picture, right, top, right, bottom, colour);
    }
    std::vector<unsigned char> File() const { return EncodeBitmapFile(kSize * m_count, kSize, m_pixels); }

private:
    int m_count;
    std::vector<unsigned int> m_pixels;
};

// A section with bars.
void DrawSection(Strip& s, int p)
{
    // The fill comes first, since the outline runs on the same edge pixels and would be covered.
    s.Fill(p, 4, 1, 11, 14, kConcrete);
    s.Frame(p, 4, 1, 11, 14, kInk);
    for (const int x : {6, 9})
        s.Fill(p, x, 11, x + 1, 12, kSteel);
}

// The picture of each part of the report, by its first picture's index.
void DrawPart(Strip& s, int p)
{
    // Three consecutive pictures share a part: indices 33, 34 and 35 all give 11. An index past
    // the last part draws nothing.
    switch (p / 3) {
    case 0: // the section
        DrawSection(s, p);
        break;
    case 1: // the results
        s.Fill(p, 1, 4, 14, 13, kFolder);
        s.Fill(p, 1, 2, 6, 4, kFolder);
        s.Frame(p, 1, 4, 14, 13, kInk);
        break;
    case 2: // the minimum reinforcement
        s.Line(p, 2, 13, 13, 13, kInk);
        for (const int x : {3, 7, 11})
            s.Fill(p, x, 9, x + 1, 10, kSteel);
        s.Line(p, 2, 6, 13, 6, kWarning);
        break;
    case 3: // the material
        s.Fill(p, 2, 4, 13, 12, kConcrete);
        s.Frame(p, 2, 4, 13, 12, kInk);
        for (const auto& [x, y] : {std::pair{4, 6}, {8, 9}, {11, 6}, {6, 10}})
            s.Dot(p, x, y, kInk);
        break;
    case 4: // the geometry
        s.Frame(p, 4, 1, 11, 11, kInk);
        s.Line(p, 4, 14, 11, 14, kResult);
        s.Line(p, 4, 13, 4, 15, kResult);
        s.Line(p, 11, 13, 11, 15, kResult);
        break;
    case 5: // the reinforcement
        s.Frame(p, 4, 1, 11, 14, kInk);
        // Two rows of two bars, each bar a square of two by two pixels.
        for (const int y : {3, 11})
            for (const int x : {6, 9})
                s.Fill(p, x, y, x + 1, y + 1, kSteel);
        break;
    case 6: // the capacity
        s.Line(p, 2, 13, 13, 13, kInk);
        s.Line(p, 7, 2, 7, 12, kResult);
        s.Line(p, 4, 9, 7, 12, kResult);
        s.Line(p, 10, 9, 7, 12, kResult);
        break;
    case 7: // the torsion
        s.Line(p, 3, 5, 12, 5, kResult);
        s.Line(p, 12, 5, 12, 11, kResult);
        s.Line(p, 12, 11, 3, 11, kResult);
        s.Line(p, 3, 11, 5, 9, kResult);
        s.Line(p, 3, 11, 5, 13, kResult);
        break;
    case 8: // the cracks
        s.Fill(p, 2, 3, 13, 12, kConcrete);
        s.Line(p, 7, 12, 9, 9, kInk);
        s.Line(p, 9, 9, 6, 6, kInk);
        s.Line(p, 6, 6, 8, 3, kInk);
        break;
    case 9: // the N-M diagram
        s.Line(p, 2, 14, 2, 1, kInk);
        s.Line(p, 2, 14, 14, 14, kInk);
        s.Line(p, 2, 2, 9, 5, kCurve);
        s.Line(p, 9, 5, 12, 9, kCurve);
        s.Line(p, 12, 9, 2, 14, kCurve);
        break;
    case 10: // the stiffnesses
        s.Line(p, 2, 14, 2, 1, kInk);
        s.Line(p, 2, 14, 14, 14, kInk);
        s.Line(p, 2, 14, 13, 3, kResult);
        break;
    case 11: // the unmet requirements
        s.Fill(p, 7, 2, 8, 10, kWarning);
        s.Fill(p, 7, 12, 8, 13, kWarning);
        break;
    default:
        break;
    }
}

std::vector<unsigned char> ItemPictures()
{
    Strip strip(QS_PRINT_ITEM_PICTURES);
    // The first two pictures of a part are alike and the third adds the selection frame. The count
    // has to be a multiple of three, or the last group would reach past the strip.
    for (int first = 0; first < QS_PRINT_ITEM_PICTURES; first += 3) {
        DrawPart(strip, first);
        DrawPart(strip, first + 1);
        DrawPart(strip, first + 2);
        strip.Frame(first + 2, 0, 0, Strip::kSize - 1, Strip::kSize - 1, kSelected);
    }
    return strip.File();
}

std::vector<unsigned char> StatePictures()
{
    Strip strip(QS_PRINT_STATE_PICTURES);
    // Picture 0 stays entirely in the mask colour; 1 is an empty box and 2 gets the tick as well.
    for (const int p : {1, 2}) {
        strip.Fill(p, 2, 2, 13, 13, kWhite);
        strip.Frame(p, 2, 2, 13, 13, kInk);
    }
    // The second pass repeats the tick one row lower, which makes the stroke two pixels thick.
    for (int i = 0; i < 2; ++i) {
        strip.Line(2, 4, 7 + i, 6, 10 + i, kInk);
        strip.Line(2, 6, 10 + i, 11, 4 + i, kInk);
    }
    return strip.File();
}

void Append(std::vector<unsigned char>& bytes, unsigned int value, int size)
{
    // Lowest byte first, as the bitmap format requires: 54 in four bytes becomes 36 00 00 00 in
    // hex. The size may be at most 4, the width of the value.
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFF));
}

} // namespace

// Expects the pixels row by row from the top, at least width * height of them.
std::vector<unsigned char> EncodeBitmapFile(int width, int height, const std::vector<unsigned int>& pixels)
{
    // Bitmap rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes
    // (15 + 3) / 4 * 4 = 16.
    const int rowSize = (width * 3 + 3) / 4 * 4;
    const unsigned int imageSize = static_cast<unsigned int>(rowSize * height);
    std::vector<unsigned char> bytes;
    bytes.reserve(54 + imageSize);
    bytes.push_back('B');
    bytes.push_back('M');
    // The file header goes on with the total size, a reserved field and the offset of the pixels,
    // 54: 14 bytes of file header plus 40 of info header.
    Append(bytes, 54 + imageSize, 4);
    Append(bytes, 0, 4);
    Append(bytes, 54, 4);
    Append(bytes, 40, 4);
    Append(bytes, static_cast<unsigned int>(width), 4);
    // A positive height declares the rows as stored from the bottom up, which the loop below must
    // match.
    Append(bytes, static_cast<unsigned int>(height), 4);
    // One plane and 24 bits per pixel, then no compression.
    Append(bytes, 1, 2);
    Append(bytes, 24, 2);
    Append(bytes, 0, 4);
    Append(bytes, imageSize, 4);
    // The resolution in pixels per metre, about 72 per inch.
    Append(bytes, 2835, 4);
    Append(bytes, 2835, 4);
    Append(bytes, 0, 4);
    Append(bytes, 0, 4);
    // The rows from the bottom up, each pixel blue, green, red.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const unsigned int pixel = pixels[static_cast<size_t>(y) * width + x];
            bytes.push_back(static_cast<unsigned char>(pixel & 0xFF));
            bytes.push_back(static_cast<unsigned char>((pixel >> 8) & 0xFF));
            bytes.push_back(static_cast<unsigned char>((pixel >> 16) & 0xFF));
        }
        // Adds the zero to three bytes by which rowSize exceeds the pixels.
        for (int pad = width * 3; pad < rowSize; ++pad)
            bytes.push_back(0);
    }
    return bytes;
}

void RegisterSectBitmaps()
{
    // Kept for the life of the program: the resources hold them by pointer.
    static const std::vector<unsigned char> items = ItemPictures();
    static const std::vector<unsigned char> states = StatePictures();
    // Initialized after both vectors, so their data exists when it is registered; being static, it
    // makes later calls register nothing again.
    static const bool registered = [] {
        RegisterBitmapResource(IDB_QS_PRINT_ITEMS, items.data(), items.size());
        RegisterBitmapResource(IDB_QS_PRINT_STATES, states.data(), states.size());
        return true;
    }();
    (void)registered;
}
