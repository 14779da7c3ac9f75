/*
 * Adds the four edge distances and the sizes of the load area to the plan, each line tied to the
 * input control whose focus highlights it.
 */
#include "programs/qvpunch/ui/CGjenTegneInfo.h"

#include "programs/qvpunch/ui/PunchLayers.h"
#include "programs/qvpunch/ui/PunchResources.h"
#include "framework/model/CQvDrawing.h"

IMPLEMENT_DYNCREATE(CGjenTegneInfoGeom, CGjenTegneInfo)

namespace {

// The labels: "X1", "X2", "Z1", "Z2", "h", "b", "d".
constexpr UINT kX1 = 1230;
constexpr UINT kX2 = 1238;
constexpr UINT kZ1 = 1246;
constexpr UINT kZ2 = 1254;
constexpr UINT kH = 1214;
constexpr UINT kB = 1218;
constexpr UINT kD = 1222;

} // namespace

void CGjenTegneInfoGeom::DrawElements(CQvDrawing& drawing, int, int)
{
    PushDimensionPens(drawing);
    // X1 and X2 meet at 0, the load area's centre: 800 to the left and 650 to the right.
    DrawLabelledDimension(drawing, -800, -950, 0, -950, kX1, IDC_QP_X1, -1);
    DrawLabelledDimension(drawing, 0, -950, 650, -950, kX2, IDC_QP_X2, -1);
    // Z1 covers the upper part, 650 to 0, and Z2 the lower, 0 to -800.
    DrawLabelledDimension(drawing, 800, 650, 800, 0, kZ1, IDC_QP_Z1, -1);
    DrawLabelledDimension(drawing, 800, 0, 800, -800, kZ2, IDC_QP_Z2, -1);
    // A round area has a diameter alone, 200 long as drawn; a rectangle has width 150 and height
    // 200.
    if (IsLoadAreaCircular()) {
        DrawLabelledDimension(drawing, 250, -100, 250, 100, kD, IDC_QP_D, -1);
    } else {
        DrawLabelledDimension(drawing, -75, -250, 75, -250, kB, IDC_QP_B, -1);
        DrawLabelledDimension(drawing, 225, 100, 225, -100, kH, IDC_QP_H, -1);
    }
    PopPens(drawing);
}
