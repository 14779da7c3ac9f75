// The printout of a geotechnics document: the sections the print contents
// choose, the result sections only after their calculation step, the
// column and punching sections only for the rectangular footing, the
// remarks always, and the status text of each section.
#include "FootingModel.h"
#include "SoilModel.h"
#include "WallModel.h"

#include "framework/model/CQvSpoolReader.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvSpoolOps.h"
#include "platform/base/CFile.h"
#include "programs/qvsoil/model/CGJordMatRec.h"
#include "programs/qvsoil/model/CGJordUnderRec.h"
#include "programs/qvsoil/model/CGStripeProblem.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CGeotekUtsInfo.h"
#include "programs/qvsoil/model/CGeotekUtsRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/CStabilEnveisRec.h"
#include "programs/qvsoil/model/ResultLists.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/CKombQvRec.h"
#include "statics/model/CLastQvRec.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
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

// The records of a print file, its page decorations included.
std::vector<CQvSpoolRecord> Records(CVrkPrintFile& file)
{
    if (!file.IsClosed())
        file.WriteEnd();
    CFile& store = *file.GetFile();
    store.SeekToBegin();
    CQvSpoolReader reader(store);
    std::vector<CQvSpoolRecord> records;
    if (reader.ReadHeader()) {
        CQvSpoolRecord record;
        while (reader.ReadRecord(record))
            records.push_back(record);
    }
    store.SeekToBegin();
    return records;
}

// The texts a record prints.
std::string RecordText(const CQvSpoolRecord& record)
{
    std::string text = record.text.c_str();
    for (const CQvSpoolField& field : record.fields) {
        if (field.kind == 's' && !field.isNull)
            text += field.text.c_str();
    }
    return text;
}

} // namespace

TEST(Printout, TheLayoutOfThePrintContentsShowsEachChoiceInItsColumn)
{
    SoilModel model(GT_MODEL_FOOTING);
    CGeotekUtsRec* contents = model.run->GetPrintContents();
    for (int id = 0; id < GU_FIELD_COUNT; ++id)
        contents->PutBool(id % 3 == 0 ? 1 : 0, id);
    CGeotekUtsInfo layout;
    layout.SetMainSource(model.run);
    for (int column = 0; column < GU_FIELD_COUNT; ++column) {
        SCOPED_TRACE(column);
        int shown = -1;
        ASSERT_TRUE(layout.GetIntCell(shown, column, 0));
        EXPECT_EQ(shown, column % 3 == 0 ? 1 : 0);
    }
    // A choice set through the layout is the record's.
    EXPECT_EQ(layout.SetIntCell(1, kTyped, nullptr, GU_CRACKS, 0), 1);
    EXPECT_TRUE(contents->Wants(GU_CRACKS));
    int shown = -1;
    EXPECT_FALSE(layout.GetIntCell(shown, GU_FIELD_COUNT, 0));
    // Without a run record there is nothing to show.
    layout.SetMainSource(nullptr);
    EXPECT_FALSE(layout.GetIntCell(shown, 0, 0));
}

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

TEST(Printout, TheMinimumTableHasARowWithValuesForEverySectionThatHasAMinimum)
{
    // The footing's column sections have their minimum with the column:
    // only the two directions of the plate print. Every section of the wall
    // and of the strip prints, each row with its name and its values.
    FootingModel footing;
    WallModel wall;
    SoilModel strip(GT_MODEL_STRIP);
    for (const auto& [id, value] : {std::pair{SF_WIDTH, 1200.0f}, std::pair{SF_WALL_POSITION, 600.0f},
                                    std::pair{SF_WALL_THICKNESS, 300.0f}, std::pair{SF_DEPTH, 1000.0f},
                                    std::pair{SF_THICKNESS, 400.0f}})
        strip.Problem()->PutFloat(value, id);
    const struct {
        const char* name;
        SoilModel& model;
        std::size_t columns;
        std::vector<std::string> rows; // empty: every section of the problem
    } cases[] = {{"footing", footing, 7, {"X", "Z"}}, {"wall", wall, 8, {}}, {"strip", strip, 7, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CGeotekProblem* problem = c.model.Problem();
        ASSERT_TRUE(problem->BuildStaticsModel());
        ASSERT_TRUE(problem->CalculateMinimumReinforcement());
        std::vector<std::string> rows = c.rows;
        std::vector<std::string> all;
        for (int i = 0; i < problem->GetGeometries()->GetCount(); ++i)
            all.push_back(problem->GetGeometries()->GetAt(i)->GetFieldText(TG_NAME).c_str());
        if (rows.empty())
            rows = all;
        ASSERT_FALSE(rows.empty());
        TestPrintFile file(c.model);
        ASSERT_TRUE(problem->PrintMinimumReinforcement(*file));
        std::vector<std::string> texts;
        std::istringstream lines(PrintedBody(*file));
        for (std::string line; std::getline(lines, line);)
            texts.push_back(line);
        const auto head = std::find(texts.begin(), texts.end(), "AsO(mm2/m)");
        ASSERT_NE(head, texts.end());
        const std::vector<std::string> cells(head + 1, texts.end());
        // The rows, and nothing after them: no name without its values.
        ASSERT_EQ(cells.size(), rows.size() * c.columns) << ::testing::PrintToString(cells);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            EXPECT_EQ(cells[r * c.columns], rows[r]) << r;
            for (std::size_t k = 1; k < c.columns; ++k) {
                const std::string& value = cells[r * c.columns + k];
                EXPECT_NE(value.find_first_of("0123456789"), std::string::npos) << r << " " << k << " " << value;
                EXPECT_EQ(std::find(all.begin(), all.end(), value), all.end()) << r << " " << k << " " << value;
            }
        }
    }
}

TEST(Printout, EveryHeadingGoesToTheNextPageWithTheLinesAfterIt)
{
    // Each heading stands in a block kept together with what follows it,
    // begun after the last text printed before it.
    CalculatedWall wall;
    FootingModel footing;
    footing.AddTerm(footing.AddCombination(GT_COMBINATION_STABILITY), footing.AddLoadCase(400.0f), 1.5f, 1.5f);
    ASSERT_TRUE(footing.Calculate());
    SoilModel strip(GT_MODEL_STRIP);
    strip.Append(ST_LIST_LOAD_CASES)->PutString("Nyttelast", LCF_NAME);
    strip.Append(ST_LIST_COMBINATIONS)->SetInt(GT_COMBINATION_BEARING, 0, nullptr, KB_KIND);
    const struct {
        const char* name;
        SoilModel& model;
    } cases[] = {{"wall", wall}, {"footing", footing}, {"strip", strip}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Choose(c.model, {GU_MATERIAL, GU_DERIVED_MATERIAL, GU_GEOMETRY_TEXT, GU_GEOMETRY_FIGURE, GU_REINFORCEMENT,
                         GU_LOADS, GU_CALCULATED_LOADS, GU_SOIL, GU_STABILITY, GU_BEARING, GU_MINIMUM,
                         GU_CAPACITY_TABLE, GU_CAPACITY_FIGURE, GU_CRACKS});
        c.model.doc.SetCalcState(0x1ff);
        const std::unique_ptr<CVrkPrintFile> file(c.model.run->GetPrintContents()->WritePrintout(c.model.doc));
        int headings = 0;
        bool kept = false;
        std::vector<std::string> loose;
        for (const CQvSpoolRecord& record : Records(*file)) {
            if (record.op == SPOOL_BEGIN_KEEP)
                kept = true;
            const std::string text = RecordText(record);
            if (text.empty())
                continue;
            if (record.op == SPOOL_HEADING || record.op == SPOOL_HEADING_AT_TAB) {
                ++headings;
                if (!kept)
                    loose.push_back(text);
            }
            kept = false;
        }
        EXPECT_TRUE(loose.empty()) << ::testing::PrintToString(loose);
        // GEOMETRI, its figure, ARMERING, LASTER, the load cases, the
        // combinations, the soils, KAPASITETSUTNYTTELSE...
        EXPECT_GE(headings, 8);
    }
}

TEST(Printout, TheBearingTableShowsTheSlidingUtilisationOnClayAndAnEmptyCellOnSand)
{
    // Sand takes the horizontal force in its bearing capacity (the
    // mobilised roughness): it has no sliding capacity of its own, and the
    // bearing table no sliding utilisation to show, on screen or on paper.
    // Clay slides on its undrained strength over the whole base.
    const struct {
        const char* name;
        int kind;
        const char* sliding; // null: a number
    } cases[] = {{"sand", GJ_SAND, ""}, {"clay", GJ_CLAY, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WallModel wall;
        if (c.kind != GJ_SAND) {
            ASSERT_TRUE(SoilModel::TypeInt(wall.Wall()->GetFoundationSoil(), GJ_KIND, c.kind));
            ASSERT_TRUE(SoilModel::Type(wall.Wall()->GetFoundationSoil(), JU_SHEAR_STRENGTH, 50.0f));
        }
        CKombGeoRec* bearing = wall.AddCombination(GT_COMBINATION_BEARING);
        ASSERT_TRUE(wall.Calculate());
        const float sliding = wall.ResultOf(bearing)->GetFloat(SR_SLIDING);
        CString expected = c.sliding ? CString(c.sliding) : CString();
        if (c.sliding) {
            EXPECT_EQ(sliding, FLT_MAX);
        } else {
            ASSERT_LT(sliding, 10.0f);
            EXPECT_GT(sliding, 0.0f);
            expected.Format("%.2f", static_cast<double>(sliding));
            expected.Replace('.', ',');
        }
        // The table of the view.
        wall.doc.SetCalcState(0x1ff);
        CStabilEnveisInfo layout;
        layout.BindByKind(wall.run, GT_COMBINATION_BEARING);
        CString cell;
        ASSERT_TRUE(layout.FormatCell(cell, SR_SLIDING, 0, 0, 0));
        EXPECT_EQ(std::string(cell), std::string(expected));
        // The printed table: the row's cells follow the headings, the last
        // table of the printout; an empty cell prints no text.
        Choose(wall, {GU_BEARING});
        std::vector<std::string> lines;
        std::istringstream body(Body(wall, 0x1ff));
        for (std::string line; std::getline(body, line);)
            lines.push_back(line);
        const auto head = std::find(lines.begin(), lines.end(), "Sh");
        ASSERT_NE(head, lines.end());
        // Komb, B0, EksX, qv, Sv, Sg, Sh.
        const std::vector<std::string> row(head + 1, lines.end());
        ASSERT_EQ(row.size(), c.sliding ? 6u : 7u);
        if (!c.sliding) {
            EXPECT_EQ(row.back(), std::string(expected));
        }
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "****"), 0);
    }
}
