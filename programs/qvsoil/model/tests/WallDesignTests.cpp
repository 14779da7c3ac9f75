// The concrete design of the retaining wall and the strip footing: the bars
// generated from the governing design sections, the checks of the members
// with their summaries, and the tables of the bars and of the minimum.
#include "WallModel.h"

#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/testmodel/CRecordingDrawing.h"
#include "programs/qvsoil/model/CGeoKapBDResult.h"
#include "programs/qvsoil/model/CGeotekBerRec.h"
#include "programs/qvsoil/model/CGJordUnderRec.h"
#include "programs/qvsoil/model/CGStripeProblem.h"
#include "programs/qvsoil/model/CLArmSGeoRec.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "platform/testsupport/TestSupport.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The driver's choices: stability, bearing, capacity and cracks, the
// reinforcement computed (mode 0) or checked as given (1).
int RunDriver(SoilModel& model, int mode, bool cracks = true)
{
    CGeotekBerRec* options = model.run->GetOptions();
    const int fields[] = {GB_STABILITY, GB_BEARING, GB_CAPACITY, GB_CRACKS, GB_COLUMN, GB_PUNCHING};
    const int values[] = {1, 1, 1, cracks ? 1 : 0, 0, 0};
    for (int i = 0; i < 6; ++i)
        options->PutBool(values[i], fields[i]);
    options->PutInt(mode, GB_REINFORCEMENT_MODE);
    TestResponder().Reset();
    model.doc.SetCalcState(0);
    return options->Calculate();
}

// The required bars of the type in a section: one group of the diameter
// and spacing.
void SetRequired(CQvTverrElem* section, int type, float diameter, float spacing)
{
    CQvRecordList* groups = *section->GetChildList(type);
    ASSERT_NE(groups, nullptr);
    groups->RemoveAll();
    CQvRecord* group = groups->GetRecordAt(groups->AddTail(nullptr));
    group->PutFloat(diameter, BA_DIAMETER);
    group->PutFloat(spacing, BA_SPACING);
}

// The wall of the hand calculations with a load on its top and one
// combination of each kind, calculated with its reinforcement.
struct CalculatedWall : WallModel {
    CalculatedWall()
    {
        CLastGeoRec* load = AddLoadCase(50.0f, 0.0f, 10.0f, 5.0f);
        for (const int kind : {GT_COMBINATION_CAPACITY, GT_COMBINATION_CRACKS, GT_COMBINATION_STABILITY,
                               GT_COMBINATION_BEARING})
            AddTerm(AddCombination(kind), load, 1.5f, 0.0f);
        state = RunDriver(*this, 0);
        doc.SetCalcState(state);
    }
    CKombGeoRec* Combination(int index) const
    {
        return static_cast<CKombGeoRec*>(Problem()->GetCombinations()->GetAt(index));
    }
    int state = 0;
};

} // namespace

TEST(WallDesign, TheCalculatedWallGetsBarsInEveryFaceAndASummaryPerSection)
{
    CalculatedWall wall;
    const int state = wall.state;
    EXPECT_EQ(state & (GT_STATE_REINFORCEMENT | GT_STATE_MINIMUM | GT_STATE_CAPACITY | GT_STATE_CRACKS),
              GT_STATE_REINFORCEMENT | GT_STATE_MINIMUM | GT_STATE_CAPACITY | GT_STATE_CRACKS)
        << (TestResponder().Texts().empty() ? "" : TestResponder().Texts().back());
    // Base groups run from the cover to B - c; the stem's to H - c and have
    // no anchorage at the top.
    const struct {
        int list;
        float end, endFactor;
    } parts[] = {{GT_LIST_BASE_BOTTOM, 2000.0f, 0.3f},
                 {GT_LIST_BASE_TOP, 2000.0f, 0.3f},
                 {GT_LIST_STEM_BACK, 3000.0f, 0.0f},
                 {GT_LIST_STEM_FRONT, 3000.0f, 0.0f}};
    for (const auto& part : parts) {
        SCOPED_TRACE(part.list);
        CQvRecordList* list = wall.List(part.list);
        ASSERT_GT(list->GetCount(), 0);
        CQvRecord* group = list->GetAt(0);
        const float cover = wall.Problem()->GetCoverForListType(part.list);
        EXPECT_EQ(group->GetFloat(LA_COVER), cover);
        EXPECT_EQ(group->GetFloat(LA_START), CLArmSGeoRec::RoundStart(cover));
        EXPECT_EQ(group->GetFloat(LA_END), CLArmSGeoRec::RoundEnd(part.end - cover));
        EXPECT_EQ(group->GetFloat(LA_START_FACTOR), 0.3f);
        EXPECT_EQ(group->GetFloat(LA_END_FACTOR), part.endFactor);
        EXPECT_EQ(group->GetInt(LA_MARKER), 0);
        EXPECT_GT(group->GetFloat(LA_DIAMETER), 0.0f);
        EXPECT_GT(group->GetFloat(LA_SPACING), 0.0f);
    }
    // One summary per design section: toe at b = 500, heel at a0 + c/2 =
    // 650 + 150, then the stem from 0 again at t + i (H - t)/3.
    std::vector<double> positions;
    for (const CQvRecord* result : RecordsOf<CQvRecord>(wall.Problem()->GetCapacityResults()))
        positions.push_back(result->GetFloat(GKB_POSITION));
    EXPECT_EQ(positions, (std::vector<double>{500, 800, 400, 400 + 2600 / 3.0f, 400 + 5200 / 3.0f}));
    EXPECT_EQ(wall.Problem()->GetCrackResults()->GetCount(), 5);
    EXPECT_EQ(std::string(wall.Problem()->GetCapacityResults()->GetAt(0)->GetString(GKB_PART)), "Såle");
    EXPECT_EQ(std::string(wall.Problem()->GetCapacityResults()->GetAt(2)->GetString(GKB_PART)), "Mur");
}

TEST(WallDesign, APartWithoutADesignSectionNeedsBarsOnlyInTheStemAndNotOnRock)
{
    // b = 0 and b + c = B: neither toe nor heel carries a design section.
    const struct {
        int soil;
        bool designed;
    } cases[] = {{GJ_SAND, false}, {GJ_CLAY, false}, {GJ_ROCK, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.soil);
        WallModel wall;
        wall.Set(GS_TOE_LENGTH, 0.0f);
        wall.Set(GS_BASE_WIDTH, 300.0f);
        ASSERT_TRUE(SoilModel::TypeInt(wall.Wall()->GetFoundationSoil(), GJ_KIND, c.soil));
        wall.AddCombination(GT_COMBINATION_CAPACITY);
        ASSERT_TRUE(wall.Wall()->BuildStaticsModel());
        EXPECT_EQ(wall.Wall()->GetMember(GS_MEMBER_TOE)->GetStations()->GetCount(), 0);
        EXPECT_EQ(wall.Wall()->GetMember(GS_MEMBER_HEEL)->GetStations()->GetCount(), 0);
        EXPECT_EQ(wall.Wall()->DesignReinforcement(), c.designed);
        EXPECT_EQ(wall.List(GT_LIST_BASE_BOTTOM)->GetCount(), 0);
        EXPECT_EQ(wall.List(GT_LIST_BASE_TOP)->GetCount(), 0);
    }
    // A stem with no height above the base has no section: it fails on
    // rock too.
    WallModel low;
    low.Set(GS_HEIGHT, 400.0f);
    ASSERT_TRUE(SoilModel::TypeInt(low.Wall()->GetFoundationSoil(), GJ_KIND, GJ_ROCK));
    ASSERT_TRUE(low.Wall()->BuildStaticsModel());
    EXPECT_EQ(low.Wall()->GetMember(GS_MEMBER_STEM)->GetStations()->GetCount(), 0);
    EXPECT_FALSE(low.Wall()->DesignReinforcement());
}

TEST(WallDesign, TheGoverningSectionIsTheOneWithTheMostRequiredSteel)
{
    // Two base sections: the heel's needs more bottom steel than the
    // toe's; nothing is required on top.
    WallModel wall;
    ASSERT_TRUE(wall.Wall()->BuildStaticsModel());
    CQvTverrElem* toe = wall.Wall()->GetMember(GS_MEMBER_TOE)->GetStation(0);
    CQvTverrElem* heel = wall.Wall()->GetMember(GS_MEMBER_HEEL)->GetStation(0);
    ASSERT_NE(toe, nullptr);
    ASSERT_NE(heel, nullptr);
    SetRequired(toe, CM_LIST_REQUIRED_BOTTOM, 12.0f, 200.0f);
    SetRequired(heel, CM_LIST_REQUIRED_BOTTOM, 16.0f, 248.0f);
    for (CQvTverrElem* section : {toe, heel})
        (*section->GetChildList(CM_LIST_REQUIRED_TOP))->RemoveAll();
    const PartBars bottom = wall.Wall()->GetPartBars()[0];
    const PartBars top = wall.Wall()->GetPartBars()[1];
    CGStotteProblem* problem = wall.Wall();
    ASSERT_EQ(problem->GenerateBarList(bottom), BarListGeneration::Generated);
    CQvRecordList* list = wall.List(GT_LIST_BASE_BOTTOM);
    ASSERT_EQ(list->GetCount(), 1);
    // 16 mm at 248 is stored as 240 (rounded down to whole tens).
    EXPECT_EQ(list->GetAt(0)->GetFloat(LA_DIAMETER), 16.0f);
    EXPECT_EQ(list->GetAt(0)->GetFloat(LA_SPACING), 240.0f);
    // A required list without groups gives an empty list, and succeeds.
    ASSERT_EQ(problem->GenerateBarList(top), BarListGeneration::Generated);
    EXPECT_EQ(wall.List(GT_LIST_BASE_TOP)->GetCount(), 0);
}

TEST(WallDesign, TheCalculatedStripGetsBarsAcrossAndASummaryPerSection)
{
    SoilModel strip(GT_MODEL_STRIP);
    auto* problem = static_cast<CGStripeProblem*>(strip.Problem());
    const float values[] = {1200.0f, 600.0f, 2.0f, 300.0f, 1000.0f, 0.0f, 400.0f};
    for (int id = SF_WIDTH; id <= SF_THICKNESS; ++id) {
        if (id != SF_KIND)
            problem->PutFloat(values[id - SF_WIDTH], id);
    }
    auto* load = static_cast<CLastGeoRec*>(strip.Append(ST_LIST_LOAD_CASES));
    load->PutFloat(200.0f, LG_N);
    for (const int kind : {GT_COMBINATION_CAPACITY, GT_COMBINATION_CRACKS, GT_COMBINATION_BEARING}) {
        auto* combination = static_cast<CKombGeoRec*>(strip.Append(ST_LIST_COMBINATIONS));
        combination->SetInt(kind, 0, nullptr, KB_KIND);
        CQvRecordList* terms = combination->GetEntries();
        CQvRecord* term = terms->GetRecordAt(terms->AddTail(nullptr));
        term->PutRecordPtr(load, EK_LOAD_CASE);
        term->PutInt(1, EK_CRITERION);
        term->PutFloat(1.5f, EK_MAX_FACTOR);
        term->PutFloat(1.5f, EK_MIN_FACTOR);
        term->PutFloat(1.0f, EK_PSI);
    }
    const int state = RunDriver(strip, 0);
    EXPECT_EQ(state & (GT_STATE_REINFORCEMENT | GT_STATE_CAPACITY | GT_STATE_CRACKS),
              GT_STATE_REINFORCEMENT | GT_STATE_CAPACITY | GT_STATE_CRACKS)
        << (TestResponder().Texts().empty() ? "" : TestResponder().Texts().back());
    ASSERT_GT(strip.List(GT_LIST_BOTTOM_X)->GetCount(), 0);
    CQvRecord* group = strip.List(GT_LIST_BOTTOM_X)->GetAt(0);
    const float cover = problem->GetCoverForListType(GT_LIST_BOTTOM_X);
    EXPECT_EQ(group->GetFloat(LA_END), CLArmSGeoRec::RoundEnd(1200.0f - cover));
    // The wall faces at 450 and 750: one section on each side, the
    // position running on from the left side to the right.
    std::vector<double> positions;
    for (const CQvRecord* result : RecordsOf<CQvRecord>(problem->GetCapacityResults()))
        positions.push_back(result->GetFloat(GKB_POSITION));
    EXPECT_EQ(positions, (std::vector<double>{450, 750}));
    // A strip with the wall at an edge has one section: still bars.
    EXPECT_EQ(problem->GetCrackResults()->GetCount(), 2);
}

TEST(WallDesign, TheFigureLabelsTheChecksThatRan)
{
    CalculatedWall wall;
    const struct {
        int kind;
        int missingBit;
        std::size_t labels, acrossStem;
    } cases[] = {{3, GT_STATE_CAPACITY, 10, 6}, {4, GT_STATE_CRACKS, 5, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        wall.doc.SetCalcState(wall.state);
        CRecordingDrawing drawing;
        ASSERT_TRUE(wall.Wall()->DrawFigure(drawing, c.kind, nullptr));
        const std::vector<CRecordedCall> labels = drawing.CallsOf("DrawArrowLabel");
        ASSERT_EQ(labels.size(), c.labels);
        // The stem's three sections are labelled across it, the base's two
        // along it.
        std::size_t across = 0;
        for (const CRecordedCall& label : labels) {
            across += label.values[1] == label.values[3] ? 1 : 0;
            EXPECT_TRUE(label.text.rfind("Uu = ", 0) == 0 || label.text.rfind("Uo = ", 0) == 0) << label.text;
        }
        EXPECT_EQ(across, c.acrossStem);
        // The first capacity label is the toe's bottom face at its
        // position, its utilisation written with the decimal comma of the
        // result tables.
        if (c.kind == 3) {
            const CQvRecord* toe = wall.Problem()->GetCapacityResults()->GetAt(0);
            CString expected;
            expected.Format("Uu = %.2f", toe->GetFloat(GKB_BOTTOM_USE));
            expected.Replace('.', ',');
            EXPECT_EQ(labels[0].text, std::string(expected));
            EXPECT_EQ(labels[0].values[2], 500.0);
            EXPECT_EQ(labels[0].values[3], 0.0);
        }
        wall.doc.SetCalcState(wall.state & ~c.missingBit);
        drawing.Clear();
        ASSERT_TRUE(wall.Wall()->DrawFigure(drawing, c.kind, nullptr));
        EXPECT_TRUE(drawing.CallsOf("DrawArrowLabel").empty());
    }
}

TEST(WallDesign, TheBandOfACombinationsGroundPressure)
{
    CalculatedWall wall;
    CKombGeoRec* capacity = wall.Combination(0);
    CLastGeoRec* pressure = wall.Problem()->FindCombinationLoadCase(GT_CASE_GROUND_PRESSURE, capacity, true);
    ASSERT_NE(pressure, nullptr);
    ASSERT_GT(pressure->GetLoads()->GetCount(), 0);
    const CStabilEnveisRec* result = wall.ResultOf(capacity);
    ASSERT_NE(result, nullptr);
    ASSERT_GE(result->GetFloat(SR_ECCENTRICITY), 0.0f);
    CRecordingDrawing drawing;
    ASSERT_TRUE(wall.Wall()->DrawFigure(drawing, 6, pressure));
    const std::vector<CRecordedCall> band = drawing.CallsOf("Rectangle");
    ASSERT_EQ(band.size(), 1u);
    // The pressure lies over B0 from the toe.
    EXPECT_EQ(band[0].values[0], 0.0);
    EXPECT_NEAR(band[0].values[2], result->GetFloat(SR_WIDTH), 0.5);
    // A uniform pressure on the heel reaches the heel end.
    auto& uniform = *static_cast<CLastGeoRec*>(wall.Append(ST_LIST_LOAD_CASES));
    uniform.AddLoad(GT_LOAD_UNIFORM, wall.Wall()->GetMember(GS_MEMBER_HEEL), GT_DIRECTION_Y, GT_AXES_GLOBAL, 0.0f,
                    0.0f, -10.0f, -10.0f);
    drawing.Clear();
    ASSERT_TRUE(wall.Wall()->DrawFigure(drawing, 6, &uniform));
    ASSERT_EQ(drawing.CallsOf("Rectangle").size(), 1u);
    EXPECT_NEAR(drawing.CallsOf("Rectangle")[0].values[0], 650.0, 1e-3);
    EXPECT_NEAR(drawing.CallsOf("Rectangle")[0].values[2], 2000.0, 1e-3);
}

TEST(WallDesign, TheBarsAndTheMinimumInThePrintout)
{
    CalculatedWall wall;
    {
        TestPrintFile file(wall);
        ASSERT_TRUE(wall.Wall()->PrintReinforcement(*file));
        const std::string body = PrintedBody(*file);
        // The heading, then the four lists with bars in their order, each
        // numbered as a section of the chapter.
        EXPECT_EQ(body.rfind("1.\nARMERING\n", 0), 0u) << body;
        std::size_t previous = 0;
        for (const char* title : {"1.1\nArmering i underkant såle", "1.2\nArmering i overkant såle",
                                  "1.3\nArmering i bakkant mur", "1.4\nArmering i forkant mur"}) {
            const std::size_t at = body.find(title);
            ASSERT_NE(at, std::string::npos) << title << "\n" << body;
            EXPECT_GT(at, previous) << title;
            previous = at;
        }
    }
    TestPrintFile file(wall);
    ASSERT_TRUE(wall.Wall()->PrintMinimumReinforcement(*file));
    const std::string expected =
        "MINIMUMSARMERING\nDel\nSnitt\nØU(mm)\nccU(mm)\nAsU(mm2/m)\nØO(mm)\nccO(mm)\nAsO(mm2/m)\nSåle\n";
    const std::string body = PrintedBody(*file);
    const std::size_t at = body.find("MINIMUMSARMERING");
    ASSERT_NE(at, std::string::npos) << body;
    EXPECT_EQ(body.substr(at, expected.size()), expected) << body;
}

TEST(WallDesign, TheStripsBarListsAreNumberedAsSectionsOfTheReinforcementChapter)
{
    SoilModel strip(GT_MODEL_STRIP);
    for (const int listType : {GT_LIST_BOTTOM_X, GT_LIST_TOP_X}) {
        auto* group = dynamic_cast<CLArmSGeoRec*>(strip.Append(listType));
        ASSERT_NE(group, nullptr);
        group->SetRoundedFields(12.0f, 0, 50.0f, 200.0f, 0.0f, 1200.0f, 0, 1.0f, 1.0f);
    }
    TestPrintFile file(strip);
    ASSERT_TRUE(strip.Problem()->PrintReinforcement(*file));
    const std::string body = PrintedBody(*file);
    EXPECT_EQ(body.rfind("1.\nARMERING\n", 0), 0u) << body;
    const std::size_t bottom = body.find("1.1\nArmering i underkant bredderetningen\n");
    const std::size_t top = body.find("1.2\nArmering i overkant bredderetningen");
    ASSERT_NE(bottom, std::string::npos) << body;
    ASSERT_NE(top, std::string::npos) << body;
    EXPECT_LT(bottom, top);
    // No number leaves a level out.
    EXPECT_EQ(body.find(".0."), std::string::npos) << body;
}

TEST(WallDesign, TheStripsMinimumTableNamesTheDirectionAndListsTheWall)
{
    SoilModel strip(GT_MODEL_STRIP);
    ASSERT_TRUE(strip.Problem()->BuildStaticsModel());
    ASSERT_TRUE(strip.Problem()->CalculateMinimumReinforcement());
    TestPrintFile file(strip);
    ASSERT_TRUE(strip.Problem()->PrintMinimumReinforcement(*file));
    const std::string expected = "MINIMUMSARMERING\nRetning\nØU(mm)\nccU(mm)\nAsU(mm2/m)\nØO(mm)\nccO(mm)\nAsO(mm2/m)\nX\n";
    const std::string body = PrintedBody(*file);
    const std::size_t at = body.find("MINIMUMSARMERING");
    ASSERT_NE(at, std::string::npos) << body;
    EXPECT_EQ(body.substr(at, expected.size()), expected) << body;
    // "Vegg", on no member, has its row too.
    EXPECT_NE(body.find("\nVegg\n"), std::string::npos) << body;
}
