/*
 * Adds a side view of column and slab beside or above the plan in model coordinates, and draws the
 * forces on both: the moments on the plan, the normal force and the distributed load on the side
 * view. Each force is drawn between its own highlight calls, keyed to its column in the forces
 * grid.
 */
#include "framework/model/CQvDrawing.h"
#include "programs/qvpunch/ui/CGjenTegneInfo.h"
#include "programs/qvpunch/ui/PunchLayers.h"
#include "programs/qvpunch/ui/PunchResources.h"

#include <iterator>

IMPLEMENT_DYNCREATE(CGjenTegneInfoKraf, CGjenTegneInfo)

namespace {

// A labelled arrow with its text right-aligned at the end.
constexpr int kLabelRight = 64;
// The distributed load: eight arrows across the slab.
constexpr int kLoadArrows = 8;
constexpr float kSlabWidth = 1450.0f;

} // namespace

void CGjenTegneInfoKraf::SideViewOffset(int extentX, int extentY, float& x0, float& y0)
{
    const bool wide = extentX > extentY;
    // In the wide layout the side view spans x from 1650 - 800 = 850 to 1650 + 650 = 2300, clear
    // of the plate's edge at 650. Its foot at -800 is level with the plate's lower edge.
    x0 = wide ? 1650.0f : 0.0f;
    // In the tall layout it stands at y 1000, 350 beyond the plate's edge at 650, and shares the
    // plan's x axis.
    y0 = wide ? -800.0f : 1000.0f;
}

void CGjenTegneInfoKraf::DrawElements(CQvDrawing& drawing, int extentX, int extentY)
{
    float x0 = 0.0f;
    float y0 = 0.0f;
    SideViewOffset(extentX, extentY, x0, y0);
    // The side view: a column 150 wide under a slab 150 thick.
    const CQvPoint side[] = {{x0 - 75, y0},         {x0 + 75, y0},         {x0 + 75, y0 + 1300},
                             {x0 + 650, y0 + 1300}, {x0 + 650, y0 + 1450}, {x0 - 800, y0 + 1450},
                             {x0 - 800, y0 + 1300}, {x0 - 75, y0 + 1300}};
    drawing.PushPenStyle(PS_SOLID, 0, PunchLayerColour(QP_LAYER_OUTLINE), TRUE);
    drawing.PushBrush(PunchLayerColour(QP_LAYER_SLAB), TRUE);
    drawing.Polygon(side, static_cast<int>(std::size(side)));
    drawing.PopBrush();
    drawing.PopPen();

    drawing.PushPenStyle(PS_SOLID, 0, PunchLayerColour(QP_LAYER_FORCES), TRUE);
    drawing.PushTextColor(PunchLayerColour(QP_LAYER_FORCES), TRUE);
    HighlightSelected(&drawing, IDC_QP_FORCES_GRID, IDC_QP_MX_COLUMN, FALSE);
    // Two arrows on one line, ending at 375 and 450, give the double head that marks a moment
    // vector.
    drawing.DrawArrow(0, 0, 375, 0, 0);
    drawing.DrawArrowLabel(0, 0, 450, 0, "Mx", kLabelRight);
    EndHighlight(drawing);
    HighlightSelected(&drawing, IDC_QP_FORCES_GRID, IDC_QP_MZ_COLUMN, FALSE);
    drawing.DrawArrow(0, 0, 0, -375, 0);
    drawing.DrawArrowLabel(0, 0, 0, -450, "Mz", kLabelRight);
    EndHighlight(drawing);
    HighlightSelected(&drawing, IDC_QP_FORCES_GRID, IDC_QP_N_COLUMN, FALSE);
    // The normal force runs inside the column, from 200 above its foot to the underside of the
    // slab at 1300.
    drawing.DrawArrow(x0, y0 + 200, x0, y0 + 1300, 0);
    // Top alignment hangs the letter below the arrow's start.
    drawing.PushTextAlign(TA_CENTER | TA_TOP, TRUE);
    drawing.PushBkMode(TRANSPARENT, TRUE);
    drawing.TextOut(x0, y0 + 200, "N");
    drawing.PopBkMode();
    drawing.PopTextAlign();
    EndHighlight(drawing);
    HighlightSelected(&drawing, IDC_QP_FORCES_GRID, IDC_QP_P_COLUMN, FALSE);
    // Eight arrows leave seven gaps, so the step is 1450 / 7, about 207. The first arrow stands at
    // x0 - 800 and the last at x0 + 650, the slab's two edges.
    const float step = kSlabWidth / (kLoadArrows - 1);
    for (int i = 0; i < kLoadArrows; ++i) {
        const float x = x0 - 800 + step * static_cast<float>(i);
        drawing.DrawArrow(x, y0 + 1450, x, y0 + 1600, 0);
    }
    // The line joins the arrows' ends at 1600 into one load, still within the same highlight.
    drawing.MoveTo(x0 - 800, y0 + 1600);
    drawing.LineTo(x0 + 650, y0 + 1600);
    // Bottom alignment sets the letter above that line.
    drawing.PushTextAlign(TA_CENTER | TA_BOTTOM, TRUE);
    drawing.PushBkMode(TRANSPARENT, TRUE);
    drawing.TextOut(x0, y0 + 1600, "p");
    drawing.PopBkMode();
    drawing.PopTextAlign();
    EndHighlight(drawing);
    drawing.PopTextColor();
    drawing.PopPen();
}
