// The tension-bar tables: their columns (headers, help texts, cell types,
// the diameters offered), what column 2 takes in a beam and in a slab, a
// typed diameter, the bar group the other panes ask a table to show, and
// the sketch the help pane shows for the focused column.
#include "BeamViewProgram.h"

#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvRecordInfo.h"
#include "framework/model/QvChangeFlags.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/model/testmodel/CRecordingDrawing.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvbeam/model/CKLArmSKBListe.h"
#include "programs/qvbeam/model/CKLArmSKBRec.h"
#include "programs/qvbeam/ui/BeamBarSketches.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "programs/qvbeam/ui/CKLArmSKBView.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Passed with the Set calls that build the section and the span. The bar groups are written with
// Put calls, which take no flags.
constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

// The order of the members matters, because Build fills them by position: {16, 4, 150, 540, 0,
// 6000} is four bars of 16 mm at 150 mm spacing, depth 540, from 0 to 6000.
struct Bar {
    float diameter;
    int count;
    float spacing;
    float depth;
    float start;
    float end;
};

void AddBar(CQvRecordList* list, const Bar& bar)
{
    CQvRecord* record = list->GetRecordAt(list->AddTail(nullptr));
    record->PutFloat(bar.diameter, LA_DIAMETER);
    record->PutInt(bar.count, LA_BARS);
    record->PutFloat(bar.spacing, LA_SPACING);
    record->PutFloat(bar.depth, LA_DEPTH);
    record->PutFloat(bar.start, LA_START);
    record->PutFloat(bar.end, LA_END);
    // The length is worked out from the ends, so a group from 1000 to 5000 gets 4000, the value
    // the diameter test later finds in column 6.
    record->PutFloat(bar.end - bar.start, LA_LENGTH);
    record->PutFloat(1.0f, LA_START_FACTOR);
    record->PutFloat(1.0f, LA_END_FACTOR);
}

// One span of 6000 mm on a section of the kind, two bottom bar groups, one
// top group and one flange group.
void Build(CBetBjelkeQvRec& run, int kind)
{
    CTverrGeomKBList* geometries = run.GetSectionGeometries();
    // The kind decides the section's shape, rectangle or slab; the span and the bar groups are the
    // same for both.
    CQvRecord* section = geometries->GetRecordAt(geometries->AddTail(geometries->CreateRecord(kind, TG_KIND)));
    section->SetInt(1, kTyped, nullptr, TG_STANDARD);
    CStavKBList* spans = run.GetSpans();
    auto* span = static_cast<CStavQvElem*>(spans->GetRecordAt(spans->AddTail(nullptr)));
    span->SetFloat(6000.0f, kTyped, nullptr, SB_LENGTH);
    AddBar(run.GetBottomBars(), {16, 4, 150, 540, 0, 6000});
    // The second bottom group differs from the first in each member, so a test that reads or
    // selects row 2 cannot mistake it for row 1.
    AddBar(run.GetBottomBars(), {12, 2, 300, 520, 1000, 5000});
    AddBar(run.GetTopBars(), {12, 2, 200, 40, 0, 1500});
    AddBar(run.GetFlangeBars(), {10, 6, 200, 40, 0, 6000});
}

// This and BuildSlab fix the section kind, so that both fit the plain function pointer held in
// Table.
void BuildBeam(CBetBjelkeQvRec& run)
{
    Build(run, QB_KIND_RECTANGLE);
}

void BuildSlab(CBetBjelkeQvRec& run)
{
    Build(run, QB_KIND_SLAB);
}

// Lifts the user's limits of a bar field for a test and puts them back.
class LiftedUserLimits {
public:
    // The column info is fetched through a local record and used after that record is gone. This
    // relies on the info belonging to the kind of record, which is also why the change reaches the
    // bars in the program.
    explicit LiftedUserLimits(int fieldId)
    {
        CKLArmSKBRec bar;
        m_info = bar.GetRecordInfo()->GetColInfo(fieldId);
        if (m_info) {
            m_flags = m_info->GetFlags();
            // Clears just the two user-limit bits and leaves the field's other flags as they were.
            m_info->SetFlags(static_cast<WORD>(m_flags & ~(QV_FIELD_HAS_USER_LOWER | QV_FIELD_HAS_USER_UPPER)));
        }
    }
    ~LiftedUserLimits()
    {
        // Puts back the flags as first read, also when a failed assertion leaves the test early.
        if (m_info)
            m_info->SetFlags(m_flags);
    }
    // A copy would restore the flags a second time when it is destroyed, perhaps while the limits
    // should still be lifted.
    LiftedUserLimits(const LiftedUserLimits&) = delete;
    LiftedUserLimits& operator=(const LiftedUserLimits&) = delete;

private:
    CQvColInfo* m_info = nullptr;
    WORD m_flags = 0;
};

// What a test needs to open one table: the view, the model kind, the builder, and the control id
// expected of the grid. The last two members tell which bar list the table shows, with flange
// tables handled apart from top and bottom ones.
struct Table {
    const char* name;
    BeamView view;
    int model;
    void (*build)(CBetBjelkeQvRec&);
    int grid;
    bool bottom;
    bool flange;
};

// The tests pick tables by index: 0 and 1 are the beam's top and bottom, 2 and 3 the slab's, 4 the
// flange. A new entry belongs at the end, and the cases of TheColumnsOfEachTable must keep the
// same order.
const Table kTables[] = {
    {"bo", BeamView::BeamTopBars, QB_MODEL_BEAM, BuildBeam, 2066, false, false},
    {"bu", BeamView::BeamBottomBars, QB_MODEL_BEAM, BuildBeam, 2066, true, false},
    {"do", BeamView::SlabTopBars, QB_MODEL_SLAB, BuildSlab, 2067, false, false},
    {"du", BeamView::SlabBottomBars, QB_MODEL_SLAB, BuildSlab, 2067, true, false},
    {"fl", BeamView::FlangeBars, QB_MODEL_BEAM, BuildBeam, 2066, false, true},
};

// Holds a program and a help pane for the tests that open a single table. Tests that go through
// several tables make a program of their own for each.
class TensionBarTable : public testing::Test {
protected:
    // Returns null when the view or its grid is missing, and the caller must assert on that.
    // EXPECT is used because the ASSERT macros need a function that returns void.
    CKLArmSKBView* Open(const Table& table)
    {
        auto* view = dynamic_cast<CKLArmSKBView*>(m_program.Open(table.view, table.model, table.build));
        EXPECT_NE(view, nullptr);
        if (!view)
            return nullptr;
        m_grid = view->GetBarGrid();
        EXPECT_NE(m_grid, nullptr);
        m_program.m_main->SetHelpPane(&m_pane);
        return m_grid ? view : nullptr;
    }
    // Runs also for tests that never called Open, where there is no pane to detach and the call
    // just sets null.
    void TearDown() override { m_program.m_main->SetHelpPane(nullptr); }

    // Declared before the program and so destroyed after it: the program never outlives the pane
    // it was given.
    TestHelpPane m_pane;
    BeamViewProgram m_program;
    CSpreadControl* m_grid = nullptr;
};

} // namespace

TEST_F(TensionBarTable, TheColumnsOfEachTable)
{
    // The six columns after the first two are the same in all the tables.
    const std::vector<std::string> shared = {"c (mm)", "X1 (mm)", "X2 (mm)", "X3 (mm)", "F1", "F2"};
    const std::vector<std::string> sharedHelp = {"Avstand til akse",
                                                 "Startpunkt for armering",
                                                 "Sluttpunkt for armering",
                                                 "Armeringslengde",
                                                 "Forankringsfaktor i startpunktet",
                                                 "Forankringsfaktor i sluttpunktet"};
    // Case i belongs to kTables[i]. The layout column shows the difference between the models:
    // column 2 edits the number of bars in beams and the flange, but the spacing in slabs.
    const struct {
        const char* table;
        const char* diameter;
        const char* diameterHelp;
        const char* count;
        const char* countHelp;
        int layoutColumn;
        UINT helpContext;
        UINT templateId;
    } cases[] = {
        {"bo", "ØO (mm)", "Diameter for overkantarmering", "nO", "Antall jern i overkant", LA_BARS, 131108, 308},
        {"bu", "ØU (mm)", "Diameter for underkantarmering", "nU", "Antall jern i underkant", LA_BARS, 131110, 307},
        {"do", "ØO (mm)", "Diameter for overkantarmering", "ccO (mm)", "Senteravstand for jern i overkant",
         LA_SPACING, 131109, 306},
        {"du", "ØU (mm)", "Diameter for underkantarmering", "ccU (mm)", "Senteravstand for jern i underkant",
         LA_SPACING, 131111, 305},
        {"fl", "Øf (mm)", "Diameter for fordelingsarmering i flensen", "nf (mm)",
         "Antall jern i fordelingsarmering i flensen", LA_BARS, 131433, 361},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.table);
        BeamViewProgram program;
        auto* view = dynamic_cast<CKLArmSKBView*>(program.Open(kTables[i].view, kTables[i].model, kTables[i].build));
        ASSERT_NE(view, nullptr);
        CSpreadControl* grid = view->GetBarGrid();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->GetDlgCtrlID(), kTables[i].grid);
        EXPECT_EQ(view->GetHelpContextId(), c.helpContext);
        EXPECT_EQ(view->m_nIDTemplate, c.templateId);
        EXPECT_EQ(LoadStringText(static_cast<UINT>(view->GetDrawingTitleId())),
                  "\tStrekkarmering\n\nHer gir du inn strekkarmeringen. Merk at start og slutt måles fra bjelkeende.");
        // The loops below read eight columns, and the expected lists are two texts of the table's
        // own plus six shared ones.
        ASSERT_EQ(grid->GetMaxCols(), 8);
        std::vector<std::string> headers;
        std::vector<std::string> helps;
        std::vector<int> layoutColumns;
        for (int column = 1; column <= 8; ++column) {
            headers.emplace_back(grid->GetCellText(column, 0).c_str());
            const CSpreadControlColData* data = grid->GetColData(column - 1);
            ASSERT_NE(data, nullptr);
            helps.emplace_back(LoadStringText(static_cast<UINT>(data->m_nHelpId)).c_str());
            layoutColumns.push_back(data->m_nLayoutColumn);
        }
        std::vector<std::string> expected = {c.diameter, c.count};
        expected.insert(expected.end(), shared.begin(), shared.end());
        EXPECT_EQ(headers, expected);
        expected = {c.diameterHelp, c.countHelp};
        expected.insert(expected.end(), sharedHelp.begin(), sharedHelp.end());
        EXPECT_EQ(helps, expected);
        // Ties each grid column to the record field it edits, so columns swapped in the layout are
        // caught even if their headers look right.
        EXPECT_EQ(layoutColumns, std::vector<int>({LA_DIAMETER, c.layoutColumn, LA_DEPTH, LA_START, LA_END,
                                                   LA_LENGTH, LA_START_FACTOR, LA_END_FACTOR}));
        EXPECT_EQ(ColumnCellType(*grid, 1), SS_CELL_COMBOBOX);
        EXPECT_EQ(ColumnCellType(*grid, 2), SS_CELL_INTEGER);
        for (int column = 3; column <= 8; ++column)
            EXPECT_EQ(ColumnCellType(*grid, column), SS_CELL_EDIT) << column;
        EXPECT_EQ(ColumnChoices(*grid, 1),
                  (std::vector<CString>{"6", "8", "10", "12", "14", "16", "20", "25", "32", "40"}));
        // The header column 4.09 characters wide, the others 6.54.
        CRect first;
        CRect headerColumn;
        ASSERT_TRUE(grid->GetCellRect(1, 0, first));
        ASSERT_TRUE(grid->GetCellRect(0, 1, headerColumn));
        EXPECT_NEAR(static_cast<double>(headerColumn.Width()) / first.Width(), 4.09 / 6.54, 0.05);
        // The sketch serves the table's face.
        ASSERT_NE(view->GetSketch(), nullptr);
        // The sketch knows two faces: 1 for the bottom tables, 0 for the top ones and also for the
        // flange.
        EXPECT_EQ(view->GetSketch()->GetFace(), kTables[i].bottom ? 1 : 0);
    }
}

TEST_F(TensionBarTable, ColumnTwoTakesOneToHundredBarsInABeamAndASpacingOf25To2000InASlab)
{
    // The grid's own range, with the user's limits of the fields lifted.
    const LiftedUserLimits bars(LA_BARS);
    // Both guards last until the test ends and so cover each program opened in the loop.
    const LiftedUserLimits spacing(LA_SPACING);
    // A case with bars set to 0 tests the spacing instead. Input outside the range is moved to the
    // nearest limit: 0 bars become 1 and 150 become 100, while a spacing of 10 becomes 25 and 3000
    // becomes 2000.
    const struct {
        size_t table;
        const char* typed;
        int bars;
        float spacing;
    } cases[] = {
        {1, "7", 7, 0}, {1, "0", 1, 0}, {1, "100", 100, 0}, {1, "150", 100, 0}, {0, "3", 3, 0},
        {3, "150", 0, 150}, {3, "10", 0, 25}, {3, "2000", 0, 2000}, {3, "3000", 0, 2000}, {2, "25", 0, 25},
    };
    for (const auto& c : cases) {
        const Table& table = kTables[c.table];
        SCOPED_TRACE(std::string(table.name) + " " + c.typed);
        BeamViewProgram program;
        auto* view = dynamic_cast<CKLArmSKBView*>(program.Open(table.view, table.model, table.build));
        ASSERT_NE(view, nullptr);
        CSpreadControl* grid = view->GetBarGrid();
        ASSERT_NE(grid, nullptr);
        // Inside the loop this name hides the guard of the same name, which nevertheless stays
        // alive and keeps the limits lifted.
        CQvRecordList* bars = table.bottom ? program.Run()->GetBottomBars() : program.Run()->GetTopBars();
        TypeInCell(*grid, 2, 1, c.typed);
        // Zero can serve as the mark of a slab case because the lowest number of bars the grid
        // lets through is 1.
        if (c.bars) {
            EXPECT_EQ(bars->GetAt(0)->GetInt(LA_BARS), c.bars);
            // The cell must show the adjusted number too, not the text that was typed.
            EXPECT_EQ(std::string(grid->GetCellText(2, 1).c_str()), std::to_string(c.bars));
        } else {
            EXPECT_FLOAT_EQ(bars->GetAt(0)->GetFloat(LA_SPACING), c.spacing);
        }
    }
}

// Here the user's limits stay in force, unlike in the test before. 30 bars lie within the grid's
// own 1 to 100, so the question can only come from those limits.
TEST_F(TensionBarTable, ANumberOfBarsBeyondTheUsersLimitsAsksBeforeItIsTaken)
{
    CKLArmSKBView* view = Open(kTables[1]);
    ASSERT_NE(view, nullptr);
    CQvRecord* first = m_program.Run()->GetBottomBars()->GetAt(0);
    TestResponder().Reset();
    // The answer has to be ready before the typing, because the question comes up while TypeInCell
    // is still running.
    TestResponder().Answer(IDNO);
    TypeInCell(*m_grid, 2, 1, "30");
    ASSERT_EQ(TestResponder().Texts().size(), 1u);
    // Find returns -1 when the text is absent, so this requires the question to offer a change of
    // the limits.
    EXPECT_NE(TestResponder().Texts()[0].Find("Ønsker du å endre grensene?"), -1);
    // Answering no leaves the four bars that Build gave the group.
    EXPECT_EQ(first->GetInt(LA_BARS), 4);
    // The responder is not part of the fixture, so it is cleared here to leave no texts or answers
    // for later tests.
    TestResponder().Reset();
}

TEST_F(TensionBarTable, TheDiameterColumnTakesATypedDiameter)
{
    CKLArmSKBView* view = Open(kTables[1]);
    ASSERT_NE(view, nullptr);
    CQvRecord* second = m_program.Run()->GetBottomBars()->GetAt(1);
    // One the list does not offer, and one it does.
    TypeInCell(*m_grid, 1, 2, "22");
    // The choices are suggestions, not a limit: 22 is missing from the list the column offers, and
    // the record still takes it.
    EXPECT_FLOAT_EQ(second->GetFloat(LA_DIAMETER), 22.0f);
    EXPECT_EQ(m_grid->GetCellText(1, 2), Number("22", "0").c_str());
    TypeInCell(*m_grid, 1, 2, "25");
    EXPECT_FLOAT_EQ(second->GetFloat(LA_DIAMETER), 25.0f);
    // The other columns of the row, as the record holds them.
    EXPECT_STREQ(m_grid->GetCellText(2, 2).c_str(), "2");
    EXPECT_STREQ(m_grid->GetCellText(4, 2).c_str(), "1000");
    EXPECT_STREQ(m_grid->GetCellText(5, 2).c_str(), "5000");
    // The length, 5000 - 1000, has not been touched by the change of diameter.
    EXPECT_STREQ(m_grid->GetCellText(6, 2).c_str(), "4000");
    SaveViewPicture(*view, "Strekkarmering i underkant (bjelke).png");
}

TEST_F(TensionBarTable, ATopBarSelectedElsewhereIsShownByTheTopTablesAndAnswered0ByTheBottomOnes)
{
    for (const Table& table : kTables) {
        SCOPED_TRACE(table.name);
        BeamViewProgram program;
        auto* view = dynamic_cast<CKLArmSKBView*>(program.Open(table.view, table.model, table.build));
        ASSERT_NE(view, nullptr);
        CSpreadControl* grid = view->GetBarGrid();
        ASSERT_NE(grid, nullptr);
        CQvRecord* top = program.Run()->GetTopBars()->GetAt(0);
        // The second bottom group is chosen so that a right answer means active row 2. The top
        // list has a single group, so there the row is 1.
        CQvRecord* bottom = program.Run()->GetBottomBars()->GetAt(1);
        // Sends the record as another pane would, lets the messages that follow be handled, and
        // passes on the view's answer.
        const auto show = [&](CObject* record) {
            const LRESULT answer = view->SendMessage(WM_QV_SHOWRECORD, reinterpret_cast<WPARAM>(record), 0);
            ProcessTestEvents();
            return answer;
        };
        if (table.flange) {
            // The flange table leaves the message alone.
            EXPECT_EQ(show(top), 0);
            EXPECT_EQ(show(bottom), 0);
            continue;
        }
        // A null record is accepted with 1 by top and bottom tables alike; it is not treated as a
        // bar of the wrong face.
        EXPECT_EQ(show(nullptr), 1);
        if (table.bottom) {
            // The bar of the other face comes first and must be refused; the table's own bar is
            // then accepted and its row selected.
            EXPECT_EQ(show(top), 0);
            EXPECT_EQ(show(bottom), 1);
            EXPECT_EQ(grid->GetActiveRow(), 2);
        } else {
            EXPECT_EQ(show(bottom), 0);
            EXPECT_EQ(show(top), 1);
            EXPECT_EQ(grid->GetActiveRow(), 1);
        }
        // Another kind of record is no bar of the table.
        EXPECT_EQ(show(program.Run()->GetSpans()->GetAt(0)), 0);
        // A flange bar is of the same record kind as the others, so it must be told apart by the
        // list it belongs to.
        EXPECT_EQ(show(program.Run()->GetFlangeBars()->GetAt(0)), 0);
    }
}

TEST_F(TensionBarTable, TheAxisDistanceColumnLightsTheBarOfTheTablesFaceInTheSketch)
{
    // The first four values are the dimension's two end points, and the fifth is the distance
    // between them: 450 - 225 = 225 for the bottom bar and 450 - 425 = 25 for the top one.
    const struct {
        size_t table;
        const char* picture;
        std::vector<double> dimension;
    } cases[] = {
        {1, "Strekkarmering i underkant, c.png", {-50, 225, -50, 450, 225, 0x23}},
        {2, "Strekkarmering i overkant (dekke), c.png", {960, 425, 960, 450, 25, 0x23 | DIM_TEXT_HANGS}},
    };
    for (const auto& c : cases) {
        const Table& table = kTables[c.table];
        SCOPED_TRACE(table.name);
        // Declared before the program, so that it is destroyed after it.
        TestHelpPane pane;
        BeamViewProgram program;
        auto* view = dynamic_cast<CKLArmSKBView*>(program.Open(table.view, table.model, table.build));
        ASSERT_NE(view, nullptr);
        CSpreadControl* grid = view->GetBarGrid();
        ASSERT_NE(grid, nullptr);
        // The pane is attached before the click, since it is the change of focus that hands it the
        // sketch.
        program.m_main->SetHelpPane(&pane);
        ClickCell(*grid, 3, 1);
        ASSERT_EQ(pane.m_info, view->GetDrawingInfo());
        EXPECT_EQ(pane.m_info->GetFocusId(), table.grid);
        EXPECT_EQ(pane.m_info->GetHelpId(), static_cast<int>(IDS_QB_HELP_BAR_DEPTH));
        // The lit dimension: the distance to the axis of the table's bar.
        auto* sketch = dynamic_cast<CHovedTegneInfo*>(pane.m_info);
        // The cast is null when the pane holds another kind of sketch, and the drawing below needs
        // this one.
        ASSERT_NE(sketch, nullptr);
        CRecordingDrawing surface;
        sketch->DrawInPane(&surface);
        std::vector<std::vector<double>> lit;
        for (const CRecordedCall& call : LitDimensions(surface))
            lit.push_back(call.values);
        // One dimension must be lit and no other. All its recorded values are compared, the flags
        // at the end included.
        EXPECT_EQ(lit, std::vector<std::vector<double>>({c.dimension}));
        SaveSketchPicture(*pane.m_info, c.picture);
        if (c.table == 2)
            SaveViewPicture(*view, "Strekkarmering i overkant (dekke).png");
        program.m_main->SetHelpPane(nullptr);
    }
}
