/*
 * Draws the column sketches: DrawSketch puts the section at the given corner, DrawColumnPiece adds
 * the shared elevation at the origin, and the virtual DrawLabels comes last. The Geom kinds
 * override only the labels. There each LightElement call ends the highlight before it, so a group
 * covers the dimensions up to the next call.
 */
#include "statics/ui/CTrelkTegneInfoS.h"

#include "framework/model/CQvDrawing.h"
#include "statics/ui/HelpSketch.h"
#include "statics/ui/StaticsTableIds.h"

IMPLEMENT_DYNCREATE(CTrelkTegneInfoS, CTrelkTegneInfo)
IMPLEMENT_DYNCREATE(CTrelkTegneInfoRS, CTrelkTegneInfoS)
IMPLEMENT_DYNCREATE(CTrelkTegneInfoSS, CTrelkTegneInfoS)
IMPLEMENT_DYNCREATE(CTrelkTegneInfoRSGeom, CTrelkTegneInfoRS)
IMPLEMENT_DYNCREATE(CTrelkTegneInfoSSGeom, CTrelkTegneInfoSS)

void CTrelkTegneInfoS::DrawColumnPiece(CQvDrawing* s)
{
    // The outline takes the pen the caller has pushed.
    PushSlotBrush(s, 9);
    s->Rectangle(0, 200, 200, 0);
    s->PopBrush();
    PushSlotPen(s, 8, PS_DASH);
    SketchLine(s, -40, 0, 240, 0);
    s->PopPen();
    PushSlotPen(s, 4);
    SketchLine(s, -40, 180, 240, 180);
    s->DrawArrow(-40, 180, -40, 140, 0);
    s->DrawArrow(240, 180, 240, 140, 0);
    s->PopPen();
}

void CTrelkTegneInfoRS::DrawSketch(CQvDrawing* s, float dx, float dy)
{
    PushSlotPen(s, 8);
    PushSlotBrush(s, 10);
    s->Rectangle(dx, dy + 150, dx + 200, dy + 50);
    s->PopBrush();
    DrawColumnPiece(s);
    s->PopPen();
    DrawLabels(s, dx, dy);
}

void CTrelkTegneInfoSS::DrawSketch(CQvDrawing* s, float dx, float dy)
{
    PushSlotPen(s, 8);
    PushSlotBrush(s, 10);
    s->Ellipse(dx, dy + 200, dx + 200, dy);
    s->PopBrush();
    // The hollow core.
    PushSlotBrush(s, 9);
    // Must follow the outer circle, whose fill would otherwise hide it.
    s->Ellipse(dx + 50, dy + 150, dx + 150, dy + 50);
    s->PopBrush();
    DrawColumnPiece(s);
    s->PopPen();
    DrawLabels(s, dx, dy);
}

void CTrelkTegneInfoRSGeom::DrawLabels(CQvDrawing* s, float dx, float dy)
{
    PushSlotPen(s, 2);
    PushSlotText(s, 3);
    LightElement(*this, s, {{IDC_BJ_COLUMN_WIDTH}});
    // The 100 is the drawn height, 150 - 50; the text shown is the label.
    SketchDimension(s, dx - 40, dy + 50, dx - 40, dy + 150, 100, "b");
    LightElement(*this, s, {{IDC_BJ_COLUMN_DEPTH}});
    SketchDimension(s, dx, dy - 40, dx + 200, dy - 40, 200, "h");
    // Still in the depth's group, so the section's h and the elevation's h light up together.
    SketchDimension(s, 0, -40, 200, -40, 200, "h");
    EndLight(*this, s);
    s->PopTextColor();
    s->PopPen();
}

void CTrelkTegneInfoSSGeom::DrawLabels(CQvDrawing* s, float dx, float dy)
{
    PushSlotPen(s, 2);
    PushSlotText(s, 3);
    LightElement(*this, s, {{IDC_BJ_COLUMN_OUTER}});
    // Lies 80 below the section and the inner diameter 40 below, which keeps the two dimension
    // lines apart.
    SketchDimension(s, dx, dy - 80, dx + 200, dy - 80, 200, "dy");
    SketchDimension(s, 0, -40, 200, -40, 200, "dy");
    LightElement(*this, s, {{IDC_BJ_COLUMN_INNER}});
    SketchDimension(s, dx + 50, dy - 40, dx + 150, dy - 40, 100, "di");
    // No further LightElement follows to end the last group's highlight.
    EndLight(*this, s);
    s->PopTextColor();
    s->PopPen();
}
