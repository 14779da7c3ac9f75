// The printout of a geotechnics document: the sections the print contents
// choose, the result sections only after their calculation step, the
// column and punching sections only for the rectangular footing, the
// remarks always, and the status text of each section.
#include "SoilModel.h"
#include "WallModel.h"

#include "framework/model/CVrkPrintFile.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CGeotekUtsRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/ResultLists.h"
#include "programs/qvsoil/model/SoilListTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<UINT> g_status;

void Choose(SoilModel& model, std::initializer_list<int> fields)
{
    CGeotekUtsRec* contents = model.run->GetPrintContents();
    for (int id = 0; id < GU_FIELD_COUNT; ++id)
        contents->PutBool(std::find(fields.begin(), fields.end(), id) != fields.end() ? 1 : 0, id);
}

std::string Body(SoilModel& model, int state)
{
    model.doc.SetCalcState(state);
    const std::unique_ptr<CVrkPrintFile> file(model.run->GetPrintContents()->WritePrintout(model.doc));
    return PrintedBody(*file);
}

// The remarks of the model alone, as the printout ends.
std::string RemarksOnly(SoilModel& model)
{
    TestPrintFile file(model);
    model.Problem()->PrintRemarks(*file);
    return PrintedBody(*file);
}

// A calculated wall with a stability and a bearing combination.
struct CalculatedWall : WallModel {
    CalculatedWall()
    {
        AddCombination(GT_COMBINATION_STABILITY);
        AddCombination(GT_COMBINATION_BEARING);
        EXPECT_TRUE(Calculate());
    }
};

} // namespace

TEST(Printout, NoSectionChosenPrintsOnlyTheRemarks)
{
    CalculatedWall wall;
    Choose(wall, {});
    EXPECT_EQ(Body(wall, 0x1ff), RemarksOnly(wall));
}

TEST(Printout, AResultSectionNeedsItsCalculationStep)
{
    CalculatedWall wall;
    const struct {
        int field;
        int step;
        CQvRecordList* list;
    } cases[] = {{GU_STABILITY, 0x002, wall.Problem()->GetStabilityCheckResults()},
                 {GU_BEARING, 0x004, wall.Problem()->GetBearingResults()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        ASSERT_GT(c.list->GetCount(), 0);
        Choose(wall, {c.field});
        EXPECT_EQ(Body(wall, 0x1ff & ~c.step), RemarksOnly(wall));
        // The list prints its values while its step's results are valid.
        wall.doc.SetCalcState(c.step);
        TestPrintFile expected(wall);
        PrintResultList(c.list, *expected);
        wall.Problem()->PrintRemarks(*expected);
        EXPECT_EQ(Body(wall, c.step), PrintedBody(*expected));
    }
}

TEST(Printout, TheColumnAndPunchingSectionsBelongToTheFootingOnly)
{
    CalculatedWall wall;
    Choose(wall, {GU_COLUMN, GU_PUNCHING_TABLES, GU_PUNCHING_FIGURE});
    EXPECT_EQ(Body(wall, 0x1ff), RemarksOnly(wall));
    SoilModel footing(GT_MODEL_FOOTING);
    Choose(footing, {GU_COLUMN});
    EXPECT_NE(Body(footing, 0x1ff).find("KAPASITETSUTNYTTELSE"), std::string::npos);
    // Without the capacity step, no capacity section.
    EXPECT_EQ(Body(footing, 0x1ff & ~0x020).find("KAPASITETSUTNYTTELSE"), std::string::npos);
}

TEST(Printout, TheSectionsComeInTheirOrderEachWithItsStatusText)
{
    CalculatedWall wall;
    Choose(wall, {GU_MATERIAL, GU_DERIVED_MATERIAL, GU_GEOMETRY_TEXT, GU_GEOMETRY_FIGURE, GU_REINFORCEMENT, GU_LOADS,
                  GU_CALCULATED_LOADS, GU_SOIL, GU_STABILITY, GU_BEARING, GU_MINIMUM, GU_CAPACITY_TABLE,
                  GU_CAPACITY_FIGURE, GU_CRACKS});
    g_status.clear();
    CGeotekUtsRec::SetStatusSink([](UINT id) { g_status.push_back(id); });
    const std::string body = Body(wall, 0x1ff);
    CGeotekUtsRec::SetStatusSink(nullptr);
    EXPECT_EQ(g_status, (std::vector<UINT>{5008, 5009, 5011, 1943, 1944, 1945, 1945, 1946, 1947, 1947}));
    const std::size_t geometry = body.find("GEOMETRI");
    const std::size_t loads = body.find("LASTER");
    const std::size_t capacity = body.find("KAPASITETSUTNYTTELSE");
    ASSERT_NE(geometry, std::string::npos);
    ASSERT_NE(loads, std::string::npos);
    ASSERT_NE(capacity, std::string::npos);
    EXPECT_LT(geometry, loads);
    EXPECT_LT(loads, capacity);
    // The remarks close it.
    const std::string remarks = RemarksOnly(wall);
    EXPECT_EQ(body.substr(body.size() - remarks.size()), remarks);
}

TEST(Printout, AFileOfVersion605KeepsTheFootingSectionsOn)
{
    SoilModel footing(GT_MODEL_FOOTING);
    CGeotekUtsRec* contents = footing.run->GetPrintContents();
    footing.doc.m_nDataVersion = 605;
    for (const int field : {GU_COLUMN, GU_PUNCHING_TABLES, GU_PUNCHING_FIGURE}) {
        EXPECT_FALSE(contents->IsFieldInFile(field)) << field;
        EXPECT_TRUE(contents->Wants(field)) << field;
    }
    footing.doc.m_nDataVersion = QV_PROGRAM_VERSION;
}
