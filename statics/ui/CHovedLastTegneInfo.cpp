#include "framework/model/CQvDrawing.h"
#include "statics/ui/HelpSketch.h"
#include "statics/ui/StaticsDrawingInfos.h"
#include "statics/ui/StaticsTableIds.h"

IMPLEMENT_DYNCREATE(CHovedLastTegneInfo, CHovedTegneInfo)

namespace {

constexpr int kLoads = IDC_BJ_LOAD_GRID;
// The column descriptions of the load table.
constexpr int kSpan = 1120;   // "Feltnummer for lasten"
constexpr int kType = 1124;   // "Type last"
constexpr int kX1 = 1132;     // "Avstand fra venstre ende i felt"
constexpr int kQ1 = 1136;     // "Intensitet (venstre lastkant) (kN/m, kN, kNm)"
constexpr int kExtent = 1144; // "Lastutbredelse"
constexpr int kQ2 = 1148;     // "Intensitet høyre lastkant"

} // namespace

void CHovedLastTegneInfo::DrawSketch(CQvDrawing* s, float dx, float dy)
{
    PushSlotPen(s, 8);
    PushSlotBrush(s, 10);
    SketchPolygon(s, {200, 100, 175, 60, 225, 60});
    SketchPolygon(s, {900, 100, 875, 60, 925, 60});
    s->PopBrush();
    PushSlotBrush(s, 9);
    s->Rectangle(0, 150, 900, 100);
    s->PopBrush();
    s->PopPen();
    DrawLabels(s, dx, dy);
}

void CHovedLastTegneInfo::DrawLabels(CQvDrawing* s, float, float)
{
    PushSlotPen(s, 2);
    PushSlotText(s, 3);
    // The loaded span, in the beam's fill.
    LightElement(*this, s, {{kLoads, kSpan}});
    PushSlotBrush(s, 9);
    s->Rectangle(200, 150, 900, 100);
    s->PopBrush();
    LightElement(*this, s, {{kLoads, kX1}});
    SketchDimension(s, 200, 225, 300, 225, 100, "x1 (mm)");
    SketchDimension(s, 200, 525, 500, 525, 300, "x1 (mm)");
    LightElement(*this, s, {{kLoads, kQ1}});
    SketchDimension(s, 225, 300, 225, 500, 200, "q1/P/M");
    SketchDimension(s, 425, 600, 425, 800, 200, "q1/P/M");
    LightElement(*this, s, {{kLoads, kExtent}});
    SketchDimension(s, 300, 225, 700, 225, 400, "x2 (mm)");
    LightElement(*this, s, {{kLoads, kQ2}});
    SketchDimension(s, 775, 300, 775, 400, 100, "q2(kN/m)");
    EndLight(*this, s);
    // The loads themselves: a trapezoid and a point load.
    PushSlotPen(s, 14);
    PushSlotBrush(s, 14);
    LightElement(*this, s, {{kLoads, kType}});
    SketchPolygon(s, {300, 500, 300, 300, 700, 300, 700, 400});
    s->DrawArrow(500, 800, 500, 600, 0);
    EndLight(*this, s);
    s->PopBrush();
    s->PopPen();
    s->PopTextColor();
    s->PopPen();
}
