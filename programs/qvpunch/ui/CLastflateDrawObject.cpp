/*
 * Draws the load area about the origin and turns a drag of its handles into new sizes.
 * ResizeSymmetric works out the sizes from the corner offsets, and OnResized hands those that
 * changed to the figure; the object's own sizes are not touched there, but come in through the
 * constructor or SetValue. The dimensions and ticks are drawn only when the figure has no window.
 */
#include "programs/qvpunch/ui/CLastflateDrawObject.h"

#include "framework/model/CQvDrawing.h"
#include "programs/qvpunch/ui/CGjenFigure.h"
#include "programs/qvpunch/ui/PunchLayers.h"
#include "programs/qvpunch/ui/GjenFigureDrawing.h"

IMPLEMENT_DYNAMIC(CLastflateDrawObject, CQvDrawObject)

namespace {

// Selectable, not movable, the handles at the four side middles.
constexpr DWORD kFlags = 0x10AA;

// The new size from a half size: twice it when above 0, else 0, the half
// size snapped first when the view snaps.
float SizeOf(float half, const CGjenFigure* figure)
{
    // Snapping works on the half size because that is where the side lies, measured from the
    // centre. The full size is then twice a grid value.
    if (figure && figure->IsSnapping())
        half = figure->Snap(half);
    return half > 0.0f ? 2.0f * half : 0.0f;
}

} // namespace

GjenResize ResizeSymmetric(bool circle, float h, float b, float d, const CQvSize& topLeft, const CQvSize& bottomRight,
                           const CGjenFigure* figure)
{
    GjenResize result;
    // One dragged side counts for both, as its offset goes into the half size. With b = 400 and
    // the right side moved by 50, the half width is 250 and the new b is 500; moving the left side
    // by -50 gives the same.
    float halfWidth = (circle ? d : b) / 2.0f;
    float halfHeight = (circle ? d : h) / 2.0f;
    if (topLeft.cx != 0.0f) {
        halfWidth -= topLeft.cx;
        result.widthChanged = true;
    }
    if (bottomRight.cx != 0.0f) {
        halfWidth += bottomRight.cx;
        result.widthChanged = true;
    }
    if (topLeft.cy != 0.0f) {
        // y points upwards, so a positive offset at the top enlarges the shape, while at the
        // bottom it shrinks it.
        halfHeight += topLeft.cy;
        result.heightChanged = true;
    }
    if (bottomRight.cy != 0.0f) {
        halfHeight -= bottomRight.cy;
        result.heightChanged = true;
    }
    // Both sizes are computed even when only one side moved, and snapping may alter the untouched
    // one; callers must look at the changed flags first.
    result.width = SizeOf(halfWidth, figure);
    result.height = SizeOf(halfHeight, figure);
    // A circle has one size, d, whichever side moved.
    if (circle) {
        // The width wins if both changed. For d = 300 with the top moved up by 25, only the height
        // changed, and d becomes 350.
        const float d = result.widthChanged ? result.width : result.height;
        result.width = d;
        result.height = d;
    }
    return result;
}

CLastflateDrawObject::CLastflateDrawObject(int shape, float h, float b, float d)
    : CQvDrawObject(kFlags, 0), m_nShape(shape), m_h(h), m_b(b), m_d(d)
{
}

CGjenFigure* CLastflateDrawObject::GetGjenFigure() const
{
    return dynamic_cast<CGjenFigure*>(GetFigure());
}

void CLastflateDrawObject::SetValue(int column, float value)
{
    switch (column) {
    case 0: m_nShape = static_cast<int>(value); break;
    case 1: m_h = value; break;
    case 2: m_b = value; break;
    case 3: m_d = value; break;
    default: break;
    }
}

void CLastflateDrawObject::OnDraw(CQvDrawing* surface)
{
    if (!surface)
        return;
    PushLayerPen(*surface, PS_SOLID, QP_LAYER_OUTLINE);
    PushLayerBrush(*surface, QP_LAYER_LOAD_AREAS);
    // The top edge is the positive y value, as the drawing's y axis points upwards.
    if (IsCircle())
        surface->Ellipse(-m_d / 2, m_d / 2, m_d / 2, -m_d / 2);
    else
        surface->Rectangle(-m_b / 2, m_h / 2, m_b / 2, -m_h / 2);
    surface->PopBrush();
    surface->PopPen();
    CGjenFigure* figure = GetGjenFigure();
    if (!figure || figure->HasWindow())
        return;
    surface->PushTextColor(PunchLayerColour(QP_LAYER_DIMENSION_TEXT), TRUE);
    const CQvPoint axis = figure->GetAxisPoint();
    DrawXTick(*surface, axis, 0.0f, 0.0f, figure->GetTextPlaces());
    DrawZTick(*surface, axis, 0.0f, 0.0f, figure->GetTextPlaces());
    DrawSizeDimensions(*surface, IsCircle(), 0.0f, 0.0f, m_h, m_b, m_d, 0.05f * figure->GetLargerExtent(),
                       figure->GetTextPlaces());
    surface->PopTextColor();
}

void CLastflateDrawObject::OnResized(const CQvSize& topLeftOffset, const CQvSize& bottomRightOffset)
{
    CGjenFigure* figure = GetGjenFigure();
    if (!figure)
        return;
    const GjenResize size = ResizeSymmetric(IsCircle(), m_h, m_b, m_d, topLeftOffset, bottomRightOffset, figure);
    if (IsCircle()) {
        if (size.widthChanged || size.heightChanged) {
            figure->SetLoadAreaD(size.widthChanged ? size.width : size.height);
            // The first number is the value's column as in SetValue: 3 for d, and below 2 for b
            // and 1 for h.
            figure->RefreshPiece(3, 0);
        }
        return;
    }
    if (size.widthChanged) {
        figure->SetLoadAreaB(size.width);
        figure->RefreshPiece(2, 0);
    }
    if (size.heightChanged) {
        figure->SetLoadAreaH(size.height);
        figure->RefreshPiece(1, 0);
    }
}

void CLastflateDrawObject::ShowProperties()
{
    if (CGjenFigure* figure = GetGjenFigure())
        figure->ShowLoadAreaProperties();
}
