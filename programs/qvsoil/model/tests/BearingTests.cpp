// The bearing capacity of the foundation soil: drained sand with its
// factors and the water, undrained clay, the checks of one and of two
// directions, rock with its anchor, and the inputs that have no failure
// surface.
#include "WallModel.h"

#include "programs/qvsoil/model/CGJordUnderRec.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

struct SoilUnderWall : WallModel {
    SoilUnderWall() { combination = AddCombination(GT_COMBINATION_BEARING); }
    CGJordUnderRec* Soil() const { return Wall()->GetFoundationSoil(); }
    CGSandUnderRec* Sand() const { return dynamic_cast<CGSandUnderRec*>(Soil()); }
    CStabilEnveisRec* Result() const { return ResultOf(combination); }
    void ChangeKind(int kind) { ASSERT_TRUE(SoilModel::TypeInt(Soil(), GJ_KIND, kind)); }
    // A resultant of V (negative downwards) and H acting at the distance a
    // (m) from the toe: its moment about the toe is a x V.
    void Load(double V, double H, double a)
    {
        Result()->ResetResult();
        const double moment = a * V;
        Result()->AddLoad({moment > 0 ? moment : 0.0, moment > 0 ? 0.0 : moment, 0.0, 0.0, V, H}, 1.0);
    }

    CKombGeoRec* combination;
};

} // namespace

TEST(Bearing, DrainedSandWithoutHorizontalForce)
{
    SoilUnderWall wall;
    UINT message = 1;
    const CGSandUnderRec::Factors factors = wall.Sand()->BearingFactors(2000.0f, -1000.0, 0.0, message);
    EXPECT_EQ(message, 0u);
    EXPECT_EQ(factors.f, 0.0);
    // Nq = Kp e^(pi T), the classical drained factor.
    const double T = 0.8 / 1.4;
    const double Kp = std::pow(T + std::sqrt(1.0 + T * T), 2.0);
    EXPECT_NEAR(factors.Nq, Kp * std::exp(std::numbers::pi * T), 1e-5);
    EXPECT_NEAR(factors.Nq, 17.877, 5e-4);
    EXPECT_NEAR(factors.Ngamma, 19.813, 5e-4);
    // B0 2000, D 1000, water at the underside (w = 0): the width term with
    // gamma - 10, the full overburden: 10 x 2 x 19.813 / 2 + 20 x 17.877.
    EXPECT_NEAR(wall.Sand()->BearingCapacity(2000.0f, -1000.0, 0.0, 1000.0f, 0.0f, message), 555.7, 0.05);
}

TEST(Bearing, TheWaterLevelReducesTheWidthTermAndTheOverburden)
{
    SoilUnderWall wall;
    const double Nq = 17.8774;
    const double Ng = 19.8130;
    const struct {
        float w;
        double gammaE;
        double p0;
    } cases[] = {{-2000.0f, 20.0, 20.0},  // a width below: none
                 {-1000.0f, 15.0, 20.0},  // half a width below
                 {0.0f, 10.0, 20.0},      // at the underside
                 {500.0f, 10.0, 15.0}};   // above: the overburden too
    for (const auto& c : cases) {
        SCOPED_TRACE(c.w);
        UINT message = 0;
        const double q = wall.Sand()->BearingCapacity(2000.0f, -1000.0, 0.0, 1000.0f, c.w, message);
        EXPECT_EQ(message, 0u);
        EXPECT_NEAR(q, c.gammaE * 2000.0 * Ng / 2000.0 + c.p0 * Nq, 0.01);
    }
}

TEST(Bearing, SandUnderTheWallsBearingCombinationByHand)
{
    // V -101.9 kN/m, H 30.31, B0 1761, D 400: f = 30.31 / (101.9 x 0.5714).
    SoilUnderWall wall;
    UINT message = 1;
    const CGSandUnderRec::Factors factors = wall.Sand()->BearingFactors(1761.0f, -101.9, 30.31, message);
    EXPECT_EQ(message, 0u);
    EXPECT_NEAR(factors.f, 0.5205, 5e-5);
    EXPECT_NEAR(factors.Nq, 9.338, 5e-4);
    EXPECT_NEAR(factors.Ngamma, 5.739, 5e-4);
    EXPECT_NEAR(wall.Sand()->BearingCapacity(1761.0f, -101.9, 30.31, 400.0f, 0.0f, message), 125.2, 0.05);
}

TEST(Bearing, UndrainedClay)
{
    SoilUnderWall wall;
    wall.ChangeKind(GJ_CLAY);
    auto* clay = dynamic_cast<CGLeireUnderRec*>(wall.Soil());
    ASSERT_NE(clay, nullptr);
    ASSERT_TRUE(SoilModel::Type(clay, JU_SHEAR_STRENGTH, 50.0f));
    const double sud = 50.0 / 1.4;
    const struct {
        double H;
        double expected;
    } cases[] = {{0.0, 203.6},    // (pi + 2) s_ud + 20
                 {100.0, 111.8}}; // above s_ud x 2 m: (1 + pi/2) s_ud + 20
    for (const auto& c : cases) {
        SCOPED_TRACE(c.H);
        double sliding = 0.0;
        UINT message = 1;
        EXPECT_NEAR(clay->BearingCapacity(c.H, 1000.0f, 2000.0f, sliding, message), c.expected, 0.05);
        EXPECT_EQ(message, 0u);
        EXPECT_NEAR(sliding, sud * 2.0, 1e-5);
    }
}

TEST(Bearing, ARoughnessWithoutFailureSurfaceIsRefusedWithAMessage)
{
    SoilUnderWall wall;
    CGSandUnderRec* sand = wall.Sand();
    // tan phi 2 and gamma_m 1 (T = 2): at f = 0.9 the iteration's F is not
    // positive from the start.
    ASSERT_TRUE(SoilModel::Type(sand, JU_FRICTION, 2.0f));
    ASSERT_TRUE(SoilModel::Type(sand, GJ_MATERIAL_FACTOR, 1.0f));
    ASSERT_TRUE(SoilModel::Type(sand, JU_ROUGHNESS, 1.0f));
    UINT message = 0;
    const double q = sand->BearingCapacity(2000.0f, -100.0, 0.9 * 100.0 * 2.0, 1000.0f, 0.0f, message);
    EXPECT_EQ(message, IDS_GT_NO_CAPACITY);
    EXPECT_EQ(q, 0.0);
    // A greatest roughness above 1 (the declared limits allow 10) does not
    // make f above 1 possible.
    ASSERT_TRUE(SoilModel::Type(sand, GJ_MATERIAL_FACTOR, 1.4f));
    ASSERT_TRUE(SoilModel::Type(sand, JU_FRICTION, 0.8f));
    sand->PutFloat(10.0f, JU_ROUGHNESS);
    const double T = 0.8 / 1.4;
    EXPECT_EQ(sand->BearingCapacity(2000.0f, -100.0, 1.01 * 100.0 * T, 1000.0f, 0.0f, message), 0.0);
    EXPECT_EQ(message, IDS_GT_ROUGHNESS);
    // Within r_max the capacity is a number.
    sand->PutFloat(0.7f, JU_ROUGHNESS);
    EXPECT_EQ(sand->BearingCapacity(2000.0f, -100.0, 0.71 * 100.0 * T, 1000.0f, 0.0f, message), 0.0);
    EXPECT_EQ(message, IDS_GT_ROUGHNESS);
    const double within = sand->BearingCapacity(2000.0f, -100.0, 0.69 * 100.0 * T, 1000.0f, 0.0f, message);
    EXPECT_EQ(message, 0u);
    EXPECT_TRUE(std::isfinite(within));
    EXPECT_GT(within, 0.0);
}

TEST(Bearing, TheOneWayCheckHandsItsFiguresToTheResult)
{
    SoilUnderWall wall;
    double passive = 0.0;
    UINT message = 0;
    // V -100 at 1.2 m from the toe of a 2 m base: e = -0.2 m, behind the
    // middle: the wall asks for the passive share first.
    wall.Load(-100.0, 10.0, 1.2);
    EXPECT_EQ(wall.Soil()->CheckBearingOneWay(400.0f, 2000.0f, 0.0f, wall.Result(), GT_COMBINATION_BEARING, message,
                                              passive),
              1);
    EXPECT_GT(passive, 0.0); // no resistance: 1000, more than all of it
    EXPECT_EQ(message, IDS_GT_PASSIVE_EXCEEDED);
    EXPECT_EQ(wall.Result()->GetFloat(SR_RESISTANCE), 0.0f); // nothing kept yet
    // In front of the middle: the bearing case is kept.
    wall.Load(-100.0, 10.0, 0.8);
    passive = 0.0;
    EXPECT_EQ(wall.Soil()->CheckBearingOneWay(400.0f, 2000.0f, 0.0f, wall.Result(), GT_COMBINATION_BEARING, message,
                                              passive),
              1);
    EXPECT_NEAR(wall.Result()->GetFloat(SR_WIDTH), 1600.0f, 0.01f);
    EXPECT_NEAR(wall.Result()->GetFloat(SR_PRESSURE), 62.5f, 1e-3f);
    EXPECT_GT(wall.Result()->GetFloat(SR_RESISTANCE), 0.0f);
    EXPECT_EQ(wall.Result()->GetFloat(SR_SLIDING), FLT_MAX); // sand: no sliding capacity
    // The resultant outside the base: 3402, but not in the stability kind.
    wall.Load(-100.0, 0.0, -0.1);
    EXPECT_EQ(wall.Soil()->CheckBearingOneWay(400.0f, 2000.0f, 0.0f, wall.Result(), GT_COMBINATION_BEARING, message,
                                              passive),
              0);
    EXPECT_EQ(message, IDS_GT_OVERTURNING_MOMENT);
    EXPECT_EQ(wall.Soil()->CheckBearingOneWay(400.0f, 2000.0f, 0.0f, wall.Result(), GT_COMBINATION_STABILITY,
                                              message, passive),
              1);
    // Upwards: 3405.
    wall.Load(100.0, 0.0, 1.0);
    EXPECT_EQ(wall.Soil()->CheckBearingOneWay(400.0f, 2000.0f, 0.0f, wall.Result(), GT_COMBINATION_BEARING, message,
                                              passive),
              0);
    EXPECT_EQ(message, IDS_GT_UPWARDS);
}

TEST(Bearing, ClayKeepsItsSlidingCapacityOnTheFullWidth)
{
    SoilUnderWall wall;
    wall.ChangeKind(GJ_CLAY);
    ASSERT_TRUE(SoilModel::Type(wall.Soil(), JU_SHEAR_STRENGTH, 50.0f));
    wall.Load(-100.0, 80.0, 0.8);
    double passive = 0.0;
    UINT message = 0;
    EXPECT_EQ(wall.Soil()->CheckBearingOneWay(1000.0f, 2000.0f, 0.0f, wall.Result(), GT_COMBINATION_BEARING, message,
                                              passive),
              1);
    // 80 kN/m above s_ud x 2 m = 71.4 kN/m.
    EXPECT_NEAR(wall.Result()->GetFloat(SR_SLIDING), 80.0 / (50.0 / 1.4 * 2.0), 1e-5);
    EXPECT_EQ(message, IDS_GT_HORIZONTAL);
    EXPECT_NEAR(wall.Result()->GetFloat(SR_RESISTANCE), 111.8, 0.05);
}

TEST(Bearing, RockNeedsAnAnchorOnlyWhereTheWallTipsAndNoneOnANarrowBase)
{
    SoilUnderWall wall;
    wall.ChangeKind(GJ_ROCK);
    CGJordUnderRec* rock = wall.Soil();
    double passive = 0.0;
    UINT message = 0;
    EXPECT_EQ(rock->CheckBearingOneWay(0.0f, 2000.0f, 0.0f, wall.Result(), GT_COMBINATION_BEARING, message, passive),
              0);
    const struct {
        double over;
        double stab;
        double anchor;
    } cases[] = {{50.0, -100.0, 0.0},                    // 1.4 x 50 below 100
                 {100.0, -100.0, (1.4 * 100.0 - 100.0) / 1.9}};
    // Even when the resultant acts upwards, the anchor leaves the sums.
    CStabilEnveisRec* upwards = wall.Result();
    upwards->ResetResult();
    const StabilityLoad lifted = {100.0, -10.0, 0.0, 0.0, 200.0, 0.0};
    upwards->AddLoad(lifted, 1.0);
    EXPECT_EQ(rock->CheckBearingOneWay(0.0f, 2000.0f, 0.0f, upwards, GT_COMBINATION_STABILITY, message, passive), 0);
    EXPECT_EQ(message, IDS_GT_UPWARDS);
    for (std::size_t i = 0; i < lifted.size(); ++i)
        EXPECT_NEAR(upwards->GetSums()[i], lifted[i], 1e-9);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.over);
        CStabilEnveisRec* result = wall.Result();
        result->ResetResult();
        const StabilityLoad load = {c.over, c.stab, 0.0, 0.0, -100.0, 0.0};
        result->AddLoad(load, 1.0);
        EXPECT_EQ(rock->CheckBearingOneWay(0.0f, 2000.0f, 0.0f, result, GT_COMBINATION_STABILITY, message, passive),
                  1);
        EXPECT_NEAR(result->GetFloat(SR_EXTRA), c.anchor, 1e-4);
        // The anchor is taken out of the sums again.
        for (std::size_t i = 0; i < load.size(); ++i)
            EXPECT_NEAR(result->GetSums()[i], load[i], 1e-9);
    }
    // A base of 100 mm has no lever for the anchor 100 mm inside its end.
    for (const float B : {100.0f, 60.0f}) {
        message = 0;
        EXPECT_EQ(rock->CheckBearingOneWay(0.0f, B, 0.0f, wall.Result(), GT_COMBINATION_STABILITY, message, passive),
                  0);
        EXPECT_EQ(message, IDS_GT_OVERTURNING_MOMENT);
    }
}

TEST(Bearing, OnRockOneSetGovernsTheWholeRowItsAnchorWithIt)
{
    // Factor sets of one combination on a 2100 mm base with F 1.5: each
    // needs an anchor (2 m from the toe) that brings it to the utilisation
    // 1 exactly: (1.5 x 100 - 50) / 2 = 50 and (1.5 x 200 - 100) / 2 = 100
    // kN/m. In a stability combination the set with the largest anchor
    // governs, in whichever order the sets come: V -250, its moment about
    // the toe -100, e = 1.05 - 0.4 m, B' = 800 mm, q 312.5. In a capacity
    // combination the largest ground pressure governs, with its own anchor:
    // the heavy set's V -450 and moment -50 give e = 1.05 - 0.111 m, B'
    // 222.2 mm and q 2025 with the anchor 50.
    const StabilityLoad small = {100.0, -50.0, 0.0, -200.0, -100.0, 0.0};
    const StabilityLoad large = {200.0, -100.0, 0.0, -300.0, -150.0, 0.0};
    const StabilityLoad heavy = {100.0, -50.0, 0.0, -200.0, -400.0, 0.0};
    struct Case {
        const char* name;
        int kind;
        std::vector<StabilityLoad> sets;
        float anchor;
        float width;
        float eccentricity;
        float pressure;
    };
    const Case cases[] = {
        {"stability, small first", GT_COMBINATION_STABILITY, {small, large}, 100.0f, 800.0f, 650.0f, 312.5f},
        {"stability, large first", GT_COMBINATION_STABILITY, {large, small}, 100.0f, 800.0f, 650.0f, 312.5f},
        {"capacity", GT_COMBINATION_CAPACITY, {large, heavy}, 50.0f, 2100.0f - 2000.0f * (1.05f - 50.0f / 450.0f),
         1000.0f * (1.05f - 50.0f / 450.0f), 2025.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoilUnderWall wall;
        wall.ChangeKind(GJ_ROCK);
        CGJordUnderRec* rock = wall.Soil();
        rock->PutFloat(1.5f, GJ_MATERIAL_FACTOR);
        CStabilEnveisRec* result = wall.Result();
        result->ResetResult();
        double passive = 0.0;
        for (const StabilityLoad& load : c.sets) {
            result->AddLoad(load, 1.0);
            UINT message = 0;
            EXPECT_EQ(rock->CheckBearingOneWay(0.0f, 2100.0f, 0.0f, result, c.kind, message, passive), 1);
            EXPECT_EQ(message, 0u);
            result->AddLoad(load, -1.0);
        }
        EXPECT_EQ(result->GetFloat(SR_EXTRA), c.anchor);
        EXPECT_NEAR(result->GetFloat(SR_WIDTH), c.width, 1e-3f);
        EXPECT_NEAR(result->GetFloat(SR_ECCENTRICITY), c.eccentricity, 1e-3f);
        EXPECT_NEAR(result->GetFloat(SR_PRESSURE), c.pressure, 0.05f);
        if (c.kind == GT_COMBINATION_STABILITY) {
            EXPECT_EQ(result->GetFloat(SR_OVERTURNING), 1.0f);
            EXPECT_EQ(result->GetFloat(SR_MOMENT_OVER), 200.0f);
            EXPECT_EQ(result->GetFloat(SR_MOMENT_STAB), -300.0f);
        }
    }
}

TEST(Bearing, TheTwoWayCheckOfTheRectangularFooting)
{
    SoilModel footing(GT_MODEL_FOOTING);
    auto* combination = static_cast<CKombGeoRec*>(footing.Append(ST_LIST_COMBINATIONS));
    combination->SetInt(GT_COMBINATION_BEARING, 0, nullptr, KB_KIND);
    auto* result = dynamic_cast<CStabilToveisRec*>(footing.Problem()->FindStabilityResult(combination));
    ASSERT_NE(result, nullptr);
    auto* sand = dynamic_cast<CGSandUnderRec*>(footing.run->GetSoilRecord(-1));
    ASSERT_NE(sand, nullptr);
    // V 690.2 kN in the middle of a footing 2000 x 2000 at D 1000.
    result->ResetResult();
    result->AddLoad({0.0, -690.2, 0.0, 0.0, -690.2, 0.0}, {0.0, 690.2, 0.0, 0.0, 0.0}, 1.0);
    UINT message = 0;
    EXPECT_EQ(sand->CheckBearingTwoWay(1000.0f, 2000.0f, 2000.0f, 0.0f, result, GT_COMBINATION_BEARING, message), 1);
    EXPECT_EQ(message, 0u);
    EXPECT_NEAR(result->GetFloat(SR_PRESSURE), 172.55, 0.01);
    EXPECT_NEAR(result->GetFloat(SR_RESISTANCE), 555.7, 0.05);
    EXPECT_NEAR(result->GetFloat(SR_RESISTANCE_Z), 555.7, 0.05);
    EXPECT_NEAR(result->GetFloat(SR_BEARING), 172.55 / 555.68, 1e-3);
    // Clay takes one capacity for both directions and slides on the area.
    ASSERT_TRUE(SoilModel::TypeInt(sand, GJ_KIND, GJ_CLAY));
    CGJordUnderRec* clay = dynamic_cast<CGJordUnderRec*>(footing.run->GetSoilRecord(-1));
    ASSERT_TRUE(SoilModel::Type(clay, JU_SHEAR_STRENGTH, 50.0f));
    result->ResetResult();
    result->AddLoad({0.0, -690.2, 0.0, 0.0, -690.2, 30.0}, {0.0, 690.2, 0.0, 0.0, 40.0}, 1.0);
    EXPECT_EQ(clay->CheckBearingTwoWay(1000.0f, 2000.0f, 2000.0f, 0.0f, result, GT_COMBINATION_BEARING, message), 1);
    EXPECT_EQ(result->GetFloat(SR_RESISTANCE), result->GetFloat(SR_RESISTANCE_Z));
    EXPECT_NEAR(result->GetFloat(SR_SLIDING), 50.0 / (50.0 / 1.4 * 4.0), 1e-5);
}
