#include "framework/model/CQvDrawing.h"
#include "statics/ui/HelpSketch.h"
#include "statics/ui/StaticsDrawingInfos.h"
#include "statics/ui/StaticsTableIds.h"

IMPLEMENT_DYNCREATE(CKrefterTegneInfo, CHovedTegneInfo)

namespace {

// The column descriptions of the span-force table.
constexpr int kFieldMomentAt = 1424;   // "Avstand fra venstre opplegg til maksimalt feltmoment"
constexpr int kFieldMoment = 1428;     // "Maksimalt feltmoment"
constexpr int kLeftShear = 1432;       // "Maksimal skjærkraft i venstre ende av feltet"
constexpr int kLeftMoment = 1436;      // "Maksimalt moment i venstre ende av feltet"
constexpr int kRightShear = 1440;      // "Maksimal skjærkraft i høyre ende av feltet"
constexpr int kRightMoment = 1444;     // "Maksimalt moment i høyre ende av feltet"
// ... and of the section-force table: the section's place, then its shear
// forces and moments (maximum and minimum of the ultimate and of the
// serviceability combinations).
constexpr int kSectionAt = 1490;       // "Avstand fra venstre opplegg til aktuellt snitt"
constexpr int kSectionShears[] = {1494, 1502, 1510, 1518};
constexpr int kSectionMoments[] = {1498, 1506, 1514, 1522};

// Arrow flags: a head without its shaft labelled at its tip, and an arrow
// labelled at its tip.
constexpr int kMomentHead = 0x840;
constexpr int kShearArrow = 0x40;

constexpr int kSpans = IDC_BJ_SPAN_FORCE_GRID;
constexpr int kSections = IDC_BJ_SECTION_FORCE_GRID;

} // namespace

void CKrefterTegneInfo::DrawSketch(CQvDrawing* s, float dx, float dy)
{
    PushSlotPen(s, 8);
    PushSlotBrush(s, 10);
    SketchPolygon(s, {100, 100, 75, 60, 125, 60});
    SketchPolygon(s, {900, 100, 875, 60, 925, 60});
    s->PopBrush();
    // The beam cut where the forces act on it.
    PushSlotBrush(s, 9);
    s->Rectangle(0, 150, 100, 100);
    s->Rectangle(240, 150, 430, 100);
    s->Rectangle(570, 150, 760, 100);
    s->Rectangle(900, 150, 1000, 100);
    s->PopBrush();
    s->PopPen();
    DrawLabels(s, dx, dy);
}

void CKrefterTegneInfo::DrawMomentPair(CQvDrawing* s, float x0)
{
    s->Arc(x0 - 200, 225, x0, 25, x0 - 100, 25, x0 - 100, 225);
    SketchArrowLabel(s, x0, 225, x0 - 100, 225, "M", kMomentHead);
    s->Arc(x0, 225, x0 + 200, 25, x0 + 100, 225, x0 + 100, 25);
    SketchArrowLabel(s, x0, 225, x0 + 100, 225, "M", kMomentHead);
}

void CKrefterTegneInfo::DrawShearPair(CQvDrawing* s, float x0)
{
    SketchArrowLabel(s, x0 - 50, 200, x0 - 50, 50, "V", kShearArrow);
    SketchArrowLabel(s, x0 + 50, 50, x0 + 50, 200, "V", kShearArrow);
}

void CKrefterTegneInfo::DrawLabels(CQvDrawing* s, float, float)
{
    PushSlotPen(s, 11);
    PushSlotText(s, 11);
    LightElement(*this, s, {{kSpans, kFieldMomentAt}, {kSections, kSectionAt}});
    HighlightPart(s, 0);
    SketchDimension(s, 70, -75, 500, -75, -330, "x(mm)");
    LightElement(*this, s,
                 {{kSpans, kFieldMoment},
                  {kSections, kSectionMoments[0]},
                  {kSections, kSectionMoments[1]},
                  {kSections, kSectionMoments[2]},
                  {kSections, kSectionMoments[3]}});
    HighlightPart(s, 1);
    DrawMomentPair(s, 500);
    LightElement(*this, s,
                 {{kSections, kSectionShears[0]},
                  {kSections, kSectionShears[1]},
                  {kSections, kSectionShears[2]},
                  {kSections, kSectionShears[3]}});
    HighlightPart(s, 2);
    DrawShearPair(s, 500);
    LightElement(*this, s, {{kSpans, kLeftMoment}});
    DrawMomentPair(s, 170);
    LightElement(*this, s, {{kSpans, kLeftShear}});
    DrawShearPair(s, 170);
    LightElement(*this, s, {{kSpans, kRightMoment}});
    DrawMomentPair(s, 830);
    LightElement(*this, s, {{kSpans, kRightShear}});
    DrawShearPair(s, 830);
    EndLight(*this, s);
    s->PopTextColor();
    s->PopPen();
}
