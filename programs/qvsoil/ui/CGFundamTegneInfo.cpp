#include "programs/qvsoil/ui/CGFundamTegneInfo.h"

#include "framework/model/CQvDrawing.h"

IMPLEMENT_DYNCREATE(CGFundamTegneInfo, CGeoTegneInfo)
IMPLEMENT_DYNCREATE(CGFundamTegneInfoGeom, CGFundamTegneInfo)
IMPLEMENT_DYNCREATE(CGFundamTegneInfoLast, CGFundamTegneInfo)
IMPLEMENT_DYNCREATE(CGFundamTegneInfoStar, CGFundamTegneInfo)
IMPLEMENT_DYNCREATE(CGFundamTegneInfoBerLast, CGFundamTegneInfo)
IMPLEMENT_DYNCREATE(CGFundamTegneInfoGrunn, CGFundamTegneInfo)
IMPLEMENT_DYNCREATE(CGFundamTegneInfoKapas, CGFundamTegneInfo)

namespace {

// The footing of the picture.
constexpr float B = 2000, L = 3000, t = 500, D = 1500, Dw = 1000;
// The column: its faces across the width, along the length, and its
// centre; the height of its stub in the elevation.
constexpr float cx1 = 600, cx2 = 900, cz1 = 1850, cz2 = 2150, cx = 750, cz = 2000, top = 2000;

// The elevation's offset from the plan.
struct Elevation {
    float x, y;
    float X(float v) const { return x + v; }
    float Y(float v) const { return y + v; }
};

Elevation ElevationOf(float modelWidth, float modelHeight)
{
    return {CGFundamTegneInfo::ElevationX(modelWidth, modelHeight),
            CGFundamTegneInfo::ElevationY(modelWidth, modelHeight)};
}

// Labels.
constexpr UINT kB = 1202, kL = 1206, kBx = 1210, kBz = 1218, kb = 1226, kl = 1234, kD = 1246, kt = 1250,
               kDw = 1254;
constexpr UINT kN = 1526, kMx = 1530, kMz = 1534, kHx = 1538, kHz = 1542;
constexpr UINT kX1 = 3174, kX2 = 3186;
constexpr UINT kB0 = 1730, kL0 = 1734, kEksX = 1770, kEksZ = 3194;
constexpr UINT kMoment = 1810, kShear = 1814, kNg = 3330;

} // namespace

float CGFundamTegneInfo::ElevationX(float modelWidth, float modelHeight)
{
    return modelWidth > modelHeight ? 2400.0f : 0.0f;
}

float CGFundamTegneInfo::ElevationY(float modelWidth, float modelHeight)
{
    return modelWidth > modelHeight ? 0.0f : 4000.0f;
}

SketchFrame CGFundamTegneInfo::GetFrame(int width, int height) const
{
    // Room around the plan for the rows of dimensions the layers draw.
    if (IsLandscapeSketch(width, height))
        return {900, 700, 5900, 4800, 2000, 1000};
    return {900, 1700, 3500, 8700, 1000, 2000};
}

void CGFundamTegneInfo::DrawPicture(CQvDrawing& drawing, const SketchFrame& frame)
{
    const Elevation e = ElevationOf(frame.width, frame.height);
    // The plan: the footing with the column on it.
    drawing.PushBrush(Colour(2), TRUE);
    drawing.Rectangle(0, 0, B, L);
    drawing.Rectangle(e.X(0), e.Y(0), e.X(B), e.Y(t));
    drawing.PopBrush();
    drawing.PushBrush(Colour(1), TRUE);
    drawing.Rectangle(cx1, cz1, cx2, cz2);
    drawing.Rectangle(e.X(cx1), e.Y(t), e.X(cx2), e.Y(top));
    drawing.PopBrush();
    // The ground and the groundwater, broken at the column.
    drawing.PushPenStyle(PS_SOLID, -1, Colour(6), TRUE);
    for (const float level : {D, Dw}) {
        Line(drawing, e.X(-400), e.Y(level), e.X(cx1), e.Y(level));
        Line(drawing, e.X(cx2), e.Y(level), e.X(B + 400), e.Y(level));
    }
    WaterMark(drawing, e.X(B + 200), e.Y(Dw), 80);
    drawing.PopPen();
}

void CGFundamTegneInfoGeom::DrawLayer(CQvDrawing& drawing, float modelWidth, float modelHeight)
{
    const Elevation e = ElevationOf(modelWidth, modelHeight);
    PushDimensionPens(drawing);
    BeginElement(drawing, {{1204}});
    // Left of the plan, beyond bz: right of it the elevation's lines run.
    Dimension(drawing, -650, 0, -650, L, L, kL);
    BeginElement(drawing, {{1232}});
    Dimension(drawing, cx2 + 150, cz1, cx2 + 150, cz2, cz2 - cz1, kl);
    BeginElement(drawing, {{1216}});
    Dimension(drawing, -250, cz, -250, L, L - cz, kBz);
    BeginElement(drawing, {{1244}});
    Dimension(drawing, e.X(-300), e.Y(0), e.X(-300), e.Y(D), D, kD);
    BeginElement(drawing, {{1252}});
    Dimension(drawing, e.X(B + 300), e.Y(0), e.X(B + 300), e.Y(Dw), Dw, kDw);
    BeginElement(drawing, {{1248}});
    Dimension(drawing, e.X(-150), e.Y(0), e.X(-150), e.Y(t), t, kt);
    BeginElement(drawing, {{1200}});
    Dimension(drawing, 0, -250, B, -250, B, kB);
    Dimension(drawing, e.X(0), e.Y(-250), e.X(B), e.Y(-250), B, kB);
    BeginElement(drawing, {{1224}});
    Dimension(drawing, cx1, cz2 + 250, cx2, cz2 + 250, cx2 - cx1, kb);
    Dimension(drawing, e.X(cx1), e.Y(top + 150), e.X(cx2), e.Y(top + 150), cx2 - cx1, kb);
    BeginElement(drawing, {{1208}});
    // Under the plan, below B: above it the plan's bx would stand on the
    // elevation's when the elevation stands above the plan.
    Dimension(drawing, 0, -700, cx, -700, cx, kBx);
    Dimension(drawing, e.X(0), e.Y(-450), e.X(cx), e.Y(-450), cx, kBx);
    EndElement(drawing);
    PopPens(drawing);
}

void CGFundamTegneInfoLast::DrawLayer(CQvDrawing& drawing, float modelWidth, float modelHeight)
{
    const Elevation e = ElevationOf(modelWidth, modelHeight);
    PushLoadPens(drawing);
    // In the plan the forces point away from the column, the moment
    // vectors (arrows with a second head) run beside them, far enough
    // apart for their labels; in the elevation N stands above its arrow,
    // Mz hangs left of the arc and Hx stands right of its arrow.
    BeginElement(drawing, {{1536}});
    Arrow(drawing, cx, cz, cx + 600, cz, kHx);
    ArrowLabelAt(drawing, e.X(cx), e.Y(top), e.X(cx + 600), e.Y(top), kHx, e.X(cx + 650), e.Y(top),
                 TA_LEFT | TA_BASELINE);
    BeginElement(drawing, {{1540}});
    Arrow(drawing, cx, cz, cx, cz + 600, kHz);
    BeginElement(drawing, {{1528}});
    // A moment vector: an arrow with a second head.
    Arrow(drawing, cx, cz - 550, cx + 700, cz - 550, kMx);
    Arrow(drawing, cx, cz - 550, cx + 600, cz - 550, 0);
    BeginElement(drawing, {{1532}});
    Arrow(drawing, cx - 550, cz, cx - 550, cz + 700, kMz);
    Arrow(drawing, cx - 550, cz, cx - 550, cz + 600, 0);
    MomentArc(drawing, e.X(cx), e.Y(top), 250);
    ArrowLabelAt(drawing, e.X(cx), e.Y(top + 250), e.X(cx - 100), e.Y(top + 250), kMz, e.X(cx - 150),
                 e.Y(top + 250), TA_RIGHT | TA_TOP);
    BeginElement(drawing, {{1524}});
    ArrowLabelAt(drawing, e.X(cx), e.Y(top + 500), e.X(cx), e.Y(top), kN, e.X(cx), e.Y(top + 550),
                 TA_CENTER | TA_BOTTOM);
    EndElement(drawing);
    PopPens(drawing);
}

void CGFundamTegneInfoStar::DrawLayer(CQvDrawing& drawing, float modelWidth, float modelHeight)
{
    const Elevation e = ElevationOf(modelWidth, modelHeight);
    PushBarPens(drawing);
    // Across the width, top and bottom: in the plan and the elevation.
    BeginElement(drawing, {{2175}, {3052}, {3080}, {3100}, {3060}, {3108}, {2181, 1436}, {2181, 1452}, {2181, 1468}});
    Bar(drawing, 60, L - 300, B - 60, L - 300, -60);
    Bar(drawing, e.X(60), e.Y(t - 60), e.X(B - 60), e.Y(t - 60), -150);
    BeginElement(drawing, {{2173}, {3048}, {3076}, {3100}, {3060}, {3108}, {2181, 1432}, {2181, 1448}, {2181, 1464}});
    Bar(drawing, 60, 300, B - 60, 300, 60);
    Bar(drawing, e.X(60), e.Y(60), e.X(B - 60), e.Y(60), 150);
    // Along the length, top and bottom: in the plan.
    BeginElement(drawing, {{2171}, {3044}, {3072}, {3096}, {3056}, {3104}, {2181, 1436}, {2181, 1452}, {2181, 1468}});
    Bar(drawing, B - 300, 60, B - 300, L - 60, -60);
    BeginElement(drawing, {{2170}, {3040}, {3068}, {3096}, {3056}, {3104}, {2181, 1432}, {2181, 1448}, {2181, 1464}});
    Bar(drawing, 300, 60, 300, L - 60, 60);
    // The column's bars.
    BeginElement(drawing, {{2172}, {3064}, {3084}});
    Bar(drawing, cx1 + 40, cz1 + 40, cx2 - 40, cz1 + 40, 40);
    Bar(drawing, e.X(cx1 + 50), e.Y(top - 60), e.X(cx1 + 50), e.Y(60), -150);
    EndElement(drawing);
    PopPens(drawing);
}

void CGFundamTegneInfoBerLast::DrawLayer(CQvDrawing& drawing, float modelWidth, float modelHeight)
{
    const Elevation e = ElevationOf(modelWidth, modelHeight);
    // Two strips across and two along the plan, two on the elevation.
    struct Strip {
        float x1, y1, x2, y2;
        int hatch;
    };
    const Strip strips[] = {{0, 300, B, 700, 2},         {0, 2400, B, 2800, 2},
                            {150, 0, 450, L, 3},         {1400, 0, 1700, L, 3},
                            {e.X(150), e.Y(t), e.X(450), e.Y(t + 200), 1},
                            {e.X(1400), e.Y(t), e.X(1700), e.Y(t + 200), 1}};
    drawing.PushPenStyle(PS_SOLID, -1, Colour(4), TRUE);
    for (const Strip& s : strips)
        Hatched(drawing, s.x1, s.y1, s.x2, s.y2, s.hatch);
    drawing.PopPen();
    PushDimensionPens(drawing);
    // The dimension rows stand a label's height apart, the two of a side
    // one beyond the other, so that no two labels meet in a narrow pane.
    // The plan's x1 along X stand above the plan when the elevation is
    // beside it, else below, under the x2 rows.
    const bool beside = e.x > 0;
    const float along1 = beside ? L + 250 : -1150;
    const float along2 = beside ? L + 700 : -1600;
    BeginElement(drawing, {{23235, 3172}});
    // The short upright x1 left of the plan begins at its corner, its
    // label clear of the row of x2 below the plan.
    Dimension(drawing, -250, 0, -250, 300, 300, kX1, DIM_TEXT_AT_FIRST);
    Dimension(drawing, -750, 0, -750, 2400, 2400, kX1);
    Dimension(drawing, 0, along1, 150, along1, 150, kX1);
    Dimension(drawing, 0, along2, 1400, along2, 1400, kX1);
    // The elevation's short x1 begins at the base's corner, its label clear
    // of the plan's upright x2 labels.
    Dimension(drawing, e.X(0), e.Y(-250), e.X(150), e.Y(-250), 150, kX1, DIM_TEXT_AT_FIRST);
    Dimension(drawing, e.X(0), e.Y(-700), e.X(1400), e.Y(-700), 1400, kX1);
    BeginElement(drawing, {{23235, 3184}});
    Dimension(drawing, B + 250, 300, B + 250, 700, 400, kX2);
    Dimension(drawing, B + 250, 2400, B + 250, 2800, 400, kX2);
    Dimension(drawing, 150, -250, 450, -250, 300, kX2, DIM_TEXT_AT_FIRST);
    Dimension(drawing, 1400, -700, 1700, -700, 300, kX2);
    Dimension(drawing, e.X(150), e.Y(t + 750), e.X(450), e.Y(t + 750), 300, kX2);
    Dimension(drawing, e.X(1400), e.Y(t + 300), e.X(1700), e.Y(t + 300), 300, kX2);
    EndElement(drawing);
    PopPens(drawing);
}

void CGFundamTegneInfoGrunn::DrawLayer(CQvDrawing& drawing, float modelWidth, float modelHeight)
{
    const Elevation e = ElevationOf(modelWidth, modelHeight);
    // The effective area about the load's point, 200 right of and 300
    // above the centre.
    constexpr float ex = 200, ez = 300, B0 = B - 2 * ex, L0 = L - 2 * ez;
    drawing.PushPenStyle(PS_SOLID, -1, Colour(4), TRUE);
    Hatched(drawing, B - B0, L - L0, B, L, 2);
    Hatched(drawing, e.X(B - B0), e.Y(-300), e.X(B), e.Y(0), 1);
    drawing.PopPen();
    PushDimensionPens(drawing);
    BeginElement(drawing, {{2226, 1728}, {2157, 1728}});
    Dimension(drawing, B - B0, -250, B, -250, B0, kB0);
    Dimension(drawing, e.X(B - B0), e.Y(-450), e.X(B), e.Y(-450), B0, kB0);
    BeginElement(drawing, {{2226, 1732}, {2157, 1732}});
    Dimension(drawing, B + 300, L - L0, B + 300, L, L0, kL0);
    // The eccentricities from the centre lines, outside the plan: EksX
    // below B0, EksZ left of the plan.
    BeginElement(drawing, {{2226, 1768}});
    Dimension(drawing, B / 2, -700, B / 2 + ex, -700, ex, kEksX);
    Dimension(drawing, e.X(B / 2), e.Y(t + 150), e.X(B / 2 + ex), e.Y(t + 150), ex, kEksX);
    BeginElement(drawing, {{2226, 3192}});
    Dimension(drawing, -300, L / 2, -300, L / 2 + ez, ez, kEksZ);
    EndElement(drawing);
    PopPens(drawing);
}

void CGFundamTegneInfoKapas::DrawLayer(CQvDrawing& drawing, float modelWidth, float modelHeight)
{
    const Elevation e = ElevationOf(modelWidth, modelHeight);
    PushLoadPens(drawing);
    // The labels keep to the sides of the column: those left of it end at
    // their points, those right of it begin there. On each side they keep
    // apart by height, each standing on its point or hanging from it away
    // from its neighbour: the column's moment and the normal force stand
    // over the shear above the footing, the moments at the faces hang
    // between that shear and the shear below, so the narrow column puts no
    // two of them on one another.
    constexpr float r = 150;
    const float mid = e.Y(t / 2);
    BeginElement(drawing, {{2182, 1808}, {2182, 3208}, {2231, 3224}, {2231, 3228}});
    for (const float x : {e.X(cx1), e.X(cx2)}) {
        MomentArc(drawing, x - r, mid, r);
        MomentArc(drawing, x + r, mid, r);
    }
    ArrowLabelAt(drawing, e.X(cx1), mid + r, e.X(cx1) - r, mid + r, kMoment, e.X(cx1) - r, mid + r, TA_RIGHT | TA_TOP);
    Arrow(drawing, e.X(cx1) + 2 * r, mid + r, e.X(cx1) + r, mid + r, 0);
    ArrowLabelAt(drawing, e.X(cx2), mid + r, e.X(cx2) + r, mid + r, kMoment, e.X(cx2) + r, mid + r, TA_LEFT | TA_TOP);
    Arrow(drawing, e.X(cx2) - 2 * r, mid + r, e.X(cx2) - r, mid + r, 0);
    BeginElement(drawing, {{2178, 3320}, {2178, 3324}});
    MomentArc(drawing, e.X(cx), e.Y(top - 300), r);
    MomentArc(drawing, e.X(cx), e.Y(top - 600), r);
    ArrowLabelAt(drawing, e.X(cx), e.Y(top - 300 + r), e.X(cx - r), e.Y(top - 300 + r), kMoment, e.X(cx - r),
                 e.Y(top - 300 + r), TA_RIGHT | TA_BOTTOM);
    Arrow(drawing, e.X(cx), e.Y(top - 600 + r), e.X(cx - r), e.Y(top - 600 + r), 0);
    BeginElement(drawing, {{2182, 1812}, {2182, 1816}});
    for (const float x : {e.X(cx1 - 60), e.X(cx2 + 60)}) {
        const bool left = x < e.X(cx);
        SideArrow(drawing, x, e.Y(-200), x, e.Y(0), kShear, left);
        ArrowLabelAt(drawing, x, e.Y(t + 200), x, e.Y(t), kShear, x, e.Y(t + 200),
                     (left ? TA_RIGHT : TA_LEFT) | TA_BOTTOM);
    }
    BeginElement(drawing, {{2178, 3328}, {2178, 3332}});
    ArrowLabelAt(drawing, e.X(cx2 + 200), e.Y(top), e.X(cx2 + 200), e.Y(top - 400), kNg, e.X(cx2 + 200), e.Y(top),
                 TA_LEFT | TA_BOTTOM);
    EndElement(drawing);
    PopPens(drawing);
}
