// The retaining wall's and the strip footing's printout: the soils under
// their headings, and the wall's remarks on what the calculation assumed.
#include "WallModel.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvClipboardHelpers.h"
#include "framework/model/testmodel/CRecordingDrawing.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/COleDataSource.h"
#include "programs/qvsoil/model/SoilFormats.h"
#include "programs/qvsoil/model/CGJordBakRec.h"
#include "programs/qvsoil/model/CGStripeProblem.h"
#include "programs/qvsoil/model/CLArmSGeoRec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The tests compare the whole printed body, so these three texts have to match the printout letter
// for letter, spelling and spaces included.
const char* const kCohesive = "Det er brukt kohesjonsmaterialer bak muren. Godtar byggherrren dette?";
const char* const kPassive = "Det er brukt passivt jordtrykk foran for å stabilisere muren. Programmet kontrollerer "
                             "ikke at dette virkelig blir mobilisert.";
const char* const kAboveRest = "Jordtrykket bak muren er større enn hviletrykk. Programmet dimensjonerer for "
                               "jordtrykk under hele sålen.";

// EXPECT is used because ASSERT needs a function that returns void. A failed attach marks the test
// as failed, yet the object is still returned and the caller runs on with it.
COleDataObject Clipboard()
{
    COleDataObject data;
    EXPECT_TRUE(data.AttachClipboard());
    return data;
}

} // namespace

// Each remark is switched on alone, then all together. A remark ends with its own line break, no
// remark at all gives an empty body, and the order is fixed: cohesive backfill, passive pressure,
// resultant behind the axis.
TEST(WallOutput, TheRemarksFollowTheSoilsAndTheResults)
{
    const struct {
        const char* name;
        // clay and passive set fields of the backfill record; behind makes the eccentricity of the
        // second result negative.
        bool clay, passive, behind;
        std::string expected;
    } cases[] = {
        {"none", false, false, false, ""},
        {"cohesive backfill", true, false, false, std::string(kCohesive) + "\n"},
        {"passive pressure in front", false, true, false, std::string(kPassive) + "\n"},
        {"a resultant behind the axis", false, false, true, std::string(kAboveRest) + "\n"},
        {"all three in order", true, true, true,
         std::string(kCohesive) + "\n" + kPassive + "\n" + kAboveRest + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WallModel wall;
        if (c.clay) {
            // The soil is changed before the combinations are added and the remarks are printed.
            // TypeInt reports whether the value was taken, and a refused value would make the
            // expected text meaningless, so the case stops there.
            ASSERT_TRUE(SoilModel::TypeInt(wall.Wall()->GetBackfill(), GJ_KIND, GJ_CLAY));
        }
        if (c.passive) {
            ASSERT_TRUE(SoilModel::TypeInt(wall.Wall()->GetBackfill(), JB_PASSIVE, 1));
        }
        // Two results, the second behind the axis when asked.
        wall.AddCombination(GT_COMBINATION_STABILITY);
        wall.AddCombination(GT_COMBINATION_BEARING);
        // No calculation is run here: the result records are there once the combinations are
        // added, and their eccentricities are put by hand below. The count is asserted first
        // because GetAt(1) needs the second record.
        ASSERT_EQ(wall.Wall()->GetStabilityResults()->GetCount(), 2);
        // A positive eccentricity must not bring the remark: the case "none" has 120 here and 0 in
        // the second result and expects an empty body.
        wall.Wall()->GetStabilityResults()->GetAt(0)->PutFloat(120.0f, SR_ECCENTRICITY);
        // The negative value sits in the second result while the first stays at 120, so a printout
        // that looked at the first result alone would miss the remark. Zero counts as not behind
        // the axis.
        wall.Wall()->GetStabilityResults()->GetAt(1)->PutFloat(c.behind ? -0.5f : 0.0f, SR_ECCENTRICITY);
        TestPrintFile file(wall);
        ASSERT_TRUE(wall.Wall()->PrintRemarks(*file));
        EXPECT_EQ(PrintedBody(*file), c.expected);
    }
}

// The order of the groups is checked by comparing where their texts are found, so other lines may
// stand between them without breaking the test.
TEST(WallOutput, TheSoilsPrintUnderTheirModelsHeading)
{
    WallModel wall;
    {
        TestPrintFile file(wall);
        ASSERT_TRUE(wall.Wall()->PrintSoil(*file));
        const std::string text = PrintedBody(*file);
        // The heading, the backfill's group, then the foundation soil's.
        const std::size_t heading = text.find("JORDPARAMETRE FOR STØTTEMUR");
        const std::size_t backfill = text.find("Materiale bak støttemuren");
        const std::size_t soil = text.find("Materiale under");
        ASSERT_NE(heading, std::string::npos) << text;
        // npos is the greatest size_t, so this check would also hold if the backfill's group were
        // missing. The last check closes that gap: with soil found, backfill < soil cannot hold
        // for npos.
        EXPECT_LT(heading, backfill) << text;
        EXPECT_NE(soil, std::string::npos) << text;
        EXPECT_LT(backfill, soil) << text;
    }
    SoilModel strip(GT_MODEL_STRIP);
    TestPrintFile file(strip);
    ASSERT_TRUE(strip.Problem()->PrintSoil(*file));
    const std::string text = PrintedBody(*file);
    EXPECT_NE(text.find("JORDPARAMETRE FOR FUNDAMENT"), std::string::npos) << text;
    // The search text is shorter than the wall's group heading, so that a group for soil behind a
    // strip footing would be noticed whatever word followed.
    EXPECT_EQ(text.find("Materiale bak"), std::string::npos) << text;
}

TEST(WallOutput, GivenReinforcementNeedsBarsInTheBaseAndTheBackFace)
{
    // The number is a pair of bits: 1 puts bars in the bottom of the base, 2 in the back of the
    // stem. Just 3, with both, may give true; 1 and 2 show that one list is not enough.
    for (const int lists : {0, 1, 2, 3}) {
        SCOPED_TRACE(lists);
        WallModel wall;
        if (lists & 1)
            wall.Append(GT_LIST_BASE_BOTTOM);
        if (lists & 2)
            wall.Append(GT_LIST_STEM_BACK);
        // Bars in the other faces do not count.
        wall.Append(GT_LIST_BASE_TOP);
        wall.Append(GT_LIST_STEM_FRONT);
        EXPECT_EQ(wall.Wall()->HasGivenReinforcement(), lists == 3);
    }
    // For the strip the bottom bars decide: a list at the top leaves the answer false, and adding
    // one at the bottom turns it true.
    SoilModel strip(GT_MODEL_STRIP);
    EXPECT_FALSE(strip.Problem()->HasGivenReinforcement());
    strip.Append(GT_LIST_TOP_X);
    EXPECT_FALSE(strip.Problem()->HasGivenReinforcement());
    strip.Append(GT_LIST_BOTTOM_X);
    EXPECT_TRUE(strip.Problem()->HasGivenReinforcement());
}

TEST(WallOutput, TheGeometryGoesOverTheClipboardOfItsModel)
{
    const struct {
        int model;
        // The field ids are taken to run without gaps from 1 to this one; a field added after it
        // is not covered until this value is moved.
        int lastField;
        const char* format;
    } cases[] = {{GT_MODEL_WALL, GS_BACKFILL_SLOPE, GT_CLIP_GEOMETRY_WALL},
                 {GT_MODEL_STRIP, SF_THICKNESS, GT_CLIP_GEOMETRY_STRIP}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        SoilModel source(c.model);
        // Each float field gets a value of its own, 101 for id 1, 102 for id 2 and so on, so two
        // fields swapped on the way over the clipboard would show. The strip's kind is an integer
        // field and gets 5 instead.
        for (int id = 1; id <= c.lastField; ++id) {
            if (c.model == GT_MODEL_STRIP && id == SF_KIND)
                source.Problem()->PutInt(5, id);
            else
                source.Problem()->PutFloat(100.0f + static_cast<float>(id), id);
        }
        COleDataSource* data = source.Problem()->CopyToClipboard();
        ASSERT_NE(data, nullptr);
        data->SetClipboard();
        SoilModel target(c.model);
        // The same data object serves both pastes, the one into the matching model here and the
        // one into the other model at the end of the loop.
        COleDataObject clipboard = Clipboard();
        target.Problem()->PasteFromClipboard(&clipboard);
        for (int id = 1; id <= c.lastField; ++id) {
            if (c.model == GT_MODEL_STRIP && id == SF_KIND) {
                EXPECT_EQ(target.Problem()->GetInt(id), 5);
            } else {
                EXPECT_EQ(target.Problem()->GetFloat(id), source.Problem()->GetFloat(id)) << id;
            }
        }
        // The tree offers the format at the model's place.
        TreeEntriesOf entries(target.Problem());
        CQvChangeView* place = target.Problem()->GetChangeView(0, false);
        ASSERT_NE(place, nullptr);
        ASSERT_EQ(place->GetClipboardFormatCount(), 1);
        EXPECT_EQ(place->GetClipboardFormat(0), QvClipboardFormat(c.format));
        // The other model's row is not taken.
        SoilModel other(c.model == GT_MODEL_WALL ? GT_MODEL_STRIP : GT_MODEL_WALL);
        // PasteFromClipboard gives no result that is looked at, so the refusal is read from the
        // receiver: its field 1 must still differ from the value the source was filled with.
        other.Problem()->PasteFromClipboard(&clipboard);
        EXPECT_NE(other.Problem()->GetFloat(1), source.Problem()->GetFloat(1));
    }
}

TEST(WallOutput, TheGeometryTables)
{
    // Per line the label, the symbol, the unit and the value; the slope
    // has no unit; the strip's kind is not printed.
    WallModel wall;
    {
        TestPrintFile file(wall);
        ASSERT_TRUE(wall.Wall()->PrintGeometryTable(*file));
        // No field is set beforehand, so these are the values of the fixture's wall as
        // constructed. Lengths are printed without decimals and with a space between thousands,
        // the slope with two decimals and a comma. The blanks that end some labels are part of the
        // comparison.
        EXPECT_EQ(PrintedBody(*file), "Geometri for støttemur\n"
                                      "Høyde støttemur  \nH\nmm\n3 000\n"
                                      "Terrenghøyde i forkant\nD\nmm\n400\n"
                                      "Grunnvannivå\nhw\nmm\n0\n"
                                      "Sålebredde \nB\nmm\n2 000\n"
                                      "Utkraging i forkant \nb\nmm\n500\n"
                                      "Tykkelse vegg i foten \nc\nmm\n300\n"
                                      "Tykkelse vegg i toppen\nct\nmm\n300\n"
                                      "Tykkelse såle\nt\nmm\n400\n"
                                      "Hellning bakfyll\ntg beta\n0,00\n");
    }
    SoilModel strip(GT_MODEL_STRIP);
    TestPrintFile file(strip);
    ASSERT_TRUE(strip.Problem()->PrintGeometryTable(*file));
    EXPECT_EQ(PrintedBody(*file), "Geometri for stripefundament\n"
                                  "Fundamentbredde \nB\nmm\n1 000\n"
                                  "Avstand til vegg\nbx\nmm\n500\n"
                                  "Veggtykkelse\nb\nmm\n300\n"
                                  "Fundamentdybde under marknivå\nD\nmm\n1 000\n"
                                  "Fundamenttykkelse\nt\nmm\n500\n"
                                  "Grunnvannivå over UK. fundament\nDw\nmm\n0\n");
}

TEST(WallOutput, TheFigureOfTheWall)
{
    // H 3000 above a base 2000 wide: m = 3000, the unit m/7.
    WallModel wall;
    // The top of the stem is made 200 against 300 at its foot, so that the taper can be seen in
    // the outline.
    wall.Set(GS_STEM_TOP, 200.0f);
    wall.Set(GS_WATER_LEVEL, 1000.0f);
    CRecordingDrawing drawing;
    ASSERT_TRUE(wall.Wall()->DrawFigure(drawing, 0, nullptr));
    const double u = 3000.0 / 7.0;
    const std::vector<CRecordedCall> begin = drawing.CallsOf("BeginFigure");
    ASSERT_EQ(begin.size(), 1u);
    // With u = 428.57 the last two lengths are 2000 + 5u = 4142.86 and 3000 + 3u = 4285.71.
    // Sevenths are not exact in binary, hence the tolerance in the loop, while the whole
    // coordinates further down are compared exactly.
    const std::vector<double> frame = {1000, 1000, 40, 40, u, 2 * u, 2000 + 5 * u, 3000 + 3 * u, 52};
    ASSERT_EQ(begin[0].values.size(), frame.size());
    for (std::size_t i = 0; i < frame.size(); ++i)
        EXPECT_NEAR(begin[0].values[i], frame[i], 1e-3) << i;
    // The outline: the back face upright, the front face tapering.
    const std::vector<CRecordedCall> polygons = drawing.CallsOf("Polygon");
    ASSERT_EQ(polygons.size(), 1u);
    // Traced from the origin at the front of the underside: the base is 2000 by 400, the stem's
    // front foot is at the toe length 500, its back at 500 + 300 = 800, and at the top, 3000, the
    // front is at 800 - 200 = 600.
    EXPECT_EQ(polygons[0].values, (std::vector<double>{0, 0, 2000, 0, 2000, 400, 800, 400, 800, 3000, 600, 3000,
                                                       500, 400, 0, 400}));
    // The terrain in front starts on the front face at D = 400 (= t).
    const std::vector<CRecordedCall> moves = drawing.CallsOf("MoveTo");
    ASSERT_GE(moves.size(), 3u);
    EXPECT_EQ(moves[0].values, (std::vector<double>{500, 400}));
    // The line behind the wall starts at the top of the back face.
    EXPECT_EQ(moves[1].values, (std::vector<double>{800, 3000}));
    // Water above the base starts at the back face.
    EXPECT_EQ(moves[2].values, (std::vector<double>{800, 1000}));
    // Kind 0: eight dimensions, no slope measure on level backfill.
    const std::vector<CRecordedCall> dimensions = drawing.CallsOf("DrawDimension");
    ASSERT_EQ(dimensions.size(), 8u);
    EXPECT_EQ(dimensions[0].text, "%.0f");
    // The dimensions show their values.
    for (const CRecordedCall& dimension : dimensions)
        EXPECT_EQ(static_cast<int>(dimension.values[5]) & DIM_VALUE, DIM_VALUE);
    // The first dimension carries the height and the last the stem's thickness at the top; both
    // positions depend on the order in which the figure draws them.
    EXPECT_EQ(dimensions[0].values[4], 3000.0);
    EXPECT_EQ(dimensions.back().values[4], 200.0);
    wall.Set(GS_BACKFILL_SLOPE, 0.5f);
    // The recording keeps the calls of earlier drawings, so without clearing it the count below
    // would include the first figure's eight dimensions.
    drawing.Clear();
    ASSERT_TRUE(wall.Wall()->DrawFigure(drawing, 0, nullptr));
    ASSERT_EQ(drawing.CallsOf("DrawDimension").size(), 9u);
    // The slope's measure comes last and needs decimals: 0.5 in the "%.0f" of the lengths would
    // lose its value.
    EXPECT_EQ(drawing.CallsOf("DrawDimension").back().text, "%.2f");
}

// The band is as wide as the result says and lies against one edge of the 2000 wide base. An
// eccentricity of zero or more starts it at x = 0, giving 0 to 1500; a negative one ends it at the
// back, giving 2000 - 1500 = 500 to 2000.
TEST(WallOutput, TheBandOfTheEffectiveWidth)
{
    const struct {
        float e;
        double from, to;
    } cases[] = {{0.0f, 0.0, 1500.0}, {120.0f, 0.0, 1500.0}, {-120.0f, 500.0, 2000.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.e);
        WallModel wall;
        CStabilEnveisRec result;
        result.PutFloat(1500.0f, SR_WIDTH);
        // The eccentricity decides the side and not the width: at 120, 2000 - 2 * 120 would be
        // 1760, yet the band keeps the 1500 of SR_WIDTH.
        result.PutFloat(c.e, SR_ECCENTRICITY);
        CRecordingDrawing drawing;
        ASSERT_TRUE(wall.Wall()->DrawFigure(drawing, 6, &result));
        EXPECT_TRUE(drawing.CallsOf("DrawDimension").empty());
        const std::vector<CRecordedCall> band = drawing.CallsOf("Rectangle");
        ASSERT_EQ(band.size(), 1u);
        EXPECT_NEAR(band[0].values[0], c.from, 1e-3);
        // The band hangs one unit, 3000 / 7, below the underside of the base, which lies at y = 0.
        EXPECT_NEAR(band[0].values[1], -3000.0 / 7.0, 1e-3);
        EXPECT_NEAR(band[0].values[2], c.to, 1e-3);
        EXPECT_EQ(band[0].values[3], 0.0);
        const std::vector<CRecordedCall> brush = drawing.CallsOf("SetBrush");
        ASSERT_EQ(brush.size(), 1u);
        EXPECT_EQ(brush[0].values[0], 1.0); // hatch index 1
    }
}

TEST(WallOutput, TheFigureOfTheStrip)
{
    // B 1200, D 1000: the unit max(1200, 1500) / 7; the stub up to 1500.
    SoilModel strip(GT_MODEL_STRIP);
    // The cast is unchecked and holds because the model was made as GT_MODEL_STRIP.
    CGStripeProblem* p = static_cast<CGStripeProblem*>(strip.Problem());
    // The values stand in the order of the field ids from SF_WIDTH. The 2.0 merely keeps the place
    // of the kind, which the loop skips, so that id - SF_WIDTH still finds the right entry after
    // it.
    const float values[] = {1200.0f, 600.0f, 2.0f, 300.0f, 1000.0f, 200.0f, 400.0f};
    for (int id = SF_WIDTH; id <= SF_THICKNESS; ++id) {
        if (id != SF_KIND)
            p->PutFloat(values[id - SF_WIDTH], id);
    }
    CRecordingDrawing drawing;
    ASSERT_TRUE(p->DrawFigure(drawing, 0, nullptr));
    const double u = 1500.0 / 7.0;
    const std::vector<CRecordedCall> begin = drawing.CallsOf("BeginFigure");
    ASSERT_EQ(begin.size(), 1u);
    const std::vector<double> frame = {1000, 1000, 40, 40, 0, 2 * u, 1200 + 3 * u, 5 * u + 1500, 52};
    for (std::size_t i = 0; i < frame.size(); ++i)
        EXPECT_NEAR(begin[0].values[i], frame[i], 1e-3) << i;
    ASSERT_EQ(drawing.CallsOf("Polygon").size(), 1u);
    // The footing is 1200 by 400. The wall, 300 thick, has its middle 600 from the edge, so its
    // faces are at 600 - 150 = 450 and 600 + 150 = 750.
    EXPECT_EQ(drawing.CallsOf("Polygon")[0].values, (std::vector<double>{0, 0, 1200, 0, 1200, 400, 750, 400, 750,
                                                                         1500, 450, 1500, 450, 400, 0, 400}));
    // The ground is broken at the wall; water below the top is not.
    const std::vector<CRecordedCall> moves = drawing.CallsOf("MoveTo");
    ASSERT_GE(moves.size(), 3u);
    EXPECT_NEAR(moves[0].values[0], -u, 1e-3);
    // The ground line starts again at the wall's far face, at the foundation depth of 1000.
    EXPECT_EQ(moves[1].values, (std::vector<double>{750, 1000}));
    EXPECT_NEAR(moves[2].values[0], -u, 1e-3);
    // Water at 200 lies below the footing's top at 400.
    EXPECT_EQ(moves[2].values[1], 200.0);
    EXPECT_EQ(drawing.CallsOf("DrawDimension").size(), 6u);
    for (const CRecordedCall& dimension : drawing.CallsOf("DrawDimension"))
        EXPECT_EQ(static_cast<int>(dimension.values[5]) & DIM_VALUE, DIM_VALUE);
    // Water above the footing's top is broken at the wall too.
    p->PutFloat(600.0f, SF_WATER_LEVEL);
    drawing.Clear();
    ASSERT_TRUE(p->DrawFigure(drawing, 0, nullptr));
    // At 600 the water is above the footing's top at 400 and meets the wall, so its line also
    // needs a second start.
    EXPECT_EQ(drawing.CallsOf("MoveTo").size(), 5u);
    // Kind 6: the band from the edge x = B back over B0.
    CStabilEnveisRec result;
    result.PutFloat(900.0f, SR_WIDTH);
    result.PutFloat(-50.0f, SR_ECCENTRICITY);
    drawing.Clear();
    ASSERT_TRUE(p->DrawFigure(drawing, 6, &result));
    ASSERT_EQ(drawing.CallsOf("Rectangle").size(), 1u);
    // With a negative eccentricity the band ends at the far edge, so it starts at 1200 - 900 =
    // 300.
    EXPECT_EQ(drawing.CallsOf("Rectangle")[0].values[0], 300.0);
    EXPECT_EQ(drawing.CallsOf("Rectangle")[0].values[2], 1200.0);
}
