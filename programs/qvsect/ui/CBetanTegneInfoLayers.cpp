// The layers of the schematics: the reinforcement (bar groups in the
// section with their lines in the elevation, and the stirrups), the
// dimensions (labelled with the short symbols of the geometry's fields) and
// the section forces of each kind.
#include "programs/qvsect/ui/CBetanTegneInfo.h"

#include "platform/base/CString.h"
#include "framework/model/CQvDrawing.h"
#include "platform/base/StringTable.h"

#include <cmath>

// Each layer names its kind as base, so it inherits that kind's DrawSection and adds only
// DrawLayer.
IMPLEMENT_DYNCREATE(CBetanTegneInfoRBArmer, CBetanTegneInfoRB)
IMPLEMENT_DYNCREATE(CBetanTegneInfoTBArmer, CBetanTegneInfoTB)
IMPLEMENT_DYNCREATE(CBetanTegneInfoVBArmer, CBetanTegneInfoVB)
IMPLEMENT_DYNCREATE(CBetanTegneInfoDekArmer, CBetanTegneInfoDek)
IMPLEMENT_DYNCREATE(CBetanTegneInfoRSArmer, CBetanTegneInfoRS)
IMPLEMENT_DYNCREATE(CBetanTegneInfoSSArmer, CBetanTegneInfoSS)
IMPLEMENT_DYNCREATE(CBetanTegneInfoDVeggArmer, CBetanTegneInfoVegg)
IMPLEMENT_DYNCREATE(CBetanTegneInfoRBGeom, CBetanTegneInfoRB)
IMPLEMENT_DYNCREATE(CBetanTegneInfoTBGeom, CBetanTegneInfoTB)
IMPLEMENT_DYNCREATE(CBetanTegneInfoVBGeom, CBetanTegneInfoVB)
IMPLEMENT_DYNCREATE(CBetanTegneInfoDekGeom, CBetanTegneInfoDek)
IMPLEMENT_DYNCREATE(CBetanTegneInfoRSGeom, CBetanTegneInfoRS)
IMPLEMENT_DYNCREATE(CBetanTegneInfoSSGeom, CBetanTegneInfoSS)
IMPLEMENT_DYNCREATE(CBetanTegneInfoVeggGeom, CBetanTegneInfoVegg)
IMPLEMENT_DYNCREATE(CBetanTegneInfoRBKrefter, CBetanTegneInfoRB)
IMPLEMENT_DYNCREATE(CBetanTegneInfoTBKrefter, CBetanTegneInfoTB)
IMPLEMENT_DYNCREATE(CBetanTegneInfoVBKrefter, CBetanTegneInfoVB)
IMPLEMENT_DYNCREATE(CBetanTegneInfoDekKrefter, CBetanTegneInfoDek)
IMPLEMENT_DYNCREATE(CBetanTegneInfoRSKrefter, CBetanTegneInfoRS)
IMPLEMENT_DYNCREATE(CBetanTegneInfoSSKrefter, CBetanTegneInfoSS)
IMPLEMENT_DYNCREATE(CBetanTegneInfoVeggKrefter, CBetanTegneInfoVegg)

namespace {

// Bars are circles of radius 5 in the section.
constexpr float kBarRadius = 5.0f;

// The centre is turned into the corners of a box, top edge first because y runs upwards: a bar at
// (30, 30) fills 25 to 35 both ways.
void Bar(CQvDrawing* surface, float x, float y)
{
    surface->Ellipse(x - kBarRadius, y + kBarRadius, x + kBarRadius, y - kBarRadius);
}

// A row of bars from (x, y) in steps of (dx, dy).
void Bars(CQvDrawing* surface, int count, float x, float y, float dx, float dy)
{
    // Steps may be negative: three bars from x 70 in steps of -20 stand at 70, 50 and 30. A count
    // of zero draws nothing.
    for (int i = 0; i < count; ++i)
        Bar(surface, x + dx * static_cast<float>(i), y + dy * static_cast<float>(i));
}

// The pen and the fill of the bars.
void BeginBars(CQvDrawing* surface)
{
    // The bars need pen and brush alike, while the lines and stirrups of the same layer use only
    // the pen. EndBars must follow, to pop both.
    surface->PushPenStyle(PS_SOLID, -1, CBetanTegneInfo::Colour(SC_BARS), TRUE);
    surface->PushBrush(CBetanTegneInfo::Colour(SC_BARS), TRUE);
}

void EndBars(CQvDrawing* surface)
{
    surface->PopBrush();
    surface->PopPen();
}

// The highlight ids of the groups the beam views share: a grid of bars (any
// column), the minimum reinforcement's fields and the general
// reinforcement's diameter and cover.
constexpr int kStirrupDiameter = 1232;
// These ids are given without a column, so SketchId's -1 applies. The column layers test diameter
// and cover but not the spacing.
constexpr int kStirrupCover = 1236;
constexpr int kStirrupSpacing = 1240;

// The short symbol of a field (its string two ids above the description).
CString Symbol(UINT description)
{
    // The description's id is also the id that Highlight tests, so one number serves both:
    // Symbol(1136) loads string 1138 and {1136} lights the dimension up.
    return LoadStringText(description + 2);
}

// The dimension flags of the schematics: the label's text in place of the
// measure.
constexpr int kDimensionFlags = 35;

void Dimension(CQvDrawing* surface, float x1, float y1, float x2, float y2, float value, const CString& label)
{
    // The callers pass the drawn length as value, such as 200 for a line from y0 to y0 + 200, but
    // the symbol is what gets shown.
    surface->DrawDimension(x1, y1, x2, y2, value, label, kDimensionFlags);
}

void BeginDimensions(CQvDrawing* surface)
{
    // No brush is pushed here, so a filled shape in a dimension layer takes whichever brush is
    // current.
    surface->PushPenStyle(PS_SOLID, -1, CBetanTegneInfo::Colour(SC_DIMENSION_LINE), TRUE);
    surface->PushTextColor(CBetanTegneInfo::Colour(SC_DIMENSION_TEXT), TRUE);
}

void EndDimensions(CQvDrawing* surface)
{
    surface->PopPen();
    surface->PopTextColor();
}

} // namespace

// Reinforcement.

void CBetanTegneInfoRBArmer::DrawLayer(CQvDrawing* s, float x0, float y0)
{
    BeginBars(s);
    Highlight(s, {{2002}, {1256}, {1260}, {1264}, {1600}, {1620}});
    // The bars stand at x 30, 50 and 70, inside the stirrup that spans 15 to 85.
    Bars(s, 3, x0 + 30, y0 + 30, 20, 0);
    // The line in the elevation belongs to the same highlight group as the bars. It lies at y 15,
    // level with the stirrup's lower leg, not at the bars' own height of 30.
    Line(s, {0, 15, 200, 15});
    Highlight(s, {{2003}, {1272}, {1276}, {1280}, {1604}, {1624}});
    Bars(s, 3, x0 + 30, y0 + 170, 20, 0);
    Line(s, {0, 185, 200, 185});
    Highlight(s, {{kStirrupDiameter}, {kStirrupCover}, {kStirrupSpacing}, {1296}, {1300}, {1304}, {1616}});
    // Drawn as an open line whose last point repeats the first, so the loop closes without being
    // filled by the bars' brush and covering the section.
    Polyline(s, {x0 + 15, y0 + 15, x0 + 15, y0 + 185, x0 + 85, y0 + 185, x0 + 85, y0 + 15, x0 + 15, y0 + 15});
    EndHighlight(s);
    EndBars(s);
}

void CBetanTegneInfoTBArmer::DrawLayer(CQvDrawing* s, float x0, float y0)
{
    BeginBars(s);
    Highlight(s, {{2002}, {1256}, {1260}, {1264}, {1600}, {1620}});
    // The offset of 130 is the rectangular beam's 30 plus the 100 of flange to the left of the
    // web.
    Bars(s, 3, x0 + 130, y0 + 30, 20, 0);
    Line(s, {0, 15, 300, 15});
    Highlight(s, {{2003}, {1272}, {1276}, {1280}, {1604}, {1624}, {1908}});
    Bars(s, 3, x0 + 130, y0 + 170, 20, 0);
    Line(s, {0, 185, 300, 185});
    Highlight(s, {{2069}, {1768}, {1772}, {1776}, {1912}, {1900}, {1904}});
    // The flange bars run outwards from the web on both sides, to x 70, 50, 30 and x 230, 250,
    // 270. They are one group, so both sides light up together, and they have no line in the
    // elevation.
    Bars(s, 3, x0 + 70, y0 + 170, -20, 0);
    Bars(s, 3, x0 + 230, y0 + 170, 20, 0);
    Highlight(s, {{kStirrupDiameter}, {kStirrupCover}, {kStirrupSpacing}, {1296}, {1300}, {1304}, {1616}});
    Polyline(s,
             {x0 + 115, y0 + 15, x0 + 115, y0 + 185, x0 + 185, y0 + 185, x0 + 185, y0 + 15, x0 + 115, y0 + 15});
    EndHighlight(s);
    EndBars(s);
}

void CBetanTegneInfoVBArmer::DrawLayer(CQvDrawing* s, float x0, float y0)
{
    BeginBars(s);
    Highlight(s, {{2002}, {1256}, {1260}, {1264}});
    Bars(s, 3, x0 + 30, y0 + 30, 20, 0);
    Line(s, {0, 15, 200, 15});
    Highlight(s, {{2003}, {1272}, {1276}, {1280}});
    // The top is wider than the bottom, so the step is 45 instead of 20 and the bars stand at 30,
    // 75 and 120.
    Bars(s, 3, x0 + 30, y0 + 170, 45, 0);
    Line(s, {0, 185, 200, 185});
    Highlight(s, {{kStirrupDiameter}, {kStirrupCover}, {kStirrupSpacing}, {1296}, {1300}, {1304}});
    // The right leg goes from x 135 at the top to 85 at the bottom, the same slant as the
    // section's side, and stays 15 inside it at each end.
    Polyline(s, {x0 + 15, y0 + 15, x0 + 15, y0 + 185, x0 + 135, y0 + 185, x0 + 85, y0 + 15, x0 + 15, y0 + 15});
    EndHighlight(s);
    EndBars(s);
}

void CBetanTegneInfoDekArmer::DrawLayer(CQvDrawing* s, float x0, float y0)
{
    BeginBars(s);
    Highlight(s, {{2001}, {1252}, {1260}, {1264}, {1600}, {1620}});
    // Five bars in steps of 35 fill x 30 to 170. The heights 65 and 135 are 15 inside the slab,
    // which spans y 50 to 150, and the elevation's lines use the same heights.
    Bars(s, 5, x0 + 30, y0 + 65, 35, 0);
    Line(s, {0, 65, 200, 65});
    Highlight(s, {{2002}, {1268}, {1276}, {1280}, {1604}, {1624}});
    Bars(s, 5, x0 + 30, y0 + 135, 35, 0);
    Line(s, {0, 135, 200, 135});
    EndHighlight(s);
    EndBars(s);
}

void CBetanTegneInfoRSArmer::DrawLayer(CQvDrawing* s, float x0, float y0)
{
    BeginBars(s);
    Highlight(s, {{2056}, {1256}, {1260}, {1264}, {1608}, {1628}});
    // The rows are vertical here, at y 80, 100 and 120 along the left and right sides, and their
    // lines in the elevation are vertical too.
    Bars(s, 3, x0 + 30, y0 + 80, 0, 20);
    Line(s, {15, 200, 15, 0});
    Highlight(s, {{2057}, {1272}, {1276}, {1280}, {1612}, {1632}});
    Bars(s, 3, x0 + 170, y0 + 80, 0, 20);
    Line(s, {185, 200, 185, 0});
    Highlight(s, {{kStirrupDiameter}, {kStirrupCover}, {1296}, {1300}, {1304}, {1616}});
    Polyline(s, {x0 + 15, y0 + 65, x0 + 15, y0 + 135, x0 + 185, y0 + 135, x0 + 185, y0 + 65, x0 + 15, y0 + 65});
    EndHighlight(s);
    EndBars(s);
}

void CBetanTegneInfoSSArmer::DrawLayer(CQvDrawing* s, float x0, float y0)
{
    BeginBars(s);
    Highlight(s, {{2058}, {1284}, {1288}, {1292}, {1640}, {1644}});
    // The arc cosine of -1 is pi, so a third of it is 60 degrees and six steps make one turn.
    const double step = std::acos(-1.0) / 3.0; // 60 degrees
    for (int i = 0; i < 6; ++i) {
        const double angle = step * i;
        // The first bar is at (170, 100) and the second near (135, 160.6). Radius 70 keeps the
        // bars between the hollow of radius 50 and the stirrup of radius 85.
        Bar(s, x0 + 100 + static_cast<float>(70.0 * std::cos(angle)), y0 + 100 + static_cast<float>(70.0 * std::sin(angle)));
    }
    Line(s, {15, 200, 15, 0});
    Line(s, {185, 200, 185, 0});
    Highlight(s, {{kStirrupDiameter}, {kStirrupCover}, {1296}, {1300}, {1304}, {1616}});
    // Equal start and end points make the arc a full circle of radius 85; the point only gives a
    // direction from the centre. An ellipse would be filled with the bars' brush and hide the
    // hollow.
    s->Arc(x0 + 15, y0 + 185, x0 + 185, y0 + 15, x0 + 100, y0 + 115, x0 + 100, y0 + 115);
    EndHighlight(s);
    EndBars(s);
}

void CBetanTegneInfoDVeggArmer::DrawLayer(CQvDrawing* s, float x0, float y0)
{
    // The step is 140 / 3, so four bars run from y 80 to 220, each end 30 inside the strip that
    // spans y 50 to 250.
    constexpr float kStep = 46.666668f;
    BeginBars(s);
    Highlight(s, {{2001}, {1784}, {1736}, {1740}, {1608}, {1628}});
    Bars(s, 4, x0 + 30, y0 + 80, 0, kStep);
    Line(s, {15, 200, 15, 0});
    Highlight(s, {{2002}, {1788}, {1748}, {1752}, {1612}, {1632}});
    Bars(s, 4, x0 + 70, y0 + 80, 0, kStep);
    Line(s, {85, 200, 85, 0});
    EndHighlight(s);
    EndBars(s);
}

// Dimensions.

void CBetanTegneInfoRBGeom::DrawLayer(CQvDrawing* s, float x0, float y0)
{
    BeginDimensions(s);
    Highlight(s, {{1136}});
    // The height is seen in both panels, so it is drawn twice under one highlight. The width shows
    // in the section alone.
    Dimension(s, x0 - 40, y0, x0 - 40, y0 + 200, 200, Symbol(1136));
    Dimension(s, -40, 0, -40, 200, 200, Symbol(1136));
    Highlight(s, {{1140}});
    Dimension(s, x0, y0 - 40, x0 + 100, y0 - 40, 100, Symbol(1140));
    EndHighlight(s);
    EndDimensions(s);
}

void CBetanTegneInfoTBGeom::DrawLayer(CQvDrawing* s, float x0, float y0)
{
    BeginDimensions(s);
    Highlight(s, {{1136}});
    // The full height stands 80 out and the flange's thickness 40 out, so the two dimension lines
    // don't fall on each other.
    Dimension(s, x0 - 80, y0, x0 - 80, y0 + 200, 200, Symbol(1136));
    Dimension(s, -80, 0, -80, 200, 200, Symbol(1136));
    Highlight(s, {{1128}});
    Dimension(s, x0 - 40, y0 + 150, x0 - 40, y0 + 200, 50, Symbol(1128));
    Dimension(s, -40, 150, -40, 200, 50, Symbol(1128));
    Highlight(s, {{1144}});
    // The three widths form a chain on one line, 0 to 100, 100 to 200 and 200 to 300, but each has
    // its own highlight.
    Dimension(s, x0, y0 - 40, x0 + 100, y0 - 40, 100, Symbol(1144));
    Highlight(s, {{1140}});
    Dimension(s, x0 + 100, y0 - 40, x0 + 200, y0 - 40, 100, Symbol(1140));
    Highlight(s, {{1148}});
    Dimension(s, x0 + 200, y0 - 40, x0 + 300, y0 - 40, 100, Symbol(1148));
    EndHighlight(s);
    EndDimensions(s);
}

void CBetanTegneInfoVBGeom::DrawLayer(CQvDrawing* s, float x0, float y0)
{
    constexpr int kCorners = 2000;
    BeginDimensions(s);
    Highlight(s, {{kCorners, 1154}, {kCorners, 1158}});
    // Marks the section's upper right corner at (150, 200), the one that both coordinates below
    // are measured to. It lights up for either column of the grid.
    s->Ellipse(x0 + 145, y0 + 205, x0 + 155, y0 + 195);
    Highlight(s, {{1184}});
    // 125 is the mean of the bottom width 100 and the top width 150.
    Dimension(s, x0, y0 - 40, x0 + 125, y0 - 40, 125, Symbol(1184));
    const CString z = Symbol(1154);
    const CString y = Symbol(1158);
    Highlight(s, {{kCorners, 1154}});
    // Measured from the origin of the small axes at (40, 40): 150 - 40 = 110 across, and 200 - 40
    // = 160 up for the other coordinate.
    Dimension(s, x0 + 40, y0 - 80, x0 + 150, y0 - 80, 110, z);
    Highlight(s, {{kCorners, 1158}});
    Dimension(s, x0 - 40, y0 + 40, x0 - 40, y0 + 200, 160, y);
    EndHighlight(s);
    EndDimensions(s);
    // The axes of the corners' coordinates.
    s->PushPenStyle(PS_SOLID, -1, Colour(SC_AXIS_LINE), TRUE);
    // The axes come after EndHighlight and EndDimensions, so they keep their own colours whichever
    // field has the focus.
    s->PushTextColor(Colour(SC_AXIS_TEXT), TRUE);
    // The axis takes the first character of the coordinate's symbol as its name. The flag has the
    // value of kLabelAtTip, which is local to the file with the force arrows.
    s->DrawArrowLabel(x0 + 40, y0 + 40, x0 + 80, y0 + 40, z.Left(1), 0x100);
    s->DrawArrowLabel(x0 + 40, y0 + 40, x0 + 40, y0 + 80, y.Left(1), 0x100);
    s->PopPen();
    s->PopTextColor();
}

void CBetanTegneInfoDekGeom::DrawLayer(CQvDrawing* s, float x0, float y0)
{
    BeginDimensions(s);
    Highlight(s, {{1128}});
    // Drawn right on the slab's dashed left edge, over its thickness from y 50 to 150.
    Dimension(s, x0, y0 + 50, x0, y0 + 150, 100, Symbol(1128));
    Dimension(s, -40, 50, -40, 150, 100, Symbol(1128));
    EndHighlight(s);
    EndDimensions(s);
}

void CBetanTegneInfoRSGeom::DrawLayer(CQvDrawing* s, float x0, float y0)
{
    BeginDimensions(s);
    Highlight(s, {{1168}});
    // Only the section shows this side, 100 deep; the 200 wide side below appears in both panels.
    Dimension(s, x0 - 40, y0 + 50, x0 - 40, y0 + 150, 100, Symbol(1168));
    Highlight(s, {{1164}});
    Dimension(s, x0, y0 - 40, x0 + 200, y0 - 40, 200, Symbol(1164));
    Dimension(s, 0, -40, 200, -40, 200, Symbol(1164));
    EndHighlight(s);
    EndDimensions(s);
}

void CBetanTegneInfoSSGeom::DrawLayer(CQvDrawing* s, float x0, float y0)
{
    BeginDimensions(s);
    Highlight(s, {{1176}});
    // The outer diameter lies 80 below the panel, clear of the hollow's dimension at y0, which
    // spans x 50 to 150.
    Dimension(s, x0, y0 - 80, x0 + 200, y0 - 80, 200, Symbol(1176));
    Dimension(s, 0, -40, 200, -40, 200, Symbol(1176));
    Highlight(s, {{1180}});
    Dimension(s, x0 + 50, y0, x0 + 150, y0, 100, Symbol(1180));
    EndHighlight(s);
    EndDimensions(s);
}

void CBetanTegneInfoVeggGeom::DrawLayer(CQvDrawing* s, float x0, float y0)
{
    BeginDimensions(s);
    Highlight(s, {{1188}});
    // The strip starts at y0 + 50, so a line at y0 already lies 50 below it.
    Dimension(s, x0, y0, x0 + 100, y0, 100, Symbol(1188));
    Dimension(s, 0, -40, 100, -40, 100, Symbol(1188));
    EndHighlight(s);
    EndDimensions(s);
}

// Section forces: the beam's (with torsion for the beams) or the column's,
// the section panel moved to the middle of the kind's web.

void CBetanTegneInfoRBKrefter::DrawLayer(CQvDrawing* s, float x0, float y0)
{
    // No shift is needed: DrawBeamForces centres on x0 + 50, the middle of a section 100 wide.
    DrawBeamForces(s, x0, y0, true);
}

void CBetanTegneInfoTBKrefter::DrawLayer(CQvDrawing* s, float x0, float y0)
{
    // Moves the centre to x0 + 150, the middle of the web. Only the section's arrows follow, as
    // those in the elevation have fixed places.
    DrawBeamForces(s, x0 + 100, y0, true);
}

void CBetanTegneInfoVBKrefter::DrawLayer(CQvDrawing* s, float x0, float y0)
{
    // The centre becomes 50 + 12.5 = 62.5, half of the mean width 125.
    DrawBeamForces(s, x0 + 12.5f, y0, true);
}

void CBetanTegneInfoDekKrefter::DrawLayer(CQvDrawing* s, float x0, float y0)
{
    // The centre becomes x0 + 100, the middle of the 200 wide strip. Without torsion, neither its
    // arrows nor its highlight group is used.
    DrawBeamForces(s, x0 + 50, y0, false);
}

void CBetanTegneInfoRSKrefter::DrawLayer(CQvDrawing* s, float x0, float y0)
{
    DrawColumnForces(s, x0, y0, false);
}

void CBetanTegneInfoSSKrefter::DrawLayer(CQvDrawing* s, float x0, float y0)
{
    DrawColumnForces(s, x0, y0, false);
}

void CBetanTegneInfoVeggKrefter::DrawLayer(CQvDrawing* s, float x0, float y0)
{
    // The wall flag shifts the forces in both panels, so x0 is passed on unchanged; moving it here
    // as well would shift the section's arrow twice.
    DrawColumnForces(s, x0, y0, true);
}
