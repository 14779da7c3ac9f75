// The detailing check of the placed reinforcement: bars outside the beam,
// stirrups too far apart, flange bars without a flange, and lists that are
// empty or missing.
#include "BeamModel.h"

#include "concrete/members/CBRBjeTGQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CMinArmBoyRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CQvRecordList.h"
#include "programs/qvbeam/model/CBetBjeBerRec.h"
#include "programs/qvbeam/model/CKLArmBKBRec.h"
#include "programs/qvbeam/model/CKLArmSKBRec.h"
#include "programs/qvbeam/model/CMinMangelKBListe.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/RecordsOf.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <vector>

namespace {

// A rectangular beam 300 x 600 of two spans of 6 m under 30 kN/m, its
// reinforcement designed by the calculation.
struct DesignedBeam : BeamModel {
    DesignedBeam()
    {
        CBetTGQvRec* beam = AddGeometry(QB_KIND_RECTANGLE);
        Type(beam, RT_WIDTH, 300.0f);
        Type(beam, RT_HEIGHT, 600.0f);
        AppendSpan(6000.0f);
        AppendSpan(6000.0f);
        GenerateSections(500.0f);
        CLastKBRec* loadCase = AddLoadCase("q");
        AddLoad(loadCase, LT_UNIFORM, 0, 0.0f, 0.0f, 30.0f);
        AddLoad(loadCase, LT_UNIFORM, 1, 0.0f, 0.0f, 30.0f);
        AddEntry(AddCombination(KB_KIND_ULS), loadCase, EK_VARIABLE_TOTAL, 1.0f, 0.0f);
        auto* options = dynamic_cast<CBetBjeBerRec*>(run->GetCalcOptionsList()->GetAt(0));
        options->PutInt(BB_MODE_DESIGN, BB_MODE);
        TestResponder().Reset();
        designed = options->Calculate();
    }
    // The findings of the code: (span, position, value) in list order.
    struct Finding {
        int span;
        float position;
        float value;
    };
    std::vector<Finding> Findings(UINT code) const
    {
        std::vector<Finding> found;
        for (CQvRecord* r : RecordsOf<CQvRecord>(run->GetUnmetRequirements()))
            if (r->GetInt(2) == static_cast<int>(code))
                found.push_back({r->GetInt(0), r->GetFloat(1), r->GetFloat(3)});
        return found;
    }
    int designed = 0;
};

} // namespace

TEST(DetailingCheck, BarsOutsideTheBeamAreReportedOncePerList)
{
    DesignedBeam beam;
    ASSERT_NE(beam.designed, 0);
    // Two bottom bars that start 10 mm before the beam.
    for (int i = 0; i < 2; ++i) {
        CKLArmSKBRec* bar = beam.AddBars(beam.run->GetBottomBars(), 0.0f, 1000.0f);
        bar->PutFloat(-10.0f, LA_START);
    }
    beam.run->CheckDetailing();
    const auto outside = beam.Findings(3840);
    ASSERT_EQ(outside.size(), 1u);
    EXPECT_EQ(outside[0].span, INT_MAX);
    EXPECT_EQ(outside[0].position, FLT_MAX);
    EXPECT_EQ(outside[0].value, FLT_MAX);
    EXPECT_TRUE(beam.Findings(3841).empty());
    CString text;
    beam.run->GetUnmetRequirements()->GetAt(0)->FormatField(text, 0, 0, 0);
    EXPECT_EQ(text, "****");
}

TEST(DetailingCheck, TheFirstStirrupsTooFarApartAreReportedWithTheLargestSpacing)
{
    DesignedBeam beam;
    ASSERT_NE(beam.designed, 0);
    const std::vector<CKLArmBKBRec*> stirrups = RecordsOf<CKLArmBKBRec>(beam.run->GetStirrups());
    ASSERT_GE(stirrups.size(), 2u);
    for (CKLArmBKBRec* s : stirrups)
        s->PutFloat(1000.0f, 4);
    auto* minimum = dynamic_cast<CMinArmBoyRec*>((*beam.Geometry(0)->GetChildList(CM_LIST_STIRRUP_MINIMUM))->GetAt(0));
    ASSERT_NE(minimum, nullptr);
    const float largest = minimum->GetFloat(BY_MAX_SPACING);
    ASSERT_GT(largest, 0.0f);
    ASSERT_LT(largest, 1000.0f);
    beam.run->CheckDetailing();
    const auto spacing = beam.Findings(3851);
    // One finding per span.
    ASSERT_EQ(spacing.size(), 2u);
    for (size_t i = 0; i < spacing.size(); ++i) {
        EXPECT_EQ(spacing[i].span, static_cast<int>(i) + 1);
        EXPECT_EQ(spacing[i].position, FLT_MAX);
        EXPECT_FLOAT_EQ(spacing[i].value, largest);
    }
}

TEST(DetailingCheck, FlangeBarsInARectangularSection)
{
    DesignedBeam beam;
    ASSERT_NE(beam.designed, 0);
    beam.AddBars(beam.run->GetFlangeBars(), 1000.0f, 2000.0f);
    EXPECT_FALSE(beam.run->CheckDetailing());
    const auto flange = beam.Findings(3859);
    ASSERT_EQ(flange.size(), 1u);
    EXPECT_EQ(flange[0].span, 1);
}

TEST(DetailingCheck, EmptyListsAndNoSpansDoNotStopTheCheck)
{
    // No spans at all.
    BeamModel empty;
    EXPECT_TRUE(empty.run->CheckDetailing());
    // Spans, but no bars, stirrups or results: the missing bottom bars are
    // told once per span, at its first section.
    BeamModel bare;
    CBetTGQvRec* beam = bare.AddGeometry(QB_KIND_RECTANGLE);
    BeamModel::Type(beam, RT_HEIGHT, 600.0f);
    bare.AppendSpan(6000.0f);
    bare.AppendSpan(6000.0f);
    bare.GenerateSections(1000.0f);
    EXPECT_FALSE(bare.run->CheckDetailing());
    std::vector<int> spans;
    for (CQvRecord* r : RecordsOf<CQvRecord>(bare.run->GetUnmetRequirements()))
        if (r->GetInt(2) == 3857)
            spans.push_back(r->GetInt(0));
    EXPECT_EQ(spans, (std::vector<int>{1, 2}));
}
