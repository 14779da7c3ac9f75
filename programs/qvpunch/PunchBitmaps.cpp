/*
 * Draws the program's tool bar, tree and check box images in memory and registers them as bitmap
 * resources, so that no image files are needed. RegisterPunchBitmaps runs the four registrations.
 * Each fills one wide strip with the transparent colour, lays a Picture over every cell in turn
 * and lets a drawing function paint there. BitmapFile then turns the finished strip into the bytes
 * of a bitmap file, and Register keeps those bytes in Files() and hands out a pointer to them. The
 * position of a picture in its strip is its image index, so the order of drawing matters.
 */
#include "programs/qvpunch/PunchBitmaps.h"

#include "framework/model/QvCommandIds.h"
#include "framework/ui/CQvDrawView.h"
#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"
#include "programs/qvpunch/PunchResources.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using Colour = std::uint32_t; // 0xRRGGBB

// The strip starts out filled with this colour, so whatever a drawing leaves untouched is
// see-through. A drawing colour given the same value would vanish with it.
constexpr Colour kToolClear = 0xC0C0C0; // the tool bars leave it transparent
// A Windows COLORREF holds blue in the high byte, so 0x808000 is blue 80, green 80, red 00.
// Written as 0xRRGGBB that becomes 0x008080.
constexpr Colour kTreeClear = 0x008080; // the mask colour 0x808000 as RGB
constexpr Colour kInk = 0x202830;
constexpr Colour kPaper = 0xFFFFFF;
constexpr Colour kConcrete = 0xA8A49C;
constexpr Colour kColumn = 0x800000;
constexpr Colour kOpening = 0xFFFFFF;
constexpr Colour kEdge = 0x000000;
constexpr Colour kBar = 0x004080;
constexpr Colour kForce = 0x800080;
constexpr Colour kFailure = 0xD83C2C;
constexpr Colour kFolder = 0xE8B84A;
constexpr Colour kValid = 0x28A040;
constexpr Colour kStale = 0x909090;
constexpr Colour kSelected = 0x2060C8;
constexpr Colour kBlue = 0x1E5AB4;
constexpr Colour kYellow = 0xF0D040;

// One picture of a strip, drawn pixel by pixel.
class Picture {
public:
    // Keeps a reference to the strip, which must outlive the picture and must not shrink while it
    // is drawn on. The left edge is in pixels of the strip, while the coordinates of the drawing
    // methods count from the picture's own corner.
    Picture(std::vector<Colour>& strip, int stripWidth, int left, int width, int height)
        : m_strip(strip), m_stripWidth(stripWidth), m_left(left), m_width(width), m_height(height)
    {
    }

    void Dot(int x, int y, Colour colour)
    {
        // The test is against the picture and not the strip: without it, x = 16 in a cell 16 wide
        // would paint the first column of the next picture. In a strip 48 wide, the dot (2, 3) of
        // the picture starting at 16 lands at 3 * 48 + 16 + 2 = 162.
        if (x >= 0 && x < m_width && y >= 0 && y < m_height)
            m_strip[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_stripWidth) +
                    static_cast<std::size_t>(m_left + x)] = colour;
    }
    void Fill(int left, int top, int right, int bottom, Colour colour)
    {
        // Both ends are included, so Fill(x, y, x, y) paints one dot, and a right or bottom below
        // its opposite paints nothing.
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                Dot(x, y, colour);
    }
    void Frame(int left, int top, int right, int bottom, Colour colour)
    {
        Line(left, top, right, top, colour);
        Line(left, bottom, right, bottom, colour);
        Line(left, top, left, bottom, colour);
        Line(right, top, right, bottom, colour);
    }
    void Box(int left, int top, int right, int bottom, Colour fill, Colour outline)
    {
        // The outline goes on last because it covers the outermost dots of the same rectangle.
        // Passing one colour twice gives a solid block.
        Fill(left, top, right, bottom, fill);
        Frame(left, top, right, bottom, outline);
    }
    // Bresenham's line in whole numbers, for any direction, with both end points painted. Equal
    // end points give a single dot.
    void Line(int x0, int y0, int x1, int y1, Colour colour)
    {
        const int dx = std::abs(x1 - x0);
        // Kept negative so that one error term serves both axes: adding dx pushes it up, adding dy
        // pulls it down.
        const int dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1;
        const int sy = y0 < y1 ? 1 : -1;
        int error = dx + dy;
        for (;;) {
            Dot(x0, y0, colour);
            if (x0 == x1 && y0 == y1)
                break;
            // Taken once before both tests, since the first test changes the error. Both may pass
            // in one round, which makes a diagonal step: from (10, 1) to (12, 3) the error starts
            // at 0 and each round moves x and y together.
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
    // A disc of the radius about (cx, cy), outlined.
    void Disc(int cx, int cy, int r, Colour fill, Colour outline)
    {
        for (int y = -r; y <= r; ++y)
            for (int x = -r; x <= r; ++x) {
                // Squared distances avoid roots. With r = 5 the dots up to 16 are filled and those
                // from 17 to 25 form the rim; the extra 1 keeps the four dots at distance r - 1 on
                // the axes out of the rim. With r = 2 only the centre is filled.
                const int d = x * x + y * y;
                if (d <= r * r)
                    Dot(cx + x, cy + y, d >= (r - 1) * (r - 1) + (r > 2 ? 1 : 0) ? outline : fill);
            }
    }
    void ArrowDown(int x, int top, int bottom, Colour colour)
    {
        // The tip is at the bottom, and the head spreads two dots to each side, two rows above it.
        Line(x, top, x, bottom, colour);
        Line(x - 2, bottom - 2, x, bottom, colour);
        Line(x + 2, bottom - 2, x, bottom, colour);
    }
    void Text(int x, int y, const char* letters, Colour colour);

private:
    std::vector<Colour>& m_strip;
    int m_stripWidth;
    int m_left;
    int m_width;
    int m_height;
};

// Letters of 3 x 5 dots for the pictures that name what they show.
const char* Glyph(char letter)
{
    // Each glyph is 15 characters, five rows of three from the top, with '1' for a painted dot.
    // Text reads all 15 without a length check, so a new glyph needs exactly that many. An unknown
    // letter is blank but still takes up its width.
    switch (letter) {
    case 'X': return "101101010101101";
    case 'Z': return "111001010100111";
    case 'M': return "101111111101101";
    case '+': return "000010111010000";
    case '-': return "000000111000000";
    case 'A': return "010101111101101";
    default: return "000000000000000";
    }
}

void Picture::Text(int x, int y, const char* letters, Colour colour)
{
    // Each letter moves on by 4 dots, three for the glyph and one for the gap. Only the '1' dots
    // are painted, so the picture beneath shows through.
    for (const char* p = letters; *p; ++p, x += 4) {
        const char* glyph = Glyph(*p);
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 3; ++column)
                if (glyph[row * 3 + column] == '1')
                    Dot(x + column, y + row, colour);
    }
}

// The plan of a column on a slab: the pictures of the geometry share it.
void DrawPlan(Picture& p)
{
    p.Box(1, 1, 14, 13, kConcrete, kInk);
    p.Box(6, 5, 9, 9, kColumn, kColumn);
}

void DrawDocument(Picture& p)
{
    p.Box(3, 1, 12, 13, kPaper, kInk);
    p.Line(10, 1, 12, 3, kInk);
}

// The tool bar images by command.
void DrawCommand(Picture& p, UINT id)
{
    // Within a case, later shapes cover earlier ones, so the order of the calls is part of the
    // picture. Coordinates fit a cell of 16 by 15, whose last row is 14.
    switch (id) {
    case ID_FILE_NEW:
        DrawDocument(p);
        break;
    case ID_FILE_OPEN:
        p.Box(1, 4, 13, 12, kFolder, kInk);
        p.Line(1, 4, 4, 2, kInk);
        p.Line(4, 2, 7, 4, kInk);
        break;
    case ID_FILE_SAVE:
        p.Box(2, 1, 13, 13, kBlue, kInk);
        p.Box(4, 2, 11, 6, kPaper, kInk);
        p.Fill(5, 9, 10, 13, kStale);
        break;
    case ID_EDIT_CUT:
        p.Line(4, 1, 9, 9, kInk);
        p.Line(11, 1, 6, 9, kInk);
        p.Disc(5, 11, 2, kPaper, kInk);
        p.Disc(10, 11, 2, kPaper, kInk);
        break;
    case ID_EDIT_COPY:
        p.Box(1, 1, 8, 9, kPaper, kInk);
        p.Box(6, 5, 13, 13, kPaper, kInk);
        break;
    case ID_EDIT_PASTE:
        p.Box(2, 2, 11, 13, kFolder, kInk);
        p.Box(6, 6, 13, 13, kPaper, kInk);
        p.Fill(5, 1, 8, 3, kStale);
        break;
    case ID_FILE_PRINT:
        p.Box(3, 1, 12, 6, kPaper, kInk);
        p.Box(1, 6, 14, 11, kStale, kInk);
        // Drawn after the body so that this sheet lies over its lower edge, while the body hides
        // the foot of the upper sheet.
        p.Box(3, 10, 12, 13, kPaper, kInk);
        break;
    case ID_FILE_PRINT_PREVIEW:
        DrawDocument(p);
        p.Disc(8, 8, 3, kPaper, kBlue);
        p.Line(10, 10, 13, 13, kBlue);
        break;
    case ID_QP_MATERIAL:
        p.Box(2, 3, 13, 12, kConcrete, kInk);
        p.Dot(5, 6, kInk);
        p.Dot(9, 9, kInk);
        p.Dot(11, 5, kInk);
        p.Dot(6, 10, kInk);
        break;
    case ID_QP_GEOMETRY:
        DrawPlan(p);
        p.Line(1, 14, 14, 14, kBlue);
        break;
    case ID_QP_TENSION:
        p.Box(1, 3, 14, 11, kConcrete, kInk);
        p.Line(1, 5, 14, 5, kBar);
        p.Line(1, 6, 14, 6, kBar);
        break;
    case ID_QP_FORCES:
        p.Box(1, 9, 14, 13, kConcrete, kInk);
        // Two arrows one column apart give a shaft two dots thick, with the tips in row 8 just
        // above the slab, which starts in row 9.
        p.ArrowDown(7, 1, 8, kForce);
        p.ArrowDown(8, 1, 8, kForce);
        break;
    case ID_QV_CALCULATE:
        p.Box(3, 1, 12, 13, kStale, kInk);
        p.Box(4, 2, 11, 4, kYellow, kInk);
        // Nine keys, each two dots wide and one high: columns 4-5, 7-8 and 10-11 in rows 6, 8 and
        // 10.
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                p.Fill(4 + 3 * column, 6 + 2 * row, 5 + 3 * column, 6 + 2 * row, kPaper);
        break;
    case ID_QP_SHEAR_X:
    case ID_QP_SHEAR_Z:
    case ID_QP_SHEAR_OBLIQUE:
        p.Box(5, 5, 10, 9, kColumn, kColumn);
        p.Frame(2, 2, 13, 12, kFailure);
        // The three shear commands share the column and the failure outline. The oblique one gets
        // a slanting line, the other two the letter of their axis.
        if (id == ID_QP_SHEAR_OBLIQUE)
            p.Line(2, 8, 8, 2, kInk);
        else
            p.Text(1, 9, id == ID_QP_SHEAR_Z ? "Z" : "X", kInk);
        break;
    case ID_QP_MINIMUM:
        p.Box(1, 3, 14, 11, kConcrete, kInk);
        p.Line(1, 9, 14, 9, kBar);
        p.Text(6, 4, "-", kInk);
        break;
    case ID_QP_MODE_SELECT:
        p.Line(4, 1, 4, 12, kInk);
        p.Line(4, 1, 11, 8, kInk);
        p.Line(4, 12, 7, 9, kInk);
        p.Line(7, 9, 11, 8, kInk);
        p.Line(7, 9, 10, 14, kInk);
        break;
    case ID_QP_MODE_EDGE_Z:
        p.Fill(1, 2, 11, 12, kConcrete);
        p.Fill(11, 1, 12, 13, kEdge);
        break;
    case ID_QP_MODE_EDGE_X:
        p.Fill(1, 3, 14, 12, kConcrete);
        p.Fill(1, 2, 14, 3, kEdge);
        break;
    case ID_QP_MODE_RECT_COLUMN:
        p.Box(3, 3, 12, 11, kColumn, kInk);
        break;
    case ID_QP_MODE_CIRCLE_COLUMN:
        p.Disc(7, 7, 5, kColumn, kInk);
        break;
    case ID_QP_MODE_RECT_OPENING:
        p.Box(1, 1, 14, 13, kConcrete, kInk);
        p.Box(4, 4, 11, 10, kOpening, kInk);
        p.Line(4, 4, 11, 10, kInk);
        p.Line(11, 4, 4, 10, kInk);
        break;
    case ID_QP_MODE_CIRCLE_OPENING:
        p.Box(1, 1, 14, 13, kConcrete, kInk);
        p.Disc(7, 7, 4, kOpening, kInk);
        p.Line(5, 5, 9, 9, kInk);
        p.Line(9, 5, 5, 9, kInk);
        break;
    case ID_QV_DRAW_ZOOM_IN:
    case ID_QV_DRAW_ZOOM_OUT:
        p.Disc(6, 6, 5, kPaper, kInk);
        p.Line(9, 9, 14, 14, kInk);
        p.Line(10, 9, 14, 13, kInk);
        p.Line(4, 6, 8, 6, kInk);
        if (id == ID_QV_DRAW_ZOOM_IN)
            p.Line(6, 4, 6, 8, kInk);
        break;
    case ID_QV_DRAW_SHOW_GRID:
        for (int x = 1; x <= 14; x += 4)
            for (int y = 1; y <= 13; y += 4)
                p.Fill(x, y, x, y, kInk);
        // Covers the grid dots in rows and columns 1 and 13, which leaves the four inner ones at 5
        // and 9 in ink.
        p.Frame(1, 1, 13, 13, kStale);
        break;
    default:
        // A command without a picture of its own still gets a plain frame, so its button isn't
        // empty.
        p.Frame(2, 2, 13, 12, kInk);
        break;
    }
}

// The tree's pictures by the first image of their three.
void DrawTreeKind(Picture& p, int kind)
{
    // The kinds are multiples of three, because each picture takes up three neighbouring images. A
    // number without a case, such as 15, paints nothing here and leaves the clear colour.
    switch (kind) {
    case 0: // the document
        p.Box(2, 1, 13, 14, kPaper, kInk);
        p.Box(6, 6, 9, 9, kColumn, kColumn);
        p.Frame(4, 4, 11, 11, kFailure);
        break;
    case 3: // the results
        p.Box(1, 4, 14, 13, kFolder, kInk);
        p.Line(1, 4, 5, 2, kInk);
        p.Line(5, 2, 8, 4, kInk);
        break;
    case 6: // a result table
        p.Box(1, 2, 14, 13, kPaper, kInk);
        p.Line(1, 5, 14, 5, kInk);
        p.Line(5, 2, 5, 13, kInk);
        break;
    case 9: // the material
        p.Box(2, 3, 13, 12, kConcrete, kInk);
        p.Dot(5, 6, kInk);
        p.Dot(9, 9, kInk);
        p.Dot(11, 5, kInk);
        break;
    case 12: // the geometry
        p.Box(1, 1, 14, 14, kConcrete, kInk);
        p.Box(6, 6, 9, 9, kColumn, kColumn);
        p.Box(10, 2, 12, 4, kOpening, kInk);
        break;
    case 18: // the reinforcement
        p.Box(1, 3, 14, 12, kConcrete, kInk);
        p.Line(1, 5, 14, 5, kBar);
        p.Line(1, 10, 14, 10, kBar);
        break;
    case 21: // the forces
        p.Box(1, 10, 14, 14, kConcrete, kInk);
        p.ArrowDown(7, 1, 9, kForce);
        p.ArrowDown(8, 1, 9, kForce);
        break;
    default:
        break;
    }
}

// A bitmap file of 24 bits a pixel, rows from the bottom.
std::vector<unsigned char> BitmapFile(const std::vector<Colour>& pixels, int width, int height)
{
    // Rows of a bitmap file are padded to a multiple of four bytes: 5 pixels take 15 bytes and
    // become 16, while 16 pixels take 48 and stay so.
    const int rowBytes = (width * 3 + 3) & ~3;
    const std::uint32_t imageSize = static_cast<std::uint32_t>(rowBytes * height);
    // The pixels follow a file header of 14 bytes and an info header of 40, together 54. Fields
    // not written below stay zero from the vector's start value, among them the compression, where
    // zero means plain pixels.
    const std::uint32_t fileSize = 54 + imageSize;
    std::vector<unsigned char> file(fileSize, 0);
    // Writes the low byte first, as the format wants, whatever the byte order of the machine.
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
    // A positive height tells the reader that the bottom row comes first, which the loop below
    // relies on.
    put32(22, static_cast<std::uint32_t>(height));
    put16(26, 1);
    put16(28, 24);
    put32(34, imageSize);
    for (int y = 0; y < height; ++y) {
        // Row 0 of the strip goes last in the file: with a height of 15 it is written as row 14.
        // Starting each row from its computed place also skips the padding.
        std::size_t at = 54 + static_cast<std::size_t>((height - 1 - y) * rowBytes);
        for (int x = 0; x < width; ++x) {
            const Colour c = pixels[static_cast<std::size_t>(y * width + x)];
            // The file wants blue, green, red, and blue is the low byte of a Colour.
            file[at++] = static_cast<unsigned char>(c & 0xFF);
            file[at++] = static_cast<unsigned char>((c >> 8) & 0xFF);
            file[at++] = static_cast<unsigned char>((c >> 16) & 0xFF);
        }
    }
    return file;
}

// The bytes of the registered bitmaps, which must live as long as the program.
std::vector<std::vector<unsigned char>>& Files()
{
    static std::vector<std::vector<unsigned char>> files;
    return files;
}

void Register(UINT id, std::vector<unsigned char> bytes)
{
    // Room for eight entries keeps the outer vector from reallocating as the bitmaps are added;
    // after the first call this does nothing.
    Files().reserve(8);
    Files().push_back(std::move(bytes));
    // The pointer is taken from the stored entry, after the move, as the parameter is gone when
    // this returns. The entry must therefore not be changed or removed later.
    RegisterBitmapResource(id, Files().back().data(), Files().back().size());
}

void RegisterToolBar(UINT id, const UINT* buttons, int count)
{
    constexpr int kWidth = 16;
    constexpr int kHeight = 15;
    int images = 0;
    // Counted first because the strip's width is also its row stride and must be fixed before
    // anything is drawn.
    for (int i = 0; i < count; ++i)
        images += buttons[i] != ID_SEPARATOR ? 1 : 0;
    const int stripWidth = kWidth * images;
    std::vector<Colour> strip(static_cast<std::size_t>(stripWidth * kHeight), kToolClear);
    int index = 0;
    for (int i = 0; i < count; ++i) {
        if (buttons[i] == ID_SEPARATOR)
            continue;
        // The index moves on only for real buttons, so separators leave no gap: for New,
        // separator, Cut the strip is 32 wide and Cut starts at 16.
        Picture picture(strip, stripWidth, kWidth * index++, kWidth, kHeight);
        DrawCommand(picture, buttons[i]);
    }
    Register(id, BitmapFile(strip, stripWidth, kHeight));
}

void RegisterTreeImages()
{
    constexpr int kSize = 16;
    const int stripWidth = kSize * QP_TREE_IMAGE_COUNT;
    std::vector<Colour> strip(static_cast<std::size_t>(stripWidth * kSize), kTreeClear);
    // Steps over whole groups of three. The image count must be a multiple of three, or the last
    // group would reach past the strip's width, which Dot doesn't check.
    for (int kind = 0; kind < QP_TREE_IMAGE_COUNT; kind += 3) {
        for (int variant = 0; variant < 3; ++variant) {
            Picture picture(strip, stripWidth, kSize * (kind + variant), kSize, kSize);
            DrawTreeKind(picture, kind);
            // The third image of a group is framed as selected. In the results and result table
            // groups the first two carry a corner mark instead, green for valid and grey for
            // stale, so the selected image doesn't show which of these applies.
            if (variant == 2)
                picture.Frame(0, 0, kSize - 1, kSize - 1, kSelected);
            else if (kind == 3 || kind == 6)
                picture.Box(11, 11, 15, 15, variant == 0 ? kValid : kStale, kPaper);
        }
    }
    Register(IDB_TREE_IMAGES, BitmapFile(strip, stripWidth, kSize));
}

void RegisterCheckImages()
{
    constexpr int kSize = 16;
    const int stripWidth = kSize * QP_CHECK_IMAGE_COUNT;
    std::vector<Colour> strip(static_cast<std::size_t>(stripWidth * kSize), kTreeClear);
    // Starts at 1, so image 0 stays entirely in the clear colour. Image 1 is an empty box and
    // image 2 a ticked one.
    for (int image = 1; image < QP_CHECK_IMAGE_COUNT; ++image) {
        Picture picture(strip, stripWidth, kSize * image, kSize, kSize);
        picture.Box(2, 2, 13, 13, kPaper, kInk);
        if (image == 2) {
            // Each stroke of the tick is drawn twice, one row apart, to make it thicker.
            picture.Line(4, 7, 6, 10, kInk);
            picture.Line(4, 8, 6, 11, kInk);
            picture.Line(6, 10, 11, 4, kInk);
            picture.Line(6, 11, 11, 5, kInk);
        }
    }
    Register(IDB_CHECK_IMAGES, BitmapFile(strip, stripWidth, kSize));
}

} // namespace

// The order of the buttons in each array sets the order of the images in its strip. The arrays are
// only read during the call and may go afterwards, unlike the finished bytes, which stay in
// Files().
void RegisterPunchBitmaps(const UINT* mainButtons, int mainCount, const UINT* graphicsButtons, int graphicsCount)
{
    RegisterToolBar(IDR_MAINFRAME, mainButtons, mainCount);
    RegisterToolBar(IDR_GRAPHICS_TOOLBAR, graphicsButtons, graphicsCount);
    RegisterTreeImages();
    RegisterCheckImages();
}
