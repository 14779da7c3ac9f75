// The design of a column section: the slenderness and the additional
// eccentricity, the second-order moment of slender columns, the warning of
// loads of opposite signs, the utilisation search with its results and its
// ends, the capacity runs with their reports, the faces in tension and the
// required bars.
#include "ColumnModel.h"

#include "concrete/members/CBMatSniRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/ConcreteStrings.h"
#include "concrete/plates/CBTKapSResult.h"
#include "concrete/plates/CBTMinArmR_SoyRec.h"
#include "concrete/plates/CTKapSSnittRec.h"
#include "concrete/plates/ColumnMinimumRules.h"
#include "concrete/plates/PlateListTypes.h"
#include "concrete/plates/PlateStrings.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/TestSupport.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace {

// The worked column with its bars in the set of the checks.
struct WorkedColumn {
    explicit WorkedColumn(bool counting = false) : model(CP_KIND_RECT_COLUMN, {}, counting)
    {
        model.AddStandardBars();
        TestResponder().Reset();
    }
    CBSoyleTverr& Section() const { return *model.section; }
    CBTKapSResult& Check(CTKapSSnittRec* combination, int expected = 0)
    {
        EXPECT_EQ(Section().CalculateCapacity(*combination, *combination->GetResult()), expected);
        return *combination->GetResult();
    }
    ColumnModel model;
};

} // namespace

TEST(ColumnSlenderness, GeometricAndLoadDependentSlenderness)
{
    // N = -1000 kN: Nc = 160000 x 19.5 = 3120 kN, f = 4 x 500 x 2513 /
    // (1.25 x 3120000) + 1 = 2.289, i = 115.5 mm.
    const struct {
        float le;
        double n; // kN
        double lambda;
        double loadLambda;
        bool slender;
    } cases[] = {{2000.0f, -1000.0, 17.32, 6.48, false},  {3000.0f, -1000.0, 25.98, 9.72, false},
                 {4000.0f, -1000.0, 34.64, 12.96, true},  {4000.0f, 0.0, 34.64, 0.0, false},
                 {4000.0f, 500.0, 34.64, 0.0, false},     {0.0f, -1000.0, 0.0, 0.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.le);
        SCOPED_TRACE(c.n);
        WorkedColumn w;
        w.model.SetEffectiveLength(c.le);
        double lambda = 0.0;
        double loadLambda = 0.0;
        w.Section().SlendernessOf(c.n * 1000.0, w.Section().ActiveBarArea(), lambda, loadLambda);
        EXPECT_NEAR(lambda, c.lambda, 0.01);
        EXPECT_NEAR(loadLambda, c.loadLambda, 0.01);
        EXPECT_EQ(w.Section().UpdateSlenderness(c.n * 1000.0, true), 0);
        EXPECT_EQ(w.Section().IsSlender(), c.slender);
    }
}

TEST(ColumnSlenderness, MessagesOfTooSlenderColumns)
{
    // lambda_N above 45 gives 20056; else lambda above 80 sqrt(f) = 121.0
    // gives 20057.
    const struct {
        float le;
        double n; // kN
        int message;
    } cases[] = {{14000.0f, -500.0, 20057}, {14000.0f, -100.0, 20057}, {14000.0f, -1000.0, 20056},
                 {14000.0f, -2700.0, 20056}, {20000.0f, -1500.0, 20056}, {13000.0f, -10.0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.le);
        SCOPED_TRACE(c.n);
        WorkedColumn w;
        w.model.SetEffectiveLength(c.le);
        EXPECT_EQ(w.Section().UpdateSlenderness(c.n * 1000.0, true), c.message);
        EXPECT_EQ(w.Section().UpdateSlenderness(c.n * 1000.0, false), 0);
    }
    EXPECT_STREQ(LoadStringText(IDS_CP_LOAD_SLENDERNESS), "Lastavhengig slankhet > 45. Se pkt 12.2.4");
    EXPECT_STREQ(LoadStringText(IDS_CP_GEOMETRIC_SLENDERNESS), "For høy geometrisk slankhet. Se pkt 12.2.4");
}

TEST(ColumnEccentricity, AdditionalEccentricityAndItsSign)
{
    const struct {
        float le;
        float h;
        double n;  // N
        double ma; // N mm
    } cases[] = {
        {3000.0f, 300.0f, -1000e3, 20e6}, // h/30 = le/300 = 10 mm: 20 mm
        {9000.0f, 300.0f, -1000e3, 30e6}, // le/300 = 30 mm
        {3000.0f, 900.0f, -1000e3, 30e6}, // h/30 = 30 mm
        {3000.0f, 300.0f, 0.0, 0.0},      // no compression, no eccentricity
        {3000.0f, 300.0f, 500e3, 0.0},
        {0.0f, 300.0f, -1000e3, 0.0}      // no effective length
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.le);
        SCOPED_TRACE(c.n);
        WorkedColumn w;
        ColumnModel::Type(w.model.geometry, 11, c.h);
        w.model.SetEffectiveLength(c.le);
        w.Section().ComputeAdditionalEccentricity(c.n);
        EXPECT_NEAR(w.Section().GetEccentricityMoment(), c.ma, 1e-6);
    }
    // The eccentricity adds to the magnitude of the moment: the sign of the
    // reference, or of the moment itself when the reference is below 1.
    WorkedColumn w;
    w.model.SetEffectiveLength(3000.0f);
    w.Section().ComputeAdditionalEccentricity(-1000e3);
    EXPECT_DOUBLE_EQ(w.Section().ApplyEccentricities(50e6, 10e6), 70e6);
    EXPECT_DOUBLE_EQ(w.Section().ApplyEccentricities(50e6, -10e6), 30e6);
    EXPECT_DOUBLE_EQ(w.Section().ApplyEccentricities(-50e6, 0.5), -70e6);
    EXPECT_DOUBLE_EQ(w.Section().ApplyEccentricities(0.0, 0.0), -20e6);
}

TEST(ColumnDesign, SlenderColumnCarriesLessWithItsSecondOrderMoment)
{
    // le = 7500 mm: lambda = 65.0, lambda_N at -1000 kN 24.3, slender;
    // the additional eccentricity le / 300 = 25 mm.
    WorkedColumn shortColumn;
    WorkedColumn slender;
    slender.model.SetEffectiveLength(7500.0f);
    CBTKapSResult& plain = shortColumn.Check(shortColumn.model.AddCapacity(120.0f, -1000.0f));
    CBTKapSResult& second = slender.Check(slender.model.AddCapacity(120.0f, -1000.0f));
    EXPECT_TRUE(slender.Section().IsSlender());
    EXPECT_GT(second.GetFloat(SR_SECOND_ORDER_M), 5.0f);
    EXPECT_NEAR(second.GetFloat(SR_ECCENTRICITY_M), 25.0f, 0.01f);
    EXPECT_GT(second.GetFloat(SR_UTILISATION), plain.GetFloat(SR_UTILISATION) + 0.05f);
    // The second-order moment grows with the creep of the long-term loads.
    WorkedColumn creeping;
    creeping.model.SetEffectiveLength(7500.0f);
    CTKapSSnittRec* combination = creeping.model.AddCapacity(120.0f, -1000.0f);
    creeping.Section().SelectReinforcementSet(2);
    creeping.model.geometry->FindMaterialSection(creeping.model.Material())->PutFloat(2.0f, 0);
    creeping.Section().SelectReinforcementSet(2);
    EXPECT_DOUBLE_EQ(creeping.Section().GetCreep(), 2.0);
    CBTKapSResult& crept = creeping.Check(combination);
    EXPECT_GT(crept.GetFloat(SR_SECOND_ORDER_M), second.GetFloat(SR_SECOND_ORDER_M));
}

TEST(ColumnDesign, OppositeSignsWarnOncePerSectionObject)
{
    // m = 0: M_long = Mg, M_short = Mp. 10 and -15 are less than twice each
    // other; -25 is more.
    const struct {
        float mg, ng, mp, np;
        int boxes;
    } cases[] = {{10.0f, -500.0f, -15.0f, 0.0f, 1},  {10.0f, -500.0f, -25.0f, 0.0f, 0},
                 {10.0f, -500.0f, 15.0f, 0.0f, 0},   {0.0f, -500.0f, 0.0f, 400.0f, 1},
                 {0.0f, -500.0f, 0.0f, 200.0f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mp);
        SCOPED_TRACE(c.np);
        WorkedColumn w;
        CTKapSSnittRec* first = w.model.AddCapacity(c.mg, c.ng, c.mp, c.np, 0.0f);
        CTKapSSnittRec* second = w.model.AddCapacity(c.mg, c.ng, c.mp, c.np, 0.0f);
        w.Check(first);
        w.Check(second);
        ASSERT_EQ(static_cast<int>(TestResponder().Shown().size()), c.boxes);
        if (c.boxes) {
            EXPECT_EQ(TestResponder().Texts()[0], LoadStringText(IDS_CP_OPPOSITE_SIGNS));
            EXPECT_NE(TestResponder().Shown()[0].type & MB_ICONWARNING, 0u);
            // A new run may warn again.
            w.Section().SelectReinforcementSet(2);
            w.Check(first);
            EXPECT_EQ(TestResponder().Shown().size(), 2u);
        }
    }
    // With m = 1 the variable load acts wholly long-term: nothing opposes.
    WorkedColumn w;
    w.Check(w.model.AddCapacity(10.0f, -500.0f, -15.0f, 0.0f, 1.0f));
    EXPECT_TRUE(TestResponder().Shown().empty());
}

TEST(ColumnDesign, UtilisationAboveOneMarksTheResults)
{
    WorkedColumn w;
    CBTKapSResult& over = w.Check(w.model.AddCapacity(400.0f, -1000.0f));
    EXPECT_GT(over.GetFloat(SR_UTILISATION), 1.3f);
    EXPECT_LT(over.GetFloat(SR_UTILISATION), 1.8f);
    for (const int field : {SR_ECCENTRICITY_M, SR_SECOND_ORDER_M, SR_STEEL_STRAIN, SR_CONCRETE_STRAIN})
        EXPECT_EQ(over.GetFloat(field), FLT_MAX);
    EXPECT_NE(w.model.doc.GetShownWarnings(0) & CW_MOMENT, 0u);
    // Exactly at the capacity: near 1, with the values of the full loads.
    WorkedColumn exact;
    double capacity = 0.0;
    ASSERT_EQ(exact.Section().FindMomentCapacity(0.0, -1000e3, 1, capacity), 0);
    CBTKapSResult& atOne = exact.Check(exact.model.AddCapacity(static_cast<float>(capacity / 1e6 * 0.995), -1000.0f));
    EXPECT_NEAR(atOne.GetFloat(SR_UTILISATION), 1.0f, 0.01f);
    EXPECT_LE(atOne.GetFloat(SR_UTILISATION), 1.0f);
    EXPECT_LT(atOne.GetFloat(SR_CONCRETE_STRAIN), -2.0f);
    EXPECT_EQ(exact.model.doc.GetShownWarnings(0) & CW_MOMENT, 0u);
}

TEST(ColumnDesign, MissingTensionBarsEndTheSearchAtOnce)
{
    WorkedColumn w(true);
    auto& section = dynamic_cast<CCountingSection&>(w.Section());
    // Bars at the top only: a moment that puts the bottom in tension.
    section.GetBarList(true)->RemoveAll();
    CTKapSSnittRec* combination = w.model.AddCapacity(50.0f, -100.0f);
    section.solves = 0;
    w.Check(combination, IDS_CM_NO_TENSION_BARS);
    EXPECT_EQ(section.solves, 1);
    // In a run it is an error that ends the run.
    EXPECT_EQ(section.CheckCapacities(nullptr, 0), 0);
    ASSERT_FALSE(w.model.run->reports.empty());
    EXPECT_EQ(w.model.run->reports.back().message, IDS_CM_NO_TENSION_BARS);
    EXPECT_EQ(w.model.run->reports.back().flags, 16u);
    // The other sign finds the top bars.
    w.Check(w.model.AddCapacity(-50.0f, -100.0f));
}

TEST(ColumnDesign, ASearchThatFailsAtEveryScaleEnds)
{
    // Bars whose centres lie 5 mm inside the face fail every solve with
    // 20008, which no scale of the loads removes: the search ends with it
    // instead of scaling the loads down for ever.
    WorkedColumn w(true);
    auto& section = dynamic_cast<CCountingSection&>(w.Section());
    for (const bool bottom : {true, false})
        section.GetBarList(bottom)->GetAt(0)->PutFloat(-5.0f, BA_COVER);
    CTKapSSnittRec* combination = w.model.AddCapacity(100.0f, -500.0f);
    section.solves = 0;
    w.Check(combination, IDS_CM_BARS_OUTSIDE);
    EXPECT_GT(section.solves, 100);
    EXPECT_LE(section.solves, 1000);
    EXPECT_EQ(section.CheckCapacities(nullptr, 0), 0);
    EXPECT_EQ(w.model.run->reports.back().message, IDS_CM_BARS_OUTSIDE);
}

TEST(ColumnDesign, CapacityRunsReportWarningsAndGoOn)
{
    // A slender column beyond lambda 80 sqrt(f): 20057 is a warning of
    // the run, which goes on to the next combination.
    WorkedColumn w;
    w.model.SetEffectiveLength(14000.0f);
    CTKapSSnittRec* first = w.model.AddCapacity(1.0f, -100.0f);
    CTKapSSnittRec* second = w.model.AddCapacity(2.0f, -120.0f);
    EXPECT_EQ(w.Section().CheckCapacities(nullptr, 0), 1);
    ASSERT_EQ(w.model.run->reports.size(), 2u);
    for (const auto& report : w.model.run->reports) {
        EXPECT_EQ(report.message, IDS_CP_GEOMETRIC_SLENDERNESS);
        EXPECT_EQ(report.flags, 64u);
    }
    EXPECT_GT(first->GetResult()->GetFloat(SR_UTILISATION), 0.0f);
    EXPECT_GT(second->GetResult()->GetFloat(SR_UTILISATION), 0.0f);
    // The key's combination alone.
    w.model.run->reports.clear();
    CQvRecordList* combinations = w.model.run->GetCombinations();
    CQvRecord* key = combinations->GetRecordAt(combinations->AddTail(nullptr));
    first->PutRecordPtr(key, 0);
    EXPECT_EQ(w.Section().CheckCapacities(key, -1), 1);
    EXPECT_EQ(w.model.run->reports.size(), 1u);
}

TEST(ColumnDesign, FacesInTension)
{
    // Face 1 when N - 6 M / h is not below 0 for some combination, face 2
    // when N + 6 M / h is not (h = 400: 6 M / h = 15 kN per kNm).
    const struct {
        std::vector<std::pair<float, float>> loads; // Mg, Ng
        int faces;
    } cases[] = {{{{0.0f, -100.0f}}, 0},   {{{10.0f, -100.0f}}, 2},  {{{-10.0f, -100.0f}}, 1},
                 {{{10.0f, -100.0f}, {-10.0f, -100.0f}}, 3},      {{{0.0f, 10.0f}}, 3},
                 {{{6.0f, -90.0f}}, 2}, {{}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.faces);
        WorkedColumn w;
        for (const auto& [m, n] : c.loads)
            w.model.AddCapacity(m, n);
        EXPECT_EQ(w.Section().FindTensionFaces(), c.faces);
    }
}

TEST(ColumnDesign, RequiredBarsCarryTheLoads)
{
    // Beyond the minimum (3 bars of 20 a side, 294.8 kNm at most with 4):
    // the design adds bars to both sides until the loads are carried.
    const struct {
        float mg;
        float ng;
    } cases[] = {{100.0f, -1000.0f}, {350.0f, -1000.0f}, {-260.0f, -2500.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mg);
        ColumnModel model;
        auto* minimum = dynamic_cast<CBTMinArmR_SoyRec*>(model.section->GetColumnMinimum());
        minimum->SetBarDiameter(0, 20.0f);
        minimum->SetBarDiameter(1, 20.0f);
        minimum->SetStirrupDiameter(8.0f);
        CTKapSSnittRec* combination = model.AddCapacity(c.mg, c.ng);
        model.section->SelectReinforcementSet(1);
        ASSERT_EQ(model.section->DesignReinforcement(nullptr, 0), 1);
        const double bottom = model.section->GetBarList(true)->TotalArea();
        const double top = model.section->GetBarList(false)->TotalArea();
        EXPECT_GE(bottom, 3.0 * 314.15);
        EXPECT_NEAR(top, bottom, 2.0 * 314.2);
        // The chosen bars as designed carry the loads.
        EXPECT_EQ(model.section->CopySetOneToTwo(), 1);
        model.section->SelectReinforcementSet(2);
        EXPECT_NEAR(model.section->GetBarList(true)->TotalArea(), bottom, 1e-6);
        ASSERT_EQ(model.section->CalculateCapacity(*combination, *combination->GetResult()), 0);
        EXPECT_LE(combination->GetResult()->GetFloat(SR_UTILISATION), 1.0f);
        if (c.mg == 100.0f) {
            // The minimum carries these.
            EXPECT_NEAR(bottom, 3.0 * 314.16, 0.1);
        }
    }
}

TEST(ColumnDesign, LoadsTooLargeForAnyBarsEndWithBarsThatFindNoRoom)
{
    ColumnModel model;
    model.AddCapacity(0.0f, -20000.0f);
    model.section->SelectReinforcementSet(1);
    EXPECT_EQ(model.section->DesignReinforcement(nullptr, 0), 0);
    ASSERT_FALSE(model.run->reports.empty());
    EXPECT_EQ(model.run->reports.back().message, IDS_CM_BARS_DO_NOT_FIT);
    EXPECT_EQ(model.run->reports.back().flags, 16u);
    EXPECT_FALSE(model.section->GetStrainState().HasBuffers());
}

namespace {

// A minimum record of a program that keeps the general data of the column
// bars apart from the material's.
class CNamedDataMinimum : public CBTMinArmR_SoyRec {
public:
    CKGenArmQvRec* GetReinforcementData() const override { return data; }
    CKGenArmQvRec* data = nullptr;
};

} // namespace

TEST(ColumnDesign, TheBarsLieAtTheCoverOfTheDataTheMinimumNames)
{
    // The material's covers, then 60 and 70 mm from the column's own data.
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named);
        ColumnModel model;
        const CKGenArmQvRec* general = model.Material()->GetGeneralReinforcement();
        ASSERT_NE(general, nullptr);
        CKGenArmQvRec columnData;
        columnData.PutFloat(10.0f, GA_STIRRUP_DIAMETER);
        columnData.PutFloat(60.0f, GA_BOTTOM_COVER);
        columnData.PutFloat(70.0f, GA_TOP_COVER);
        auto* minimum = new CNamedDataMinimum;
        minimum->data = named ? &columnData : nullptr;
        CQvRecordList* minimumList = model.section->GetMinimumList();
        minimumList->RemoveAll();
        ASSERT_NE(minimumList->AddTail(minimum), nullptr);
        minimum->SetBarDiameter(0, 20.0f);
        minimum->SetBarDiameter(1, 20.0f);
        const CKGenArmQvRec& data = named ? columnData : *general;
        EXPECT_EQ(model.section->GetReinforcementData(), &data);
        model.AddCapacity(100.0f, -1000.0f);
        model.section->SelectReinforcementSet(1);
        ASSERT_EQ(model.section->DesignReinforcement(nullptr, 0), 1);
        EXPECT_EQ(model.section->GetBarList(true)->GetAt(0)->GetFloat(BA_COVER), data.GetFloat(GA_BOTTOM_COVER));
        EXPECT_EQ(model.section->GetBarList(false)->GetAt(0)->GetFloat(BA_COVER), data.GetFloat(GA_TOP_COVER));
    }
}
