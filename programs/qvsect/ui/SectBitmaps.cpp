/*
 * Draws two strips of small pictures in memory and registers them as bitmap resources, so that
 * windows can load them by id. StripFile makes one pixel buffer for a whole strip and gives the
 * drawing function a window on it for each picture. DrawPart and the function passed by
 * StatePictures do the drawing, in coordinates of their own picture. RegisterSectBitmaps builds
 * both strips on its first call and keeps their bytes in statics, because the registration is
 * given pointers into them.
 */
#include "programs/qvsect/ui/SectBitmaps.h"

#include "framework/ui/BitmapFile.h"
#include "framework/ui/PixelPicture.h"
#include "platform/app/Resources.h"
#include "programs/qvsect/ui/SectUiIds.h"

#include <functional>
#include <utility>

namespace {

// The mask colour as a pixel (0xRRGGBB) and the colours of the pictures.
constexpr unsigned int kClear = 0x008080;
// Pixels carry red in the high byte, a COLORREF in the low one: kClear 0x008080 and
// QS_PICTURE_MASK 0x808000 are both red 0, green 0x80, blue 0x80. Change the two together, and
// keep the drawing colours different from them.
constexpr unsigned int kInk = 0x303840;
constexpr unsigned int kConcrete = 0xB0B0A8;
constexpr unsigned int kSteel = 0x8C2A20;
constexpr unsigned int kFolder = 0xE8B84A;
constexpr unsigned int kResult = 0x1E5AB4;
constexpr unsigned int kCurve = 0x800080;
constexpr unsigned int kWarning = 0xD83C2C;
constexpr unsigned int kSelected = 0x2060C8;
constexpr unsigned int kWhite = 0xFFFFFF;

constexpr int kSize = QS_PICTURE_SIZE;

// The count pictures side by side, each drawn by draw with its index.
std::vector<unsigned char> StripFile(int count, const std::function<void(PixelPicture&, int)>& draw)
{
    // The buffer starts out as mask colour, so whatever a picture leaves undrawn stays clear. For
    // 36 pictures it holds 36 * 16 * 16 = 9216 pixels.
    std::vector<PixelPicture::Colour> pixels(static_cast<size_t>(count) * kSize * kSize, kClear);
    for (int index = 0; index < count; ++index) {
        // Rows run across the whole strip, so the picture needs the strip's width as well as its
        // own left edge: index 2 of 36 starts at x 32 in rows of 576 pixels.
        PixelPicture picture(pixels, kSize * count, kSize * index, kSize, kSize, kInk);
        draw(picture, index);
    }
    return RgbBitmapFileBytes(kSize * count, kSize, pixels, 2835);
}

// A section with bars.
void DrawSection(PixelPicture& s)
{
    // The fill comes before the frame and the bars, which would otherwise be painted over.
    s.Fill(4, 1, 11, 14, kConcrete);
    s.Frame(4, 1, 11, 14, kInk);
    for (const int x : {6, 9})
        s.Fill(x, 11, x + 1, 12, kSteel);
}

// The picture of each part of the report, by its first picture's index.
void DrawPart(PixelPicture& s, int p)
{
    // Integer division gives three neighbouring indexes the same picture: 3, 4 and 5 all draw case
    // 1. The 36 pictures use cases 0 to 11, and a part added here also needs
    // QS_PRINT_ITEM_PICTURES raised by three.
    switch (p / 3) {
    case 0: // the section
        DrawSection(s);
        break;
    case 1: // the results
        s.Fill(1, 4, 14, 13, kFolder);
        s.Fill(1, 2, 6, 4, kFolder);
        s.Frame(1, 4, 14, 13, kInk);
        break;
    case 2: // the minimum reinforcement
        s.Line(2, 13, 13, 13, kInk);
        for (const int x : {3, 7, 11})
            s.Fill(x, 9, x + 1, 10, kSteel);
        s.Line(2, 6, 13, 6, kWarning);
        break;
    case 3: // the material
        s.Fill(2, 4, 13, 12, kConcrete);
        s.Frame(2, 4, 13, 12, kInk);
        for (const auto& [x, y] : {std::pair{4, 6}, {8, 9}, {11, 6}, {6, 10}})
            s.Dot(x, y, kInk);
        break;
    case 4: // the geometry
        s.Frame(4, 1, 11, 11, kInk);
        s.Line(4, 14, 11, 14, kResult);
        s.Line(4, 13, 4, 15, kResult);
        s.Line(11, 13, 11, 15, kResult);
        break;
    case 5: // the reinforcement
        s.Frame(4, 1, 11, 14, kInk);
        for (const int y : {3, 11})
            for (const int x : {6, 9})
                s.Fill(x, y, x + 1, y + 1, kSteel);
        break;
    case 6: // the capacity
        s.Line(2, 13, 13, 13, kInk);
        // The three blue strokes meet at (7, 12), one pixel short of the line at y 13, and so form
        // an arrow that ends on it.
        s.Line(7, 2, 7, 12, kResult);
        s.Line(4, 9, 7, 12, kResult);
        s.Line(10, 9, 7, 12, kResult);
        break;
    case 7: // the torsion
        s.Line(3, 5, 12, 5, kResult);
        s.Line(12, 5, 12, 11, kResult);
        s.Line(12, 11, 3, 11, kResult);
        // These two strokes put an arrowhead on the open end of the path at (3, 11).
        s.Line(3, 11, 5, 9, kResult);
        s.Line(3, 11, 5, 13, kResult);
        break;
    case 8: // the cracks
        s.Fill(2, 3, 13, 12, kConcrete);
        s.Line(7, 12, 9, 9, kInk);
        s.Line(9, 9, 6, 6, kInk);
        s.Line(6, 6, 8, 3, kInk);
        break;
    case 9: // the N-M diagram
        s.Line(2, 14, 2, 1, kInk);
        s.Line(2, 14, 14, 14, kInk);
        s.Line(2, 2, 9, 5, kCurve);
        s.Line(9, 5, 12, 9, kCurve);
        s.Line(12, 9, 2, 14, kCurve);
        break;
    case 10: // the stiffnesses
        s.Line(2, 14, 2, 1, kInk);
        s.Line(2, 14, 14, 14, kInk);
        s.Line(2, 14, 13, 3, kResult);
        break;
    case 11: // the unmet requirements
        s.Fill(7, 2, 8, 10, kWarning);
        s.Fill(7, 12, 8, 13, kWarning);
        break;
    default:
        break;
    }
}

std::vector<unsigned char> ItemPictures()
{
    return StripFile(QS_PRINT_ITEM_PICTURES, [](PixelPicture& picture, int index) {
        DrawPart(picture, index);
        // The last picture of each three is the selected one. Its frame runs along the outermost
        // pixels, 0 and 15, and is drawn after the part so that it stays on top.
        if (index % 3 == 2)
            picture.Frame(0, 0, kSize - 1, kSize - 1, kSelected);
    });
}

std::vector<unsigned char> StatePictures()
{
    return StripFile(QS_PRINT_STATE_PICTURES, [](PixelPicture& picture, int index) {
        // State 0 has no box, so its picture remains entirely mask colour.
        if (index == 0)
            return;
        picture.Fill(2, 2, 13, 13, kWhite);
        picture.Frame(2, 2, 13, 13, kInk);
        if (index == 2) {
            // The tick is drawn twice, the second time one pixel further along y, to make it two
            // pixels thick: (4, 7) to (6, 10) to (11, 4), then (4, 8) to (6, 11) to (11, 5).
            for (int i = 0; i < 2; ++i) {
                picture.Line(4, 7 + i, 6, 10 + i, kInk);
                picture.Line(6, 10 + i, 11, 4 + i, kInk);
            }
        }
    });
}

} // namespace

void RegisterSectBitmaps()
{
    // Kept for the life of the program: the resources hold them by pointer.
    static const std::vector<unsigned char> items = ItemPictures();
    static const std::vector<unsigned char> states = StatePictures();
    // The initialiser of a local static runs once, so later calls register nothing again. It must
    // stay below the two vectors whose data it passes on.
    static const bool registered = [] {
        RegisterBitmapResource(IDB_QS_PRINT_ITEMS, items.data(), items.size());
        RegisterBitmapResource(IDB_QS_PRINT_STATES, states.data(), states.size());
        return true;
    }();
    (void)registered;
}
