/*
 * Draws the program's small pictures dot by dot and registers them as bitmap files under their
 * resource ids. The tool bar strips come from ToolBarStripFile, which is handed DrawCommand to
 * draw the pictures. The tree and check box strips are built here: a vector of colours is filled
 * with the transparent colour, and a PixelPicture opens a 16 x 16 window on it for each image. An
 * image is known by its position in the strip, so the order of buttons, kinds and variants must
 * agree with the code that shows them.
 */
#include "programs/qvpunch/ui/PunchBitmaps.h"

#include "framework/model/QvCommandIds.h"
#include "framework/ui/BitmapFile.h"
#include "framework/ui/CQvDrawView.h"
#include "framework/ui/StandardPictures.h"
#include "framework/ui/ToolBarStrip.h"
#include "platform/base/StandardIds.h"
#include "programs/qvpunch/ui/PunchResources.h"

#include <cstdint>
#include <vector>

namespace {

using Colour = std::uint32_t; // 0xRRGGBB

constexpr Colour kToolClear = 0xC0C0C0; // the tool bars leave it transparent
// A COLORREF keeps red in its lowest byte, so 0x808000 is red 0x00, green 0x80 and blue 0x80,
// which reads 0x008080 in the order used here.
constexpr Colour kTreeClear = 0x008080; // the mask colour 0x808000 as RGB
constexpr Colour kInk = 0x202830;
constexpr Colour kPaper = 0xFFFFFF;
constexpr Colour kConcrete = 0xA8A49C;
// The same value as the default layer colour of load areas, RGB(128, 0, 0); kBar and kForce
// likewise equal those of bars and forces. They are constants of their own, so a changed layer
// colour does not reach the pictures.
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

// A disc of the radius about (cx, cy), outlined.
void Disc(PixelPicture& p, int cx, int cy, int r, Colour fill, Colour outline)
{
    // Both ends are included, so a disc is 2r + 1 dots wide: radius 5 about 7 covers 2 to 12.
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x) {
            const int d = x * x + y * y;
            // The outline is the ring between the radii r - 1 and r. The added 1 keeps the dots
            // straight beside the centre in the fill: for r = 5 the ring starts at 17, so (4, 0)
            // with 16 is filled and (4, 1) with 17 is outline. Without it the outline would be two
            // dots thick there.
            if (d <= r * r)
                p.Dot(cx + x, cy + y, d >= (r - 1) * (r - 1) + (r > 2 ? 1 : 0) ? outline : fill);
        }
}

// Letters of 3 x 5 dots for the pictures that name what they show.
const char* Glyph(char letter)
{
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

void Text(PixelPicture& picture, int x, int y, const char* letters, Colour colour)
{
    // A step of 4 is the 3 dots of a letter and one of space; an unknown letter draws nothing but
    // still takes its place.
    for (const char* p = letters; *p; ++p, x += 4) {
        const char* glyph = Glyph(*p);
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 3; ++column)
                if (glyph[row * 3 + column] == '1')
                    picture.Dot(x + column, y + row, colour);
    }
}

// The plan of a column on a slab: the pictures of the geometry share it.
void DrawPlan(PixelPicture& p)
{
    // The slab stops at row 13, which leaves row 14, the last of a tool bar image, for the blue
    // line of the geometry's picture.
    p.Box(1, 1, 14, 13, kConcrete, kInk);
    p.Box(6, 5, 9, 9, kColumn, kColumn);
}

// The tool bar images by command: the standard commands show the pictures
// the programs share.
void DrawCommand(PixelPicture& p, UINT id)
{
    // An id drawn there never reaches the switch, so a case below has effect only for ids the
    // shared pictures do not cover.
    if (DrawStandardCommandPicture(p, id))
        return;
    switch (id) {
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
        p.ArrowDown(7, 1, 8, kForce);
        p.ArrowDown(8, 1, 8, kForce);
        break;
    case ID_QP_SHEAR_X:
    case ID_QP_SHEAR_Z:
    case ID_QP_SHEAR_OBLIQUE:
        // Column and failure line come first, because the letter (columns 1 to 3, rows 9 to 13) is
        // written over the frame's lower left corner.
        p.Box(5, 5, 10, 9, kColumn, kColumn);
        p.Frame(2, 2, 13, 12, kFailure);
        if (id == ID_QP_SHEAR_OBLIQUE)
            p.Line(2, 8, 8, 2, kInk);
        else
            Text(p, 1, 9, id == ID_QP_SHEAR_Z ? "Z" : "X", kInk);
        break;
    case ID_QP_MINIMUM:
        p.Box(1, 3, 14, 11, kConcrete, kInk);
        p.Line(1, 9, 14, 9, kBar);
        Text(p, 6, 4, "-", kInk);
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
        // Column 11 belongs to both fills; the edge is drawn second and so keeps its full width of
        // two dots.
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
        Disc(p, 7, 7, 5, kColumn, kInk);
        break;
    case ID_QP_MODE_RECT_OPENING:
        p.Box(1, 1, 14, 13, kConcrete, kInk);
        p.Box(4, 4, 11, 10, kOpening, kInk);
        p.Line(4, 4, 11, 10, kInk);
        p.Line(11, 4, 4, 10, kInk);
        break;
    case ID_QP_MODE_CIRCLE_OPENING:
        p.Box(1, 1, 14, 13, kConcrete, kInk);
        Disc(p, 7, 7, 4, kOpening, kInk);
        // The cross reaches 2 dots from the centre each way, a squared distance of 8, and so stays
        // inside the outline, which starts at 10 for radius 4.
        p.Line(5, 5, 9, 9, kInk);
        p.Line(9, 5, 5, 9, kInk);
        break;
    case ID_QV_DRAW_ZOOM_IN:
    case ID_QV_DRAW_ZOOM_OUT:
        Disc(p, 6, 6, 5, kPaper, kInk);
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
        // Drawn after the dots at 1, 5, 9 and 13, the frame covers the twelve outer ones and
        // leaves the four at 5 and 9 in ink.
        p.Frame(1, 1, 13, 13, kStale);
        break;
    default:
        // A command without a picture shows an empty frame instead of a blank button.
        p.Frame(2, 2, 13, 12, kInk);
        break;
    }
}

// The tree's pictures by the first image of their three.
void DrawTreeKind(PixelPicture& p, int kind)
{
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
    // A kind without a case keeps the transparent ground.
    default:
        break;
    }
}

void RegisterToolBar(UINT id, const UINT* buttons, int count)
{
    RegisterBitmapFile(id, ToolBarStripFile(buttons, count, kToolClear, kInk, DrawCommand));
}

void RegisterTreeImages()
{
    constexpr int kSize = 16;
    const int stripWidth = kSize * QP_TREE_IMAGE_COUNT;
    std::vector<Colour> strip(static_cast<std::size_t>(stripWidth * kSize), kTreeClear);
    for (int kind = 0; kind < QP_TREE_IMAGE_COUNT; kind += 3) {
        for (int variant = 0; variant < 3; ++variant) {
            // The window starts at the image's own columns: kind 6, variant 1 is image 7 and
            // begins at column 112.
            PixelPicture picture(strip, stripWidth, kSize * (kind + variant), kSize, kSize, kInk);
            DrawTreeKind(picture, kind);
            // The third image of a kind gets the selection frame and no badge. The badge of
            // results and result tables, green in the first image and grey in the second, goes
            // over the finished picture's lower right corner.
            if (variant == 2)
                picture.Frame(0, 0, kSize - 1, kSize - 1, kSelected);
            else if (kind == 3 || kind == 6)
                picture.Box(11, 11, 15, 15, variant == 0 ? kValid : kStale, kPaper);
        }
    }
    // The file's bytes are made from the strip as it stands now, so the drawing has to be finished
    // before this.
    RegisterBitmapFile(IDB_TREE_IMAGES, RgbBitmapFileBytes(stripWidth, kSize, strip, 0));
}

void RegisterCheckImages()
{
    constexpr int kSize = 16;
    const int stripWidth = kSize * QP_CHECK_IMAGE_COUNT;
    std::vector<Colour> strip(static_cast<std::size_t>(stripWidth * kSize), kTreeClear);
    // Image 0 is left wholly transparent, for items without a check box.
    for (int image = 1; image < QP_CHECK_IMAGE_COUNT; ++image) {
        PixelPicture picture(strip, stripWidth, kSize * image, kSize, kSize, kInk);
        picture.Box(2, 2, 13, 13, kPaper, kInk);
        // The tick is drawn twice, the second time one row lower, to make its strokes two dots
        // thick.
        if (image == 2) {
            picture.Line(4, 7, 6, 10, kInk);
            picture.Line(4, 8, 6, 11, kInk);
            picture.Line(6, 10, 11, 4, kInk);
            picture.Line(6, 11, 11, 5, kInk);
        }
    }
    RegisterBitmapFile(IDB_CHECK_IMAGES, RgbBitmapFileBytes(stripWidth, kSize, strip, 0));
}

} // namespace

void RegisterPunchBitmaps(const UINT* mainButtons, int mainCount, const UINT* graphicsButtons, int graphicsCount)
{
    RegisterToolBar(IDR_MAINFRAME, mainButtons, mainCount);
    RegisterToolBar(IDR_GRAPHICS_TOOLBAR, graphicsButtons, graphicsCount);
    RegisterTreeImages();
    RegisterCheckImages();
}
