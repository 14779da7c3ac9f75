#include "programs/qvsoil/ui/CGStotteTegneInfo.h"

#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvPoint.h"

IMPLEMENT_DYNCREATE(CGStotteTegneInfo, CGeoTegneInfo)
IMPLEMENT_DYNCREATE(CGStotteTegneInfoGeom, CGStotteTegneInfo)
IMPLEMENT_DYNCREATE(CGStotteTegneInfoLast, CGStotteTegneInfo)
IMPLEMENT_DYNCREATE(CGStotteTegneInfoStar, CGStotteTegneInfo)
IMPLEMENT_DYNCREATE(CGStotteTegneInfoBerLast, CGStotteTegneInfo)
IMPLEMENT_DYNCREATE(CGStotteTegneInfoGrunn, CGStotteTegneInfo)
IMPLEMENT_DYNCREATE(CGStotteTegneInfoKapas, CGStotteTegneInfo)

namespace {

// The wall of the picture: base width and thickness, the stem's front
// face at the base and at the top, its back face, its height, the ground
// in front and where it meets the front face, the groundwater, and the
// backfill surface rising from the top of the stem to the right edge.
constexpr float B = 3000, t = 500, front = 750, frontTop = 950, back = 1250, H = 3000, D = 1000, frontAtD = 790,
                hw = 1500, fillEnd = 3350;
constexpr float tanBeta = (fillEnd - H) / (B - back);

constexpr UINT kH = 1150, kD = 1154, khw = 1158, kB = 1162, kb = 1166, kc = 1170, kct = 1174, kt = 1178,
               kTanBeta = 1182;
constexpr UINT kN = 1510, kM = 1514, kH_ = 1518, kp = 1522;
constexpr UINT kX1 = 3174, kX2 = 3186, kMoment = 1810, kShear = 1814;

// The backfill surface's height at x.
constexpr float FillAt(float x)
{
    return H + tanBeta * (x - back);
}

} // namespace

SketchFrame CGStotteTegneInfo::GetFrame(int, int) const
{
    // Room under the base for three rows of dimensions, and left of it for
    // the labels that end at the front.
    return {1100, 1300, 4900, 5200, 1000, 1000};
}

void CGStotteTegneInfo::DrawPicture(CQvDrawing& drawing, const SketchFrame&)
{
    const CQvPoint section[] = {{0, 0}, {B, 0}, {B, t}, {back, t}, {back, H}, {frontTop, H}, {front, t}, {0, t}};
    drawing.PushBrush(Colour(1), TRUE);
    drawing.Polygon(section, 8);
    drawing.PopBrush();
    drawing.PushPenStyle(PS_SOLID, -1, Colour(6), TRUE);
    Line(drawing, frontAtD, D, -400, D);
    Line(drawing, back, H, B, fillEnd);
    Line(drawing, back, hw, B, hw);
    WaterMark(drawing, B - 300, hw, 80);
    drawing.PopPen();
}

void CGStotteTegneInfoGeom::DrawLayer(CQvDrawing& drawing, float, float)
{
    PushDimensionPens(drawing);
    BeginElement(drawing, {{1148}});
    Dimension(drawing, -450, 0, -450, H, H, kH);
    BeginElement(drawing, {{1152}});
    Dimension(drawing, -200, 0, -200, D, D, kD);
    BeginElement(drawing, {{1156}});
    Dimension(drawing, B + 200, 0, B + 200, hw, hw, khw);
    BeginElement(drawing, {{1176}});
    Dimension(drawing, B + 450, 0, B + 450, t, t, kt);
    BeginElement(drawing, {{1160}});
    Dimension(drawing, 0, -450, B, -450, B, kB);
    BeginElement(drawing, {{1164}});
    Dimension(drawing, 0, -200, front, -200, front, kb);
    BeginElement(drawing, {{1168}});
    Dimension(drawing, front, t + 250, back, t + 250, back - front, kc);
    BeginElement(drawing, {{1172}});
    Dimension(drawing, frontTop, H + 250, back, H + 250, back - frontTop, kct);
    BeginElement(drawing, {{1180}});
    // The rise of the backfill over a run of 1000 at its top.
    Dimension(drawing, B + 200, FillAt(B - 1000), B + 200, fillEnd, tanBeta, kTanBeta);
    EndElement(drawing);
    PopPens(drawing);
}

void CGStotteTegneInfoLast::DrawLayer(CQvDrawing& drawing, float, float)
{
    const float mid = (frontTop + back) / 2;
    PushLoadPens(drawing);
    // The labels of the stem's loads stand at the arrows' outer ends, clear
    // of the stem's top: N above its arrow, H left of its arrow, M hanging
    // left of the arc.
    BeginElement(drawing, {{1508}});
    ArrowLabelAt(drawing, mid, H + 600, mid, H, kN, mid, H + 650, TA_CENTER | TA_BOTTOM);
    BeginElement(drawing, {{1516}});
    ArrowLabelAt(drawing, frontTop - 600, H - 100, frontTop, H - 100, kH_, frontTop - 650, H - 100,
                 TA_RIGHT | TA_BASELINE);
    BeginElement(drawing, {{1512}});
    MomentArc(drawing, mid, H, 250);
    ArrowLabelAt(drawing, mid, H + 250, mid - 100, H + 250, kM, mid - 150, H + 250, TA_RIGHT | TA_TOP);
    BeginElement(drawing, {{1520}});
    // The load above the backfill: its line and six arrows down to it.
    constexpr float above = 350;
    Line(drawing, back, H + above, B, fillEnd + above);
    for (int i = 0; i < 6; ++i) {
        const float x = back + 150 + static_cast<float>(i) * (B - back - 300) / 5;
        Arrow(drawing, x, FillAt(x) + above, x, FillAt(x), kp);
    }
    EndElement(drawing);
    PopPens(drawing);
}

void CGStotteTegneInfoStar::DrawLayer(CQvDrawing& drawing, float, float)
{
    PushBarPens(drawing);
    BeginElement(drawing, {{2004}, {3000}, {3016}, {2180, 1424}, {2180, 1440}, {2180, 1456}});
    Bar(drawing, 60, 60, B - 60, 60, 150);
    BeginElement(drawing, {{2006}, {3004}, {3020}, {2180, 1428}, {2180, 1444}, {2180, 1460}});
    Bar(drawing, 60, t - 60, B - 60, t - 60, -150);
    BeginElement(drawing, {{2008}, {3008}, {3024}, {2180, 1424}, {2180, 1440}, {2180, 1456}});
    Line(drawing, back - 60, 60, back - 60, H - 60);
    BeginElement(drawing, {{2010}, {3012}, {3028}, {2180, 1428}, {2180, 1444}, {2180, 1460}});
    Line(drawing, front + 60, 60, frontTop + 60, H - 60);
    EndElement(drawing);
    PopPens(drawing);
}

void CGStotteTegneInfoBerLast::DrawLayer(CQvDrawing& drawing, float, float)
{
    // The soil on the toe and on the heel, the earth pressure on the stem.
    drawing.PushPenStyle(PS_SOLID, -1, Colour(4), TRUE);
    Hatched(drawing, 100, t, front, D, 2);
    Hatched(drawing, back, t, B, t + 300, 3);
    Hatched(drawing, back, t, back + 300, H, 1);
    drawing.PopPen();
    PushDimensionPens(drawing);
    BeginElement(drawing, {{23235, 3172}});
    // Three rows under the base, a label's height apart in any pane: the
    // short x1, the heel's x2, the long x1. Right of the base the base's x1
    // and the stem's x2 form one chain; the base's upright label ends at the
    // top of the base, clear of the stem's label above and of the heel's
    // row beside it.
    Dimension(drawing, 0, -200, 100, -200, 100, kX1);
    Dimension(drawing, 0, -1200, back, -1200, back, kX1);
    Dimension(drawing, B + 550, 0, B + 550, t, t, kX1, DIM_TEXT_AT_SECOND);
    BeginElement(drawing, {{23235, 3184}});
    Dimension(drawing, 100, D + 200, front, D + 200, front - 100, kX2);
    Dimension(drawing, back, -700, B, -700, B - back, kX2);
    Dimension(drawing, B + 550, t, B + 550, H, H - t, kX2);
    EndElement(drawing);
    PopPens(drawing);
}

void CGStotteTegneInfoGrunn::DrawLayer(CQvDrawing& drawing, float, float)
{
    // The pressure over the effective width, 300 off the middle.
    DrawEffectiveWidth(drawing, B, t, 300);
}

void CGStotteTegneInfoKapas::DrawLayer(CQvDrawing& drawing, float, float)
{
    constexpr float r = 150;
    // The stem's symbols stand higher up the stem than its section on the
    // base, each level a label's height above the one below: the shears
    // on the base, the stem's moment, the stem's shears.
    constexpr float stemMoment = t + 900;
    constexpr float stemShear = t + 1600;
    const float mid = (front + back) / 2;
    const float frontAtShear = front + (stemShear - t) * (frontTop - front) / (H - t);
    PushLoadPens(drawing);
    // As on the footing: the labels keep to the sides of the stem, those
    // left of it ending at their points, those right of it beginning there;
    // the moments at the faces of the base hang between the shears above
    // and below it.
    BeginElement(drawing, {{2182, 1808}, {2182, 3208}, {2231, 3224}, {2231, 3228}});
    for (const float x : {front, back}) {
        MomentArc(drawing, x - r, t / 2, r);
        MomentArc(drawing, x + r, t / 2, r);
    }
    MomentArc(drawing, mid, stemMoment - r, r);
    MomentArc(drawing, mid, stemMoment + r, r);
    ArrowLabelAt(drawing, front, t / 2 + r, front - r, t / 2 + r, kMoment, front - r, t / 2 + r, TA_RIGHT | TA_TOP);
    Arrow(drawing, front + 2 * r, t / 2 + r, front + r, t / 2 + r, 0);
    ArrowLabelAt(drawing, back, t / 2 + r, back + r, t / 2 + r, kMoment, back + r, t / 2 + r, TA_LEFT | TA_TOP);
    Arrow(drawing, back - 2 * r, t / 2 + r, back - r, t / 2 + r, 0);
    ArrowLabelAt(drawing, back + 100, stemMoment, back + 100 + r, stemMoment, kMoment, back + 100 + r, stemMoment,
                 TA_LEFT | TA_BOTTOM);
    Arrow(drawing, front - 100, stemMoment, front - 100 - r, stemMoment, 0);
    BeginElement(drawing, {{2182, 1812}, {2182, 1816}});
    for (const float x : {front - 60, back + 60}) {
        const bool left = x < front;
        SideArrow(drawing, x, -200, x, 0, kShear, left);
        ArrowLabelAt(drawing, x, t + 200, x, t, kShear, x, t + 200, (left ? TA_RIGHT : TA_LEFT) | TA_BOTTOM);
    }
    SideArrow(drawing, frontAtShear - 300, stemShear, frontAtShear, stemShear, kShear, true);
    SideArrow(drawing, back + 300, stemShear, back, stemShear, kShear, false);
    EndElement(drawing);
    PopPens(drawing);
}
