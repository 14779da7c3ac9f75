// The sketches of the help pane recorded as they draw: where the pane
// places them, which element lights up for the focused column of a table
// (or control of a page or form) and in which pen, the colour slots they
// draw in, and that a sketch leaves the surface's pens, brushes and text
// colours as it found them.
#include "StatikkProgram.h"

#include "framework/graphics/CClientDCDrawing.h"
#include "framework/model/testmodel/CRecordingDrawing.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CPen.h"
#include "platform/gdi/CRecordingDC.h"
#include "statics/ui/CTrelkTegneInfoDB.h"
#include "statics/ui/CTrelkTegneInfoS.h"
#include "statics/ui/HelpSketch.h"
#include "statics/ui/StaticsDrawingInfos.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

// An element drawn, and whether the highlight pen was on.
struct Drawn {
    std::string name;
    std::vector<double> values;
    std::string text;
    bool lit;
};

// Only these calls count as elements. Pen and brush changes, BeginFigure and TextOut are recorded
// as well but passed over, so a label written with TextOut never appears among the lit elements
// and has to be looked for on its own.
const std::vector<std::string> kElements = {"Ellipse", "LineTo",   "Polygon",      "Rectangle",
                                            "Arc",     "DrawArrow", "DrawArrowLabel", "DrawDimension"};

bool IsElement(const std::string& name)
{
    return std::find(kElements.begin(), kElements.end(), name) != kElements.end();
}

// Colours that tell the slots apart.
COLORREF Slot(int slot)
{
    // Only the red part carries the slot, raised by one: slot 8 becomes RGB(9, 50, 60), and taking
    // one from the red part gives 8 back. Red is a single byte, so this holds for slots 0 to 254.
    return RGB(slot + 1, 50, 60);
}

// Walks the calls in order and keeps a stack with one flag for each PushPenStyle, true for the
// highlight pen. An element takes the flag on top at the moment it is drawn, so an ordinary pen
// pushed over the highlight hides it until the matching PopPen. With an empty stack the element
// counts as unlit.
std::vector<Drawn> Elements(const CRecordingDrawing& surface)
{
    std::vector<Drawn> drawn;
    std::vector<bool> pens;
    for (const CRecordedCall& call : surface.calls) {
        // The highlight is known by style, width and colour together: solid, 2 and the colour of
        // slot 23. The recording holds the colour as a double, so it is turned back into a
        // COLORREF for the comparison. This relies on the table colours having been set from Slot,
        // as the fixture does before a test draws.
        if (call.name == "PushPenStyle")
            pens.push_back(call.values[0] == PS_SOLID && call.values[1] == 2 &&
                           static_cast<COLORREF>(call.values[2]) == Slot(23));
        else if (call.name == "PopPen" && !pens.empty())
            pens.pop_back();
        else if (IsElement(call.name))
            drawn.push_back({call.name, call.values, call.text, !pens.empty() && pens.back()});
    }
    return drawn;
}

// The order of drawing is kept, so an expected list must name its elements in the order the sketch
// draws them.
std::vector<Drawn> Lit(const std::vector<Drawn>& drawn)
{
    std::vector<Drawn> lit;
    for (const Drawn& element : drawn)
        if (element.lit)
            lit.push_back(element);
    return lit;
}

// "DrawDimension L(mm) 250 -50 800 -50": an element by its name, text and
// first four values.
std::string Describe(const Drawn& element)
{
    std::string text = element.name;
    if (!element.text.empty())
        text += " " + element.text;
    // The second bound is for calls that record fewer than four values: LineTo holds just its end
    // point and gives "LineTo 450 600". Values past the fourth, such as arrow flags or the number
    // on a dimension, do not show in the text, and the cast cuts fractions off towards zero. A
    // test that needs those values has to compare them directly.
    for (size_t i = 0; i < 4 && i < element.values.size(); ++i) {
        const double value = element.values[i];
        text += " " + std::to_string(static_cast<long>(value));
    }
    return text;
}

std::vector<std::string> Describe(const std::vector<Drawn>& drawn)
{
    std::vector<std::string> texts;
    for (const Drawn& element : drawn)
        texts.push_back(Describe(element));
    return texts;
}

using Maker = std::function<std::unique_ptr<CTegneInfo>()>;

// Wraps the constructor of T so that sketches of different classes can stand in one table. Nothing
// is built until the Maker is called, and each call builds a new sketch, so no focus carries over
// from one test to another.
template <class T>
Maker Make()
{
    return [] { return std::make_unique<T>(); };
}

// An entry of kSketches, where the order matters: a span of length five takes the first five
// entries as the statics' sketches. A new member sketch belongs after them, and another statics
// sketch among them means changing that length too.
struct Sketch {
    const char* name;
    Maker make;
};

// The thirteen sketches that draw.
const Sketch kSketches[] = {
    {"CHovedGeomTegneInfo", Make<CHovedGeomTegneInfo>()},
    {"CForskyvningerTegneInfo", Make<CForskyvningerTegneInfo>()},
    {"CKrefterTegneInfo", Make<CKrefterTegneInfo>()},
    {"COpplKrefterTegneInfo", Make<COpplKrefterTegneInfo>()},
    {"CHovedLastTegneInfo", Make<CHovedLastTegneInfo>()},
    {"CTrelkTegneInfoRB", Make<CTrelkTegneInfoRB>()},
    {"CTrelkTegneInfoTB", Make<CTrelkTegneInfoTB>()},
    {"CTrelkTegneInfoVB", Make<CTrelkTegneInfoVB>()},
    {"CTrelkTegneInfoDek", Make<CTrelkTegneInfoDek>()},
    {"CTrelkTegneInfoRS", Make<CTrelkTegneInfoRS>()},
    {"CTrelkTegneInfoSS", Make<CTrelkTegneInfoSS>()},
    {"CTrelkTegneInfoRSGeom", Make<CTrelkTegneInfoRSGeom>()},
    {"CTrelkTegneInfoSSGeom", Make<CTrelkTegneInfoSSGeom>()},
};

// The name must be one that kSketches holds, spelled exactly so, because the entry found is
// dereferenced without a check. The reference points into the table itself and stays valid
// throughout the tests.
const Sketch& SketchNamed(const std::string& name)
{
    return *std::find_if(std::begin(kSketches), std::end(kSketches), [&](const Sketch& s) { return s.name == name; });
}

// Draws the sketch as the help pane does, on a pane of the size.
void DrawInPane(CTegneInfo& info, CQvDrawing* surface, int width = 260, int height = 300)
{
    // The sketches come from two families with different DrawInPane signatures, told apart at run
    // time. The statics' take only the surface, so width and height matter for the member sketches
    // alone. An info of neither family draws nothing, which the tests would see as an empty
    // recording.
    if (auto* statics = dynamic_cast<CHovedTegneInfo*>(&info))
        statics->DrawInPane(surface);
    else if (auto* member = dynamic_cast<CTrelkTegneInfo*>(&info))
        member->DrawInPane(surface, width, height);
}

class HelpSketches : public StatikkProgram {
protected:
    void SetUp() override
    {
        // The colour loop below goes through m_app, so a failed start has to end SetUp here.
        ASSERT_TRUE(Start());
        // Gives each slot of the colour table its own known colour before anything is drawn. A
        // recorded colour then tells which slot it was taken from, which Elements needs to spot
        // the highlight and the slot test needs to read slots back.
        for (int slot = 0; slot < m_app->GetColorCount(); ++slot)
            m_app->SetTableColor(slot, Slot(slot));
    }

    // The elements drawn with the focus on the table (or control) and the
    // column (-1: none).
    static std::vector<Drawn> Draw(CTegneInfo& info, int table, int column, int width = 260, int height = 300)
    {
        // A new surface for each drawing keeps the calls of earlier ones out of the result. The
        // focus is set before drawing because the sketch decides while it draws what to light.
        CRecordingDrawing surface;
        info.SetFocusState(0, table, column);
        DrawInPane(info, &surface, width, height);
        // A highlight is switched on around the focused elements and must be off again when
        // drawing ends; otherwise it would still be on when the same info draws next. Checking it
        // here covers each test that goes through Draw or LitBy.
        EXPECT_FALSE(info.IsHighlighting());
        return Elements(surface);
    }
    static std::vector<std::string> LitBy(CTegneInfo& info, int table, int column, int width = 260, int height = 300)
    {
        // The usual path of the tests below: set the focus, draw, keep the lit elements and turn
        // them into text. An empty result means that nothing was lit, not that nothing was drawn.
        return Describe(Lit(Draw(info, table, column, width, height)));
    }
};

} // namespace

TEST_F(HelpSketches, TheStaticsSketchesFillThePaneWithTheSquareFromMinus100To1000)
{
    for (const Sketch& sketch : std::span(kSketches, 5)) {
        SCOPED_TRACE(sketch.name);
        const std::unique_ptr<CTegneInfo> info = sketch.make();
        for (const auto& [width, height] : {std::pair{260, 300}, std::pair{400, 200}}) {
            CRecordingDrawing surface;
            DrawInPane(*info, &surface, width, height);
            const std::vector<CRecordedCall> figures = surface.CallsOf("BeginFigure");
            ASSERT_EQ(figures.size(), 1u);
            // The square from -100 to 1000 has a side of 1100, which is the extent found here in
            // both directions, with 100 as the part before the origin. The same values are
            // expected for both pane sizes.
            EXPECT_EQ(figures[0].values, std::vector<double>({500, 500, 10, 10, 100, 100, 1100, 1100, 52}));
            // The figure has to be begun before anything else is recorded, even a pen or a brush.
            EXPECT_EQ(surface.calls.front().name, "BeginFigure");
        }
    }
}

TEST_F(HelpSketches, AMemberShowsItsSectionLeftOfItInAWidePaneAndAboveItInATallOne)
{
    // The two layouts expected of BeginFigure. The cases of 300 x 300 and 299 x 300 mark the
    // border between them: a pane as wide as it is high still counts as wide, and one unit less
    // makes it tall. The default pane of the helpers, 260 x 300, is therefore a tall one.
    const std::vector<double> wide = {1000, 500, 40, 40, 480, 80, 800, 400, 52};
    const std::vector<double> tall = {500, 1000, 40, 40, 80, 80, 400, 800, 52};
    const struct {
        const char* sketch;
        int width;
        int height;
        std::vector<double> figure;
        std::string section;
        std::string member;
    } cases[] = {
        {"CTrelkTegneInfoRB", 400, 300, wide, "Rectangle -400 200 -300 0", "Rectangle 0 200 200 0"},
        {"CTrelkTegneInfoRB", 300, 300, wide, "Rectangle -400 200 -300 0", "Rectangle 0 200 200 0"},
        {"CTrelkTegneInfoRB", 299, 300, tall, "Rectangle 0 600 100 400", "Rectangle 0 200 200 0"},
        {"CTrelkTegneInfoTB", 400, 300, wide, "Polygon -300 0 -300 150", "Rectangle 0 150 300 0"},
        {"CTrelkTegneInfoTB", 260, 400, tall, "Polygon 100 400 100 550", "Rectangle 0 150 300 0"},
        {"CTrelkTegneInfoVB", 260, 400, tall, "Polygon 0 400 0 600", "Rectangle 0 200 200 0"},
        {"CTrelkTegneInfoDek", 400, 300, wide, "Rectangle -400 150 -200 50", "Rectangle 0 150 200 50"},
        {"CTrelkTegneInfoRS", 400, 300, wide, "Rectangle -400 150 -200 50", "Rectangle 0 200 200 0"},
        {"CTrelkTegneInfoRS", 260, 400, tall, "Rectangle 0 550 200 450", "Rectangle 0 200 200 0"},
        {"CTrelkTegneInfoSS", 400, 300, wide, "Ellipse -400 200 -200 0", "Rectangle 0 200 200 0"},
        {"CTrelkTegneInfoSSGeom", 260, 400, tall, "Ellipse 0 600 200 400", "Rectangle 0 200 200 0"},
    };
    // Between the layouts only the section moves, by (-400, 0) in a wide pane and by (0, 400) in a
    // tall one. For CTrelkTegneInfoRB the section from 0 to 100 across and 0 to 200 up becomes
    // "-400 200 -300 0" or "0 600 100 400", while the member keeps "0 200 200 0" in both.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sketch) + " " + std::to_string(c.width) + " x " + std::to_string(c.height));
        const std::unique_ptr<CTegneInfo> info = SketchNamed(c.sketch).make();
        CRecordingDrawing surface;
        DrawInPane(*info, &surface, c.width, c.height);
        const std::vector<CRecordedCall> figures = surface.CallsOf("BeginFigure");
        // Checked with ASSERT because figures[0] is read next; the same goes for drawn[0] below.
        ASSERT_EQ(figures.size(), 1u);
        EXPECT_EQ(figures[0].values, c.figure);
        const std::vector<std::string> drawn = Describe(Elements(surface));
        ASSERT_FALSE(drawn.empty());
        // The section first, and the member at the origin.
        EXPECT_EQ(drawn[0], c.section);
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), c.member), drawn.end());
    }
}

TEST_F(HelpSketches, NothingLightsWithoutAFocusedColumn)
{
    for (const Sketch& sketch : kSketches) {
        SCOPED_TRACE(sketch.name);
        const std::unique_ptr<CTegneInfo> info = sketch.make();
        const std::vector<Drawn> drawn = Draw(*info, -1, -1);
        // Makes sure that the sketch did draw, since an empty recording would pass the check for
        // unlit elements without proving anything.
        EXPECT_FALSE(drawn.empty());
        EXPECT_TRUE(Lit(drawn).empty());
        // Ids of 0 must match no element either, so a focus on nothing in particular is treated
        // like no focus.
        EXPECT_TRUE(Lit(Draw(*info, 0, 0)).empty());
    }
}

TEST_F(HelpSketches, TheMainGeometryLightsTheElementOfTheFocusedColumn)
{
    CHovedGeomTegneInfo info;
    // Three columns of the span table share this answer. One highlight covers several calls, here
    // the section line with its two arrows, so the whole group is expected to light together.
    const std::vector<std::string> section = {"LineTo 450 600", "DrawArrow 450 300 500 300", "DrawArrow 450 600 500 600"};
    const struct {
        int table;
        int column;
        std::vector<std::string> lit;
    } cases[] = {
        {2001, 1036, {"DrawDimension L(mm) 250 -50 800 -50"}},
        {2001, 1084, {"DrawDimension S(mm) -50 550 -50 400"}},
        {2001, 1080, section},
        {2001, 1068, section},
        {2001, 1694, section},
        {2000, 1052, {"DrawDimension X(mm) 0 -100 800 -100"}},
        {2000, 1040, {"Rectangle 700 350 900 0"}},
        {2000, 1056, {"DrawDimension Xb(mm) 150 850 350 850"}},
        {2000, 1060, {"DrawDimension Avvik(mm) 800 600 900 600"}},
        {2000, 1096, {"LineTo 400 150", "DrawArrow 100 150 100 100", "DrawArrow 400 150 400 100"}},
        {2000, 1100, {"LineTo 400 750", "DrawArrow 100 750 100 700", "DrawArrow 400 750 400 700"}},
        // A column of the other table, and the span table's row header.
        {2000, 1036, {}},
        {2001, 0, {}},
        // A page passes its control's id as the column too.
        {1036, 1036, {"DrawDimension L(mm) 250 -50 800 -50"}},
        {1040, 1040, {"Rectangle 700 350 900 0"}},
    };
    // Table and column are matched as a pair: 1036 lights the length with table 2001 but nothing
    // with table 2000. When a page passes 1036 as both, the column alone is enough.
    for (const auto& c : cases)
        EXPECT_EQ(LitBy(info, c.table, c.column), c.lit) << c.table << " / " << c.column;
    // The span's length lights only its dimension, as the value 550.
    const std::vector<Drawn> lit = Lit(Draw(info, 2001, 1036));
    // Describe leaves out what follows the fourth value, so the full values are compared here. The
    // fifth, 550, is the length between the end points: 800 - 250.
    ASSERT_EQ(lit.size(), 1u);
    EXPECT_EQ(lit[0].values, std::vector<double>({250, -50, 800, -50, 550, 35}));
}

TEST_F(HelpSketches, TheResultSketchesLightTheForcesAndDisplacementsOfTheFocusedColumn)
{
    // The pair of moments lies evenly about x = 500, with arcs from 300 to 500 and from 500 to
    // 700. These arrows are level, so arrow and label stay one DrawArrowLabel call.
    const std::vector<std::string> momentsAt500 = {"Arc 300 225 500 25", "DrawArrowLabel M 500 225 400 225",
                                                   "Arc 500 225 700 25", "DrawArrowLabel M 500 225 600 225"};
    // Upright arrows come as two calls: a DrawArrow without text, then a DrawArrowLabel on a level
    // stroke one unit long at the end that is named. The arrow down at x = 450 thus has its label
    // on the stroke from 450 to 451 at y = 50.
    const std::vector<std::string> shearsAt500 = {"DrawArrow 450 200 450 50", "DrawArrowLabel V 450 50 451 50",
                                                  "DrawArrow 550 50 550 200", "DrawArrowLabel V 549 200 550 200"};
    // This dimension has no text of its own, so its description goes straight from the name to the
    // numbers.
    const std::vector<std::string> fmax = {"DrawDimension 290 30 290 100"};
    CKrefterTegneInfo forces;
    for (const int column : {1498, 1506, 1514, 1522})
        EXPECT_EQ(LitBy(forces, 2006, column), momentsAt500) << column;
    EXPECT_EQ(LitBy(forces, 2005, 1428), momentsAt500);
    for (const int column : {1494, 1502, 1510, 1518})
        EXPECT_EQ(LitBy(forces, 2006, column), shearsAt500) << column;
    EXPECT_EQ(LitBy(forces, 2006, 1490), std::vector<std::string>({"DrawDimension x(mm) 70 -75 500 -75"}));
    EXPECT_EQ(LitBy(forces, 2005, 1424), std::vector<std::string>({"DrawDimension x(mm) 70 -75 500 -75"}));
    // The same pair of moments moved 330 to the left, from x = 500 to x = 170: the arcs from 300
    // to 500 and from 500 to 700 become -30 to 170 and 170 to 370.
    EXPECT_EQ(LitBy(forces, 2005, 1436),
              std::vector<std::string>({"Arc -30 225 170 25", "DrawArrowLabel M 170 225 70 225", "Arc 170 225 370 25",
                                        "DrawArrowLabel M 170 225 270 225"}));
    // The same pair of shear arrows moved 330 to the right: 450 and 550 become 780 and 880, and
    // the label strokes move with them.
    EXPECT_EQ(LitBy(forces, 2005, 1440),
              std::vector<std::string>({"DrawArrow 780 200 780 50", "DrawArrowLabel V 780 50 781 50",
                                        "DrawArrow 880 50 880 200", "DrawArrowLabel V 879 200 880 200"}));
    // The span forces' moment at 500 is not lit by the section table's
    // field moment id, nor the other way round.
    EXPECT_TRUE(LitBy(forces, 2006, 1428).empty());
    EXPECT_TRUE(LitBy(forces, 2005, 1498).empty());

    CForskyvningerTegneInfo displacements;
    EXPECT_EQ(LitBy(displacements, 2003, 1260), fmax);
    EXPECT_EQ(LitBy(displacements, 2003, 1264), fmax);
    EXPECT_EQ(LitBy(displacements, 2003, 1268), std::vector<std::string>({"DrawDimension 710 150 710 220"}));
    // Their labels read across beside the dimensions, clear of the beam
    // (from 100 to 150): not written along them, where they crossed it.
    CRecordingDrawing surface;
    displacements.DrawInPane(&surface);
    std::vector<std::vector<double>> labels;
    for (const CRecordedCall& call : surface.CallsOf("TextOut"))
        labels.push_back({call.values[0], call.values[1]});
    // Each label starts 12 to the right of and 12 above the first point of its dimension: (290,
    // 30) gives (302, 42) and (710, 150) gives (722, 162).
    EXPECT_EQ(labels, (std::vector<std::vector<double>>{{302.0, 42.0}, {722.0, 162.0}}));
    // A text here would have the dimension write its label a second time, along its own line.
    for (const CRecordedCall& call : surface.CallsOf("DrawDimension"))
        EXPECT_EQ(call.text, "");

    COpplKrefterTegneInfo supports;
    const std::vector<std::string> moment = {"Arc 400 500 600 300", "DrawArrow 400 500 400 400",
                                             "DrawArrowLabel M 400 500 401 500"};
    // The ids run in four groups of three, 12 apart: the first of a group lights the force and the
    // next two the moment, as 1332 does the one and 1336 and 1340 the other.
    for (const int column : {1336, 1340, 1348, 1352, 1360, 1364, 1372, 1376})
        EXPECT_EQ(LitBy(supports, 2004, column), moment) << column;
    for (const int column : {1332, 1344, 1356, 1368})
        EXPECT_EQ(LitBy(supports, 2004, column),
                  std::vector<std::string>({"DrawArrow 500 500 500 400", "DrawArrowLabel N 500 500 501 500"}))
            << column;
}

TEST_F(HelpSketches, TheLoadSketchLightsTheLoadsForTheirTypeAndTheirDimensions)
{
    CHovedLastTegneInfo info;
    // An id may light more than one element, because the sketch shows loads of different kinds at
    // once: 1132 lights two x1 dimensions, both starting at x = 200 and ending at 300 and at 500.
    // The x2 dimension starts at 300, where the first of them ends.
    const struct {
        int column;
        std::vector<std::string> lit;
    } cases[] = {
        {1124, {"Polygon 300 500 300 300", "DrawArrow 500 800 500 600"}},
        {1120, {"Rectangle 200 150 900 100"}},
        {1132, {"DrawDimension x1 (mm) 200 225 300 225", "DrawDimension x1 (mm) 200 525 500 525"}},
        {1136, {"DrawDimension q1/P/M 225 300 225 500", "DrawDimension q1/P/M 425 600 425 800"}},
        {1144, {"DrawDimension x2 (mm) 300 225 700 225"}},
        {1148, {"DrawDimension q2(kN/m) 775 300 775 400"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LitBy(info, 2012, c.column), c.lit) << c.column;
        // The load page's control of the same id.
        EXPECT_EQ(LitBy(info, c.column, c.column), c.lit) << c.column;
    }
}

TEST_F(HelpSketches, TheColumnSketchesLightTheDimensionsOfTheFocusedControl)
{
    CTrelkTegneInfoRSGeom rectangular;
    CTrelkTegneInfoSSGeom circular;
    // A wide pane: the section's corner at (-400, 0).
    const auto lit = [](CTegneInfo& info, int control, int column) { return LitBy(info, control, column, 400, 300); };
    // The control's id arrives as the table, with the column either -1 or the same id. Both forms
    // must light the same dimension.
    EXPECT_EQ(lit(rectangular, 1722, -1), std::vector<std::string>({"DrawDimension b -440 50 -440 150"}));
    EXPECT_EQ(lit(rectangular, 1722, 1722), std::vector<std::string>({"DrawDimension b -440 50 -440 150"}));
    // A size that shows in both the section and the member lights in both places, here 200 wide
    // each time, while b shows in the section only.
    EXPECT_EQ(lit(rectangular, 1718, -1),
              std::vector<std::string>({"DrawDimension h -400 -40 -200 -40", "DrawDimension h 0 -40 200 -40"}));
    // Each sketch ignores the controls of the other shape: 1730 lights nothing in the rectangular
    // one, and 1722 nothing in the circular one.
    EXPECT_TRUE(lit(rectangular, 1730, -1).empty());
    EXPECT_EQ(lit(circular, 1730, -1),
              std::vector<std::string>({"DrawDimension dy -400 -80 -200 -80", "DrawDimension dy 0 -40 200 -40"}));
    EXPECT_EQ(lit(circular, 1734, -1), std::vector<std::string>({"DrawDimension di -350 -40 -250 -40"}));
    EXPECT_TRUE(lit(circular, 1722, -1).empty());
    // A tall pane: the section's corner at (0, 400).
    EXPECT_EQ(LitBy(circular, 1734, -1, 260, 300), std::vector<std::string>({"DrawDimension di 50 360 150 360"}));
}

TEST_F(HelpSketches, TheHighlightIsASolidPenOfWidth2AndTextInTheMarkedObjectsColour)
{
    const struct {
        const char* sketch;
        int table;
        int column;
    } cases[] = {{"CHovedGeomTegneInfo", 2001, 1036}, {"CKrefterTegneInfo", 2006, 1498},
                 {"CHovedLastTegneInfo", 2012, 1124}, {"CTrelkTegneInfoSSGeom", 1734, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sketch);
        const std::unique_ptr<CTegneInfo> info = SketchNamed(c.sketch).make();
        info->SetFocusState(0, c.table, c.column);
        CRecordingDrawing surface;
        DrawInPane(*info, &surface);
        int lit = 0;
        // Stops one call short of the end because each match also looks at the call after it.
        for (size_t i = 0; i + 1 < surface.calls.size(); ++i) {
            const CRecordedCall& call = surface.calls[i];
            if (call.name != "PushPenStyle" || call.values[1] != 2)
                continue;
            ++lit;
            EXPECT_EQ(call.values, std::vector<double>({PS_SOLID, 2, double(Slot(23)), 1}));
            // The text colour must follow the pen at once, so that the label of a lit element is
            // written in the highlight colour too.
            EXPECT_EQ(surface.calls[i + 1].name, "PushTextColor");
            EXPECT_EQ(surface.calls[i + 1].values, std::vector<double>({double(Slot(23)), 1}));
        }
        // The highlight goes on once for a whole group: column 1498 lights four elements, yet its
        // pen is pushed a single time.
        EXPECT_EQ(lit, 1);
    }
}

TEST_F(HelpSketches, TheSketchesDrawInTheirColourSlots)
{
    // The pens, brushes and text colours pushed, in order, by slot.
    const auto slots = [](CTegneInfo& info, const char* push, size_t value) {
        // Undoes Slot: the colour is picked from the recorded values, and its red part less one is
        // the slot. The index differs by call, 2 for PushPenStyle after style and width, and 0 for
        // PushBrush and PushTextColor. With no focus set, the highlight's slot 23 stays out of the
        // lists.
        CRecordingDrawing surface;
        info.SetFocusState(0, -1, -1);
        DrawInPane(info, &surface);
        std::vector<int> found;
        for (const CRecordedCall& call : surface.CallsOf(push))
            found.push_back(GetRValue(static_cast<COLORREF>(call.values[value])) - 1);
        return found;
    };
    const struct {
        const char* sketch;
        std::vector<int> pens;
        std::vector<int> brushes;
        std::vector<int> texts;
    } cases[] = {
        {"CHovedGeomTegneInfo", {8, 2, 4}, {10, 9, 10}, {3}},
        {"CForskyvningerTegneInfo", {8, 8, 2}, {10, 9}, {3}},
        {"CKrefterTegneInfo", {8, 11}, {10, 9}, {11}},
        {"COpplKrefterTegneInfo", {8, 11}, {10, 9}, {11}},
        {"CHovedLastTegneInfo", {8, 2, 14}, {10, 9, 9, 14}, {3}},
        {"CTrelkTegneInfoRB", {8, 8, 4}, {10, 9}, {}},
        {"CTrelkTegneInfoTB", {8, 8, 4}, {10, 9}, {}},
        {"CTrelkTegneInfoDek", {8, 8, 8, 8, 4}, {10}, {}},
        {"CTrelkTegneInfoRSGeom", {8, 8, 4, 2}, {10, 9}, {3}},
        {"CTrelkTegneInfoSSGeom", {8, 8, 4, 2}, {10, 9, 9}, {3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sketch);
        const std::unique_ptr<CTegneInfo> info = SketchNamed(c.sketch).make();
        EXPECT_EQ(slots(*info, "PushPenStyle", 2), c.pens);
        EXPECT_EQ(slots(*info, "PushBrush", 0), c.brushes);
        EXPECT_EQ(slots(*info, "PushTextColor", 0), c.texts);
    }
    // The deflected line is dashed.
    CForskyvningerTegneInfo displacements;
    CRecordingDrawing surface;
    displacements.DrawInPane(&surface);
    // The second pen pushed has the same slot as the first, 8, so the slot lists above cannot tell
    // them apart and the style is checked separately.
    EXPECT_EQ(surface.CallsOf("PushPenStyle")[1].values[0], PS_DASH);
    EXPECT_EQ(surface.CallsOf("Arc").size(), 4u);
}

TEST_F(HelpSketches, ASketchLeavesTheSurfaceWithThePensBrushesAndTextColoursItHad)
{
    // Each sketch is drawn with each of these, so it also meets the ids of other sketches and must
    // stay balanced whether something lights or not.
    const int foci[][2] = {{-1, -1}, {2001, 1036}, {2000, 1096}, {2006, 1498}, {2003, 1264},
                           {2004, 1332}, {2012, 1124}, {1718, -1}, {1730, -1}};
    for (const Sketch& sketch : kSketches) {
        const std::unique_ptr<CTegneInfo> info = sketch.make();
        for (const auto& focus : foci) {
            SCOPED_TRACE(std::string(sketch.name) + " " + std::to_string(focus[0]) + " / " + std::to_string(focus[1]));
            info->SetFocusState(0, focus[0], focus[1]);
            // Pushes and pops pair up on the recording ...
            CRecordingDrawing recording;
            DrawInPane(*info, &recording);
            const auto count = [&](const char* name) { return recording.CallsOf(name).size(); };
            EXPECT_EQ(count("PushPenStyle") + count("PushPen"), count("PopPen"));
            // SetBrush counts as a push here: it too needs a PopBrush to match.
            EXPECT_EQ(count("PushBrush") + count("SetBrush"), count("PopBrush"));
            EXPECT_EQ(count("PushTextColor"), count("PopTextColor"));
            // ... and the device holds what it held before.
            CRecordingDC dc(300, 300);
            CPen pen(PS_DOT, 1, RGB(1, 2, 3));
            CBrush brush(RGB(4, 5, 6));
            dc.SelectObject(&pen);
            dc.SelectObject(&brush);
            dc.SetTextColor(RGB(7, 8, 9));
            {
                // The block ends the surface before the device is looked at, so what its
                // destructor does to the device is part of the check.
                CClientDCDrawing surface(&dc, FALSE, 300, 300);
                DrawInPane(*info, &surface, 300, 300);
            }
            LOGPEN shownPen{};
            ASSERT_NE(dc.GetCurrentPen(), nullptr);
            dc.GetCurrentPen()->GetLogPen(&shownPen);
            EXPECT_EQ(shownPen.lopnStyle, static_cast<UINT>(PS_DOT));
            EXPECT_EQ(shownPen.lopnColor, RGB(1, 2, 3));
            LOGBRUSH shownBrush{};
            ASSERT_NE(dc.GetCurrentBrush(), nullptr);
            dc.GetCurrentBrush()->GetLogBrush(&shownBrush);
            EXPECT_EQ(shownBrush.lbColor, RGB(4, 5, 6));
            EXPECT_EQ(dc.GetTextColor(), RGB(7, 8, 9));
            EXPECT_FALSE(info->IsHighlighting());
        }
    }
}

TEST_F(HelpSketches, TheLabelsOfUprightArrowsStandUprightBesideTheEndTheyName)
{
    // The arrow as the sketch gives it, and what is drawn: the arrow
    // without its label, then the label alone on a level stroke at the end
    // it names, reaching back along the arrow on the side the surface
    // would have laid it.
    const int bare = ARROW_NO_SHAFT | ARROW_NO_HEAD;
    // The label bit goes from the arrow and its other flags stay: 0x820 becomes 0x800, and 0x40
    // becomes 0. An arrow down gets a stroke from x to x + 1, an arrow up one from x - 1 to x.
    // ARROW_LABEL_ON_LINE is added in the two cases where the label lies below the end it names.
    const struct {
        std::vector<double> arrow; // x1, y1, x2, y2, flags
        std::vector<std::vector<double>> drawn;
    } cases[] = {
        // Down, named at its tip: right of it, above the tip.
        {{0, 200, 0, 50, 0x40}, {{0, 200, 0, 50, 0}, {0, 50, 1, 50, double(bare | ARROW_LABEL_AT_FIRST)}}},
        // Up, named at its tip: left of it, below the tip.
        {{0, 50, 0, 200, 0x40},
         {{0, 50, 0, 200, 0}, {-1, 200, 0, 200, double(bare | ARROW_LABEL_AT_SECOND_ALONG | ARROW_LABEL_ON_LINE)}}},
        // Down, a head alone named at its start: right of it, below the start.
        {{400, 500, 400, 400, 0x820},
         {{400, 500, 400, 400, 0x800}, {400, 500, 401, 500, double(bare | ARROW_LABEL_AT_FIRST | ARROW_LABEL_ON_LINE)}}},
        // Up, named at its start: left of it, above the start.
        {{0, 50, 0, 200, 0x20}, {{0, 50, 0, 200, 0}, {-1, 50, 0, 50, double(bare | ARROW_LABEL_AT_SECOND_ALONG)}}},
        // A level arrow and one labelled in its middle keep their label.
        {{0, 225, 100, 225, 0x840}, {{0, 225, 100, 225, 0x840}}},
        {{0, 50, 0, 200, 0}, {{0, 50, 0, 200, 0}}},
    };
    for (const auto& c : cases) {
        CRecordingDrawing surface;
        const std::vector<double>& a = c.arrow;
        SketchArrowLabel(&surface, float(a[0]), float(a[1]), float(a[2]), float(a[3]), "V", int(a[4]));
        std::vector<std::vector<double>> drawn;
        for (const CRecordedCall& call : surface.calls) {
            drawn.push_back(call.values);
            // Only this call carries the text. A split arrow records a DrawArrow first, which is
            // compared by its values alone.
            if (call.name == "DrawArrowLabel") {
                EXPECT_EQ(call.text, "V");
            }
        }
        EXPECT_EQ(drawn, c.drawn) << a[0] << " " << a[1] << " " << a[2] << " " << a[3] << " " << a[4];
    }
}
