/*
 * Adds one straight tension bar in each direction to the plan, each highlighted while the grid of
 * its direction has the focus.
 */
#include "framework/model/CQvDrawing.h"
#include "programs/qvpunch/ui/CGjenTegneInfo.h"
#include "programs/qvpunch/ui/PunchLayers.h"
#include "programs/qvpunch/ui/PunchResources.h"

#include <iterator>

IMPLEMENT_DYNCREATE(CGjenTegneInfoStarm, CGjenTegneInfo)

namespace {

constexpr int kBarWidth = 2;

// The bars lie 200 from the centre, outside the load area's 100, and their ends turn 25 inwards.
const CQvPoint kBarX[] = {{-800, 175}, {-750, 200}, {600, 200}, {650, 175}};
const CQvPoint kBarZ[] = {{-175, -800}, {-200, -750}, {-200, 600}, {-175, 650}};

} // namespace

void CGjenTegneInfoStarm::DrawElements(CQvDrawing& drawing, int, int)
{
    drawing.PushPenStyle(PS_SOLID, kBarWidth, PunchLayerColour(QP_LAYER_BARS), TRUE);
    HighlightSelected(&drawing, IDC_QP_TENSION_X_GRID, -1, FALSE);
    drawing.Polyline(kBarX, static_cast<int>(std::size(kBarX)));
    // Ended before the next bar, so that the two never share a highlight.
    EndHighlight(drawing);
    HighlightSelected(&drawing, IDC_QP_TENSION_Z_GRID, -1, FALSE);
    drawing.Polyline(kBarZ, static_cast<int>(std::size(kBarZ)));
    EndHighlight(drawing);
    drawing.PopPen();
}
