#include "programs/qvpunch/ui/GjenFigureDrawing.h"

#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvTextPlaces.h"
#include "platform/base/CString.h"
#include "platform/base/GdiTypes.h"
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

// The room between an axis and a tick's label, as a share of a line of
// text (the tick's own length).
constexpr double kTickRoom = 0.5;

// Notes the box of the measure or label written with the format, its
// length along x (across: along y) and a line's height as the surface
// tells them; nothing when it cannot.
void NoteText(CQvDrawing& drawing, CQvTextPlaces* places, const char* format, float value, double x, double y,
              UINT align, bool across = false)
{
    if (!places)
        return;
    CString text;
    text.Format(format, static_cast<double>(value));
    const double length = drawing.TextModelLength(text);
    const double height = drawing.TextModelHeight();
    if (!(length > 0.0) || !(height > 0.0))
        return;
    if (!across) {
        places->Take(CQvTextPlaces::BoxAt(x, y, length, height, align));
        return;
    }
    // Written up along a vertical line, left of it: its length runs along
    // y, its height to the left.
    const CQvTextPlaces::Box along = CQvTextPlaces::BoxAt(y, -x, length, height, align);
    places->Take({-along.top, along.left, -along.bottom, along.right});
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

void DrawXTick(CQvDrawing& drawing, const CQvPoint& axis, float x, float y, CQvTextPlaces* places)
{
    PushLayerPen(drawing, PS_SOLID, QP_LAYER_DIMENSION_LINES);
    drawing.DrawScale(axis.x, axis.y, x, axis.y, axis.x, x, kFormat, kTickFlags);
    drawing.PopPen();
    // Its label stands under the axis, centred on the tick.
    NoteText(drawing, places, kFormat, x, x, axis.y - kTickRoom * drawing.TextModelHeight(), TA_CENTER | TA_TOP);
    PushLayerPen(drawing, PS_DASH, QP_LAYER_DIMENSION_LINES);
    drawing.MoveTo(x, axis.y);
    drawing.LineTo(x, y);
    drawing.PopPen();
}

void DrawZTick(CQvDrawing& drawing, const CQvPoint& axis, float x, float y, CQvTextPlaces* places)
{
    PushLayerPen(drawing, PS_SOLID, QP_LAYER_DIMENSION_LINES);
    drawing.DrawScale(axis.x, axis.y, axis.x, y, ZOf(axis.y), ZOf(y), kFormat, kTickFlags);
    drawing.PopPen();
    // Its label stands left of the axis, its middle at the tick.
    const double line = drawing.TextModelHeight();
    NoteText(drawing, places, kFormat, ZOf(y), axis.x - kTickRoom * line, y + line / 2.0, TA_RIGHT | TA_TOP);
    PushLayerPen(drawing, PS_DASH, QP_LAYER_DIMENSION_LINES);
    drawing.MoveTo(axis.x, y);
    drawing.LineTo(x, y);
    drawing.PopPen();
}

void DrawSizeDimensions(CQvDrawing& drawing, bool circle, float x, float y, float h, float b, float d, float u,
                        CQvTextPlaces* places)
{
    // Each measure stands over the middle of its line (h up along its
    // line, left of it).
    PushLayerPen(drawing, PS_SOLID, QP_LAYER_DIMENSION_LINES);
    if (circle) {
        const float below = y - d / 2 - u;
        drawing.DrawDimension(x - d / 2, below, x + d / 2, below, d, kFormat, kDimensionFlags);
        NoteText(drawing, places, kFormat, d, x, below, TA_CENTER | TA_BOTTOM);
    } else {
        const float below = y - h / 2 - u;
        drawing.DrawDimension(x - b / 2, below, x + b / 2, below, b, kFormat, kDimensionFlags);
        NoteText(drawing, places, kFormat, b, x, below, TA_CENTER | TA_BOTTOM);
        const float right = x + b / 2 + u;
        drawing.DrawDimension(right, y + h / 2, right, y - h / 2, h, kFormat, kDimensionFlags);
        NoteText(drawing, places, kFormat, h, right, y, TA_CENTER | TA_BOTTOM, true);
    }
    drawing.PopPen();
}
