/*
 * Drives the statics program for the table tests: it starts the program, lays out its window,
 * finds the grids in the forms, and plays mouse and keys on their cells. Input goes through
 * CellPoint, which brings the cell into view and gives its centre, and the waiting messages are
 * then processed so that the caller sees the result. Expected sizes are measured on a probe grid
 * with the same font and compared with the grid under test. BuildThreeSpanBeam makes a calculated
 * beam for the tables to show.
 */
#include "TableProgram.h"

#include "platform/testsupport/ScreenTestChecks.h"

#include "framework/model/CQvRecordList.h"
#include "framework/ui/CQvFormView.h"
#include "framework/ui/CQvStringMap.h"
#include "platform/testsupport/FormControls.h"
#include "platform/testsupport/ScreenTestChecks.h"
#include "platform/window/CMDIChildWnd.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CLastKBRec.h"
#include "statics/ui/CBjelkeMainFrame.h"
#include "statics/ui/CStatBjelk3WaySplitter.h"

// Lets the framework create the test's run and document from their runtime classes, as it does
// with the program's own.
IMPLEMENT_DYNCREATE(CDesignTestRun, CStatBjelkQvRec)
IMPLEMENT_DYNCREATE(CDesignTestDocument, CBjelkeDocument)

namespace {

constexpr int kProbeId = 9998;
// The probe must have the same font size as the grids under test, since a column width given in
// characters becomes pixels through the font.
constexpr float kFontSize = 8.0f;

// A grid of the program's font, one column and two rows.
CSpreadControl* MakeProbe(CWnd* parent)
{
    auto* probe = new CSpreadControl;
    // A grid without a window is deleted here and the caller gets null, which the measuring
    // methods turn into -1.
    if (!probe->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 200), parent, kProbeId)) {
        delete probe;
        return nullptr;
    }
    probe->SetMaxCols(1);
    probe->SetMaxRows(2);
    probe->SetSheetFont(nullptr, kFontSize, 0, FALSE, FALSE, FALSE, FALSE);
    return probe;
}

} // namespace

void TableProgram::SetUp()
{
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(), nullptr);
    Widen();
}

// Replaces the program that SetUp started with one whose run has a design model. The old one is
// stopped first, and the module is set before NewDocument because the model kind follows from it.
// A failed ASSERT here leaves only this method; the calling test goes on unless it checks for it.
void TableProgram::StartDesignModel()
{
    Stop();
    ASSERT_TRUE(StartApp(std::make_unique<CDesignTestApp>()));
    m_app->SetCurrentModuleId(1);
    ASSERT_NE(NewDocument(), nullptr);
    ASSERT_EQ(Run()->GetModelKind(), 1);
    ASSERT_TRUE(Run()->HasDesignModel());
    Widen();
}

void TableProgram::Widen()
{
    MainFrame()->MoveWindow(0, 0, 1580, 980);
    Workspace()->MDIMaximize();
    Process();
    // Setting the sizes only stores them; the panes move when RecalcLayout runs. This comes after
    // the window is maximized and its messages handled, so that a later resize does not undo it.
    Workspace()->GetOuterSplitter().SetColumnInfo(0, 200, 10);
    Workspace()->GetOuterSplitter().RecalcLayout();
    // The record pane tall enough for every row of the tables; the lower
    // pane keeps the rest.
    Workspace()->GetInnerSplitter().SetRowInfo(0, 700, 10);
    Workspace()->GetInnerSplitter().RecalcLayout();
    Process();
}

bool TableProgram::Show(CQvDataSource* source, int index)
{
    const bool shown = Workspace()->SelectSourceInTree(source, index) != FALSE;
    Process();
    return shown;
}

// Gives null for a missing view, and also when the control with this id is not a grid.
CSpreadControl* TableProgram::GridOf(CQvFormView* view, int id)
{
    return view ? dynamic_cast<CSpreadControl*>(view->GetFormData().FindEventTarget(id)) : nullptr;
}

POINT TableProgram::CellPoint(CSpreadControl& grid, long column, long row)
{
    // A cell beyond the grid's width is scrolled into view first.
    ScrollTestGridTo(grid.m_hWnd, column, row);
    // Read after the scrolling, which changes where the cell lies. The point is in the grid's own
    // client coordinates.
    CRect cell;
    grid.GetCellRect(column, row, cell);
    return cell.CenterPoint();
}

void TableProgram::Click(CSpreadControl& grid, long column, long row)
{
    ClickTestMouse(grid.m_hWnd, CellPoint(grid, column, row));
    Process();
}

void TableProgram::DoubleClick(CSpreadControl& grid, long column, long row)
{
    DoubleClickTestMouse(grid.m_hWnd, CellPoint(grid, column, row));
    Process();
}

// The click makes the cell the active one, so the text lands there; the closing key ends the entry
// and is the caller's choice.
void TableProgram::Type(CSpreadControl& grid, long column, long row, LPCTSTR text, UINT key)
{
    Click(grid, column, row);
    TypeTestText(grid.m_hWnd, text);
    PressTestKey(grid.m_hWnd, key);
    Process();
}

// The answer comes from clicking the cell and asking the grid which cell it reports as locked, so
// the active cell may have moved afterwards.
bool TableProgram::IsLocked(CSpreadControl& grid, long column, long row)
{
    Click(grid, column, row);
    return grid.GetLockedCol() == column && grid.GetLockedRow() == row;
}

std::vector<CString> TableProgram::ComboItems(CSpreadControl& grid, long column)
{
    return ColumnChoices(grid, column);
}

long TableProgram::CellType(CSpreadControl& grid, long column)
{
    return ColumnCellType(grid, column);
}

// Measures instead of calculating, so the grid's own rounding from characters to pixels is
// included. Row headers are column 0 and are measured in row 1; other columns are measured in the
// heading row. Gives -1 when the probe could not be made, which matches no real width, and 0 when
// the cell is not shown.
int TableProgram::PixelWidth(double characters, bool rowHeaders)
{
    CSpreadControl* probe = MakeProbe(MainFrame());
    if (!probe)
        return -1;
    CRect cell;
    bool shown = false;
    if (rowHeaders) {
        probe->SetColWidth(0, characters);
        shown = probe->GetCellRect(0, 1, cell);
    } else {
        probe->SetColWidth(1, characters);
        shown = probe->GetCellRect(1, 0, cell);
    }
    probe->DestroyWindow();
    return shown ? cell.Width() : 0;
}

int TableProgram::PixelHeight(double points)
{
    CSpreadControl* probe = MakeProbe(MainFrame());
    if (!probe)
        return -1;
    probe->SetRowHeight(0, points);
    CRect cell;
    probe->GetCellRect(1, 0, cell);
    probe->DestroyWindow();
    return cell.Height();
}

// The list must not be empty, and its last entry must be the grid's last column, since the column
// count is checked against it. Column 0, the row headers, is optional and has no column data, so
// only its width and heading are compared.
void TableProgram::ExpectColumns(CSpreadControl& grid, std::span<const ExpectedColumn> columns, double headerHeight)
{
    ASSERT_EQ(grid.GetMaxCols(), static_cast<long>(columns.back().column));
    for (const ExpectedColumn& expected : columns) {
        SCOPED_TRACE(testing::Message() << "column " << expected.column);
        CRect cell;
        if (expected.column == 0) {
            // Row headers of no width are hidden: no cell to show.
            if (!grid.GetCellRect(0, 1, cell))
                cell.SetRectEmpty();
            EXPECT_EQ(cell.Width(), expected.width > 0.0 ? PixelWidth(expected.width, true) : 0);
            if (expected.header) {
                EXPECT_EQ(grid.GetCellText(0, 0), expected.header);
            }
            continue;
        }
        // The column data counts from 0 without the row headers: column 3 has its data at index 2.
        const CSpreadControlColData* data = grid.GetColData(expected.column - 1);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->m_nLayoutColumn, expected.layoutColumn);
        EXPECT_EQ(data->m_nHelpId, static_cast<int>(expected.helpId));
        EXPECT_EQ(grid.GetCellText(expected.column, 0), expected.header);
        EXPECT_EQ(CellType(grid, expected.column), expected.cellType);
        ScrollTestGridTo(grid.m_hWnd, expected.column, 0);
        ASSERT_TRUE(grid.GetCellRect(expected.column, 0, cell));
        EXPECT_EQ(cell.Width(), PixelWidth(expected.width));
    }
    // Every heading shows whole.
    EXPECT_EQ(TestGridHeadingsCut(grid.m_hWnd), std::vector<std::string>{});
    CRect header;
    // The loop may have left the grid scrolled to the right, so the first column is brought back
    // before its heading is measured.
    ScrollTestGridTo(grid.m_hWnd, 1, 0);
    ASSERT_TRUE(grid.GetCellRect(1, 0, header));
    EXPECT_EQ(header.Height(), PixelHeight(headerHeight));
}

void TableProgram::BuildThreeSpanBeam(bool uls, bool sls)
{
    AddSection();
    AddSpan(5000.0f);
    AddSpan(6000.0f);
    AddSpan(4500.0f);
    CLastKBRec* g = AddLoadCase("Egenlast", 5.0f);
    CLastKBRec* q = AddLoadCase("Nyttelast", 10.0f);
    const auto addEntry = [](CKombKBRec* combination, CLastKBRec* loadCase, int criterion, float factor) {
        // The list makes the new record itself when given null, and the position it returns is
        // used to fetch that record.
        auto* entry = static_cast<CEnkKombQvRec*>(
            combination->GetEntries()->GetRecordAt(combination->GetEntries()->AddTail(nullptr)));
        entry->PutRecordPtr(loadCase, EK_LOAD_CASE);
        entry->PutInt(criterion, EK_CRITERION);
        entry->PutFloat(factor, EK_MAX_FACTOR);
        // A permanent load cannot be absent, so its smallest factor is 1; other loads may drop to
        // 0. The self-weight in "Brudd 1" thus ranges from 1.0 to 1.2.
        entry->PutFloat(criterion == EK_PERMANENT ? 1.0f : 0.0f, EK_MIN_FACTOR);
        entry->PutFloat(1.0f, EK_PSI);
    };
    if (uls) {
        CKombKBRec* combination = AddCombination(KB_KIND_ULS, q);
        combination->SetString("Brudd 1", kTyped, nullptr, KB_NAME);
        addEntry(combination, g, EK_PERMANENT, 1.2f);
    }
    if (sls) {
        CKombKBRec* combination = AddCombination(KB_KIND_SLS, q);
        combination->SetString("Bruks 1", kTyped, nullptr, KB_NAME);
        // Entry 0 is the live load that AddCombination has already put in; only its largest factor
        // is changed, to 1.0.
        static_cast<CEnkKombQvRec*>(combination->GetEntries()->GetAt(0))->PutFloat(1.0f, EK_MAX_FACTOR);
        addEntry(combination, g, EK_PERMANENT, 1.0f);
    }
    Process();
    Calculate();
    // Drops messages from the building and the calculation, so that a test counts only those it
    // causes itself.
    TestResponder().Reset();
}
