/*
 * Draws the plan that the input sketches have in common: a plate, its two axes and a load area
 * that is round or rectangular after the document. Draw clears the window, chooses the layout from
 * its size and hands over to DrawSketch, which sets up the figure and calls DrawElements for what
 * a subclass adds. Pens, brushes and text colours are pushed and popped in pairs, so each part
 * starts from the state the one before it found. Subclasses share the dimension and highlight
 * helpers, and their coordinates are those of the model, with the load area's centre at 0, 0.
 */
#include "programs/qvpunch/ui/CGjenTegneInfo.h"

#include "concrete/plates/CQvGeoFlate.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "framework/app/CQvWinApp.h"
#include "framework/app/CVrkDocument.h"
#include "framework/graphics/CClientDCDrawing.h"
#include "framework/model/CQvDrawing.h"
#include "platform/base/StringTable.h"
#include "platform/gdi/CDC.h"
#include "platform/window/CWnd.h"
#include "programs/qvpunch/ui/PunchLayers.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"

#include <iterator>

IMPLEMENT_DYNCREATE(CGjenTegneInfo, CTegneInfo)

namespace {

// The placed figure of the two layouts: figure width and height, margins,
// the origin, the model's width and height, and the printer's flags.
struct Placement {
    int width, height, marginX, marginY;
    float originX, originY, modelWidth, modelHeight;
    int flags;
};
// Before margins the model is four times the figure in both directions, 4000 / 1000 and 2000 /
// 500, and the tall layout swaps the two. A change to one extent alone would distort the sketch.
constexpr Placement kWide{1000, 500, 40, 40, 1000, 1000, 4000, 2000, 52};
constexpr Placement kTall{500, 1000, 40, 40, 1000, 1000, 2000, 4000, 52};

// The flags of the labelled dimension lines.
constexpr int kDimensionFlags = 35;
// The flag of a labelled arrow with its text at the end point.
constexpr int kLabelAtEnd = 256;

// The plate and the load area of the sketch.
const CQvPoint kPlate[] = {{-800, -800}, {-800, 650}, {650, 650}, {650, -800}, {-800, -800}};
// The circle's diameter of 200 equals the rectangle's height; the rectangle is 150 wide. The
// geometry sketch places its dimension lines by these sizes with numbers of its own.
constexpr float kCircleRadius = 100.0f;
constexpr float kRectHalfWidth = 75.0f;
constexpr float kRectHalfHeight = 100.0f;

} // namespace

bool CGjenTegneInfo::IsLoadAreaCircular() const
{
    const CVrkDocument* document = GetDocument();
    const CQvGjennomKjor* run = document ? dynamic_cast<CQvGjennomKjor*>(document->GetRootRecord()) : nullptr;
    const CStatGjenPlate* model = run ? run->GetPlateModel() : nullptr;
    const CQvLastflateRec* area = model ? model->GetLoadArea() : nullptr;
    const CQvGeoFlate* shape = area ? area->GetShape() : nullptr;
    // Any missing link in the chain from document to shape gives false, and so the rectangular
    // area.
    return shape && shape->GetInt(GF_KIND) != 0;
}

void CGjenTegneInfo::Draw(CWnd* window)
{
    // A missing window or an empty client area leaves nothing to draw on, and an empty one has no
    // meaningful layout.
    if (!window || !window->GetSafeHwnd())
        return;
    CRect client;
    window->GetClientRect(&client);
    if (client.IsRectEmpty())
        return;
    CClientDCDrawing drawing(window);
    // The window's picture goes first: the sketch is drawn afresh, also
    // while the window paints itself.
    if (CDC* dc = drawing.GetDC()) {
        const CQvWinApp* app = QvGetApp();
        // White stands in when there is no application object to give the colour.
        dc->FillSolidRect(&client, app ? app->GetUiColor5() : RGB(255, 255, 255));
    }
    DrawSketch(drawing, IsWide(client.Width(), client.Height()));
}

void CGjenTegneInfo::DrawSketch(CQvDrawing& drawing, bool wide)
{
    // The same placement gives the figure its size and later tells DrawElements which layout is in
    // use.
    const Placement& p = wide ? kWide : kTall;
    drawing.BeginFigure(p.width, p.height, p.marginX, p.marginY, p.originX, p.originY, p.modelWidth, p.modelHeight,
                        p.flags);
    // The plate.
    drawing.PushPenStyle(PS_SOLID, 0, PunchLayerColour(QP_LAYER_OUTLINE), TRUE);
    drawing.PushBrush(PunchLayerColour(QP_LAYER_SLAB), TRUE);
    // The outline has five points because the first corner is repeated to close it.
    drawing.Polygon(kPlate, static_cast<int>(std::size(kPlate)));
    drawing.PopBrush();
    drawing.PopPen();
    // The axes.
    drawing.PushPenStyle(PS_SOLID, 0, PunchLayerColour(QP_LAYER_AXIS_LINES), TRUE);
    drawing.PushTextColor(PunchLayerColour(QP_LAYER_AXIS_TEXT), TRUE);
    drawing.DrawArrowLabel(0, 0, 650, 0, "X", kLabelAtEnd);
    // Z points towards negative y, so a distance along Z is drawn downwards from the centre.
    drawing.DrawArrowLabel(0, 0, 0, -650, "Z", kLabelAtEnd);
    drawing.PopTextColor();
    drawing.PopPen();
    // The load area.
    drawing.PushPenStyle(PS_SOLID, 0, PunchLayerColour(QP_LAYER_OUTLINE), TRUE);
    drawing.PushBrush(PunchLayerColour(QP_LAYER_LOAD_AREAS), TRUE);
    // The shape is asked for at each drawing, so a changed load area shows at the next one.
    if (IsLoadAreaCircular())
        drawing.Ellipse(-kCircleRadius, kCircleRadius, kCircleRadius, -kCircleRadius);
    else
        drawing.Rectangle(-kRectHalfWidth, kRectHalfHeight, kRectHalfWidth, -kRectHalfHeight);
    drawing.PopBrush();
    drawing.PopPen();
    // The subclass draws after the plate and the load area, and so on top of them. It gets 1000 by
    // 500 or 500 by 1000, not the window's size.
    DrawElements(drawing, p.width, p.height);
    // Ends a highlight that a subclass may have left on, before the figure is closed.
    EndHighlight(drawing);
    drawing.EndFigure();
}

// Empty on purpose of use: the base class alone shows the bare plan.
void CGjenTegneInfo::DrawElements(CQvDrawing&, int, int) {}

void CGjenTegneInfo::PushDimensionPens(CQvDrawing& drawing)
{
    drawing.PushPenStyle(PS_SOLID, 0, PunchLayerColour(QP_LAYER_DIMENSION_LINES), TRUE);
    drawing.PushTextColor(PunchLayerColour(QP_LAYER_DIMENSION_TEXT), TRUE);
}

void CGjenTegneInfo::PopPens(CQvDrawing& drawing)
{
    // Reverse order of PushDimensionPens; the two must be called in pairs.
    drawing.PopTextColor();
    drawing.PopPen();
}

void CGjenTegneInfo::DrawLabelledDimension(CQvDrawing& drawing, float x1, float y1, float x2, float y2, UINT label,
                                           int control, int subId)
{
    // The highlight must be set before the line is drawn and ended after it, or the following
    // lines would take the colour too. Callers pass -1 as subId for a control that is not a grid.
    HighlightSelected(&drawing, control, subId, FALSE);
    drawing.DrawDimension(x1, y1, x2, y2, 0.0f, LoadStringText(label), kDimensionFlags);
    EndHighlight(drawing);
}
