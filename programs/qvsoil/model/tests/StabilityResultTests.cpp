// The stability result of a combination: the eccentricity and the passive
// share of its sums, the values each kind keeps, the overturning about
// either edge, the two-way record's second direction, and the warnings of
// a calculation run.
#include "WallModel.h"

#include "platform/testsupport/TestSupport.h"
#include "programs/qvsoil/model/CGJordUnderRec.h"
#include "programs/qvsoil/model/ModelLoadCases.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <memory>

namespace {

struct ResultOfWall : WallModel {
    ResultOfWall()
    {
        result = ResultOf(AddCombination(GT_COMBINATION_STABILITY));
        doc.SetCalcState(GT_STATE_STABILITY | GT_STATE_BEARING);
    }
    void Sums(const StabilityLoad& load)
    {
        result->ResetResult();
        result->AddLoad(load, 1.0);
    }
    CString Shown(int fieldId) const
    {
        CString text;
        result->FormatField(text, fieldId, 0, 0);
        return text;
    }

    CStabilEnveisRec* result;
};

} // namespace

TEST(StabilityResult, TheEccentricityOfTheSums)
{
    ResultOfWall wall;
    float B0 = 0.0f, e = 1.0f, N = 0.0f, H = 0.0f;
    UINT message = 0;
    // Nothing holds the base down: 3405 and no eccentricity.
    for (const double vertical : {0.0, 10.0}) {
        wall.Sums({5.0, -1.0, 0.0, 0.0, vertical, 3.0});
        EXPECT_FALSE(wall.result->ComputeEccentricity(2000.0f, B0, e, N, H, message));
        EXPECT_EQ(message, IDS_GT_UPWARDS);
        EXPECT_EQ(e, 0.0f);
    }
    // e = B / 2000 - (S2 + S1) / S5: 1 - 80 / 100 = 0.2 m.
    wall.Sums({10.0, -90.0, 0.0, 0.0, -100.0, 3.0});
    EXPECT_TRUE(wall.result->ComputeEccentricity(2000.0f, B0, e, N, H, message));
    EXPECT_NEAR(e, 0.2f, 1e-6f);
    EXPECT_NEAR(B0, 1600.0f, 1e-3f);
    EXPECT_EQ(N, -100.0f);
    EXPECT_EQ(H, 3.0f);
    // Below 0.01 mm it is none.
    wall.Sums({0.0, -100.0 + 0.0005, 0.0, 0.0, -100.0, 0.0});
    EXPECT_TRUE(wall.result->ComputeEccentricity(2000.0f, B0, e, N, H, message));
    EXPECT_EQ(e, 0.0f);
    EXPECT_EQ(B0, 2000.0f);
}

TEST(StabilityResult, ThePassiveShareBringsTheResultantToTheMiddle)
{
    ResultOfWall wall;
    double share = 0.0;
    UINT message = 0;
    // The resultant 0.2 m behind the middle (20 kNm/m about it); the
    // resistance, more earth pressure, turns it forward with 40 per unit:
    // half of it suffices.
    wall.Sums({0.0, -120.0, 0.0, 0.0, -100.0, 0.0});
    wall.result->AddResistance(40.0, 0.0, 0.0, 1.0);
    EXPECT_TRUE(wall.result->ComputePassiveFraction(2000.0f, share, message));
    EXPECT_NEAR(share, 0.5, 1e-12);
    EXPECT_EQ(message, 0u);
    // More than all of it: 3403, still true; a negative share: 3403, false.
    wall.result->AddResistance(0.0, -30.0, 0.0, 1.0);
    EXPECT_TRUE(wall.result->ComputePassiveFraction(2000.0f, share, message));
    EXPECT_NEAR(share, 2.0, 1e-12);
    EXPECT_EQ(message, IDS_GT_PASSIVE_EXCEEDED);
    wall.result->AddResistance(0.0, -20.0, 0.0, 1.0);
    EXPECT_FALSE(wall.result->ComputePassiveFraction(2000.0f, share, message));
    EXPECT_EQ(share, 0.0);
    EXPECT_EQ(message, IDS_GT_PASSIVE_EXCEEDED);
}

TEST(StabilityResult, EachKindKeepsItsValuesAndMarksTheOthersAsNotApplying)
{
    ResultOfWall wall;
    UINT message = 0;
    // A capacity combination: the ground pressure, none of the utilisations
    // (the sliding utilisation's cell stays empty).
    wall.Sums({10.0, -90.0, 0.0, 0.0, -100.0, 5.0});
    wall.result->Evaluate(1600.0f, 0.2f, 1.4f, 300.0f, 50.0f, 0.0f, GT_COMBINATION_CAPACITY, message);
    EXPECT_TRUE(wall.result->IsGoverning());
    EXPECT_NEAR(wall.result->GetFloat(SR_PRESSURE), 62.5f, 1e-4f);
    EXPECT_NEAR(wall.result->GetFloat(SR_ECCENTRICITY), 200.0f, 1e-3f);
    for (const int fieldId : {SR_RESISTANCE, SR_OVERTURNING, SR_BEARING, SR_SLIDING})
        EXPECT_EQ(wall.result->GetFloat(fieldId), FLT_MAX) << fieldId;
    for (const int fieldId : {SR_RESISTANCE, SR_OVERTURNING, SR_BEARING})
        EXPECT_EQ(wall.Shown(fieldId), "****") << fieldId;
    EXPECT_EQ(wall.Shown(SR_SLIDING), "");
    EXPECT_EQ(message, 0u);
    // A bearing combination on an effective width of nothing: no pressure
    // can be carried.
    wall.Sums({10.0, -90.0, 0.0, 0.0, -100.0, 5.0});
    wall.result->Evaluate(0.0f, 1.0f, 1.4f, 300.0f, 0.0f, 0.0f, GT_COMBINATION_BEARING, message);
    EXPECT_EQ(wall.result->GetFloat(SR_PRESSURE), FLT_MAX);
    EXPECT_EQ(wall.result->GetFloat(SR_BEARING), FLT_MAX);
    EXPECT_EQ(wall.result->GetFloat(SR_RESISTANCE), 300.0f);
    EXPECT_EQ(message, IDS_GT_PRESSURE);
    EXPECT_EQ(wall.Shown(SR_OVERTURNING), "****");
    // The greatest utilisation stays; a resistance of nothing keeps the
    // pressure only.
    wall.Sums({10.0, -90.0, 0.0, 0.0, -100.0, 5.0});
    message = 0;
    wall.result->Evaluate(1600.0f, 0.2f, 1.4f, 250.0f, 0.0f, 0.0f, GT_COMBINATION_BEARING, message);
    EXPECT_NEAR(wall.result->GetFloat(SR_BEARING), 0.25f, 1e-6f);
    wall.result->Evaluate(2000.0f, 0.0f, 1.4f, 500.0f, 0.0f, 0.0f, GT_COMBINATION_BEARING, message);
    EXPECT_FALSE(wall.result->IsGoverning());
    EXPECT_NEAR(wall.result->GetFloat(SR_BEARING), 0.25f, 1e-6f);
    EXPECT_EQ(message, 0u);
    // The stability kind: the overturning utilisation with the factor.
    wall.Sums({30.0, -100.0, 0.0, -100.0, -100.0, 5.0});
    wall.result->Evaluate(1600.0f, 0.2f, 1.4f, 0.0f, 0.0f, 12.0f, GT_COMBINATION_STABILITY, message);
    EXPECT_NEAR(wall.result->GetFloat(SR_OVERTURNING), 0.42f, 1e-6f);
    EXPECT_EQ(wall.result->GetFloat(SR_MOMENT_OVER), 30.0f);
    EXPECT_EQ(wall.result->GetFloat(SR_MOMENT_STAB), -100.0f);
    EXPECT_EQ(wall.Shown(SR_BEARING), "****");
    EXPECT_EQ(wall.result->GetFloat(SR_EXTRA), 12.0f);
}

TEST(StabilityResult, OverturningAboutEitherEdge)
{
    ResultOfWall wall;
    const struct {
        StabilityLoad sums;
        float utilisation;
        float over;
        float stab;
        UINT message;
    } cases[] = {
        // Equal about both edges: the first edge's moments.
        {{10.0, -20.0, 5.0, -10.0, -100.0, 0.0}, 0.7f, 10.0f, -20.0f, 0u},
        {{10.0, -20.0, 15.0, -10.0, -100.0, 0.0}, 2.1f, 15.0f, -10.0f, IDS_GT_OVERTURNING},
        // Nothing stabilises and nothing overturns: 0; something overturns:
        // an unbounded utilisation.
        {{0.0, 0.0, 0.0, -10.0, -100.0, 0.0}, 0.0f, 0.0f, 0.0f, 0u},
        {{10.0, 0.0, 0.0, -10.0, -100.0, 0.0}, FLT_MAX, 10.0f, 0.0f, IDS_GT_OVERTURNING},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utilisation);
        wall.Sums(c.sums);
        UINT message = 0;
        wall.result->Evaluate(2000.0f, 0.0f, 1.4f, 0.0f, 0.0f, 0.0f, GT_COMBINATION_STABILITY, message);
        EXPECT_NEAR(wall.result->GetFloat(SR_OVERTURNING), c.utilisation, 1e-5f);
        EXPECT_EQ(wall.result->GetFloat(SR_MOMENT_OVER), c.over);
        EXPECT_EQ(wall.result->GetFloat(SR_MOMENT_STAB), c.stab);
        EXPECT_EQ(message, c.message);
    }
}

TEST(StabilityResult, TheWidthsAndThePressureAreCurrentAfterEitherCheck)
{
    ResultOfWall wall;
    for (const int fieldId : {SR_WIDTH, SR_PRESSURE, SR_ECCENTRICITY, SR_OVERTURNING, SR_SLIDING})
        wall.result->PutFloat(2.0f, fieldId);
    const struct {
        int state;
        bool width, eccentricity, overturning, sliding;
    } cases[] = {{0, false, false, false, false},
                 {GT_STATE_STABILITY, true, false, true, false},
                 {GT_STATE_BEARING, true, true, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        wall.doc.SetCalcState(c.state);
        EXPECT_EQ(wall.Shown(SR_WIDTH) == "2", c.width);
        EXPECT_EQ(wall.Shown(SR_PRESSURE) == "2,0", c.width);
        EXPECT_EQ(wall.Shown(SR_ECCENTRICITY) == "2", c.eccentricity);
        EXPECT_EQ(wall.Shown(SR_OVERTURNING) == "2,00", c.overturning);
        EXPECT_EQ(wall.Shown(SR_SLIDING) == "2,00", c.sliding);
    }
}

TEST(StabilityResult, AResetClearsTheEccentricitiesOfAnEarlierRun)
{
    SoilModel footing(GT_MODEL_FOOTING);
    auto* combination = static_cast<CKombGeoRec*>(footing.Append(ST_LIST_COMBINATIONS));
    auto* result = dynamic_cast<CStabilToveisRec*>(footing.Problem()->FindStabilityResult(combination));
    ASSERT_NE(result, nullptr);
    for (int fieldId = SR_WIDTH; fieldId <= SR_MOMENT_STAB_Z; ++fieldId)
        result->PutFloat(7.0f, fieldId);
    result->AddLoad({1.0, 2.0, 3.0, 4.0, 5.0, 6.0}, {1.0, 2.0, 3.0, 4.0, 5.0}, 1.0);
    result->ResetResult();
    for (int fieldId = SR_WIDTH; fieldId <= SR_MOMENT_STAB_Z; ++fieldId)
        EXPECT_EQ(result->GetFloat(fieldId), 0.0f) << fieldId;
    EXPECT_EQ(result->GetSums(), StabilityLoad{});
    EXPECT_EQ(result->GetSecondSums(), StabilitySecondLoad{});
}

TEST(StabilityResult, TheFootingSlidesOnTheVectorSumAndTipsInEitherDirection)
{
    SoilModel footing(GT_MODEL_FOOTING);
    auto* combination = static_cast<CKombGeoRec*>(footing.Append(ST_LIST_COMBINATIONS));
    auto* result = dynamic_cast<CStabilToveisRec*>(footing.Problem()->FindStabilityResult(combination));
    ASSERT_NE(result, nullptr);
    result->ResetResult();
    result->AddLoad({0.0, -100.0, 0.0, 0.0, -100.0, 30.0}, {0.0, 100.0, 0.0, 0.0, 40.0}, 1.0);
    UINT message = 0;
    result->Evaluate(2000.0f, 2000.0f, 0.0f, 0.0f, 1.4f, 100.0f, 100.0f, 100.0f, GT_COMBINATION_BEARING, message);
    EXPECT_NEAR(result->GetFloat(SR_SLIDING), 0.5f, 1e-6f);
    EXPECT_NEAR(result->GetFloat(SR_PRESSURE), 25.0f, 1e-5f);
    EXPECT_NEAR(result->GetFloat(SR_BEARING), 0.25f, 1e-6f);
    // The second direction's eccentricity: e = (T2 + T1) / S5 + B / 2000.
    float B0 = 0.0f, e = 0.0f, H = 0.0f;
    EXPECT_TRUE(result->ComputeEccentricity(2000.0f, B0, e, H, message));
    EXPECT_EQ(e, 0.0f);
    EXPECT_EQ(H, 40.0f);
    // Tipping in the second direction governs the pressure and the warning.
    // Its sums about the first edge count the stabilising moment positive;
    // the moments show turned, as the first direction's.
    result->ResetResult();
    result->AddLoad({10.0, -100.0, 0.0, 0.0, -100.0, 0.0}, {-100.0, 50.0, 0.0, 0.0, 0.0}, 1.0);
    message = 0;
    result->Evaluate(1800.0f, 1000.0f, 0.1f, 0.5f, 1.4f, 0.0f, 0.0f, 0.0f, GT_COMBINATION_STABILITY, message);
    EXPECT_NEAR(result->GetFloat(SR_OVERTURNING), 0.14f, 1e-6f);
    EXPECT_NEAR(result->GetFloat(SR_OVERTURNING_Z), 2.8f, 1e-6f);
    EXPECT_EQ(result->GetFloat(SR_MOMENT_OVER_Z), 100.0f);
    EXPECT_EQ(result->GetFloat(SR_MOMENT_STAB_Z), -50.0f);
    EXPECT_NEAR(result->GetFloat(SR_WIDTH_Z), 1000.0f, 1e-3f);
    EXPECT_NEAR(result->GetFloat(SR_ECCENTRICITY_Z), 500.0f, 1e-3f);
    EXPECT_NEAR(result->GetFloat(SR_PRESSURE), 100000.0f / 1800.0f, 1e-2f);
    EXPECT_TRUE(result->IsGoverning());
    EXPECT_EQ(message, IDS_GT_OVERTURNING);
}

TEST(StabilityResult, AWallTipsOverTheHeelWithTheMomentsAboutTheHeel)
{
    // A force at the wall top pushing towards the backfill, with the self
    // weight: about the toe nothing overturns; about the heel the force
    // overturns (300 kNm/m) and the weight stabilises.
    WallModel wall;
    CStabilEnveisRec* result = wall.ResultOf(wall.AddCombination(GT_COMBINATION_STABILITY));
    CLastGeoRec* backwards = wall.AddLoadCase(0.0f, 0.0f, 100.0f, 0.0f);
    ASSERT_TRUE(wall.Wall()->BuildStaticsModel());
    ASSERT_TRUE(wall.Wall()->GenerateLoadCases());
    ASSERT_TRUE(wall.Wall()->CalculateLoads());
    ASSERT_TRUE(wall.Wall()->InitCombinationResult(result));
    ASSERT_TRUE(wall.Wall()->AddLoadToResult(backwards, 1.0f, result));
    ASSERT_TRUE(wall.Wall()->AddLoadToResult(wall.Wall()->FindCalculatedLoadCase(GT_CASE_SELF_WEIGHT, true), 1.0f,
                                             result));
    const StabilityLoad& sums = result->GetSums();
    EXPECT_EQ(sums[0], 0.0);
    EXPECT_NEAR(sums[2], 300.0, 1e-6);
    EXPECT_LT(sums[3], 0.0);
    UINT message = 0;
    result->Evaluate(2000.0f, 0.0f, 1.4f, 0.0f, 0.0f, 0.0f, GT_COMBINATION_STABILITY, message);
    EXPECT_NEAR(result->GetFloat(SR_MOMENT_OVER), 300.0f, 1e-4f);
    EXPECT_EQ(result->GetFloat(SR_MOMENT_STAB), static_cast<float>(sums[3]));
    EXPECT_NEAR(result->GetFloat(SR_OVERTURNING), -1.4 * 300.0 / sums[3], 1e-4);
    EXPECT_EQ(message, IDS_GT_OVERTURNING);
}

TEST(StabilityResult, OnlyTheFirstWarningOfACalculationRunIsShown)
{
    // Two stability combinations with a large force towards the front:
    // each tips the wall over, but one box says so; the next run shows it
    // again.
    WallModel wall;
    CLastGeoRec* forward = wall.AddLoadCase(0.0f, 0.0f, -200.0f, 0.0f);
    for (int i = 0; i < 2; ++i)
        wall.AddTerm(wall.AddCombination(GT_COMBINATION_STABILITY), forward, 1.5f, 0.0f);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        TestResponder().Reset();
        EXPECT_TRUE(wall.Calculate());
        ASSERT_EQ(TestResponder().Texts().size(), 1u);
        EXPECT_EQ(TestResponder().Texts()[0], "Veltende moment er større enn stabiliserende moment.\nIkke stå foran muren!");
        EXPECT_EQ(TestResponder().Shown()[0].type & MB_ICONEXCLAMATION, static_cast<UINT>(MB_ICONEXCLAMATION));
    }
}

TEST(StabilityResult, TheTablesOfTheResultsByKind)
{
    const struct {
        int model;
        int columns;
    } models[] = {{GT_MODEL_WALL, 11}, {GT_MODEL_FOOTING, 17}};
    for (const auto& m : models) {
        SCOPED_TRACE(m.model);
        SoilModel model(m.model);
        CGeotekProblem* problem = model.Problem();
        std::unique_ptr<CStabilEnveisInfo> layout(m.model == GT_MODEL_FOOTING ? new CStabilToveisInfo
                                                                              : new CStabilEnveisInfo);
        const struct {
            int kind;
            CQvRecordList* list;
        } kinds[] = {{GT_COMBINATION_STABILITY, problem->GetStabilityCheckResults()},
                     {GT_COMBINATION_BEARING, problem->GetBearingResults()},
                     {GT_COMBINATION_CAPACITY, problem->GetStabilityResults()}};
        for (const auto& k : kinds) {
            layout->BindByKind(model.run, k.kind);
            EXPECT_EQ(layout->GetSource(), k.list) << k.kind;
            EXPECT_EQ(layout->GetColumnCount(), m.columns);
            EXPECT_TRUE(layout->IsListChoiceColumn(0));
            EXPECT_EQ(layout->GetColumnList(0), problem->GetCombinations());
        }
        EXPECT_EQ(std::unique_ptr<CQvRecord>(layout->CreateRowRecord(0)), nullptr);
        EXPECT_FALSE(layout->SkipsBearingCapacity());
        layout->UnbindAllColumns();
        layout->SetSource(nullptr);
    }
    // A wall on rock has no bearing check.
    WallModel wall;
    ASSERT_TRUE(SoilModel::TypeInt(wall.Wall()->GetFoundationSoil(), GJ_KIND, GJ_ROCK));
    CStabilEnveisInfo layout;
    layout.BindByKind(wall.run, GT_COMBINATION_STABILITY);
    EXPECT_TRUE(layout.SkipsBearingCapacity());
    layout.UnbindAllColumns();
    layout.SetSource(nullptr);
}
