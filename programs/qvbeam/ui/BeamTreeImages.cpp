/*
 * Paints the beam program's small pictures in code and registers them as bitmap files under their
 * resource ids. RegisterBeamTreeImages has TreeStrip build one long row of tree pictures: the
 * statics' strip is copied in first, then DrawTreeKind paints each concrete kind three times, once
 * for each state. DrawTreeKind draws several kinds through DrawConcreteCommandPicture, so a change
 * to a command's picture also changes the tree.
 */
#include "programs/qvbeam/ui/BeamTreeImages.h"

#include "framework/ui/BitmapFile.h"
#include "framework/ui/StandardPictures.h"
#include "programs/qvbeam/ui/BeamDocumentResources.h"
#include "programs/qvbeam/ui/CBetBjeUtsDial.h"
#include "statics/ui/StaticsToolBarPictures.h"
#include "statics/ui/StaticsTreeImages.h"

#include <cstdint>
#include <vector>

using namespace BeamPictureColours;

namespace {

using Colour = PixelPicture::Colour;

// The picture colours hold red in the high byte, while a Windows colour value holds blue there,
// hence the swapped bytes.
constexpr Colour kMaskClear = 0x008080; // the mask colour 0x808000 as RGB

void Stirrups(PixelPicture& p)
{
    p.Box(1, 3, 14, 11, kConcrete);
    for (int x = 3; x <= 12; x += 3)
        p.Line(x, 4, x, 10, kSteel);
}

// The pictures of the concrete items of the tree, by the first of their
// three pictures (complete, incomplete, selected).
void DrawTreeKind(PixelPicture& p, int first)
{
    // The numbers are positions in the strip, so they move if pictures are added before them. The
    // kinds at 48, 51, 54 and 57 have no case and get the plain grey table.
    switch (first) {
    case 60: DrawConcreteCommandPicture(p, ID_QVB_GENERAL_DATA); break;
    case 63: DrawConcreteBeamPicture(p, true, true); break;
    case 66: Stirrups(p); break;
    case 69: DrawConcreteCommandPicture(p, ID_QVB_REQUIRED); break;
    case 72: DrawTablePicture(p, kSteel); break;
    case 75: DrawStaticsCurvePicture(p, kRed); break;
    case 78: DrawStaticsCurvePicture(p, kResult); break;
    case 81:
        DrawConcreteBeamPicture(p, true, false);
        p.Line(5, 11, 6, 7, kInk);
        p.Line(10, 11, 9, 7, kInk);
        break;
    case 84:
        DrawTablePicture(p, kRed);
        break;
    case 87:
        p.Box(1, 3, 14, 5, kConcrete);
        p.Box(6, 5, 9, 12, kConcrete);
        p.Line(1, 1, 14, 1, kResult);
        break;
    default: DrawTablePicture(p, kSupport); break;
    }
}

// The tree's pictures: the statics' 48, then the concrete ones in threes.
std::vector<Colour> TreeStrip()
{
    constexpr int size = QVB_IMAGE_SIZE;
    constexpr int width = size * QVB_TREE_IMAGE_COUNT;
    // Starting from the mask colour leaves each pixel that no picture paints transparent.
    std::vector<Colour> strip(static_cast<std::size_t>(width * size), kMaskClear);
    const std::vector<std::uint32_t> statics = StaticsTreeImageStrip(kMaskClear);
    constexpr int staticsWidth = size * STATICS_TREE_IMAGE_COUNT;
    // The two strips have rows of different length, so each pixel's index is worked out with its
    // own strip's width; one block copy would scramble the rows.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < staticsWidth; ++x)
            strip[static_cast<std::size_t>(y * width + x)] = statics[static_cast<std::size_t>(y * staticsWidth + x)];
    // The pictures after the statics' must be a multiple of three, or the last group would run
    // past the strip's width.
    for (int first = STATICS_TREE_IMAGE_COUNT; first < QVB_TREE_IMAGE_COUNT; first += 3) {
        for (int n = 0; n < 3; ++n) {
            // The picture paints straight into the strip at its own square: for first 60 and n 1
            // it begins at x = 16 * 61 = 976.
            PixelPicture picture(strip, width, size * (first + n), size, size, kInk);
            DrawTreeKind(picture, first);
            // The state's mark is painted after the kind's picture so that it lies on top: a green
            // or red corner square, or a frame round the edge.
            if (n == 0)
                picture.Fill(12, 12, 15, 15, 0x28A040);
            else if (n == 1)
                picture.Fill(12, 12, 15, 15, 0xD83C2C);
            else
                picture.Frame(0, 0, size - 1, size - 1, kSelected);
        }
    }
    return strip;
}

} // namespace

void DrawConcreteBeamPicture(PixelPicture& p, bool bottom, bool top)
{
    p.Box(1, 3, 14, 11, kConcrete);
    if (bottom)
        p.Line(2, 9, 13, 9, kSteel);
    if (top)
        p.Line(2, 5, 13, 5, kSteel);
}

// On false nothing has been painted, so the caller's picture is unchanged.
bool DrawConcreteCommandPicture(PixelPicture& p, UINT id)
{
    switch (id) {
    case ID_QVB_GENERAL_DATA:
        p.Box(2, 2, 13, 12, kPaper);
        p.Line(4, 5, 11, 5, kSteel);
        p.Line(4, 9, 11, 9, kSteel);
        return true;
    case ID_QVB_BOTTOM_BARS: DrawConcreteBeamPicture(p, true, false); return true;
    case ID_QVB_TOP_BARS: DrawConcreteBeamPicture(p, false, true); return true;
    case ID_QVB_STIRRUPS: Stirrups(p); return true;
    case ID_QVB_REQUIRED:
        DrawConcreteBeamPicture(p, true, true);
        p.Fill(6, 12, 9, 14, kRed);
        return true;
    case ID_QVB_SUMMARY_1: DrawTablePicture(p, kSteel); return true;
    case ID_QVB_SUMMARY_2:
        DrawTablePicture(p, kSteel);
        p.Line(7, 5, 7, 12, kSupport);
        return true;
    default: return false;
    }
}

void RegisterBeamTreeImages()
{
    // The static's initialiser runs at the first call only; later calls find it set and draw
    // nothing.
    static const bool registered = [] {
        RegisterBitmapFile(IDB_QVB_TREE_IMAGES,
                           RgbBitmapFileBytes(QVB_IMAGE_SIZE * QVB_TREE_IMAGE_COUNT, QVB_IMAGE_SIZE, TreeStrip(), 0));
        RegisterBitmapFile(IDB_QB_PRINT_CHECK_IMAGES,
                           RgbBitmapFileBytes(QVB_IMAGE_SIZE * STATICS_CHECK_IMAGE_COUNT, QVB_IMAGE_SIZE,
                                              StaticsCheckImageStrip(kMaskClear), 0));
        return true;
    }();
    (void)registered;
}
