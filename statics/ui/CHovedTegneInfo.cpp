/*
 * Paints a sketch in a window: Draw passes DrawInPane to PaintHelpSketch as a callback, and
 * DrawInPane opens the figure before it calls the virtual DrawSketch.
 */
#include "statics/ui/CHovedTegneInfo.h"

#include "framework/model/CQvDrawing.h"
#include "statics/ui/HelpSketch.h"

IMPLEMENT_DYNCREATE(CHovedTegneInfo, CTegneInfo)

namespace {

// The figure's placement flags (as the printed figures are placed).
constexpr int kFigureFlags = 52;
constexpr int kMargin = 10;

} // namespace

void CHovedTegneInfo::Draw(CWnd* window)
{
    PaintHelpSketch(window, [this](CQvDrawing* surface, int, int) { DrawInPane(surface); });
}

void CHovedTegneInfo::DrawInPane(CQvDrawing* surface)
{
    if (!surface)
        return;
    // The side of 1100 units reaches from -100 to 1000.
    surface->BeginFigure(500, 500, kMargin, kMargin, 100.0f, 100.0f, 1100.0f, 1100.0f, kFigureFlags);
    DrawSketch(surface, 0.0f, 0.0f);
}

void CHovedTegneInfo::DrawSketch(CQvDrawing*, float, float) {}

void CHovedTegneInfo::DrawLabels(CQvDrawing*, float, float) {}
