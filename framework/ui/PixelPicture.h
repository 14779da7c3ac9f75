// One picture of a strip of pictures side by side (the buttons of a tool
// bar, the items of a tree), drawn dot by dot in colours 0xRRGGBB. What
// falls outside the picture is left out.
#pragma once

#include <cstdint>
#include <vector>

class PixelPicture {
public:
    using Colour = std::uint32_t;

    // The picture of width by height pixels whose left column is at left
    // in a strip of stripWidth pixels a row, the top row first; a box is
    // outlined in ink unless another outline is given.
    PixelPicture(std::vector<Colour>& strip, int stripWidth, int left, int width, int height, Colour ink);

    Colour Ink() const { return m_ink; }

    void Dot(int x, int y, Colour colour);
    void Fill(int left, int top, int right, int bottom, Colour colour);
    void Line(int x0, int y0, int x1, int y1, Colour colour);
    void Frame(int left, int top, int right, int bottom, Colour colour);
    void Box(int left, int top, int right, int bottom, Colour fill);
    void Box(int left, int top, int right, int bottom, Colour fill, Colour outline);
    // A triangle of the rows given standing on its base, its apex at (x, top).
    void Triangle(int x, int top, Colour colour, int rows = 4);
    void ArrowDown(int x, int top, int bottom, Colour colour);

private:
    std::vector<Colour>& m_strip;
    int m_stripWidth;
    int m_left;
    int m_width;
    int m_height;
    Colour m_ink;
};
