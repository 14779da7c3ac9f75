/*
 * Builds two strips of 16 x 16 pictures in memory and turns them into image lists, one for the
 * items of the project tree and one for check boxes. For the tree, TreePictureStrip is given
 * DrawKind as the function that draws an item's picture; the check boxes are drawn straight into
 * their strip. The two Create functions fill the background with kClear, while callers of the
 * strip functions choose that colour themselves.
 */
#include "statics/ui/StaticsTreeImages.h"

#include "framework/ui/TreePictureStrip.h"

#include <cstdint>
#include <vector>

namespace {

constexpr int kSize = 16;
constexpr int kCount = STATICS_TREE_IMAGE_COUNT;
// The transparent colour of the strip.
constexpr std::uint32_t kClear = 0xFF00FF;
constexpr std::uint32_t kInk = 0x303840;
constexpr std::uint32_t kBeam = 0x5A6E82;
constexpr std::uint32_t kSupport = 0x8C8C8C;
constexpr std::uint32_t kFolder = 0xE8B84A;
constexpr std::uint32_t kFolderDark = 0xB8862A;
constexpr std::uint32_t kLoad = 0x80208A;
constexpr std::uint32_t kResult = 0x1E5AB4;
constexpr std::uint32_t kConcrete = 0xB0B0A8;

// The kinds of item by the first of their three pictures.
enum Kind {
    // The values rise by three, and the last kind, 45, takes pictures 45 to 47, which fills
    // STATICS_TREE_IMAGE_COUNT = 48 exactly. A new kind at the end needs a value here, a case in
    // DrawKind and three more in that count.
    kModel = 0,
    kGroup = 3,
    kSpare = 6,
    kMaterial = 9,
    kMainGeometry = 12,
    kSections = 15,
    kSection = 18,
    kColumns = 21,
    kColumn = 24,
    kLoadCases = 27,
    kLoadCase = 30,
    kCombinations = 33,
    kCombination = 36,
    kSpanForces = 39,
    kDisplacements = 42,
    kSupportForces = 45
};

void DrawBeam(PixelPicture& p)
{
    p.Fill(1, 6, 14, 8, kBeam);
    p.Triangle(3, 9, kSupport);
    p.Triangle(12, 9, kSupport);
}

void DrawKind(PixelPicture& p, int kind)
{
    switch (kind) {
    case kModel:
        DrawBeam(p);
        p.ArrowDown(7, 0, 5, kLoad);
        break;
    case kGroup:
    case kSpare:
        p.Fill(1, 4, 14, 13, kFolder);
        p.Fill(1, 3, 6, 4, kFolderDark);
        p.Frame(1, 4, 14, 13, kFolderDark);
        break;
    case kMaterial:
        p.Fill(2, 5, 11, 13, kConcrete);
        p.Frame(2, 5, 11, 13, kInk);
        // The block's depth is the front face moved three pixels right and three up: corner (11,
        // 13) goes to (14, 10). The hidden edges are left out.
        p.Line(2, 5, 5, 2, kInk);
        p.Line(11, 5, 14, 2, kInk);
        p.Line(5, 2, 14, 2, kInk);
        p.Line(14, 2, 14, 10, kInk);
        p.Line(11, 13, 14, 10, kInk);
        break;
    case kMainGeometry:
        DrawBeam(p);
        break;
    case kSections:
        // The rear outline comes first so that the filled front section covers the part where they
        // overlap; in the other order its lines would cross the front.
        p.Frame(5, 1, 13, 9, kInk);
        p.Fill(2, 5, 10, 14, kConcrete);
        p.Frame(2, 5, 10, 14, kInk);
        break;
    case kSection:
        p.Fill(4, 2, 11, 13, kConcrete);
        p.Frame(4, 2, 11, 13, kInk);
        break;
    case kColumns:
        p.Fill(3, 1, 6, 14, kConcrete);
        p.Frame(3, 1, 6, 14, kInk);
        p.Fill(9, 1, 12, 14, kConcrete);
        p.Frame(9, 1, 12, 14, kInk);
        break;
    case kColumn:
        p.Fill(5, 1, 10, 14, kConcrete);
        p.Frame(5, 1, 10, 14, kInk);
        break;
    case kLoadCases:
        for (int x : {3, 7, 11})
            p.ArrowDown(x, 1, 10, kLoad);
        p.Line(1, 13, 14, 13, kBeam);
        break;
    case kLoadCase:
        p.ArrowDown(7, 1, 10, kLoad);
        p.Line(1, 13, 14, 13, kBeam);
        break;
    case kCombinations:
        p.Line(3, 4, 9, 4, kLoad);
        p.Line(6, 1, 6, 7, kLoad);
        p.Line(7, 10, 13, 10, kLoad);
        p.Line(10, 7, 10, 13, kLoad);
        break;
    case kCombination:
        p.Line(3, 7, 12, 7, kLoad);
        p.Line(3, 8, 12, 8, kLoad);
        p.Line(7, 3, 7, 12, kLoad);
        p.Line(8, 3, 8, 12, kLoad);
        break;
    case kSpanForces:
        p.Line(1, 3, 14, 3, kInk);
        for (int x = 1; x <= 14; ++x) {
            // The product is zero at both ends and greatest in the middle: x = 1 and x = 14 give
            // 0, x = 7 gives 6 * 7 / 5 = 8, so the diagram hangs down to row 11.
            const int depth = (x - 1) * (14 - x) / 5;
            p.Line(x, 3, x, 3 + depth, kResult);
        }
        break;
    case kDisplacements:
        p.Line(1, 4, 14, 4, kInk);
        for (int x = 1; x < 14; ++x) {
            const int y0 = 4 + (x - 1) * (14 - x) / 6;
            // This is the formula of y0 with x + 1 put in for x, so each segment ends where the
            // next begins. At x = 13 it gives 4 + 13 * 0 / 6 = 4, back on the axis.
            const int y1 = 4 + x * (13 - x) / 6;
            p.Line(x, y0, x + 1, y1, kResult);
        }
        break;
    case kSupportForces:
        p.Fill(1, 2, 14, 3, kBeam);
        p.Triangle(7, 4, kSupport);
        p.Line(7, 9, 7, 15, kResult);
        p.Line(5, 11, 7, 9, kResult);
        p.Line(9, 11, 7, 9, kResult);
        break;
    default:
        break;
    }
}

} // namespace

std::vector<std::uint32_t> StaticsTreeImageStrip(std::uint32_t clear)
{
    return TreePictureStrip(kCount, clear, kInk, DrawKind);
}

std::vector<std::uint32_t> StaticsCheckImageStrip(std::uint32_t clear)
{
    constexpr int count = STATICS_CHECK_IMAGE_COUNT;
    constexpr std::uint32_t box = 0xFFFFFF;
    std::vector<std::uint32_t> strip(static_cast<size_t>(kSize) * kSize * count, clear);
    // Starting at 1 leaves picture 0 entirely in the clear colour, which is the state without a
    // box.
    for (int state = 1; state < count; ++state) {
        // The three pictures share rows of 48 pixels, so the checked box, state 2, begins at
        // column 32 of each row.
        PixelPicture picture(strip, kSize * count, kSize * state, kSize, kSize, kInk);
        picture.Box(2, 2, 13, 13, box);
        if (state == 2) {
            for (int i = 0; i < 2; ++i) {
                picture.Line(4, 7 + i, 6, 9 + i, kInk);
                picture.Line(6, 9 + i, 11, 4 + i, kInk);
            }
        }
    }
    return strip;
}

BOOL CreateStaticsTreeImages(CImageList& images)
{
    return CreateTreeImageList(images, StaticsTreeImageStrip(kClear), kCount, 0);
}

BOOL CreateStaticsCheckImages(CImageList& images)
{
    return CreateTreeImageList(images, StaticsCheckImageStrip(kClear), STATICS_CHECK_IMAGE_COUNT, 0);
}
