// The stirrup table: its columns (headers, help texts, widths, cell types,
// choices), the stirrups of the beam row by row, what the user types into
// it, and the stirrup group the other panes ask it to show.
#include "BeamViewProgram.h"

#include "concrete/members/CBRBjeTGQvRec.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/QvChangeFlags.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/model/testmodel/CRecordingDrawing.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvbeam/model/CKLArmBKBListe.h"
#include "programs/qvbeam/model/CKLArmBKBRec.h"
#include "programs/qvbeam/ui/BeamBarSketches.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "programs/qvbeam/ui/CKLArmBKBView.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The builder's Set calls pass these flags. Its Put calls take none and write the record's field
// directly.
constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

// Two spans of 5000 and 6000 mm on a 300 x 600 rectangle, stirrups in both.
void BuildBeam(CBetBjelkeQvRec& run)
{
    CTverrGeomKBList* geometries = run.GetSectionGeometries();
    // Read from the inside out: CreateRecord makes the rectangle, AddTail appends it and returns
    // its position, and GetRecordAt turns that position back into the record to fill in.
    CQvRecord* section = geometries->GetRecordAt(geometries->AddTail(geometries->CreateRecord(QB_KIND_RECTANGLE, TG_KIND)));
    section->SetFloat(300.0f, kTyped, nullptr, RT_WIDTH);
    section->SetFloat(600.0f, kTyped, nullptr, RT_HEIGHT);
    section->SetInt(1, kTyped, nullptr, TG_STANDARD);
    CStavKBList* spans = run.GetSpans();
    CQvRecordList* stirrups = run.GetStirrups();
    const float lengths[] = {5000.0f, 6000.0f};
    const float spacings[] = {150.0f, 250.0f};
    // Span i and stirrup group i are made together, so the list order gives the row order the
    // tests count on: row 1 is 150 mm spacing over 5000 mm, row 2 is 250 mm over 6000 mm.
    for (int i = 0; i < 2; ++i) {
        auto* span = static_cast<CStavQvElem*>(spans->GetRecordAt(spans->AddTail(nullptr)));
        span->SetFloat(lengths[i], kTyped, nullptr, SB_LENGTH);
        CQvRecord* group = stirrups->GetRecordAt(stirrups->AddTail(nullptr));
        // The group refers to its span by pointer, not by number. The number in column 1 therefore
        // has to be worked out from the span's place in the list, which
        // TheSpanColumnFollowsTheSpanList checks.
        group->PutRecordPtr(span, BO_SPAN);
        group->PutFloat(spacings[i], BO_SPACING);
        group->PutFloat(0.0f, BO_START);
        group->PutFloat(lengths[i], BO_END);
    }
}

// Opens the stirrup view on a fresh two-span beam for each test, so what one test types or undoes
// does not reach the next. The view and grid pointers are borrowed and are not deleted here.
class StirrupView : public testing::Test {
protected:
    void SetUp() override
    {
        // The cast gives null if the program opened some other kind of view. The assertion after
        // it then ends the set-up, and the test body is not run.
        m_view = dynamic_cast<CKLArmBKBView*>(m_program.Open(BeamView::Stirrups, QB_MODEL_BEAM, BuildBeam));
        ASSERT_NE(m_view, nullptr);
        m_grid = m_view->GetStirrupGrid();
        ASSERT_NE(m_grid, nullptr);
    }

    BeamViewProgram m_program;
    CKLArmBKBView* m_view = nullptr;
    CSpreadControl* m_grid = nullptr;
};

} // namespace

TEST_F(StirrupView, TheColumnsOfTheTable)
{
    struct Column {
        int column;
        int layoutColumn;
        const char* header;
        const char* help;
        long cellType;
    };
    // The first number is the grid's column, counted from 1, the second the layout column, counted
    // from 0.
    const Column columns[] = {
        {1, 0, "Felt", "Feltnummer", SS_CELL_INTEGER},
        {2, 1, "Ø (mm)", "Diameter for armering", SS_CELL_COMBOBOX},
        {3, 2, "ns", "Antall bøylesnitt", SS_CELL_COMBOBOX},
        {4, 3, "cc (mm)", "Senteravstand", SS_CELL_EDIT},
        {5, 4, "c (mm)", "Overdekning", SS_CELL_EDIT},
        {6, 5, "x1 (mm)", "Startpunkt for armering i feltet", SS_CELL_EDIT},
        {7, 6, "x2 (mm)", "Sluttpunkt for armering i feltet", SS_CELL_EDIT},
    };
    ASSERT_EQ(m_grid->GetMaxCols(), 7);
    CRect first;
    // GetCellRect takes the column before the row: (1, 0) is the header cell of the first data
    // column, and (0, 1) is the row header beside the first row.
    ASSERT_TRUE(m_grid->GetCellRect(1, 0, first));
    CRect headers;
    // The widths are compared as a ratio, since pixel widths vary with the font. 4.09 / 6.54 is
    // about 0.625, and the tolerance of 0.05 leaves room for rounding to whole pixels.
    ASSERT_TRUE(m_grid->GetCellRect(0, 1, headers));
    // The header column is 4.09 characters wide, the others 6.54.
    EXPECT_NEAR(static_cast<double>(headers.Width()) / first.Width(), 4.09 / 6.54, 0.05);
    for (const Column& c : columns) {
        SCOPED_TRACE(c.header);
        // Column data is indexed from 0 while grid columns start at 1 after the row header, so
        // column 4 reads entry 3.
        const CSpreadControlColData* data = m_grid->GetColData(c.column - 1);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->m_nLayoutColumn, c.layoutColumn);
        EXPECT_EQ(LoadStringText(static_cast<UINT>(data->m_nHelpId)), c.help);
        EXPECT_EQ(m_grid->GetCellText(c.column, 0), c.header);
        EXPECT_EQ(ColumnCellType(*m_grid, c.column), c.cellType);
        CRect cell;
        ASSERT_TRUE(m_grid->GetCellRect(c.column, 0, cell));
        EXPECT_EQ(cell.Width(), first.Width());
    }
    const std::vector<CString> diameters = ColumnChoices(*m_grid, 2);
    EXPECT_EQ(diameters, (std::vector<CString>{"6", "8", "10", "12", "14", "16", "20", "25", "32", "40"}));
    EXPECT_EQ(ColumnChoices(*m_grid, 3), (std::vector<CString>{"2", "4", "6", "8"}));
    EXPECT_EQ(m_view->GetHelpContextId(), HID_QB_STIRRUPS);
    CString help;
    ASSERT_TRUE(AfxLoadString(IDS_QB_HELP_STIRRUPS, help));
    // A tab, thirteen letters and a line break make 15 characters, with ø counted as one, so just
    // the heading of the help text is compared.
    EXPECT_EQ(help.Left(15), "\tBøylearmering\n");
}

TEST_F(StirrupView, EachStirrupGroupIsARowAndTakesWhatIsTyped)
{
    CQvRecordList* stirrups = m_program.Run()->GetStirrups();
    // Both rows are read below, so a wrong count stops the test here.
    ASSERT_EQ(m_grid->GetRecordCount(), 2);
    // Row by row: the span's number, Ø, ns, cc, c, x1, x2.
    const std::vector<std::vector<CString>> rows = {
        {"1", "10", "2", "150", "25", "0", "5000"},
        {"2", "10", "2", "250", "25", "0", "6000"},
    };
    for (int row = 1; row <= 2; ++row) {
        SCOPED_TRACE(row);
        // Grid rows count from 1 because row 0 holds the headers, while the list counts from 0.
        CQvRecord* group = stirrups->GetAt(row - 1);
        std::vector<CString> shown;
        for (int column = 1; column <= 7; ++column)
            shown.push_back(m_grid->GetCellText(column, row));
        // Ø and c follow the general reinforcement data.
        CString diameter;
        CString cover;
        group->FormatFloat(diameter, BO_DIAMETER, 0);
        group->FormatFloat(cover, BO_COVER, 0);
        // A copy, so that replacing entries 1 and 4, which are columns 2 and 5, leaves the table
        // of rows as it is.
        std::vector<CString> expected = rows[static_cast<std::size_t>(row - 1)];
        expected[1] = diameter;
        expected[4] = cover;
        EXPECT_EQ(shown, expected);
    }
    // Taken before anything is typed, so the picture shows the beam as built.
    SaveViewPicture(*m_view, "Bøylearmering.png");

    // Typed: the spacing, the legs, the span of the second row.
    CQvRecord* second = stirrups->GetAt(1);
    // TypeInCell takes the column before the row: this is column 4 of row 2, where the spacing was
    // 250.
    TypeInCell(*m_grid, 4, 2, "200");
    EXPECT_FLOAT_EQ(second->GetFloat(BO_SPACING), 200.0f);
    TypeInCell(*m_grid, 2, 2, "12");
    EXPECT_FLOAT_EQ(second->GetFloat(BO_DIAMETER), 12.0f);
    // A typed span number ends up as a pointer in the record: "1" stands for the span at index 0.
    // The group pointed to the second span before, so the check sees a real change.
    TypeInCell(*m_grid, 1, 2, "1");
    EXPECT_EQ(second->GetRecordPtr(BO_SPAN), m_program.Run()->GetSpans()->GetAt(0));
}

TEST_F(StirrupView, TheViewSelectsTheStirrupGroupItIsAskedToShowAndNoOtherRecord)
{
    CQvRecordList* stirrups = m_program.Run()->GetStirrups();
    // The record travels as a pointer in WPARAM. The answer is 1 when the view shows the record
    // and 0 when it does not. Asking for row 2 and then row 1 makes at least one request move the
    // selection, whichever row was active at first.
    EXPECT_EQ(m_view->SendMessage(WM_QV_SHOWRECORD, reinterpret_cast<WPARAM>(stirrups->GetAt(1)), 0), 1);
    ProcessTestEvents();
    EXPECT_EQ(m_grid->GetActiveRow(), 2);
    EXPECT_EQ(m_view->SendMessage(WM_QV_SHOWRECORD, reinterpret_cast<WPARAM>(stirrups->GetAt(0)), 0), 1);
    ProcessTestEvents();
    EXPECT_EQ(m_grid->GetActiveRow(), 1);
    // A span is not a stirrup group.
    EXPECT_EQ(m_view->SendMessage(WM_QV_SHOWRECORD, reinterpret_cast<WPARAM>(m_program.Run()->GetSpans()->GetAt(1)), 0),
              0);
    // The refused record was the second span while row 1 was active. A view that went by list
    // index alone would have moved to row 2.
    EXPECT_EQ(m_grid->GetActiveRow(), 1);
}

TEST_F(StirrupView, TheSpanColumnFollowsTheSpanList)
{
    // A span put in front of the others: the stirrups' spans are now the
    // second and the third.
    CStavKBList* spans = m_program.Run()->GetSpans();
    CQvUndoList* undo = m_program.Document()->GetUndoList();
    // The insertion is enclosed in an undo action, so the undo command further down has one
    // complete step to take back. Each BeginAction needs its EndAction.
    undo->BeginAction(IDS_QV_ACTION_WRITE_DATA);
    // The groups keep their span pointers. Only the places in the list shift, so the numbers shown
    // go from 1 and 2 to 2 and 3 without a change to any stirrup record.
    spans->InsertAtIndex(0, nullptr);
    undo->EndAction();
    // Lets messages still waiting be handled before the cells are read.
    ProcessTestEvents();
    ASSERT_EQ(spans->GetCount(), 3);
    EXPECT_STREQ(m_grid->GetCellText(1, 1).c_str(), "2");
    EXPECT_STREQ(m_grid->GetCellText(1, 2).c_str(), "3");
    // Undone, they are the first and the second again.
    m_view->GetParentFrame()->SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
    ProcessTestEvents();
    // Checks that the undo removed the span itself, so the numbers below are read from a list that
    // is back to two spans.
    ASSERT_EQ(spans->GetCount(), 2);
    EXPECT_STREQ(m_grid->GetCellText(1, 1).c_str(), "1");
    EXPECT_STREQ(m_grid->GetCellText(1, 2).c_str(), "2");
}

TEST_F(StirrupView, TheSketchLightsTheStirrupZoneOfTheFocusedColumn)
{
    TestHelpPane pane;
    m_program.m_main->SetHelpPane(&pane);
    // Each text is the dimension's caption followed by the first four values of the recorded call.
    // A null pointer means that focusing the column lights no dimension.
    const struct {
        long column;
        const char* dimension;
    } cases[] = {
        {4, "cc (mm) 350 500 450 500"},
        {6, "x1 (mm) 200 100 350 100"},
        {7, "x2 (mm) 200 25 780 25"},
        {2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        CRect cell;
        ASSERT_TRUE(m_grid->GetCellRect(c.column, 1, cell));
        // A real click in the first row moves the focus, which is what makes the view choose the
        // sketch for the help pane.
        ClickTestMouse(m_grid->m_hWnd, cell.CenterPoint());
        ProcessTestEvents();
        // Compares pointers: the pane must hold the very object the view hands out.
        ASSERT_EQ(pane.m_info, m_view->GetDrawingInfo());
        auto* sketch = dynamic_cast<CBoyleArmTegneInfo*>(pane.m_info);
        ASSERT_NE(sketch, nullptr);
        // The zone mode is 1 for each case, including the diameter column, which lights no
        // dimension.
        EXPECT_EQ(sketch->GetZoneMode(), 1);
        EXPECT_EQ(sketch->GetFocusId(), IDC_QB_STIRRUP_GRID);
        // The dimensions drawn in the highlight's pen.
        CRecordingDrawing surface;
        sketch->DrawInPane(&surface);
        std::vector<std::string> lit;
        for (const CRecordedCall& call : LitDimensions(surface)) {
            std::string text = call.text;
            // The casts to long drop any fraction, so the coordinates read as whole numbers, such
            // as "350 500 450 500".
            for (size_t i = 0; i < 4; ++i)
                text += " " + std::to_string(static_cast<long>(call.values[i]));
            lit.push_back(text);
        }
        // The null case is split off because a std::string must not be built from a null pointer.
        // Column 2 expects an empty list.
        EXPECT_EQ(lit, c.dimension ? std::vector<std::string>{c.dimension} : std::vector<std::string>{});
        if (c.column == 4)
            SaveSketchPicture(*sketch, "Bøylearmering, cc, hjelpefigur.png");
    }
    // The pane is a local of this test and goes before the fixture's program does, so the main
    // window must not keep its address.
    m_program.m_main->SetHelpPane(nullptr);
}
