/*
 * Paints the tool bar pictures pixel by pixel when the program starts and registers them as two
 * bitmaps, one strip for each tool bar. MainImages and GraphicsImages pair command ids with
 * painters; Strip gives each pair a cell of one wide pixel field, fills it with the shared
 * standard picture or by the painter, and turns the field into the bytes of a bitmap file. A
 * button finds its picture by place and not by id, so the lists must follow the non-zero entries
 * of kSectMainToolBar and kSectGraphicsToolBar.
 */
#include "programs/qvsect/shell/SectToolBarImages.h"

#include "framework/ui/BitmapFile.h"
#include "framework/ui/StandardPictures.h"
#include "framework/ui/ToolBarStrip.h"
#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"

#include <functional>
#include <utility>
#include <vector>

namespace {

// The painters use fixed coordinates, 0 to 15 across and 0 to 14 down; another size here would not
// scale their pictures.
constexpr int kWidth = kToolBarPictureWidth;
constexpr int kHeight = kToolBarPictureHeight;

// Colours as pixels (0xRRGGBB); the grey is transparent.
constexpr unsigned int kClear = 0xC0C0C0;
constexpr unsigned int kInk = 0x000000;
constexpr unsigned int kWhite = 0xFFFFFF;
constexpr unsigned int kConcrete = 0x9C9C94;
// Red stands in the high byte, the reverse of a COLORREF: 0x8C2A20 is the RGB(140, 42, 32) of the
// bars in the program's icon.
constexpr unsigned int kSteel = 0x8C2A20;
constexpr unsigned int kBlue = 0x1E5AB4;
constexpr unsigned int kRed = 0xD02020;
constexpr unsigned int kGreen = 0x208020;
constexpr unsigned int kPurple = 0x800080;
constexpr unsigned int kDark = 0x606060;

// The extra r / 2 rounds the outline. With r = 2 the limit is 5, so (1, 2) is painted and the
// corner (2, 2), at 8, is not.
void Disc(PixelPicture& c, int cx, int cy, int r, unsigned int colour)
{
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x)
            if (x * x + y * y <= r * r + r / 2)
                c.Dot(cx + x, cy + y, colour);
}

// Paints the pixels whose squared distance lies from (r - 1)² to r² + r. With r = 4 that is 9 to
// 20: (3, 0) and (4, 2) belong to the ring, (2, 2) at 8 lies inside it.
void Ring(PixelPicture& c, int cx, int cy, int r, unsigned int colour)
{
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x) {
            const int d = x * x + y * y;
            if (d <= r * r + r && d >= (r - 1) * (r - 1))
                c.Dot(cx + x, cy + y, colour);
        }
}

// A page with a folded corner.
void Page(PixelPicture& c)
{
    // The white goes first, as the outline is drawn over its edge. The last two lines close the
    // fold against the slanted corner.
    c.Fill(3, 1, 12, 13, kWhite);
    c.Line(3, 1, 9, 1, kInk);
    c.Line(9, 1, 12, 4, kInk);
    c.Line(12, 4, 12, 13, kInk);
    c.Line(3, 13, 12, 13, kInk);
    c.Line(3, 1, 3, 13, kInk);
    c.Line(9, 1, 9, 4, kInk);
    c.Line(9, 4, 12, 4, kInk);
}

// A small grid of dots.
void GridDots(PixelPicture& c)
{
    // Four rows (2, 5, 8, 11) of five dots (2, 5, 8, 11, 14).
    for (int y = 2; y <= 13; y += 3)
        for (int x = 2; x <= 14; x += 3)
            c.Dot(x, y, kInk);
}

// Both zoom buttons share the glass and the horizontal stroke; plus adds the vertical one. The
// strokes reach 2 pixels from the centre and the ring begins at 3, so they do not touch.
void Magnifier(PixelPicture& c, bool plus)
{
    Ring(c, 6, 6, 4, kInk);
    c.Line(9, 9, 13, 13, kInk);
    c.Line(10, 9, 14, 13, kInk);
    c.Line(4, 6, 8, 6, kBlue);
    if (plus)
        c.Line(6, 4, 6, 8, kBlue);
}

// A command's own picture; the standard commands (no painter) show the
// pictures the programs share.
using Painter = std::function<void(PixelPicture&)>;

// A static inside the function is made at the first call. The pictures are needed while the global
// application object is being constructed, when a list at file scope might not be initialised yet.
const std::vector<std::pair<UINT, Painter>>& MainImages()
{
    // 25 pairs for the 25 buttons; a pair too many or too few moves the pictures of all buttons
    // after it.
    static const std::vector<std::pair<UINT, Painter>> images = {
        {ID_FILE_NEW, nullptr},
        {ID_FILE_OPEN, nullptr},
        {ID_FILE_SAVE, nullptr},
        {26001,
         [](PixelPicture& c) {
             Page(c);
             // Three rows, at 4, 7 and 10, each a tick and a line of text.
             for (int y = 4; y <= 11; y += 3) {
                 c.Line(5, y + 1, 6, y + 2, kGreen);
                 c.Line(6, y + 2, 8, y, kGreen);
                 c.Line(9, y + 1, 11, y + 1, kInk);
             }
         }},
        {ID_FILE_PRINT_DIRECT, nullptr},
        {ID_FILE_PRINT_PREVIEW, nullptr},
        {ID_EDIT_UNDO, nullptr},
        {ID_EDIT_REDO, nullptr},
        // The element kinds.
        {32771,
         [](PixelPicture& c) {
             c.Box(0, 5, 15, 9, kConcrete);
             for (int x = 2; x <= 14; x += 4)
                 c.Dot(x, 8, kSteel);
         }},
        {32772,
         [](PixelPicture& c) {
             c.Box(4, 1, 11, 13, kConcrete);
             // Both corners belong to the filled area: this bar is two pixels wide and one high.
             c.Fill(6, 11, 7, 11, kSteel);
             c.Fill(9, 11, 10, 11, kSteel);
         }},
        {32773,
         [](PixelPicture& c) {
             c.Box(1, 1, 14, 4, kConcrete);
             c.Box(6, 4, 9, 13, kConcrete);
             // Paints over the edge the two boxes leave between flange and web, so that they read
             // as one T.
             c.Fill(6, 4, 9, 4, kConcrete);
         }},
        {32774,
         [](PixelPicture& c) {
             c.Fill(3, 2, 12, 12, kConcrete);
             for (int y = 2; y <= 12; ++y)
                 c.Line(12 - (12 - y) / 3, y, 15, y, kClear);
             c.Line(3, 2, 12, 2, kInk);
             c.Line(3, 2, 3, 12, kInk);
             c.Line(3, 12, 9, 12, kInk);
             c.Line(9, 12, 12, 2, kInk);
         }},
        {32775,
         [](PixelPicture& c) {
             c.Box(2, 3, 13, 11, kConcrete);
             for (const int x : {4, 11})
                 for (const int y : {5, 9})
                     c.Dot(x, y, kSteel);
         }},
        {32776,
         [](PixelPicture& c) {
             // The disc comes before the ring, which draws over its rim. The four bars lie 4
             // pixels from the centre, inside the ring that begins at 5.
             Disc(c, 7, 7, 6, kConcrete);
             Ring(c, 7, 7, 6, kInk);
             // Only the first pair names its type; the loop takes the type of the whole list from
             // it.
             for (const auto& [x, y] : {std::pair{7, 3}, {11, 7}, {7, 11}, {3, 7}})
                 c.Dot(x, y, kSteel);
         }},
        {32794,
         [](PixelPicture& c) {
             c.Box(5, 0, 10, 14, kConcrete);
             // Four bars at each face (rows 2, 5, 8 and 11); the single wall below has one layer
             // in the middle.
             for (int y = 2; y <= 12; y += 3) {
                 c.Dot(6, y, kSteel);
                 c.Dot(9, y, kSteel);
             }
         }},
        {32795,
         [](PixelPicture& c) {
             c.Box(5, 0, 10, 14, kConcrete);
             for (int y = 2; y <= 12; y += 3)
                 c.Fill(7, y, 8, y, kSteel);
         }},
        {26080, nullptr},
        {32778,
         [](PixelPicture& c) {
             c.Box(1, 3, 14, 12, kConcrete);
             for (const auto& [x, y] : {std::pair{4, 6}, {8, 9}, {11, 5}, {6, 10}, {12, 10}})
                 c.Dot(x, y, kInk);
         }},
        {32779,
         [](PixelPicture& c) {
             c.Frame(4, 1, 11, 10, kInk);
             c.Line(4, 13, 11, 13, kBlue);
             c.Line(4, 12, 4, 14, kBlue);
             c.Line(11, 12, 11, 14, kBlue);
         }},
        {32793,
         [](PixelPicture& c) {
             c.Frame(4, 1, 11, 13, kInk);
             for (const int y : {3, 11})
                 for (const int x : {6, 9})
                     c.Fill(x, y, x, y, kSteel);
             c.Frame(5, 2, 10, 12, kSteel);
         }},
        {32784,
         [](PixelPicture& c) {
             c.Line(1, 12, 14, 12, kInk);
             c.Line(7, 1, 7, 11, kBlue);
             c.Line(4, 8, 7, 11, kBlue);
             c.Line(10, 8, 7, 11, kBlue);
         }},
        {32785,
         [](PixelPicture& c) {
             Ring(c, 7, 7, 5, kBlue);
             // Clears the lower half of the ring with the transparent grey and leaves an arc; the
             // arrowhead is drawn afterwards, as its tip lies in the cleared area.
             c.Fill(2, 7, 12, 14, kClear);
             c.Line(2, 7, 4, 5, kBlue);
             c.Line(2, 7, 0, 5, kBlue);
         }},
        {32786,
         [](PixelPicture& c) {
             c.Box(1, 3, 14, 12, kConcrete);
             c.Line(7, 12, 9, 9, kInk);
             c.Line(9, 9, 6, 6, kInk);
             c.Line(6, 6, 8, 3, kInk);
         }},
        {ID_HELP_INDEX, nullptr},
        {ID_CONTEXT_HELP, nullptr},
    };
    return images;
}

const std::vector<std::pair<UINT, Painter>>& GraphicsImages()
{
    static const std::vector<std::pair<UINT, Painter>> images = {
        {2064,
         [](PixelPicture& c) {
             // The right edge slants in whole pixels: row 1 ends at 3, row 5 at 5 and row 11 at 9.
             for (int y = 1; y <= 11; ++y)
                 c.Line(3, y, 3 + (y - 1) * 6 / 10, y, kInk);
             c.Line(6, 10, 9, 14, kInk);
             c.Line(7, 10, 10, 14, kInk);
         }},
        {2065,
         [](PixelPicture& c) {
             c.Line(7, 1, 7, 13, kDark);
             c.Line(1, 7, 13, 7, kDark);
             c.Box(5, 5, 9, 9, kRed);
         }},
        {26071, [](PixelPicture& c) { Magnifier(c, true); }},
        {26072, [](PixelPicture& c) { Magnifier(c, false); }},
        {26069, [](PixelPicture& c) { GridDots(c); }},
        {26070,
         [](PixelPicture& c) {
             // The grid goes first, so that the disc covers the dot at (8, 8), the point snapped
             // to.
             GridDots(c);
             Disc(c, 8, 8, 2, kPurple);
         }},
    };
    return images;
}

std::vector<unsigned char> Strip(const std::vector<std::pair<UINT, Painter>>& images)
{
    const int count = static_cast<int>(images.size());
    // For the main tool bar 400 x 15 pixels. The field starts out transparent, so a painter sets
    // only what shall be seen.
    std::vector<PixelPicture::Colour> pixels(static_cast<size_t>(count) * kWidth * kHeight, kClear);
    for (int i = 0; i < count; ++i) {
        // A window on cell i of the strip: its rows are as long as the whole strip and it begins
        // at kWidth * i, so picture 4 starts at pixel 64.
        PixelPicture picture(pixels, kWidth * count, kWidth * i, kWidth, kHeight, kInk);
        const auto& [command, paint] = images[static_cast<size_t>(i)];
        // The standard picture is tried first. A command with a null painter must have one, as
        // calling an empty std::function throws.
        if (!DrawStandardCommandPicture(picture, command))
            paint(picture);
    }
    return RgbBitmapFileBytes(kWidth * count, kHeight, pixels, 2835);
}

} // namespace

void RegisterSectToolBarImages(UINT mainId, UINT graphicsId)
{
    // Kept for the life of the program: the resources hold them by pointer.
    static const std::vector<unsigned char> main = Strip(MainImages());
    // Static for the same reason as the strip above.
    static const std::vector<unsigned char> graphics = Strip(GraphicsImages());
    RegisterBitmapResource(mainId, main.data(), main.size());
    RegisterBitmapResource(graphicsId, graphics.data(), graphics.size());
}
