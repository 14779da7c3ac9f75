#include "programs/qvpunch/ui/CPlatekanterFigObj.h"

#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvTextPlaces.h"
#include "platform/base/GdiTypes.h"
#include "platform/base/StringTable.h"
#include "programs/qvpunch/ui/CGjenFigure.h"
#include "programs/qvpunch/ui/CPlatekantDrawObject.h"
#include "programs/qvpunch/ui/PunchLayers.h"
#include "programs/qvpunch/ui/GjenFigureDrawing.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPlatekanterFigObj, CQvFigureObject)

namespace {

// An axis arrow; its label over the arrow's line, ending at its end point;
// and a label written under a point, ending there.
constexpr int kAxisArrow = 0;
constexpr int kLabelOverEnd = ARROW_LABEL_AT_SECOND_ALONG | ARROW_NO_SHAFT | ARROW_NO_HEAD;
constexpr int kLabelUnderEnd = kLabelOverEnd | ARROW_LABEL_ON_LINE;
// The room between the frame and the caption of z, as a share of a line of
// text: clear of a tick's label at the frame's lower side.
constexpr double kCaptionRoom = 0.6;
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
    const auto right = static_cast<float>(frame.right);
    const auto bottom = static_cast<float>(-frame.bottom);
    PushLayerPen(drawing, PS_SOLID, QP_LAYER_AXIS_LINES);
    drawing.PushTextColor(PunchLayerColour(QP_LAYER_AXIS_TEXT), TRUE);
    drawing.DrawArrow(axis.x, axis.y, right, axis.y, kAxisArrow);
    drawing.DrawArrow(axis.x, axis.y, axis.x, bottom, kAxisArrow);
    // The captions stand outside the plate, where neither the values of
    // the failure lines (which hang below and right of their points on the
    // plate) nor the ticks' labels (under the upper side, left of the left
    // side) are written: "Xu (mm)" over the upper side at its right end,
    // "Zu (mm)" left of the left side under its lower end.
    const CString x = AxisLabel(kXAxisLabel);
    const CString z = AxisLabel(kZAxisLabel);
    const double line = drawing.TextModelHeight();
    const auto under = static_cast<float>(bottom - kCaptionRoom * line);
    drawing.DrawArrowLabel(axis.x, axis.y, right, axis.y, x, kLabelOverEnd);
    drawing.DrawArrowLabel(axis.x - 1.0f, under, axis.x, under, z, kLabelUnderEnd);
    if (CQvTextPlaces* places = figure->GetTextPlaces(); places && line > 0.0) {
        places->Take(CQvTextPlaces::BoxAt(right, axis.y, drawing.TextModelLength(x), line, TA_RIGHT | TA_BOTTOM));
        places->Take(CQvTextPlaces::BoxAt(axis.x, under, drawing.TextModelLength(z), line, TA_RIGHT | TA_TOP));
    }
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
