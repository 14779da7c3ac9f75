// The backfill's loads on the wall: the earth-pressure coefficients, the
// active pressure with water and the passive front, the pressure at rest,
// the soil on the base with the uplift and the wall friction, the
// surcharge pressures of sand and clay, and the correction use.
#include "WallModel.h"

#include "platform/testsupport/TestSupport.h"
#include "programs/qvsoil/model/CEnkLastGeoRec.h"
#include "programs/qvsoil/model/CGJordBakRec.h"
#include "programs/qvsoil/model/ModelLoadCases.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/RecordsOf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// One written load as the tests read it.
struct Load {
    int kind;
    int direction;
    float x;
    float length;
    float q1;
    float q2;
    CQvRecord* member;
};

std::vector<Load> LoadsOf(const CLastGeoRec* loadCase)
{
    std::vector<Load> loads;
    for (CEnkLastGeoRec* load : RecordsOf<CEnkLastGeoRec>(loadCase->GetLoads()))
        loads.push_back({load->GetKind(), load->GetDirection(), load->GetFloat(EL_X1), load->GetFloat(EL_LENGTH),
                         load->GetFloat(EL_Q1), load->GetFloat(EL_Q2), load->GetRecordPtr(EL_SPAN)});
    return loads;
}

LoadGeometry GeometryOf(const CLastGeoRec* loadCase, int index)
{
    LoadGeometry geometry;
    auto* load = static_cast<CEnkLastGeoRec*>(loadCase->GetLoads()->GetAt(index));
    EXPECT_TRUE(load && load->GetGeometry(geometry));
    return geometry;
}

// The wall with its bar model and its earth-pressure cases.
struct PressureWall : WallModel {
    PressureWall() { EXPECT_TRUE(Wall()->BuildStaticsModel()); }
    CGJordBakRec* Backfill() const { return Wall()->GetBackfill(); }
    CStavQvElem* Member(int index) const { return Wall()->GetMember(index); }
    CLastGeoRec* Case(int textId) { return Wall()->FindCalculatedLoadCase(textId, false); }
    bool Generate() { return Wall()->GenerateLoadCases(); }
    // The moment sums of a case about the toe end.
    LoadSums MomentsAboutToe(CLastGeoRec* loadCase)
    {
        loadCase->SumMoments(Wall()->GetNode(GS_NODE_TOE), nullptr, true, false);
        return loadCase->GetSums();
    }
};

} // namespace

TEST(EarthPressure, TheCoefficientsOfSandAndClay)
{
    PressureWall wall;
    auto* sand = dynamic_cast<CGSandBakRec*>(wall.Backfill());
    ASSERT_NE(sand, nullptr);
    // tan phi 0.8 and gamma_m 1.4: t = 0.5714.
    UINT message = 1;
    EXPECT_NEAR(sand->ActiveCoefficient(0.0, message), 0.3368, 5e-5);
    EXPECT_EQ(message, 0u);
    EXPECT_NEAR(sand->PassiveCoefficient(message), 2.9693, 5e-5);
    EXPECT_DOUBLE_EQ(sand->GetRestCoefficient(), 0.45);
    // A slope as steep as the design friction has no active pressure.
    const double t = sand->GetDesignFriction();
    EXPECT_NEAR(t, 0.5714, 5e-5);
    EXPECT_EQ(sand->ActiveCoefficient(t, message), 0.0);
    EXPECT_EQ(message, IDS_GT_SLOPE_TOO_STEEP);
    EXPECT_GT(sand->ActiveCoefficient(0.99 * t, message), 0.3368);
    EXPECT_EQ(message, 0u);
    ASSERT_TRUE(SoilModel::TypeInt(wall.Backfill(), GJ_KIND, GJ_CLAY));
    EXPECT_DOUBLE_EQ(wall.Backfill()->GetRestCoefficient(), 0.55);
}

TEST(EarthPressure, ASlopeAsSteepAsTheFrictionStopsWithItsMessageAndWritesNothing)
{
    PressureWall wall;
    wall.Set(GS_BACKFILL_SLOPE, 0.8f / 1.4f);
    TestResponder().Reset();
    EXPECT_FALSE(wall.Generate());
    ASSERT_EQ(TestResponder().Texts().size(), 1u);
    EXPECT_EQ(TestResponder().Texts()[0], "For stor hellning bak muren.");
    EXPECT_TRUE(LoadsOf(wall.Case(GT_CASE_ACTIVE)).empty());
}

TEST(EarthPressure, ActiveAndRestPressureOfTheWallByHand)
{
    // H 3000, B 2000, b 500, c 300, t 400, sand gamma 20, no water.
    PressureWall wall;
    ASSERT_TRUE(wall.Generate());
    CLastGeoRec* active = wall.Case(GT_CASE_ACTIVE);
    const std::vector<Load> loads = LoadsOf(active);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].kind, GT_LOAD_TRAPEZOID);
    EXPECT_EQ(loads[0].direction, GT_DIRECTION_X);
    EXPECT_EQ(loads[0].member, wall.Member(GS_MEMBER_STEM));
    EXPECT_FLOAT_EQ(loads[0].x, 0.0f);
    EXPECT_FLOAT_EQ(loads[0].length, 3000.0f);
    // 0.3368 x 20 x 3 = 20.21 kN/m2 at the underside, nothing at the top.
    EXPECT_NEAR(loads[0].q1, -20.21, 0.005);
    EXPECT_EQ(loads[0].q2, 0.0f);
    // Pa = 20.21 x 3 / 2 = 30.31 kN/m at a third of the height.
    const LoadGeometry pa = GeometryOf(active, 0);
    EXPECT_NEAR(pa.resultant, -30.31, 0.005);
    EXPECT_NEAR(pa.y, 1000.0, 0.01);

    // At rest from the top of the base: 0.45 x 20 x 2.6 = 23.40 kN/m2,
    // 23.40 x 2.6 / 2 = 30.42 kN/m at 400 + 2600 / 3 = 1267 mm.
    CLastGeoRec* rest = wall.Case(GT_CASE_AT_REST);
    const std::vector<Load> restLoads = LoadsOf(rest);
    ASSERT_EQ(restLoads.size(), 1u);
    EXPECT_FLOAT_EQ(restLoads[0].x, 400.0f);
    EXPECT_FLOAT_EQ(restLoads[0].length, 2600.0f);
    EXPECT_NEAR(restLoads[0].q1, -23.40, 0.005);
    const LoadGeometry p0 = GeometryOf(rest, 0);
    EXPECT_NEAR(p0.resultant, -30.42, 0.005);
    EXPECT_NEAR(p0.y, 1266.7, 0.05);
}

TEST(EarthPressure, WaterInTheBackfillGivesFourLoadsAndTheFrictionTakesTheFirstThree)
{
    PressureWall wall;
    wall.Set(GS_WATER_LEVEL, 1000.0f);
    ASSERT_TRUE(SoilModel::Type(wall.Backfill(), JB_ROUGHNESS, 0.5f));
    ASSERT_TRUE(wall.Generate());
    UINT message = 0;
    // The roughness lowers KA.
    const double KA = static_cast<CGSandBakRec*>(wall.Backfill())->ActiveCoefficient(0.0, message);
    EXPECT_LT(KA, 0.3368);
    CLastGeoRec* active = wall.Case(GT_CASE_ACTIVE);
    const std::vector<Load> loads = LoadsOf(active);
    ASSERT_EQ(loads.size(), 4u);
    const double p = -KA * 20.0 * 2000.0 / 1000.0;
    const struct {
        float x, length;
        double q1, q2;
    } expected[] = {{1000.0f, 2000.0f, p, 0.0},            // above the water
                    {0.0f, 1000.0f, p, p},                 // its weight on the soil below
                    {0.0f, 1000.0f, -KA * 10.0, 0.0},      // the submerged soil
                    {0.0f, 1000.0f, -10.0, 0.0}};          // the water
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(loads[i].x, expected[i].x);
        EXPECT_FLOAT_EQ(loads[i].length, expected[i].length);
        EXPECT_NEAR(loads[i].q1, expected[i].q1, 1e-3);
        EXPECT_NEAR(loads[i].q2, expected[i].q2, 1e-3);
    }
    double firstThree = 0.0;
    for (int i = 0; i < 3; ++i)
        firstThree += GeometryOf(active, i).resultant;
    // The friction on the back of the wall: a point load at the back end
    // of the base, sum x tan phi / gamma_m x r, downwards.
    const std::vector<Load> soil = LoadsOf(wall.Case(GT_CASE_SOIL_WEIGHT));
    ASSERT_FALSE(soil.empty());
    const Load& friction = soil.back();
    EXPECT_EQ(friction.kind, GT_LOAD_POINT);
    EXPECT_EQ(friction.direction, GT_DIRECTION_Y);
    EXPECT_EQ(friction.member, wall.Member(GS_MEMBER_HEEL));
    EXPECT_FLOAT_EQ(friction.x, 2000.0f - 500.0f - 150.0f);
    EXPECT_NEAR(friction.q1, firstThree * 0.8 / 1.4 * 0.5, 1e-3);
    EXPECT_LT(friction.q1, 0.0f);
    auto* sand = static_cast<CGSandBakRec*>(wall.Backfill());
    EXPECT_NEAR(sand->GetFrictionForce(), friction.q1, 1e-3);
    EXPECT_FLOAT_EQ(static_cast<float>(sand->GetHeelLength()), 1350.0f);
    // The correction use takes the friction out again.
    const std::vector<Load> correction = LoadsOf(wall.Case(GT_CASE_CORRECTION));
    bool found = false;
    for (const Load& load : correction)
        found = found || (load.kind == GT_LOAD_POINT && std::fabs(load.q1 + friction.q1) < 1e-4);
    EXPECT_TRUE(found);
}

TEST(EarthPressure, TheSoilOnTheBaseAndTheUplift)
{
    PressureWall wall;
    wall.Set(GS_FRONT_TERRAIN, 1000.0f);
    wall.Set(GS_BACKFILL_SLOPE, 0.2f);
    wall.Set(GS_WATER_LEVEL, 500.0f);
    ASSERT_TRUE(wall.Generate());
    const std::vector<Load> loads = LoadsOf(wall.Case(GT_CASE_SOIL_WEIGHT));
    ASSERT_EQ(loads.size(), 5u); // slope, fill, front, uplift of toe and heel (no roughness)
    const double heel = 2000.0 - 500.0 - 300.0;
    // The sloping fill above the wall top, the fill beside the stem and the
    // soil in front, in kN/m2.
    EXPECT_NEAR(loads[0].q2, -(20.0 * heel * 0.2 / 1000.0), 1e-4);
    EXPECT_EQ(loads[0].q1, 0.0f);
    EXPECT_FLOAT_EQ(loads[1].q1, -(20.0f * 2.6f));
    EXPECT_FLOAT_EQ(loads[1].x, 150.0f);
    EXPECT_FLOAT_EQ(loads[1].length, 1200.0f);
    EXPECT_EQ(loads[2].member, wall.Member(GS_MEMBER_TOE));
    EXPECT_FLOAT_EQ(loads[2].q1, -(20.0f * 0.6f));
    EXPECT_FLOAT_EQ(loads[2].length, 500.0f);
    // Uplift from nothing at the front tip to 5 kN/m2 at the back end.
    const double uw = 5.0 * 650.0 / 2000.0;
    EXPECT_EQ(loads[3].q1, 0.0f);
    EXPECT_NEAR(loads[3].q2, uw, 1e-5);
    EXPECT_FLOAT_EQ(loads[3].length, 650.0f);
    EXPECT_NEAR(loads[4].q1, uw, 1e-5);
    EXPECT_FLOAT_EQ(loads[4].q2, 5.0f);
    EXPECT_FLOAT_EQ(loads[4].length, 1350.0f);
}

TEST(EarthPressure, GroundBelowTheTopOfTheBaseAndWaterAboveTheBackfillGiveNoLoadOfTheWrongSign)
{
    // Ground in front below the top of the base leaves no soil on the toe
    // (it would lift it); water above the backfill surface leaves no soil
    // above the water (a negative height would push the wall backwards over
    // a negative length).
    PressureWall wall;
    wall.Set(GS_FRONT_TERRAIN, 200.0f);
    wall.Set(GS_WATER_LEVEL, 4000.0f);
    ASSERT_TRUE(wall.Generate());
    for (const int textId : {GT_CASE_ACTIVE, GT_CASE_AT_REST, GT_CASE_SOIL_WEIGHT}) {
        SCOPED_TRACE(textId);
        for (const Load& load : LoadsOf(wall.Case(textId))) {
            if (load.kind == GT_LOAD_TRAPEZOID) {
                EXPECT_GT(load.length, 0.0f);
            }
            if (load.direction == GT_DIRECTION_X) {
                EXPECT_LE(load.q1, 0.0f);
                EXPECT_LE(load.x + load.length, 3000.0f);
            }
        }
    }
    for (const Load& load : LoadsOf(wall.Case(GT_CASE_SOIL_WEIGHT))) {
        if (load.member == wall.Member(GS_MEMBER_TOE)) {
            EXPECT_GE(load.q1, 0.0f) << "only the uplift acts on the toe";
        }
    }
    // The whole height of the backfill is under water: the submerged soil
    // and the water over 3000 mm.
    const std::vector<Load> active = LoadsOf(wall.Case(GT_CASE_ACTIVE));
    ASSERT_EQ(active.size(), 2u);
    EXPECT_FLOAT_EQ(active[1].q1, -30.0f);
    EXPECT_FLOAT_EQ(active[1].length, 3000.0f);
}

TEST(EarthPressure, ThePassiveFrontNeverOutweighsTheActiveMoment)
{
    const struct {
        float D;
        bool scaled;
    } cases[] = {{1000.0f, false}, {2000.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.D);
        PressureWall wall;
        wall.Set(GS_FRONT_TERRAIN, c.D);
        ASSERT_TRUE(SoilModel::TypeInt(wall.Backfill(), JB_PASSIVE, 1));
        ASSERT_TRUE(wall.Generate());
        CLastGeoRec* active = wall.Case(GT_CASE_ACTIVE);
        const std::vector<Load> loads = LoadsOf(active);
        ASSERT_EQ(loads.size(), 2u);
        // The front pushes the wall back from the ground in front down.
        EXPECT_FLOAT_EQ(loads[1].length, c.D);
        EXPECT_GT(loads[1].q1, 0.0f);
        const double P = 20.0 * 2.96935 * c.D / 1000.0;
        const LoadSums sums = wall.MomentsAboutToe(active);
        if (c.scaled) {
            EXPECT_LT(loads[1].q1, P);
            EXPECT_NEAR(sums.negativeA, -sums.positiveA, 1e-3);
        } else {
            EXPECT_NEAR(loads[1].q1, P, 1e-3);
            EXPECT_GT(sums.negativeA, -sums.positiveA);
        }
    }
}

TEST(EarthPressure, TheCohesionInFrontIsLimitedByItsMomentAboutTheBase)
{
    // Clay s_u 50, gamma_m 1.4: c_d = 71.4 kN/m2, larger than the surcharge
    // 10: the tension crack reaches the base and fills with water, whose
    // 45 kNm/m overturn. In front over 1500 mm the cohesion alone would
    // stabilise with 71.4 x 1.5 x 0.75 = 80 kNm/m: both parts are scaled
    // until the front's moment is the water's.
    PressureWall wall;
    ASSERT_TRUE(SoilModel::TypeInt(wall.Backfill(), GJ_KIND, GJ_CLAY));
    ASSERT_TRUE(SoilModel::Type(wall.Backfill(), JB_SHEAR_STRENGTH, 50.0f));
    ASSERT_TRUE(SoilModel::TypeInt(wall.Backfill(), JB_PASSIVE, 1));
    wall.Set(GS_FRONT_TERRAIN, 1500.0f);
    CLastGeoRec* loadCase = wall.Case(GT_CASE_COMBINATION_ACTIVE);
    UINT message = 0;
    ASSERT_TRUE(wall.Backfill()->AddSurchargePressure(loadCase, wall.Member(GS_MEMBER_STEM), 10.0f, 3000.0f, 0.0f,
                                                      message, wall.Wall(), false));
    EXPECT_EQ(message, 0u);
    const std::vector<Load> loads = LoadsOf(loadCase);
    ASSERT_EQ(loads.size(), 3u); // crack water, cohesion and weight in front
    EXPECT_FLOAT_EQ(loads[0].q1, -30.0f);
    EXPECT_FLOAT_EQ(loads[0].length, 3000.0f);
    const LoadSums sums = wall.MomentsAboutToe(loadCase);
    EXPECT_NEAR(sums.positiveA, 45.0, 1e-3);
    EXPECT_NEAR(sums.negativeA, -45.0, 1e-3);
}

TEST(EarthPressure, ClayHasNoActiveCaseAndItsCorrectionNegatesEveryPart)
{
    PressureWall wall;
    ASSERT_TRUE(SoilModel::TypeInt(wall.Backfill(), GJ_KIND, GJ_CLAY));
    ASSERT_TRUE(wall.Generate());
    EXPECT_TRUE(LoadsOf(wall.Case(GT_CASE_ACTIVE)).empty());
    // A surcharge below and one above the cohesion: the crack with its
    // water, and the triangle with the uniform part.
    for (const float q : {1.0f, 30.0f}) {
        SCOPED_TRACE(q);
        CLastGeoRec* plain = wall.Case(GT_CASE_COMBINATION_ACTIVE);
        CLastGeoRec* corrected = wall.Case(GT_CASE_COMBINATION_CORRECTION);
        UINT message = 0;
        CStavQvElem* stem = wall.Member(GS_MEMBER_STEM);
        ASSERT_TRUE(wall.Backfill()->AddSurchargePressure(plain, stem, q, 3000.0f, 0.0f, message, wall.Wall(), false));
        ASSERT_TRUE(
            wall.Backfill()->AddSurchargePressure(corrected, stem, q, 3000.0f, 0.0f, message, wall.Wall(), true));
        const std::vector<Load> a = LoadsOf(plain);
        const std::vector<Load> b = LoadsOf(corrected);
        ASSERT_EQ(a.size(), 2u);
        ASSERT_EQ(b.size(), a.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(b[i].kind, a[i].kind);
            EXPECT_FLOAT_EQ(b[i].q1, -a[i].q1);
            EXPECT_FLOAT_EQ(b[i].q2, -a[i].q2);
        }
    }
}

TEST(EarthPressure, TheRestPressureOfASurcharge)
{
    PressureWall wall;
    CLastGeoRec* loadCase = wall.Case(GT_CASE_COMBINATION_AT_REST);
    loadCase->PutFloat(10.0f, LW_SURCHARGE);
    float surcharge = 0.0f;
    ASSERT_TRUE(wall.Backfill()->AddRestSurchargePressure(loadCase, wall.Member(GS_MEMBER_STEM),
                                                          wall.Member(GS_MEMBER_HEEL), wall.Wall(), surcharge, false));
    EXPECT_FLOAT_EQ(surcharge, -10.0f);
    std::vector<Load> loads = LoadsOf(loadCase);
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_FLOAT_EQ(loads[0].q1, -4.5f);
    EXPECT_FLOAT_EQ(loads[0].q2, -4.5f);
    EXPECT_FLOAT_EQ(loads[0].x, 400.0f);
    EXPECT_FLOAT_EQ(loads[0].length, 2600.0f);
    EXPECT_EQ(loads[1].member, wall.Member(GS_MEMBER_HEEL));
    EXPECT_FLOAT_EQ(loads[1].q1, -10.0f);
    EXPECT_FLOAT_EQ(loads[1].x, 150.0f);
    EXPECT_FLOAT_EQ(loads[1].length, 1200.0f);
    // The correction use leaves the heel alone.
    loadCase->RemoveLoads();
    wall.Backfill()->AddRestSurchargePressure(loadCase, wall.Member(GS_MEMBER_STEM), wall.Member(GS_MEMBER_HEEL),
                                              wall.Wall(), surcharge, true);
    EXPECT_EQ(LoadsOf(loadCase).size(), 1u);
    // The sand's active pressure of a surcharge: uniform over the stem.
    UINT message = 0;
    ASSERT_TRUE(wall.Backfill()->AddSurchargePressure(loadCase, wall.Member(GS_MEMBER_STEM), 10.0f, 3000.0f, 0.0f,
                                                      message, wall.Wall(), false));
    loads = LoadsOf(loadCase);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].kind, GT_LOAD_UNIFORM);
    EXPECT_NEAR(loads[0].q1, -3.3677, 1e-3);
    float weight = 0.0f;
    EXPECT_EQ(wall.Backfill()->GetColumnWeight(wall.Wall(), weight), 1);
    EXPECT_FLOAT_EQ(weight, -60.0f); // 20 kN/m3 over H = 3000 mm
}
