#include "programs/qvpunch/ui/GjenFigureDrawing.h"

#include "framework/model/CQvDrawing.h"
#include "programs/qvpunch/ui/PunchLayers.h"

namespace {

// Only the end tick, labelled.
constexpr int kTickFlags = 34;
// A dimension line with its measure.
constexpr int kDimensionFlags = 35;
constexpr const char* kFormat = "%.0f";

// The z of a drawing's y: minus y, a zero never negative (so that its
// label is never "-0").
float ZOf(float y)
{
    return y == 0.0f ? 0.0f : -y;
}

} // namespace

void PushLayerPen(CQvDrawing& drawing, int style, int layer)
{
    drawing.PushPenStyle(style, 0, PunchLayerColour(layer), TRUE);
}

void PushLayerBrush(CQvDrawing& drawing, int layer)
{
    drawing.PushBrush(PunchLayerColour(layer), TRUE);
}

void DrawXTick(CQvDrawing& drawing, const CQvPoint& axis, float x, float y)
{
    PushLayerPen(drawing, PS_SOLID, QP_LAYER_DIMENSION_LINES);
    drawing.DrawScale(axis.x, axis.y, x, axis.y, axis.x, x, kFormat, kTickFlags);
    drawing.PopPen();
    PushLayerPen(drawing, PS_DASH, QP_LAYER_DIMENSION_LINES);
    drawing.MoveTo(x, axis.y);
    drawing.LineTo(x, y);
    drawing.PopPen();
}

void DrawZTick(CQvDrawing& drawing, const CQvPoint& axis, float x, float y)
{
    PushLayerPen(drawing, PS_SOLID, QP_LAYER_DIMENSION_LINES);
    drawing.DrawScale(axis.x, axis.y, axis.x, y, ZOf(axis.y), ZOf(y), kFormat, kTickFlags);
    drawing.PopPen();
    PushLayerPen(drawing, PS_DASH, QP_LAYER_DIMENSION_LINES);
    drawing.MoveTo(axis.x, y);
    drawing.LineTo(x, y);
    drawing.PopPen();
}

void DrawSizeDimensions(CQvDrawing& drawing, bool circle, float x, float y, float h, float b, float d, float u)
{
    PushLayerPen(drawing, PS_SOLID, QP_LAYER_DIMENSION_LINES);
    if (circle) {
        const float below = y - d / 2 - u;
        drawing.DrawDimension(x - d / 2, below, x + d / 2, below, d, kFormat, kDimensionFlags);
    } else {
        const float below = y - h / 2 - u;
        drawing.DrawDimension(x - b / 2, below, x + b / 2, below, b, kFormat, kDimensionFlags);
        const float right = x + b / 2 + u;
        drawing.DrawDimension(right, y + h / 2, right, y - h / 2, h, kFormat, kDimensionFlags);
    }
    drawing.PopPen();
}
