// The help-pane sketches of the section forms and of the reinforcement and
// result tables, recorded as they draw: which elements light up for the
// focused field or grid column, the stirrups and bars drawn, the colour
// slots of the pens, and that every sketch leaves the surface's pens,
// brushes and text colours as it found them.
#include "BeamViewProgram.h"

#include "framework/app/CVrkWinApp.h"
#include "framework/graphics/CClientDCDrawing.h"
#include "framework/model/testmodel/CRecordingDrawing.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"
#include "platform/gdi/CRecordingDC.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvbeam/ui/BeamBarSketches.h"
#include "programs/qvbeam/ui/BeamSectionSketches.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "statics/ui/StaticsDrawingInfos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Colours that tell the slots apart; the highlight is red.
COLORREF Slot(int slot)
{
    // The red part carries the slot plus one, so GetRValue(pen) - 1 gives the slot back: slot 8
    // becomes RGB(9, 50, 60). The green and blue parts keep a slot from being mistaken for the red
    // highlight.
    return RGB(slot + 1, 50, 60);
}
constexpr COLORREF kHighlight = RGB(255, 0, 0);

// The sketches get their pen colours from the application by number. Answering with Slot() makes
// each recorded pen tell which number was asked for.
class SlotColourApp : public CVrkWinApp {
public:
    SlotColourApp() : CVrkWinApp(3, 1, QV_APP_STATUS_TEXTS) {}
    COLORREF GetColor(int kind) const override { return Slot(kind); }
};

// An element drawn, the pen it was drawn with, and whether that pen was
// the highlight's.
struct Drawn {
    std::string name;
    std::vector<double> values;
    std::string text;
    COLORREF pen;
    bool lit;
};

bool IsElement(const std::string& name)
{
    // Other recorded calls are left out of the comparisons. A LineTo holds only its end point, so
    // the point where a bar begins does not appear in the expected strokes.
    static const std::vector<std::string> elements = {"Ellipse", "LineTo",         "Polygon",      "Rectangle",
                                                      "Arc",     "DrawArrow", "DrawArrowLabel", "DrawDimension"};
    return std::find(elements.begin(), elements.end(), name) != elements.end();
}

// The elements of a recording, each with the pen it is drawn in.
std::vector<Drawn> Elements(const CRecordingDrawing& surface)
{
    struct Pen {
        COLORREF colour;
        bool lit;
    };
    std::vector<Drawn> drawn;
    // A pen counts as the highlight only if it is both 2 wide and red; values[1] is the width and
    // values[2] the colour.
    const auto penOf = [](const CRecordedCall& call) {
        const auto colour = static_cast<COLORREF>(call.values[2]);
        return Pen{colour, call.values[1] == 2 && colour == kHighlight};
    };
    // Follows the pen in force through the recording and hands it over with each call. Anything
    // drawn before a first pen is chosen counts as colour 0 and unlit.
    FollowPenStack(surface, Pen{0, false}, penOf, [&](const CRecordedCall& call, const Pen& pen) {
        if (IsElement(call.name))
            drawn.push_back({call.name, call.values, call.text, pen.colour, pen.lit});
    });
    return drawn;
}

// "DrawDimension c (mm) -50 225 -50 450": an element by its name, text and
// first four values.
std::string Describe(const Drawn& element)
{
    std::string text = element.name;
    if (!element.text.empty())
        text += " " + element.text;
    // Four values are enough to tell the elements apart: both ends of a dimension, or the first
    // two points of a polygon. Later values are dropped, and fractions are cut off towards zero.
    for (size_t i = 0; i < 4 && i < element.values.size(); ++i)
        text += " " + std::to_string(static_cast<long>(element.values[i]));
    return text;
}

std::vector<std::string> Describe(const std::vector<Drawn>& drawn, bool litOnly)
{
    std::vector<std::string> texts;
    for (const Drawn& element : drawn)
        if (element.lit || !litOnly)
            texts.push_back(Describe(element));
    return texts;
}

// Draws the sketch as the help pane does.
void DrawInPane(CTegneInfo& info, CQvDrawing* surface, int width = 400, int height = 300)
{
    // The two families of sketches are drawn differently: the section sketches need the size of
    // the pane, the others do not. A sketch of neither family draws nothing here, and no error is
    // reported.
    if (auto* beam = dynamic_cast<CHovedTegneInfo*>(&info))
        beam->DrawInPane(surface);
    else if (auto* member = dynamic_cast<CTrelkTegneInfo*>(&info))
        member->DrawInPane(surface, width, height);
}

std::vector<Drawn> Draw(CTegneInfo& info, int control, int column)
{
    CRecordingDrawing surface;
    // The focus must be set before drawing, as it decides what lights up. A form field is given by
    // its control id with column -1, a grid column by the grid's id and the column's, and -1 for
    // both means no focus. Highlighting must be switched off again once the sketch is drawn.
    info.SetFocusState(0, control, column);
    DrawInPane(info, &surface);
    EXPECT_FALSE(info.IsHighlighting());
    return Elements(surface);
}

std::vector<std::string> LitBy(CTegneInfo& info, int control, int column)
{
    return Describe(Draw(info, control, column), true);
}

using Strings = std::vector<std::string>;

// The bars of the tension-bar sketch, as their last three strokes.
const Strings kBottomBar = {"LineTo 370 225", "LineTo 800 225", "LineTo 820 235"};
// The last stroke of each bar is a hook that turns into the beam: from y 225 up to 235 at the
// bottom, from 425 down to 415 at the top.
const Strings kTopBar = {"LineTo 600 425", "LineTo 860 425", "LineTo 880 415"};

// The lists are compared in order, so the parts must be joined in the order in which the sketch
// draws them.
Strings Join(Strings first, const Strings& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The stirrups drawn: the x of every stroke from 225 up to 425.
std::vector<double> Stirrups(const std::vector<Drawn>& drawn, bool litOnly = false)
{
    std::vector<double> xs;
    // The longitudinal bars also have strokes that end at y 425. Those of the stirrup sketch end
    // at x 20 and 930, outside the range from 200 up to but not including 780, so only stirrups
    // are collected.
    for (const Drawn& element : drawn)
        if (element.name == "LineTo" && element.values[1] == 425 && element.values[0] >= 200 &&
            element.values[0] < 780 && (element.lit || !litOnly))
            xs.push_back(element.values[0]);
    return xs;
}

class BeamSketches : public testing::Test {
protected:
    void SetUp() override { RegisterBeamUiResources(); }

    // Each test has its own application object, which lives while its sketches are drawn and
    // supplies their slot colours.
    SlotColourApp m_app;
};

} // namespace

TEST_F(BeamSketches, ATensionBarTableLightsTheBarOfItsFaceAndTheDimensionOfTheFocusedColumn)
{
    // The dimensions fit together, which helps when changing them: X1 and X3 add up to X2. For the
    // bottom bar that is 0..350 and 350..820 against 0..820, for the top bar 0..580 and 580..880
    // against 0..880.
    const struct {
        int face;
        int grid;
        int column;
        Strings lit;
    } cases[] = {
        // Beams and slabs alike; the bottom bar's distance to the axis is
        // 225 from the beam's top edge, the top bar's 25.
        {1, 2066, 3280, Join(kBottomBar, {"DrawDimension c (mm) -50 225 -50 450"})},
        {1, 2067, 3280, Join(kBottomBar, {"DrawDimension c (mm) -50 225 -50 450"})},
        {0, 2066, 3280, Join(kTopBar, {"DrawDimension c (mm) 960 425 960 450"})},
        {0, 2067, 3280, Join(kTopBar, {"DrawDimension c (mm) 960 425 960 450"})},
        {1, 2066, 3284, Join(kBottomBar, {"DrawDimension X1 (mm) 0 100 350 100"})},
        {1, 2066, 3288, Join(kBottomBar, {"DrawDimension X2 (mm) 0 25 820 25"})},
        {1, 2067, 3292, Join(kBottomBar, {"DrawDimension X3 (mm) 350 100 820 100"})},
        {0, 2066, 3284, Join(kTopBar, {"DrawDimension X1 (mm) 0 525 580 525"})},
        {0, 2067, 3288, Join(kTopBar, {"DrawDimension X2 (mm) 0 600 880 600"})},
        {0, 2066, 3292, Join(kTopBar, {"DrawDimension X3 (mm) 580 525 880 525"})},
        // The other columns light the bar alone.
        {1, 2066, 3412, kBottomBar},
        {0, 2067, 3436, kTopBar},
        // Another view's grid lights nothing.
        {1, 2072, 3280, {}},
    };
    for (const auto& c : cases) {
        // A new sketch for each case keeps the focus and face of the case before out of it.
        CStrekkArmTegneInfo sketch;
        sketch.SetFace(c.face);
        EXPECT_EQ(LitBy(sketch, c.grid, c.column), c.lit) << c.face << " " << c.grid << " / " << c.column;
    }
    // The dimension shows its label for the value: the bottom bar's 225.
    CStrekkArmTegneInfo bottom;
    const std::vector<Drawn> drawn = Draw(bottom, 2066, 3280);
    const auto dimension = std::find_if(drawn.begin(), drawn.end(), [](const Drawn& d) { return d.lit && d.name == "DrawDimension"; });
    ASSERT_NE(dimension, drawn.end());
    // The fifth value is the number that the dimension shows, 450 - 225 = 225. Describe() drops
    // the last two values, so they are checked only here.
    EXPECT_EQ(dimension->values, std::vector<double>({-50, 225, -50, 450, 225, 0x23}));
    // A sketch whose face was not set shows the bottom bar, which the check above relies on.
    EXPECT_EQ(CStrekkArmTegneInfo().GetFace(), 1);
}

TEST_F(BeamSketches, TheTensionBarSketchDrawsABeamOnThreeSupportsInItsColourSlots)
{
    CStrekkArmTegneInfo sketch;
    const std::vector<Drawn> drawn = Draw(sketch, -1, -1);
    // The supports come first, with their tips at x 0, 200 and 780 on the beam's lower edge at y
    // 200, and then the beam itself, from 0 to 950 and from 200 to 450.
    const Strings shapes = {"Polygon 0 200 -25 160", "Polygon 200 200 175 160", "Polygon 780 200 755 160",
                            "Rectangle 0 450 950 200"};
    const Strings described = Describe(drawn, false);
    // Stops the test if fewer than four elements were drawn, since the range taken below would
    // otherwise run past the end of the list.
    ASSERT_GE(described.size(), 4u);
    EXPECT_EQ(Strings(described.begin(), described.begin() + 4), shapes);
    // Outlines in slot 8, bars in 15, dimensions in 2.
    for (const Drawn& element : drawn) {
        // Reverses Slot(): a pen with a red part of 9 comes from slot 8. Nothing has the focus
        // here, so no highlight pen gets in the way.
        const int slot = GetRValue(element.pen) - 1;
        if (element.name == "Polygon" || element.name == "Rectangle") {
            EXPECT_EQ(slot, 8) << Describe(element);
        } else if (element.name == "LineTo") {
            EXPECT_EQ(slot, 15) << Describe(element);
        } else if (element.name == "DrawDimension") {
            EXPECT_EQ(slot, 2) << Describe(element);
        }
    }
}

TEST_F(BeamSketches, TheStirrupSketchHasEightStirrupsLitByTheirTablesAndNoneWithoutStirrups)
{
    const std::vector<double> all = {200, 250, 300, 350, 450, 550, 650, 750};
    // The zone begins at 350, so the stirrups at 200, 250 and 300 lie outside it.
    const std::vector<double> zone = {350, 450, 550, 650, 750};
    CBoyleArmTegneInfo beam;
    EXPECT_EQ(Stirrups(Draw(beam, -1, -1)), all);
    // Without zone mode all eight light for the stirrup fields and columns.
    for (const auto& [control, column] : {std::pair{3928, -1}, {3940, -1}, {2082, 3000}, {2084, 3388}, {2084, 3392}})
        EXPECT_EQ(Stirrups(Draw(beam, control, column), true), all) << control << " / " << column;
    // Outside zone mode the zone table 2087 lights no stirrup, and neither does column 3372 of
    // table 2084, although two other columns of that table light all eight.
    EXPECT_TRUE(Stirrups(Draw(beam, 2084, 3372), true).empty());
    EXPECT_TRUE(Stirrups(Draw(beam, 2087, 3324), true).empty());

    // In zone mode the three left of 350 never light; the five others with
    // any column of the zone table.
    CBoyleArmTegneInfo zones;
    zones.SetZoneMode(1);
    EXPECT_EQ(Stirrups(Draw(zones, -1, -1)), all);
    for (const int column : {3324, 3332, 3340, 3344, 30040})
        EXPECT_EQ(Stirrups(Draw(zones, 2087, column), true), zone) << column;
    // The modes exclude each other: field 3928 lights all eight stirrups without zone mode and
    // none with it.
    EXPECT_TRUE(Stirrups(Draw(zones, 3928, -1), true).empty());

    // Slabs: the two bars alone.
    CBoyleArmTegneInfo slab;
    slab.SetNoStirrups(1);
    const std::vector<Drawn> bars = Draw(slab, 3928, -1);
    EXPECT_TRUE(Stirrups(bars).empty());
    // Two bars of three strokes each make six. Field 3928 has the focus, but with the stirrups
    // gone there is nothing left for it to light.
    EXPECT_EQ(std::count_if(bars.begin(), bars.end(), [](const Drawn& d) { return d.name == "LineTo"; }), 6);
    EXPECT_TRUE(Describe(bars, true).empty());
}

TEST_F(BeamSketches, TheStirrupSketchLightsItsBarsAndTheZoneOfTheFocusedColumn)
{
    const Strings bottomBar = {"LineTo 20 225", "LineTo 930 225", "LineTo 950 235"};
    const Strings topBar = {"LineTo 20 425", "LineTo 930 425", "LineTo 950 415"};
    CBoyleArmTegneInfo beam;
    const struct {
        int control;
        int column;
        Strings lit;
    } bars[] = {
        {3920, -1, bottomBar}, {3932, -1, bottomBar}, {2072, 3408, bottomBar}, {2073, 3420, bottomBar},
        {2084, 3380, bottomBar}, {3924, -1, topBar},  {3936, -1, topBar},      {2072, 3432, topBar},
        {2073, 3436, topBar},    {2084, 3376, topBar}, {2072, 3420, {}},
    };
    // The table decides together with the column: 3420 lights the bottom bar in table 2073 but
    // nothing in table 2072.
    for (const auto& c : bars)
        EXPECT_EQ(LitBy(beam, c.control, c.column), c.lit) << c.control << " / " << c.column;

    CBoyleArmTegneInfo zones;
    zones.SetZoneMode(1);
    const Strings stirrups = {"LineTo 350 425", "LineTo 450 425", "LineTo 550 425", "LineTo 650 425", "LineTo 750 425"};
    // The outline of the span between the supports at 200 and 780, over the full height of the
    // beam from 200 to 450.
    const Strings outline = {"LineTo 780 450", "LineTo 780 200", "LineTo 200 200", "LineTo 200 450"};
    // In each of these cases the five stirrups of the zone light first, followed by the part that
    // belongs to the column. The dimension x1 runs from the support at 200 to the start of the
    // zone at 350, x2 over the whole span to 780, and cc between the first two stirrups of the
    // zone, 350 and 450.
    EXPECT_EQ(LitBy(zones, 2087, 3324), Join(stirrups, outline));
    EXPECT_EQ(LitBy(zones, 2087, 3340), Join(stirrups, {"DrawDimension x1 (mm) 200 100 350 100"}));
    EXPECT_EQ(LitBy(zones, 2087, 3344), Join(stirrups, {"DrawDimension x2 (mm) 200 25 780 25"}));
    EXPECT_EQ(LitBy(zones, 2087, 3332), Join(stirrups, {"DrawDimension cc (mm) 350 500 450 500"}));
    // The zone's dimensions keep their own pen also while the span's
    // outline is lit.
    for (const int column : {-1, 3324, 3340}) {
        for (const Drawn& element : Draw(zones, 2087, column)) {
            // Lit dimensions are passed over because they rightly have the highlight's pen. The
            // others must have come from slot 2, also right after the outline or x1 was drawn
            // highlighted.
            if (element.name == "DrawDimension" && !element.lit) {
                EXPECT_EQ(GetRValue(element.pen) - 1, 2) << column << " " << Describe(element);
            }
        }
    }
}

TEST_F(BeamSketches, TheGeneratedReinforcementLightsTheBarsAndSupportsOfEachRule)
{
    CGenArmerTegneInfo sketch;
    // Two bars of equal length, the second shifted by 80 and drawn 25 lower: the first runs on
    // from 320 to 680, the second from 400 to 760.
    const Strings staggered = {"LineTo 320 250", "LineTo 680 250", "LineTo 700 260",
                               "LineTo 400 225", "LineTo 760 225", "LineTo 780 235"};
    const struct {
        int control;
        int column;
        Strings lit;
    } cases[] = {
        {3964, -1, staggered},
        {2074, 3968, Join({"Rectangle 300 450 780 400"}, staggered)},
        {2065, 3980, {"Polygon 300 400 275 360", "LineTo 160 600", "LineTo 920 600", "LineTo 940 590"}},
        {2065, 3982, {"Polygon 780 400 755 360", "LineTo 160 600", "LineTo 920 600", "LineTo 940 590"}},
        {2068, 3974, {"Polygon 300 400 275 360", "LineTo 160 675", "LineTo 440 675", "LineTo 460 665"}},
        {3950, -1, {"LineTo 20 325", "LineTo 760 325", "LineTo 780 335"}},
        {2077, 3954, {"Rectangle 0 450 300 400", "LineTo 20 325", "LineTo 760 325", "LineTo 780 335"}},
        {3984, -1,
         {"LineTo 20 525", "LineTo 520 525", "LineTo 540 515", "LineTo 480 550", "LineTo 930 550", "LineTo 950 540"}},
    };
    // Neighbouring columns may share a bar and differ in the support: 3980 and 3982 light the same
    // bar at y 600, but the first marks the support at 300 and the second the one at 780.
    for (const auto& c : cases)
        EXPECT_EQ(LitBy(sketch, c.control, c.column), c.lit) << c.control << " / " << c.column;
    // The cantilever lights for nothing.
    for (const auto& c : cases) {
        // This is the part of the beam to the right of the support at 780. All the focus cases
        // above are run again, and none of them may light it.
        for (const std::string& lit : LitBy(sketch, c.control, c.column))
            EXPECT_NE(lit, "Rectangle 780 450 950 400");
    }
}

TEST_F(BeamSketches, TheResultSketchesLightForTheColumnsOfTheConcreteResultTables)
{
    // The dimensions lit; their labels read across beside them.
    const Strings fmax = {"DrawDimension 290 30 290 100"};
    const Strings fmin = {"DrawDimension 710 150 710 220"};
    CForskyBetTegneInfo displacements;
    // The column ids follow no simple order: 3740 and 3748 light the lower dimension, while 3736
    // and 3744 light the upper one. Each id therefore has to be listed by itself.
    EXPECT_EQ(LitBy(displacements, 2079, 3740), fmin);
    EXPECT_EQ(LitBy(displacements, 2079, 3748), fmin);
    for (const auto& [table, column] : {std::pair{2079, 3728}, {2079, 3732}, {2079, 3736}, {2079, 3744},
                                        {2085, 3568}, {2075, 3624}})
        EXPECT_EQ(LitBy(displacements, table, column), fmax) << table << " / " << column;
    // The statics table's columns still light.
    EXPECT_EQ(LitBy(displacements, 2003, 1268), fmin);

    const Strings place = {"DrawDimension x(mm) 70 -75 500 -75"};
    CBetKrefterTegneInfo forces;
    for (const auto& [table, column] : {std::pair{2076, 3584}, {2078, 3584}, {2086, 3584}, {2085, 3548},
                                        {2085, 3556}, {2075, 3584}})
        EXPECT_EQ(LitBy(forces, table, column), place) << table << " / " << column;
    for (const auto& [table, column] : {std::pair{2076, 3588}, {2078, 3682}, {2085, 3560}, {2075, 3608}}) {
        const Strings lit = LitBy(forces, table, column);
        // The count is asserted before the first element is read. Four elements light together
        // here, and the first tells which group it is: an arc in this loop, an arrow in the next
        // one.
        ASSERT_EQ(lit.size(), 4u) << table << " / " << column;
        EXPECT_EQ(lit[0], "Arc 300 225 500 25");
    }
    for (const auto& [table, column] : {std::pair{2086, 3644}, {2086, 3648}, {2085, 3564}, {2075, 3620}}) {
        const Strings lit = LitBy(forces, table, column);
        ASSERT_EQ(lit.size(), 4u) << table << " / " << column;
        EXPECT_EQ(lit[0], "DrawArrow 450 200 450 50");
    }
    // A part the sketch has not adds nothing.
    CRecordingDrawing surface;
    // This focus lights the arc in the cases above, so the empty recording is due to the part
    // number 3 and not to a missing focus. Highlighting must not stay switched on either.
    forces.SetFocusState(0, 2076, 3588);
    forces.HighlightPart(&surface, 3);
    EXPECT_FALSE(forces.IsHighlighting());
    EXPECT_TRUE(surface.calls.empty());
}

TEST_F(BeamSketches, TheSectionSketchesLightTheDimensionsOfTheFocusedField)
{
    // A wide pane: the section's corner at (-400, 0), the member beside it.
    const struct {
        const char* name;
        // A function and not an object, because the cases use different classes and each needs a
        // sketch of its own.
        std::function<std::unique_ptr<CTegneInfo>()> make;
        int control;
        int column;
        Strings lit;
    } cases[] = {
        {"RB", [] { return std::make_unique<CTrelkTegneInfoRBGeom>(); }, 3160, -1,
         {"DrawDimension h -440 0 -440 200", "DrawDimension h -40 0 -40 200"}},
        {"RB", [] { return std::make_unique<CTrelkTegneInfoRBGeom>(); }, 3164, -1,
         {"DrawDimension b -400 -40 -300 -40"}},
        {"TB", [] { return std::make_unique<CTrelkTegneInfoTBGeom>(); }, 3152, -1,
         {"DrawDimension t -440 150 -440 200", "DrawDimension t -40 150 -40 200"}},
        {"TB", [] { return std::make_unique<CTrelkTegneInfoTBGeom>(); }, 3160, -1,
         {"DrawDimension h -480 0 -480 200", "DrawDimension h -80 0 -80 200"}},
        {"TB", [] { return std::make_unique<CTrelkTegneInfoTBGeom>(); }, 3168, -1,
         {"DrawDimension bfv -400 -40 -300 -40"}},
        {"TB", [] { return std::make_unique<CTrelkTegneInfoTBGeom>(); }, 3164, -1,
         {"DrawDimension b -300 -40 -200 -40"}},
        {"TB", [] { return std::make_unique<CTrelkTegneInfoTBGeom>(); }, 3172, -1,
         {"DrawDimension bfh -200 -40 -100 -40"}},
        {"Dek", [] { return std::make_unique<CTrelkTegneInfoDekGeom>(); }, 3152, -1,
         {"DrawDimension t -440 50 -440 150", "DrawDimension t -40 50 -40 150"}},
        {"VB", [] { return std::make_unique<CTrelkTegneInfoVBGeom>(); }, 2053, 3184,
         {"Ellipse -255 205 -245 195", "DrawDimension y (mm) -440 40 -440 200"}},
        {"VB", [] { return std::make_unique<CTrelkTegneInfoVBGeom>(); }, 2053, 3180,
         {"Ellipse -255 205 -245 195", "DrawDimension z (mm) -360 -80 -250 -80"}},
        {"VB", [] { return std::make_unique<CTrelkTegneInfoVBGeom>(); }, 3164, -1,
         {"DrawDimension bw -400 -40 -275 -40"}},
        // The grid's row header lights nothing.
        {"VB", [] { return std::make_unique<CTrelkTegneInfoVBGeom>(); }, 2053, 0, {}},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<CTegneInfo> info = c.make();
        // Where a height or thickness lights, it does so twice, at the section and at the member
        // beside it, 400 further right. In the TB sketch h moves out from -440 to -480, as t takes
        // the nearer place, and the three widths follow each other from -400 to -100. In VB a
        // column lights the circle round the corner at (-250, 200) and its distance from the axes'
        // origin at (-360, 40): 160 for y, 110 for z.
        EXPECT_EQ(LitBy(*info, c.control, c.column), c.lit) << c.name << " " << c.control << " / " << c.column;
    }
    // The arbitrary section's axes, named z and y, in the axis colours.
    CTrelkTegneInfoVBGeom section;
    Strings axes;
    for (const Drawn& element : Draw(section, 2053, 3184))
        if (element.name == "DrawArrowLabel") {
            // Both axes start at (-360, 40) and are 40 long. Their pen stays that of slot 4
            // although the focused column lights the y dimension.
            axes.push_back(Describe(element));
            EXPECT_EQ(GetRValue(element.pen) - 1, 4);
        }
    EXPECT_EQ(axes, Strings({"DrawArrowLabel z -360 40 -320 40", "DrawArrowLabel y -360 40 -360 80"}));
}

namespace {

// Every help sketch of the program, in each of its forms.
using Maker = std::function<std::unique_ptr<CTegneInfo>()>;

// Returns functions that make the sketches, so each caller gets new ones without a focus from an
// earlier test. The place in the list also numbers the saved pictures, so inserting a sketch
// renames the pictures after it.
std::vector<Maker> EverySketch()
{
    const auto stirrups = [](int zoneMode, int noStirrups) -> Maker {
        // The settings are captured by value because this function runs after the outer one has
        // returned, when references to its parameters would no longer be valid.
        return [=] {
            auto sketch = std::make_unique<CBoyleArmTegneInfo>();
            sketch->SetZoneMode(zoneMode);
            sketch->SetNoStirrups(noStirrups);
            return sketch;
        };
    };
    const auto bars = [](int face) -> Maker {
        return [=] {
            auto sketch = std::make_unique<CStrekkArmTegneInfo>();
            sketch->SetFace(face);
            return sketch;
        };
    };
    return {
        bars(0), bars(1), stirrups(0, 0), stirrups(1, 0), stirrups(0, 1),
        [] { return std::make_unique<CGenArmerTegneInfo>(); },
        [] { return std::make_unique<CForskyBetTegneInfo>(); },
        [] { return std::make_unique<CBetKrefterTegneInfo>(); },
        [] { return std::make_unique<CTrelkTegneInfoRBGeom>(); },
        [] { return std::make_unique<CTrelkTegneInfoTBGeom>(); },
        [] { return std::make_unique<CTrelkTegneInfoVBGeom>(); },
        [] { return std::make_unique<CTrelkTegneInfoDekGeom>(); },
        [] { return std::make_unique<CHovedGeomTegneInfo>(); },
    };
}

// Whether a box of the pane covers a pixel of the sketch's body: the beam
// or section (slot 9) or a support (slot 10).
bool CoversBody(const CRecordingDC& dc, const CRect& box)
{
    // The box is cut off at the left and top edges, as a label may begin outside the pane. Its
    // right and bottom edges do not belong to it. A single pixel in exactly one of the two colours
    // is enough.
    for (int y = std::max(0L, static_cast<long>(box.top)); y < box.bottom; ++y)
        for (int x = std::max(0L, static_cast<long>(box.left)); x < box.right; ++x)
            if (const COLORREF pixel = dc.GetPixel(x, y); pixel == Slot(9) || pixel == Slot(10))
                return true;
    return false;
}

// A text the sketch writes, the box it covers in the pane's font, and
// whether that box covers the sketch's body.
struct PaneLabel {
    std::string text;
    CRect box;
    bool onBody;
};

// The texts a sketch writes in a pane of the given size; the pane is saved
// as a picture.
std::vector<PaneLabel> TextsInPane(CTegneInfo& info, int width, int height, const CString& picture)
{
    CRecordingDC dc(width, height);
    // A white ground differs from both body colours, so only what the sketch draws can count as
    // its body.
    dc.FillSolidRect(CRect(0, 0, width, height), RGB(255, 255, 255));
    {
        // The block ends the life of the surface before the picture is saved and its pixels are
        // read.
        CClientDCDrawing surface(&dc, FALSE, width, height);
        DrawInPane(info, &surface, width, height);
    }
    dc.SaveAsPng(TestOutputFolder() + "/" + picture);
    LOGFONT lf{};
    // A negative height asks for the size of the characters themselves: 8 points at 96 dots per
    // inch are 8 * 96 / 72 = 10.67, which MulDiv rounds to 11.
    lf.lfHeight = -MulDiv(8, dc.GetDeviceCaps(LOGPIXELSY), 72);
    std::strcpy(lf.lfFaceName, "Arial");
    CFont font;
    EXPECT_TRUE(font.CreateFontIndirect(&lf));
    // The font has to be selected before WrittenTexts() is called, so that the boxes are those of
    // the pane's font.
    dc.SelectObject(&font);
    std::vector<PaneLabel> texts;
    for (const auto& [text, box] : dc.WrittenTexts())
        if (!text.IsEmpty())
            texts.push_back({static_cast<LPCTSTR>(text), box, CoversBody(dc, box)});
    return texts;
}


} // namespace

TEST_F(BeamSketches, EverySketchLeavesTheSurfaceWithThePensBrushesAndTextColoursItHad)
{
    // Each of the 13 sketches is drawn with all 16 of these, also with those meant for another
    // sketch. Drawing with a focus that lights nothing must restore the surface just as well.
    const int foci[][2] = {{-1, -1}, {2066, 3280}, {2067, 3292}, {2087, 3324}, {2087, 3332}, {3928, -1},
                           {2084, 3376}, {2065, 3982}, {3984, -1}, {2079, 3740}, {2076, 3588}, {2086, 3644},
                           {3152, -1},   {2053, 3184}, {2053, 3180}, {3172, -1}};
    for (const Maker& make : EverySketch()) {
        const std::unique_ptr<CTegneInfo> info = make();
        for (const auto& focus : foci) {
            SCOPED_TRACE(std::string(info->GetRuntimeClass()->m_lpszClassName) + " " + std::to_string(focus[0]) +
                         " / " + std::to_string(focus[1]));
            info->SetFocusState(0, focus[0], focus[1]);
            CRecordingDC dc(300, 300);
            // A dotted pen and odd colours, which a sketch is unlikely to choose itself, so
            // anything left selected shows up in the checks below.
            CPen pen(PS_DOT, 1, RGB(1, 2, 3));
            CBrush brush(RGB(4, 5, 6));
            dc.SelectObject(&pen);
            dc.SelectObject(&brush);
            dc.SetTextColor(RGB(7, 8, 9));
            {
                // The surface is gone before the checks, so they see what the device context is
                // left with once drawing has ended.
                CClientDCDrawing surface(&dc, FALSE, 300, 300);
                DrawInPane(*info, &surface, 300, 300);
            }
            LOGPEN shownPen{};
            // Asserted first, since the next line reads through the pointer.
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

TEST_F(BeamSketches, EveryLabelOfASketchStandsApartAndWholeInThePanesOfTheHelpWindow)
{
    // The help window's sketch pane: square, wide and tall.
    const CSize panes[] = {{300, 300}, {400, 300}, {260, 420}};
    const std::vector<Maker> sketches = EverySketch();
    for (std::size_t k = 0; k < sketches.size(); ++k) {
        // Made once for the three panes, so drawing in one size must not upset the next. No focus
        // is set, so the labels are those of the plain sketch.
        const std::unique_ptr<CTegneInfo> info = sketches[k]();
        // The section sketches name their axes on the section.
        const bool beam = dynamic_cast<CHovedTegneInfo*>(info.get()) != nullptr;
        for (const CSize pane : panes) {
            CString picture;
            picture.Format("Skisse %zu %s %dx%d.png", k, info->GetRuntimeClass()->m_lpszClassName,
                           static_cast<int>(pane.cx), static_cast<int>(pane.cy));
            SCOPED_TRACE(picture.c_str());
            const std::vector<PaneLabel> labels = TextsInPane(*info, pane.cx, pane.cy, picture);
            for (std::size_t i = 0; i < labels.size(); ++i) {
                // Whole in the pane, off the beam and its supports, and with
                // room between two labels: a screen's font may draw a label
                // a few pixels wider than it measures here.
                const CRect& box = labels[i].box;
                EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= pane.cx && box.bottom <= pane.cy)
                    << labels[i].text << " at " << box.left << ", " << box.top << " .. " << box.right << ", "
                    << box.bottom;
                if (beam) {
                    EXPECT_FALSE(labels[i].onBody) << labels[i].text;
                }
                CRect grown = box;
                // Growing one box of the pair is enough to demand the gap between both. A label
                // from x 10 to 50 grows to 6..54, so another in the same row may begin at 54 but
                // not at 53. Between rows one pixel is enough.
                grown.InflateRect(4, 1);
                // Starting after i compares each pair once and never a label with itself.
                for (std::size_t j = i + 1; j < labels.size(); ++j) {
                    CRect both;
                    EXPECT_FALSE(both.IntersectRect(grown, labels[j].box)) << labels[i].text << " and " << labels[j].text;
                }
            }
        }
    }
}
