// The calculation of a section document: the steps chosen and the bits of
// those that completed, the results of a beam checked against numbers
// derived by hand (capacity, shear and torsion), the torsion check at its
// limits, the warnings shown once, the warning of covers below the minimum
// in a check of the bars given, and the messages of the engines' error
// bits.
#include "CalcModels.h"

#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTKapBDResult.h"
#include "concrete/members/CBTTorResult.h"
#include "concrete/members/ConcreteStrings.h"
#include "concrete/plates/CBNMResult.h"
#include "concrete/plates/CBRSoyTGQvRec.h"
#include "concrete/plates/CTKapSSnittRec.h"
#include "framework/model/CQvUndoList.h"
#include "programs/qvsect/model/CMinMangelB1Liste.h"
#include "programs/qvsect/model/SectCalcErrors.h"
#include "programs/qvsect/model/SectTypes.h"
#include "statics/model/CStavQvElem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace {

constexpr const char* kMomentExceeded = "Momentkapasiteten er overskredet";
constexpr const char* kStrutsExceeded = "Trykkbruddkapasiteten overskredet";

} // namespace

TEST(Calculation, TheStepsChosenGiveTheirBits)
{
    ShownBoxes boxes;
    BeamModel beam;
    beam.AddSection(200.0f, 150.0f, 150.0f, 0.0f);
    // No step: nothing but the material check and the strips.
    beam.Choose({});
    EXPECT_EQ(beam.model.Calculate(), 0);
    EXPECT_EQ(beam.model.doc.GetCalcState(), 0);

    // Minimum, design and capacity without the crack check: 0x0E, and the
    // unmet requirements are checked anew (a row put there before goes).
    beam.model.run->GetUnmetMinimumList()->AddShortfall(1872, 0, 0.0f, 1.0f);
    beam.Choose({BB_MINIMUM, BB_REQUIRED, BB_CAPACITY});
    ASSERT_TRUE(SectModel::TypeInt(beam.model.Options(), BB_MODE, 0));
    EXPECT_EQ(beam.model.Calculate(), QS_CALC_MINIMUM | QS_CALC_REQUIRED | QS_CALC_CAPACITY);
    EXPECT_EQ(beam.model.run->GetUnmetMinimumList()->GetCount(), 0);
    // The run takes field 1 from the mode: designed here.
    EXPECT_EQ(beam.model.Options()->GetInt(BB_REQUIRED), 1);
    // The bits of earlier runs stay; field 1 follows the mode, so that only
    // a check of the bars given runs no design.
    ASSERT_TRUE(SectModel::TypeInt(beam.model.Options(), BB_MODE, 1));
    beam.Choose({BB_CRACK});
    beam.AddCrackSection(40.0f, 20.0f);
    EXPECT_EQ(beam.model.Calculate(), QS_CALC_CRACK);
    EXPECT_EQ(beam.model.doc.GetCalcState() & 0xFE, 0x2E);
    for (const CString& text : boxes.Texts())
        ADD_FAILURE() << text;
}

TEST(Calculation, ACheckOfTheGivenBarsWarnsOfCoversBelowTheMinimum)
{
    // The beam's material asks for Minc 25 + tolerance 10 = 35 mm; with
    // stirrups of Ø10 the main bars need 35 + 10 = 45 mm. A check of the
    // bars given names every cover below that in one warning, with the
    // minimum or without the minimum step; a design takes its own covers.
    const struct {
        const char* what;
        float stirrupCover;
        float bottomCover;
        int mode;
        std::initializer_list<int> steps;
        const char* warning; // null: none
    } cases[] = {
        {"stirrups at 25", 25.0f, 45.0f, 1, {BB_CAPACITY},
         "Overdekningen er mindre enn minstekravet (Minc + toleranse):\n"
         "Bøylerne har for liten overdekning: minst 35 mm."},
        {"stirrups at 25, the minimum too", 25.0f, 45.0f, 1, {BB_MINIMUM, BB_CAPACITY},
         "Overdekningen er mindre enn minstekravet (Minc + toleranse):\n"
         "Bøylerne har for liten overdekning: minst 35 mm."},
        {"bottom bars at 40", 35.0f, 40.0f, 1, {BB_CRACK},
         "Overdekningen er mindre enn minstekravet (Minc + toleranse):\n"
         "Underkantarmeringen har for liten overdekning: minst 45 mm."},
        {"both", 30.0f, 30.0f, 1, {BB_CAPACITY},
         "Overdekningen er mindre enn minstekravet (Minc + toleranse):\n"
         "Bøylerne har for liten overdekning: minst 35 mm.\n"
         "Underkantarmeringen har for liten overdekning: minst 45 mm."},
        {"every cover at its minimum", 35.0f, 45.0f, 1, {BB_CAPACITY}, nullptr},
        {"designed", 25.0f, 45.0f, 0, {BB_REQUIRED, BB_CAPACITY}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShownBoxes boxes;
        BeamModel beam;
        ASSERT_FLOAT_EQ(beam.model.run->GetMaterial()->MinimumCover(), 35.0f);
        beam.SetStirrups(10.0f, c.stirrupCover, 200.0f);
        ASSERT_TRUE(SectModel::Type(beam.model.List(CM_LIST_GIVEN_BOTTOM)->GetAt(0), BA_COVER, c.bottomCover));
        ASSERT_TRUE(SectModel::TypeInt(beam.model.Options(), BB_MODE, c.mode));
        beam.AddSection(150.0f, 100.0f, 100.0f, 0.0f);
        beam.AddCrackSection(60.0f, 30.0f);
        beam.Choose(c.steps);
        EXPECT_NE(beam.model.Calculate(), 0);
        std::vector<CString> warnings;
        for (const MessageBoxRequest& message : beam.model.messages.Messages()) {
            if (message.text.Find("Overdekningen") == 0) {
                warnings.push_back(message.text);
                EXPECT_EQ(message.type & MB_ICONMASK, static_cast<UINT>(MB_ICONWARNING));
            }
        }
        if (c.warning) {
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_EQ(warnings[0], c.warning);
        } else {
            EXPECT_TRUE(warnings.empty()) << warnings[0];
        }
    }
}

TEST(Calculation, AFailingStepKeepsTheBitsBeforeIt)
{
    ShownBoxes boxes;
    BeamModel beam;
    beam.AddSection(200.0f, 150.0f, 150.0f, 0.0f);
    // Checked without bars at the face in tension: the capacity check
    // fails with its message; the minimum stands, the crack check is not
    // reached.
    beam.model.List(CM_LIST_GIVEN_BOTTOM)->RemoveAll();
    beam.Choose({BB_MINIMUM, BB_CAPACITY, BB_CRACK});
    EXPECT_EQ(beam.model.Calculate(), QS_CALC_MINIMUM);
    EXPECT_EQ(boxes.Count("Strekkarmering mangler"), 1);
}

TEST(Calculation, NothingBeforeARunCanBeUndoneAfterIt)
{
    ShownBoxes boxes;
    BeamModel beam;
    CQvUndoList* undo = beam.model.doc.GetUndoList();
    ASSERT_NE(undo, nullptr);
    {
        CQvUndoActionScope edit(undo, 0);
        ASSERT_TRUE(SectModel::Type(beam.model.run->GetGeometry(), RT_HEIGHT, 650.0f));
        edit.Commit();
    }
    ASSERT_GT(undo->GetUndoCount(), 0);
    beam.Choose({BB_MINIMUM});
    EXPECT_EQ(beam.model.Calculate(), QS_CALC_MINIMUM);
    EXPECT_FALSE(undo->GetUndoCount() > 0);
    EXPECT_EQ(undo->GetRedoCount(), 0);
}

TEST(Calculation, TheMessagesOfTheErrorBits)
{
    const struct {
        int bit;
        const char* text;
    } cases[] = {{0x20, kStrutsExceeded},
                 {0x400, kMomentExceeded},
                 {0x800, "Skjærkapasiteten er overskredet"},
                 {0x1000, "Risskapasiteten er overskredet"},
                 {0x8000, "Trykkarmeringen er valgt større enn strekkarmeringen.\nHar momentet korrekt fortegn?"},
                 {0x200000, "Vennligst bruk samme fortegn for påført moment og grenseverdi!"},
                 {0x400000, "Strekkraften er så stor at skjærkapasiteten forsvinner!"},
                 {0x40, nullptr},
                 {0x2000, nullptr},
                 {0, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bit);
        const UINT id = SectCalcErrorText(c.bit, false);
        if (!c.text) {
            EXPECT_EQ(id, 0u);
            continue;
        }
        EXPECT_EQ(LoadStringText(id), c.text);
        EXPECT_EQ(SectCalcErrorText(c.bit, true), 0u);
    }
}

TEST(Calculation, TheBeamDerivedByHand)
{
    // Capacity: d = 600 - 45 - 10 = 545, 1257 mm2 at fsd = 500 / 1.25 = 400
    // with the steel at 10 per mille; the 20 strips give Md = 250.3 kNm
    // (250.5 integrated finely): Mf/Md = 200 / 250.3 = 0.80. Torsion: the
    // cage 10 + 2 x 35 = 80 is wider than 0.2 x 300 = 60, so the wall lies
    // on the stirrup centrelines: W_k = 220, H_k = 520, t = 0.2 x 220 = 44,
    // A_k = 176 x 476 = 83 776; f_c' = 0.6 x 23.8 / 1.4 = 10.2, T_cap =
    // 10.2 x 44 x 83 776 = 37.6 kNm, u = 0.20 + 20 / 37.6 = 0.73. Stirrups:
    // 1000 x 20e6 / (2 x 400 x 83 776) = 298 mm2/m, at 78.5 x 1000 / 298 =
    // 263. Bars: 20e6 x 520 / (2 x 83 776 x 400) = 155 per side (1 Ø20);
    // 20e6 x 220 / (...) = 66 below (the moment relieves the top: 0).
    ShownBoxes boxes;
    BeamModel beam;
    CTTorBDSnittRec* section = beam.AddSection(200.0f, 150.0f, 150.0f, 20.0f);
    ASSERT_NE(section, nullptr);
    EXPECT_FLOAT_EQ(section->GetFloat(KS_MOMENT), -200.0f); // kept as the engine counts it
    beam.Choose({BB_MINIMUM, BB_CAPACITY, BB_TORSION});
    EXPECT_EQ(beam.model.Calculate(), QS_CALC_MINIMUM | QS_CALC_CAPACITY | QS_CALC_TORSION);
    // "Kontrollere": nothing is designed.
    EXPECT_EQ(beam.model.Options()->GetInt(BB_REQUIRED), 0);

    const CBTKapBDResult* capacity = section->GetResult();
    ASSERT_NE(capacity, nullptr);
    EXPECT_EQ(Shown(capacity, KR_MOMENT_UTIL), "0,80");
    EXPECT_NEAR(std::fabs(capacity->GetFloat(KR_MOMENT_CAPACITY)), 250.3, 0.3);
    EXPECT_EQ(Shown(capacity, KR_STEEL_STRAIN), "10,00");
    EXPECT_EQ(Shown(capacity, KR_STRUT_UTIL), "0,20");
    EXPECT_EQ(Shown(capacity, KR_SHEAR_UTIL), "0,61");
    EXPECT_EQ(Shown(capacity, KR_REQUIRED_STIRRUPS), "306");

    const CBTTorResult* torsion = section->GetTorsionResult();
    ASSERT_NE(torsion, nullptr);
    const struct {
        int field;
        const char* shown;
    } rows[] = {{TR_STRUT_UTIL, "0,73"},  {TR_SIDE_AREA, "155"},       {TR_SIDE_BARS, "1"},
                {TR_BOTTOM_AREA, "66"},   {TR_BOTTOM_BARS, "1"},       {TR_TOP_AREA, "0"},
                {TR_TOP_BARS, "0"},       {TR_STIRRUP_AREA, "298"},    {TR_STIRRUP_SPACING, "263"},
                {TR_LARGEST_SPACING, "263"}};
    for (const auto& row : rows)
        EXPECT_EQ(Shown(torsion, row.field), row.shown) << row.field;
    // The centreline wall: T_cap from the utilisation.
    const double tcap = 20.0 / (torsion->GetFloat(TR_STRUT_UTIL) - capacity->GetFloat(KR_STRUT_UTIL));
    EXPECT_NEAR(tcap, 0.6 * 23.8 / 1.4 * 44.0 * 83776.0 / 1e6, 0.05);
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST(Calculation, AnExceededCapacityIsToldOncePerRun)
{
    ShownBoxes boxes;
    BeamModel beam;
    CTTorBDSnittRec* first = beam.AddSection(300.0f, 150.0f, 150.0f, 0.0f);
    beam.AddSection(300.0f, 150.0f, 150.0f, 0.0f);
    beam.Choose({BB_CAPACITY});
    EXPECT_EQ(beam.model.Calculate(), QS_CALC_CAPACITY);
    EXPECT_EQ(Shown(first->GetResult(), KR_MOMENT_UTIL), "1,20");
    EXPECT_TRUE(first->GetResult()->IsAboveOneValue(KR_MOMENT_UTIL));
    EXPECT_EQ(boxes.Count(kMomentExceeded), 1);
    // Every run may tell it once more.
    EXPECT_EQ(beam.model.Calculate(), QS_CALC_CAPACITY);
    EXPECT_EQ(boxes.Count(kMomentExceeded), 2);
}

TEST(Calculation, TorsionOnTheOuterWall)
{
    // Stirrups Ø8 at 20: the cage 48 lies within the wall g = 60. Without
    // shear the test 20e6 / (10.2 x 60 x 240 x 540) = 0.25 <= 0.4 keeps the
    // outer wall: t = 60, A_k = 129 600, T_cap = 79.3 kNm, u = 0.25; ATb =
    // 20e9 / (2 x 400 x 129 600) = 193, ATS = 20e6 x 600 / (2 x 129 600 x
    // 400) = 116.
    ShownBoxes boxes;
    BeamModel beam;
    beam.SetStirrups(8.0f, 20.0f, 200.0f);
    CTTorBDSnittRec* section = beam.AddSection(200.0f, 0.0f, 0.0f, 20.0f);
    beam.Choose({BB_CAPACITY, BB_TORSION});
    EXPECT_EQ(beam.model.Calculate(), QS_CALC_CAPACITY | QS_CALC_TORSION);
    const CBTTorResult* torsion = section->GetTorsionResult();
    EXPECT_EQ(Shown(torsion, TR_STRUT_UTIL), "0,25");
    EXPECT_EQ(Shown(torsion, TR_STIRRUP_AREA), "193");
    EXPECT_EQ(Shown(torsion, TR_SIDE_AREA), "116");
    EXPECT_NEAR(20.0 / torsion->GetFloat(TR_STRUT_UTIL), 0.6 * 23.8 / 1.4 * 60.0 * 129600.0 / 1e6, 0.1);
}

TEST(Calculation, TorsionWithoutMomentGivesNothing)
{
    ShownBoxes boxes;
    BeamModel beam;
    CTTorBDSnittRec* section = beam.AddSection(200.0f, 150.0f, 150.0f, 0.0f);
    beam.Choose({BB_CAPACITY, BB_TORSION});
    EXPECT_EQ(beam.model.Calculate(), QS_CALC_CAPACITY | QS_CALC_TORSION);
    const CBTTorResult* torsion = section->GetTorsionResult();
    for (const int field : {TR_SIDE_AREA, TR_BOTTOM_AREA, TR_TOP_AREA, TR_STIRRUP_AREA, TR_STIRRUP_SPACING,
                            TR_LARGEST_SPACING})
        EXPECT_EQ(torsion->GetFloat(field), 0.0f) << field;
    for (const int field : {TR_SIDE_BARS, TR_BOTTOM_BARS, TR_TOP_BARS})
        EXPECT_EQ(torsion->GetInt(field), 0) << field;
    // The utilisation is that of the shear alone.
    EXPECT_FLOAT_EQ(torsion->GetFloat(TR_STRUT_UTIL), section->GetResult()->GetFloat(KR_STRUT_UTIL));
}

TEST(Calculation, TorsionBarsCountWithTheAllowance)
{
    // A side area of 1.01 bar areas takes 1 bar, one of 1.03 bar areas 2:
    // the count is the whole part of A / a + 0.98. The side area stays
    // 155.2 mm2 while the bottom bars give the bar area.
    ShownBoxes boxes;
    BeamModel beam;
    CTTorBDSnittRec* section = beam.AddSection(200.0f, 150.0f, 150.0f, 20.0f);
    beam.Choose({BB_CAPACITY, BB_TORSION});
    ASSERT_EQ(beam.model.Calculate(), QS_CALC_CAPACITY | QS_CALC_TORSION);
    const double side = section->GetTorsionResult()->GetFloat(TR_SIDE_AREA);
    const struct {
        double bars;
        int expected;
    } cases[] = {{1.01, 1}, {1.03, 2}, {2.01, 2}, {2.03, 3}};
    auto* group = dynamic_cast<CBTArmSQvRec*>(beam.model.List(CM_LIST_GIVEN_BOTTOM)->GetAt(0));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bars);
        const double diameter = std::sqrt(side / c.bars / (std::numbers::pi / 4.0));
        group->PutFloat(static_cast<float>(diameter), BA_DIAMETER);
        ASSERT_EQ(beam.model.Calculate(), QS_CALC_CAPACITY | QS_CALC_TORSION);
        EXPECT_EQ(section->GetTorsionResult()->GetInt(TR_SIDE_BARS), c.expected);
    }
}

TEST(Calculation, TorsionJustAboveItsCapacityIsToldOnce)
{
    ShownBoxes boxes;
    BeamModel beam;
    CTTorBDSnittRec* first = beam.AddSection(200.0f, 150.0f, 150.0f, 20.0f);
    CTTorBDSnittRec* second = beam.AddSection(200.0f, 150.0f, 150.0f, 20.0f);
    beam.Choose({BB_CAPACITY, BB_TORSION});
    ASSERT_EQ(beam.model.Calculate(), QS_CALC_CAPACITY | QS_CALC_TORSION);
    const double shear = first->GetResult()->GetFloat(KR_STRUT_UTIL);
    const double tcap = 20.0 / (first->GetTorsionResult()->GetFloat(TR_STRUT_UTIL) - shear);
    // Just below 1: nothing; just above: once for both sections.
    for (const double util : {0.9995, 1.0005}) {
        SCOPED_TRACE(util);
        for (CTTorBDSnittRec* section : {first, second})
            section->PutFloat(static_cast<float>((util - shear) * tcap), KS_TORSION);
        ASSERT_EQ(beam.model.Calculate(), QS_CALC_CAPACITY | QS_CALC_TORSION);
        EXPECT_NEAR(first->GetTorsionResult()->GetFloat(TR_STRUT_UTIL), util, 0.0002);
        EXPECT_EQ(boxes.Count(kStrutsExceeded), util > 1.0 ? 1 : 0);
    }
    EXPECT_TRUE(first->GetTorsionResult()->IsAboveOneValue(TR_STRUT_UTIL));
}

TEST(Calculation, TorsionThatCannotBeCheckedIsToldAndStops)
{
    // A cage as wide as the web leaves the wall no core (A_k = 0); a beam
    // without stirrups or without bottom bars has nothing to check with.
    const struct {
        const char* what;
        void (*change)(BeamModel&);
        const char* message;
    } cases[] = {
        {"cage as wide as the web", [](BeamModel& b) { b.SetStirrups(10.0f, 145.0f, 200.0f); },
         "Bøylene ligger for nær midten av tverrsnittet. Torsjonskontrollen kan ikke utføres."},
        {"cage wider than the web", [](BeamModel& b) { b.SetStirrups(10.0f, 200.0f, 200.0f); },
         "Bøylene ligger for nær midten av tverrsnittet. Torsjonskontrollen kan ikke utføres."},
        {"no stirrup", [](BeamModel& b) { b.model.run->GetStirrupList()->RemoveAll(); },
         "Torsjonskontrollen trenger bøyler og underkantarmering."},
        {"no bottom group",
         [](BeamModel& b) { b.model.List(CM_LIST_GIVEN_BOTTOM)->RemoveAll(); },
         "Torsjonskontrollen trenger bøyler og underkantarmering."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShownBoxes boxes;
        BeamModel beam;
        CTTorBDSnittRec* section = beam.AddSection(-100.0f, 150.0f, 150.0f, 20.0f);
        c.change(beam);
        beam.Choose({BB_TORSION});
        EXPECT_EQ(beam.model.Calculate(), 0);
        EXPECT_EQ(boxes.Count(c.message), 1);
        for (int field = TR_STRUT_UTIL; field <= TR_LARGEST_SPACING; ++field)
            EXPECT_TRUE(std::isfinite(section->GetTorsionResult()->GetFloat(field))) << field;
    }
}

TEST(Calculation, TheNMDiagramBeginsAtTheAxialCapacity)
{
    // A column 400 x 400 of B30 with fsk 500, lk 0, 4 Ø20 in each face
    // (2513.3 mm2), checked as given. At its axial capacity the section is
    // squeezed to at least 2 per mille all over: the concrete at fcd =
    // 23.8 / 1.4 = 17.0 on 160000 - 2513.3 mm2, the bars at 500 / 1.25 =
    // 400 = 200000 x 0.002: Nmax = 2677.3 + 1005.3 = 3682.6 kN, where the
    // moment capacity is nil.
    ShownBoxes boxes;
    SectModel column(SK_RECT_COLUMN);
    CBMatQvRec* material = column.run->GetMaterial();
    ASSERT_TRUE(SectModel::Type(material, BM_B_CLASS, 30.0f));
    ASSERT_TRUE(SectModel::Type(material, BM_FSK, 500.0f));
    ASSERT_TRUE(SectModel::Type(column.run->GetGeometry(), RS_WIDTH, 400.0f));
    ASSERT_TRUE(SectModel::Type(column.run->GetGeometry(), RS_HEIGHT, 400.0f));
    ASSERT_TRUE(SectModel::Type(column.run->GetMember(), SB_LENGTH, 0.0f));
    ASSERT_NE(column.AddGroup(CM_LIST_GIVEN_BOTTOM, 20.0f, 4.0f, 45.0f), nullptr);
    ASSERT_NE(column.AddGroup(CM_LIST_GIVEN_TOP, 20.0f, 4.0f, 45.0f), nullptr);
    CQvRecord* load = column.AddRow(ST_LIST_CAPACITY_SECTIONS);
    ASSERT_TRUE(SectModel::Type(load, SC_PERMANENT_M, 150.0f));
    ASSERT_TRUE(SectModel::Type(load, SC_PERMANENT_N, -2000.0f));
    ASSERT_TRUE(SectModel::TypeInt(column.Options(), BB_MODE, 1));
    ChooseSteps(column, {BB_CAPACITY, BB_NM});
    ASSERT_EQ(column.Calculate(), QS_CALC_CAPACITY | QS_CALC_NM);

    // The first point is the capacity the section carries (found within
    // half a per cent), with its moment, nearly nil beside the next
    // point's; then 20 steps down to N = 0.
    const CQvRecordList* points = column.run->GetNMList();
    ASSERT_EQ(points->GetCount(), 21);
    const double nmax = points->GetAt(0)->GetFloat(NM_AXIAL);
    EXPECT_LE(nmax, -3682.6 * 0.995);
    EXPECT_GE(nmax, -3682.6 * 1.0005);
    EXPECT_GE(points->GetAt(0)->GetFloat(NM_MOMENT), 0.0f);
    EXPECT_LT(points->GetAt(0)->GetFloat(NM_MOMENT), 0.1f * points->GetAt(1)->GetFloat(NM_MOMENT));
    for (int i = 1; i < points->GetCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(points->GetAt(i)->GetFloat(NM_AXIAL), nmax * (1.0 - 0.05 * i), 0.01);
        EXPECT_GT(points->GetAt(i)->GetFloat(NM_MOMENT), points->GetAt(0)->GetFloat(NM_MOMENT));
    }
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST(Calculation, ASectionWithoutSizesIsToldSo)
{
    // Sizes no field allows, as a file may hold them: the check says the
    // section lacks its geometry (in the section program's tables too),
    // and the run stops before the capacity.
    const struct {
        const char* name;
        float width;
    } cases[] = {{"a width of 0", 0.0f}, {"a negative width", -300.0f}, {"a width without a value", std::nanf("")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShownBoxes boxes;
        BeamModel beam;
        beam.AddSection(200.0f, 150.0f, 150.0f, 0.0f);
        beam.model.run->GetGeometry()->PutFloat(c.width, RT_WIDTH);
        beam.Choose({BB_CAPACITY});
        EXPECT_EQ(beam.model.Calculate(), 0);
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{"Noen staver mangler geometridata."});
    }
}

TEST(Calculation, ANumberFromAFileThatTypingWouldRefuseStopsTheRunBeforeItBegins)
{
    // A beam with its given bars checked and a double wall designed, each
    // damaged in one number of its file: the run shows the value with the
    // field's limits, computes nothing and keeps the state it had (a wall
    // of infinite thickness would place layers of bars without end).
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    const auto beam = [](const std::function<void(SectModel&)>& damage) {
        return [=]() {
            auto made = std::make_unique<BeamModel>();
            made->AddSection(150.0f, 100.0f, 100.0f, 0.0f);
            made->Choose({BB_CAPACITY});
            damage(made->model);
            return StoreModel(made->model);
        };
    };
    const auto wall = [](float thickness) {
        return [=]() {
            WallCalcModel made(SK_DOUBLE_WALL, 200.0f);
            made.AddLoad(-500.0f, 10.0f);
            EXPECT_TRUE(SectModel::TypeInt(made.model.Options(), BB_MODE, 0));
            made.Choose({BB_MINIMUM, BB_CAPACITY});
            made.model.run->GetGeometry()->PutFloat(thickness, VG_THICKNESS);
            return StoreModel(made.model);
        };
    };
    const struct {
        const char* what;
        std::function<std::vector<BYTE>()> file;
        const char* message;
    } cases[] = {
        {"a group of 10^8 bars", beam([](SectModel& m) { m.List(CM_LIST_GIVEN_BOTTOM)->GetAt(0)->PutInt(100000000, BA_BARS); }),
         "Noen inndata har en verdi som ikke er tillatt (100000000).\nGrensene for gyldige verdier er 1 og 20."},
        {"stirrups of 10^9 legs",
         beam([](SectModel& m) { m.run->GetStirrupList()->GetFirstStirrup()->PutInt(1000000000, BQ_LEGS); }),
         "Noen inndata har en verdi som ikke er tillatt (1000000000).\nGrensene for gyldige verdier er 2 og 4."},
        // The section's own check of its sizes comes first.
        {"a height that is no number", beam([](SectModel& m) { m.run->GetGeometry()->PutFloat(nan, RT_HEIGHT); }),
         "Noen staver mangler geometridata."},
        {"a stirrup yield strength that is no number",
         beam([](SectModel& m) { m.run->GetMaterial()->PutFloat(nan, BM_FSKB); }),
         "Noen inndata har en verdi som ikke er tillatt (ikke et tall).\nGrensene for gyldige verdier er 230 og 1700."},
        {"a wall of infinite thickness", wall(inf), "Noen staver mangler geometridata."},
        {"a wall 10^30 mm thick", wall(1e30f), "Noen staver mangler geometridata."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShownBoxes boxes;
        ReadSectModel read(c.file());
        read.doc.SetCalcState(QS_CALC_MINIMUM);
        const std::vector<BYTE> before = StoreModel(read);
        CCalcMessages messages;
        EXPECT_EQ(read.run->RunCalculation(messages), 0);
        EXPECT_TRUE(messages.IsEmpty());
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(boxes.Texts()[0], c.message);
        EXPECT_EQ(read.doc.GetCalcState(), QS_CALC_MINIMUM);
        EXPECT_TRUE(StoreModel(read) == before);
    }
}
