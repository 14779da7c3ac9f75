#include "programs/qvsoil/ui/SoilTreeImages.h"

#include "framework/ui/TreePictureStrip.h"

#include <cstdint>

namespace {

constexpr int kCount = 54;
constexpr std::uint32_t kClear = 0xFF00FF;
constexpr std::uint32_t kInk = 0x303840;

// The picture of an item kind by the number of its first picture.
void Draw(PixelPicture& p, int kind)
{
    switch (kind) {
    case 0: // the model: a footing under a column
        p.Fill(6, 2, 9, 9, 0xB0B0A8);
        p.Fill(2, 10, 13, 13, 0xB0B0A8);
        p.Frame(2, 10, 13, 13, kInk);
        p.Frame(6, 2, 9, 9, kInk);
        break;
    case 3: // a group: a folder
    case 6:
        p.Fill(1, 4, 14, 13, 0xE8B84A);
        p.Fill(1, 3, 6, 4, 0xB8862A);
        p.Frame(1, 4, 14, 13, 0xB8862A);
        break;
    case 9: // material: a block
        p.Fill(3, 3, 12, 12, 0xA8A8A0);
        p.Frame(3, 3, 12, 12, kInk);
        break;
    case 12: // geometry: an outline
        p.Frame(2, 8, 13, 12, kInk);
        p.Frame(6, 2, 9, 8, kInk);
        break;
    case 39: // soil
        p.Fill(1, 7, 14, 14, 0x3C6996);
        p.Fill(1, 6, 14, 6, 0x1E415A);
        break;
    case 27: // loads: an arrow down
    case 30:
    case 33:
    case 36:
        p.Fill(7, 2, 8, 10, 0x8A2080);
        p.Fill(4, 9, 11, 10, 0x8A2080);
        p.Fill(6, 11, 9, 12, 0x8A2080);
        break;
    case 42: // results: a bar chart
    case 45:
    case 48:
    case 51:
        p.Fill(2, 9, 4, 14, 0xB45A1E);
        p.Fill(6, 5, 8, 14, 0xB45A1E);
        p.Fill(10, 2, 12, 14, 0xB45A1E);
        break;
    default: // reinforcement: bars
        for (int y = 3; y <= 12; y += 3)
            p.Fill(2, y, 13, y, 0x2A5080);
        break;
    }
}

} // namespace

BOOL CreateSoilTreeImages(CImageList& images)
{
    return CreateTreeImageList(images, TreePictureStrip(kCount, kClear, kInk, Draw), kCount, 4);
}
