/*
 * Draws the statics program's tool bar images and registers them with the splash picture.
 * RegisterQvStatBitmaps sends the slots of each bar through RegisterToolBar, which hands
 * DrawCommand to the strip maker as the painter for a command. DrawCommand paints a few commands
 * itself, adds strokes to some shared pictures and leaves the others to the statics' own drawing.
 */
#include "programs/qvstat/shell/StatBitmaps.h"

#include "framework/model/QvCommandIds.h"
#include "framework/ui/BitmapFile.h"
#include "framework/ui/CQvDrawView.h"
#include "framework/ui/ProductPicture.h"
#include "framework/ui/StandardPictures.h"
#include "framework/ui/ToolBarStrip.h"
#include "platform/base/StandardIds.h"
#include "programs/qvstat/shell/StatResources.h"
#include "statics/ui/StaticsEditorResources.h"
#include "statics/ui/StaticsToolBarPictures.h"

#include <cstdint>
#include <vector>

namespace {

using Colour = std::uint32_t; // 0xRRGGBB

constexpr Colour kToolClear = 0xC0C0C0; // the tool bars leave it transparent
constexpr Colour kInk = 0x202830;
constexpr Colour kLoad = 0x80208A;
constexpr Colour kYellow = 0xF0C830;
constexpr Colour kGreen = 0x208020;

// The tool bar images by command: the statics' own, drawn here where this
// program's differ.
void DrawCommand(PixelPicture& p, UINT id)
{
    switch (id) {
    case ID_FILE_OPEN:
        DrawOpenPicture(p);
        p.Fill(1, 3, 5, 4, kYellow);
        return;
    case ID_QV_PRINT_CONTENTS:
        DrawPagePicture(p);
        // Three ticks, at y = 4, 7 and 10; the first runs from (5, 5) down to (6, 6) and up to (8,
        // 4).
        for (int y = 4; y <= 10; y += 3) {
            p.Line(5, y + 1, 6, y + 2, kGreen);
            p.Line(6, y + 2, 8, y, kGreen);
        }
        return;
    case ID_FILE_PRINT: DrawPrintPicture(p); return;
    case ID_FILE_PRINT_PREVIEW:
    case ID_QV_DRAW_ZOOM_IN:
    case ID_QV_DRAW_ZOOM_OUT:
        DrawStaticsToolBarPicture(p, id);
        // Drawn after the shared picture, so that the stroke lies on top of it.
        p.Line(11, 10, 14, 13, kInk);
        return;
    case ID_BJ_TOOL_SECTION:
        p.Box(2, 2, 13, 5, 0xB0B0A8);
        p.Box(6, 5, 9, 12, 0xB0B0A8);
        return;
    case ID_BJ_TOOL_MOMENT_LOAD:
        DrawStaticsToolBarPicture(p, id);
        p.Line(12, 6, 10, 6, kLoad);
        return;
    default:
        // A command the statics have no picture for gets a plain paper box, so its button is not
        // left blank.
        if (!DrawStaticsToolBarPicture(p, id))
            p.Box(3, 3, 12, 11, standard_pictures::kPaper);
        return;
    }
}

void RegisterToolBar(UINT id, const UINT* slots, int count)
{
    RegisterBitmapFile(id, ToolBarStripFile(slots, count, kToolClear, kInk, DrawCommand));
}

} // namespace

// The counts are those of the slots, gaps included, not of the images.
void RegisterQvStatBitmaps(const UINT* mainSlots, int mainCount, const UINT* graphicsSlots, int graphicsCount)
{
    RegisterToolBar(IDR_MAINFRAME, mainSlots, mainCount);
    RegisterToolBar(IDR_GRAPHICS_TOOLBAR, graphicsSlots, graphicsCount);
    RegisterProductPicture(IDB_SPLASH);
}
