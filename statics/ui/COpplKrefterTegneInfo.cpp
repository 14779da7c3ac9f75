#include "framework/model/CQvDrawing.h"
#include "statics/ui/HelpSketch.h"
#include "statics/ui/StaticsDrawingInfos.h"
#include "statics/ui/StaticsTableIds.h"

IMPLEMENT_DYNCREATE(COpplKrefterTegneInfo, CHovedTegneInfo)

namespace {

constexpr int kForces = IDC_BJ_SUPPORT_FORCE_GRID;

// Arrow flags: a head without its shaft labelled at its start, and an
// arrow labelled at its start.
constexpr int kMomentHead = 0x820;
constexpr int kForceArrow = 0x20;

} // namespace

void COpplKrefterTegneInfo::DrawSketch(CQvDrawing* s, float dx, float dy)
{
    PushSlotPen(s, 8);
    PushSlotBrush(s, 10);
    s->Rectangle(450, 400, 550, 0); // the column
    s->PopBrush();
    PushSlotBrush(s, 9);
    s->Rectangle(100, 700, 900, 600); // the beam
    s->PopBrush();
    s->PopPen();
    DrawLabels(s, dx, dy);
}

void COpplKrefterTegneInfo::DrawLabels(CQvDrawing* s, float, float)
{
    PushSlotPen(s, 11);
    PushSlotText(s, 11);
    // The column moments M1U to M4O, below and above for each of the four
    // combinations.
    LightElement(*this, s,
                 {{kForces, 1336},
                  {kForces, 1340},
                  {kForces, 1348},
                  {kForces, 1352},
                  {kForces, 1360},
                  {kForces, 1364},
                  {kForces, 1372},
                  {kForces, 1376}});
    s->Arc(400, 500, 600, 300, 600, 400, 400, 400);
    SketchArrowLabel(s, 400, 500, 400, 400, "M", kMomentHead);
    // The support forces: "Maksimal oppleggskraft (kN)" and N1 to N4.
    LightElement(*this, s, {{kForces, 1332}, {kForces, 1344}, {kForces, 1356}, {kForces, 1368}});
    SketchArrowLabel(s, 500, 500, 500, 400, "N", kForceArrow);
    EndLight(*this, s);
    s->PopTextColor();
    s->PopPen();
}
