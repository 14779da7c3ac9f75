/*
 * Draws the images of the program's two tool bars and registers them, together with the splash
 * picture, under their bitmap ids. Each strip is made from an array of command ids, and
 * DrawCommand turns an id into a picture by asking three painters in turn. A painter returns false
 * for an id it does not know, which passes the id on to the next.
 */
#include "programs/qvbeam/shell/BeamBitmaps.h"

#include "framework/model/QvCommandIds.h"
#include "framework/ui/BitmapFile.h"
#include "framework/ui/CQvDrawView.h"
#include "framework/ui/ProductPicture.h"
#include "framework/ui/StandardPictures.h"
#include "framework/ui/ToolBarStrip.h"
#include "platform/base/StandardIds.h"
#include "programs/qvbeam/shell/BeamShellResources.h"
#include "programs/qvbeam/ui/BeamTreeImages.h"
#include "statics/ui/StaticsEditorResources.h"
#include "statics/ui/StaticsToolBarPictures.h"
#include "statics/ui/StaticsUiResources.h"

#include <cstdint>

namespace {

using namespace BeamPictureColours;

using Colour = std::uint32_t; // 0xRRGGBB

constexpr Colour kToolClear = 0xC0C0C0; // the tool bars leave it transparent

// The statics' own buttons, drawn here where this program's differ.
bool DrawStaticsCommand(PixelPicture& p, UINT id)
{
    switch (id) {
    case ID_QV_PRINT_CONTENTS:
        DrawPagePicture(p);
        // Runs for y at 4, 7 and 10, giving three short green strokes on the page.
        for (int y = 4; y <= 10; y += 3)
            p.Line(5, y + 1, 8, y, kGreen);
        return true;
    // The section tool has no picture of its own here and borrows the one of the sections command.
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
        DrawConcreteBeamPicture(p, true, false);
        p.Line(12, 0, 14, 2, kInk);
        return true;
    case ID_QVB_TOOL_SECTION:
        DrawConcreteBeamPicture(p, true, true);
        p.Line(7, 0, 7, 14, kRed);
        return true;
    case ID_QVB_TOOL_AUTO:
        DrawConcreteBeamPicture(p, true, false);
        p.Fill(10, 0, 14, 3, kGreen);
        return true;
    default: return false;
    }
}

void DrawCommand(PixelPicture& p, UINT id)
{
    // The order decides who draws: a later painter is asked only when the earlier ones returned
    // false. An id that none of them knows gets a plain box, so its button still shows something.
    if (!DrawStaticsCommand(p, id) && !DrawTool(p, id) && !DrawConcreteCommandPicture(p, id))
        p.Box(3, 3, 12, 11, kPaper);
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
    RegisterProductPicture(IDB_QVB_SPLASH);
}
