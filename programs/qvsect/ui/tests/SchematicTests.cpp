// The schematics of the help pane on a recording surface: the two layouts
// of the pane, the colours of the table they draw in, and which elements
// light up for the focused control or grid column.
#include "SectUiProgram.h"

#include "framework/model/testmodel/CRecordingDrawing.h"
#include "programs/qvsect/ui/CBetanTegneInfo.h"

#include <string>
#include <vector>

namespace {

// An element drawn, and whether the highlight pen was on.
struct Drawn {
    // The name of the recorded call, which is one of kElements.
    std::string name;
    // The numbers of the call in the order they were recorded; their meaning depends on the name.
    std::vector<double> values;
    std::string text;
    bool lit;
};

// Only these calls count as elements. Pens, brushes and text colours are left out, so the tests
// can count shapes. A line is known by its "LineTo", and so by its end point alone.
const std::set<std::string> kElements = {"Ellipse", "LineTo",        "Polyline", "Polygon", "Rectangle",
                                         "Arc",     "DrawArrowLabel", "DrawArrow", "DrawDimension"};

// Replays the pushes and pops of pens as a stack of flags, one for each pen in force. An element
// is lit when the innermost pen is the highlight, so an ordinary pen pushed inside a highlighted
// part turns the light off until it is popped.
std::vector<Drawn> Elements(const CRecordingDrawing& surface, COLORREF highlight)
{
    std::vector<Drawn> drawn;
    std::vector<bool> pens;
    for (const CRecordedCall& call : surface.calls) {
        // Every pushed pen gets an entry, false for the ordinary ones too; otherwise its PopPen
        // would take away the flag of the pen around it. Colour and second value must both match.
        if (call.name == "PushPenStyle")
            pens.push_back(call.values[1] == 2 && static_cast<COLORREF>(call.values[2]) == highlight);
        else if (call.name == "PopPen" && !pens.empty())
            pens.pop_back();
        else if (kElements.count(call.name))
            drawn.push_back({call.name, call.values, call.text, !pens.empty() && pens.back()});
    }
    return drawn;
}

// Keeps the order of drawing, which the tests rely on when they compare by index.
std::vector<Drawn> Lit(const std::vector<Drawn>& drawn)
{
    std::vector<Drawn> lit;
    for (const Drawn& element : drawn)
        if (element.lit)
            lit.push_back(element);
    return lit;
}

} // namespace

// Gives each of the 16 table entries a colour of its own, so that a recorded colour tells which
// entry it came from: 7 becomes RGB(71, 2, 3). The largest red value, 151, still fits in a byte.
class SectSchematics : public SectProgram {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        // Colours that tell the entries apart.
        for (int k = 0; k < 16; ++k)
            m_app->SetTableColor(k, RGB(10 * k + 1, 2, 3));
    }
    // Has to stay the same formula as in SetUp, since the expected colours are built with it.
    static COLORREF Entry(int k) { return RGB(10 * k + 1, 2, 3); }
    // The layer drawn with the focus on the control (and the grid column).
    std::vector<Drawn> Draw(CBetanTegneInfo& info, int control, int column = -1)
    {
        // A new surface for every call, so that the elements of one focus never mix with those of
        // the next, even when the same info is drawn again.
        CRecordingDrawing surface;
        info.SetFocusState(0, control, column);
        // At 260 by 300 the pane is higher than wide, so the section stands above the member, and
        // the coordinates expected from this function belong to that layout.
        info.DrawInPane(&surface, 260, 300);
        // The highlight must be off again once the drawing is done, or it would carry over into
        // the next one.
        EXPECT_FALSE(info.IsHighlighting());
        return Elements(surface, m_app->GetUiColor4());
    }
};

// The square pane of 300 by 300 marks the border and still counts as wide. In the high pane the
// section keeps its size of 100 by 200 but moves by 400 both ways, from beside the elevation to
// above it.
TEST_F(SectSchematics, AWidePaneShowsTheSectionBesideTheMemberAHighOneAbove)
{
    CBetanTegneInfoRBGeom info;
    const struct {
        int width;
        int height;
        std::vector<double> figure;
        std::vector<double> section;
    } cases[] = {{400, 300, {1000, 500, 40, 40, 480, 80, 800, 400, 52}, {-400, 200, -300, 0}},
                 {300, 300, {1000, 500, 40, 40, 480, 80, 800, 400, 52}, {-400, 200, -300, 0}},
                 {260, 400, {500, 1000, 40, 40, 80, 80, 400, 800, 52}, {0, 600, 100, 400}}};
    for (const auto& c : cases) {
        CRecordingDrawing surface;
        info.DrawInPane(&surface, c.width, c.height);
        const std::vector<CRecordedCall> figures = surface.CallsOf("BeginFigure");
        ASSERT_EQ(figures.size(), 1u);
        EXPECT_EQ(figures[0].values, c.figure) << c.width << " x " << c.height;
        const std::vector<CRecordedCall> rectangles = surface.CallsOf("Rectangle");
        // The section is drawn first and the elevation second; the size is checked before both are
        // read by index.
        ASSERT_GE(rectangles.size(), 2u);
        EXPECT_EQ(rectangles[0].values, c.section);
        EXPECT_EQ(rectangles[1].values, std::vector<double>({0, 200, 200, 0})); // the elevation
    }
}

TEST_F(SectSchematics, TheColoursAreTheEntriesOfTheTable)
{
    CBetanTegneInfoRBArmer info;
    CRecordingDrawing surface;
    info.DrawInPane(&surface, 400, 300);
    // Repeated pens stay in the list, so the comparison covers the order and the number of pushes
    // as well as the colours.
    std::vector<COLORREF> pens;
    for (const CRecordedCall& call : surface.CallsOf("PushPenStyle"))
        pens.push_back(static_cast<COLORREF>(call.values[2]));
    std::vector<COLORREF> brushes;
    for (const CRecordedCall& call : surface.CallsOf("PushBrush"))
        brushes.push_back(static_cast<COLORREF>(call.values[0]));
    // The outline, the dashed cut, the axis, then the bars.
    EXPECT_EQ(pens, std::vector<COLORREF>({Entry(7), Entry(7), Entry(3), Entry(12)}));
    // The section, the elevation, the bars.
    EXPECT_EQ(brushes, std::vector<COLORREF>({Entry(8), Entry(9), Entry(12)}));
    // Dimensions in entries 1 and 2, forces in 10.
    CBetanTegneInfoRBGeom geometry;
    // Without clearing, the last push could still be one of the drawing before.
    surface.Clear();
    geometry.DrawInPane(&surface, 400, 300);
    EXPECT_EQ(static_cast<COLORREF>(surface.CallsOf("PushPenStyle").back().values[2]), Entry(1));
    EXPECT_EQ(static_cast<COLORREF>(surface.CallsOf("PushTextColor").back().values[0]), Entry(2));
    CBetanTegneInfoRBKrefter forces;
    surface.Clear();
    forces.DrawInPane(&surface, 400, 300);
    EXPECT_EQ(static_cast<COLORREF>(surface.CallsOf("PushPenStyle").back().values[2]), Entry(10));
}

TEST_F(SectSchematics, TheTopBarGridLightsTheTopBarsAndTheStirrupDiameterTheStirrup)
{
    CBetanTegneInfoRBArmer info;
    // A high pane: the section's corner at (0, 400), the top bars 170
    // above it.
    const std::vector<Drawn> top = Lit(Draw(info, 2003, 1216));
    ASSERT_EQ(top.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(top[static_cast<size_t>(i)].name, "Ellipse");
        EXPECT_EQ(top[static_cast<size_t>(i)].values,
                  std::vector<double>({25.0 + 20 * i, 575, 35.0 + 20 * i, 565}));
    }
    EXPECT_EQ(top[3].name, "LineTo");
    EXPECT_EQ(top[3].values, std::vector<double>({200, 185}));

    const std::vector<Drawn> stirrup = Lit(Draw(info, 1232));
    ASSERT_EQ(stirrup.size(), 1u);
    EXPECT_EQ(stirrup[0].name, "Polyline");
    // Another form's control lights nothing.
    EXPECT_TRUE(Lit(Draw(info, 1168)).empty());
}

TEST_F(SectSchematics, ACapacityGridLightsTheForceOfItsColumn)
{
    CBetanTegneInfoRBKrefter info;
    // Joins name and text, so "Arc", which has no text, stands alone while an arrow carries its
    // label.
    const auto labels = [](const std::vector<Drawn>& lit) {
        std::vector<std::string> texts;
        for (const Drawn& element : lit)
            texts.push_back(element.name + (element.text.empty() ? "" : " " + element.text));
        return texts;
    };
    const std::vector<std::string> shear = {"DrawArrowLabel Vf (kN)", "DrawArrowLabel Vf (kN)"};
    const std::vector<std::string> moment = {"DrawArrowLabel Mf (kNm)", "Arc", "DrawArrowLabel Mf (kNm)"};
    // An empty list means that the column lights no element, which the last four cases expect.
    const struct {
        int column;
        std::vector<std::string> lit;
    } cases[] = {{1324, shear}, {1320, shear}, {1328, shear}, {1316, moment},
                 {1360, {}},    {1332, {}},    {1352, {}},    {1344, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(labels(Lit(Draw(info, 2004, c.column))), c.lit) << c.column;
    // The torsion grid's moment lights the torsion.
    EXPECT_EQ(labels(Lit(Draw(info, 2006, 1412))),
              std::vector<std::string>({"Arc", "DrawArrowLabel Mt (kNm)", "DrawArrowLabel Mt (kNm)"}));
    // The stiffnesses light nothing, the N-M grid its force and moment.
    CBetanTegneInfoRSKrefter column;
    for (const int each : {1564, 1568, 1572, 1576, 1580, 1584})
        EXPECT_TRUE(Lit(Draw(column, 2010, each)).empty()) << each;
    EXPECT_EQ(labels(Lit(Draw(column, 2009, 1524))), std::vector<std::string>({"DrawArrowLabel Nfg (kN)"}));
    // Only the number of lit elements is checked for the moment, not their labels.
    EXPECT_EQ(Lit(Draw(column, 2009, 1528)).size(), 3u);
}

TEST_F(SectSchematics, AWallsForcesAreTheColumnsMoved50Left)
{
    CBetanTegneInfoRSKrefter column;
    CBetanTegneInfoVeggKrefter wall;
    const auto forces = [this](CBetanTegneInfo& info) {
        std::vector<Drawn> drawn = Draw(info, 0);
        std::vector<Drawn> arrows;
        for (const Drawn& element : drawn)
            if (element.name == "DrawArrowLabel" || element.name == "Arc")
                arrows.push_back(element);
        return arrows;
    };
    const std::vector<Drawn> ofColumn = forces(column);
    const std::vector<Drawn> ofWall = forces(wall);
    // Both counts are checked before the loop reads the two lists side by side.
    ASSERT_EQ(ofColumn.size(), 4u);
    ASSERT_EQ(ofWall.size(), ofColumn.size());
    for (size_t i = 0; i < ofColumn.size(); ++i) {
        ASSERT_EQ(ofWall[i].name, ofColumn[i].name);
        // The values compared are pairs of x and y: an arc has four points, so eight values, and
        // an arrow two points, so four. What follows them isn't compared. The even places are x
        // and must be 50 less for the wall, as 100 against 50; the odd ones are y and must be
        // equal.
        const size_t points = ofColumn[i].name == "Arc" ? 8 : 4;
        for (size_t v = 0; v < points; v += 2)
            EXPECT_EQ(ofWall[i].values[v], ofColumn[i].values[v] - 50) << i << " " << v;
        for (size_t v = 1; v < points; v += 2)
            EXPECT_EQ(ofWall[i].values[v], ofColumn[i].values[v]) << i << " " << v;
    }
}
