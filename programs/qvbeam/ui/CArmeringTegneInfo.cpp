#include "framework/model/CQvDrawing.h"
#include "platform/base/CString.h"
#include "platform/base/StringTable.h"
#include "programs/qvbeam/ui/BeamBarSketches.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "statics/ui/HelpSketch.h"
#include "statics/ui/StaticsColors.h"

IMPLEMENT_DYNCREATE(CArmeringTegneInfo, CHovedTegneInfo)
IMPLEMENT_DYNCREATE(CStrekkArmTegneInfo, CArmeringTegneInfo)
IMPLEMENT_DYNCREATE(CBoyleArmTegneInfo, CArmeringTegneInfo)

namespace {

// Colour slots of the sketch.
constexpr int kDimensionLine = 2;
constexpr int kDimensionText = 3;
constexpr int kOutline = 8;
constexpr int kSpan = 9;
constexpr int kSupport = 10;
constexpr int kBar = 15;
constexpr int kBarText = 16;

// Bars are drawn three tenths of a millimetre wide.
constexpr int kBarWidth = 3;
constexpr float kHook = 10;

// The tension-bar tables of beams and of slabs, and the help texts of
// their columns.
constexpr int kBeamBars = IDC_QB_BAR_GRID_BEAM;
constexpr int kSlabBars = IDC_QB_BAR_GRID_SLAB;
constexpr int kAxisDistance = IDS_QB_HELP_BAR_DEPTH;
constexpr int kStart = IDS_QB_HELP_BAR_START;
constexpr int kEnd = IDS_QB_HELP_BAR_END;
constexpr int kLength = IDS_QB_HELP_BAR_LENGTH;

// The views of the stirrups and the minimum reinforcement: their grids
// and the controls of the generated reinforcement, with the help texts of
// the grids' columns.
constexpr int kMinimumBeam = 2072;
constexpr int kMinimumSlab = 2073;
constexpr int kMinimumStirrups = 2082;
constexpr int kRequired = 2084;
constexpr int kStirrupZones = IDC_QB_STIRRUP_GRID;
constexpr int kBottomDiameter = 3920;
constexpr int kTopDiameter = 3924;
constexpr int kStirrupDiameter = 3928;
constexpr int kBottomCover = 3932;
constexpr int kTopCover = 3936;
constexpr int kSideCover = 3940;
constexpr int kZoneSpan = IDS_QB_HELP_ZONE_SPAN;
constexpr int kZoneSpacing = IDS_QB_HELP_ZONE_SPACING;
constexpr int kZoneStart = IDS_QB_HELP_ZONE_START;
constexpr int kZoneEnd = IDS_QB_HELP_ZONE_END;
constexpr int kBottomPlaced = 3372;
constexpr int kTopPlaced = 3376;
constexpr int kBottomRequired = 3380;
constexpr int kTopRequired = 3384;
constexpr int kStirrupsPlaced = 3388;
constexpr int kStirrupsRequired = 3392;
constexpr int kBottomCount = 3408;
constexpr int kBottomBarDiameter = 3412;
constexpr int kBottomArea = 3416;
constexpr int kBottomSpacing = 3420;
constexpr int kTopCount = 3424;
constexpr int kTopBarDiameter = 3428;
constexpr int kTopArea = 3432;
constexpr int kTopSpacing = 3436;

void DrawSupport(CQvDrawing* s, float x, float top)
{
    SketchPolygon(s, {x, top, x - 25, top - 40, x + 25, top - 40});
}

void DrawStirrup(CQvDrawing* s, float x)
{
    SketchLine(s, x, 225, x, 425);
}

void Dimension(CQvDrawing* s, float x1, float y1, float x2, float y2, float value, UINT label, int textFlags = 0)
{
    SketchDimension(s, x1, y1, x2, y2, value, LoadStringText(label).c_str(), textFlags);
}

// The pens of the dimension lines, in place of the bars' pens.
void SetDimensionPens(CQvDrawing* s)
{
    s->PushPenStyle(PS_SOLID, -1, BjelkeColor(kDimensionLine), FALSE);
    s->PushTextColor(BjelkeColor(kDimensionText), FALSE);
}

} // namespace

void CArmeringTegneInfo::DrawHookedBar(CQvDrawing* s, float x1, float x2, float y, bool hooksUp)
{
    const float h = hooksUp ? kHook : -kHook;
    s->MoveTo(x1, y + h);
    s->LineTo(x1 + 20, y);
    s->LineTo(x2 - 20, y);
    s->LineTo(x2, y + h);
}

void CArmeringTegneInfo::DrawSketch(CQvDrawing* s, float dx, float dy)
{
    RegisterBeamUiResources();
    PushSlotPen(s, kOutline);
    PushSlotBrush(s, kSupport);
    for (const float x : {0.0f, 200.0f, 780.0f})
        DrawSupport(s, x, 200);
    s->PopBrush();
    PushSlotBrush(s, kSpan);
    s->Rectangle(0, 450, 950, 200);
    DrawLabels(s, dx, dy);
    s->PopPen();
    s->PopBrush();
}

void CStrekkArmTegneInfo::DrawLabels(CQvDrawing* s, float, float)
{
    // The bar of the table's face lights for either table, the other bar
    // for none.
    const int bottom[2] = {m_face ? kBeamBars : -1, m_face ? kSlabBars : -1};
    const int top[2] = {m_face ? -1 : kBeamBars, m_face ? -1 : kSlabBars};
    const auto light = [&](const int (&bar)[2], int column) {
        LightElement(*this, s, {{bar[0], column}, {bar[1], column}});
    };
    s->PushPenStyle(PS_SOLID, kBarWidth, BjelkeColor(kBar), TRUE);
    PushSlotText(s, kBarText);
    light(bottom, -1);
    DrawHookedBar(s, 350, 820, 225, true);
    light(top, -1);
    DrawHookedBar(s, 580, 880, 425, false);
    EndLight(*this, s);
    SetDimensionPens(s);
    // The distances to the axis from the beam's top edge, beside the beam's
    // ends with the labels outside it; start and end from its left end,
    // below the supports.
    light(bottom, kAxisDistance);
    Dimension(s, -50, 225, -50, 450, 225, IDS_QB_HEAD_BAR_DEPTH);
    light(top, kAxisDistance);
    Dimension(s, 960, 425, 960, 450, 25, IDS_QB_HEAD_BAR_DEPTH, DIM_TEXT_HANGS);
    light(bottom, kStart);
    Dimension(s, 0, 100, 350, 100, 350, IDS_QB_HEAD_BAR_START);
    light(bottom, kEnd);
    Dimension(s, 0, 25, 820, 25, 820, IDS_QB_HEAD_BAR_END);
    light(bottom, kLength);
    Dimension(s, 350, 100, 820, 100, 470, IDS_QB_HEAD_BAR_LENGTH);
    light(top, kStart);
    Dimension(s, 0, 525, 580, 525, 580, IDS_QB_HEAD_BAR_START);
    light(top, kEnd);
    Dimension(s, 0, 600, 880, 600, 880, IDS_QB_HEAD_BAR_END);
    light(top, kLength);
    Dimension(s, 580, 525, 880, 525, 300, IDS_QB_HEAD_BAR_LENGTH);
    EndLight(*this, s);
    s->PopPen();
    s->PopTextColor();
}

void CBoyleArmTegneInfo::DrawLabels(CQvDrawing* s, float, float)
{
    PushSlotPen(s, kBar);
    PushSlotText(s, kBarText);
    if (!m_noStirrups) {
        if (!m_zoneMode)
            LightElement(*this, s,
                         {{kStirrupDiameter},
                          {kSideCover},
                          {kMinimumStirrups},
                          {kRequired, kStirrupsPlaced},
                          {kRequired, kStirrupsRequired}});
        for (float x = 200; x < 350; x += 50)
            DrawStirrup(s, x);
        if (m_zoneMode)
            LightElement(*this, s, {{kStirrupZones}});
        for (float x = 350; x < 780; x += 100)
            DrawStirrup(s, x);
    }
    LightElement(*this, s,
                 {{kBottomDiameter},
                  {kBottomCover},
                  {kMinimumBeam, kBottomCount},
                  {kMinimumBeam, kBottomBarDiameter},
                  {kMinimumBeam, kBottomArea},
                  {kMinimumSlab, kBottomSpacing},
                  {kMinimumSlab, kBottomBarDiameter},
                  {kMinimumSlab, kBottomArea},
                  {kRequired, kBottomPlaced},
                  {kRequired, kBottomRequired}});
    DrawHookedBar(s, 0, 950, 225, true);
    LightElement(*this, s,
                 {{kTopDiameter},
                  {kTopCover},
                  {kMinimumBeam, kTopCount},
                  {kMinimumBeam, kTopBarDiameter},
                  {kMinimumBeam, kTopArea},
                  {kMinimumSlab, kTopSpacing},
                  {kMinimumSlab, kTopBarDiameter},
                  {kMinimumSlab, kTopArea},
                  {kRequired, kTopPlaced},
                  {kRequired, kTopRequired}});
    DrawHookedBar(s, 0, 950, 425, false);
    EndLight(*this, s);
    if (m_zoneMode)
        DrawZone(s);
    EndLight(*this, s);
    s->PopPen();
    s->PopTextColor();
}

void CBoyleArmTegneInfo::DrawZone(CQvDrawing* s)
{
    // The span between the supports at 200 and 780.
    s->PushPenStyle(PS_SOLID, -1, BjelkeColor(kOutline), FALSE);
    LightElement(*this, s, {{kStirrupZones, kZoneSpan}});
    s->MoveTo(200, 450);
    s->LineTo(780, 450);
    s->LineTo(780, 200);
    s->LineTo(200, 200);
    s->LineTo(200, 450);
    // The lit outline ends before the dimensions take their pens, so that
    // these replace the outline's pen and not the highlight's.
    EndLight(*this, s);
    SetDimensionPens(s);
    // Start and end below the supports, the spacing above the beam.
    LightElement(*this, s, {{kStirrupZones, kZoneStart}});
    Dimension(s, 200, 100, 350, 100, 150, IDS_QB_HEAD_ZONE_START);
    LightElement(*this, s, {{kStirrupZones, kZoneEnd}});
    Dimension(s, 200, 25, 780, 25, 580, IDS_QB_HEAD_ZONE_END);
    LightElement(*this, s, {{kStirrupZones, kZoneSpacing}});
    Dimension(s, 350, 500, 450, 500, 100, IDS_QB_HEAD_ZONE_SPACING);
}
