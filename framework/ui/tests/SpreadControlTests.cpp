// The grid host over a list of beam lines: the rows it shows and serves,
// typing into the blank last row, values beyond the limits, locked and
// read-only cells, the colours, the change brackets of the document, a
// form view with one grid, and a picture.
#include "GridProgram.h"

#include "framework/model/CQvDataCell.h"
#include "framework/model/CQvDataDestination.h"
#include "framework/model/CQvDataSource.h"
#include "framework/model/CQvNotifications.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/QvChangeFlags.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CEndreGrenserDialog.h"
#include "framework/ui/CQvFormData.h"
#include "framework/ui/CListSpreadControl.h"
#include "framework/ui/CSpreadControl.h"
#include "framework/ui/QvClipboardText.h"
#include "framework/ui/UiResources.h"
#include "platform/base/StringTable.h"
#include "platform/base/SysColor.h"
#include "platform/dialog/CEdit.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/CFormView.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class Grid : public testing::Test {
protected:
    Grid() { TestResponder().Reset(); }

    CSpreadControl& Sheet() { return m_grid.Grid(); }
    HWND Window() { return m_grid.GridWindow(); }

    GridProgram m_grid;
};

// The field colour of read-only cells and the warning colour of values
// above 1, as the framework's application gives them.
constexpr COLORREF kFieldColour = RGB(255, 255, 147);
constexpr COLORREF kWarningColour = RGB(255, 127, 255);

} // namespace

TEST_F(Grid, ThreeLinesShowInFourRowsTheLastBlank)
{
    EXPECT_EQ(Sheet().GetMaxRows(), 4);
    EXPECT_EQ(Sheet().GetColumnCount(), 5);
    const char* const expected[3][5] = {{"2", "1250,00", "Spenn A", "Fritt", "0,50"},
                                        {"3", "4800,50", "Spenn B", "Fast", "1,25"},
                                        {"0", "0,00", "Utkraging", "Utkraget", "0,00"}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(m_grid.Text(column + 1, row + 1), expected[row][column]) << row << " " << column;
    }
    for (int column = 1; column <= 5; ++column)
        EXPECT_EQ(m_grid.Text(column, 4), "");
    EXPECT_EQ(m_grid.Text(2, 0), "Lengde (mm)");
    // The choice column shows the item of the value, and the grid knows it.
    Sheet().SetCol(4);
    Sheet().SetRow(2);
    EXPECT_EQ(Sheet().GetLongProperty(SSP_COMBOINDEX), 1);
    // Edit types from the fields, no character check in the list column.
    EXPECT_EQ(Sheet().GetColData(0)->m_editData.GetType(), QV_EDIT_INT);
    EXPECT_EQ(Sheet().GetColData(1)->m_editData.GetType(), QV_EDIT_FLOAT);
    EXPECT_EQ(Sheet().GetColData(2)->m_editData.GetType(), QV_EDIT_TEXT);
    EXPECT_NE(Sheet().GetColData(3)->m_wFlags & QV_GRIDCOL_NO_CHAR_CHECK, 0);
    EXPECT_FALSE(Sheet().IsReadOnly());
}

TEST_F(Grid, TypingIntoTheBlankRowMakesARecordAndKeepsTheText)
{
    m_grid.Activate(1, 4);
    TypeTestText(Window(), "7");
    PressTestKey(Window(), VK_TAB);
    ASSERT_EQ(m_grid.LineCount(), 4);
    EXPECT_EQ(m_grid.Line(3)->m_count, 7);
    EXPECT_EQ(m_grid.Text(1, 4), "7");
    EXPECT_EQ(m_grid.Text(2, 4), "0,00");
    EXPECT_EQ(Sheet().GetMaxRows(), 5);
    EXPECT_EQ(Sheet().GetActiveCol(), 2);
    EXPECT_EQ(m_grid.m_program.m_doc->GetUndoList()->GetUndoNameId(), IDS_QV_ACTION_WRITE_DATA);

    // A name typed into a line: a text field takes it as it stands.
    m_grid.Activate(3, 1);
    TypeTestText(Window(), "Felt ø");
    PressTestKey(Window(), VK_RETURN);
    EXPECT_EQ(m_grid.Line(0)->m_name, "Felt ø");
    EXPECT_EQ(Sheet().GetActiveRow(), 2);
}

TEST_F(Grid, AValueBeyondTheLimitsAsksAndNoKeepsTheCell)
{
    m_grid.Activate(2, 1);
    TypeTestText(Window(), "20000");
    TestResponder().Answer(IDNO);
    PressTestKey(Window(), VK_TAB);
    ASSERT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_EQ(TestResponder().Shown()[0].text,
              "Grensene for gyldige verdier er 0,00 og 10000,00.\nØnsker du å endre grensene?");
    EXPECT_EQ(TestResponder().Shown()[0].type, MB_YESNO | MB_ICONERROR | MB_DEFBUTTON2);
    EXPECT_EQ(Sheet().GetActiveCol(), 2);
    EXPECT_EQ(Sheet().GetActiveRow(), 1);
    EXPECT_EQ(m_grid.Text(2, 1), "20000");
    EXPECT_FLOAT_EQ(m_grid.Line(0)->m_length, 1250.0f);

    // Yes, and limits that admit the value: it is stored.
    EXPECT_TRUE(Sheet().IsCellChanged());
    EXPECT_FALSE(Sheet().GetEditMode());
    TestResponder().Reset();
    TestResponder().Answer(IDYES);
    WhenModalLoopRuns([]() {
        CWnd* limits = CWnd::GetFocus() ? CWnd::GetFocus()->GetParent() : nullptr;
        ASSERT_NE(limits, nullptr);
        EXPECT_EQ(limits->IsDlgButtonChecked(IDC_QV_USER_UPPER_BOX), 1u);
        limits->SetDlgItemText(IDC_QV_USER_UPPER, "30000");
        limits->SendMessage(WM_COMMAND, IDOK);
    });
    PressTestKey(Window(), VK_TAB);
    EXPECT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_FLOAT_EQ(m_grid.Line(0)->m_length, 20000.0f);
    EXPECT_EQ(m_grid.Text(2, 1), "20000,00");
    EXPECT_EQ(Sheet().GetActiveCol(), 3);
}

TEST_F(Grid, TextThatIsNoNumberIsRefusedWithTheFieldsMessage)
{
    m_grid.Activate(1, 2);
    TypeTestText(Window(), "-");
    PressTestKey(Window(), VK_DOWN);
    ASSERT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_EQ(TestResponder().Shown()[0].text.Left(20), "Kan ikke konvertere ");
    EXPECT_EQ(Sheet().GetActiveRow(), 2);
    EXPECT_EQ(m_grid.Text(1, 2), "-");
    EXPECT_EQ(m_grid.Line(1)->m_count, 3);
    // Letters do not even reach the number cell, with a word why; digits
    // do.
    TestResponder().Reset();
    TypeTestText(Window(), "x");
    EXPECT_FALSE(Sheet().GetEditMode());
    ASSERT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_EQ(TestResponder().Shown()[0].text, "Kan ikke konvertere \"x\" til heltall.\nUlovlig tegn.");
    TestResponder().Reset();
    TypeTestText(Window(), "4");
    PressTestKey(Window(), VK_DOWN);
    EXPECT_TRUE(TestResponder().Shown().empty());
    EXPECT_EQ(m_grid.Line(1)->m_count, 4);
    EXPECT_EQ(Sheet().GetActiveRow(), 3);
}

TEST_F(Grid, ThePointIsTheDecimalSeparatorAndWhatNoNumberHoldsIsRefusedWithAWord)
{
    // The point typed into a real where the separator is the comma is the
    // comma: 5.5 is 5,5, never 55.
    m_grid.Activate(2, 1);
    TypeTestText(Window(), "5.5");
    EXPECT_EQ(m_grid.Text(2, 1), "5,5");
    PressTestKey(Window(), VK_DOWN);
    EXPECT_FLOAT_EQ(m_grid.Line(0)->m_length, 5.5f);
    EXPECT_EQ(m_grid.Text(2, 1), "5,50");
    EXPECT_TRUE(TestResponder().Shown().empty());
    // Letters, "nan", "inf" and a point in a whole number: each refused
    // character says why, and the cell keeps the value it had.
    struct Case {
        long column;
        const char* typed;
        std::vector<CString> messages;
    };
    const Case cases[] = {
        {2, "nan", {"Kan ikke konvertere \"n\" til flyttall.\nUlovlig tegn.",
                    "Kan ikke konvertere \"a\" til flyttall.\nUlovlig tegn.",
                    "Kan ikke konvertere \"n\" til flyttall.\nUlovlig tegn."}},
        {2, "1i", {"Kan ikke konvertere \"1i\" til flyttall.\nUlovlig tegn."}},
        {1, "2.", {"Kan ikke konvertere \"2.\" til heltall.\nUlovlig tegn."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TestResponder().Reset();
        m_grid.Activate(c.column, 2);
        const CString before = m_grid.Text(c.column, 2);
        TypeTestText(Window(), c.typed);
        std::vector<CString> shown;
        for (const auto& box : TestResponder().Shown())
            shown.push_back(box.text);
        EXPECT_EQ(shown, c.messages);
        // Escape gives back what the line holds; nothing is stored.
        PressTestKey(Window(), VK_ESCAPE);
        EXPECT_EQ(m_grid.Text(c.column, 2), before);
        PressTestKey(Window(), VK_DOWN);
        EXPECT_EQ(m_grid.Text(c.column, 2), before);
        EXPECT_EQ(m_grid.Line(1)->m_count, 3);
    }
}

TEST_F(Grid, EscapeAfterNoToTheLimitsGivesBackTheStoredValueAndFreesTheCell)
{
    m_grid.Activate(2, 1);
    TypeTestText(Window(), "20000");
    TestResponder().Answer(IDNO);
    PressTestKey(Window(), VK_TAB);
    ASSERT_EQ(TestResponder().Shown().size(), 1u);
    ASSERT_EQ(Sheet().GetActiveCol(), 2);
    // Escape: the cell shows the stored value again, and moving on asks
    // nothing and stores nothing.
    PressTestKey(Window(), VK_ESCAPE);
    EXPECT_EQ(m_grid.Text(2, 1), "1250,00");
    EXPECT_FALSE(Sheet().IsCellChanged());
    const int undoSteps = m_grid.m_program.m_doc->GetUndoList()->GetUndoCount();
    PressTestKey(Window(), VK_TAB);
    m_grid.Activate(1, 3);
    EXPECT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_EQ(Sheet().GetActiveRow(), 3);
    EXPECT_FLOAT_EQ(m_grid.Line(0)->m_length, 1250.0f);
    EXPECT_EQ(m_grid.m_program.m_doc->GetUndoList()->GetUndoCount(), undoSteps);
    // Escape while the editor is open does the same.
    m_grid.Activate(2, 1);
    TypeTestText(Window(), "777");
    ASSERT_TRUE(Sheet().GetEditMode());
    PressTestKey(Window(), VK_ESCAPE);
    EXPECT_FALSE(Sheet().GetEditMode());
    EXPECT_EQ(m_grid.Text(2, 1), "1250,00");
    PressTestKey(Window(), VK_DOWN);
    EXPECT_FLOAT_EQ(m_grid.Line(0)->m_length, 1250.0f);
    EXPECT_EQ(m_grid.m_program.m_doc->GetUndoList()->GetUndoCount(), undoSteps);
}

TEST_F(Grid, ALockedCellIsButtonFaceAndTakesNoTyping)
{
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    EXPECT_EQ(m_grid.BackColour(2, 3), window);
    m_grid.Activate(2, 3); // the length of the line without a count
    EXPECT_EQ(m_grid.BackColour(2, 3), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(Sheet().GetLockedCol(), 2);
    EXPECT_EQ(Sheet().GetLockedRow(), 3);
    TypeTestText(Window(), "9");
    EXPECT_FALSE(Sheet().GetEditMode());
    EXPECT_EQ(Sheet().SendMessage(WM_QV_CANPASTE), 0);
    EXPECT_EQ(Sheet().SendMessage(WM_QV_CANCUT), 0);
    EXPECT_FLOAT_EQ(m_grid.Line(2)->m_length, 0.0f);

    // Left, it is an ordinary cell again; a refresh keeps it so.
    m_grid.Activate(1, 1);
    EXPECT_EQ(m_grid.BackColour(2, 3), window);
    EXPECT_EQ(Sheet().GetLockedCol(), -1);
    Sheet().ReloadSheet();
    EXPECT_EQ(m_grid.BackColour(2, 3), window);
}

TEST_F(Grid, AUtilisationAboveOneIsMarkedAndStaticCellsHaveTheFieldColour)
{
    EXPECT_EQ(m_grid.BackColour(5, 2), kWarningColour);
    EXPECT_EQ(m_grid.BackColour(5, 1), kFieldColour);
    EXPECT_EQ(m_grid.BackColour(1, 1), GetSysColor(COLOR_WINDOW));
    // A value that drops below 1 loses the mark with the next change notice.
    CQvUndoActionScope action(m_grid.m_program.m_doc->GetUndoList(), IDS_QV_ACTION_WRITE_DATA);
    CQvDataCell(m_grid.Line(1), kLineUtilisation).SetFloat(0.75f, QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK, nullptr);
    action.Commit();
    EXPECT_EQ(m_grid.Text(5, 2), "0,75");
    EXPECT_EQ(m_grid.BackColour(5, 2), kFieldColour);
}

TEST_F(Grid, AReadOnlyGridTakesNoCharacterAndRefusesTheLineCommands)
{
    Sheet().SetReadOnly(TRUE);
    m_grid.Activate(3, 1);
    TypeTestText(Window(), "Ny");
    EXPECT_FALSE(Sheet().GetEditMode());
    EXPECT_EQ(m_grid.Text(3, 1), "Spenn A");
    QvSetClipboardText("Annet");
    EXPECT_EQ(Sheet().SendMessage(WM_QV_CANCUT), 0);
    EXPECT_EQ(Sheet().SendMessage(WM_QV_CANPASTE), 0);
    EXPECT_EQ(Sheet().SendMessage(WM_QV_CANINSERTLINE), 0);
    EXPECT_EQ(Sheet().SendMessage(WM_QV_CANDELETELINE), 0);
    EXPECT_EQ(Sheet().SendMessage(WM_QV_CANCOPY), 1);
    Sheet().SendMessage(WM_COMMAND, ID_EDIT_PASTE);
    Sheet().SendMessage(WM_COMMAND, ID_QV_DELETE_LINES);
    Sheet().SendMessage(WM_COMMAND, ID_QV_INSERT_LINE);
    EXPECT_EQ(m_grid.Line(0)->m_name, "Spenn A");
    EXPECT_EQ(m_grid.LineCount(), 3);

    // Not read-only, the same cell takes them.
    Sheet().SetReadOnly(FALSE);
    EXPECT_EQ(Sheet().SendMessage(WM_QV_CANPASTE), 1);
    EXPECT_EQ(Sheet().SendMessage(WM_QV_CANINSERTLINE), 1);
    EXPECT_EQ(Sheet().SendMessage(WM_QV_CANDELETELINE), 1);
    EXPECT_EQ(Sheet().SendMessage(WM_QV_CANCUT), 1);
}

TEST_F(Grid, ChangeBracketsLockOnlyForGridsAndAnEndReloadsOnce)
{
    CGridDialog& dialog = *m_grid.m_dialog;
    // A change for trees only leaves the grid as it is.
    Sheet().SendMessage(WM_QV_BEGINCHANGE, 0, QV_CHANGE_KIND_TREE);
    EXPECT_EQ(Sheet().GetLockCount(), 0);

    // An end without a begin: one reload of the rows in view.
    {
        CQvChangeTrackingOff quiet;
        m_grid.Line(0)->m_name = "Endret stille";
    }
    EXPECT_EQ(m_grid.Text(3, 1), "Spenn A");
    dialog.m_events.clear();
    Sheet().SendMessage(WM_QV_ENDCHANGE, 0, 0);
    EXPECT_EQ(Sheet().GetLockCount(), 0);
    EXPECT_EQ(dialog.CountEvents(SSE_DATAFILL), 1);
    EXPECT_EQ(m_grid.Text(3, 1), "Endret stille");

    // A bracket for grids: no rows while it is open, one reload at its end.
    Sheet().SendMessage(WM_QV_BEGINCHANGE, 0, QV_CHANGE_KIND_CONTROLS);
    Sheet().SendMessage(WM_QV_SUSPENDUPDATES);
    EXPECT_EQ(Sheet().GetLockCount(), 2);
    dialog.m_events.clear();
    Sheet().UpdateSheet();
    EXPECT_EQ(m_grid.Text(3, 1), "");
    Sheet().SendMessage(WM_QV_RESUMEUPDATES);
    Sheet().SendMessage(WM_QV_ENDCHANGE, 0, QV_CHANGE_KIND_CONTROLS);
    EXPECT_EQ(Sheet().GetLockCount(), 0);
    EXPECT_EQ(m_grid.Text(3, 1), "Endret stille");
    EXPECT_EQ(dialog.CountEvents(SSE_DATAFILL), 2); // the refused one, and the reload
}

TEST_F(Grid, TheStatusLineAndToolTipsShowTheColumnsHelp)
{
    m_grid.Activate(2, 1);
    EXPECT_EQ(m_grid.m_program.StatusText(), "Lengden av linjen i mm");
    SpreadEvent tip;
    tip.sender = Window();
    tip.id = SSE_TOOLTIP;
    tip.args[0] = 3;
    tip.args[1] = 1;
    Sheet().OnCmdMsg(IDC_LINES, CN_EVENT, &tip, nullptr);
    EXPECT_EQ(tip.text, "Navnet på linjen");
    EXPECT_TRUE(tip.args[4]);
    tip.args[0] = 0;
    Sheet().OnCmdMsg(IDC_LINES, CN_EVENT, &tip, nullptr);
    EXPECT_FALSE(tip.args[4]);
}

TEST_F(Grid, AFormViewWithOnlyTheGridMakesItFillTheView)
{
    // The form view's part: bind the controls when it is first shown.
    class COneGridView : public CFormView {
    public:
        COneGridView() : CFormView(IDD_ONE_GRID) {}
        CQvFormData m_formData{TRUE};

    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            if (message == WM_QV_SUBCLASSCONTROL)
                return reinterpret_cast<LRESULT>(
                    m_formData.CreateControlObject(CWnd::FromHandle(reinterpret_cast<HWND>(lParam)),
                                                   static_cast<int>(wParam)));
            return CFormView::WindowProc(message, wParam, lParam);
        }
        BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
        {
            if (message == WM_DESTROY)
                m_formData.ReleaseControls();
            return CFormView::OnWndMsg(message, wParam, lParam, pResult);
        }
        void PostNcDestroy() override {}
    };
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "Tabell", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 440), nullptr, 0));
    COneGridView view;
    ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 300), &host, 1));
    view.m_formData.BindControls(&view);
    host.ShowWindow(SW_SHOW);
    ProcessTestEvents();
    EXPECT_TRUE(view.m_formData.HasFlag(QV_FORM_ONE_GRID));
    auto* grid = dynamic_cast<CSpreadControl*>(view.m_formData.FindEventTarget(IDC_LINES));
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->TestOption(QV_GRID_EXACT_RESIZE));

    view.MoveWindow(0, 0, 420, 260);
    ProcessTestEvents();
    CRect client;
    view.GetClientRect(&client);
    CRect placed;
    grid->GetWindowRect(&placed);
    view.ScreenToClient(&placed);
    EXPECT_EQ(placed, client);

    // The form's size message places it exactly too.
    EXPECT_EQ(grid->SendMessage(WM_QV_PARENTSIZED, SIZE_RESTORED, MAKELPARAM(300, 200)), 1);
    grid->GetWindowRect(&placed);
    view.ScreenToClient(&placed);
    EXPECT_EQ(placed, CRect(0, 0, 300, 200));
    view.DestroyWindow();
    host.DestroyWindow();
    ProcessTestEvents();
}

TEST_F(Grid, PictureOfLinesWithAListOpenALockedAndAnOverUtilisedCell)
{
    // The locked cell as the grid shows it when the user leaves it for the
    // list of the first line.
    m_grid.Activate(4, 1);
    Sheet().LockCell(2, 3);
    PressTestKey(Window(), VK_F4);
    ProcessTestEvents();
    EXPECT_TRUE(Sheet().GetEditMode());
    EXPECT_EQ(m_grid.BackColour(2, 3), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(m_grid.BackColour(5, 2), kWarningColour);
    EXPECT_TRUE(SaveWindowPicture(m_grid.m_dialog->m_hWnd, TestOutputFolder() + "/grid-lines.png"));
    PressTestKey(Window(), VK_ESCAPE);
}

TEST_F(Grid, AGridThatGoesLetsGoOfItsLayout)
{
    // The layout outlives the grid: nothing of the grid may stay in it.
    CGridLayout layout;
    layout.SetSource(m_grid.m_root->m_lines);
    layout.SetColumn(0, kLineCount);
    auto* grid = new CSpreadControl;
    ASSERT_TRUE(grid->Create(WS_VISIBLE | WS_BORDER, CRect(0, 0, 200, 100), m_grid.m_dialog, 4200));
    grid->SetMaxCols(1);
    grid->InitColumns(TRUE);
    grid->SetSpreadInfo(&layout);
    grid->SetColBinding(1, -1, 0);
    grid->ReloadSheet();
    EXPECT_EQ(grid->GetCellText(1, 2), "3");
    ASSERT_NE(layout.GetRowHandler(), nullptr);
    ASSERT_NE(layout.FindColumn(0), nullptr);
    EXPECT_NE(layout.FindColumn(0)->m_pDestination, nullptr);

    grid->DestroyWindow(); // the grid deletes itself
    EXPECT_EQ(layout.GetRowHandler(), nullptr);
    EXPECT_EQ(layout.FindColumn(0), nullptr);
    // Changes of the list reach the grid of the dialog alone.
    m_grid.Activate(1, 4);
    Sheet().SendMessage(WM_COMMAND, ID_QV_INSERT_LINE);
    EXPECT_EQ(m_grid.LineCount(), 4);
    EXPECT_EQ(Sheet().GetMaxRows(), 5);
}

TEST_F(Grid, ATypedTextThatNamesNoChoiceIsNotStored)
{
    Sheet().SetCol(4);
    Sheet().SetRow(-1);
    Sheet().SetBoolProperty(SSP_COMBOEDITABLE, TRUE);
    m_grid.Activate(4, 1);
    TypeTestText(Window(), "Ukjent");
    PressTestKey(Window(), VK_DOWN);
    EXPECT_EQ(m_grid.Line(0)->m_support, 0);
    // The cell shows again the choice the line holds.
    EXPECT_EQ(m_grid.Text(4, 1), "Fritt");
    // The text of a choice is that choice.
    m_grid.Activate(4, 1);
    TypeTestText(Window(), "Fast");
    PressTestKey(Window(), VK_DOWN);
    EXPECT_EQ(m_grid.Line(0)->m_support, 1);
    EXPECT_EQ(m_grid.Text(4, 1), "Fast");
}

TEST_F(Grid, SelectedRowsAreToldToTheListUpToTheLastRecord)
{
    // The blank last row in a selection of whole rows is no record.
    std::vector<std::pair<int, int>> told;
    class CSelectionList : public CQvDataDestination {
    public:
        explicit CSelectionList(std::vector<std::pair<int, int>>& told) : m_told(told) {}
        CObject* GetTarget() override { return nullptr; }
        void OnChange(CQvDataCell&) override {}
        void OnRecordInserted(CQvRecordRow&) override {}
        void OnRecordsRemoved(CQvRecordRange&) override {}
        void OnSelectionChanged(CQvSelectRange& selection) override
        {
            m_told.emplace_back(selection.m_nFirst, selection.m_nCount);
        }
        void OnSourceNotify(LPARAM) override {}

    private:
        std::vector<std::pair<int, int>>& m_told;
    };
    CQvSpreadInfo watcher;
    watcher.SetSource(m_grid.m_root->m_lines);
    watcher.SetRowHandler(new CSelectionList(told));
    m_grid.Click(0, 2);
    m_grid.Click(0, 4, true);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), std::make_pair(1, 2));
}

TEST_F(Grid, EnterInTheBlankRowOfAOneColumnGridMakesARecordAndMovesOn)
{
    CGridLayout layout;
    layout.SetSource(m_grid.m_root->m_lines);
    layout.SetColumn(0, kLineName);
    auto* grid = new CSpreadControl;
    ASSERT_TRUE(grid->Create(WS_VISIBLE | WS_BORDER, CRect(0, 0, 200, 150), m_grid.m_dialog, 4200));
    grid->SetMaxCols(1);
    grid->InitColumns(TRUE);
    grid->SetSpreadInfo(&layout);
    grid->SetColBinding(1, -1, 0);
    grid->ReloadSheet();
    grid->SetFocus();
    ClickTestMouse(grid->m_hWnd, [&] {
        CRect cell;
        grid->GetCellRect(1, 4, cell);
        return POINT{cell.CenterPoint().x, cell.CenterPoint().y};
    }());
    TypeTestText(grid->m_hWnd, "Ny linje");
    PressTestKey(grid->m_hWnd, VK_RETURN);
    ASSERT_EQ(m_grid.LineCount(), 4);
    EXPECT_EQ(m_grid.Line(3)->m_name, "Ny linje");
    EXPECT_EQ(grid->GetActiveRow(), 5);
    EXPECT_EQ(grid->GetMaxRows(), 5);
    grid->DestroyWindow();
}

TEST_F(Grid, EnterInTheBlankRowOfAGridOfSeveralColumnsMakesARecordAndMovesDown)
{
    m_grid.Activate(1, 4);
    TypeTestText(Window(), "7");
    PressTestKey(Window(), VK_RETURN);
    ASSERT_EQ(m_grid.LineCount(), 4);
    EXPECT_EQ(m_grid.Line(3)->m_count, 7);
    EXPECT_EQ(Sheet().GetActiveRow(), 5);
    EXPECT_EQ(Sheet().GetActiveCol(), 1);
    EXPECT_EQ(Sheet().GetMaxRows(), 5);
}

TEST_F(Grid, EnterInTheLastRowOfAGridThatAddsNoRowStoresWhatWasTyped)
{
    Sheet().SetLineEditing(FALSE);
    Sheet().ReloadSheet();
    ProcessTestEvents();
    ASSERT_EQ(Sheet().GetMaxRows(), 3);
    const struct {
        long column;
        const char* typed;
    } cases[] = {{1, "8"}, {3, "Felt æ"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        m_grid.Activate(c.column, 3);
        TypeTestText(Window(), c.typed);
        PressTestKey(Window(), VK_RETURN);
        ProcessTestEvents();
        EXPECT_EQ(m_grid.LineCount(), 3);
        EXPECT_EQ(Sheet().GetActiveRow(), 3);
    }
    EXPECT_EQ(m_grid.Line(2)->m_count, 8);
    EXPECT_EQ(m_grid.Line(2)->m_name, "Felt æ");
}

TEST_F(Grid, AValueTypedIsStoredWhenTheFocusGoesToAnotherWindow)
{
    // Another window of the dialog: the user types into a cell, leaves it
    // with Enter in the blank row or not at all, and clicks elsewhere.
    CEdit other;
    ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 60, 20), m_grid.m_dialog, 4301));
    m_grid.Activate(1, 1);
    TypeTestText(Window(), "9");
    other.SetFocus();
    ProcessTestEvents();
    EXPECT_EQ(m_grid.Line(0)->m_count, 9);
    EXPECT_EQ(m_grid.LineCount(), 3);
    // Typed into the blank row: a new line.
    m_grid.Activate(1, 4);
    TypeTestText(Window(), "5");
    other.SetFocus();
    ProcessTestEvents();
    ASSERT_EQ(m_grid.LineCount(), 4);
    EXPECT_EQ(m_grid.Line(3)->m_count, 5);
    // A text still in the cell's editor: stored as one change to undo.
    m_grid.Activate(3, 1);
    TypeTestText(Window(), "Felt å");
    other.SetFocus();
    ProcessTestEvents();
    EXPECT_EQ(m_grid.Line(0)->m_name, "Felt å");
    EXPECT_EQ(m_grid.m_program.m_doc->GetUndoList()->GetUndoNameId(), IDS_QV_ACTION_WRITE_DATA);
    other.DestroyWindow();
}

TEST_F(Grid, AValueTypedIsStoredWhenAModalDialogDisablesItsWindow)
{
    // A key that opens a modal dialog (the calculation's F9) while a cell
    // holds typing: the dialog disables the window the grid is in, and the
    // focus goes to no window of it.
    m_grid.Activate(1, 1);
    TypeTestText(Window(), "9");
    m_grid.m_dialog->EnableWindow(FALSE);
    ProcessTestEvents();
    EXPECT_EQ(m_grid.Line(0)->m_count, 9);
    m_grid.m_dialog->EnableWindow(TRUE);
}

TEST_F(Grid, UndoWhileTypingTakesBackTheTypingOnly)
{
    EXPECT_EQ(Sheet().SendMessage(WM_QV_UNDOINPUT), 0); // no typing: the document's undo
    m_grid.Activate(3, 2);
    TypeTestText(Window(), "Feil");
    ASSERT_TRUE(Sheet().GetEditMode());
    EXPECT_EQ(Sheet().SendMessage(WM_QV_UNDOINPUT), 1);
    EXPECT_FALSE(Sheet().GetEditMode());
    EXPECT_EQ(m_grid.Text(3, 2), "Spenn B");
    EXPECT_EQ(m_grid.Line(1)->m_name, "Spenn B");
}

TEST_F(Grid, ARecordSelectedFromElsewhereBecomesTheActiveRow)
{
    m_grid.Activate(2, 1);
    EXPECT_TRUE(Sheet().SelectRecord(m_grid.Line(2)));
    EXPECT_EQ(Sheet().GetActiveRow(), 3);
    EXPECT_EQ(Sheet().GetActiveCol(), 2);
    // The length of the line without a count is locked there.
    EXPECT_EQ(Sheet().GetLockedRow(), 3);
    CGridLine stranger;
    EXPECT_FALSE(Sheet().SelectRecord(&stranger));
    EXPECT_EQ(Sheet().GetActiveRow(), 3);
}

TEST_F(Grid, TheLimitsCommandOpensTheDialogForNumbersOnly)
{
    m_grid.Activate(3, 1);
    EXPECT_EQ(Sheet().SendMessage(WM_QV_CANEDITLIMITS), 0);
    Sheet().EditLimits();
    EXPECT_EQ(TestResponder().Texts(), std::vector<CString>{"Kan ikke endre grensene for dette feltet."});

    m_grid.Activate(2, 1);
    EXPECT_EQ(Sheet().SendMessage(WM_QV_CANEDITLIMITS), 1);
    CString caption;
    WhenModalLoopRuns([&caption]() {
        CWnd* limits = CWnd::GetFocus() ? CWnd::GetFocus()->GetParent() : nullptr;
        ASSERT_NE(limits, nullptr);
        limits->GetWindowText(caption);
        limits->SendMessage(WM_COMMAND, IDCANCEL);
    });
    PressTestKey(Window(), VK_F1, false, true);
    EXPECT_EQ(caption, "Endre grenser");
    m_grid.Activate(2, 4); // the blank row has no record
    EXPECT_EQ(Sheet().SendMessage(WM_QV_CANEDITLIMITS), 0);
}

TEST_F(Grid, AListGridTellsItsParentOfRowsEnteredAndLeftAndOfCellsShownAgain)
{
    class CRowListener : public CWnd {
    public:
        std::vector<std::pair<UINT, WPARAM>> m_heard;

    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            if (message == WM_QV_ROWENTER || message == WM_QV_ROWLEAVE)
                m_heard.emplace_back(message, wParam);
            else if (message == WM_QV_CELLSHOWN)
                m_heard.emplace_back(message, static_cast<WPARAM>(reinterpret_cast<CQvDataCell*>(wParam)->GetRow()));
            return CWnd::WindowProc(message, wParam, lParam);
        }
    };
    CRowListener host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "Linjer", WS_OVERLAPPEDWINDOW, CRect(60, 60, 360, 300), nullptr, 0));
    CGridLayout layout;
    layout.SetSource(m_grid.m_root->m_lines);
    layout.SetColumn(0, kLineName);
    auto* grid = new CListSpreadControl;
    ASSERT_TRUE(grid->Create(WS_VISIBLE | WS_BORDER, CRect(0, 0, 250, 200), &host, 4300));
    grid->SetMaxCols(1);
    grid->InitColumns(TRUE);
    grid->SetSpreadInfo(&layout);
    grid->SetColBinding(1, -1, 0);
    grid->ReloadSheet();
    host.ShowWindow(SW_SHOW);
    grid->SetFocus();
    ClickTestMouse(grid->m_hWnd, [&] {
        CRect cell;
        grid->GetCellRect(1, 1, cell);
        return POINT{cell.CenterPoint().x, cell.CenterPoint().y};
    }());

    host.m_heard.clear();
    PressTestKey(grid->m_hWnd, VK_DOWN);
    ASSERT_GE(host.m_heard.size(), 2u);
    EXPECT_EQ(host.m_heard[0], std::make_pair(WM_QV_ROWLEAVE, WPARAM{1}));
    EXPECT_EQ(host.m_heard[1], std::make_pair(WM_QV_ROWENTER, WPARAM{2}));
    for (const auto& [message, row] : host.m_heard)
        EXPECT_EQ(row, message == WM_QV_ROWENTER ? 2u : 1u);

    // A name changed elsewhere is shown again, and the parent hears of it.
    host.m_heard.clear();
    {
        CQvUndoActionScope action(m_grid.m_program.m_doc->GetUndoList(), IDS_QV_ACTION_WRITE_DATA);
        CQvDataCell(m_grid.Line(2), kLineName).SetString("Konsoll", QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK, nullptr);
        action.Commit();
    }
    EXPECT_EQ(grid->GetCellText(1, 3), "Konsoll");
    EXPECT_EQ(host.m_heard, (std::vector<std::pair<UINT, WPARAM>>{{WM_QV_CELLSHOWN, 2}}));
    grid->DestroyWindow();
    host.DestroyWindow();
}

TEST_F(Grid, AStoreAskedByTheContainerTakesTheTypingOrRefusesIt)
{
    // The dialog's OK asks the grid to store the cell still being typed in.
    m_grid.Activate(2, 2);
    TypeTestText(Window(), "12,5");
    ASSERT_TRUE(Sheet().GetEditMode());
    EXPECT_EQ(Sheet().SendMessage(WM_QV_COMMITQUERY, FALSE), 0);
    EXPECT_EQ(Sheet().SendMessage(WM_QV_STORE), 0);
    EXPECT_FLOAT_EQ(m_grid.Line(1)->m_length, 12.5f);
    EXPECT_EQ(m_grid.Text(2, 2), "12,50");
    EXPECT_TRUE(TestResponder().Shown().empty());

    // Text that is no number: the message, nothing stored, refused.
    m_grid.Activate(2, 1);
    TypeTestText(Window(), "-");
    EXPECT_EQ(Sheet().SendMessage(WM_QV_COMMITQUERY, FALSE), 1);
    EXPECT_EQ(Sheet().SendMessage(WM_QV_STORE), 1);
    EXPECT_EQ(TestResponder().Shown().size(), 2u);
    EXPECT_FLOAT_EQ(m_grid.Line(0)->m_length, 1250.0f);
}
