/*
 * Draws the nominal sketch of a section and its elevation, and the force arrows that some layers
 * lay over it. A kind's DrawSection runs a fixed frame: BeginSection pushes one pen and one brush,
 * BeginElevation swaps the brush, and EndSection calls the virtual DrawLayer and then pops both,
 * so the layer lands on top of the finished shapes. DrawLabels reaches DrawLayer without that
 * frame, so a layer pushes its own pen and text colour and must pop as much as it pushed. A
 * highlight runs from one Highlight call to the next, and EndHighlight closes the last group.
 */
#include "programs/qvsect/ui/CBetanTegneInfo.h"

#include "framework/app/CVrkWinApp.h"
#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvPoint.h"
#include "platform/base/StringTable.h"

#include <vector>

// The second argument has to be the direct base from the header, because the run-time class chain
// that IsKindOf follows is built from it.
IMPLEMENT_DYNCREATE(CBetanTegneInfo, CTrelkTegneInfo)
IMPLEMENT_DYNCREATE(CBetanTegneInfoDB, CBetanTegneInfo)
IMPLEMENT_DYNCREATE(CBetanTegneInfoS, CBetanTegneInfo)
IMPLEMENT_DYNCREATE(CBetanTegneInfoRB, CBetanTegneInfoDB)
IMPLEMENT_DYNCREATE(CBetanTegneInfoTB, CBetanTegneInfoDB)
IMPLEMENT_DYNCREATE(CBetanTegneInfoVB, CBetanTegneInfoDB)
IMPLEMENT_DYNCREATE(CBetanTegneInfoDek, CBetanTegneInfoDB)
IMPLEMENT_DYNCREATE(CBetanTegneInfoRS, CBetanTegneInfoS)
IMPLEMENT_DYNCREATE(CBetanTegneInfoSS, CBetanTegneInfoS)
IMPLEMENT_DYNCREATE(CBetanTegneInfoVegg, CBetanTegneInfoS)

namespace {

// The labels of the forces (the heads of their grid columns).
constexpr UINT kShearLabel = 1326;   // "Vf (kN)"
constexpr UINT kMomentLabel = 1318;  // "Mf (kNm)"
constexpr UINT kTorsionLabel = 1414; // "Mt (kNm)"
constexpr UINT kNormalLabel = 1374;  // "Nfg (kN)"
constexpr UINT kColumnMomentLabel = 1366; // "Mfg (kNm)"

// The grids of the section forces and the help texts of their columns.
constexpr int kBeamCapacity = 2004;
// A force can stand in several grids, so a group pairs each grid with its own column id: the
// moment is column 1316 of kBeamCapacity but 1460 and 1464 of kBeamCrack.
constexpr int kBeamCrack = 2007;
constexpr int kTorsion = 2006;
constexpr int kColumnCapacity = 2005;
constexpr int kWallCapacity = 2088;
constexpr int kColumnCrack = 2008;
constexpr int kNMDiagram = 2009;

// Arrow flags.
constexpr int kLabelAtTip = 0x100;
// The flags are combined bits: 0x2100 is the 0x100 of kLabelAtTip plus the 0x2000 that both
// two-headed arrows share, and 0x900 is 0x100 plus the 0x800 of the head-only ones.
constexpr int kTwoHeadsLabelAtStart = 0x2010;
constexpr int kHeadOnlyLabelAtTip = 0x900;
constexpr int kHeadOnlyLabelRightAtTip = 0x840;
constexpr int kTwoHeadsLabelAtTip = 0x2100;

} // namespace

// The base: nothing of its own.

void CBetanTegneInfo::DrawSection(CQvDrawing*, float, float) {}

void CBetanTegneInfo::DrawLayer(CQvDrawing*, float, float) {}

COLORREF CBetanTegneInfo::Colour(int k)
{
    const auto* app = dynamic_cast<const CVrkWinApp*>(QvGetApp());
    // An index past the table gives black too: SC_BARS is 12, so it needs a table of at least 13
    // colours.
    return app && k < app->GetColorCount() ? app->GetTableColor(k) : RGB(0, 0, 0);
}

void CBetanTegneInfo::Highlight(CQvDrawing* surface, std::initializer_list<SketchId> group)
{
    // Only the first id is tested with keep FALSE, which ends the previous group's highlight. The
    // rest pass TRUE, or a match on the first id would be undone by the second. An empty group
    // makes no call and leaves the earlier highlight as it was.
    BOOL keep = FALSE;
    for (const SketchId& id : group) {
        HighlightSelected(surface, id.control, id.column, keep);
        keep = TRUE;
    }
}

void CBetanTegneInfo::EndHighlight(CQvDrawing* surface)
{
    // No element has the id -1, so this call only ends a highlight. The layers make it before they
    // pop their pens.
    HighlightSelected(surface, -1, -1, FALSE);
}

void CBetanTegneInfo::BeginSection(CQvDrawing* surface)
{
    // This pen stays on the stack until EndSection and outlines both the section and the
    // elevation.
    surface->PushPenStyle(PS_SOLID, -1, Colour(SC_OUTLINE), TRUE);
    surface->PushBrush(Colour(SC_SECTION), TRUE);
}

void CBetanTegneInfo::BeginElevation(CQvDrawing* surface)
{
    // Popping before pushing keeps the depth at one brush, which is what EndSection pops. Shapes
    // meant to have the section's colour must be drawn before this call.
    surface->PopBrush();
    surface->PushBrush(Colour(SC_ELEVATION), TRUE);
}

void CBetanTegneInfo::DrawDashed(CQvDrawing* surface, float x1, float y1, float x2, float y2)
{
    // The dashed pen is nested, so the solid outline pen is current again after the pop.
    surface->PushPenStyle(PS_DASH, -1, Colour(SC_OUTLINE), TRUE);
    Line(surface, {x1, y1, x2, y2});
    surface->PopPen();
}

void CBetanTegneInfo::DrawAxis(CQvDrawing* surface, const SketchLine& axis, const SketchLine& first,
                               const SketchLine& second)
{
    surface->PushPenStyle(PS_SOLID, -1, Colour(SC_AXIS_LINE), TRUE);
    Line(surface, axis);
    // The arrows start at the two ends of the axis line; flag 0 asks for none of the label or head
    // options used for the forces.
    for (const SketchLine& arrow : {first, second})
        surface->DrawArrow(arrow.x1, arrow.y1, arrow.x2, arrow.y2, 0);
    surface->PopPen();
}

void CBetanTegneInfo::EndSection(CQvDrawing* surface, float x0, float y0)
{
    // The layer comes before the pops, so it starts with the outline pen and the elevation's brush
    // current. One pop too many in a layer would take these away and unbalance the two below.
    DrawLayer(surface, x0, y0);
    surface->PopBrush();
    surface->PopPen();
}

void CBetanTegneInfo::Line(CQvDrawing* surface, const SketchLine& line)
{
    surface->MoveTo(line.x1, line.y1);
    surface->LineTo(line.x2, line.y2);
}

namespace {

std::vector<CQvPoint> PointsOf(std::initializer_list<float> coordinates)
{
    std::vector<CQvPoint> points;
    // Coordinates are taken in pairs and an odd last one is dropped: five numbers give two points.
    for (auto it = coordinates.begin(); it + 1 < coordinates.end(); it += 2)
        points.emplace_back(*it, *(it + 1));
    return points;
}

} // namespace

void CBetanTegneInfo::Polygon(CQvDrawing* surface, std::initializer_list<float> coordinates)
{
    // The points live only until this method returns, and the surface gets a pointer into them.
    const std::vector<CQvPoint> points = PointsOf(coordinates);
    surface->Polygon(points.data(), static_cast<int>(points.size()));
}

void CBetanTegneInfo::Polyline(CQvDrawing* surface, std::initializer_list<float> coordinates)
{
    const std::vector<CQvPoint> points = PointsOf(coordinates);
    surface->Polyline(points.data(), static_cast<int>(points.size()));
}

// The kinds. Beams and slabs have their axis along the member, with its
// arrows pointing right; columns and walls across it, pointing down.

namespace {

// A vertical line at x 20, reaching 40 below and 40 above an elevation 200 high. Both arrows start
// at its ends and run 40 to the right.
constexpr SketchLine kBeamAxis{20, -40, 20, 240};
constexpr SketchLine kBeamArrowBelow{20, -40, 60, -40};
constexpr SketchLine kBeamArrowAbove{20, 240, 60, 240};
// A horizontal line at y 180, reaching 40 past each side of an elevation 200 wide, with arrows 40
// downwards. The narrower wall passes its own coordinates instead.
constexpr SketchLine kColumnAxis{-40, 180, 240, 180};
constexpr SketchLine kColumnArrowLeft{-40, 180, -40, 140};
constexpr SketchLine kColumnArrowRight{240, 180, 240, 140};

} // namespace

void CBetanTegneInfoRB::DrawSection(CQvDrawing* surface, float x0, float y0)
{
    BeginSection(surface);
    // Rectangles are given as left, top, right, bottom with y upwards, hence the larger y first.
    surface->Rectangle(x0, y0 + 200, x0 + 100, y0);
    BeginElevation(surface);
    surface->Rectangle(0, 200, 200, 0);
    DrawDashed(surface, 200, 240, 200, -40);
    DrawAxis(surface, kBeamAxis, kBeamArrowBelow, kBeamArrowAbove);
    EndSection(surface, x0, y0);
}

void CBetanTegneInfoTB::DrawSection(CQvDrawing* surface, float x0, float y0)
{
    BeginSection(surface);
    // The web is x 100 to 200 and the flange x 0 to 300 between y 150 and 200. The first point is
    // repeated at the end.
    Polygon(surface, {x0 + 100, y0, x0 + 100, y0 + 150, x0, y0 + 150, x0, y0 + 200, x0 + 300, y0 + 200, x0 + 300,
                      y0 + 150, x0 + 200, y0 + 150, x0 + 200, y0, x0 + 100, y0});
    // The elevation: the flange band in the section's colour above the web.
    surface->Rectangle(0, 200, 300, 0);
    BeginElevation(surface);
    // Painted over the full-height rectangle above, it leaves only y 150 to 200 in the section's
    // colour. In the other order the band would vanish.
    surface->Rectangle(0, 150, 300, 0);
    DrawDashed(surface, 300, 240, 300, -40);
    DrawAxis(surface, kBeamAxis, kBeamArrowBelow, kBeamArrowAbove);
    EndSection(surface, x0, y0);
}

void CBetanTegneInfoVB::DrawSection(CQvDrawing* surface, float x0, float y0)
{
    BeginSection(surface);
    // The right side slants from x 150 at the top to x 100 at the bottom, so the mean width is
    // 125; the dimension and force layers build on that figure.
    Polygon(surface, {x0, y0, x0, y0 + 200, x0 + 150, y0 + 200, x0 + 100, y0, x0, y0});
    BeginElevation(surface);
    surface->Rectangle(0, 200, 200, 0);
    DrawDashed(surface, 200, 240, 200, -40);
    DrawAxis(surface, kBeamAxis, kBeamArrowBelow, kBeamArrowAbove);
    EndSection(surface, x0, y0);
}

void CBetanTegneInfoDek::DrawSection(CQvDrawing* surface, float x0, float y0)
{
    BeginSection(surface);
    surface->Rectangle(x0, y0 + 150, x0 + 200, y0 + 50);
    // The slab goes on at both edges of the strip.
    DrawDashed(surface, x0, y0 + 190, x0, y0 + 10);
    DrawDashed(surface, x0 + 200, y0 + 190, x0 + 200, y0 + 10);
    // The slab's elevation keeps the section's colour.
    surface->Rectangle(0, 150, 200, 50);
    // Nothing filled follows in this method, but the layer inherits this brush and EndSection pops
    // it.
    BeginElevation(surface);
    DrawDashed(surface, 200, 190, 200, 10);
    DrawAxis(surface, {20, 10, 20, 190}, {20, 10, 60, 10}, {20, 190, 60, 190});
    EndSection(surface, x0, y0);
}

void CBetanTegneInfoRS::DrawSection(CQvDrawing* surface, float x0, float y0)
{
    BeginSection(surface);
    surface->Rectangle(x0, y0 + 150, x0 + 200, y0 + 50);
    BeginElevation(surface);
    surface->Rectangle(0, 200, 200, 0);
    DrawDashed(surface, -40, 0, 240, 0);
    DrawAxis(surface, kColumnAxis, kColumnArrowLeft, kColumnArrowRight);
    EndSection(surface, x0, y0);
}

void CBetanTegneInfoSS::DrawSection(CQvDrawing* surface, float x0, float y0)
{
    BeginSection(surface);
    // The outer circle has radius 100 about (x0 + 100, y0 + 100) and must come first, since the
    // hollow of radius 50 is painted over it in the elevation's colour.
    surface->Ellipse(x0, y0 + 200, x0 + 200, y0);
    BeginElevation(surface);
    // The hollow of a ring section.
    surface->Ellipse(x0 + 50, y0 + 150, x0 + 150, y0 + 50);
    surface->Rectangle(0, 200, 200, 0);
    DrawDashed(surface, -40, 0, 240, 0);
    DrawAxis(surface, kColumnAxis, kColumnArrowLeft, kColumnArrowRight);
    EndSection(surface, x0, y0);
}

void CBetanTegneInfoVegg::DrawSection(CQvDrawing* surface, float x0, float y0)
{
    BeginSection(surface);
    // The strip is 200 high but starts 50 above the panel's corner, so wall layers work with y 50
    // to 250.
    surface->Rectangle(x0, y0 + 250, x0 + 100, y0 + 50);
    // The wall goes on above and below the strip.
    DrawDashed(surface, x0 - 40, y0 + 250, x0 + 140, y0 + 250);
    DrawDashed(surface, x0 - 40, y0 + 50, x0 + 140, y0 + 50);
    BeginElevation(surface);
    surface->Rectangle(0, 200, 100, 0);
    DrawDashed(surface, -40, 0, 140, 0);
    DrawAxis(surface, {-40, 180, 140, 180}, {-40, 180, -40, 140}, {140, 180, 140, 140});
    EndSection(surface, x0, y0);
}

// The section forces.

void CBetanTegneInfoDB::DrawBeamForces(CQvDrawing* surface, float x0, float y0, bool torsion)
{
    surface->PushPenStyle(PS_SOLID, -1, Colour(SC_FORCES), TRUE);
    surface->PushTextColor(Colour(SC_FORCES), TRUE);
    const CString shear = LoadStringText(kShearLabel);
    // The ids are tested before the arrows are drawn, so both shear arrows, in section and
    // elevation, light up together.
    Highlight(surface, {{kBeamCapacity, 1324}, {kBeamCapacity, 1320}, {kBeamCapacity, 1328}});
    surface->DrawArrowLabel(x0 + 50, y0 + 100, x0 + 50, y0 + 240, shear, kLabelAtTip);
    surface->DrawArrowLabel(-40, 100, -40, 200, shear, kLabelAtTip);

    const CString moment = LoadStringText(kMomentLabel);
    Highlight(surface, {{kBeamCapacity, 1316}, {kBeamCrack, 1460}, {kBeamCrack, 1464}});
    surface->DrawArrowLabel(x0 + 50, y0 + 100, x0 - 40, y0 + 100, moment, kTwoHeadsLabelAtStart);
    // The arc lies on a circle of radius 60 about (-20, 100), between its top and bottom points.
    // The head-only arrow below ends at the top point, along the tangent, and so gives the arc its
    // head.
    surface->Arc(-80, 160, 40, 40, -20, 160, -20, 40);
    surface->DrawArrowLabel(-80, 160, -20, 160, moment, kHeadOnlyLabelAtTip);

    if (torsion) {
        const CString label = LoadStringText(kTorsionLabel);
        Highlight(surface, {{kTorsion, 1412}});
        // The arc runs between the lowest and highest points of an ellipse about (x0 + 50, y0 +
        // 100). The next arrow puts a head on its lower end, pointing left.
        surface->Arc(x0, y0 + 160, x0 + 100, y0 + 40, x0 + 50, y0 + 40, x0 + 50, y0 + 160);
        surface->DrawArrowLabel(x0 + 100, y0 + 40, x0 + 50, y0 + 40, label, kHeadOnlyLabelRightAtTip);
        surface->DrawArrowLabel(0, 100, 80, 100, label, kTwoHeadsLabelAtTip);
    }
    EndHighlight(surface);
    surface->PopPen();
    surface->PopTextColor();
}

void CBetanTegneInfoS::DrawColumnForces(CQvDrawing* surface, float x0, float y0, bool wall)
{
    // The force positions suit a shape 200 wide, with its middle at x 100. A wall is 100 wide, so
    // the shift of -50 brings the middle to x 50 in both panels.
    const float c = wall ? -50.0f : 0.0f;
    surface->PushPenStyle(PS_SOLID, -1, Colour(SC_FORCES), TRUE);
    surface->PushTextColor(Colour(SC_FORCES), TRUE);
    const CString normal = LoadStringText(kNormalLabel);
    Highlight(surface, {{kColumnCapacity, 1372}, {kColumnCapacity, 1376}, {kWallCapacity, 1372},
                        {kWallCapacity, 1376}, {kColumnCrack, 1500}, {kColumnCrack, 1504}, {kNMDiagram, 1524}});
    // The normal force acts along the member, so it is drawn in the elevation only, from its top
    // edge at y 200 up to 280.
    surface->DrawArrowLabel(100 + c, 200, 100 + c, 280, normal, kLabelAtTip);

    const CString moment = LoadStringText(kColumnMomentLabel);
    Highlight(surface, {{kColumnCapacity, 1364}, {kColumnCapacity, 1368}, {kWallCapacity, 1364},
                        {kWallCapacity, 1368}, {kColumnCrack, 1492}, {kColumnCrack, 1496}, {kNMDiagram, 1528}});
    surface->DrawArrowLabel(x0 + c + 100, y0 + 100, x0 + c + 100, y0 - 40, moment, kTwoHeadsLabelAtTip);
    // The arc joins the right and left points of a circle of radius 60 about (c + 100, 220); for a
    // wall that centre is (50, 220). The arrow after it puts a downward head on the left end.
    surface->Arc(c + 40, 280, c + 160, 160, c + 160, 220, c + 40, 220);
    surface->DrawArrowLabel(c + 40, 280, c + 40, 220, moment, kHeadOnlyLabelAtTip);
    EndHighlight(surface);
    surface->PopPen();
    surface->PopTextColor();
}
