#include "programs/qvsoil/ui/CGStripeTegneInfo.h"

#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvPoint.h"

IMPLEMENT_DYNCREATE(CGStripeTegneInfo, CGeoTegneInfo)
IMPLEMENT_DYNCREATE(CGStripeTegneInfoGeom, CGStripeTegneInfo)
IMPLEMENT_DYNCREATE(CGStripeTegneInfoLast, CGStripeTegneInfo)
IMPLEMENT_DYNCREATE(CGStripeTegneInfoStar, CGStripeTegneInfo)
IMPLEMENT_DYNCREATE(CGStripeTegneInfoBerLast, CGStripeTegneInfo)
IMPLEMENT_DYNCREATE(CGStripeTegneInfoGrunn, CGStripeTegneInfo)
IMPLEMENT_DYNCREATE(CGStripeTegneInfoKapas, CGStripeTegneInfo)

namespace {

// The footing of the picture and the wall on it.
constexpr float B = 2000, t = 500, w1 = 600, w2 = 900, wx = 750, top = 2250, D = 1500, Dw = 1000;

constexpr UINT kD = 1246, kDw = 1254, kt = 1250, kB = 1202, kb = 1226, kBx = 1210;
constexpr UINT kN = 1526, kHx = 1538, kMz = 1534;
constexpr UINT kX1 = 3174, kX2 = 3186, kMoment = 1810, kShear = 1814;

} // namespace

SketchFrame CGStripeTegneInfo::GetFrame(int, int) const
{
    return {700, 700, 3400, 3650, 1000, 1000};
}

void CGStripeTegneInfo::DrawPicture(CQvDrawing& drawing, const SketchFrame&)
{
    const CQvPoint section[] = {{0, 0}, {B, 0}, {B, t}, {w2, t}, {w2, top}, {w1, top}, {w1, t}, {0, t}};
    drawing.PushBrush(Colour(1), TRUE);
    drawing.Polygon(section, 8);
    drawing.PopBrush();
    drawing.PushPenStyle(PS_SOLID, -1, Colour(6), TRUE);
    for (const float level : {D, Dw}) {
        Line(drawing, -400, level, w1, level);
        Line(drawing, w2, level, B + 400, level);
    }
    WaterMark(drawing, B + 200, Dw, 80);
    drawing.PopPen();
}

void CGStripeTegneInfoGeom::DrawLayer(CQvDrawing& drawing, float, float)
{
    PushDimensionPens(drawing);
    BeginElement(drawing, {{1244}});
    Dimension(drawing, -450, 0, -450, D, D, kD);
    BeginElement(drawing, {{1252}});
    Dimension(drawing, B + 300, 0, B + 300, Dw, Dw, kDw);
    BeginElement(drawing, {{1248}});
    Dimension(drawing, -200, 0, -200, t, t, kt);
    BeginElement(drawing, {{1200}});
    Dimension(drawing, 0, -450, B, -450, B, kB);
    BeginElement(drawing, {{1228}});
    Dimension(drawing, w1, top + 200, w2, top + 200, w2 - w1, kb);
    BeginElement(drawing, {{1212}});
    Dimension(drawing, 0, -200, wx, -200, wx, kBx);
    EndElement(drawing);
    PopPens(drawing);
}

void CGStripeTegneInfoLast::DrawLayer(CQvDrawing& drawing, float, float)
{
    PushLoadPens(drawing);
    // The labels stand at the arrows' outer ends, clear of the wall's top:
    // N above its arrow, Hx left of its arrow, Mz hanging left of the arc.
    BeginElement(drawing, {{1524}});
    ArrowLabelAt(drawing, wx, top + 600, wx, top, kN, wx, top + 650, TA_CENTER | TA_BOTTOM);
    BeginElement(drawing, {{1536}});
    ArrowLabelAt(drawing, w1 - 600, top - 100, w1, top - 100, kHx, w1 - 650, top - 100, TA_RIGHT | TA_BASELINE);
    BeginElement(drawing, {{1532}});
    MomentArc(drawing, wx, top, 250);
    ArrowLabelAt(drawing, wx, top + 250, wx - 100, top + 250, kMz, wx - 150, top + 250, TA_RIGHT | TA_TOP);
    EndElement(drawing);
    PopPens(drawing);
}

void CGStripeTegneInfoStar::DrawLayer(CQvDrawing& drawing, float, float)
{
    PushBarPens(drawing);
    BeginElement(drawing, {{2004}, {3048}, {3076}, {2181, 1432}, {2181, 1448}, {2181, 1464}});
    Bar(drawing, 60, 60, B - 60, 60, 150);
    BeginElement(drawing, {{2006}, {3052}, {3080}, {2181, 1436}, {2181, 1452}, {2181, 1468}});
    Bar(drawing, 60, t - 60, B - 60, t - 60, -150);
    EndElement(drawing);
    PopPens(drawing);
}

void CGStripeTegneInfoBerLast::DrawLayer(CQvDrawing& drawing, float, float)
{
    // The soil on the footing on both sides of the wall.
    drawing.PushPenStyle(PS_SOLID, -1, Colour(4), TRUE);
    Hatched(drawing, 100, t, w1, D, 2);
    Hatched(drawing, w2, t, B, D, 3);
    drawing.PopPen();
    PushDimensionPens(drawing);
    BeginElement(drawing, {{23235, 3172}});
    // The two rows under the footing a label's height apart in any pane.
    Dimension(drawing, 0, -200, 100, -200, 100, kX1);
    Dimension(drawing, 0, -550, w2, -550, w2, kX1);
    BeginElement(drawing, {{23235, 3184}});
    // The two widths above the soil in two rows, their labels apart.
    Dimension(drawing, 100, D + 200, w1, D + 200, w1 - 100, kX2);
    Dimension(drawing, w2, D + 650, B, D + 650, B - w2, kX2);
    EndElement(drawing);
    PopPens(drawing);
}

void CGStripeTegneInfoGrunn::DrawLayer(CQvDrawing& drawing, float, float)
{
    DrawEffectiveWidth(drawing, B, t, 200);
}

void CGStripeTegneInfoKapas::DrawLayer(CQvDrawing& drawing, float, float)
{
    constexpr float r = 150;
    PushLoadPens(drawing);
    // As on the footing: the labels keep to the sides of the wall, the
    // moments at its faces hanging between the shear above the footing,
    // which stands on its point, and the shear below.
    BeginElement(drawing, {{2182, 1808}, {2182, 3208}, {2231, 3224}, {2231, 3228}});
    for (const float x : {w1, w2}) {
        MomentArc(drawing, x - r, t / 2, r);
        MomentArc(drawing, x + r, t / 2, r);
    }
    ArrowLabelAt(drawing, w1, t / 2 + r, w1 - r, t / 2 + r, kMoment, w1 - r, t / 2 + r, TA_RIGHT | TA_TOP);
    Arrow(drawing, w1 + 2 * r, t / 2 + r, w1 + r, t / 2 + r, 0);
    ArrowLabelAt(drawing, w2, t / 2 + r, w2 + r, t / 2 + r, kMoment, w2 + r, t / 2 + r, TA_LEFT | TA_TOP);
    Arrow(drawing, w2 - 2 * r, t / 2 + r, w2 - r, t / 2 + r, 0);
    BeginElement(drawing, {{2182, 1812}, {2182, 1816}});
    for (const float x : {w1 - 60, w2 + 60}) {
        const bool left = x < w1;
        SideArrow(drawing, x, -200, x, 0, kShear, left);
        ArrowLabelAt(drawing, x, t + 200, x, t, kShear, x, t + 200, (left ? TA_RIGHT : TA_LEFT) | TA_BOTTOM);
    }
    EndElement(drawing);
    PopPens(drawing);
}
