/*
 * Draws the beam and slab sketches in two panels: the section at the corner (dx, dy) and the
 * elevation at fixed coordinates from the origin. Each DrawSketch keeps one outline pen through
 * both panels, marks the member's end and the cut, and calls the virtual DrawLabels last. Pens and
 * brushes are stacked on the shared surface, so every push needs its pop.
 */
#include "statics/ui/CTrelkTegneInfoDB.h"

#include "framework/model/CQvDrawing.h"
#include "statics/ui/HelpSketch.h"

IMPLEMENT_DYNCREATE(CTrelkTegneInfoDB, CTrelkTegneInfo)
IMPLEMENT_DYNCREATE(CTrelkTegneInfoRB, CTrelkTegneInfoDB)
IMPLEMENT_DYNCREATE(CTrelkTegneInfoTB, CTrelkTegneInfoDB)
IMPLEMENT_DYNCREATE(CTrelkTegneInfoVB, CTrelkTegneInfoDB)
IMPLEMENT_DYNCREATE(CTrelkTegneInfoDek, CTrelkTegneInfoDB)

namespace {

void DashedLine(CQvDrawing* s, float x1, float y1, float x2, float y2)
{
    PushSlotPen(s, 8, PS_DASH);
    SketchLine(s, x1, y1, x2, y2);
    s->PopPen();
}

} // namespace

void CTrelkTegneInfoDB::DrawBeamCut(CQvDrawing* s, float y0, float y1)
{
    PushSlotPen(s, 4);
    SketchLine(s, 20, y0, 20, y1);
    s->DrawArrow(20, y0, 60, y0, 0);
    s->DrawArrow(20, y1, 60, y1, 0);
    s->PopPen();
}

void CTrelkTegneInfoRB::DrawSketch(CQvDrawing* s, float dx, float dy)
{
    PushSlotPen(s, 8);
    PushSlotBrush(s, 10);
    s->Rectangle(dx, dy + 200, dx + 100, dy);
    s->PopBrush();
    PushSlotBrush(s, 9);
    s->Rectangle(0, 200, 200, 0);
    s->PopBrush();
    // The dashes overshoot the beam's 0 to 200 by 40 at both ends, as the cut does.
    DashedLine(s, 200, 240, 200, -40);
    DrawBeamCut(s, -40, 240);
    s->PopPen();
    DrawLabels(s, dx, dy);
}

void CTrelkTegneInfoTB::DrawSketch(CQvDrawing* s, float dx, float dy)
{
    PushSlotPen(s, 8);
    PushSlotBrush(s, 10);
    // Runs from the web's lower left corner round and back to it. With dx = -400 and dy = 0 the
    // web spans x -300 to -200 up to y = 150, the flange x -400 to -100 from there to 200.
    SketchPolygon(s, {dx + 100, dy, dx + 100, dy + 150, dx, dy + 150, dx, dy + 200, dx + 300, dy + 200, dx + 300,
                      dy + 150, dx + 200, dy + 150, dx + 200, dy, dx + 100, dy});
    // The flange shows as a band in the section's fill over the web.
    s->Rectangle(0, 200, 300, 0);
    s->PopBrush();
    // Drawn second, this covers the lower 150 of the 200; in the other order the web's fill would
    // vanish.
    PushSlotBrush(s, 9);
    s->Rectangle(0, 150, 300, 0);
    s->PopBrush();
    DashedLine(s, 300, 240, 300, -40);
    DrawBeamCut(s, -40, 240);
    s->PopPen();
    DrawLabels(s, dx, dy);
}

void CTrelkTegneInfoVB::DrawSketch(CQvDrawing* s, float dx, float dy)
{
    PushSlotPen(s, 8);
    PushSlotBrush(s, 10);
    // Only the right side slopes: with dx = -400 it goes from x = -250 at the top to -300 at the
    // bottom.
    SketchPolygon(s, {dx, dy, dx, dy + 200, dx + 150, dy + 200, dx + 100, dy, dx, dy});
    s->PopBrush();
    PushSlotBrush(s, 9);
    s->Rectangle(0, 200, 200, 0);
    s->PopBrush();
    DashedLine(s, 200, 240, 200, -40);
    DrawBeamCut(s, -40, 240);
    s->PopPen();
    DrawLabels(s, dx, dy);
}

void CTrelkTegneInfoDek::DrawSketch(CQvDrawing* s, float dx, float dy)
{
    PushSlotPen(s, 8);
    PushSlotBrush(s, 10);
    s->Rectangle(dx, dy + 150, dx + 200, dy + 50);
    DashedLine(s, dx, dy + 190, dx, dy + 10);
    DashedLine(s, dx + 200, dy + 190, dx + 200, dy + 10);
    // The slab's elevation keeps the section's fill.
    s->Rectangle(0, 150, 200, 50);
    s->PopBrush();
    DashedLine(s, 200, 190, 200, 10);
    // The slab's 50 to 150, widened by 40 each way.
    DrawBeamCut(s, 10, 190);
    s->PopPen();
    DrawLabels(s, dx, dy);
}
