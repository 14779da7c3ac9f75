// The self-weight load case: one uniform load per span, rho A 1e-8 kN/m,
// made as one undoable action, kept up to date when spans come and go and
// when a section's area, a span's section or the material's specific weight
// change, and taken by the solver as any load case.
#include "BeamModel.h"

#include "framework/model/CQvUndoList.h"
#include "statics/model/CEgenLastKBRec.h"
#include "statics/model/CGenMatQvRec.h"
#include "statics/model/CLasterKBList.h"
#include "statics/model/CLoadTypes.h"

#include <gtest/gtest.h>

namespace {

// A beam of the given spans on a section of A = 200000 mm2; the material's
// specific weight is its default 2500 kg/m3.
struct WeightModel : BeamModel {
    explicit WeightModel(std::initializer_list<float> lengths)
    {
        section = AddGeometry();
        section->PutFloat(200000.0f, TG_AREA);
        for (float length : lengths)
            AppendSpan(length);
    }

    CLasterKBList* LoadCases() const { return run->GetLoadCaseList(); }
    CEgenLastKBRec* SelfWeight() const { return LoadCases()->FindSelfWeightCase(); }
    // The self-weight case's intensity on each span, -1 for a span without
    // its load.
    std::vector<float> Intensities() const
    {
        std::vector<float> q;
        for (int i = 0; i < SpanCount(); ++i) {
            CQvRecord* load = SelfWeight()->FindBarLoad(Span(i));
            q.push_back(load ? load->GetFloat(EL_Q1) : -1.0f);
        }
        return q;
    }

    CTGeomKBRec* section;
};

} // namespace

TEST(SelfWeight, TheCaseGivesEverySpanRhoTimesAreaAsAUniformLoad)
{
    WeightModel model({6000.0f, 4000.0f});
    EXPECT_FALSE(model.LoadCases()->HasSelfWeightCase());
    ASSERT_EQ(model.LoadCases()->AddSelfWeightCase(), 1);
    CEgenLastKBRec* selfWeight = model.SelfWeight();
    ASSERT_NE(selfWeight, nullptr);
    EXPECT_EQ(selfWeight->IsSelfWeightCase(), 1);
    EXPECT_EQ(selfWeight->GetString(LCF_NAME), CString("Beregnet egenvekt"));
    // 2500 kg/m3 x 200000 mm2 x 1e-8 = 5 kN/m.
    EXPECT_EQ(model.Intensities(), (std::vector<float>{5.0f, 5.0f}));
    for (POSITION pos = selfWeight->GetLoads()->GetHeadPosition(); pos;)
        EXPECT_EQ(selfWeight->GetLoads()->GetNextRecord(pos)->GetInt(EL_TYPE), LT_UNIFORM);
    EXPECT_EQ(model.run->GetLoadCases()->GetCount(), 1);

    // A second command makes no second case.
    EXPECT_EQ(model.LoadCases()->AddSelfWeightCase(), 0);
    EXPECT_EQ(model.run->GetLoadCases()->GetCount(), 1);

    // One undo takes the case and its loads away.
    CQvUndoList* undo = model.doc.GetUndoList();
    EXPECT_EQ(undo->GetUndoCount(), 1);
    undo->Undo();
    EXPECT_EQ(model.run->GetLoadCases()->GetCount(), 0);

    // The solver takes it as any load case: midspan -q L^2 / 8.
    ASSERT_EQ(model.LoadCases()->AddSelfWeightCase(), 1);
    ASSERT_EQ(model.run->SolveStiffness(), 1);
    CTLastKBSnittRec* station = model.Station(1, 2000.0f, model.SelfWeight());
    ASSERT_NE(station, nullptr);
    EXPECT_LT(station->GetValue(1), 0.0f);
    EXPECT_NEAR(model.SupportForce(0, model.SelfWeight(), 2) + model.SupportForce(1, model.SelfWeight(), 2) +
                    model.SupportForce(2, model.SelfWeight(), 2),
                5.0 * 10000.0, 0.05);
}

TEST(SelfWeight, WithoutASpecificWeightNothingIsLeft)
{
    WeightModel model({6000.0f});
    model.run->GetFirstMaterial()->PutFloat(0.0f, GM_WEIGHT);
    EXPECT_EQ(model.LoadCases()->AddSelfWeightCase(), 0);
    EXPECT_EQ(model.run->GetLoadCases()->GetCount(), 0);
    EXPECT_EQ(model.doc.GetUndoList()->GetUndoCount(), 0);
    EXPECT_FALSE(model.doc.GetUndoList()->IsActionOpen());

    // Nor with a span whose section is missing.
    model.run->GetFirstMaterial()->PutFloat(2500.0f, GM_WEIGHT);
    model.Span(0)->SetSingleSegment(nullptr, 1);
    EXPECT_EQ(model.LoadCases()->AddSelfWeightCase(), 0);
    EXPECT_EQ(model.run->GetLoadCases()->GetCount(), 0);
}

TEST(SelfWeight, TheLoadsFollowTheModel)
{
    WeightModel model({6000.0f, 4000.0f});
    ASSERT_EQ(model.LoadCases()->AddSelfWeightCase(), 1);

    // A new span gets its load.
    model.AppendSpan(3000.0f);
    EXPECT_EQ(model.Intensities(), (std::vector<float>{5.0f, 5.0f, 5.0f}));

    // A new area of the section.
    ASSERT_TRUE(model.section->SetFloat(300000.0f, kTyped, nullptr, TG_AREA));
    EXPECT_EQ(model.Intensities(), (std::vector<float>{7.5f, 7.5f, 7.5f}));

    // A new specific weight: 2000 x 300000 x 1e-8 = 6 kN/m.
    ASSERT_TRUE(model.run->GetFirstMaterial()->SetFloat(2000.0f, kTyped, nullptr, GM_WEIGHT));
    EXPECT_EQ(model.Intensities(), (std::vector<float>{6.0f, 6.0f, 6.0f}));

    // A span that takes another section.
    CTGeomKBRec* light = model.AddGeometry();
    light->PutFloat(100000.0f, TG_AREA);
    model.Span(1)->SetSingleSegment(light, 1);
    EXPECT_EQ(model.Intensities(), (std::vector<float>{6.0f, 2.0f, 6.0f}));

    // A span that goes takes its load along (the question about the loads
    // on it answered Yes).
    TestResponder().Answer(IDYES);
    model.run->GetSpans()->RemoveAtIndex(1);
    EXPECT_EQ(model.SpanCount(), 2);
    EXPECT_EQ(model.Intensities(), (std::vector<float>{6.0f, 6.0f}));
    EXPECT_EQ(model.SelfWeight()->GetLoads()->GetCount(), 2);

    // While a record changes its kind nothing is regenerated.
    {
        CStatBjelkQvRec::ConversionScope converting(model.run);
        EXPECT_EQ(model.run->UpdateSelfWeight(), 0);
        EXPECT_EQ(model.run->SetSelfWeightOnSpan(model.Span(0), 0), 0);
    }
    EXPECT_EQ(model.SelfWeight()->GetLoads()->GetCount(), 2);
    EXPECT_EQ(model.run->UpdateSelfWeight(), 1);
    EXPECT_EQ(model.Intensities(), (std::vector<float>{6.0f, 6.0f}));
}

TEST(SelfWeight, RemovingTheCase)
{
    WeightModel model({6000.0f});
    EXPECT_EQ(model.LoadCases()->RemoveSelfWeightCase(), 0);
    // Without a self-weight case the forwarded operations do nothing.
    EXPECT_EQ(model.run->UpdateSelfWeight(), 0);
    EXPECT_EQ(model.run->SetSelfWeightOnSpan(model.Span(0), 1), 0);
    model.AddLoadCase("Nyttelast");
    ASSERT_EQ(model.LoadCases()->AddSelfWeightCase(), 1);
    EXPECT_EQ(model.run->GetLoadCases()->GetCount(), 2);
    EXPECT_EQ(model.LoadCases()->RemoveSelfWeightCase(), 1);
    EXPECT_EQ(model.run->GetLoadCases()->GetCount(), 1);
    EXPECT_FALSE(model.LoadCases()->HasSelfWeightCase());
    // Undone, it is back with its load.
    model.doc.GetUndoList()->Undo();
    ASSERT_TRUE(model.LoadCases()->HasSelfWeightCase());
    EXPECT_EQ(model.Intensities(), std::vector<float>{5.0f});
}
