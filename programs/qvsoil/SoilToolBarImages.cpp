/*
 * Draws the tool bar's pictures in code and registers them as one bitmap resource.
 * RegisterSoilToolBarImages lays out a strip of 16 x 15 cells, one for each button that is not a
 * separator, and gives each cell to DrawCommand as a Picture. DrawCommand tries the standard,
 * input and result drawings in turn until one knows the command. BitmapFile then encodes the strip
 * as a bitmap file, whose bytes are kept for the rest of the run because the resource refers to
 * them.
 */
#include "programs/qvsoil/SoilToolBarImages.h"

#include "framework/model/QvCommandIds.h"
#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"
#include "programs/qvsoil/SoilShellIds.h"

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <vector>

namespace {

using Colour = std::uint32_t; // 0xRRGGBB

constexpr int kWidth = 16;
constexpr int kHeight = 15;
// The whole strip starts in this colour, so whatever a drawing does not touch stays transparent; a
// drawing that should be opaque must use another grey, such as kGrey.
constexpr Colour kClear = 0xC0C0C0; // the tool bar leaves it transparent
constexpr Colour kInk = 0x202830;
constexpr Colour kPaper = 0xFFFFFF;
constexpr Colour kConcrete = 0xB0B0A8;
constexpr Colour kSoil = 0x96693C;
constexpr Colour kSoilDark = 0x64411E;
constexpr Colour kSteel = 0xC03C28;
constexpr Colour kLoad = 0x80208A;
constexpr Colour kBlue = 0x1E5AB4;
constexpr Colour kYellow = 0xF0C830;
constexpr Colour kGreen = 0x208020;
constexpr Colour kRed = 0xD02020;
constexpr Colour kGrey = 0x8C8C8C;

// One image of the strip.
class Picture {
public:
    // Keeps a reference to the strip, which must outlive the picture and keep its size while
    // drawing goes on.
    Picture(std::vector<Colour>& strip, int stripWidth, int left)
        : m_strip(strip), m_stripWidth(stripWidth), m_left(left)
    {
    }

    void Dot(int x, int y, Colour colour)
    {
        // Points outside the cell are dropped, since x = 16 would otherwise land in the next
        // button's picture. With a strip 320 wide and left = 32, the point (3, 2) is written at 2
        // * 320 + 32 + 3 = 675.
        if (x >= 0 && x < kWidth && y >= 0 && y < kHeight)
            m_strip[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_stripWidth) +
                    static_cast<std::size_t>(m_left + x)] = colour;
    }
    // Both corners are included, so Fill(2, 3, 13, 4) covers 12 x 2 pixels; a right edge left of
    // the left edge paints nothing.
    void Fill(int left, int top, int right, int bottom, Colour colour)
    {
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                Dot(x, y, colour);
    }
    // Bresenham's line with both end points drawn, in whole numbers and in any direction. From (4,
    // 12) to (7, 7), dx is 3, dy is -5 and the error starts at -2; the points are (4, 12), (5,
    // 11), (5, 10), (6, 9), (6, 8) and (7, 7).
    void Line(int x0, int y0, int x1, int y1, Colour colour)
    {
        const int dx = std::abs(x1 - x0);
        const int dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1;
        const int sy = y0 < y1 ? 1 : -1;
        for (int error = dx + dy;;) {
            Dot(x0, y0, colour);
            // Tested after the dot, so a line whose ends coincide still paints one pixel.
            if (x0 == x1 && y0 == y1)
                return;
            // Taken once before either step, so that both tests judge the same error and one pass
            // can move diagonally.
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
    void Frame(int left, int top, int right, int bottom, Colour colour)
    {
        Line(left, top, right, top, colour);
        Line(left, bottom, right, bottom, colour);
        Line(left, top, left, bottom, colour);
        Line(right, top, right, bottom, colour);
    }
    // The frame goes over the outermost pixels of the fill, so the fill colour shows only from
    // left + 1 to right - 1 and from top + 1 to bottom - 1.
    void Box(int left, int top, int right, int bottom, Colour fill)
    {
        Fill(left, top, right, bottom, fill);
        Frame(left, top, right, bottom, kInk);
    }
    void ArrowDown(int x, int top, int bottom, Colour colour)
    {
        // The head is two strokes from two pixels above and beside the tip: for x = 7 and bottom =
        // 7 they start at (5, 5) and (9, 5) and meet at (7, 7).
        Line(x, top, x, bottom, colour);
        Line(x - 2, bottom - 2, x, bottom, colour);
        Line(x + 2, bottom - 2, x, bottom, colour);
    }

private:
    std::vector<Colour>& m_strip;
    int m_stripWidth;
    int m_left;
};

void Page(Picture& p)
{
    p.Box(3, 1, 12, 13, kPaper);
}

void Magnifier(Picture& p)
{
    // The two arrays are read in step as 16 points of a dotted ring around (6, 6); the loop bound
    // must follow their length. The handle starts at (10, 10), just outside the ring.
    const int xs[] = {6, 8, 9, 10, 10, 10, 9, 8, 6, 4, 3, 2, 2, 2, 3, 4};
    const int ys[] = {2, 2, 3, 4, 6, 8, 9, 10, 10, 10, 9, 8, 6, 4, 3, 2};
    for (int a = 0; a < 16; ++a)
        p.Dot(xs[a], ys[a], kInk);
    p.Line(10, 10, 14, 14, kInk);
}

// A footing under its column, the ground around it; the soil fills the
// rows below the ground line.
void Footing(Picture& p, bool soil)
{
    // The soil is painted first so that the concrete covers it. The column comes last, and its
    // lower edge shares row 9 with the top of the slab.
    if (soil)
        p.Fill(0, 7, 15, 14, kSoil);
    p.Box(2, 9, 13, 12, kConcrete);
    p.Box(6, 2, 9, 9, kConcrete);
}

// A footing seen from above, its bars across (x) or along (z).
void FootingPlan(Picture& p, bool across)
{
    p.Box(1, 1, 14, 13, kConcrete);
    // Either way five bars result, at 3, 5, 7, 9 and 11, with ends one pixel inside the box so
    // that the outline stays whole.
    if (across)
        for (int y = 3; y <= 11; y += 2)
            p.Line(2, y, 13, y, kSteel);
    else
        for (int x = 3; x <= 12; x += 2)
            p.Line(x, 2, x, 12, kSteel);
}

void Table(Picture& p, Colour heading)
{
    p.Box(1, 2, 14, 12, kPaper);
    // The heading takes the two rows just inside the frame; the grey lines follow at rows 6, 8 and
    // 10.
    p.Fill(2, 3, 13, 4, heading);
    for (int y = 6; y <= 10; y += 2)
        p.Line(2, y, 13, y, kGrey);
}

// A cross-section with its bars and a check mark of the given colour.
void CheckedSection(Picture& p, Colour mark)
{
    p.Box(1, 4, 11, 13, kConcrete);
    for (int x = 3; x <= 9; x += 3)
        p.Dot(x, 11, kSteel);
    // A short stroke down to (11, 5) and a long one up to (15, 0), the top right corner of the
    // cell, partly outside the section.
    p.Line(9, 3, 11, 5, mark);
    p.Line(11, 5, 15, 0, mark);
}

// Returns false without drawing for a command it does not know, which is how DrawCommand learns to
// try the next group.
bool DrawStandard(Picture& p, UINT id)
{
    switch (id) {
    case ID_FILE_NEW: Page(p); return true;
    case ID_FILE_OPEN:
        p.Box(1, 5, 10, 12, kYellow);
        p.Line(4, 12, 7, 7, kInk);
        p.Line(7, 7, 15, 7, kInk);
        p.Line(15, 7, 12, 12, kInk);
        return true;
    case ID_FILE_SAVE:
        p.Box(1, 1, 14, 13, kBlue);
        p.Fill(4, 2, 11, 6, kPaper);
        p.Fill(4, 9, 11, 13, kGrey);
        return true;
    case ID_EDIT_CUT:
        p.Line(4, 1, 9, 9, kInk);
        p.Line(11, 1, 6, 9, kInk);
        p.Frame(2, 9, 6, 13, kInk);
        p.Frame(9, 9, 13, 13, kInk);
        return true;
    case ID_EDIT_COPY:
        p.Box(1, 1, 9, 10, kPaper);
        // Painted second, so the front sheet hides the corner of the one behind it.
        p.Box(6, 4, 14, 13, kPaper);
        return true;
    case ID_EDIT_PASTE:
        p.Box(1, 2, 10, 13, kYellow);
        p.Fill(4, 1, 7, 3, kGrey);
        p.Box(7, 6, 14, 14, kPaper);
        return true;
    case ID_EDIT_UNDO:
        p.Line(2, 6, 11, 6, kBlue);
        p.Line(11, 6, 13, 9, kBlue);
        p.Line(13, 9, 13, 12, kBlue);
        p.Line(2, 6, 5, 3, kBlue);
        p.Line(2, 6, 5, 9, kBlue);
        return true;
    case ID_EDIT_REDO:
        p.Line(13, 6, 4, 6, kBlue);
        p.Line(4, 6, 2, 9, kBlue);
        p.Line(2, 9, 2, 12, kBlue);
        p.Line(13, 6, 10, 3, kBlue);
        p.Line(13, 6, 10, 9, kBlue);
        return true;
    case ID_FILE_PRINT:
        p.Box(4, 1, 11, 6, kPaper);
        p.Box(1, 6, 14, 11, kGrey);
        p.Box(4, 10, 11, 14, kPaper);
        return true;
    case ID_FILE_PRINT_PREVIEW:
        Page(p);
        // Drawn over the page, so the order of the two calls matters.
        Magnifier(p);
        return true;
    case ID_QV_HELP_PANE:
        p.Box(1, 1, 14, 13, kPaper);
        p.Fill(10, 2, 13, 12, kYellow);
        p.Line(9, 2, 9, 12, kInk);
        for (int y = 4; y <= 10; y += 3)
            p.Line(3, y, 7, y, kGrey);
        return true;
    case ID_APP_ABOUT:
        p.Box(3, 1, 12, 13, kYellow);
        p.Fill(7, 3, 8, 4, kInk);
        p.Fill(7, 6, 8, 11, kInk);
        p.Line(6, 6, 6, 6, kInk);
        p.Line(6, 11, 9, 11, kInk);
        return true;
    default: return false;
    }
}

// The input of the model.
bool DrawInput(Picture& p, UINT id)
{
    switch (id) {
    case ID_GT_MATERIAL:
        p.Box(2, 2, 13, 12, kConcrete);
        p.Dot(5, 5, kInk);
        p.Dot(9, 8, kInk);
        p.Dot(6, 10, kInk);
        p.Dot(11, 4, kInk);
        return true;
    case ID_GT_GEOMETRY:
        Footing(p, false);
        p.Line(2, 14, 13, 14, kBlue);
        p.Line(2, 13, 2, 14, kBlue);
        p.Line(13, 13, 13, 14, kBlue);
        return true;
    case ID_GT_SOIL:
        p.Fill(0, 4, 15, 14, kSoil);
        p.Line(0, 4, 15, 4, kSoilDark);
        // The remainder shifts every other row of grains: rows 7 and 13 start at x = 3 and give 3,
        // 7, 11, while row 10 starts at 1 and gives 1, 5, 9, 13.
        for (int y = 7; y <= 13; y += 3)
            for (int x = 1 + (y % 2) * 2; x <= 14; x += 4)
                p.Dot(x, y, kSoilDark);
        return true;
    case ID_GT_GENERAL_BARS:
        p.Box(2, 2, 13, 12, kPaper);
        p.Line(4, 5, 11, 5, kSteel);
        p.Line(4, 9, 11, 9, kSteel);
        return true;
    case ID_GT_TENSION_ACROSS: FootingPlan(p, true); return true;
    case ID_GT_TENSION_ALONG: FootingPlan(p, false); return true;
    case ID_GT_EXTRA_BARS:
        Footing(p, false);
        p.Line(7, 3, 7, 11, kSteel);
        p.Line(8, 3, 8, 11, kSteel);
        return true;
    case ID_GT_LOAD_CASES:
        Footing(p, false);
        p.ArrowDown(7, 0, 7, kLoad);
        p.ArrowDown(12, 2, 8, kLoad);
        return true;
    case ID_GT_COMBINATIONS: Table(p, kLoad); return true;
    case ID_QV_CALCULATE:
        p.Box(3, 1, 12, 13, 0xD8D8D0);
        p.Fill(5, 3, 10, 5, kGreen);
        for (int y = 7; y <= 11; y += 2)
            for (int x = 5; x <= 10; x += 2)
                p.Dot(x, y, kInk);
        return true;
    default: return false;
    }
}

// The results of the calculation.
bool DrawResult(Picture& p, UINT id)
{
    switch (id) {
    case ID_GT_MINIMUM:
        p.Box(1, 3, 14, 11, kConcrete);
        p.Line(2, 9, 13, 9, kSteel);
        p.Line(3, 13, 12, 13, kInk);
        p.Line(3, 12, 3, 14, kInk);
        return true;
    case ID_GT_STABILITY:
        Footing(p, true);
        p.Line(1, 1, 4, 1, kRed);
        p.Line(4, 1, 2, 3, kRed);
        p.Line(14, 1, 11, 1, kRed);
        p.Line(11, 1, 13, 3, kRed);
        return true;
    case ID_GT_BEARING:
        Footing(p, true);
        // The red line is stepped: x from 1 to 3 and from 12 to 14 lies on row 12, x from 4 to 11
        // on row 14.
        for (int x = 1; x <= 14; ++x)
            p.Dot(x, 13 + (x < 4 || x > 11 ? -1 : 1), kRed);
        return true;
    case ID_GT_CAPACITY: CheckedSection(p, kGreen); return true;
    case ID_GT_CRACKS:
        p.Box(1, 2, 14, 12, kConcrete);
        p.Line(5, 12, 6, 7, kInk);
        p.Line(6, 7, 5, 5, kInk);
        p.Line(10, 12, 9, 8, kInk);
        return true;
    case ID_GT_COLUMN:
        p.Box(5, 0, 10, 14, kConcrete);
        p.Line(6, 1, 6, 13, kSteel);
        p.Line(9, 1, 9, 13, kSteel);
        p.ArrowDown(13, 0, 6, kLoad);
        return true;
    case ID_GT_PUNCHING:
        p.Box(1, 1, 14, 13, kConcrete);
        p.Box(6, 5, 9, 9, kGrey);
        p.Frame(3, 3, 12, 11, kRed);
        return true;
    default: return false;
    }
}

void DrawCommand(Picture& p, UINT id)
{
    // A command that none of the three groups knows leaves its cell clear, and its place in the
    // strip is still taken.
    if (!DrawStandard(p, id) && !DrawInput(p, id))
        DrawResult(p, id);
}

// A bitmap file of 24 bits a pixel, rows from the bottom.
std::vector<unsigned char> BitmapFile(const std::vector<Colour>& pixels, int width, int height)
{
    // Bitmap rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
    // Cells 16 wide give 48 bytes each, so this strip never needs padding.
    const int rowBytes = (width * 3 + 3) & ~3;
    const auto imageSize = static_cast<std::uint32_t>(rowBytes * height);
    // The pixels follow a file header of 14 bytes and an info header of 40. A strip of 320 x 15
    // has 960 * 15 = 14400 bytes of pixels and a file of 14454.
    const std::uint32_t fileSize = 54 + imageSize;
    std::vector<unsigned char> file(fileSize, 0);
    // Values are written low byte first, as the format requires, whatever the byte order of the
    // machine.
    const auto put16 = [&](std::size_t at, std::uint32_t value) {
        file[at] = static_cast<unsigned char>(value & 0xFF);
        file[at + 1] = static_cast<unsigned char>((value >> 8) & 0xFF);
    };
    const auto put32 = [&](std::size_t at, std::uint32_t value) {
        put16(at, value & 0xFFFF);
        put16(at + 2, value >> 16);
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, fileSize);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(width));
    // A positive height means that the rows are stored from the bottom up, which the loop below
    // must match.
    put32(22, static_cast<std::uint32_t>(height));
    put16(26, 1);
    put16(28, 24);
    put32(34, imageSize);
    for (int y = 0; y < height; ++y) {
        // Row 0 of the picture goes last in the file: with 15 rows it starts 14 rows after the
        // headers.
        std::size_t at = 54 + static_cast<std::size_t>((height - 1 - y) * rowBytes);
        for (int x = 0; x < width; ++x) {
            const Colour c = pixels[static_cast<std::size_t>(y * width + x)];
            // Blue, green, red is the order in the file, so 0xC03C28 becomes the bytes 28, 3C, C0.
            file[at++] = static_cast<unsigned char>(c & 0xFF);
            file[at++] = static_cast<unsigned char>((c >> 8) & 0xFF);
            file[at++] = static_cast<unsigned char>((c >> 16) & 0xFF);
        }
    }
    return file;
}

} // namespace

void RegisterSoilToolBarImages(UINT bitmapId, const UINT* buttons, int count)
{
    int images = 0;
    // Separators get no picture, so they count neither in the width nor in the index below. Two
    // buttons with a separator between them give a strip 32 wide, with pictures at 0 and 16.
    for (int i = 0; i < count; ++i)
        images += buttons[i] != ID_SEPARATOR ? 1 : 0;
    const int stripWidth = kWidth * images;
    std::vector<Colour> strip(static_cast<std::size_t>(stripWidth * kHeight), kClear);
    int index = 0;
    for (int i = 0; i < count; ++i) {
        if (buttons[i] == ID_SEPARATOR)
            continue;
        Picture picture(strip, stripWidth, kWidth * index++);
        DrawCommand(picture, buttons[i]);
    }
    // The resources hold the bytes by pointer: they live as long as the
    // program.
    static std::deque<std::vector<unsigned char>> files;
    // Stored before its address is taken. Adding to the end of a deque leaves the earlier elements
    // where they are, so pointers registered by former calls stay valid.
    files.push_back(BitmapFile(strip, stripWidth, kHeight));
    RegisterBitmapResource(bitmapId, files.back().data(), files.back().size());
}
