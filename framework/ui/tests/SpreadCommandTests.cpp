// The grid host's line and clipboard commands: paste as cells (and as new
// records below the last one), delete of selected whole rows as one undo
// action, insert and delete on the blank last row, and the clipboard with
// a spreadsheet program of the desktop, both ways.
#include "GridProgram.h"

#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CSpreadControl.h"
#include "framework/ui/QvClipboardText.h"
#include "platform/base/StandardIds.h"
#include "platform/testsupport/WindowsTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// Each test sends commands to the grid of a GridProgram and compares the records of the list, the
// texts the cells show and the undo list of the document. Commands act on the active cell or the
// selection, so a test sets that first, and fills the clipboard before a paste. Grid rows and
// columns count from 1, with the headings in row 0, while Line() counts from 0: row 2 is Line(1).
// The list starts with three records, and the blank row 4 is where new ones are made.
class GridCommands : public testing::Test {
protected:
    // The body runs after m_grid is built, so messages from the set-up are dropped too and each
    // test counts from none.
    GridCommands() { TestResponder().Reset(); }

    CSpreadControl& Sheet() { return m_grid.Grid(); }
    CQvUndoList& Undo() { return *m_grid.m_program.m_doc->GetUndoList(); }
    // SendMessage returns only when the command is handled, so results can be checked on the next
    // line.
    void Command(UINT id) { Sheet().SendMessage(WM_COMMAND, id); }
    // The names in list order: one comparison shows both which records are left and how they are
    // ordered.
    std::vector<CString> Names()
    {
        std::vector<CString> names;
        for (int i = 0; i < m_grid.LineCount(); ++i)
            names.push_back(m_grid.Line(i)->m_name);
        return names;
    }

    GridProgram m_grid;
};

} // namespace

TEST_F(GridCommands, AnEmptyCellOfThePastedTextTakesNoColumn)
{
    m_grid.Activate(1, 2);
    // The 1 goes to column 1 and the 2 to column 2, not column 3, so the name of the record stays
    // as it was.
    QvSetClipboardText("1\t\t2");
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(m_grid.Line(1)->m_count, 1);
    EXPECT_FLOAT_EQ(m_grid.Line(1)->m_length, 2.0f);
    EXPECT_EQ(m_grid.Line(1)->m_name, "Spenn B");
    EXPECT_EQ(m_grid.Text(1, 2), "1");
    EXPECT_EQ(m_grid.Text(2, 2), "2,00");
    EXPECT_EQ(Undo().GetUndoNameId(), IDS_QV_ACTION_WRITE_DATA);
    // One action for the whole paste.
    Undo().Undo();
    EXPECT_EQ(m_grid.Line(1)->m_count, 3);
    EXPECT_FLOAT_EQ(m_grid.Line(1)->m_length, 4800.5f);
}

TEST_F(GridCommands, RowsPastedBelowTheLastRecordBecomeNewRecords)
{
    m_grid.Activate(1, 4);
    // The first line fills the blank row 4 and the second the blank row that follows it. The line
    // end after "Ny B" makes no further record: 3 + 2 = 5.
    QvSetClipboardText("4\t5\tNy A\r\n6\t7\tNy B\r\n");
    Command(ID_EDIT_PASTE);
    ASSERT_EQ(m_grid.LineCount(), 5);
    EXPECT_EQ(m_grid.Line(3)->m_count, 4);
    EXPECT_FLOAT_EQ(m_grid.Line(3)->m_length, 5.0f);
    EXPECT_EQ(m_grid.Line(3)->m_name, "Ny A");
    EXPECT_EQ(m_grid.Line(4)->m_count, 6);
    EXPECT_EQ(m_grid.Line(4)->m_name, "Ny B");
    // Five records and the new blank row.
    EXPECT_EQ(Sheet().GetMaxRows(), 6);
    EXPECT_EQ(m_grid.Text(3, 5), "Ny B");
    Undo().Undo();
    EXPECT_EQ(m_grid.LineCount(), 3);
}

TEST_F(GridCommands, PastedTextThatIsNoNumberGivesTheMessageAndChangesNothing)
{
    m_grid.Activate(1, 1);
    // Neither cell can be read, yet only "tre" is reported.
    QvSetClipboardText("tre\t12,5x");
    Command(ID_EDIT_PASTE);
    // The first cell that cannot be read ends the paste: one message.
    const std::vector<CString> shown = TestResponder().Texts();
    ASSERT_EQ(shown.size(), 1u);
    // The expected sentence has 38 characters; whatever the message says after it is not compared.
    EXPECT_EQ(shown[0].Left(38), "Kan ikke konvertere \"tre\" til heltall.");
    EXPECT_EQ(m_grid.Line(0)->m_count, 2);
    EXPECT_FLOAT_EQ(m_grid.Line(0)->m_length, 1250.0f);
    EXPECT_EQ(m_grid.Text(1, 1), "2");
    EXPECT_EQ(m_grid.Text(2, 1), "1250,00");
}

TEST_F(GridCommands, APasteWithACellThatCannotBeReadStoresNothingOfItAndTellsOnce)
{
    CString thousand;
    for (int i = 0; i < 1000; ++i)
        thousand += "abc\r\n";
    // The last two cases first read a good row, which must not stay when a later cell fails. In
    // the last one the 9 reads and "1x" falls in column 2, a real, so the message says "flyttall".
    const struct {
        const char* what;
        long row;
        CString text;
        const char* message;
    } cases[] = {
        {"lines that are no numbers into the blank last row", 4, "abc\r\nxyz\r\n", "Kan ikke konvertere \"abc\" til heltall."},
        {"a thousand of them", 4, thousand, "Kan ikke konvertere \"abc\" til heltall."},
        {"a new row that reads, then one that does not", 4, "4\t5\r\nxyz\r\n", "Kan ikke konvertere \"xyz\" til heltall."},
        {"a row over a record that reads, then one that does not", 1, "7\t8\r\n9\t1x",
         "Kan ikke konvertere \"1x\" til flyttall."},
    };
    // The cases share one grid, so each must leave it unchanged for the next to start from the
    // same three records.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int actions = Undo().GetUndoCount();
        TestResponder().Reset();
        m_grid.Activate(1, c.row);
        QvSetClipboardText(c.text);
        Command(ID_EDIT_PASTE);
        const std::vector<CString> shown = TestResponder().Texts();
        // Stops the test here, as shown[0] below needs an element.
        ASSERT_EQ(shown.size(), 1u) << ::testing::PrintToString(shown);
        EXPECT_EQ(shown[0].Left(static_cast<int>(std::strlen(c.message))), c.message);
        EXPECT_EQ(Names(), (std::vector<CString>{"Spenn A", "Spenn B", "Utkraging"}));
        EXPECT_EQ(m_grid.Line(0)->m_count, 2);
        EXPECT_FLOAT_EQ(m_grid.Line(0)->m_length, 1250.0f);
        EXPECT_EQ(m_grid.Text(1, 1), "2");
        EXPECT_EQ(m_grid.Text(1, 4), "");
        EXPECT_EQ(Sheet().GetMaxRows(), 4);
        // A refused paste leaves no action behind, not even an empty one.
        EXPECT_EQ(Undo().GetUndoCount(), actions);
    }
}

TEST_F(GridCommands, SelectedRowBlocksAreDeletedAsOneAction)
{
    m_grid.Fill(8);
    const int actions = Undo().GetUndoCount();
    // A click in column 0 selects the whole row. The third argument extends the block and the
    // fourth starts another beside it, so rows 2 to 3 and 6 to 7 are selected.
    m_grid.Click(0, 2);
    m_grid.Click(0, 3, true);
    m_grid.Click(0, 6, false, true);
    m_grid.Click(0, 7, true);
    EXPECT_EQ(Sheet().SendMessage(WM_QV_CANDELETELINE), 1);
    EXPECT_EQ(Sheet().SendMessage(WM_QV_CANCOPY), 0); // two blocks
    Command(ID_QV_DELETE_LINES);
    EXPECT_EQ(Names(), (std::vector<CString>{"Spenn A", "Spenn 4", "Spenn 5", "Spenn 8"}));
    EXPECT_EQ(Undo().GetUndoCount(), actions + 1);
    EXPECT_EQ(Undo().GetUndoNameId(), IDS_QV_ACTION_DELETE);
    EXPECT_EQ(Sheet().GetMaxRows(), 5);
    EXPECT_EQ(m_grid.Text(3, 2), "Spenn 4");
    Undo().Undo();
    // One undo brings back both blocks, each at its old place in the list.
    EXPECT_EQ(m_grid.LineCount(), 8);
    EXPECT_EQ(m_grid.Line(2)->m_name, "Utkraging");
    EXPECT_EQ(m_grid.Line(6)->m_name, "Spenn 7");
}

TEST_F(GridCommands, ABlockOfCellsIsNoLineToDelete)
{
    DragTestMouse(m_grid.GridWindow(), m_grid.CellPoint(1, 1), m_grid.CellPoint(2, 2));
    EXPECT_EQ(Sheet().SendMessage(WM_QV_CANDELETELINE), 0);
    // Sent although the query said no: the command itself must refuse as well.
    Command(ID_QV_DELETE_LINES);
    EXPECT_EQ(m_grid.LineCount(), 3);
}

TEST_F(GridCommands, OnTheBlankLastRowDeleteRemovesNothingAndInsertAppends)
{
    // Without a selection, delete takes the row of the active cell.
    m_grid.Activate(2, 2);
    Command(ID_QV_DELETE_LINES);
    EXPECT_EQ(Names(), (std::vector<CString>{"Spenn A", "Utkraging"}));
    // Three records again, so that row 4 below is the blank one.
    Undo().Undo();

    m_grid.Activate(1, 4);
    Command(ID_QV_DELETE_LINES);
    EXPECT_EQ(m_grid.LineCount(), 3);
    Command(ID_QV_INSERT_LINE);
    ASSERT_EQ(m_grid.LineCount(), 4);
    EXPECT_EQ(m_grid.Line(3)->m_name, "");
    // An inserted record starts with a count of 1 and no name.
    EXPECT_EQ(m_grid.Line(3)->m_count, 1);
    EXPECT_EQ(Undo().GetUndoNameId(), IDS_QV_ACTION_INSERT);
    EXPECT_EQ(m_grid.Text(1, 4), "1");
    EXPECT_EQ(Sheet().GetMaxRows(), 5);

    // Insert in a row of a record: a new record before it.
    m_grid.Activate(1, 2);
    Command(ID_QV_INSERT_LINE);
    EXPECT_EQ(Names(), (std::vector<CString>{"Spenn A", "", "Spenn B", "Utkraging", ""}));
}

TEST_F(GridCommands, ACopyPastesIntoASpreadsheetProgramAsATable)
{
    // The ø is outside ASCII, so the comparison below also covers how such letters reach the
    // desktop.
    m_grid.m_root->Line(1)->m_name = "Søyle";
    Sheet().ReloadSheet();
    DragTestMouse(m_grid.GridWindow(), m_grid.CellPoint(1, 1), m_grid.CellPoint(3, 2));
    Command(ID_EDIT_COPY);
    // The copy holds the texts as shown, decimal comma included, with a tab between cells and CR
    // LF after every row, the last one too.
    EXPECT_EQ(DesktopClipboardText(), "2\t1250,00\tSpenn A\r\n3\t4800,50\tSøyle\r\n");
    // The block selection is gone after the copy; the active cell alone.
    m_grid.Activate(4, 3);
    Command(ID_EDIT_COPY);
    // A choice is copied as the text of its item, not as the stored number 2.
    EXPECT_EQ(DesktopClipboardText(), "Utkraget\r\n");
}

TEST_F(GridCommands, ABlockFromASpreadsheetProgramPastesIntoTheGrid)
{
    // A spreadsheet program of the desktop ends its lines with LF.
    SetDesktopClipboardText("5\t7,5\tSpenn Ø\n6\t8,25\tSpenn Å\n");
    m_grid.Activate(1, 4);
    EXPECT_EQ(Sheet().SendMessage(WM_QV_CANPASTE), 1);
    Command(ID_EDIT_PASTE);
    ASSERT_EQ(m_grid.LineCount(), 5);
    EXPECT_EQ(m_grid.Line(3)->m_count, 5);
    EXPECT_FLOAT_EQ(m_grid.Line(3)->m_length, 7.5f);
    EXPECT_EQ(m_grid.Line(3)->m_name, "Spenn Ø");
    EXPECT_FLOAT_EQ(m_grid.Line(4)->m_length, 8.25f);
    EXPECT_EQ(m_grid.Line(4)->m_name, "Spenn Å");
}

TEST_F(GridCommands, PasteChoosesTheListItemOfTheText)
{
    m_grid.Activate(4, 1);
    // The two lines go down column 4, into rows 1 and 2. Case does not matter in the match:
    // "utkraget" finds "Utkraget", and the cell then shows the item's own spelling.
    QvSetClipboardText("utkraget\r\nUkjent\r\n");
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(m_grid.Line(0)->m_support, 2);
    EXPECT_EQ(m_grid.Line(1)->m_support, 1); // no item of that text: the choice stays
    EXPECT_EQ(m_grid.Text(4, 1), "Utkraget");
}

TEST_F(GridCommands, CutOfWholeRowsCopiesThemAndDeletesTheRecords)
{
    m_grid.Click(0, 2);
    EXPECT_EQ(Sheet().SendMessage(WM_QV_CANCUT), 1);
    Command(ID_EDIT_CUT);
    // A whole row gives all five columns.
    EXPECT_EQ(DesktopClipboardText(), "3\t4800,50\tSpenn B\tFast\t1,25\r\n");
    EXPECT_EQ(Names(), (std::vector<CString>{"Spenn A", "Utkraging"}));
}

TEST_F(GridCommands, LinesThatMayNotBeRemovedGiveNoCutThoughACopy)
{
    // With fixed lines the cell can still be copied, but nothing that would remove a record is
    // allowed.
    m_grid.m_dialog->m_layout.m_fixedLines = true;
    m_grid.Activate(3, 2);
    EXPECT_EQ(Sheet().SendMessage(WM_QV_CANDELETELINE), 0);
    EXPECT_EQ(Sheet().SendMessage(WM_QV_CANCUT), 0);
    EXPECT_EQ(Sheet().SendMessage(WM_QV_CANCOPY), 1);
    m_grid.Click(0, 2);
    Command(ID_EDIT_CUT);
    Command(ID_QV_DELETE_LINES);
    EXPECT_EQ(Names(), (std::vector<CString>{"Spenn A", "Spenn B", "Utkraging"}));
}

TEST_F(GridCommands, APasteThatRunsOutOfPlacesKeepsTheRowsPastedSoFar)
{
    m_grid.m_root->m_lines->SetMaxCount(4);
    // The reload brings the row count in line with the limit: three records and a blank row for
    // the one place left.
    Sheet().ReloadSheet();
    ASSERT_EQ(Sheet().GetMaxRows(), 4);
    m_grid.Activate(1, 4);
    QvSetClipboardText("4\t5\tNy A\r\n6\t7\tNy B\r\n");
    Command(ID_EDIT_PASTE);
    // "Ny A" takes the last place and "Ny B" is dropped. Unlike a cell that cannot be read, a full
    // list does not take back the rows already stored.
    ASSERT_EQ(m_grid.LineCount(), 4);
    EXPECT_EQ(m_grid.Line(3)->m_name, "Ny A");
    EXPECT_EQ(m_grid.Text(3, 4), "Ny A");
    // Still four rows: the list is full, so no blank row follows.
    EXPECT_EQ(Sheet().GetMaxRows(), 4);
    Undo().Undo();
    EXPECT_EQ(m_grid.LineCount(), 3);
}

TEST_F(GridCommands, ARightClickOnTheFocusedGridOpensTheMenuOfItsCommands)
{
    std::vector<TestMenuItem> items;
    bool ran = false;
    // The callback has to be in place before the click, because the menu runs its own modal loop;
    // the callback reads the items and closes the menu from inside it.
    const auto readMenu = [&]() {
        WhenModalLoopRuns([&]() {
            ran = true;
            items = OpenTestMenuItems();
            CloseTestMenu();
        });
    };
    readMenu();
    ClickTestMouse(m_grid.GridWindow(), m_grid.CellPoint(2, 1), {.right = true});
    // Tells a menu that never opened from one without items.
    ASSERT_TRUE(ran);
    const std::pair<UINT, const char*> expected[] = {{ID_EDIT_CUT, "Klipp ut"},
                                                     {ID_EDIT_COPY, "Kopier"},
                                                     {ID_EDIT_PASTE, "Lim inn"},
                                                     {ID_QV_DELETE_LINES, "Slett"},
                                                     {ID_QV_INSERT_LINE, "Sett inn"}};
    ASSERT_EQ(items.size(), std::size(expected));
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].id, expected[i].first);
        EXPECT_EQ(items[i].text, expected[i].second);
    }
    // The menu was closed without a choice, so no command ran.
    EXPECT_EQ(m_grid.LineCount(), 3);
}
