/*
 * Adds one bent bar in each direction to the plan. The mode flag, set by the form when the kind
 * changes, decides which of them is highlighted when either grid has the focus.
 */
#include "framework/model/CQvDrawing.h"
#include "programs/qvpunch/ui/CGjenTegneInfo.h"
#include "programs/qvpunch/ui/PunchLayers.h"
#include "programs/qvpunch/ui/PunchResources.h"

#include <iterator>

IMPLEMENT_DYNCREATE(CGjenTegneInfoSkjarm, CGjenTegneInfo)

namespace {

// The width of the bars' pen.
constexpr int kBarWidth = 2;

const CQvPoint kBarAlongX[] = {{-800, -25}, {-750, -50}, {-150, -50}, {-100, 0},
                               {100, 0},    {150, -50},  {600, -50},  {650, -25}};
const CQvPoint kBarAlongZ[] = {{25, -800}, {50, -750}, {50, -125}, {0, -75},
                               {0, 75},    {50, 125},  {50, 600},  {25, 650}};

} // namespace

void CGjenTegneInfoSkjarm::DrawElements(CQvDrawing& drawing, int, int)
{
    drawing.PushPenStyle(PS_SOLID, kBarWidth, PunchLayerColour(QP_LAYER_BARS), TRUE);
    const CQvPoint* ofGrids = m_bMode ? kBarAlongX : kBarAlongZ;
    const CQvPoint* other = m_bMode ? kBarAlongZ : kBarAlongX;
    // Both grids describe the same bar, so a focus in either one marks it.
    HighlightSelected(&drawing, IDC_QP_SIDES_GRID, -1, TRUE);
    HighlightSelected(&drawing, IDC_QP_SECTIONS_GRID, -1, TRUE);
    // The pointer may refer to either array, while the count is taken from a fixed one. This holds
    // because both have eight points; a point added to one must be added to the other.
    drawing.Polyline(ofGrids, static_cast<int>(std::size(kBarAlongX)));
    EndHighlight(drawing);
    drawing.Polyline(other, static_cast<int>(std::size(kBarAlongZ)));
    drawing.PopPen();
}
