// The walls in the calculation: the single wall only in compression over
// its whole thickness, the double wall designed from its minimum, walls
// without stirrups, the crack spacing of a wall face, the failures under
// modest strains and the wall's minimum table in the report.
#include "CalcModels.h"

#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/ConcreteStrings.h"
#include "concrete/plates/CBTKapSResult.h"
#include "concrete/plates/CBTRisSResult.h"
#include "concrete/plates/CTKapSSnittRec.h"
#include "concrete/plates/CTRisSSnittRec.h"
#include "programs/qvsect/model/CBVeggTverr.h"
#include "programs/qvsect/model/CMinArmVeggDobbRec.h"
#include "programs/qvsect/model/SectMinimumRecords.h"
#include "programs/qvsect/model/SectStrings.h"
#include "programs/qvsect/model/SectTypes.h"
#include "statics/model/CStavQvElem.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace {

constexpr const char* kWholeCompression =
    "Programmet forutsetter trykk i hele tverrsnittet for enkelarmerte vegger.";

double AreaOf(SectModel& model, int typeId)
{
    auto* list = dynamic_cast<CBTArmStrekk*>(model.List(typeId));
    return list ? list->TotalArea() : 0.0;
}

// A double wall t 200 with Ø10 in the general data, designed.
struct DesignedWall : WallCalcModel {
    DesignedWall() : WallCalcModel(SK_DOUBLE_WALL, 200.0f)
    {
        CKGenArmQvRec* data = model.run->GetGeneralReinforcement();
        EXPECT_TRUE(SectModel::Type(data, GA_BOTTOM_DIAMETER, 10.0f));
        EXPECT_TRUE(SectModel::Type(data, GA_TOP_DIAMETER, 10.0f));
        EXPECT_TRUE(SectModel::TypeInt(model.Options(), BB_MODE, 0));
        Choose({BB_MINIMUM, BB_CAPACITY});
    }
};

} // namespace

TEST(WallCalculation, TheSingleWallTakesOnlyLoadsWithinItsKern)
{
    // t 200, N -500 kN/m: the kern is h/6 = 33.3 mm; M 15 is e = 30 inside
    // it, M 20 is e = 40 outside, in the capacity check, the crack check
    // and the design alike.
    const struct {
        const char* what;
        float moment;
        int step;
        bool design;
        int bits;
    } cases[] = {
        {"capacity, inside", 15.0f, BB_CAPACITY, false, QS_CALC_CAPACITY},
        {"capacity, outside", 20.0f, BB_CAPACITY, false, 0},
        {"cracks, inside", 15.0f, BB_CRACK, false, QS_CALC_CRACK},
        {"cracks, outside", 20.0f, BB_CRACK, false, 0},
        {"design, inside", 15.0f, BB_CAPACITY, true, QS_CALC_REQUIRED | QS_CALC_CAPACITY},
        {"design, outside", 20.0f, BB_CAPACITY, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShownBoxes boxes;
        WallCalcModel wall(SK_SINGLE_WALL, 200.0f);
        ASSERT_NE(wall.model.AddGroup(CM_LIST_GIVEN_BOTTOM, 10.0f, 200.0f, 95.0f), nullptr);
        CQvRecord* load = c.step == BB_CRACK ? wall.AddCrackLoad(-500.0f, c.moment) : wall.AddLoad(-500.0f, c.moment);
        ASSERT_TRUE(SectModel::TypeInt(wall.model.Options(), BB_MODE, c.design ? 0 : 1));
        wall.Choose({c.step});
        EXPECT_EQ(wall.model.Calculate(), c.bits);
        EXPECT_EQ(boxes.Count(kWholeCompression), c.bits ? 0 : 1);
        const CQvRecord* result = load->GetRecordPtr(SC_RESULT);
        ASSERT_NE(result, nullptr);
        if (c.step == BB_CAPACITY && c.bits) {
            EXPECT_GT(result->GetFloat(SR_UTILISATION), 0.0f);
            EXPECT_LT(result->GetFloat(SR_UTILISATION), 1.0f);
        }
        if (c.design && c.bits) {
            EXPECT_GE(AreaOf(wall.model, CM_LIST_GIVEN_BOTTOM), 317.7);
        }
    }
}

TEST(WallCalculation, PureCompressionPassesAtAnyThickness)
{
    for (const float thickness : {120.0f, 200.0f, 600.0f}) {
        SCOPED_TRACE(thickness);
        ShownBoxes boxes;
        WallCalcModel wall(SK_SINGLE_WALL, thickness);
        ASSERT_NE(wall.model.AddGroup(CM_LIST_GIVEN_BOTTOM, 10.0f, 200.0f, thickness / 2.0f - 5.0f), nullptr);
        wall.AddLoad(-300.0f, 0.0f);
        wall.Choose({BB_CAPACITY});
        ASSERT_TRUE(SectModel::TypeInt(wall.model.Options(), BB_MODE, 1));
        EXPECT_EQ(wall.model.Calculate(), QS_CALC_CAPACITY);
        EXPECT_EQ(boxes.Count(kWholeCompression), 0);
    }
}

TEST(WallCalculation, TheDoubleWallIsDesignedFromItsMinimum)
{
    // N -500, M 10: no face in tension (N +- 6 M / h = -500 +- 300), so
    // each face takes A_0 = 159.0 at cc 494, cut to 300: 261.5 mm2/m.
    {
        ShownBoxes boxes;
        DesignedWall wall;
        wall.AddLoad(-500.0f, 10.0f);
        EXPECT_EQ(wall.model.Calculate(), QS_CALC_MINIMUM | QS_CALC_REQUIRED | QS_CALC_CAPACITY);
        for (const int face : {CM_LIST_GIVEN_BOTTOM, CM_LIST_GIVEN_TOP})
            EXPECT_GE(AreaOf(wall.model, face), 261.5) << face;
        EXPECT_TRUE(boxes.Texts().empty());
    }
    // M 40: -500 + 1200 puts the face of the positive moment (the left
    // one, list 254) in tension; it needs 0.25 x 1.3 x 200 000 x 2.65 /
    // 500 = 344.5 at cc 78.5 x 1000 / 344.5 = 228.
    ShownBoxes boxes;
    DesignedWall wall;
    wall.AddLoad(-500.0f, 40.0f);
    EXPECT_EQ(wall.model.Calculate(), QS_CALC_MINIMUM | QS_CALC_REQUIRED | QS_CALC_CAPACITY);
    const CQvRecord* minimum = wall.model.run->GetMinimumReinforcement();
    ASSERT_NE(minimum, nullptr);
    const auto* section = dynamic_cast<CBVeggDobbelTverr*>(wall.model.run->GetCrossSection());
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(Shown(minimum, WD_LEFT_AREA), "345");
    EXPECT_NEAR(minimum->GetFloat(WD_LEFT_AREA), 344.5, 0.05);
    EXPECT_EQ(std::lround(minimum->GetFloat(WD_LEFT_SPACING)), 228);
    EXPECT_NEAR(minimum->GetFloat(WD_RIGHT_AREA), 159.0, 0.05);
    EXPECT_FLOAT_EQ(minimum->GetFloat(WD_LEFT_DIAMETER), 10.0f);
    EXPECT_GE(AreaOf(wall.model, CM_LIST_GIVEN_BOTTOM), 344.5);
    EXPECT_GE(AreaOf(wall.model, CM_LIST_GIVEN_TOP), 261.5);
}

TEST(WallCalculation, ADoubleWallInTensionGetsTheBarsItNeeds)
{
    // N +500 kN/m pulls the wall: the minimum bars yield, and the design
    // adds bars until 500 000 / (500 / 1.25) = 1250 mm2/m carry it.
    ShownBoxes boxes;
    DesignedWall wall;
    wall.AddLoad(500.0f, 0.0f);
    EXPECT_EQ(wall.model.Calculate(), QS_CALC_MINIMUM | QS_CALC_REQUIRED | QS_CALC_CAPACITY);
    EXPECT_GE(AreaOf(wall.model, CM_LIST_GIVEN_BOTTOM) + AreaOf(wall.model, CM_LIST_GIVEN_TOP), 1250.0);
    EXPECT_EQ(boxes.Count("Iterasjonen konvergerer ikke for beskjedne krefter"), 0);
}

TEST(WallCalculation, FailuresUnderModestStrains)
{
    // Limit strain -0.3 per mille (the material section), yield 2.0 per mille.
    const double limit = -0.0003;
    const double yield = 0.002;
    const struct {
        int status;
        double face;
        double steel;
        bool modest;
    } cases[] = {
        {static_cast<int>(IDS_CM_YIELDING_SECTION), 0.001, 0.0008, true},
        {static_cast<int>(IDS_CM_NO_CONVERGENCE), 0.001, 0.0008, true},
        {static_cast<int>(IDS_CM_NO_CONVERGENCE), -0.0002, 0.0001, true},
        {static_cast<int>(IDS_CM_YIELDING_SECTION), 0.015, 0.012, false}, // yielding: more bars help
        {static_cast<int>(IDS_CM_YIELDING_SECTION), 0.001, 0.0025, false},
        {static_cast<int>(IDS_CM_NO_CONVERGENCE), -0.0005, 0.001, false}, // the face within the limit
        {static_cast<int>(IDS_CM_STEEL_STRAIN), 0.001, 0.0008, false},    // another failure
        {static_cast<int>(IDS_CM_NO_TENSION_BARS), 0.001, 0.0008, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.status << " " << c.face << " " << c.steel);
        EXPECT_EQ(CBVeggTverr::IsModestFailure(c.status, c.face, c.steel, limit, yield), c.modest);
    }
}

TEST(WallCalculation, WallsHaveNoStirrups)
{
    ShownBoxes boxes;
    WallCalcModel wall(SK_DOUBLE_WALL, 200.0f);
    ASSERT_NE(wall.model.AddGroup(CM_LIST_GIVEN_BOTTOM, 10.0f, 200.0f, 30.0f), nullptr);
    ASSERT_NE(wall.model.AddGroup(CM_LIST_GIVEN_TOP, 10.0f, 200.0f, 30.0f), nullptr);
    auto* section = dynamic_cast<CBVeggDobbelTverr*>(wall.model.run->GetCrossSection());
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(wall.model.List(CM_LIST_GIVEN_STIRRUPS)->AddTail(nullptr), nullptr);
    EXPECT_EQ(section->SetStirrups(1.0, 100.0), static_cast<int>(IDS_QS_WALL_STIRRUPS));
    EXPECT_EQ(LoadStringText(IDS_QS_WALL_STIRRUPS), "Vegger kan ikke ha bøylearmering...");
    // The shear passes of the capacity check succeed without results.
    CQvRecord* load = wall.AddLoad(-500.0f, 10.0f);
    ASSERT_TRUE(SectModel::Type(load, SC_SHEAR, 100.0f));
    ASSERT_TRUE(SectModel::TypeInt(wall.model.Options(), BB_MODE, 1));
    wall.Choose({BB_CAPACITY});
    EXPECT_EQ(wall.model.Calculate(), QS_CALC_CAPACITY);
    const CQvRecord* result = load->GetRecordPtr(SC_RESULT);
    for (const int field : {SR_REQUIRED_STIRRUPS, SR_SHEAR_UTIL, SR_STRUT_UTIL})
        EXPECT_EQ(result->GetFloat(field), 0.0f) << field;
    EXPECT_GT(result->GetFloat(SR_UTILISATION), 0.0f);
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST(WallCalculation, TheCrackSpacingOfAFaceWithoutCurvature)
{
    // The left face: Ø10 at cc 200 and cover 30, so a = 35; equal strains
    // put the whole thickness in tension: x_t = h = 200 and k = 1. The zone
    // is 2.5 x 35 = 87.5 deep; n = 5 bars per metre give the width min(1000,
    // 15 x 5 x 10) = 750, A_c,ef = min(87 500, 87.5 x 750) = 65 625; the
    // bond perimeter 5 x pi x 10 = 157.1 per metre. With the factor 0.4:
    // s = 1.7 (30 + 0.4 x 65 625 / 157.1) = 335.1; with 1.0 the spacing is
    // bounded by 2 x_t = 400.
    WallCalcModel wall(SK_DOUBLE_WALL, 200.0f);
    ASSERT_NE(wall.model.AddGroup(CM_LIST_GIVEN_BOTTOM, 10.0f, 200.0f, 30.0f), nullptr);
    ASSERT_NE(wall.model.AddGroup(CM_LIST_GIVEN_TOP, 10.0f, 200.0f, 30.0f), nullptr);
    auto* section = dynamic_cast<CBVeggDobbelTverr*>(wall.model.run->GetCrossSection());
    ASSERT_NE(section, nullptr);
    section->SelectBarLists(4);
    CBTToynQvRec& state = section->GetStrainState();
    ASSERT_EQ(state.Setup(section->GetMaterial(), section->GetGeometry(), section->GetBarList(true),
                          section->GetBarList(false), false, false, 0.0, 0.0, 0.0, 0.0, TM_NONE, 0.0),
              0);
    state.SetPlane(0.0005, 0.0);
    EXPECT_NEAR(section->CrackWidth(0, 0.4), 1.7 * (30.0 + 0.4 * 65625.0 / (5.0 * M_PI * 10.0)), 0.05);
    EXPECT_NEAR(section->CrackWidth(0, 1.0), 400.0, 1e-9);
    EXPECT_NEAR(section->CrackWidth(1, 0.4), 1.7 * (30.0 + 0.4 * 65625.0 / (5.0 * M_PI * 10.0)), 0.05);
    // A face without bars gives a finite spacing (bounded by the zone).
    wall.model.List(CM_LIST_GIVEN_TOP)->RemoveAll();
    EXPECT_TRUE(std::isfinite(section->CrackWidth(1, 0.4)));
    state.FreeBuffers();
}

TEST(WallCalculation, ACrackedFaceWithoutBarsIsTold)
{
    // The right face in tension under M -40 kNm/m, but no bars there.
    ShownBoxes boxes;
    WallCalcModel wall(SK_DOUBLE_WALL, 200.0f);
    ASSERT_NE(wall.model.AddGroup(CM_LIST_GIVEN_BOTTOM, 10.0f, 200.0f, 30.0f), nullptr);
    CQvRecord* load = wall.AddCrackLoad(0.0f, -40.0f);
    ASSERT_TRUE(SectModel::TypeInt(wall.model.Options(), BB_MODE, 1));
    wall.Choose({BB_CRACK});
    EXPECT_EQ(wall.model.Calculate(), 0);
    EXPECT_EQ(boxes.Count("Strekkarmering mangler"), 1);
    const CQvRecord* result = load->GetRecordPtr(SC_RESULT);
    EXPECT_FALSE(result->IsCalcStateValid(SW_SPACING));
    EXPECT_EQ(result->GetFloat(SW_SPACING), 0.0f);
}

TEST(WallCalculation, TheWallsMinimumTablePrints)
{
    // List 261 holds the program's wall minimum record, which prints its
    // table; the plain record of the wall section would not.
    const struct {
        int kind;
        const char* heads[5];
    } cases[] = {{SK_DOUBLE_WALL, {"ASV", "ccV", "ØV", "AShV", "cchH"}},
                 {SK_SINGLE_WALL, {"AS", "cc", "Ø", "ASh", "cch"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        WallCalcModel wall(c.kind, 200.0f);
        CQvRecord* minimum = wall.model.run->GetMinimumReinforcement();
        ASSERT_NE(dynamic_cast<ISectMinimum*>(minimum), nullptr);
        auto* section = dynamic_cast<CBVeggTverr*>(wall.model.run->GetCrossSection());
        section->ComputeMinReinforcement(0);
        wall.model.doc.SetCalcState(QS_CALC_MINIMUM);
        SectPrintFile print(wall.model);
        PrintMinimumTable(print.file, *minimum);
        const std::vector<std::string> texts = PrintedTexts(print.file);
        EXPECT_TRUE(HasText(texts, "Minimumsarmering"));
        for (const char* head : c.heads)
            EXPECT_TRUE(HasText(texts, head)) << head;
    }
}

TEST(WallCalculation, ASlenderWallMustBeTakenAsAColumn)
{
    // t 200: i = 57.7 mm; lk 4000 gives lambda 69, and under 500 kN/m the
    // load-dependent slenderness passes 10 (but not 45): the capacity
    // check ends with 20028.
    ShownBoxes boxes;
    WallCalcModel wall(SK_DOUBLE_WALL, 200.0f);
    ASSERT_TRUE(SectModel::Type(wall.model.run->GetMember(), SB_LENGTH, 4000.0f));
    ASSERT_NE(wall.model.AddGroup(CM_LIST_GIVEN_BOTTOM, 10.0f, 200.0f, 30.0f), nullptr);
    ASSERT_NE(wall.model.AddGroup(CM_LIST_GIVEN_TOP, 10.0f, 200.0f, 30.0f), nullptr);
    wall.AddLoad(-500.0f, 5.0f);
    ASSERT_TRUE(SectModel::TypeInt(wall.model.Options(), BB_MODE, 1));
    wall.Choose({BB_CAPACITY});
    EXPECT_EQ(wall.model.Calculate(), 0);
    EXPECT_EQ(boxes.Count("Lastavhengig slankhet > 10. Må regnes som søyle."), 1);
    // Short, it passes.
    ASSERT_TRUE(SectModel::Type(wall.model.run->GetMember(), SB_LENGTH, 1000.0f));
    EXPECT_EQ(wall.model.Calculate(), QS_CALC_CAPACITY);
    EXPECT_EQ(boxes.Count("Lastavhengig slankhet > 10. Må regnes som søyle."), 1);
}
