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
    EXPECT_NEAR(state.CompressionFaceStrain(false), -0.00361, 1e-9);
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
        state.IntegrateForces(moment, axial);
        last = moment;
        std::printf("step %d: top %.6f steel %.6f N %.3f kN M %.3f kNm\n", steps, state.CompressionFaceStrain(false),
                    state.TensionSteelStrain(false), axial / 1000, moment / 1e6);
    }
    EXPECT_EQ(status, 0);
    EXPECT_EQ(state.GetMode(), TM_PIVOT_STEEL);
    EXPECT_NEAR(last / 1e6, -250.6, 0.05);
}
