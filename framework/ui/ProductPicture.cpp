/*
 * Draws a small bitmap in memory and registers it as a resource, so no image file is involved. The
 * drawing helpers paint in turn into one Picture, and its pixels then pass through BitmapFileBytes
 * to become the registered bytes. Later painting covers earlier painting, so the ground has to
 * come first. Positions are fixed pixel coordinates, with rows counted from the top.
 */
#include "framework/ui/ProductPicture.h"

#include "framework/ui/BitmapFile.h"
#include "platform/app/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr COLORREF kGroundTop = RGB(0, 40, 110);
constexpr COLORREF kGroundBottom = RGB(70, 130, 200);
constexpr COLORREF kLetters = RGB(255, 255, 255);
constexpr COLORREF kConcrete = RGB(190, 190, 190);
constexpr COLORREF kConcreteEdge = RGB(90, 90, 90);
constexpr COLORREF kBars = RGB(200, 0, 0);
constexpr COLORREF kSupports = RGB(20, 20, 20);

// Letters of five by seven dots, drawn three pixels a dot.
constexpr int kDot = 3;
constexpr int kLetterGap = 3;
// Indexed by letter, then row from the top, then column. DrawName reads columns 0 to 4, so a row
// needs five characters; anything but '#' leaves the ground showing.
const char* const kLetterDots[6][7] = {
    {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}, // V
    {".....", ".....", ".....", ".###.", ".....", ".....", "....."}, // -
    {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}, // K
    {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}, // A
    {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}, // L
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}, // O
};

class Picture {
public:
    Picture() : m_pixels(static_cast<std::size_t>(kProductPictureWidth * kProductPictureHeight)) {}

    // Right and bottom are exclusive. The rectangle is clipped to the picture, so a shape may hang
    // over an edge without writing outside the vector, and an empty or reversed rectangle paints
    // nothing.
    void Fill(int left, int top, int right, int bottom, COLORREF colour)
    {
        for (int y = std::max(top, 0); y < std::min(bottom, kProductPictureHeight); ++y) {
            for (int x = std::max(left, 0); x < std::min(right, kProductPictureWidth); ++x)
                m_pixels[static_cast<std::size_t>(y * kProductPictureWidth + x)] = colour;
        }
    }
    const std::vector<COLORREF>& Pixels() const { return m_pixels; }

private:
    std::vector<COLORREF> m_pixels;
};

// Truncating integer interpolation; the difference is signed, so a channel may also fall. As step
// stops at steps - 1, the end value is not quite reached: red is 0 at row 0, 35 at row 28 and 68,
// not 70, at row 55.
BYTE Between(BYTE from, BYTE to, int step, int steps)
{
    return static_cast<BYTE>(from + (static_cast<int>(to) - static_cast<int>(from)) * step / steps);
}

void DrawGround(Picture& picture)
{
    for (int y = 0; y < kProductPictureHeight; ++y) {
        const COLORREF colour = RGB(Between(GetRValue(kGroundTop), GetRValue(kGroundBottom), y, kProductPictureHeight),
                                    Between(GetGValue(kGroundTop), GetGValue(kGroundBottom), y, kProductPictureHeight),
                                    Between(GetBValue(kGroundTop), GetBValue(kGroundBottom), y, kProductPictureHeight));
        picture.Fill(0, y, kProductPictureWidth, y + 1, colour);
    }
}

void DrawName(Picture& picture)
{
    constexpr int letterWidth = 5 * kDot;
    constexpr int count = 6;
    // Six letters of 15 pixels and five gaps of 3 make 105, so left becomes (132 - 105) / 2 = 13.
    constexpr int width = count * letterWidth + (count - 1) * kLetterGap;
    const int left = (kProductPictureWidth - width) / 2;
    constexpr int top = 5;
    for (int letter = 0; letter < count; ++letter) {
        const int x0 = left + letter * (letterWidth + kLetterGap);
        for (int row = 0; row < 7; ++row) {
            for (int column = 0; column < 5; ++column) {
                if (kLetterDots[letter][row][column] != '#')
                    continue;
                const int x = x0 + column * kDot;
                const int y = top + row * kDot;
                picture.Fill(x, y, x + kDot, y + kDot, kLetters);
            }
        }
    }
}

// A beam over two supports, its bottom bars and stirrups showing.
void DrawBeam(Picture& picture)
{
    constexpr int left = 8;
    constexpr int right = kProductPictureWidth - 8;
    constexpr int top = 33;
    constexpr int bottom = 43;
    picture.Fill(left, top, right, bottom, kConcreteEdge);
    // Painted one pixel inside the edge colour, which leaves a one-pixel outline.
    picture.Fill(left + 1, top + 1, right - 1, bottom - 1, kConcrete);
    for (int x = left + 6; x < right - 4; x += 8)
        picture.Fill(x, top + 2, x + 1, bottom - 2, kConcreteEdge);
    // Comes after the stirrups so that the bar, on row 40, covers their lowest pixel.
    picture.Fill(left + 3, bottom - 3, right - 3, bottom - 2, kBars);
    // Triangular supports under both ends.
    for (const int middle : {left + 8, right - 8}) {
        // Widens from 1 pixel on row 0 to 15 on row 7, so the tip touches the underside of the
        // beam.
        for (int row = 0; row < 8; ++row)
            picture.Fill(middle - row, bottom + row, middle + row + 1, bottom + row + 1, kSupports);
        picture.Fill(middle - 10, bottom + 8, middle + 11, bottom + 9, kSupports);
    }
}

} // namespace

void RegisterProductPicture(UINT id)
{
    // Drawn on the first call and kept until the program ends, so the pointer registered below
    // stays valid.
    static const std::vector<unsigned char> bytes = [] {
        Picture picture;
        DrawGround(picture);
        DrawName(picture);
        DrawBeam(picture);
        return BitmapFileBytes(kProductPictureWidth, kProductPictureHeight, picture.Pixels());
    }();
    RegisterBitmapResource(id, bytes.data(), bytes.size());
}
