#include "programs/qvbeam/shell/BeamBitmaps.h"

#include "framework/model/QvCommandIds.h"
#include "framework/ui/BitmapFile.h"
#include "framework/ui/CQvDrawView.h"
#include "framework/ui/ProductPicture.h"
#include "framework/ui/StandardPictures.h"
#include "framework/ui/ToolBarStrip.h"
#include "platform/base/StandardIds.h"
#include "programs/qvbeam/shell/BeamShellResources.h"
#include "programs/qvbeam/ui/CBetBjeUtsDial.h"
#include "statics/ui/StaticsEditorResources.h"
#include "statics/ui/StaticsToolBarPictures.h"
#include "statics/ui/StaticsTreeImages.h"
#include "statics/ui/StaticsUiResources.h"

#include <cstdint>
#include <vector>

namespace {

using Colour = std::uint32_t; // 0xRRGGBB

constexpr Colour kToolClear = 0xC0C0C0; // the tool bars leave it transparent
constexpr Colour kMaskClear = 0x008080; // the mask colour 0x808000 as RGB
constexpr Colour kInk = 0x202830;
constexpr Colour kPaper = 0xFFFFFF;
constexpr Colour kConcrete = 0xB0B0A8;
constexpr Colour kSupport = 0x8C8C8C;
constexpr Colour kResult = 0x1E5AB4;
constexpr Colour kGreen = 0x208020;
constexpr Colour kRed = 0xD02020;
constexpr Colour kSteel = 0xC03C28;
constexpr Colour kSelected = 0x2060C8;

// A concrete beam seen from the side with the bars of a face.
void ConcreteBeam(PixelPicture& p, bool bottom, bool top)
{
    p.Box(1, 3, 14, 11, kConcrete);
    if (bottom)
        p.Line(2, 9, 13, 9, kSteel);
    if (top)
        p.Line(2, 5, 13, 5, kSteel);
}

void Stirrups(PixelPicture& p)
{
    p.Box(1, 3, 14, 11, kConcrete);
    for (int x = 3; x <= 12; x += 3)
        p.Line(x, 4, x, 10, kSteel);
}

// The statics' own buttons, drawn here where this program's differ.
bool DrawStaticsCommand(PixelPicture& p, UINT id)
{
    switch (id) {
    case ID_QV_PRINT_CONTENTS:
        DrawPagePicture(p);
        for (int y = 4; y <= 10; y += 3)
            p.Line(5, y + 1, 8, y, kGreen);
        return true;
    case ID_BJ_TOOL_SECTION: return DrawStaticsToolBarPicture(p, ID_BJ_SECTIONS);
    default: return DrawStaticsToolBarPicture(p, id);
    }
}

// The concrete tools of the graphic windows.
bool DrawTool(PixelPicture& p, UINT id)
{
    switch (id) {
    case ID_QVB_TOOL_NEW_POINT:
        p.Frame(2, 2, 12, 12, kInk);
        p.Fill(11, 11, 14, 14, kRed);
        return true;
    case ID_QVB_TOOL_BARS:
        ConcreteBeam(p, true, false);
        p.Line(12, 0, 14, 2, kInk);
        return true;
    case ID_QVB_TOOL_SECTION:
        ConcreteBeam(p, true, true);
        p.Line(7, 0, 7, 14, kRed);
        return true;
    case ID_QVB_TOOL_AUTO:
        ConcreteBeam(p, true, false);
        p.Fill(10, 0, 14, 3, kGreen);
        return true;
    default: return false;
    }
}

// The concrete commands of the beam tool bar.
bool DrawConcreteCommand(PixelPicture& p, UINT id)
{
    switch (id) {
    case ID_QVB_GENERAL_DATA:
        p.Box(2, 2, 13, 12, kPaper);
        p.Line(4, 5, 11, 5, kSteel);
        p.Line(4, 9, 11, 9, kSteel);
        return true;
    case ID_QVB_BOTTOM_BARS: ConcreteBeam(p, true, false); return true;
    case ID_QVB_TOP_BARS: ConcreteBeam(p, false, true); return true;
    case ID_QVB_STIRRUPS: Stirrups(p); return true;
    case ID_QVB_REQUIRED:
        ConcreteBeam(p, true, true);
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

void DrawCommand(PixelPicture& p, UINT id)
{
    if (!DrawStaticsCommand(p, id) && !DrawTool(p, id) && !DrawConcreteCommand(p, id))
        p.Box(3, 3, 12, 11, kPaper);
}

// The pictures of the concrete items of the tree, by the first of their
// three pictures (complete, incomplete, selected).
void DrawTreeKind(PixelPicture& p, int first)
{
    switch (first) {
    case 60: DrawConcreteCommand(p, ID_QVB_GENERAL_DATA); break;
    case 63: ConcreteBeam(p, true, true); break;
    case 66: Stirrups(p); break;
    case 69: DrawConcreteCommand(p, ID_QVB_REQUIRED); break;
    case 72: DrawTablePicture(p, kSteel); break;
    case 75: DrawStaticsCurvePicture(p, kRed); break;
    case 78: DrawStaticsCurvePicture(p, kResult); break;
    case 81:
        ConcreteBeam(p, true, false);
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
    std::vector<Colour> strip(static_cast<std::size_t>(width * size), kMaskClear);
    const std::vector<std::uint32_t> statics = StaticsTreeImageStrip(kMaskClear);
    constexpr int staticsWidth = size * STATICS_TREE_IMAGE_COUNT;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < staticsWidth; ++x)
            strip[static_cast<std::size_t>(y * width + x)] = statics[static_cast<std::size_t>(y * staticsWidth + x)];
    for (int first = STATICS_TREE_IMAGE_COUNT; first < QVB_TREE_IMAGE_COUNT; first += 3) {
        for (int n = 0; n < 3; ++n) {
            PixelPicture picture(strip, width, size * (first + n), size, size, kInk);
            DrawTreeKind(picture, first);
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

void RegisterToolBar(UINT id, const UINT* slots, int count)
{
    RegisterBitmapFile(id, ToolBarStripFile(slots, count, kToolClear, kInk, DrawCommand));
}

} // namespace

void RegisterBeamBitmaps(const UINT* mainSlots, int mainCount, const UINT* graphicsSlots, int graphicsCount)
{
    RegisterToolBar(IDR_QVB_MAINFRAME, mainSlots, mainCount);
    RegisterToolBar(IDR_QVB_GRAPHICS_TOOLBAR, graphicsSlots, graphicsCount);
    RegisterBitmapFile(IDB_QVB_TREE_IMAGES,
                       RgbBitmapFileBytes(QVB_IMAGE_SIZE * QVB_TREE_IMAGE_COUNT, QVB_IMAGE_SIZE, TreeStrip(), 0));
    // The check boxes of the print contents' tree: the statics' own.
    RegisterBitmapFile(IDB_QB_PRINT_CHECK_IMAGES,
                       RgbBitmapFileBytes(QVB_IMAGE_SIZE * STATICS_CHECK_IMAGE_COUNT, QVB_IMAGE_SIZE,
                                          StaticsCheckImageStrip(kMaskClear), 0));
    RegisterProductPicture(IDB_QVB_SPLASH);
}
