// The detailing check of the placed reinforcement: bars outside the beam,
// stirrups too far apart, flange bars without a flange, and lists that are
// empty or missing.
#include "BeamModel.h"

#include "concrete/members/CBDekkTGQvRec.h"
#include "concrete/members/CBRBjeTGQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CMinArmBoyRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CQvRecordList.h"
#include "programs/qvbeam/model/BeamReinforcement.h"
#include "programs/qvbeam/model/CBetBjeBerRec.h"
#include "programs/qvbeam/model/CKLArmBKBRec.h"
#include "programs/qvbeam/model/CKLArmSKBRec.h"
#include "programs/qvbeam/model/CMinMangelKBListe.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CStatikkStavKB.h"
#include "statics/model/RecordsOf.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <vector>

namespace {

// A rectangular beam 300 x 600 of two spans of 6 m under 30 kN/m, its
// reinforcement designed by the calculation; the spans' top face lies the
// axis distance below the beam's reference level.
struct DesignedBeam : BeamModel {
    explicit DesignedBeam(float axisDistance = 0.0f)
    {
        CBetTGQvRec* beam = AddGeometry(QB_KIND_RECTANGLE);
        Type(beam, RT_WIDTH, 300.0f);
        Type(beam, RT_HEIGHT, 600.0f);
        AppendSpan(6000.0f);
        AppendSpan(6000.0f);
        for (int i = 0; i < 2; ++i)
            Span(i)->GetStaticsBar()->PutFloat(axisDistance, SK_OFFSET);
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

namespace {

// The designed beam with its first bottom (or top) group widened to the
// whole beam and given the bar count, the others removed, the bars placed
// in the sections again and checked.
std::vector<DesignedBeam::Finding> SpacingFindings(DesignedBeam& beam, bool topFace, int bars, UINT code)
{
    CQvRecordList* list = topFace ? static_cast<CQvRecordList*>(beam.run->GetTopBars())
                                  : static_cast<CQvRecordList*>(beam.run->GetBottomBars());
    while (list->GetCount() > 1)
        list->RemoveAtIndex(1);
    CQvRecord* group = list->GetAt(0);
    group->PutInt(bars, LA_BARS);
    group->PutFloat(40.0f, LA_START);
    group->PutFloat(11960.0f, LA_END);
    beam.run->DistributeReinforcement(1, QB_REINFORCE_ALL);
    beam.run->CheckDetailing();
    return beam.Findings(code);
}

} // namespace

TEST(DetailingCheck, BarsTooCloseInTheirLayer)
{
    // Ø16 in a web of 300 with 35 mm cover at each side: the bar centres
    // share 300 - 16 - 2 x 35 = 214 mm, and may lie no closer than 16 + 40
    // = 56 mm. Four bars have 71.3 mm between centres, five 53.5 mm. A span
    // whose top lies 150 mm below the reference level has the same width:
    // its level does not narrow the layer.
    struct Case {
        bool top;
        int bars;
        UINT code;
        size_t sections; // with a finding, one per section (15 in a span)
        float axisDistance = 0.0f;
    };
    const Case cases[] = {
        {false, 3, 3846, 0}, {false, 4, 3846, 0}, {false, 5, 3846, 30}, {false, 8, 3846, 30},
        {true, 4, 3847, 0},  {true, 5, 3847, 30}, {false, 4, 3846, 0, 150.0f}, {false, 5, 3846, 30, 150.0f},
        {true, 4, 3847, 0, 150.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.top ? "top " : "bottom ") << c.bars << " axis " << c.axisDistance);
        DesignedBeam beam(c.axisDistance);
        ASSERT_NE(beam.designed, 0);
        const auto found = SpacingFindings(beam, c.top, c.bars, c.code);
        EXPECT_EQ(found.size(), c.sections);
        for (const auto& f : found) {
            EXPECT_FLOAT_EQ(f.value, 56.0f);
            EXPECT_NE(f.position, FLT_MAX);
        }
        // Bars that lie close are no bars outside the section.
        EXPECT_TRUE(beam.Findings(c.top ? 3843 : 3842).empty());
        EXPECT_TRUE(beam.Findings(c.top ? 3846 : 3847).empty());
    }
}

TEST(DetailingCheck, SlabBarsTooFarApartInATensionFace)
{
    // A slab 250 thick: u = min(2h, 300) = 300 where the bottom is in
    // tension; elsewhere the bars may lie up to vmax = min(4h, 600, 2u) =
    // 600 apart.
    BeamModel slab(QB_MODEL_SLAB);
    BeamModel::Type(slab.AddGeometry(QB_KIND_SLAB), DT_THICKNESS, 250.0f);
    slab.AppendSpan(5000.0f);
    CLastKBRec* loadCase = slab.AddLoadCase("q");
    slab.AddLoad(loadCase, LT_UNIFORM, 0, 0.0f, 0.0f, 10.0f);
    slab.AddEntry(slab.AddCombination(KB_KIND_ULS), loadCase, EK_VARIABLE_TOTAL, 1.0f, 0.0f);
    auto* options = dynamic_cast<CBetBjeBerRec*>(slab.run->GetCalcOptionsList()->GetAt(0));
    options->PutInt(BB_MODE_DESIGN, BB_MODE);
    TestResponder().Reset();
    ASSERT_NE(options->Calculate(), 0);
    const auto findings = [&](UINT code) {
        std::vector<float> values;
        for (CQvRecord* r : RecordsOf<CQvRecord>(slab.run->GetUnmetRequirements()))
            if (r->GetInt(2) == static_cast<int>(code))
                values.push_back(r->GetFloat(3));
        return values;
    };
    ASSERT_TRUE(findings(3846).empty());
    CQvRecord* bottom = slab.run->GetBottomBars()->GetAt(0);
    ASSERT_NE(bottom, nullptr);
    struct Case {
        float spacing;
        float value; // of every finding; 0: none
    };
    for (const Case c : {Case{290.0f, 0.0f}, Case{400.0f, 300.0f}, Case{700.0f, 300.0f}}) {
        SCOPED_TRACE(c.spacing);
        bottom->PutFloat(c.spacing, LA_SPACING);
        slab.run->DistributeReinforcement(1, QB_REINFORCE_BOTTOM);
        slab.run->CheckDetailing();
        const std::vector<float> values = findings(3846);
        EXPECT_EQ(values.empty(), c.value == 0.0f);
        for (const float v : values)
            EXPECT_FLOAT_EQ(v, c.value);
    }
}
