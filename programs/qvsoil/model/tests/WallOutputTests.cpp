// The retaining wall's and the strip footing's printout: the soils under
// their headings, and the wall's remarks on what the calculation assumed.
#include "WallModel.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/CVrkPrintFile.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/COleDataSource.h"
#include "programs/qvsoil/model/SoilFormats.h"
#include "programs/qvsoil/model/SoilSupport.h"
#include "programs/qvsoil/model/CGJordBakRec.h"
#include "programs/qvsoil/model/CGStripeProblem.h"
#include "programs/qvsoil/model/CLArmSGeoRec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* const kCohesive = "Det er brukt kohesjonsmaterialer bak muren. Godtar byggherrren dette?";
const char* const kPassive = "Det er brukt passivt jordtrykk foran for å stabilisere muren. Programmet kontrollerer "
                             "ikke at dette virkelig blir mobilisert.";
const char* const kAboveRest = "Jordtrykket bak muren er større enn hviletrykk. Programmet dimensjonerer for "
                               "jordtrykk under hele sålen.";

COleDataObject Clipboard()
{
    COleDataObject data;
    EXPECT_TRUE(data.AttachClipboard());
    return data;
}

} // namespace

TEST(WallOutput, TheRemarksFollowTheSoilsAndTheResults)
{
    const struct {
        const char* name;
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
            ASSERT_TRUE(SoilModel::TypeInt(wall.Wall()->GetBackfill(), GJ_KIND, GJ_CLAY));
        }
        if (c.passive) {
            ASSERT_TRUE(SoilModel::TypeInt(wall.Wall()->GetBackfill(), JB_PASSIVE, 1));
        }
        // Two results, the second behind the axis when asked.
        wall.AddCombination(GT_COMBINATION_STABILITY);
        wall.AddCombination(GT_COMBINATION_BEARING);
        ASSERT_EQ(wall.Wall()->GetStabilityResults()->GetCount(), 2);
        wall.Wall()->GetStabilityResults()->GetAt(0)->PutFloat(120.0f, SR_ECCENTRICITY);
        wall.Wall()->GetStabilityResults()->GetAt(1)->PutFloat(c.behind ? -0.5f : 0.0f, SR_ECCENTRICITY);
        TestPrintFile file(wall);
        ASSERT_TRUE(wall.Wall()->PrintRemarks(*file));
        EXPECT_EQ(PrintedBody(*file), c.expected);
    }
}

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
        EXPECT_LT(heading, backfill) << text;
        EXPECT_NE(soil, std::string::npos) << text;
        EXPECT_LT(backfill, soil) << text;
    }
    SoilModel strip(GT_MODEL_STRIP);
    TestPrintFile file(strip);
    ASSERT_TRUE(strip.Problem()->PrintSoil(*file));
    const std::string text = PrintedBody(*file);
    EXPECT_NE(text.find("JORDPARAMETRE FOR FUNDAMENT"), std::string::npos) << text;
    EXPECT_EQ(text.find("Materiale bak"), std::string::npos) << text;
}

TEST(WallOutput, GivenReinforcementNeedsBarsInTheBaseAndTheBackFace)
{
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
        int lastField;
        const char* format;
    } cases[] = {{GT_MODEL_WALL, GS_BACKFILL_SLOPE, GT_CLIP_GEOMETRY_WALL},
                 {GT_MODEL_STRIP, SF_THICKNESS, GT_CLIP_GEOMETRY_STRIP}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        SoilModel source(c.model);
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
        EXPECT_EQ(place->GetClipboardFormat(0), SoilClipboardFormat(c.format));
        // The other model's row is not taken.
        SoilModel other(c.model == GT_MODEL_WALL ? GT_MODEL_STRIP : GT_MODEL_WALL);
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
