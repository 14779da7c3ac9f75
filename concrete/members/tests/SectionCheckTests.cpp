// The checks and the design of slab and beam sections: the shear check and
// the shift of the moment line, the effective depth, the bending design,
// the capacity check, the slab's stirrups, the crack check of an uncracked
// section and the records of the capacity, crack and torsion sections; and
// what a file or a program may leave: sizes no field allows, a design that
// ends without finite numbers, a moment the section cannot carry.
#include "ConcreteModel.h"

#include "concrete/members/CBBjelkeTverr.h"
#include "concrete/members/CBDekBjeTverr.h"
#include "concrete/members/CBDekkTGQvRec.h"
#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBRBjeTGQvRec.h"
#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBTKapBDResult.h"
#include "concrete/members/CBTRisBDResult.h"
#include "concrete/members/CBTTorResult.h"
#include "concrete/members/CTRisBDSnittRec.h"
#include "concrete/members/CTTorBDSnittRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/members/ConcreteStrings.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/CQvUndoList.h"
#include "platform/testsupport/TestSupport.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// A station of a span of the kind (5 rectangular beam, 3 slab) in the
// 300 x 600 section of B30, its lists of the checks active.
struct Station {
    explicit Station(int kind = 5)
    {
        geometry = model.AddGeometry(kind);
        CStavQvElem* span = model.AppendSpan(kind, 6000.0f);
        span->GenerateSections(1000.0f);
        section = dynamic_cast<CBDekBjeTverr*>(span->GetStation(0));
        section->SelectBarLists(4);
        TestResponder().Reset();
    }
    CBTArmSQvRec* AddBars(bool bottom, float diameter, int bars, float cover, CBDekBjeTverr* at = nullptr) const
    {
        CBTArmStrekk* list = (at ? at : section)->GetBarList(bottom);
        auto* group = dynamic_cast<CBTArmSQvRec*>(list->GetRecordAt(list->AddTail(nullptr)));
        group->PutFloat(diameter, BA_DIAMETER);
        group->PutInt(bars, BA_BARS);
        group->PutInt(1, BA_BUNDLE);
        group->PutFloat(cover, BA_COVER);
        group->PutFloat(-1.0f, BA_ANCHORAGE_LENGTH); // wholly anchored
        return group;
    }
    CQvRecordList* List(int typeId) const { return *section->GetChildList(typeId); }
    // A capacity section with the moment and the three shear forces.
    CTKapBDSnittRec* AddCapacitySection(float moment, float shear) const
    {
        CQvRecordList* list = List(ST_LIST_CAPACITY_SECTIONS);
        auto* record = dynamic_cast<CTKapBDSnittRec*>(list->GetRecordAt(list->AddTail(nullptr)));
        record->PutFloat(moment, KS_MOMENT);
        record->PutFloat(1e13f, KS_LIMIT_MOMENT);
        for (const int field : {KS_SHIFT_SHEAR, KS_STRUT_SHEAR, KS_STIRRUP_SHEAR})
            record->PutFloat(shear, field);
        return record;
    }

    ConcreteModel model;
    CBetTGQvRec* geometry = nullptr;
    CBDekBjeTverr* section = nullptr;
};

} // namespace

TEST(SectionShear, WorkedBeamNeedsStirrupsAndShiftsItsMomentLine)
{
    // 300 x 600, B30: d 550, z 495, V 150 kN, bottom bars wholly anchored
    // at the level 50. By hand, with ftd = 1.80 / 1.4 and fskb z / gs =
    // 500 x 495 / 1.25 = 198000 N/mm:
    //   Vcd = 0.3 ftd (300 x 550 + 100 As / 1.80) (kv = 1.0),
    //   Asw = (150000 - Vcd) / 198000, Vs = 198000 Asw,
    //   shift = 495 (150000 - Vs / 2).
    // The bar area 1256.6 mm2 as printed gives Vcd 90.570 kN and Asw
    // 300.1515 mm2/m (shown 300.2); four bars of 20 mm (1256.637 mm2) give
    // Vcd 90.571 kN and 300.1475 mm2/m (shown 300.1).
    const struct {
        const char* name;
        float diameter;
        double concreteShear; // kN
        double required;      // mm2 per m
        double shift;         // kNm, with the designed stirrups
    } cases[] = {
        {"1256.6 mm2", static_cast<float>(std::sqrt(1256.6 / std::numbers::pi)), 90.5700, 300.1515, 59.5411},
        {"4 x 20 mm", 20.0f, 90.5708, 300.1475, 59.5413},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Station s;
        s.AddBars(true, c.diameter, 4, 50.0f - c.diameter / 2.0f);
        CTKapBDSnittRec* record = s.AddCapacitySection(-100.0f, 150.0f);
        CBTKapBDResult* result = record->GetResult();
        ASSERT_NE(result, nullptr);
        EXPECT_NEAR(s.section->EffectiveDepthFor(*record), 550.0, 1e-5);

        // No stirrups yet: the whole shear shifts the line, z |V| = 74.25 kNm.
        auto* stirrups = s.section->GetStirrupList()->GetFirstStirrup();
        stirrups->PutFloat(0.0f, BQ_SPACING);
        EXPECT_NEAR(s.section->DesignMoment(*record) / 1e6, -100.0 - 74.25, 1e-6);

        double vcd = 0.0;
        ASSERT_EQ(s.section->ShearCheck(*record, *result, SC_DESIGN, vcd), 0);
        EXPECT_NEAR(result->GetFloat(KR_STRUT_UTIL), 0.198, 0.0005);
        EXPECT_NEAR(vcd / 1000.0, c.concreteShear, 0.0002);
        EXPECT_NEAR(result->GetFloat(KR_CONCRETE_SHEAR), c.concreteShear, 0.0002);
        EXPECT_NEAR(result->GetFloat(KR_REQUIRED_STIRRUPS), c.required, 0.001);
        EXPECT_NEAR(result->GetFloat(KR_REQUIRED_STIRRUPS) / 1000.0, 0.300, 0.0005);
        EXPECT_NEAR(result->GetFloat(KR_SHEAR_UTIL), 1.0f, 1e-5f);
        // The stirrups were designed for it: Vs = 59.4 kN, the shift 59.54 kNm.
        EXPECT_NEAR(s.section->StirrupAreaPerLength(), c.required / 1000.0, 1e-6);
        EXPECT_NEAR(s.section->StirrupAreaPerLength() * 198000.0 / 1000.0, 59.4, 0.05);
        EXPECT_NEAR(s.section->DesignMoment(*record) / 1e6, -100.0 - c.shift, 0.0005);
    }
}

TEST(SectionShear, ConcreteFactorFollowsTheEffectiveDepth)
{
    // kv = 1.5 - d / 1000 within 1.0 .. 1.4; the bar level sets d.
    const struct {
        float cover;
        double depth;
        double kv;
    } cases[] = {{-10.0f, 600.0, 1.0}, {390.0f, 200.0, 1.3}, {540.0f, 50.0, 1.4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        Station s;
        CBTArmSQvRec* group = s.AddBars(true, 20.0f, 4, c.cover);
        if (c.cover < 0.0f)
            group->PutInt(0, BA_BARS); // the list holds no area: d = h
        CTKapBDSnittRec* record = s.AddCapacitySection(-100.0f, 0.0f);
        ASSERT_NEAR(s.section->EffectiveDepthFor(*record), c.depth, 1e-9);
        double vcd = 0.0;
        ASSERT_EQ(s.section->ShearCheck(*record, *record->GetResult(), SC_CHECK, vcd), 0);
        const double ftd = 1.8 / 1.4;
        const double bd = 300.0 * c.depth;
        const double as = s.section->GetBarList(true)->AnchoredAreaSum();
        EXPECT_NEAR(vcd / (0.3 * ftd * (bd + std::min(100.0 * as / 1.8, bd))), c.kv, 1e-4);
    }
}

TEST(SectionShear, EffectiveDepthWithoutListsAndWithEmptyOnes)
{
    Station s;
    EXPECT_DOUBLE_EQ(s.section->EffectiveDepth(true), 600.0); // empty lists: h
    EXPECT_DOUBLE_EQ(s.section->EffectiveDepth(false), 600.0);
    EXPECT_DOUBLE_EQ(s.section->BottomEffectiveDepth(false), 540.0);
    // A section without bar lists takes 0.9 h.
    CBDekBjeTverr bare;
    bare.PutRecordPtr(s.geometry, TV_GEOMETRY);
    EXPECT_DOUBLE_EQ(bare.EffectiveDepth(true), 540.0);
    bare.PutRecordPtr(nullptr, TV_GEOMETRY);
}

TEST(SectionDesign, BeamGetsBarsUntilItsCapacityCarriesTheMoments)
{
    Station s;
    auto* beam = dynamic_cast<CBBjelkeTverr*>(s.section);
    ASSERT_NE(beam, nullptr);
    s.AddCapacitySection(-200.0f, 120.0f);
    s.AddCapacitySection(80.0f, 60.0f);
    beam->SelectBarLists(1);
    ASSERT_EQ(beam->DesignUltimate(nullptr, 0), 1) << TestResponder().Texts().size();
    EXPECT_GT(beam->GetBarList(true)->TotalArea(), 0.0);
    EXPECT_GT(beam->GetBarList(false)->TotalArea(), 0.0);
    CQvRecordList* list = s.List(ST_LIST_CAPACITY_SECTIONS);
    for (int i = 0; i < list->GetCount(); ++i) {
        auto* record = dynamic_cast<CTKapBDSnittRec*>(list->GetAt(i));
        const double design = beam->DesignMoment(*record);
        double capacity = 0.0;
        ASSERT_EQ(beam->CapacityMoment(capacity, design), 0);
        const double ratio = design / capacity;
        EXPECT_GE(ratio, 0.0);
        EXPECT_LE(ratio, 1.001);
    }
    EXPECT_GT(beam->StirrupAreaPerLength(), 0.0);
}

TEST(SectionDesign, CapacityCheckStoresTheRatioAndWarnsOnce)
{
    Station s;
    s.AddBars(true, 20.0f, 4, 40.0f);
    CTKapBDSnittRec* record = s.AddCapacitySection(-300.0f, 0.0f);
    ASSERT_EQ(s.section->CheckCapacity(nullptr, 0), 1);
    CBTKapBDResult* result = record->GetResult();
    EXPECT_NEAR(result->GetFloat(KR_MOMENT_CAPACITY), -250.6f, 0.1f);
    EXPECT_NEAR(result->GetFloat(KR_DESIGN_MOMENT), -300.0f, 1e-3f);
    EXPECT_NEAR(result->GetFloat(KR_MOMENT_UTIL), 300.0f / 250.6f, 0.001f);
    EXPECT_NEAR(result->GetFloat(KR_STEEL_STRAIN), 10.0f, 0.01f);
    EXPECT_LT(result->GetFloat(KR_CONCRETE_STRAIN), 0.0f);
    EXPECT_TRUE(s.model.doc.GetShownWarnings(0) & 1024);
    EXPECT_EQ(TestResponder().Shown().size(), 1u);
    // The warning is not shown a second time.
    ASSERT_EQ(s.section->CheckCapacity(nullptr, 0), 1);
    EXPECT_EQ(TestResponder().Shown().size(), 1u);
}

TEST(SectionDesign, SectionWithoutTensionBarsReportsItsFailure)
{
    Station s;
    s.AddCapacitySection(-100.0f, 0.0f);
    EXPECT_EQ(s.section->CheckCapacity(nullptr, 0), 0);
    ASSERT_EQ(TestResponder().Texts().size(), 1u);
    EXPECT_EQ(TestResponder().Texts()[0], CString("Strekkarmering mangler"));
}

TEST(SectionDesign, SlabHasNoStirrups)
{
    Station s(3);
    EXPECT_EQ(s.section->DesignStirrups(0.5, 200.0), static_cast<int>(IDS_CM_SLAB_STIRRUPS));
    EXPECT_EQ(s.section->StirrupAreaPerLength(), 0.0);
}

TEST(SectionCracks, UncrackedSectionShowsNoWidth)
{
    Station s;
    s.AddBars(true, 20.0f, 4, 40.0f);
    CQvRecordList* list = s.List(ST_LIST_CRACK_SECTIONS);
    auto* record = dynamic_cast<CTRisBDSnittRec*>(list->GetRecordAt(list->AddTail(nullptr)));
    ASSERT_NE(record, nullptr);
    record->PutFloat(-5.0f, RS_PERMANENT);
    record->PutFloat(-5.0f, RS_VARIABLE);
    CBTRisBDResult* result = record->GetResult();
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(s.section->CheckCracks(nullptr, 1), 1);
    EXPECT_EQ(result->GetFloat(RR_UTILISATION), 0.0f);
    for (const int field : {RR_SPACING, RR_WIDTH_W0K, RR_WIDTH_W1K, RR_ALLOWED_WIDTH, RR_SHRINKAGE, RR_COVER_RATIO})
        EXPECT_EQ(result->GetFloat(field), FLT_MAX) << field;
    CString shown;
    result->FormatFloat(shown, RR_WIDTH_W1K, 0);
    EXPECT_EQ(shown, CString("****"));
}

TEST(SectionRecords, TorsionSectionKeepsBothResultsThroughDeleteAndUndo)
{
    Station s;
    CQvRecordList* sections = s.List(ST_LIST_CAPACITY_SECTIONS);
    CQvRecordList* capacity = s.List(CM_LIST_CAPACITY_RESULTS);
    CQvRecordList* torsion = s.List(CM_LIST_TORSION_RESULTS);
    ASSERT_NE(torsion, nullptr);
    auto* record = dynamic_cast<CTTorBDSnittRec*>(sections->GetRecordAt(sections->AddTail(nullptr)));
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(capacity->GetCount(), 1);
    ASSERT_EQ(torsion->GetCount(), 1);
    CQvRecord* capacityResult = capacity->GetAt(0);
    CQvRecord* torsionResult = torsion->GetAt(0);
    EXPECT_EQ(record->GetRecordPtr(KS_RESULT), capacityResult);
    EXPECT_EQ(record->GetRecordPtr(KS_TORSION_RESULT), torsionResult);
    EXPECT_EQ(capacityResult->GetRecordPtr(0), record);
    EXPECT_EQ(torsionResult->GetRecordPtr(0), record);

    CQvUndoList* undo = s.model.doc.GetUndoList();
    undo->BeginAction(IDS_QV_ACTION_DELETE);
    sections->RemoveAtIndex(0);
    undo->EndAction();
    EXPECT_EQ(capacity->GetCount(), 0);
    EXPECT_EQ(torsion->GetCount(), 0);

    undo->Undo();
    ASSERT_EQ(sections->GetCount(), 1);
    ASSERT_EQ(capacity->GetCount(), 1);
    ASSERT_EQ(torsion->GetCount(), 1);
    EXPECT_EQ(capacity->GetAt(0), capacityResult);
    EXPECT_EQ(torsion->GetAt(0), torsionResult);
    EXPECT_EQ(record->GetRecordPtr(KS_RESULT), capacityResult);
    EXPECT_EQ(record->GetRecordPtr(KS_TORSION_RESULT), torsionResult);
    EXPECT_EQ(torsionResult->GetRecordPtr(0), record);
}

TEST(SectionCracks, CrackSpacingOfBeamAndSlab)
{
    // A plane with 1.0 per mille at the tension bars and -0.5 at the top.
    const auto putPlane = [](CBDekBjeTverr& section, double barLevel, double h) {
        CBTToynQvRec& state = section.GetStrainState();
        const double k = (-0.0005 - 0.001) / (h - barLevel);
        state.SetPlane(0.001 + (state.GetCentroidHeight() - barLevel) * k, k);
    };
    {
        Station s;
        s.AddBars(true, 20.0f, 4, 40.0f); // yb 50
        auto* stirrup = s.section->GetStirrupList()->GetFirstStirrup();
        stirrup->PutFloat(10.0f, BQ_DIAMETER);
        stirrup->PutFloat(30.0f, BQ_COVER);
        ASSERT_EQ(s.section->SolveStrainState(-100e6, 0.0, 0.0, false), 0);
        putPlane(*s.section, 50.0, 600.0);
        // t = 50 + 550 x 1.0 / 1.5, hef = 2.5 x 50 = 125, k2 = (0.7 + 1) / 2,
        // 4 bars in 300 mm: Ac,ef = 300 x 125.
        const double bond = 4.0 * std::numbers::pi * 20.0;
        EXPECT_NEAR(s.section->GetBarList(true)->BondPerimeterSum(), bond, 1e-9);
        EXPECT_NEAR(s.section->CrackSpacing(true, 0.8), 1.7 * (40.0 + 0.85 * 0.8 * 37500.0 / bond), 1e-6);
    }
    {
        Station s(3);
        CBTArmSQvRec* group = s.AddBars(true, 12.0f, 0, 30.0f); // yb 36 in a 200 mm slab
        group->PutFloat(150.0f, BA_SPACING);
        ASSERT_EQ(s.section->SolveStrainState(-20e6, 0.0, 0.0, false), 0);
        putPlane(*s.section, 36.0, 200.0);
        // hef = 2.5 x 36 = 90 (t = 145.3); 7 bars per metre give a zone
        // wider than the strip: Ac,ef = 1000 x 90. A weak bond stays
        // below the bound 2 t.
        const double a = 0.0015 / 164.0;
        const double k2 = ((0.001 - 54.0 * a) / (0.001 + 36.0 * a) + 1.0) / 2.0;
        const double bond = std::numbers::pi * 12.0 * 1000.0 / 150.0;
        EXPECT_NEAR(s.section->GetBarList(true)->BondPerimeterSum(), bond, 1e-6);
        EXPECT_NEAR(s.section->CrackSpacing(true, 0.4), 1.7 * (30.0 + k2 * 0.4 * 90000.0 / bond), 1e-6);
        // A strong one reaches it: twice the height of the tension zone.
        EXPECT_NEAR(s.section->CrackSpacing(true, 0.8), 2.0 * (36.0 + 164.0 / 1.5), 1e-6);
    }
}

TEST(SectionDesign, DesignThatCannotBeMetEndsWithItsMessage)
{
    // 300 x 600 cannot carry 5000 kNm: bars are added layer by layer
    // until the next layer would lie beyond half the height.
    Station s;
    s.AddCapacitySection(-5000.0f, 0.0f);
    s.section->SelectBarLists(1);
    EXPECT_EQ(s.section->DesignUltimate(nullptr, 0), 0);
    ASSERT_EQ(TestResponder().Texts().size(), 1u);
    const CString text = TestResponder().Texts()[0];
    EXPECT_TRUE(text == CString("Nødvendig armering rommes ikke") || text == CString("For stor zavudatøyning") ||
                text == CString("Iterasjonen konvergerer ikke"))
        << static_cast<const char*>(text);
    // A moment of nothing needs no bars and ends at once.
    Station zero;
    zero.AddCapacitySection(0.0f, 0.0f);
    zero.section->SelectBarLists(1);
    EXPECT_EQ(zero.section->DesignUltimate(nullptr, 0), 1);
}

TEST(SectionCracks, CrackedSectionWritesItsWidths)
{
    Station s;
    s.AddBars(true, 20.0f, 4, 40.0f);
    auto* stirrup = s.section->GetStirrupList()->GetFirstStirrup();
    stirrup->PutFloat(10.0f, BQ_DIAMETER);
    stirrup->PutFloat(30.0f, BQ_COVER);
    CQvRecordList* list = s.List(ST_LIST_CRACK_SECTIONS);
    auto* record = dynamic_cast<CTRisBDSnittRec*>(list->GetRecordAt(list->AddTail(nullptr)));
    record->PutFloat(-80.0f, RS_PERMANENT);
    record->PutFloat(-40.0f, RS_VARIABLE);
    record->PutFloat(0.5f, RS_LONG_TERM_SHARE);
    record->PutFloat(0.7f, RS_CRACK_LOAD);
    ASSERT_EQ(s.section->CheckCracks(nullptr, 1), 1);
    CBTRisBDResult* result = record->GetResult();
    const float srk = result->GetFloat(RR_SPACING);
    const float w0k = result->GetFloat(RR_WIDTH_W0K);
    const float w1k = result->GetFloat(RR_WIDTH_W1K);
    const float wd = result->GetFloat(RR_ALLOWED_WIDTH);
    const float ratio = result->GetFloat(RR_COVER_RATIO);
    EXPECT_GT(srk, 2.5f * 40.0f - 1e-3f); // at least 2.5 c: the bars lie in the tension zone
    EXPECT_GT(w0k, 0.0f);
    EXPECT_LT(w0k, 0.5f);
    EXPECT_GE(ratio, 0.7f);
    EXPECT_NEAR(w1k, w0k * ratio, 1e-6f);
    EXPECT_GT(wd, 0.0f);
    // A width that shows as the allowed one is not reported above it.
    EXPECT_NEAR(result->GetFloat(RR_UTILISATION), CZavudaTverr::UtilizationRatio(w1k, wd, 1), 1e-5);
    // The spacing is that of the service plane the check left behind.
    float k1 = 0.0f;
    float unused = 0.0f;
    float cover = 0.0f;
    float factor = 0.0f;
    s.model.Material()->GetCoverData(unused, cover, factor, k1);
    EXPECT_NEAR(s.section->CrackSpacing(true, k1), srk, 1e-3);
}

TEST(SectionDesign, RatiosThatShowAsTheLimitAreNotAboveIt)
{
    const struct {
        double a, b;
        int decimals;
        double ratio;
    } cases[] = {{0.24, 0.2, 1, 1.0}, {0.26, 0.2, 1, 1.3}, {0.1, 0.2, 1, 0.5}, {1.004, 1.0, 2, 1.0},
                 {1.006, 1.0, 2, 1.006}};
    for (const auto& c : cases)
        EXPECT_NEAR(CZavudaTverr::UtilizationRatio(c.a, c.b, c.decimals), c.ratio, 1e-12) << c.a;
    // The capacity suffices up to 0.1 % short, never below 1 N mm.
    EXPECT_TRUE(CZavudaTverr::IsCapacitySufficient(-250e6, -250.25e6));
    EXPECT_FALSE(CZavudaTverr::IsCapacitySufficient(-250e6, -250.3e6));
    EXPECT_FALSE(CZavudaTverr::IsCapacitySufficient(-250e6, 10e6));
    EXPECT_FALSE(CZavudaTverr::IsCapacitySufficient(0.5, 0.0));
}

TEST(SectionShear, DesignMomentShiftAndLimit)
{
    // Moment, limit and added moment (kNm) with a shift of 74.25 kNm.
    const struct {
        float moment, limit, added;
        double expected;
    } cases[] = {
        {-100.0f, 1e13f, 0.0f, -174.25},  // sagging: shifted away from zero
        {100.0f, 1e13f, 20.0f, 194.25},   // hogging: plus the added moment
        {0.0f, -50.0f, 0.0f, -50.0},      // nothing: the limit's sign, then capped
        {0.0f, 1e13f, 0.0f, 74.25},       // nothing and no limit: positive
        {-100.0f, -150.0f, 0.0f, -150.0}, // capped at the limit of its sign
        {100.0f, 120.0f, 0.0f, 120.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moment);
        Station s;
        s.AddBars(true, 20.0f, 4, 40.0f);
        s.AddBars(false, 20.0f, 4, 40.0f);
        s.section->GetStirrupList()->GetFirstStirrup()->PutFloat(0.0f, BQ_SPACING);
        CTKapBDSnittRec* record = s.AddCapacitySection(c.moment, 150.0f);
        record->PutFloat(c.limit, KS_LIMIT_MOMENT);
        record->PutFloat(c.added, KS_ADDED_MOMENT);
        EXPECT_NEAR(s.section->DesignMoment(*record) / 1e6, c.expected, 1e-6);
    }
}

namespace {

// A span of the kind whose geometry holds the value in the field, as a
// file may hold it: the section is computed from it as reading computes
// it. Its first station has a capacity section of no moment and a crack
// section.
struct ReadStation {
    ReadStation(int kind, int field, float value)
    {
        CBetTGQvRec* geometry = model.AddGeometry(kind);
        geometry->PutFloat(value, field);
        geometry->ResetState(true);
        CStavQvElem* span = model.AppendSpan(kind, 6000.0f);
        span->GenerateSections(1000.0f);
        section = dynamic_cast<CBDekBjeTverr*>(span->GetStation(0));
        CQvRecordList* capacity = *section->GetChildList(ST_LIST_CAPACITY_SECTIONS);
        capacityRecord = dynamic_cast<CTKapBDSnittRec*>(capacity->GetRecordAt(capacity->AddTail(nullptr)));
        capacityRecord->PutFloat(1e13f, KS_LIMIT_MOMENT);
        CQvRecordList* cracks = *section->GetChildList(ST_LIST_CRACK_SECTIONS);
        crackRecord = dynamic_cast<CTRisBDSnittRec*>(cracks->GetRecordAt(cracks->AddTail(nullptr)));
        crackRecord->PutFloat(-80.0f, RS_PERMANENT);
        TestResponder().Reset();
    }

    ConcreteModel model;
    CBDekBjeTverr* section = nullptr;
    CTKapBDSnittRec* capacityRecord = nullptr;
    CTRisBDSnittRec* crackRecord = nullptr;
};

bool AllZero(const CQvRecord& record, int fields)
{
    for (int field = 0; field < fields; ++field) {
        if (record.GetFloat(field) != 0.0f)
            return false;
    }
    return true;
}

} // namespace

TEST(SectionDesign, SizesThatNoFieldAllowsAreRefusedBeforeTheDesign)
{
    const CString noGeometry = "Noen staver mangler geometridata.";
    struct Case {
        const char* name;
        int kind, field;
        float value;
    };
    const Case cases[] = {
        {"a width without a value", 5, RT_WIDTH, std::nanf("")},
        {"a width of 1e30 mm", 5, RT_WIDTH, 1e30f},
        {"a width of 0", 5, RT_WIDTH, 0.0f},
        {"a negative height", 5, RT_HEIGHT, -600.0f},
        {"a slab without a thickness", 3, DT_THICKNESS, std::nanf("")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadStation s(c.kind, c.field, c.value);
        // The stirrups the new section got count their legs within the
        // widest section one may type.
        if (CBTArmBoyleRec* stirrups = s.section->GetStirrupList()) {
            const int legs = stirrups->GetFirstStirrup()->GetInt(BQ_LEGS);
            EXPECT_GE(legs, 2);
            EXPECT_LE(legs, 168);
        }
        s.section->SelectBarLists(1);
        EXPECT_EQ(s.section->DesignUltimate(nullptr, 0), 0);
        s.section->SelectBarLists(4);
        EXPECT_EQ(s.section->CheckCapacity(nullptr, 0), 0);
        EXPECT_EQ(s.section->CheckCracks(nullptr, 1), 0);
        EXPECT_EQ(TestResponder().Texts(), std::vector<CString>(3, noGeometry));
        EXPECT_TRUE(AllZero(*s.capacityRecord->GetResult(), 12));
        EXPECT_TRUE(AllZero(*s.crackRecord->GetResult(), 8));
    }
}

TEST(SectionDesign, ADesignThatLeavesNoFiniteNumberIsNotDone)
{
    // A tensile strength of 0 or none, as a file may hold it, gives a shear
    // check without a finite answer.
    for (const float ftn : {0.0f, std::nanf("")}) {
        SCOPED_TRACE(ftn);
        Station s;
        s.model.Material()->PutFloat(ftn, BM_FTN);
        s.AddCapacitySection(-100.0f, 50.0f);
        s.section->SelectBarLists(1);
        EXPECT_EQ(s.section->DesignUltimate(nullptr, 0), 0);
        EXPECT_EQ(TestResponder().Texts(), std::vector<CString>{"Iterasjonen konvergerer ikke"});
    }
}

TEST(SectionCracks, AMomentTheSectionCannotCarryFailsWithItsMessage)
{
    struct Case {
        const char* name;
        float permanent, variable, share, crackLoad;
        const char* message; // null: the check passes
    };
    const Case cases[] = {
        {"a permanent moment of -1e9 kNm", -1e9f, 0.0f, 1.0f, 1.0f, "Flyting i hele tverrsnittet"},
        // All of it in the part the long-term analysis adds as a small
        // force, where a failure would count as a shortfall only.
        {"a variable moment of -1e9 kNm", 0.0f, -1e9f, 0.0f, 0.0f, "Flyting i hele tverrsnittet"},
        {"a moment without a value", std::nanf(""), -40.0f, 0.5f, 0.7f, "Iterasjonen konvergerer ikke"},
        {"a moment the section carries", -80.0f, -40.0f, 0.5f, 0.7f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Station s;
        s.AddBars(true, 20.0f, 4, 40.0f);
        CQvRecordList* list = s.List(ST_LIST_CRACK_SECTIONS);
        auto* record = dynamic_cast<CTRisBDSnittRec*>(list->GetRecordAt(list->AddTail(nullptr)));
        record->PutFloat(c.permanent, RS_PERMANENT);
        record->PutFloat(c.variable, RS_VARIABLE);
        record->PutFloat(c.share, RS_LONG_TERM_SHARE);
        record->PutFloat(c.crackLoad, RS_CRACK_LOAD);
        EXPECT_EQ(s.section->CheckCracks(nullptr, 1), c.message ? 0 : 1);
        EXPECT_EQ(TestResponder().Texts(), c.message ? std::vector<CString>{c.message} : std::vector<CString>{});
        EXPECT_EQ(AllZero(*record->GetResult(), 8), c.message != nullptr);
    }
}
