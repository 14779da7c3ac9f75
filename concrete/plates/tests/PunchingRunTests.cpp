// The punching run of the worked plate, derived by hand from the engine's
// laws. The plate: B35 (ftn 2.00, ftk 2.90, fcn 27.3), gamma_c 1.4,
// gamma_s 1.25, fsw 500; d = 200 both ways; top bars 12 at 150 (754
// mm2/m) both ways; a 300 x 300 column at the origin; no edges.
//
// Perimeters at t = d, 2d, 3d: squares of side 300 + 2t = 700, 1100, 1500;
// the own perimeter 4 x 300. kv = 1.5 - 0.2 = 1.3; ftd = 2.00 / 1.4.
// A side of length L: w = 200 L, As = 0.754 L = Am (r = 1), p = 100 As /
// 2.00 = 37.70 L; Vc = kv 0.3 ftd (w + p):
//   L 700: 0.55714 x 166389 = 92.70 kN; 1100: 145.68; 1500: 198.65.
// V 300 kN: a quarter on each side, 75 kN: 0.809, 0.515, 0.378; per
// length at 1 d 75000 / 700 = 107.1 kN/m; the capacity without kv 92.70 /
// 1.3 / 0.7 = 101.9, with kv 132.4; the upper 2 w kv 0.3 ftd / L = 222.9;
// the largest bar area that counts 0.01 ftn w / L 1000 = 4000 mm2/m.
// Own perimeter: Vmax = 300 x 0.3 x 27.3 / 1.4 x 0.9 x 200 = 315.9 kN a
// side; 75 / 315.9 = 0.237.
//
// V 450 kN: 112.5 kN a side at 1 d exceeds 92.70. No bars may be added
// (no smallest spacing is given), so Vcs = 0.3 ftd (w + p) = 71.31 kN and
// Asw = max(1.25 (112.5 - 71.31) / 500 = 103.0 mm2 by the force,
// 0.2 x 2.90 x 140000 / 500 = 162.4 mm2 the minimum) = 162.4 mm2; two
// two-legged 10 mm bars (157.1 mm2 each, trunc(162.4 / 157.1 + 0.99) =
// 2) give Vs = 314.2 x 500 / 1.25 = 125.66 kN: 112.5 / (71.31 + 125.66)
// = 0.571; 162.4 / 0.7 = 232 mm2/m. 2 d: 112.5 / 145.68 = 0.772; 3 d:
// 0.566; own: 112.5 / 315.9 = 0.356.
//
// V 300 kN with 30 kNm about z, at 1 d: Jx = 2 x 700 x 350^2 + 2 x 700^3 /
// 12 = 228.7e6 mm3; Dm = 30e6 / (700 / 700 + 1) = 15e6; a = Dm / Jx =
// 0.06560 N/mm2. The right side: 107.14 + 0.0656 x 350 = 130.1 kN/m over
// 700 mm: 91.07 kN, 0.982; the left 84.18 kN/m, 58.9 kN, 0.636; top and
// bottom the larger end mean over 2 d = 400 mm: (130.10 + 103.86) / 2 =
// 116.98 kN/m, 81.9 kN, 0.883.
#include "PlateModel.h"

#include "concrete/plates/CBGjenLinjeList.h"
#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CBPlateTverr.h"
#include "concrete/plates/CBTArmNodvSkjaer.h"
#include "concrete/plates/CBTArmSkjaerRec.h"
#include "concrete/plates/CKGenArmSkjRec.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "concrete/plates/CTGPResult.h"
#include "concrete/plates/PlateListTypes.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>

namespace {

class PunchingRun : public ::testing::Test {
protected:
    void SetUp() override { TestResponder().Reset(); }
    PlateModel m;
};

// The first result of the section with the name.
CTGPResult* Named(const std::vector<CTGPResult*>& results, const char* name)
{
    for (CTGPResult* result : results) {
        if (result->GetString(PR_NAME) == name)
            return result;
    }
    return nullptr;
}

} // namespace

TEST_F(PunchingRun, MaterialOfTheWorkedPlate)
{
    EXPECT_NEAR(m.Material()->GetFloat(BM_FTN), 2.00, 0.005);
    EXPECT_NEAR(m.Material()->GetFloat(BM_FTK), 2.90, 0.005);
    EXPECT_NEAR(m.Material()->GetFloat(BM_FCN), 27.3, 0.05);
    EXPECT_NEAR(m.plate->GetEffectiveDepth(), 200.0, 1e-3);
}

TEST_F(PunchingRun, WorkedColumnWithoutReinforcement)
{
    m.AddLoad(300.0f);
    ASSERT_EQ(m.Calculate(), 1);
    EXPECT_TRUE(TestResponder().Shown().empty());
    const struct {
        double x;
        const char* name;
        double length;
        double capacityKv; // kN a side
        double utilisation;
    } sides[] = {{350.0, "1 * d, høyre", 700.0, 92.70, 0.809},
                 {-550.0, "2 * d, venstre", 1100.0, 145.68, 0.515},
                 {750.0, "3 * d, høyre", 1500.0, 198.65, 0.378}};
    for (const auto& side : sides) {
        SCOPED_TRACE(side.name);
        CTGPResult* result = Named(m.Results(m.XSection(side.x)), side.name);
        ASSERT_NE(result, nullptr);
        EXPECT_NEAR(result->GetFloat(PR_SIDE_LENGTH), side.length, 1e-3);
        EXPECT_NEAR(result->GetFloat(PR_CAPACITY_KV) * side.length / 1000.0, side.capacityKv, 0.01);
        EXPECT_NEAR(result->GetFloat(PR_UTILISATION), side.utilisation, 0.0005);
        EXPECT_FLOAT_EQ(result->GetFloat(PR_REQUIRED_AREA), 0.0f);
        // The side runs across the square perimeter, about the column.
        double lower = 0.0, upper = 0.0;
        ASSERT_TRUE(result->GetSideExtent(lower, upper));
        EXPECT_NEAR(lower, -side.length / 2.0, 1e-3);
        EXPECT_NEAR(upper, side.length / 2.0, 1e-3);
    }
    // A result no run made (read from a file) does not know where its side
    // lay.
    double lower = 0.0, upper = 0.0;
    EXPECT_FALSE(CTGPResult().GetSideExtent(lower, upper));
    CTGPResult* first = Named(m.Results(m.ZSection(-350.0)), "1 * d, over");
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->GetFloat(PR_FORCE_PER_LENGTH), 107.1, 0.05);
    EXPECT_NEAR(first->GetFloat(PR_CAPACITY), 101.9, 0.05);
    EXPECT_NEAR(first->GetFloat(PR_CAPACITY_KV), 132.4, 0.05);
    EXPECT_NEAR(first->GetFloat(PR_UPPER_CAPACITY), 222.9, 0.05);
    EXPECT_NEAR(first->GetFloat(PR_LARGEST_BAR_AREA), 4000.0, 0.5);
    CTGPResult* own = Named(m.Results(m.XSection(-150.0)), "0 * d, venstre");
    ASSERT_NE(own, nullptr);
    EXPECT_NEAR(own->GetFloat(PR_COMPRESSION_CAPACITY) * 0.3, 315.9, 0.05);
    EXPECT_NEAR(own->GetFloat(PR_COMPRESSION_RATIO), 0.237, 0.0005);
}

TEST_F(PunchingRun, WorkedColumnNeedsTheMinimumPunchingReinforcement)
{
    m.AddLoad(450.0f);
    ASSERT_EQ(m.Calculate(), 1);
    EXPECT_TRUE(TestResponder().Shown().empty());
    for (CBPlateTverr* section : {m.XSection(350.0), m.XSection(-350.0), m.ZSection(350.0), m.ZSection(-350.0)}) {
        ASSERT_NE(section, nullptr);
        const std::vector<CTGPResult*> results = m.Results(section);
        ASSERT_EQ(results.size(), 2u); // with and without moments
        for (CTGPResult* result : results) {
            EXPECT_NEAR(result->GetFloat(PR_FORCE_PER_LENGTH), 112500.0 / 700.0, 0.01);
            EXPECT_NEAR(result->GetFloat(PR_REQUIRED_AREA), 162.4, 0.05);
            EXPECT_NEAR(result->GetFloat(PR_UTILISATION), 0.571, 0.0005);
            EXPECT_NEAR(result->GetFloat(PR_REQUIRED_PER_METRE), 232.0, 0.05);
        }
        // Two two-legged bars of 10 at 90 degrees, required and then chosen.
        for (CBTArmSkjaer* list : {static_cast<CBTArmSkjaer*>(section->GetRequiredPunching()),
                                   section->GetGivenPunching()}) {
            ASSERT_EQ(list->GetCount(), 1);
            EXPECT_EQ(list->GetFirstGroup()->GetInt(SK_COUNT), 2);
            EXPECT_FLOAT_EQ(list->GetFirstGroup()->GetFloat(SK_DIAMETER), 10.0f);
            EXPECT_FLOAT_EQ(list->GetFirstGroup()->GetFloat(SK_ANGLE), 90.0f);
        }
    }
    for (const auto& [x, utilisation] : {std::pair{550.0, 0.772}, std::pair{-750.0, 0.566}}) {
        const std::vector<CTGPResult*> results = m.Results(m.XSection(x));
        ASSERT_FALSE(results.empty());
        EXPECT_NEAR(results[0]->GetFloat(PR_UTILISATION), utilisation, 0.0005);
        EXPECT_FLOAT_EQ(results[0]->GetFloat(PR_REQUIRED_AREA), 0.0f);
    }
    // The own perimeter: the bars at 90 degrees add nothing (cot 90 = 0).
    const std::vector<CTGPResult*> own = m.Results(m.XSection(150.0));
    ASSERT_FALSE(own.empty());
    EXPECT_NEAR(own[0]->GetFloat(PR_COMPRESSION_RATIO), 0.356, 0.0005);
    EXPECT_DOUBLE_EQ(m.plate->GetSideAngle(0), 90.0);
}

TEST_F(PunchingRun, MomentAboutZMakesTheShearVaryAlongX)
{
    m.AddLoad(300.0f, 0.0f, 30.0f);
    ASSERT_EQ(m.Calculate(), 1);
    const struct {
        const char* side;
        CBPlateTverr* section;
        double perLength; // kN/m at the governing end
        double force;     // kN on the side
        double utilisation;
    } sides[] = {{"right", m.XSection(350.0), 130.1, 91.07, 0.982},
                 {"left", m.XSection(-350.0), 84.18, 58.93, 0.636},
                 {"top", m.ZSection(-350.0), 116.98, 81.89, 0.883},
                 {"bottom", m.ZSection(350.0), 116.98, 81.89, 0.883}};
    for (const auto& side : sides) {
        SCOPED_TRACE(side.side);
        ASSERT_NE(side.section, nullptr);
        const std::vector<CTGPResult*> results = m.Results(side.section);
        ASSERT_EQ(results.size(), 2u);
        // First with the moment, then the force alone.
        EXPECT_NEAR(results[0]->GetFloat(PR_FORCE_PER_LENGTH), side.perLength, 0.01);
        EXPECT_NEAR(results[0]->GetFloat(PR_FORCE_PER_LENGTH) * 0.7, side.force, 0.01);
        EXPECT_NEAR(results[0]->GetFloat(PR_UTILISATION), side.utilisation, 0.0005);
        EXPECT_NEAR(results[1]->GetFloat(PR_UTILISATION), 0.809, 0.0005);
    }
}

TEST_F(PunchingRun, TheGoverningPerimeterIsThatOfTheMostReinforcement)
{
    m.AddLoad(300.0f);
    m.AddLoad(450.0f);
    ASSERT_EQ(m.Calculate(), 1);
    CBGjenLinjeList* governing = m.plate->GetPerimeters(CP_LIST_PERIMETER_GOVERNING);
    ASSERT_EQ(governing->GetCount(), 4);
    EXPECT_NEAR(governing->TotalLength(), 2800.0, 1e-3);
    double v0 = 0.0, a = 0.0, b = 0.0;
    governing->GetGoverningDistribution(v0, a, b);
    EXPECT_NEAR(v0, 450000.0 / 2800.0, 1e-3); // the 450 kN load
    EXPECT_EQ(governing->GetGoverningLoad(), m.area->GetLoads()->GetAt(1));
}

TEST_F(PunchingRun, ACircularColumnCountsAsItsSquares)
{
    // Diameter 300: the own perimeter at the square of equal area (side
    // 265.9), the others at the circumscribed square (300 + 2 t).
    m.area->SetShape(GF_CIRCLE, 300.0, 0.0, 0.0, 0.0);
    m.AddLoad(300.0f);
    ASSERT_EQ(m.Calculate(), 1);
    const double half = std::sqrt(std::numbers::pi / 4.0) * 300.0 / 2.0;
    EXPECT_FALSE(m.Results(m.XSection(half)).empty());
    EXPECT_FALSE(m.Results(m.ZSection(-half)).empty());
    EXPECT_EQ(m.XSection(150.0), nullptr);
    EXPECT_FALSE(m.Results(m.XSection(350.0)).empty());
    EXPECT_NEAR(m.Results(m.XSection(350.0))[0]->GetFloat(PR_SIDE_LENGTH), 700.0, 1e-3);
}

TEST_F(PunchingRun, TheDistributedLoadInsideAPerimeterIsTakenOff)
{
    // q = -10 kN/m2 over the perimeter's square: at 1 d 0.7 x 0.7 x 10 =
    // 4.9 kN, at 2 d 12.1 kN: a side carries (300 - 4.9) / 4 = 73.78 kN,
    // 0.796, and (300 - 12.1) / 4 = 71.98 kN, 0.494.
    m.AddLoad(300.0f, 0.0f, 0.0f, -10.0f);
    ASSERT_EQ(m.Calculate(), 1);
    const std::vector<CTGPResult*> first = m.Results(m.XSection(350.0));
    const std::vector<CTGPResult*> second = m.Results(m.XSection(550.0));
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NEAR(first[0]->GetFloat(PR_FORCE_PER_LENGTH) * 0.7, 73.775, 0.001);
    EXPECT_NEAR(first[0]->GetFloat(PR_UTILISATION), 0.796, 0.0005);
    EXPECT_NEAR(second[0]->GetFloat(PR_FORCE_PER_LENGTH) * 1.1, 71.975, 0.001);
    EXPECT_NEAR(second[0]->GetFloat(PR_UTILISATION), 0.494, 0.0005);
}

TEST_F(PunchingRun, InclinedReinforcementCarriesByTheSineOfItsAngle)
{
    // At 30 degrees the force asks for 103.0 / sin 30 = 206.0 mm2, above
    // the minimum of 162.4: two bars again (314.2 mm2), Vs = 314.2 x 0.5 x
    // 500 / 1.25 = 62.83 kN, 112.5 / (71.31 + 62.83) = 0.839.
    m.PunchingData()->PutFloat(30.0f, GS_PUNCHING_ANGLE);
    m.AddLoad(450.0f);
    ASSERT_EQ(m.Calculate(), 1);
    const std::vector<CTGPResult*> results = m.Results(m.XSection(350.0));
    ASSERT_FALSE(results.empty());
    EXPECT_NEAR(results[0]->GetFloat(PR_REQUIRED_AREA), 206.0, 0.05);
    EXPECT_NEAR(results[0]->GetFloat(PR_UTILISATION), 0.839, 0.0005);
    // The own perimeter takes cot 30 only up to 0.5: 112.5 / (1.5 x 315.9).
    const std::vector<CTGPResult*> own = m.Results(m.XSection(150.0));
    ASSERT_FALSE(own.empty());
    EXPECT_NEAR(own[0]->GetFloat(PR_COMPRESSION_RATIO), 112.5 / (1.5 * 315.9), 0.0005);
}
