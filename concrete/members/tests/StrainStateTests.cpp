// The strain state of a section: set-up, starting planes, integration of
// strips and bars, the load iteration, the capacity iteration and the
// strain limits.
#include "ConcreteModel.h"

#include "concrete/members/CBDekBjeTverr.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBTToynQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/members/ConcreteStrings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// A rectangular beam 300 x 600 of B30 (6th edition) with a section whose
// lists the tests fill.
struct BeamSection {
    BeamSection()
    {
        geometry = model.AddGeometry(5);
        span = model.AppendSpan(5, 6000.0f);
        span->GenerateSections(1000.0f);
        section = dynamic_cast<CBDekBjeTverr*>(span->GetStation(0));
    }
    CBTArmStrekk* List(int typeId) const { return section->GetBarListById(typeId); }
    CBTArmSQvRec* AddGroup(int typeId, float diameter, int bars, float cover) const
    {
        CBTArmStrekk* list = List(typeId);
        auto* group = dynamic_cast<CBTArmSQvRec*>(list->GetRecordAt(list->AddTail(nullptr)));
        group->PutFloat(diameter, BA_DIAMETER);
        group->PutInt(bars, BA_BARS);
        group->PutFloat(cover, BA_COVER);
        return group;
    }

    ConcreteModel model;
    CBetTGQvRec* geometry = nullptr;
    CStavQvElem* span = nullptr;
    CBDekBjeTverr* section = nullptr;
};

} // namespace

TEST(StrainState, CapacityOfTheWorkedBeam)
{
    BeamSection beam;
    beam.AddGroup(CM_LIST_GIVEN_BOTTOM, 20.0f, 4, 40.0f); // level 50
    CBTToynQvRec state;
    ASSERT_EQ(state.Setup(beam.model.Material(), beam.geometry, beam.List(CM_LIST_GIVEN_BOTTOM),
                          beam.List(CM_LIST_GIVEN_TOP), false, true, -200e6, 0.0, 0.0, 0.0, TM_EDGE_STRAINS, 0.0),
              0);
    EXPECT_NEAR(state.GetCompressionEdgeBound(), -0.00029037, 5e-9);
    EXPECT_NEAR(state.CompressionFaceStrain(false), -0.00361, 2e-6);
    EXPECT_NEAR(state.TensionSteelStrain(false), 0.010, 1e-12);
    double moment = 0.0;
    double axial = 0.0;
    state.IntegrateForces(moment, axial);
    EXPECT_NEAR(axial / 1000.0, -129.5, 0.05);
    EXPECT_NEAR(moment / 1e6, -275.1, 0.05);
    int status = 0;
    int steps = 0;
    double last = moment;
    while (state.CapacityStep(-axial, status)) {
        ++steps;
        last = moment;
        state.IntegrateForces(moment, axial);
    }
    EXPECT_EQ(status, 0);
    EXPECT_EQ(state.GetMode(), TM_PIVOT_STEEL);
    EXPECT_LE(steps, 4);
    EXPECT_NEAR(state.CompressionFaceStrain(false), -0.00284, 0.00001);
    EXPECT_NEAR(state.TensionSteelStrain(false), 0.010, 1e-12);
    EXPECT_NEAR(axial / 1000.0, 0.0, 0.1);
    EXPECT_NEAR(moment / 1e6, -250.6, 0.05); // of the plane before the last step
    EXPECT_GT(std::fabs(last - moment), 0.0);
    EXPECT_EQ(state.CheckStrainLimits(), 0);

    // The section does the same: capacity about -250.6 kNm, utilisation 0.80.
    double capacity = 0.0;
    beam.section->SelectBarLists(4);
    ASSERT_EQ(beam.section->CapacityMoment(capacity, -200e6), 0);
    EXPECT_NEAR(capacity / 1e6, -250.6, 0.05);
    EXPECT_NEAR(-200e6 / capacity, 0.80, 0.005);
    EXPECT_FALSE(beam.section->GetStrainState().HasBuffers());
}

TEST(StrainState, SetupRefusesSectionsWithoutTensionBars)
{
    BeamSection beam;
    CBTToynQvRec state;
    auto setup = [&](double load) {
        return state.Setup(beam.model.Material(), beam.geometry, beam.List(CM_LIST_GIVEN_BOTTOM),
                           beam.List(CM_LIST_GIVEN_TOP), false, true, load, 0.0, 0.0, 0.0, TM_EDGE_STRAINS, 0.0);
    };
    EXPECT_EQ(setup(-200e6), static_cast<int>(IDS_CM_NO_TENSION_BARS));
    EXPECT_EQ(setup(200e6), static_cast<int>(IDS_CM_NO_TENSION_BARS));
    // Bars at the top only: hogging mirrors them and bounds the edge;
    // sagging has no tension bars.
    beam.AddGroup(CM_LIST_GIVEN_TOP, 20.0f, 4, 40.0f);
    ASSERT_EQ(setup(200e6), 0);
    EXPECT_DOUBLE_EQ(state.GetBottomSteelLevel(), 50.0);
    EXPECT_DOUBLE_EQ(state.GetTopSteelLevel(), 550.0);
    EXPECT_NEAR(state.GetCompressionEdgeBound(), -0.00029037, 5e-9);
    EXPECT_EQ(setup(-200e6), static_cast<int>(IDS_CM_NO_TENSION_BARS));
    // Bars on both faces leave no bound.
    beam.AddGroup(CM_LIST_GIVEN_BOTTOM, 20.0f, 4, 40.0f);
    ASSERT_EQ(setup(-200e6), 0);
    EXPECT_EQ(state.GetCompressionEdgeBound(), CBTToynQvRec::kNoBound);
}

TEST(StrainState, CapacityIterationGivesUpAfterSixPassesOfTheLimit)
{
    BeamSection beam;
    beam.AddGroup(CM_LIST_GIVEN_BOTTOM, 20.0f, 4, 40.0f);
    CBTToynQvRec state;
    ASSERT_EQ(state.Setup(beam.model.Material(), beam.geometry, beam.List(CM_LIST_GIVEN_BOTTOM), nullptr, false, true,
                          -200e6, 0.0, 0.0, 0.0, TM_EDGE_STRAINS, 0.0),
              0);
    // The first residual chooses the pivot at the steel; then a residual
    // that always asks for more compression drives the edge past the
    // concrete limit at every step, and each pass is counted.
    int status = 0;
    state.CapacityStep(1.0, status);
    ASSERT_EQ(state.GetMode(), TM_PIVOT_STEEL);
    int steps = 0;
    while (state.CapacityStep(-5e6, status) && steps < 100)
        ++steps;
    EXPECT_EQ(status, static_cast<int>(IDS_CM_NO_CONVERGENCE));
    EXPECT_EQ(state.GetCounter(), 6);
    EXPECT_EQ(steps, 5);
}

TEST(StrainState, LoadIterationThatDoesNotConvergeEndsWithItsMessage)
{
    BeamSection beam;
    beam.AddGroup(CM_LIST_GIVEN_BOTTOM, 20.0f, 4, 40.0f);
    beam.section->SelectBarLists(4);
    // Three times the capacity: no plane carries it.
    const int status = beam.section->SolveStrainState(-900e6, 0.0, 0.0, false);
    EXPECT_TRUE(status == static_cast<int>(IDS_CM_NO_CONVERGENCE) ||
                status == static_cast<int>(IDS_CM_YIELDING_SECTION))
        << status;
    // A service moment converges in both passes.
    EXPECT_EQ(beam.section->SolveStrainState(-100e6, -20e6, 0.0, false), 0);
    EXPECT_LT(beam.section->GetStrainState().CompressionFaceStrain(false), 0.0);
}

TEST(StrainState, ServiceCurvatureOfACrackedSection)
{
    // Under 100 kNm the concrete stays on its linear branch: the curvature
    // is that of the cracked elastic section, M / (Ec Icr), with concrete
    // carrying no tension.
    BeamSection beam;
    beam.AddGroup(CM_LIST_GIVEN_BOTTOM, 20.0f, 4, 40.0f);
    beam.section->SelectBarLists(4);
    const CBMatQvRec& material = *beam.model.Material();
    const double ec = material.GetFloat(BM_FCN) / -(material.GetFloat(BM_EPS_CN) / 1000.0);
    const double n = material.GetFloat(BM_ES) / ec;
    const double as = 4.0 * std::numbers::pi / 4.0 * 400.0;
    const double b = 300.0;
    const double d = 550.0;
    const double x = (-n * as + std::sqrt(n * as * n * as + 2.0 * b * n * as * d)) / b;
    const double icr = b * x * x * x / 3.0 + n * as * (d - x) * (d - x);
    int holder = 0;
    int code = 0;
    const double curvature = beam.section->ComputeCurvature(-100e6, 0.0, false, holder, code);
    EXPECT_EQ(holder, 1);
    EXPECT_EQ(code, 0);
    EXPECT_NEAR(curvature, -100e6 / (ec * icr), 0.02 * 100e6 / (ec * icr));
    // Still on the linear branch.
    EXPECT_GT(beam.section->GetStrainState().CompressionFaceStrain(false), 0.6 * material.GetFloat(BM_EPS_CN) / 1000.0);
}

namespace {

// A strain state whose evaluation does not move until its evaluation number
// reachedAt (never by default), which answers the target moment: the load
// iteration keeps stepping towards its target until then.
class CStuckState : public CBTToynQvRec {
public:
    int IntegrateForces(double& moment, double& axial) override
    {
        ++evaluations;
        moment = evaluations == reachedAt ? target : 0.0;
        axial = 0.0;
        return 0;
    }
    int evaluations = 0;
    int reachedAt = 0;
    double target = 0.0;
};

} // namespace

TEST(StrainState, LoadIterationStopsAfterTwentySteps)
{
    // Each evaluation is followed by a Newton step; the step after the
    // evaluation that meets the target converges. A 20th step that
    // converges passes; needing a 21st gives 20003, or 20042 under small
    // forces.
    BeamSection beam;
    beam.AddGroup(CM_LIST_GIVEN_BOTTOM, 20.0f, 4, 40.0f);
    const struct {
        int reachedAt;
        bool smallForces;
        UINT status;
        int evaluations;
    } cases[] = {
        {0, false, IDS_CM_NO_CONVERGENCE, 21},
        {0, true, IDS_CM_SMALL_FORCE_NO_CONVERGENCE, 21},
        {20, false, 0, 20},
        {20, true, 0, 20},
        {21, false, IDS_CM_NO_CONVERGENCE, 21},
        {21, true, IDS_CM_SMALL_FORCE_NO_CONVERGENCE, 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "target met at evaluation " << c.reachedAt << ", small forces "
                                        << c.smallForces);
        CStuckState state;
        ASSERT_EQ(state.Setup(beam.model.Material(), beam.geometry, beam.List(CM_LIST_GIVEN_BOTTOM), nullptr, false,
                              false, -10e6, 0.0, 0.0, 0.0, TM_ELASTIC, 0.0),
                  0);
        state.evaluations = 0;
        state.reachedAt = c.reachedAt;
        state.target = -10e6;
        EXPECT_EQ(state.IterateLoad(-10e6, 0.0, c.smallForces), static_cast<int>(c.status));
        EXPECT_EQ(state.evaluations, c.evaluations);
    }
}

TEST(StrainState, OnlyTheSecondPassOfALongTermSolutionFailsUnderSmallForces)
{
    // A second load far beyond the capacity leaves no stiffness in the
    // section: in the second pass of a long-term solution that is 20041
    // (the small-force form of 20002, as 20042 is of 20003); short-term it
    // is 20002 itself, and the first pass keeps its own status in either.
    BeamSection beam;
    beam.AddGroup(CM_LIST_GIVEN_BOTTOM, 20.0f, 4, 40.0f);
    beam.section->SelectBarLists(4);
    const struct {
        double m1, m2;
        bool longTerm;
        UINT status;
    } cases[] = {
        {-10e6, -500e6, false, IDS_CM_YIELDING_SECTION},
        {-10e6, -500e6, true, IDS_CM_SMALL_FORCE_SINGULAR},
        {-900e6, 0.0, true, IDS_CM_YIELDING_SECTION},
        {-10e6, -100e6, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m1 << " " << c.m2 << " long-term " << c.longTerm);
        EXPECT_EQ(beam.section->SolveStrainState(c.m1, c.m2, c.longTerm ? 2.0 : 0.0, c.longTerm),
                  static_cast<int>(c.status));
    }
}
