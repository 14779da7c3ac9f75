/*
 * Paints the sketches beside the input and result forms and gives their layers a common set of
 * drawing steps. Draw clears the window and passes its size to DrawSketch, which sets the frame
 * and draws the picture first and the layer on top. A layer pushes its pens, opens each element
 * with BeginElement, and finishes with EndElement and PopPens. The factories at the end choose the
 * sketch class by model.
 */
#include "programs/qvsoil/ui/CGeoTegneInfo.h"

#include "framework/app/CQvWinApp.h"
#include "framework/app/CVrkWinApp.h"
#include "framework/graphics/CClientDCDrawing.h"
#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvPoint.h"
#include "platform/base/StringTable.h"
#include "platform/gdi/CDC.h"
#include "platform/window/CWnd.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "programs/qvsoil/model/SoilStrings.h"

IMPLEMENT_DYNAMIC(CGeoTegneInfo, CTegneInfo)

namespace {

// The colour entries the sketches use.
constexpr int kOutlineSlot = 5;
constexpr int kLoadSlot = 4;
constexpr int kDimensionLineSlot = 9;
constexpr int kDimensionTextSlot = 10;
constexpr int kBarSlot = 13;

// The flags of a labelled dimension line, and of an arrow with its label
// at the end point.
constexpr int kDimensionFlags = 35;
// Arrow passes this even when its label is empty.
constexpr int kLabelAtEnd = 256;

// The labels of the effective width and of the eccentricity.
constexpr UINT kEffectiveWidthLabel = 1730;
constexpr UINT kEccentricityLabel = 1770;

} // namespace

// The application's colour table goes first; the fixed colours serve only when the application is
// not a CVrkWinApp. Slots 5, 9 and 10 have no case of their own and come out black.
COLORREF CGeoTegneInfo::Colour(int slot)
{
    if (const auto* app = dynamic_cast<const CVrkWinApp*>(AfxGetApp()))
        return app->GetTableColor(slot);
    switch (slot) {
    case 1:
        return RGB(255, 128, 0);
    case 2:
        return RGB(192, 192, 192);
    case 4:
        return RGB(128, 0, 128);
    case 6:
    case 13:
        return RGB(128, 64, 0);
    default:
        return RGB(0, 0, 0);
    }
}

void CGeoTegneInfo::Draw(CWnd* window)
{
    if (!window || !window->GetSafeHwnd())
        return;
    CRect client;
    window->GetClientRect(&client);
    // A minimized or collapsed pane has no area to scale the figure to.
    if (client.IsRectEmpty())
        return;
    CClientDCDrawing drawing(window);
    if (CDC* dc = drawing.GetDC()) {
        const CQvWinApp* app = QvGetApp();
        dc->FillSolidRect(&client, app ? app->GetUiColor5() : RGB(255, 255, 255));
    }
    DrawSketch(drawing, client.Width(), client.Height());
}

void CGeoTegneInfo::DrawSketch(CQvDrawing& drawing, int width, int height)
{
    // Each drawing starts with no highlight in force, whatever the last one left.
    m_bHighlighting = FALSE;
    const SketchFrame frame = GetFrame(width, height);
    drawing.BeginFigure(frame.deviceWidth, frame.deviceHeight, 40, 40, frame.left, frame.bottom, frame.width,
                        frame.height, 52);
    drawing.PushPenStyle(PS_SOLID, -1, Colour(kOutlineSlot), TRUE);
    DrawPicture(drawing, frame);
    DrawLayer(drawing, frame.width, frame.height);
    // Closes an element the layer may have left open, while the outline pen is still on the stack.
    EndElement(drawing);
    drawing.PopPen();
    drawing.EndFigure();
}

void CGeoTegneInfo::DrawLayer(CQvDrawing&, float, float) {}

// Ends the element before it, so a layer calls EndElement itself only after its last one. The keys
// are alternatives for the same element: the first is passed with keep FALSE, the rest with TRUE.
void CGeoTegneInfo::BeginElement(CQvDrawing& drawing, std::initializer_list<SketchKey> keys)
{
    EndElement(drawing);
    BOOL keep = FALSE;
    for (const SketchKey& key : keys) {
        HighlightSelected(&drawing, key.id, key.sub, keep);
        keep = TRUE;
    }
}

void CGeoTegneInfo::EndElement(CQvDrawing& drawing)
{
    // The ids -1 stand for no field, which ends the highlight.
    HighlightSelected(&drawing, -1, -1, FALSE);
}

// The load is centred off the middle by the eccentricity, so the width that carries is shorter by
// twice that. The strip's 2000 with 200 gives 1600: the hatching runs from x 0 to 1600, and the
// eccentricity is measured from 800, the middle of that part, to 1000, the middle of the footing.
void CGeoTegneInfo::DrawEffectiveWidth(CQvDrawing& drawing, float width, float thickness, float eccentricity)
{
    const float effective = width - 2 * eccentricity;
    drawing.PushPenStyle(PS_SOLID, -1, Colour(4), TRUE);
    Hatched(drawing, 0, -300, effective, 0, 1);
    drawing.PopPen();
    PushDimensionPens(drawing);
    BeginElement(drawing, {{2225, 1728}, {2158, 1728}});
    Dimension(drawing, 0, -450, effective, -450, effective, kEffectiveWidthLabel);
    BeginElement(drawing, {{2225, 1768}});
    Dimension(drawing, width / 2 - eccentricity, thickness + 200, width / 2, thickness + 200, eccentricity,
              kEccentricityLabel);
    EndElement(drawing);
    PopPens(drawing);
}

void CGeoTegneInfo::Dimension(CQvDrawing& drawing, float x1, float y1, float x2, float y2, float value, UINT label,
                              int textAt)
{
    // The label's placement bits from textAt are added to the common flags.
    drawing.DrawDimension(x1, y1, x2, y2, value, LoadStringText(label), kDimensionFlags | textAt);
}

// Label 0 means an arrow without text; ArrowLabelAt uses this to place the text itself.
void CGeoTegneInfo::Arrow(CQvDrawing& drawing, float x1, float y1, float x2, float y2, UINT label)
{
    drawing.DrawArrowLabel(x1, y1, x2, y2, label ? static_cast<const char*>(LoadStringText(label)) : "",
                           kLabelAtEnd);
}

// The label stands at the arrow's start, not its head. TA_RIGHT puts the text left of that point.
// A vertical arrow has the text hang below the point, any other has it stand above. The strip's
// shear arrow from (540, -200) up to (540, 0) thus has its label under the tail, to the left.
void CGeoTegneInfo::SideArrow(CQvDrawing& drawing, float x1, float y1, float x2, float y2, UINT label, bool toLeft)
{
    const bool vertical = x1 == x2;
    ArrowLabelAt(drawing, x1, y1, x2, y2, label, x1, y1, (toLeft ? TA_RIGHT : TA_LEFT) | (vertical ? TA_TOP : TA_BOTTOM));
}

void CGeoTegneInfo::ArrowLabelAt(CQvDrawing& drawing, float x1, float y1, float x2, float y2, UINT label, float x,
                                 float y, UINT align)
{
    Arrow(drawing, x1, y1, x2, y2, 0);
    drawing.PushTextAlign(align, TRUE);
    // Transparent, so the text does not blot out lines behind it.
    drawing.PushBkMode(TRANSPARENT, TRUE);
    drawing.TextOut(x, y, LoadStringText(label));
    drawing.PopBkMode();
    drawing.PopTextAlign();
}

// The arc runs between the rightmost point of the circle and its top. The arrowhead is drawn
// apart: with centre (750, 2250) and radius 250 the end is (750, 2500), where the strip's moment
// arrow starts.
void CGeoTegneInfo::MomentArc(CQvDrawing& drawing, float cx, float cy, float r)
{
    drawing.Arc(cx - r, cy + r, cx + r, cy - r, cx + r, cy, cx, cy + r);
}

void CGeoTegneInfo::Bar(CQvDrawing& drawing, float x1, float y1, float x2, float y2, float hook)
{
    // The hooks stand across the bar: up or down along a horizontal bar,
    // sideways along another.
    const bool horizontal = y1 == y2;
    // The sign of the hook gives its side. A bar from (60, 60) to (1940, 60) with hook 150 goes
    // through (60, 210), (60, 60), (1940, 60) and (1940, 210); with -150 both ends would turn
    // down.
    const float hx = horizontal ? 0.0f : hook;
    const float hy = horizontal ? hook : 0.0f;
    const CQvPoint points[] = {{x1 + hx, y1 + hy}, {x1, y1}, {x2, y2}, {x2 + hx, y2 + hy}};
    drawing.Polyline(points, 4);
}

void CGeoTegneInfo::Hatched(CQvDrawing& drawing, float x1, float y1, float x2, float y2, int hatch)
{
    // SetBrush with TRUE is undone by PopBrush; the rectangle's outline takes the pen the caller
    // has pushed.
    drawing.SetBrush(hatch, Colour(kLoadSlot), TRUE);
    drawing.Rectangle(x1, y1, x2, y2);
    drawing.PopBrush();
}

void CGeoTegneInfo::Line(CQvDrawing& drawing, float x1, float y1, float x2, float y2)
{
    drawing.MoveTo(x1, y1);
    drawing.LineTo(x2, y2);
}

void CGeoTegneInfo::WaterMark(CQvDrawing& drawing, float x, float y, float size)
{
    // A triangle standing on its point at the water level; the first point is repeated to close
    // the polyline.
    const CQvPoint mark[] = {{x - size, y + size}, {x, y}, {x + size, y + size}, {x - size, y + size}};
    drawing.Polyline(mark, 4);
}

// This and the two methods after it push one pen and one text colour, and each call needs one
// PopPens.
void CGeoTegneInfo::PushDimensionPens(CQvDrawing& drawing)
{
    drawing.PushPenStyle(PS_SOLID, -1, Colour(kDimensionLineSlot), TRUE);
    drawing.PushTextColor(Colour(kDimensionTextSlot), TRUE);
}

void CGeoTegneInfo::PushLoadPens(CQvDrawing& drawing)
{
    drawing.PushPenStyle(PS_SOLID, -1, Colour(kLoadSlot), TRUE);
    drawing.PushTextColor(Colour(kDimensionTextSlot), TRUE);
}

void CGeoTegneInfo::PushBarPens(CQvDrawing& drawing)
{
    drawing.PushPenStyle(PS_SOLID, 2, Colour(kBarSlot), TRUE);
    drawing.PushTextColor(Colour(kDimensionTextSlot), TRUE);
}

void CGeoTegneInfo::PopPens(CQvDrawing& drawing)
{
    // Taken off in the reverse order of the pushes.
    drawing.PopTextColor();
    drawing.PopPen();
}

namespace {

// Only the class of the given model is created, and the caller takes over the object; any other
// model gives null.
template <class Wall, class Footing, class Strip>
CTegneInfo* CreateOfModel(int model)
{
    switch (model) {
    case GT_MODEL_WALL:
        return new Wall;
    case GT_MODEL_FOOTING:
        return new Footing;
    case GT_MODEL_STRIP:
        return new Strip;
    default:
        return nullptr;
    }
}

} // namespace

CTegneInfo* CreateGeoStarInfo(int model)
{
    return CreateOfModel<CGStotteTegneInfoStar, CGFundamTegneInfoStar, CGStripeTegneInfoStar>(model);
}

CTegneInfo* CreateGeoKapasInfo(int model)
{
    return CreateOfModel<CGStotteTegneInfoKapas, CGFundamTegneInfoKapas, CGStripeTegneInfoKapas>(model);
}

CTegneInfo* CreateGeoBerLastInfo(int model)
{
    return CreateOfModel<CGStotteTegneInfoBerLast, CGFundamTegneInfoBerLast, CGStripeTegneInfoBerLast>(model);
}
