#include "framework/model/CQvDrawing.h"
#include "statics/ui/HelpSketch.h"
#include "statics/ui/StaticsDrawingInfos.h"
#include "statics/ui/StaticsTableIds.h"

IMPLEMENT_DYNCREATE(CForskyvningerTegneInfo, CHovedTegneInfo)

namespace {

// The column descriptions of the displacement table.
constexpr int kPermanent = 1260; // "Forskyvning fra permanente laster"
constexpr int kMaximum = 1264;   // "Maksimal forskyvning"
constexpr int kMinimum = 1268;   // "Minimal forskyvning"

} // namespace

void CForskyvningerTegneInfo::DrawSketch(CQvDrawing* s, float dx, float dy)
{
    PushSlotPen(s, 8);
    PushSlotBrush(s, 10);
    SketchPolygon(s, {80, 100, 55, 60, 105, 60});
    SketchPolygon(s, {920, 100, 895, 60, 945, 60});
    s->PopBrush();
    PushSlotBrush(s, 9);
    s->Rectangle(80, 150, 920, 100);
    s->PopBrush();
    // The deflected beam: its lower and upper edge sag from each support
    // to the middle.
    PushSlotPen(s, 8, PS_DASH);
    s->Arc(-60, 730, 640, 30, 80, 100, 500, 100);
    s->Arc(-60, 780, 640, 80, 80, 150, 500, 150);
    s->Arc(360, 180, 1060, -520, 920, 100, 500, 100);
    s->Arc(360, 220, 1060, -470, 920, 150, 500, 150);
    s->PopPen();
    s->PopPen();
    DrawLabels(s, dx, dy);
}

void CForskyvningerTegneInfo::DrawLabels(CQvDrawing* s, float, float)
{
    PushSlotPen(s, 2);
    PushSlotText(s, 3);
    LightElement(*this, s, {{IDC_BJ_DISPLACEMENT_GRID, kPermanent}, {IDC_BJ_DISPLACEMENT_GRID, kMaximum}});
    HighlightPart(s, 0);
    SketchUprightDimension(s, 290, 30, 100, "fmax(mm)");
    LightElement(*this, s, {{IDC_BJ_DISPLACEMENT_GRID, kMinimum}});
    HighlightPart(s, 1);
    SketchUprightDimension(s, 710, 150, 220, "fmin(mm)");
    EndLight(*this, s);
    s->PopTextColor();
    s->PopPen();
}
