/*
 * Draws one plate edge as a band and turns a drag into a new distance from the load area's centre.
 * The extents across the plate are fetched from the owning part at each drawing, so the band
 * follows the other edges. A move does not change the object's own distance; the result of
 * MovedDistance goes to the figure.
 */
#include "programs/qvpunch/ui/CPlatekantDrawObject.h"

#include "framework/model/CQvDrawing.h"
#include "programs/qvpunch/ui/CGjenFigure.h"
#include "programs/qvpunch/ui/CPlatekanterFigObj.h"
#include "programs/qvpunch/ui/PunchLayers.h"
#include "programs/qvpunch/ui/GjenFigureDrawing.h"

IMPLEMENT_DYNAMIC(CPlatekantDrawObject, CQvDrawObject)

namespace {

// Half the band's width, drawing units.
constexpr float kHalfBand = 2.0f;

} // namespace

DWORD CPlatekantDrawObject::FlagsOfKind(int kind)
{
    // The X edges lie at a fixed x, so they may move only left and right; the Z edges only up and
    // down.
    const bool alongX = kind == QP_EDGE_X1 || kind == QP_EDGE_X2;
    return QV_PIECE_SELECTABLE | (alongX ? (QV_PIECE_MOVE_LEFT | QV_PIECE_MOVE_RIGHT)
                                         : (QV_PIECE_MOVE_UP | QV_PIECE_MOVE_DOWN));
}

CPlatekantDrawObject::CPlatekantDrawObject(int kind, float distance)
    : CQvDrawObject(FlagsOfKind(kind), 0), m_nKind(kind), m_distance(distance)
{
}

CGjenFigure* CPlatekantDrawObject::GetGjenFigure() const
{
    return dynamic_cast<CGjenFigure*>(GetFigure());
}

void CPlatekantDrawObject::OnDraw(CQvDrawing* surface)
{
    if (!surface)
        return;
    // Without such a part the extents of the last drawing are kept.
    if (const auto* part = dynamic_cast<CPlatekanterFigObj*>(GetPart()))
        part->GetPlateExtents(m_left, m_right, m_bottom, m_top);
    CGjenFigure* figure = GetGjenFigure();
    const bool window = figure && figure->HasWindow();
    PushLayerPen(*surface, PS_SOLID, QP_LAYER_OUTLINE);
    PushLayerBrush(*surface, QP_LAYER_OUTLINE);
    if (IsAlongZ())
        surface->Rectangle(m_distance - kHalfBand, m_top, m_distance + kHalfBand, m_bottom);
    else
        surface->Rectangle(m_left, -m_distance + kHalfBand, m_right, -m_distance - kHalfBand);
    surface->PopBrush();
    surface->PopPen();
    if (window) {
        // In a window the edge reports its distance to the figure, with 0 for the other direction,
        // and draws no tick.
        if (IsAlongZ())
            figure->SetExtents(m_distance, m_distance, 0.0f, 0.0f, FALSE);
        else
            figure->SetExtents(0.0f, 0.0f, m_distance, m_distance, FALSE);
        return;
    }
    if (!figure)
        return;
    surface->PushTextColor(PunchLayerColour(QP_LAYER_DIMENSION_TEXT), TRUE);
    const CQvPoint axis = figure->GetAxisPoint();
    if (IsAlongZ())
        DrawXTick(*surface, axis, m_distance, m_top, figure->GetTextPlaces());
    else
        DrawZTick(*surface, axis, m_left, -m_distance, figure->GetTextPlaces());
    surface->PopTextColor();
}

float CPlatekantDrawObject::MovedDistance(const CQvSize& offset) const
{
    const CGjenFigure* figure = GetGjenFigure();
    // An upward move lowers z: Z2 at 200 moved up by 30 comes to 170.
    float distance = IsAlongZ() ? m_distance + offset.cx : m_distance - offset.cy;
    if (figure && figure->IsSnapping())
        distance = figure->Snap(distance);
    const bool negativeSide = m_nKind == QP_EDGE_X1 || m_nKind == QP_EDGE_Z1;
    // The side is checked after snapping, so a snapped value cannot cross the centre either. X1 at
    // -100 moved by 150 would come to 50 and is set to 0.
    if (negativeSide && distance >= 0.0f)
        return 0.0f;
    if (!negativeSide && distance <= 0.0f)
        return 0.0f;
    return distance;
}

void CPlatekantDrawObject::OnMoved(const CQvSize& modelOffset)
{
    if (CGjenFigure* figure = GetGjenFigure())
        figure->SetEdgeDistance(CGjenFigure::SideOfKind(m_nKind), MovedDistance(modelOffset));
}

void CPlatekantDrawObject::ShowProperties()
{
    if (CGjenFigure* figure = GetGjenFigure())
        figure->ShowEdgeProperties(m_nKind);
}
