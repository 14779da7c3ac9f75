/*
 * Draws the cross-section of a retaining wall and, through one DrawLayer per view, what that view
 * adds to it: dimensions, loads, reinforcement, soil or section forces. All of it is placed by the
 * shared constants, with the origin at the base's front bottom corner, x towards the backfill and
 * y upwards. The layers that push pens pop them last, and one EndElement follows a layer's final
 * BeginElement.
 */
#include "programs/qvsoil/CGStotteTegneInfo.h"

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
// (3350 - 3000) / (3000 - 1250) = 0.2, so FillAt gives H at the back face and fillEnd at x = B.
constexpr float tanBeta = (fillEnd - H) / (B - back);

// Case matters here: kB goes with the whole base width, kb with the part in front of the stem.
constexpr UINT kH = 1150, kD = 1154, khw = 1158, kB = 1162, kb = 1166, kc = 1170, kct = 1174, kt = 1178,
               kTanBeta = 1182;
// The underscore keeps the horizontal force's kH_ apart from kH, the wall height.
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
    return {700, 700, 4500, 4600, 1000, 1000};
}

void CGStotteTegneInfo::DrawPicture(CQvDrawing& drawing, const SketchFrame&)
{
    // The front face leans from 750 to 950 while the back stays upright, so the stem narrows from
    // 500 to 300. The count passed to Polygon must match these points.
    const CQvPoint section[] = {{0, 0}, {B, 0}, {B, t}, {back, t}, {back, H}, {frontTop, H}, {front, t}, {0, t}};
    drawing.PushBrush(Colour(1), TRUE);
    drawing.Polygon(section, 8);
    drawing.PopBrush();
    drawing.PushPenStyle(PS_SOLID, -1, Colour(6), TRUE);
    // frontAtD is typed in, not computed: 750 + 200 * (1000 - 500) / 2500 = 790. Changing D, t, H
    // or the front face means working it out again, or the ground line no longer meets the wall.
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
    // The slope itself, 0.2, is passed where the others pass a length; the drawn height is 3350 -
    // FillAt(2000) = 200.
    BeginElement(drawing, {{1180}});
    // The rise of the backfill over a run of 1000 at its top.
    Dimension(drawing, B + 200, FillAt(B - 1000), B + 200, fillEnd, tanBeta, kTanBeta);
    EndElement(drawing);
    PopPens(drawing);
}

void CGStotteTegneInfoLast::DrawLayer(CQvDrawing& drawing, float, float)
{
    // (950 + 1250) / 2 = 1100, the middle of the stem's top, not of its wider foot.
    const float mid = (frontTop + back) / 2;
    PushLoadPens(drawing);
    BeginElement(drawing, {{1508}});
    Arrow(drawing, mid, H + 600, mid, H, kN);
    BeginElement(drawing, {{1516}});
    Arrow(drawing, frontTop - 600, H - 100, frontTop, H - 100, kH_);
    BeginElement(drawing, {{1512}});
    MomentArc(drawing, mid, H, 250);
    Arrow(drawing, mid, H + 250, mid - 100, H + 250, kM);
    BeginElement(drawing, {{1520}});
    // The load above the backfill: its line and six arrows down to it.
    constexpr float above = 350;
    Line(drawing, back, H + above, B, fillEnd + above);
    for (int i = 0; i < 6; ++i) {
        // Six arrows leave five gaps, hence the division by 5: x runs from 1400 to 2850 in steps
        // of 290, 150 clear of both ends.
        const float x = back + 150 + static_cast<float>(i) * (B - back - 300) / 5;
        // Both ends follow the slope, which keeps each arrow 350 long and its tail on the load
        // line.
        Arrow(drawing, x, FillAt(x) + above, x, FillAt(x), kp);
    }
    EndElement(drawing);
    PopPens(drawing);
}

void CGStotteTegneInfoStar::DrawLayer(CQvDrawing& drawing, float, float)
{
    PushBarPens(drawing);
    // The bottom bars and the stem's back bars carry the same 2180 pairs, as do the top bars and
    // the front bars.
    BeginElement(drawing, {{2004}, {3000}, {3016}, {2180, 1424}, {2180, 1440}, {2180, 1456}});
    Bar(drawing, 60, 60, B - 60, 60, 150);
    BeginElement(drawing, {{2006}, {3004}, {3020}, {2180, 1428}, {2180, 1444}, {2180, 1460}});
    Bar(drawing, 60, t - 60, B - 60, t - 60, -150);
    BeginElement(drawing, {{2008}, {3008}, {3024}, {2180, 1424}, {2180, 1440}, {2180, 1456}});
    // Starting at 60 rather than at t takes the stem bars down through the base.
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
    // kX1 marks where a strip starts and kX2 how far it reaches, for toe, heel and stem in turn:
    // 100 + 650 = 750, 1250 + 1750 = 3000, 500 + 2500 = 3000.
    BeginElement(drawing, {{23235, 3172}});
    Dimension(drawing, 0, -200, 100, -200, 100, kX1);
    Dimension(drawing, 0, -450, back, -450, back, kX1);
    Dimension(drawing, B + 200, 0, B + 200, t, t, kX1);
    BeginElement(drawing, {{23235, 3184}});
    Dimension(drawing, 100, D + 200, front, D + 200, front - 100, kX2);
    Dimension(drawing, back, -200, B, -200, B - back, kX2);
    Dimension(drawing, B + 450, t, B + 450, H, H - t, kX2);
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
    PushLoadPens(drawing);
    // The sections: the base at the front and the back face, the stem on
    // the base.
    BeginElement(drawing, {{2182, 1808}, {2182, 3208}, {2231, 3224}, {2231, 3228}});
    // Two arcs flank each cut, their centres r to either side, so they touch at the face.
    for (const float x : {front, back}) {
        MomentArc(drawing, x - r, t / 2, r);
        MomentArc(drawing, x + r, t / 2, r);
    }
    MomentArc(drawing, (front + back) / 2, t + r, r);
    MomentArc(drawing, (front + back) / 2, t + 3 * r, r);
    // The arrows sit at the arcs' tops, y = 250 + 150 = 400. One of each pair passes kMoment and
    // its partner 0.
    Arrow(drawing, front, t / 2 + r, front - r, t / 2 + r, kMoment);
    Arrow(drawing, front + 2 * r, t / 2 + r, front + r, t / 2 + r, 0);
    Arrow(drawing, back, t / 2 + r, back + r, t / 2 + r, kMoment);
    Arrow(drawing, back - 2 * r, t / 2 + r, back - r, t / 2 + r, 0);
    // y = 800 is where the two stem arcs, centred at 650 and 950, meet.
    Arrow(drawing, back + 100, t + 2 * r, back + 100 + r, t + 2 * r, kMoment);
    Arrow(drawing, front - 100, t + 2 * r, front - 100 - r, t + 2 * r, 0);
    BeginElement(drawing, {{2182, 1812}, {2182, 1816}});
    for (const float x : {front - 60, back + 60}) {
        // x < front holds for 690 but not for 1310, so the flag differs between the two sides.
        SideArrow(drawing, x, -200, x, 0, kShear, x < front);
        SideArrow(drawing, x, t + 200, x, t, kShear, x < front);
    }
    SideArrow(drawing, front - 300, t + 500, front, t + 500, kShear, true);
    SideArrow(drawing, back + 300, t + 500, back, t + 500, kShear, false);
    EndElement(drawing);
    PopPens(drawing);
}
