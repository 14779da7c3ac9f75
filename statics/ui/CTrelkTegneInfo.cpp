/*
 * Fits a two-panel sketch to the help pane: Draw supplies surface and size, and DrawInPane sets up
 * the figure before the virtual DrawSketch draws in it.
 */
#include "statics/ui/CTrelkTegneInfo.h"

#include "framework/model/CQvDrawing.h"
#include "statics/ui/HelpSketch.h"

IMPLEMENT_DYNCREATE(CTrelkTegneInfo, CTegneInfo)

namespace {

// The figure's placement flags (as the printed figures are placed).
constexpr int kFigureFlags = 52;
constexpr int kMargin = 40;

} // namespace

void CTrelkTegneInfo::Draw(CWnd* window)
{
    PaintHelpSketch(window, [this](CQvDrawing* surface, int width, int height) { DrawInPane(surface, width, height); });
}

void CTrelkTegneInfo::DrawInPane(CQvDrawing* surface, int width, int height)
{
    if (!surface)
        return;
    // A square pane, say 300 by 300, takes the wide layout.
    if (width >= height) {
        surface->BeginFigure(1000, 500, kMargin, kMargin, 480.0f, 80.0f, 800.0f, 400.0f, kFigureFlags);
        DrawSketch(surface, -400.0f, 0.0f);
    } else {
        surface->BeginFigure(500, 1000, kMargin, kMargin, 80.0f, 80.0f, 400.0f, 800.0f, kFigureFlags);
        DrawSketch(surface, 0.0f, 400.0f);
    }
}

// Empty rather than pure virtual, since IMPLEMENT_DYNCREATE must be able to create this class.
void CTrelkTegneInfo::DrawSketch(CQvDrawing*, float, float) {}

void CTrelkTegneInfo::DrawLabels(CQvDrawing*, float, float) {}
