/*
 * Draws simple shapes into one picture of a shared strip. Every shape ends in Dot, which moves x
 * by the picture's left edge and drops what lies outside, so the shapes themselves need no bounds
 * checks.
 */
#include "framework/ui/PixelPicture.h"

#include <cstdlib>

// Keeps a reference to the strip, which must outlive this object.
PixelPicture::PixelPicture(std::vector<Colour>& strip, int stripWidth, int left, int width, int height, Colour ink)
    : m_strip(strip), m_stripWidth(stripWidth), m_left(left), m_width(width), m_height(height), m_ink(ink)
{
}

void PixelPicture::Dot(int x, int y, Colour colour)
{
    // A picture that reaches past the strip draws only what lies on it.
    const int column = m_left + x;
    if (x < 0 || x >= m_width || y < 0 || y >= m_height || column < 0 || column >= m_stripWidth)
        return;
    // With a strip 96 wide and left at 16, dot (2, 3) lands at 3 * 96 + 18 = 306.
    const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(m_stripWidth) +
                           static_cast<std::size_t>(column);
    if (at < m_strip.size())
        m_strip[at] = colour;
}

void PixelPicture::Fill(int left, int top, int right, int bottom, Colour colour)
{
    // Right and bottom are included; reversed corners draw nothing.
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            Dot(x, y, colour);
}

// Bresenham's line, both ends drawn.
void PixelPicture::Line(int x0, int y0, int x1, int y1, Colour colour)
{
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    for (int error = dx + dy;;) {
        Dot(x0, y0, colour);
        if (x0 == x1 && y0 == y1)
            return;
        // Both tests use the error from before either step, which allows a diagonal move: (0,0) to
        // (2,1) draws (0,0), (1,1), (2,1).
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

void PixelPicture::Frame(int left, int top, int right, int bottom, Colour colour)
{
    Line(left, top, right, top, colour);
    Line(left, bottom, right, bottom, colour);
    Line(left, top, left, bottom, colour);
    Line(right, top, right, bottom, colour);
}

void PixelPicture::Box(int left, int top, int right, int bottom, Colour fill)
{
    Box(left, top, right, bottom, fill, m_ink);
}

void PixelPicture::Box(int left, int top, int right, int bottom, Colour fill, Colour outline)
{
    // The filling goes first, or it would cover the outline.
    Fill(left, top, right, bottom, fill);
    Frame(left, top, right, bottom, outline);
}

void PixelPicture::Triangle(int x, int top, Colour colour, int rows)
{
    // Rows widen by two: 1, 3, 5, 7 for four rows.
    for (int row = 0; row < rows; ++row)
        Line(x - row, top + row, x + row, top + row, colour);
}

void PixelPicture::ArrowDown(int x, int top, int bottom, Colour colour)
{
    Line(x, top, x, bottom, colour);
    Line(x - 2, bottom - 2, x, bottom, colour);
    Line(x + 2, bottom - 2, x, bottom, colour);
}
