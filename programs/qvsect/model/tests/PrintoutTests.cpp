// The report of a section document: the parts that the print contents
// switch on, by element kind, with a status text before each, and the two
// groups of the report sizes.
#include "CalcModels.h"

#include "concrete/plates/CBNMResult.h"
#include "concrete/members/CTRisBDSnittRec.h"
#include "concrete/plates/CTKapSSnittRec.h"
#include "framework/model/QvSpoolOps.h"
#include "programs/qvsect/model/CBetUtsRec.h"
#include "programs/qvsect/model/SectStatus.h"
#include "programs/qvsect/model/SectStrings.h"
#include "programs/qvsect/model/SectTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// The status texts shown while the object lives.
class StatusTexts : public ISectStatus {
public:
    // Installs this object and keeps the one it replaces. The vector is declared before m_previous
    // and so is already built when SetSectStatus makes the object reachable.
    StatusTexts() : m_previous(SetSectStatus(this)) {}
    // Puts the replaced object back, so nested objects must end in the reverse order of their
    // creation, as locals do.
    ~StatusTexts() override { SetSectStatus(m_previous); }
    // A copy would hold the same m_previous and put it back at its own end, while the original
    // still collects.
    StatusTexts(const StatusTexts&) = delete;
    StatusTexts& operator=(const StatusTexts&) = delete;
    void ShowStatus(UINT textId) override { shown.push_back(textId); }
    // Keeps order and repeats, so a test can compare the whole sequence.
    std::vector<UINT> shown;

private:
    ISectStatus* m_previous;
};

CBetUtsRec* ContentsOf(SectModel& model)
{
    return dynamic_cast<CBetUtsRec*>(model.run->GetPrintContents());
}

// Only the parts asked for.
void PrintOnly(SectModel& model, std::initializer_list<int> parts)
{
    // The fields are cleared first because new print contents have parts switched on: the slab
    // test below prints its report without choosing any. The part numbers are the field ids
    // themselves.
    CBetUtsRec* contents = ContentsOf(model);
    for (int field = 0; field < CBetUtsRec::kFieldCount; ++field)
        contents->PutBool(0, field);
    for (const int part : parts)
        contents->PutBool(1, part);
}

// Holds its own vectors, so the result outlasts the print file it was read from.
struct Report {
    std::vector<std::string> texts;
    std::vector<int> ops;
};

// Writes the parts into a print file that lives only in this function, then collects its texts and
// its operations before it goes.
Report Write(SectModel& model)
{
    SectPrintFile print(model);
    ContentsOf(model)->WriteParts(print.file);
    return {PrintedTexts(print.file), PrintedOps(print.file)};
}

int Count(const std::vector<int>& ops, int op)
{
    return static_cast<int>(std::count(ops.begin(), ops.end(), op));
}

} // namespace

// Uses the print contents as a new model has them, so it also pins which parts are on by default.
TEST(Printout, ASlabWithEveryPart)
{
    ShownBoxes boxes;
    SectModel slab(SK_SLAB);
    ASSERT_NE(slab.AddGroup(CM_LIST_GIVEN_BOTTOM, 12.0f, 150.0f, 35.0f), nullptr);
    ASSERT_NE(slab.AddGroup(CM_LIST_GIVEN_TOP, 12.0f, 150.0f, 35.0f), nullptr);
    ASSERT_TRUE(SectModel::Type(slab.AddRow(ST_LIST_CAPACITY_SECTIONS), KS_MOMENT, 30.0f));
    ASSERT_TRUE(SectModel::Type(slab.AddRow(ST_LIST_CRACK_SECTIONS), RS_PERMANENT, 10.0f));
    ASSERT_TRUE(SectModel::TypeInt(slab.Options(), BB_MODE, 1));
    // The crack step is left out although a crack section was added. The heading "Risskontroll" is
    // still expected below, so that part does not wait for a calculated result.
    ChooseSteps(slab, {BB_MINIMUM, BB_CAPACITY});
    ASSERT_EQ(slab.Calculate(), QS_CALC_MINIMUM | QS_CALC_CAPACITY);
    // Created after the calculation, so only texts shown while the report is written are
    // collected.
    StatusTexts status;
    const Report report = Write(slab);
    for (const char* text : {"Materialdata", "Geometri", "Armering", "Dekkearmering i underkant",
                             "Dekkearmering i overkant", "Minimumsarmering", "Kapasitetskontroll", "Risskontroll"})
        EXPECT_TRUE(HasText(report.texts, text)) << text;
    // These parts print nothing for a slab, yet the status texts of torsion, the N-M diagram and
    // the stiffnesses are expected below: a status text does not prove that its part printed.
    for (const char* text : {"Torsjonskontroll", "N/M-diagram", "Søylestivheter", "Bøylearmering"})
        EXPECT_FALSE(HasText(report.texts, text)) << text;
    // Two figures: the geometry and the section, whose drawing follows the
    // tables of the groups after one blank line.
    EXPECT_EQ(Count(report.ops, SPOOL_BEGIN_FIGURE), 2);
    EXPECT_EQ(Count(report.ops, SPOOL_END_FIGURE), 2);
    // The inner search stops at the first figure and the + 1 steps past it, so the outer search
    // finds the second.
    const auto second = std::find(std::find(report.ops.begin(), report.ops.end(), SPOOL_BEGIN_FIGURE) + 1,
                                  report.ops.end(), SPOOL_BEGIN_FIGURE);
    // Must stop the test on failure, since the next check reads the operation before this one.
    ASSERT_NE(second, report.ops.end());
    EXPECT_EQ(*(second - 1), SPOOL_NEW_LINES);
    // The status texts of the parts, in order.
    EXPECT_EQ(status.shown,
              (std::vector<UINT>{IDS_QS_STATUS_MATERIAL, IDS_QS_STATUS_GEOMETRY, IDS_QS_STATUS_GEOMETRY_DRAWING,
                                 IDS_QS_STATUS_REINFORCEMENT, IDS_QS_STATUS_MINIMUM, IDS_QS_STATUS_CAPACITY,
                                 IDS_QS_STATUS_TORSION, IDS_QS_STATUS_CRACK, IDS_QS_STATUS_NM,
                                 IDS_QS_STATUS_NM_DRAWING, IDS_QS_STATUS_STIFFNESS}));
    EXPECT_EQ(LoadStringText(IDS_QS_STATUS_MATERIAL), "Skriver materialdata...");
    EXPECT_EQ(LoadStringText(IDS_QS_STATUS_STIFFNESS), "Skriver søylestivheter...");
}

// The drawing switch alone gives neither a figure nor the heading "Armering"; the tables must be
// on as well.
TEST(Printout, TheDrawingOfTheSectionNeedsTheTables)
{
    SectModel beam(SK_RECT_BEAM);
    ASSERT_NE(beam.AddGroup(CM_LIST_GIVEN_BOTTOM, 20.0f, 3.0f, 45.0f), nullptr);
    ASSERT_NE(beam.AddGroup(CM_LIST_GIVEN_TOP, 12.0f, 2.0f, 45.0f), nullptr);
    PrintOnly(beam, {BU_REINFORCEMENT_DRAWING});
    Report report = Write(beam);
    EXPECT_FALSE(HasText(report.texts, "Armering"));
    EXPECT_EQ(Count(report.ops, SPOOL_BEGIN_FIGURE), 0);
    // With them: the groups, the stirrups and the section drawn.
    PrintOnly(beam, {BU_REINFORCEMENT_TABLES, BU_REINFORCEMENT_DRAWING});
    report = Write(beam);
    for (const char* text : {"Armering", "Bjelkearmering i underkant", "Bjelkearmering i overkant", "Bøylearmering"})
        EXPECT_TRUE(HasText(report.texts, text)) << text;
    // One figure, not the two of the slab, because PrintOnly has switched the geometry drawing
    // off.
    EXPECT_EQ(Count(report.ops, SPOOL_END_FIGURE), 1);
}

TEST(Printout, TheColumnsParts)
{
    ShownBoxes boxes;
    SectModel column(SK_RECT_COLUMN);
    ASSERT_NE(column.AddGroup(CM_LIST_GIVEN_BOTTOM, 20.0f, 3.0f, 45.0f), nullptr);
    ASSERT_NE(column.AddGroup(CM_LIST_GIVEN_TOP, 20.0f, 3.0f, 45.0f), nullptr);
    ASSERT_TRUE(SectModel::Type(column.AddRow(ST_LIST_CAPACITY_SECTIONS), SC_PERMANENT_N, -800.0f));
    ASSERT_TRUE(SectModel::TypeInt(column.Options(), BB_MODE, 1));
    ChooseSteps(column, {BB_CAPACITY, BB_NM, BB_STIFFNESS});
    ASSERT_EQ(column.Calculate(), QS_CALC_CAPACITY | QS_CALC_NM | QS_CALC_STIFFNESS);
    // Torsion is asked for on purpose: a column has no such part, so its heading must stay away
    // even when switched on.
    PrintOnly(column, {BU_CAPACITY, BU_NM_TABLE, BU_NM_DRAWING, BU_STIFFNESS, BU_TORSION});
    const Report report = Write(column);
    for (const char* text : {"Kapasitetskontroll", "Mf,Nf/Md,Nd", "N/M-diagram", "Søylestivheter", "M", "N"})
        EXPECT_TRUE(HasText(report.texts, text)) << text;
    EXPECT_FALSE(HasText(report.texts, "Torsjonskontroll"));
    EXPECT_EQ(Count(report.ops, SPOOL_BEGIN_FIGURE), 1); // the N-M diagram
    // Points within 0.01 kNm: the drawing of the diagram prints nothing.
    CQvRecordList* points = column.run->GetNMList();
    // Overwrites the moments of the calculated points without a new calculation, so the points
    // remain and only their size can suppress the figure. Both 0.001 and 0.002 lie below the 0.01
    // limit.
    for (int i = 0; i < points->GetCount(); ++i) {
        points->GetAt(i)->PutFloat(0.001f, NM_MOMENT);
        points->GetAt(i)->PutFloat(0.002f, NM_SECTION_MOMENT);
    }
    PrintOnly(column, {BU_NM_DRAWING});
    EXPECT_EQ(Count(Write(column).ops, SPOOL_BEGIN_FIGURE), 0);
}

// Runs through every field, so one added to kFieldCount is expected in group 1 until its number is
// listed here.
TEST(Printout, TheTwoReportSizes)
{
    // The small report: material input, geometry drawing, reinforcement
    // drawing, capacity, cracks, the N-M drawing and the unmet requirements.
    for (int field = 0; field < CBetUtsRec::kFieldCount; ++field) {
        SCOPED_TRACE(field);
        const bool small = field == 0 || field == 3 || field == 5 || field == 7 || field == 9 || field == 11 ||
                           field == 14;
        // The reserved field is tested first and gives -1, belonging to neither size; then 0 means
        // the small report and 1 the rest.
        EXPECT_EQ(CBetUtsRec::GetGroup(field), field == BU_RESERVED ? -1 : small ? 0 : 1);
    }
}

// WritePrintFile hands back an object in both cases, so the pointer alone does not tell whether
// anything was written.
TEST(Printout, AFileThatDoesNotOpenIsNotWritten)
{
    SectModel model(SK_SLAB);
    std::unique_ptr<CVrkPrintFile> file = ContentsOf(model)->WritePrintFile();
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(HasText(PrintedTexts(*file), "Materialdata"));
    // Print contents outside a section document write nothing.
    CBetUtsRec loose;
    // These contents belong to no model. The returned object exists but its GetFile is null, which
    // is the sign a caller must look for.
    std::unique_ptr<CVrkPrintFile> unwritten = loose.WritePrintFile();
    ASSERT_NE(unwritten, nullptr);
    EXPECT_EQ(unwritten->GetFile(), nullptr);
}
