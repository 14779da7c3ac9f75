// The retaining wall's and the strip footing's printout: the soils under
// their headings, and the wall's remarks on what the calculation assumed.
#include "WallModel.h"

#include "framework/model/CVrkPrintFile.h"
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
