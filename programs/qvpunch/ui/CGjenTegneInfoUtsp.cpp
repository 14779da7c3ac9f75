/*
 * Adds two sample openings to the plan, a rectangle above the X axis and a circle below it, with
 * the dimensions the openings table asks for. The dimension lines are all tied to the same grid
 * and told apart by its column, so the focused column decides which one lights up.
 */
#include "framework/model/CQvDrawing.h"
#include "programs/qvpunch/ui/CGjenTegneInfo.h"
#include "programs/qvpunch/ui/PunchLayers.h"
#include "programs/qvpunch/ui/PunchResources.h"

#include "platform/base/CString.h"
#include "platform/base/StringTable.h"

#include <cmath>

IMPLEMENT_DYNCREATE(CGjenTegneInfoUtsp, CGjenTegneInfo)

namespace {

// The labels: "h", "b", "d", and those of the positions.
constexpr UINT kH = 1214;
constexpr UINT kB = 1218;
constexpr UINT kD = 1222;

constexpr float kCircleX = 325.0f;
constexpr float kCircleY = -400.0f;
constexpr float kRadius = 100.0f;

} // namespace

void CGjenTegneInfoUtsp::DrawElements(CQvDrawing& drawing, int, int)
{
    drawing.PushPenStyle(PS_SOLID, 0, PunchLayerColour(QP_LAYER_OUTLINE), TRUE);
    drawing.PushBrush(PunchLayerColour(QP_LAYER_OPENINGS), TRUE);
    // The rectangle is 150 wide and 200 high about the point 325, 325; the two lines that follow
    // cross it from corner to corner.
    drawing.Rectangle(250, 425, 400, 225);
    drawing.MoveTo(250, 425);
    drawing.LineTo(400, 225);
    drawing.MoveTo(250, 225);
    drawing.LineTo(400, 425);
    // The circle has the same centre x of 325, which lets one Xu line serve both openings.
    drawing.Ellipse(kCircleX - kRadius, kCircleY + kRadius, kCircleX + kRadius, kCircleY - kRadius);
    // The diagonals of the square inscribed at 45 degrees.
    const float half = kRadius * static_cast<float>(std::sin(M_PI / 4.0));
    // With radius 100, half is about 70.7, so the cross ends on the circle itself, as at 254.3,
    // -470.7.
    drawing.MoveTo(kCircleX - half, kCircleY - half);
    drawing.LineTo(kCircleX + half, kCircleY + half);
    drawing.MoveTo(kCircleX - half, kCircleY + half);
    drawing.LineTo(kCircleX + half, kCircleY - half);
    drawing.PopBrush();
    drawing.PopPen();

    PushDimensionPens(drawing);
    DrawLabelledDimension(drawing, 100, 225, 100, 425, kH, IDC_QP_OPENINGS_GRID, IDC_QP_HU);
    DrawLabelledDimension(drawing, 250, 0, 400, 0, kB, IDC_QP_OPENINGS_GRID, IDC_QP_BU);
    DrawLabelledDimension(drawing, 250, -725, 400, -725, kD, IDC_QP_OPENINGS_GRID, IDC_QP_DU);
    // Measured from the load area's centre to the common centre x of the openings.
    DrawLabelledDimension(drawing, 0, -950, 325, -950, IDS_QP_XU_LABEL, IDC_QP_OPENINGS_GRID, IDC_QP_XU);
    // Zu in two pieces that light up together.
    HighlightSelected(&drawing, IDC_QP_OPENINGS_GRID, IDC_QP_ZU, FALSE);
    // From the circle's centre at -400 up to the axis.
    drawing.DrawDimension(800, -400, 800, 0, 0.0f, LoadStringText(IDS_QP_ZUS_LABEL), 35);
    // From the axis to the rectangle's centre, (225 + 425) / 2 = 325.
    drawing.DrawDimension(800, 0, 800, 325, 0.0f, LoadStringText(IDS_QP_ZUR_LABEL), 35);
    EndHighlight(drawing);
    PopPens(drawing);
}
