#include "framework/model/CQvDrawing.h"
#include "programs/qvbeam/ui/BeamBarSketches.h"
#include "statics/ui/HelpSketch.h"
#include "statics/ui/StaticsColors.h"

IMPLEMENT_DYNCREATE(CGenArmerTegneInfo, CHovedTegneInfo)

namespace {

// Colour slots of the sketch.
constexpr int kOutline = 8;
constexpr int kSpan = 9;
constexpr int kSupport = 10;
constexpr int kBar = 15;
constexpr int kBarText = 16;
constexpr int kText = 22;

constexpr int kBarWidth = 3;
constexpr float kHook = 10;

// The check boxes of the layout rules and the grids beside them, with the
// help texts of the grids' columns.
constexpr int kOverSpans = 3950;       // bottom bars over several spans
constexpr int kCurtailed = 3958;       // bottom bars curtailed in spans
constexpr int kStaggered = 3964;       // bottom bars staggered in long spans
constexpr int kOverSupport = 3970;     // extra top bars over supports
constexpr int kOverSupports = 3976;    // extra top bars over several supports
constexpr int kLapped = 3984;          // lapped top bars
constexpr int kOverSpansGrid = 2077;
constexpr int kCurtailedGrid = 2071;
constexpr int kStaggeredGrid = 2074;
constexpr int kOverSupportGrid = 2068;
constexpr int kOverSupportsGrid = 2065;
constexpr int kLappedGrid = 2080;
constexpr int kFromSpan = 3954;
constexpr int kToSpan = 3956;
constexpr int kCurtailedSpan = 3962;
constexpr int kStaggeredSpan = 3968;
constexpr int kSupportColumn = 3974;
constexpr int kFromSupport = 3980;
constexpr int kToSupport = 3982;
constexpr int kLappedSpan = 3988;

struct HookedBar {
    float x1;
    float x2;
    float y;
    bool hooksUp;
};

struct Rule {
    int checkBox;
    int grid;
    HookedBar bars[2];
    int count;
};

// Bottom bars below the beam, top bars above it.
const Rule kRules[] = {
    {kOverSpans, kOverSpansGrid, {{0, 780, 325, true}}, 1},
    {kCurtailed, kCurtailedGrid, {{80, 220, 250, true}}, 1},
    {kStaggered, kStaggeredGrid, {{300, 700, 250, true}, {380, 780, 225, true}}, 2},
    {kOverSupports, kOverSupportsGrid, {{140, 940, 600, false}}, 1},
    {kOverSupport, kOverSupportGrid, {{140, 460, 675, false}}, 1},
    {kLapped, kLappedGrid, {{0, 540, 525, false}, {460, 950, 550, false}}, 2},
};

void DrawSupport(CQvDrawing* s, float x, float top)
{
    SketchPolygon(s, {x, top, x - 25, top - 40, x + 25, top - 40});
}

void DrawHookedBar(CQvDrawing* s, const HookedBar& bar)
{
    const float h = bar.hooksUp ? kHook : -kHook;
    s->MoveTo(bar.x1, bar.y + h);
    s->LineTo(bar.x1 + 20, bar.y);
    s->LineTo(bar.x2 - 20, bar.y);
    s->LineTo(bar.x2, bar.y + h);
}

} // namespace

void CGenArmerTegneInfo::DrawSketch(CQvDrawing* s, float dx, float dy)
{
    PushSlotPen(s, kOutline);
    PushSlotText(s, kText);
    PushSlotBrush(s, kSupport);
    DrawSupport(s, 0, 400);
    LightElement(*this, s, {{kOverSupportsGrid, kFromSupport}, {kOverSupportGrid, kSupportColumn}});
    DrawSupport(s, 300, 400);
    LightElement(*this, s, {{kOverSupportsGrid, kToSupport}});
    DrawSupport(s, 780, 400);
    s->PopBrush();
    PushSlotBrush(s, kSpan);
    // The two spans and the cantilever, 50 high.
    LightElement(*this, s, {{kOverSpansGrid, kFromSpan}, {kCurtailedGrid, kCurtailedSpan}});
    s->Rectangle(0, 450, 300, 400);
    LightElement(*this, s, {{kOverSpansGrid, kToSpan}, {kLappedGrid, kLappedSpan}, {kStaggeredGrid, kStaggeredSpan}});
    s->Rectangle(300, 450, 780, 400);
    EndLight(*this, s);
    s->Rectangle(780, 450, 950, 400);
    DrawLabels(s, dx, dy);
    s->PopTextColor();
    s->PopPen();
    s->PopBrush();
}

void CGenArmerTegneInfo::DrawLabels(CQvDrawing* s, float, float)
{
    s->PushPenStyle(PS_SOLID, kBarWidth, BjelkeColor(kBar), TRUE);
    PushSlotText(s, kBarText);
    for (const Rule& rule : kRules) {
        LightElement(*this, s, {{rule.checkBox}, {rule.grid}});
        for (int i = 0; i < rule.count; ++i)
            DrawHookedBar(s, rule.bars[i]);
    }
    EndLight(*this, s);
    s->PopPen();
    s->PopTextColor();
}
