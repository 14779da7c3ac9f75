#include "programs/qvpunch/ui/CPlatekanterFigObj.h"

#include "framework/model/CQvDrawing.h"
#include "platform/base/StringTable.h"
#include "programs/qvpunch/ui/CGjenFigure.h"
#include "programs/qvpunch/ui/CPlatekantDrawObject.h"
#include "programs/qvpunch/ui/PunchLayers.h"
#include "programs/qvpunch/ui/GjenFigureDrawing.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPlatekanterFigObj, CQvFigureObject)

namespace {

// A labelled arrow with its text at the end point.
constexpr int kLabelAtEnd = 256;
// "Xu (mm)" and "Zu (mm)".
constexpr UINT kXAxisLabel = 1282;
constexpr UINT kZAxisLabel = 1286;

// An axis label with the unit of its string, e.g. "Xu (mm)".
CString AxisLabel(UINT label)
{
    return LoadStringText(label) + " (" + LoadStringText(label + 1) + ")";
}

} // namespace

CGjenFigure* CPlatekanterFigObj::GetGjenFigure() const
{
    return dynamic_cast<CGjenFigure*>(GetFigure());
}

void CPlatekanterFigObj::GetPlateExtents(float& left, float& right, float& bottom, float& top) const
{
    const CGjenFigure* figure = GetGjenFigure();
    const GjenFigureFrame frame = figure ? figure->GetPrintFrame() : GjenFigureFrame{};
    left = static_cast<float>(frame.left);
    right = static_cast<float>(frame.right);
    top = static_cast<float>(-frame.top);
    bottom = static_cast<float>(-frame.bottom);
    if (!figure)
        return;
    if (figure->HasWindow()) {
        // In the window a side without an edge goes on to the end of the
        // plan, however far the plan has grown.
        const CQvPoint& origin = figure->GetModelOrigin();
        const CQvSize& extent = figure->GetModelExtent();
        left = std::min(left, -origin.x);
        right = std::max(right, extent.cx - origin.x);
        top = std::max(top, origin.y);
        bottom = std::min(bottom, origin.y - extent.cy);
    }
    if (const CPlatekantDrawObject* edge = figure->GetEdge(QP_EDGE_X1))
        left = edge->GetDistance();
    if (const CPlatekantDrawObject* edge = figure->GetEdge(QP_EDGE_X2))
        right = edge->GetDistance();
    if (const CPlatekantDrawObject* edge = figure->GetEdge(QP_EDGE_Z1))
        top = -edge->GetDistance();
    if (const CPlatekantDrawObject* edge = figure->GetEdge(QP_EDGE_Z2))
        bottom = -edge->GetDistance();
}

void CPlatekanterFigObj::DrawAxisCross(CQvDrawing& drawing)
{
    const CGjenFigure* figure = GetGjenFigure();
    if (!figure)
        return;
    const CQvPoint axis = figure->GetAxisPoint();
    const GjenFigureFrame& frame = figure->GetPrintFrame();
    PushLayerPen(drawing, PS_SOLID, QP_LAYER_AXIS_LINES);
    drawing.PushTextColor(PunchLayerColour(QP_LAYER_AXIS_TEXT), TRUE);
    drawing.DrawArrowLabel(axis.x, axis.y, static_cast<float>(frame.right), axis.y, AxisLabel(kXAxisLabel),
                           kLabelAtEnd);
    drawing.DrawArrowLabel(axis.x, axis.y, axis.x, static_cast<float>(-frame.bottom), AxisLabel(kZAxisLabel),
                           kLabelAtEnd);
    drawing.PopTextColor();
    drawing.PopPen();
}

void CPlatekanterFigObj::Draw(CQvDrawing* surface)
{
    if (!surface)
        return;
    const CGjenFigure* figure = GetGjenFigure();
    float left = 0, right = 0, bottom = 0, top = 0;
    GetPlateExtents(left, right, bottom, top);
    PushLayerPen(*surface, PS_NULL, QP_LAYER_SLAB);
    PushLayerBrush(*surface, QP_LAYER_SLAB);
    surface->Rectangle(left, top, right, bottom);
    surface->PopBrush();
    surface->PopPen();
    // The axis cross over the plate: its labels stand at the plate's
    // corners and would be covered by it.
    if (figure && !figure->HasWindow())
        DrawAxisCross(*surface);
    CQvFigureObject::Draw(surface);
}
