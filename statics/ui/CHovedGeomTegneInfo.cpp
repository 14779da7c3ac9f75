#include "framework/model/CQvDrawing.h"
#include "statics/ui/HelpSketch.h"
#include "statics/ui/StaticsDrawingInfos.h"
#include "statics/ui/StaticsTableIds.h"

IMPLEMENT_DYNCREATE(CHovedGeomTegneInfo, CHovedTegneInfo)

namespace {

// The column descriptions of the support and span tables.
constexpr int kDistance = 1052;      // "Avstand fra bjelkestart"
constexpr int kSupportType = 1040;   // "Oppleggstype"
constexpr int kSupportWidth = 1056;  // "Oppleggsbredde"
constexpr int kOffset = 1060;        // "Avvik fra senter opplegg"
constexpr int kColumnBelow = 1096;   // "Identifikasjon på søyletype under"
constexpr int kColumnAbove = 1100;   // "Identifikasjon på søyletype over"
constexpr int kSpanLength = 1036;    // "Spennvidde"
constexpr int kAxisDistance = 1084;  // "Avstand til akse"
constexpr int kSectionRef = 1080;    // "Identifikasjon som henviser til tverrsnittsdata"
constexpr int kSectionKind = 1068;   // "Tverrsnittstype"
constexpr int kSectionId = 1694;     // "Identifikasjon for tverrsnittsdata"

// A section-cut mark: a line with an arrow at each end.
void CutMark(CQvDrawing* s, float x1, float y1, float x2, float y2, float arrowX, float arrowY)
{
    SketchLine(s, x1, y1, x2, y2);
    s->DrawArrow(x1, y1, x1 + arrowX, y1 + arrowY, 0);
    s->DrawArrow(x2, y2, x2 + arrowX, y2 + arrowY, 0);
}

} // namespace

void CHovedGeomTegneInfo::DrawSketch(CQvDrawing* s, float dx, float dy)
{
    PushSlotPen(s, 8);
    PushSlotBrush(s, 10);
    s->Rectangle(150, 800, 350, 0); // the column through the support
    s->Rectangle(700, 350, 900, 0); // the support
    s->PopBrush();
    PushSlotBrush(s, 9);
    s->Rectangle(0, 400, 250, 200);   // the cantilever
    s->Rectangle(250, 550, 900, 350); // the span
    s->PopBrush();
    s->PopPen();
    DrawLabels(s, dx, dy);
}

void CHovedGeomTegneInfo::DrawLabels(CQvDrawing* s, float, float)
{
    PushSlotPen(s, 2);
    PushSlotText(s, 3);
    LightElement(*this, s, {{IDC_BJ_SUPPORT_GRID, kDistance}});
    // Its label at the beam's start, clear of the span length's.
    SketchDimension(s, 0, -100, 800, -100, 800, "X(mm)", DIM_TEXT_AT_FIRST);
    LightElement(*this, s, {{IDC_BJ_SUPPORT_GRID, kSupportType}});
    PushSlotBrush(s, 10);
    s->Rectangle(700, 350, 900, 0);
    s->PopBrush();
    LightElement(*this, s, {{IDC_BJ_SUPPORT_GRID, kSupportWidth}});
    SketchDimension(s, 150, 850, 350, 850, 200, "Xb(mm)");
    LightElement(*this, s, {{IDC_BJ_SUPPORT_GRID, kOffset}});
    SketchDimension(s, 800, 600, 900, 600, 100, "Avvik(mm)");
    LightElement(*this, s, {{IDC_BJ_SPAN_GRID, kSpanLength}});
    SketchDimension(s, 250, -50, 800, -50, 550, "L(mm)");
    LightElement(*this, s, {{IDC_BJ_SPAN_GRID, kAxisDistance}});
    SketchDimension(s, -50, 550, -50, 400, 150, "S(mm)");
    EndLight(*this, s);
    // The section cuts in the axis pen.
    PushSlotPen(s, 4);
    LightElement(*this, s, {{IDC_BJ_SUPPORT_GRID, kColumnBelow}});
    CutMark(s, 100, 150, 400, 150, 0, -50);
    LightElement(*this, s, {{IDC_BJ_SUPPORT_GRID, kColumnAbove}});
    CutMark(s, 100, 750, 400, 750, 0, -50);
    LightElement(*this, s,
                 {{IDC_BJ_SPAN_GRID, kSectionRef}, {IDC_BJ_SPAN_GRID, kSectionKind}, {IDC_BJ_SPAN_GRID, kSectionId}});
    CutMark(s, 450, 300, 450, 600, 50, 0);
    EndLight(*this, s);
    s->PopPen();
    s->PopTextColor();
    s->PopPen();
}
