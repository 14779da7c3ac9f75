// The printed tables of the models' result lists: their titles, their
// columns in order (golden text) with the combination by its name, the
// wall's anchor column on rock, the calculation state their tree nodes
// answer, and the punching table's stirrups or bars.
#include "SoilModel.h"

#include "concrete/members/CKGenArmQvRec.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CVrkPrintFile.h"
#include "concrete/plates/CBTArmSkGjRec.h"
#include "concrete/plates/PlateListTypes.h"
#include "platform/base/StringTable.h"
#include "programs/qvsoil/model/CBMatGeotRec.h"
#include "programs/qvsoil/model/CGJordUnderRec.h"
#include "programs/qvsoil/model/CGeoKapBDResult.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "programs/qvsoil/model/CStabilEnveisRec.h"
#include "programs/qvsoil/model/ResultLists.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A combination with its result in the list: B0 1500, e 120, qv 58.7,
// the utilisations 0.47, 0.46 and 0.52, the anchor 12 and the moments.
void AddResult(SoilModel& model, int listType)
{
    // The first combination is reused when the list already holds one and appended only when the
    // list is empty, so a second call on the same model would add another result to the same
    // combination.
    CQvRecord* combination = model.Problem()->GetCombinations()->GetCount() > 0
                                 ? model.Problem()->GetCombinations()->GetAt(0)
                                 : model.Append(ST_LIST_COMBINATIONS);
    combination->PutString("A", 1);
    CQvRecord* result = model.Append(listType);
    // The result points at the combination instead of holding its name. The name "A" in the golden
    // text can therefore appear only if the table follows this pointer.
    result->PutRecordPtr(combination, SR_COMBINATION);
    // The order is that of the field ids from SR_WIDTH upwards, not that of the printed columns.
    // The footing's length 1400 is at index 10 and its second eccentricity -80 at index 11, yet
    // the length is printed right after the width.
    const float values[] = {1500.0f, 120.0f, 58.7f, 125.2f, 0.47f, 0.46f, 0.52f, 12.0f, 36.4f, -108.0f,
                            1400.0f, -80.0f, 130.0f, 0.3f, 20.0f, -90.0f};
    // The ids must be consecutive and span no more than the sixteen values. A field added inside
    // the range needs a value at the matching index, or the loop shifts the later values and reads
    // past the array.
    for (int id = SR_WIDTH; id <= SR_MOMENT_STAB_Z; ++id)
        result->PutFloat(values[id - SR_WIDTH], id);
}

// Prints one list and returns the body text for comparison. The print check is an EXPECT because a
// fatal ASSERT can only be used in a function that returns void.
std::string Printed(SoilModel& model, int listType)
{
    // 0x1FF sets the nine lowest state bits at once, so the same helper serves the different
    // result lists without knowing which bit belongs to which.
    model.doc.SetCalcState(0x1FF);
    TestPrintFile file(model);
    EXPECT_TRUE(PrintResultList(model.List(listType), *file));
    return PrintedBody(*file);
}

// Sets the kind of the first foundation soil, which the model must already have. A failed ASSERT
// here leaves only this helper, and the calling test runs on.
void ChangeSoil(SoilModel& model, int kind)
{
    CQvRecord* soil = model.List(GT_LIST_FOUNDATION_SOIL)->GetAt(0);
    ASSERT_TRUE(SoilModel::TypeInt(soil, GJ_KIND, kind));
}

} // namespace

TEST(ResultListPrint, TheStabilityAndBearingTablesOfTheModels)
{
    // Each text holds the title, the headings and the first values. Rock changes the wall's tables
    // in two ways: Qb(kN) is added after the moments in the stability table, but takes the place
    // of Sg in the bearing table. The footing adds L0 and the columns of its second direction.
    const struct {
        int model;
        int soil;
        int list;
        const char* text;
    } cases[] = {
        {GT_MODEL_WALL, GJ_SAND, GT_LIST_STABILITY_CHECKS,
         "1.\nSTABILITET\nKomb\nB0(mm)\nqv(kN/m2)\nSm\nMvZ (kNm)\nMsZ (kNm)\nA\n1 500\n"},
        {GT_MODEL_WALL, GJ_ROCK, GT_LIST_STABILITY_CHECKS,
         "1.\nSTABILITET\nKomb\nB0(mm)\nqv(kN/m2)\nSm\nMvZ (kNm)\nMsZ (kNm)\nQb(kN)\nA\n1 500\n"},
        {GT_MODEL_WALL, GJ_SAND, GT_LIST_BEARING,
         "1.\nGRUNNBRUDD\nKomb\nB0(mm)\nEksX (mm)\nqv(kN/m2)\nSv(kN/m2)\nSg\nSh\nA\n1 500\n120\n"},
        {GT_MODEL_WALL, GJ_ROCK, GT_LIST_BEARING,
         "1.\nGRUNNBRUDD\nKomb\nB0(mm)\nEksX (mm)\nqv(kN/m2)\nSv(kN/m2)\nQb(kN)\nSh\nA\n1 500\n120\n"},
        {GT_MODEL_STRIP, GJ_SAND, GT_LIST_STABILITY_CHECKS,
         "1.\nSTABILITET\nKomb\nB0(mm)\nqv(kN/m2)\nSm\nMvZ (kNm)\nMsZ (kNm)\nA\n1 500\n"},
        {GT_MODEL_STRIP, GJ_CLAY, GT_LIST_BEARING,
         "1.\nGRUNNBRUDD\nKomb\nB0(mm)\nEksX (mm)\nqv(kN/m2)\nSvb(kN/m2)\nSg\nSh\nA\n1 500\n120\n"},
        {GT_MODEL_FOOTING, GJ_SAND, GT_LIST_STABILITY_CHECKS,
         "1.\nSTABILITET\nKomb\nB0(mm)\nL0(mm)\nqv(kN/m2)\nSm\nSmX\nMvZ (kNm)\nMsZ (kNm)\nMvX (kNm)\nMsX (kNm)\nA\n1 500\n"
         "1 400\n"},
        {GT_MODEL_FOOTING, GJ_SAND, GT_LIST_BEARING,
         "1.\nGRUNNBRUDD\nKomb\nB0(mm)\nL0(mm)\nEksX (mm)\nEksZ (mm)\nqv(kN/m2)\nSvb(kN/m2)\nSvl(kN/m2)\nSg\nSh\nA\n1 500\n"
         "1 400\n120\n-80\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.model) + "/" + std::to_string(c.soil) + "/" + std::to_string(c.list));
        // A new model for each case keeps soil, combination and results of one case out of the
        // next. The soil is set before printing because the wall's columns depend on it.
        SoilModel model(c.model);
        ChangeSoil(model, c.soil);
        AddResult(model, c.list);
        const std::string body = Printed(model, c.list);
        // Only the beginning of the body is compared, as far as the golden text goes, so the
        // values after it are not checked. A body that is too short gives a shorter substring and
        // fails, and the whole body is shown.
        EXPECT_EQ(body.substr(0, std::string(c.text).size()), c.text) << body;
    }
}

TEST(ResultListPrint, TheCapacityTablesNameTheWallsPartsAndTheFootingsDirections)
{
    // The texts stop after the third line, the only heading that differs: Del for the wall,
    // Retning for the footing and the strip. The shared headings are joined on below.
    const struct {
        int model;
        const char* text;
    } cases[] = {
        {GT_MODEL_WALL, "0.1\nKapasitetsutnyttelse for støttemur\nDel\n"},
        {GT_MODEL_FOOTING, "0.1\nKapasitetsutnyttelse for fundament\nRetning\n"},
        {GT_MODEL_STRIP, "0.1\nKapasitetsutnyttelse for fundament\nRetning\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        SoilModel model(c.model);
        CQvRecord* result = model.Append(GT_LIST_CAPACITY);
        result->PutString("X", GKB_PART);
        result->PutFloat(850.0f, GKB_POSITION);
        const std::string expected = std::string(c.text) +
                                     "Snitt\nM+(kNm/m)\nM-(kNm/m)\nT(kN/m)\nTred(kN/m)\nUu\nAu(mm2/m)\nUo\nAo(mm2/m)\nUs\n"
                                     "X\n850\n";
        const std::string body = Printed(model, GT_LIST_CAPACITY);
        EXPECT_EQ(body.substr(0, expected.size()), expected) << body;
    }
}

TEST(ResultListPrint, TheCrackTableShowsEachValueUnderItsHeading)
{
    // The wall section "Mur 400" of the issue: c1/c2 1,00 and Eps.cs
    // -0,50, with a value of its own in every other column.
    SoilModel model(GT_MODEL_WALL);
    CQvRecord* result = model.Append(GT_LIST_CRACKS);
    result->PutString("Mur", GRB_PART);
    // The values follow the field ids, and the table prints them in another order: 0.64 is sixth
    // here but stands ninth after the name, under wk/wd, and the last value 1.0 comes before wd.
    // Different numbers make a swapped column show.
    const float values[] = {400.0f, -12.5f, -3.5f, 180.0f, 0.21f, 0.64f, 0.19f, 0.3f, -0.5f, 1.0f};
    for (int id = GRB_POSITION; id <= GRB_COVER_RATIO; ++id)
        result->PutFloat(values[id - GRB_POSITION], id);
    const std::string expected = "RISSKONTROLL\nDel\nSnitt\nMg (kN)\nMp (kN)\nsrk (mm)\nw0k (mm)\nw1k (mm)\n"
                                 "c1/c2\nwd (mm)\nwk/wd\nEps.cs\n"
                                 "Mur\n400\n12,5\n3,5\n180\n0,21\n0,19\n1,00\n0,3\n0,64\n-0,50\n";
    const std::string body = Printed(model, GT_LIST_CRACKS);
    EXPECT_EQ(body.substr(0, expected.size()), expected) << body;
}

TEST(ResultListPrint, TheColumnTable)
{
    SoilModel model(GT_MODEL_FOOTING);
    CQvRecord* result = model.Append(GT_LIST_COLUMN_CAPACITY);
    // One value is enough to give the list a record to print. The golden text ends with the last
    // heading, so the 12.5 itself is not compared.
    result->PutFloat(12.5f, GKS_PERMANENT_M);
    const std::string expected =
        "0.1\nKapasitetsutnyttelser for søylen\nRetning\nMg(kNm)\nMp(kNm)\nNg(kN)\nNp(kN)\nMe(kNm)\nMt(kNm)\nUs\n";
    const std::string body = Printed(model, GT_LIST_COLUMN_CAPACITY);
    EXPECT_EQ(body.substr(0, expected.size()), expected) << body;
}

TEST(ResultListPrint, TheCalculationStateOfTheResultNodes)
{
    const struct {
        int list;
        int bit;
    } cases[] = {{GT_LIST_BEARING, GT_STATE_BEARING},
                 {GT_LIST_COLUMN_CAPACITY, GT_STATE_COLUMN},
                 {GT_LIST_PUNCHING, GT_STATE_PUNCHING},
                 {GT_LIST_CAPACITY, GT_STATE_CAPACITY}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        SoilModel model(GT_MODEL_FOOTING);
        CQvRecordList* list = model.List(c.list);
        // A bearing result is added together with its combination, while a blank record is enough
        // for the other three lists.
        if (c.list == GT_LIST_BEARING)
            AddResult(model, c.list);
        else
            model.Append(c.list);
        // Clearing just the list's own bit must give 0 although the other eight are set, which
        // shows that the node looks at that bit and not at the state as a whole.
        model.doc.SetCalcState(0x1FF & ~c.bit);
        EXPECT_EQ(list->GetViewCalcState(nullptr), 0);
        model.doc.SetCalcState(0x1FF);
        EXPECT_NE(list->GetViewCalcState(nullptr), 0);
    }
    // An empty bearing list answers 0 with every bit.
    SoilModel model(GT_MODEL_WALL);
    model.doc.SetCalcState(0x1FF);
    EXPECT_EQ(model.List(GT_LIST_BEARING)->GetViewCalcState(nullptr), 0);
}

TEST(ResultListPrint, ThePunchingTablesOfADirectionCountStirrupsOrBars)
{
    // Shear type 0 means stirrups, and both 1 and 2 mean bars. The title depends on the list alone
    // and stays the same when the type changes.
    const struct {
        int list;
        int shearType;
        UINT title;
        bool stirrups;
    } cases[] = {{GT_LIST_PUNCHING_1054, 0, 1892, true},
                 {GT_LIST_PUNCHING_1054, 1, 1892, false},
                 {CP_LIST_PUNCHING_SUMMARY, 0, 1891, true},
                 {CP_LIST_PUNCHING_SUMMARY, 2, 1891, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.list) + "/" + std::to_string(c.shearType));
        SoilModel model(GT_MODEL_FOOTING);
        CBMatGeotRec* material = model.Problem()->GetMaterial();
        // Each punching list takes its shear type from the bottom reinforcement of one direction:
        // list 1054 from Z, the summary from X. Setting the type on the wrong direction would
        // leave the list's answer unchanged.
        const int dataList = c.list == GT_LIST_PUNCHING_1054 ? GT_LIST_BOTTOM_Z : GT_LIST_BOTTOM_X;
        material->GetReinforcementDataForList(dataList)->PutInt(c.shearType, 9);
        // The list is asked without any record in it, so title and stirrups must come from the
        // reinforcement data and not from results. The cast also stops the test if the list has
        // another class.
        auto* list = dynamic_cast<CFundGjennomGeoList*>(model.List(c.list));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetTitle(), c.title);
        EXPECT_EQ(list->HasStirrups(), c.stirrups);
    }
}

TEST(ResultListPrint, ThePunchingTablesNameTheirColumns)
{
    SoilModel model(GT_MODEL_FOOTING);
    // Type 1 selects bars, so the golden text below holds the headings of the bar variant. The X
    // direction is the one the summary list reads.
    model.Problem()->GetMaterial()->GetReinforcementDataForList(GT_LIST_BOTTOM_X)->PutInt(1, 9);
    // The common values live in a list of their own, yet only the summary is printed below. Its
    // print must bring this table along, and put it first.
    CQvRecord* common = model.Append(GT_LIST_PUNCHING_1055);
    common->PutFloat(16.0f, PS_DIAMETER);
    CQvRecord* section = model.Append(CP_LIST_PUNCHING_SUMMARY);
    section->PutString("1 * d, høyre", PS_NAME);
    // The position is printed before the name, so 600 stands under Avst and the section's name
    // under Snitt.
    section->PutFloat(600.0f, PS_POSITION);
    // The common values of the direction, then per control section; a
    // heading with a unit has it on its second line.
    const std::string expected = "0.1\nGjennomlokking X-retn.\n"
                                 "Ø (mm)\nalfa\nFvcd1\nFvcd0\nFvccd\nUst\nAslMax\nFvcdMax\n"
                                 "(grader)\n(kN/m)\n(kN/m)\n(kN/m)\n(mm2/m)\n(kN/m)\n"
                                 "16\n0\n0\n0\n0\n0,00\n0\n0\n"
                                 "0.1.1\nKapasitetsutnyttelse for gjennomlokking\n"
                                 "Avst\nSnitt \nn\nAsv\nVf\nUss\nLeff\nAsv1\nAsl\n"
                                 "(stk)\n(mm2/side)\n(kN/m)\n(mm)\n(mm2/m)\n(mm2/m)\n"
                                 "600\n1 * d, høyre\n";
    const std::string body = Printed(model, CP_LIST_PUNCHING_SUMMARY);
    EXPECT_EQ(body.substr(0, expected.size()), expected) << body;
    // Each column explains itself in the program's words.
    for (const UINT text : {1324u, 3500u, 3508u, 3512u, 3516u, 3520u, 3524u, 3528u, 3544u, 3548u, 3552u, 3556u,
                            3560u, 3564u, 3568u, 3572u})
        EXPECT_FALSE(LoadStringText(text).IsEmpty()) << text;
}
