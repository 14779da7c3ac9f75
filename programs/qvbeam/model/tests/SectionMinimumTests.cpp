// The diameters the minimum reinforcement of a concrete section is computed
// with: the first group of the section's own bars, else the general data.
#include "BeamModel.h"

#include "concrete/members/CBRBjeTGQvRec.h"
#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTMinArmBjelkeRec.h"
#include "concrete/members/CBTMinArmDeBjeRec.h"
#include "concrete/members/CBTMinArmT_BjeRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CKGenArmBjeQvRec.h"
#include "concrete/members/CZavudaTverr.h"
#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CQvRecordList.h"
#include "statics/model/RecordsOf.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds a 300 by 600 beam of one 6 m span and computes the minimum reinforcement of its third
// section, so that the tests can read which bar diameters the computation chose. Give fills the
// section's own bar lists, Compute then runs on whatever the lists hold, and the returned record
// carries the diameters. Bars and switches therefore have to be in place before Compute is called.
struct SectionBeam : BeamModel {
    explicit SectionBeam(int kind)
    {
        CBetTGQvRec* beam = AddGeometry(kind);
        Type(beam, RT_WIDTH, 300.0f);
        Type(beam, RT_HEIGHT, 600.0f);
        AppendSpan(6000.0f);
        GenerateSections(1000.0f);
        // at() throws when the span has fewer than three such sections, so no test goes on with a
        // missing one.
        section = RecordsOf<CZavudaTverr>(Span(0)->GetStations()).at(2);
    }
    // Groups of the diameters in the section's list (a list that starts
    // with an empty group gets the first diameter there).
    void Give(int listType, int field, const std::vector<float>& diameters)
    {
        CQvRecordList* list = *section->GetChildList(listType);
        for (size_t i = 0; i < diameters.size(); ++i) {
            // A single group already in the list is overwritten, not followed by a new one. With
            // {25, 12} it becomes 25 and 12 is appended; otherwise the empty group would stay
            // first and hide the 25. An empty vector leaves the list untouched.
            const bool reuse = i == 0 && list->GetCount() == 1;
            CQvRecord* group = reuse ? list->GetAt(0) : list->GetRecordAt(list->AddTail(nullptr));
            group->PutFloat(diameters[i], field);
        }
    }
    CQvRecord* Compute()
    {
        CQvRecord* minimum = section->GetMinReinforcement();
        section->GetMinReinforcement()->Compute(section->GetGeometry(), section->GetMaterial(), 0, CM_FACES_BOTH);
        return minimum;
    }
    CZavudaTverr* section = nullptr;
};

} // namespace

TEST(SectionMinimum, DiametersFromTheFirstGroupElseTheGeneralData)
{
    struct Case {
        const char* name;
        std::vector<float> bottom, top, stirrups;
        // Each list falls back on its own: bottom bars of 12 alone give 12, while top and stirrups
        // still take 16 and 10.
        float bottomDiameter, topDiameter, stirrupDiameter;
    };
    // The general data of a beam: Ø16 bottom and top, Ø10 stirrups.
    const Case cases[] = {
        {"no bars", {}, {}, {}, 16.0f, 16.0f, 10.0f},
        {"only the first group counts", {25.0f, 12.0f}, {20.0f, 32.0f}, {8.0f, 12.0f}, 25.0f, 20.0f, 8.0f},
        {"bottom bars only", {12.0f}, {}, {}, 12.0f, 16.0f, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new beam per case keeps the groups of one case out of the next.
        SectionBeam beam(QB_KIND_RECTANGLE);
        beam.Give(CM_LIST_GIVEN_BOTTOM, BA_DIAMETER, c.bottom);
        beam.Give(CM_LIST_GIVEN_TOP, BA_DIAMETER, c.top);
        beam.Give(CM_LIST_GIVEN_STIRRUPS, BQ_DIAMETER, c.stirrups);
        CQvRecord* minimum = beam.Compute();
        ASSERT_NE(minimum, nullptr);
        EXPECT_FLOAT_EQ(minimum->GetFloat(SM_BOTTOM_DIAMETER), c.bottomDiameter);
        EXPECT_FLOAT_EQ(minimum->GetFloat(SM_TOP_DIAMETER), c.topDiameter);
        EXPECT_FLOAT_EQ(minimum->GetFloat(SM_STIRRUP_DIAMETER), c.stirrupDiameter);
    }
}

TEST(SectionMinimum, FlangeDiameterOnlyWithFlangeReinforcement)
{
    struct Case {
        const char* name;
        // The switch outranks the bars: when off, the result is 0 even with a group of 12. When
        // on, a first group of diameter 0 counts as none and gives 10.
        bool flangeReinforcement;
        std::vector<float> flange;
        float diameter;
    };
    // The general data's flange bars: Ø10.
    const Case cases[] = {
        {"flange reinforcement off, bars given", false, {12.0f}, 0.0f},
        {"on, bars given", true, {12.0f}, 12.0f},
        {"on, no bars", true, {}, 10.0f},
        {"on, a first group without diameter", true, {0.0f}, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SectionBeam beam(QB_KIND_TBEAM);
        beam.section->GetReinforcementData()->PutBool(c.flangeReinforcement ? 1 : 0, GA_FLANGE_DISTRIBUTION);
        // Written here so that the expected fallback of 10 does not hang on a default.
        beam.section->GetReinforcementData()->PutFloat(10.0f, GA_FLANGE_DIAMETER);
        beam.Give(CM_LIST_GIVEN_FLANGE, BA_DIAMETER, c.flange);
        CQvRecord* minimum = beam.Compute();
        ASSERT_NE(minimum, nullptr);
        EXPECT_FLOAT_EQ(minimum->GetFloat(SM_FLANGE_DIAMETER), c.diameter);
    }
}
