// The spreadsheet grid: rows served on demand, blocks selected with the
// mouse and read back by number, the clipboard as TAB and CR LF text, the
// cell types, and the events that may keep the active cell or swallow a
// character.
#include "platform/app/Resources.h"
#include "platform/base/Clipboard.h"
#include "platform/base/StandardIds.h"
#include "platform/dialog/CSpreadSheet.h"
#include "platform/qt/QtWindow.h"
#include "platform/testsupport/WindowsTestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include <cstring>
#include <utility>
#include <vector>

using namespace vkalo::qt;

namespace {

constexpr int IDC_GRID = 2003;

struct HeardEvent {
    int id;
    std::vector<long> args;
};

// A grid that serves "R<row>C<column>" and keeps every event it hears.
class CRecordingSheet : public CSpreadSheet {
public:
    // Grows through the whole test, window set-up included; a test clears it before the step whose
    // events it wants to count.
    std::vector<HeardEvent> m_heard;
    // When false, no row is filled, and cells hold only what the test puts in them.
    bool m_serve = true;
    bool m_cancelLeave = false;
    short m_swallow = 0;
    // The first character is turned into the second, but only when m_swallow has not already taken
    // it.
    std::pair<short, short> m_replace{0, 0};

    std::vector<HeardEvent> Heard(int id) const
    {
        std::vector<HeardEvent> found;
        for (const HeardEvent& event : m_heard) {
            if (event.id == id)
                found.push_back(event);
        }
        return found;
    }

protected:
    BOOL OnSpreadEvent(SpreadEvent& event) override
    {
        // Kept before the base class passes the event on to the handlers below, so the arguments
        // are those the grid sent. A cancelled leave is therefore still heard with 0 in its cancel
        // place.
        m_heard.push_back(HeardEvent{event.id, std::vector<long>(std::begin(event.args), std::end(event.args))});
        return CSpreadSheet::OnSpreadEvent(event);
    }
    void OnSheetDataFill(long row, long rowsWanted, long* rowsDelivered, short, BOOL*, BOOL*) override
    {
        if (!m_serve)
            return;
        // Rows and columns count from 1, with 0 left to the headings. A call for row 3 with two
        // rows wanted fills rows 3 and 4 and reports 2 delivered.
        for (long r = row; r < row + rowsWanted; ++r) {
            for (long c = 1; c <= GetMaxCols(); ++c) {
                CString text;
                text.Format("R%ldC%ld", r, c);
                SetCellText(c, r, text);
            }
        }
        *rowsDelivered = rowsWanted;
    }
    void OnSheetLeaveCell(long, long, long, long, BOOL* cancel) override { *cancel = m_cancelLeave; }
    void OnSheetKeyPress(short* character) override
    {
        // The character is passed both ways: writing 0 swallows it, and another value takes its
        // place in the cell.
        if (*character == m_swallow)
            *character = 0;
        else if (*character == m_replace.first)
            *character = m_replace.second;
    }
};

CString ClipboardText()
{
    CString text;
    // Gives an empty string both when the clipboard cannot be opened and when it holds no text.
    if (!OpenClipboard(nullptr))
        return text;
    if (HGLOBAL block = GetClipboardData(CF_TEXT)) {
        // The text is copied while the block is locked. The block belongs to the clipboard, so it
        // is unlocked but not freed.
        text = static_cast<const char*>(GlobalLock(block));
        GlobalUnlock(block);
    }
    CloseClipboard();
    return text;
}

void PutClipboardText(const char* text)
{
    const std::size_t length = std::strlen(text);
    // One byte more than the text, for the closing zero that CF_TEXT requires; "lim" takes four
    // bytes.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, length + 1);
    std::memcpy(GlobalLock(block), text, length + 1);
    GlobalUnlock(block);
    OpenClipboard(nullptr);
    EmptyClipboard();
    // From here on the clipboard owns the block, so it is not freed in this function.
    // EmptyClipboard has to come first, to clear out the formats of the earlier content.
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
}

class Grids : public testing::Test {
protected:
    Grids()
    {
        EXPECT_TRUE(m_host.CreateEx(0, nullptr, "Tabell", WS_OVERLAPPEDWINDOW, CRect(50, 50, 450, 350), nullptr, 0));
        EXPECT_TRUE(m_sheet.Create(WS_VISIBLE | WS_BORDER, CRect(0, 0, 380, 250), &m_host, IDC_GRID));
        // Far more rows than a grid 250 pixels high can show, so that serving rows on demand
        // differs from serving them all.
        m_sheet.SetMaxRows(1000);
        m_host.ShowWindow(SW_SHOW);
        m_sheet.SetFocus();
        ProcessTestEvents();
    }
    ~Grids() override
    {
        // The child goes before its host, while both C++ objects are still alive.
        m_sheet.DestroyWindow();
        m_host.DestroyWindow();
        ProcessTestEvents();
    }

    // A press and release of the left button on a cell (column 0: the
    // row's header; row 0: the column's header), with the modifiers.
    void Click(long column, long row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Press(column, row, modifiers);
        Release(column, row, modifiers);
    }
    void Press(long column, long row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Send(QEvent::MouseButtonPress, column, row, modifiers, Qt::LeftButton);
    }
    void Move(long column, long row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Send(QEvent::MouseMove, column, row, modifiers, Qt::LeftButton);
    }
    void Release(long column, long row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The buttons of a mouse event are those held after it, so a release passes none, while a
        // press and a drag pass the left one.
        Send(QEvent::MouseButtonRelease, column, row, modifiers, Qt::NoButton);
    }
    void Send(QEvent::Type type, long column, long row, Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
    {
        CRect cell;
        // Gives the cell's place in the grid widget's coordinates. A failed ASSERT here leaves
        // only Send; the test goes on without the event.
        ASSERT_TRUE(m_sheet.GetCellRect(column, row, cell));
        QWidget* grid = QtWidgetOf(&m_sheet);
        const QPoint point(cell.CenterPoint().x, cell.CenterPoint().y);
        // The grid is made of child widgets, and an event sent straight to one is not routed by
        // Qt. The child under the cell's centre is therefore looked up and the point converted to
        // its coordinates.
        QWidget* target = grid->childAt(point);
        ASSERT_NE(target, nullptr);
        const QPointF local = target->mapFrom(grid, point);
        QMouseEvent event(type, local, target->mapToGlobal(local), Qt::LeftButton, buttons, modifiers);
        QCoreApplication::sendEvent(target, &event);
    }
    void Activate(long column, long row)
    {
        // Leaves the address properties on the activated cell, so a GetText that follows reads
        // that cell.
        m_sheet.SetCol(column);
        m_sheet.SetRow(row);
        m_sheet.DoAction(SSA_ACTIVATECELL);
    }
    // The block the address properties describe after choosing block i.
    std::vector<long> Block(long index)
    {
        // Choosing a block overwrites the address properties, so any column or row set earlier
        // must be set again afterwards.
        m_sheet.SetLongProperty(SSP_SELBLOCKINDEX, index);
        return {m_sheet.GetCol(), m_sheet.GetRow(), m_sheet.GetCol2(), m_sheet.GetRow2()};
    }
    void SetColumn(long column, int property, long value)
    {
        m_sheet.SetCol(column);
        // Row -1 addresses the whole column, and the address stays there after the call.
        m_sheet.SetRow(-1);
        m_sheet.SetLongProperty(property, value);
    }

    CWnd m_host;
    CRecordingSheet m_sheet;
};

} // namespace

TEST_F(Grids, RowsAreAskedForAsTheyComeIntoViewAndOnlyThose)
{
    m_sheet.m_heard.clear();
    // The fixture's first showing has already fetched the visible rows; the refresh makes the grid
    // ask for them again, now with a clean record.
    m_sheet.DoAction(SSA_REFRESHROWS);
    const auto first = m_sheet.Heard(SSE_DATAFILL);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front().args[0], 1);
    long asked = 0;
    long next = 1;
    for (const HeardEvent& event : first) {
        // The arguments are the first row and the number of rows. After a run of 1 and 10, the
        // next run must start at 11.
        EXPECT_EQ(event.args[0], next); // one run after the other, from the top
        next += event.args[1];
        asked += event.args[1];
    }
    // How many rows fit depends on the font and the row height, so the test sets only a range: at
    // least 5 and fewer than 30.
    EXPECT_GE(asked, 5);
    EXPECT_LT(asked, 30);
    EXPECT_EQ(m_sheet.GetCellText(2, 3), "R3C2");
    // A row just below those asked for is still empty, which shows that the grid does not fetch
    // far ahead.
    EXPECT_EQ(m_sheet.GetCellText(2, asked + 5), "");

    // The last row: only the rows at the end are asked for.
    m_sheet.m_heard.clear();
    // Moving the active row also scrolls it into view, and that is what makes the grid ask for the
    // last rows.
    m_sheet.SetLongProperty(SSP_ACTIVEROW, 1000);
    ProcessTestEvents();
    const auto end = m_sheet.Heard(SSE_DATAFILL);
    ASSERT_FALSE(end.empty());
    long endAsked = 0;
    for (const HeardEvent& event : end) {
        EXPECT_GT(event.args[0], 1000 - 30);
        // The last row of a run is its first plus its count less one: 990 with 11 rows ends at
        // 1000, and nothing may be asked for beyond that.
        EXPECT_LE(event.args[0] + event.args[1] - 1, 1000);
        endAsked += event.args[1];
    }
    EXPECT_LT(endAsked, 30);
    EXPECT_EQ(m_sheet.GetCellText(1, 1000), "R1000C1");
    EXPECT_EQ(m_sheet.GetActiveRow(), 1000);

    // Rows that were delivered are not asked for again until a refresh.
    m_sheet.m_heard.clear();
    m_sheet.SetLongProperty(SSP_ACTIVEROW, 999);
    ProcessTestEvents();
    EXPECT_TRUE(m_sheet.Heard(SSE_DATAFILL).empty());
    m_sheet.DoAction(SSA_REFRESHROWS);
    EXPECT_FALSE(m_sheet.Heard(SSE_DATAFILL).empty());
}

TEST_F(Grids, SelectedBlocksAreCountedAndReadBackWithWholeRowsAsMinusOne)
{
    m_sheet.DoAction(SSA_REFRESHROWS);
    m_sheet.m_heard.clear();
    // Column 0 is the row headings, so these clicks select whole rows. Shift extends the latest
    // block and Ctrl starts a new one: rows 2 to 3, rows 6 to 7, then a drag from cell (2, 4) to
    // (3, 5).
    Click(0, 2);
    Click(0, 3, Qt::ShiftModifier);
    Click(0, 6, Qt::ControlModifier);
    Click(0, 7, Qt::ShiftModifier);
    Press(2, 4, Qt::ControlModifier);
    Move(3, 5, Qt::ControlModifier);
    Release(3, 5, Qt::ControlModifier);

    EXPECT_TRUE(m_sheet.GetBoolProperty(SSP_ISBLOCKSELECTED));
    // Runs before the count and the numbered blocks are read, and again after the selection has
    // changed further down.
    m_sheet.DoAction(SSA_ENUMBLOCKS);
    ASSERT_EQ(m_sheet.GetLongProperty(SSP_SELBLOCKCOUNT), 3);
    // Blocks come in the order they were selected, as column, row, last column, last row; -1 in
    // both columns means the whole width.
    EXPECT_EQ(Block(0), (std::vector<long>{-1, 2, -1, 3}));
    EXPECT_EQ(Block(1), (std::vector<long>{-1, 6, -1, 7}));
    EXPECT_EQ(Block(2), (std::vector<long>{2, 4, 3, 5}));
    const auto told = m_sheet.Heard(SSE_BLOCKSELECTED);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back().args, (std::vector<long>{2, 4, 3, 5, 0, 0, 0}));
    // The active cell is the one where the drag began, not the one where it ended.
    EXPECT_EQ(m_sheet.GetActiveCol(), 2);
    EXPECT_EQ(m_sheet.GetActiveRow(), 4);

    // A click on a cell alone leaves no block.
    Click(1, 9);
    m_sheet.DoAction(SSA_ENUMBLOCKS);
    EXPECT_EQ(m_sheet.GetLongProperty(SSP_SELBLOCKCOUNT), 0);
    EXPECT_FALSE(m_sheet.GetBoolProperty(SSP_ISBLOCKSELECTED));
}

TEST_F(Grids, ACopyIsATableOfTabsAndLineBreaks)
{
    m_sheet.DoAction(SSA_REFRESHROWS);
    // Sets column 2 and row 3 as the first corner; the next two lines add the opposite corner, (3,
    // 4), before the block is selected.
    Activate(2, 3);
    m_sheet.SetCol2(3);
    m_sheet.SetRow2(4);
    m_sheet.DoAction(SSA_SELECTBLOCK);
    m_sheet.DoAction(SSA_CLIPBOARDCOPY);
    // Every row ends with CR LF, the last one too, so even a single cell is copied as "R3C2" and a
    // line break.
    EXPECT_EQ(ClipboardText(), "R3C2\tR3C3\r\nR4C2\tR4C3\r\n");

    // Without a block: the active cell; a block of whole rows: every column.
    m_sheet.DoAction(SSA_CLEARSELECTION);
    m_sheet.DoAction(SSA_CLIPBOARDCOPY);
    EXPECT_EQ(ClipboardText(), "R3C2\r\n");
    // A click on a row heading selects the whole row, so the copy runs over all four columns of
    // the sheet.
    Click(0, 5);
    PressTestKey(m_sheet.m_hWnd, 'C', false, true);
    EXPECT_EQ(ClipboardText(), "R5C1\tR5C2\tR5C3\tR5C4\r\n");
}

TEST_F(Grids, CellTypesEditTextIntegersStaticTextAndChoices)
{
    // The grid must not fill the cells, or the refresh below would put "R1C1" and the like where
    // the test expects its own input.
    m_sheet.m_serve = false;
    SetColumn(1, SSP_CELLTYPE, SS_CELL_EDIT);
    SetColumn(2, SSP_CELLTYPE, SS_CELL_INTEGER);
    SetColumn(2, SSP_INTEGERMIN, 0);
    SetColumn(2, SSP_INTEGERMAX, 50);
    SetColumn(3, SSP_CELLTYPE, SS_CELL_STATICTEXT);
    SetColumn(4, SSP_CELLTYPE, SS_CELL_COMBOBOX);
    m_sheet.SetCol(4);
    m_sheet.SetRow(-1);
    // Tabs part the items, which are numbered from 0: B25 is 0, B30 is 1 and B35 is 2.
    m_sheet.SetStringProperty(SSP_COMBOLIST, "B25\tB30\tB35");
    m_sheet.SetBoolProperty(SSP_COMBOEDITABLE, FALSE);
    m_sheet.DoAction(SSA_REFRESHROWS);

    Activate(1, 1);
    TypeTestText(m_sheet.m_hWnd, "Ab");
    EXPECT_TRUE(m_sheet.GetEditMode());
    PressTestKey(m_sheet.m_hWnd, VK_RETURN);
    EXPECT_EQ(m_sheet.GetCellText(1, 1), "Ab");
    EXPECT_EQ(m_sheet.GetActiveRow(), 2);

    // Integers: digits and a leading minus only, kept within the limits.
    Activate(2, 1);
    TypeTestText(m_sheet.m_hWnd, "7x5");
    EXPECT_EQ(m_sheet.GetText(), "75"); // the addressed cell is the one being edited
    // Return commits the text and moves one row down. The limits apply only now: 75 could be
    // typed, but is stored as 50.
    PressTestKey(m_sheet.m_hWnd, VK_RETURN);
    EXPECT_EQ(m_sheet.GetCellText(2, 1), "50");
    // Return has left row 2 active, so this goes into the cell below. The minus is accepted while
    // typing, and -3 is raised to the lower limit 0 on commit.
    TypeTestText(m_sheet.m_hWnd, "-3");
    PressTestKey(m_sheet.m_hWnd, VK_RETURN);
    EXPECT_EQ(m_sheet.GetCellText(2, 2), "0");

    // Static text takes nothing.
    Activate(3, 1);
    TypeTestText(m_sheet.m_hWnd, "x");
    EXPECT_FALSE(m_sheet.GetEditMode());
    EXPECT_EQ(m_sheet.GetCellText(3, 1), "");

    // A list: its items, the choice by number, a letter that chooses.
    m_sheet.SetCol(4);
    m_sheet.SetRow(1);
    EXPECT_EQ(m_sheet.GetLongProperty(SSP_COMBOCOUNT), 3);
    // Only picks the item that SSP_COMBOITEMTEXT reads; the cell's own choice does not change.
    // SSP_COMBOINDEX, used below, is the property that sets the cell's value.
    m_sheet.SetLongProperty(SSP_COMBOLISTINDEX, 1);
    EXPECT_EQ(m_sheet.GetStringProperty(SSP_COMBOITEMTEXT), "B30");
    m_sheet.SetRow(2);
    m_sheet.SetLongProperty(SSP_COMBOINDEX, 2);
    EXPECT_EQ(m_sheet.GetCellText(4, 2), "B35");
    Activate(4, 1);
    PressTestKey(m_sheet.m_hWnd, VK_F4);
    ASSERT_TRUE(m_sheet.GetEditMode());
    auto* combo = QtWidgetOf(&m_sheet)->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 3);
    EXPECT_FALSE(combo->isEditable());
    // Closes the list but not the editor, so that the arrow keys step through the choices in the
    // cell.
    combo->hidePopup();
    // Nothing has been chosen in this cell yet, so the first Down gives B25 and the second B30.
    PressTestKey(m_sheet.m_hWnd, VK_DOWN);
    PressTestKey(m_sheet.m_hWnd, VK_DOWN);
    PressTestKey(m_sheet.m_hWnd, VK_RETURN);
    EXPECT_EQ(m_sheet.GetCellText(4, 1), "B30");
    m_sheet.SetCol(4);
    m_sheet.SetRow(1);
    EXPECT_EQ(m_sheet.GetLongProperty(SSP_COMBOINDEX), 1);

    // A list that takes typed text.
    m_sheet.SetCol(4);
    m_sheet.SetRow(-1);
    // With free text allowed, B99 is kept although it is not among the items.
    m_sheet.SetBoolProperty(SSP_COMBOEDITABLE, TRUE);
    Activate(4, 3);
    TypeTestText(m_sheet.m_hWnd, "B99");
    PressTestKey(m_sheet.m_hWnd, VK_RETURN);
    EXPECT_EQ(m_sheet.GetCellText(4, 3), "B99");
}

TEST_F(Grids, AListCellsButtonOpensItsListWhenTheClickEnds)
{
    m_sheet.m_serve = false;
    SetColumn(2, SSP_CELLTYPE, SS_CELL_COMBOBOX);
    m_sheet.SetCol(2);
    m_sheet.SetRow(-1);
    m_sheet.SetStringProperty(SSP_COMBOLIST, "Nei\tJa");
    m_sheet.SetBoolProperty(SSP_COMBOEDITABLE, FALSE);
    m_sheet.DoAction(SSA_REFRESHROWS);
    // Starts from another cell, so that a single click has both to move the active cell and to
    // open the list.
    Activate(1, 1);
    // One click on the button of a cell not yet active: the list opens as
    // the button goes up, and so stays open (opened by the press, the
    // release closed it again and a second click was needed).
    CRect cell;
    ASSERT_TRUE(m_sheet.GetCellRect(2, 2, cell));
    QWidget* grid = QtWidgetOf(&m_sheet);
    // Five pixels in from the right edge, where the button lies. Send aims at the centre of a
    // cell, so the events are made by hand here.
    const QPoint point(cell.right - 5, cell.CenterPoint().y);
    QWidget* target = grid->childAt(point);
    ASSERT_NE(target, nullptr);
    const QPointF local = target->mapFrom(grid, point);
    // Press and release go to the same widget, the one found before the press, even if an editor
    // has been laid over the cell in between.
    const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        QMouseEvent event(type, local, target->mapToGlobal(local), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    };
    // The combo is looked up on each call, since it may not exist until the cell is being edited.
    // A visible combo is not enough: its list view must be showing as well.
    const auto listShown = [&] {
        auto* combo = grid->findChild<QComboBox*>();
        return combo && combo->isVisible() && combo->view() && combo->view()->isVisible();
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_EQ(m_sheet.GetActiveCol(), 2);
    EXPECT_EQ(m_sheet.GetActiveRow(), 2);
    EXPECT_FALSE(listShown());
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    EXPECT_TRUE(listShown());
    // The popup is closed here, before the fixture destroys the windows.
    if (auto* combo = grid->findChild<QComboBox*>())
        combo->hidePopup();
}

TEST_F(Grids, ACancelledCellLeaveKeepsTheActiveCell)
{
    Activate(1, 1);
    m_sheet.m_cancelLeave = true;
    m_sheet.m_heard.clear();
    PressTestKey(m_sheet.m_hWnd, VK_DOWN);
    EXPECT_EQ(m_sheet.GetActiveRow(), 1);
    const auto leaves = m_sheet.Heard(SSE_LEAVECELL);
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(leaves[0].args, (std::vector<long>{1, 1, 1, 2, 0, 0, 0})); // as heard, before the answer
    // A click on another cell also has to leave the active one. The refusal stops the move, and no
    // click event is sent either.
    Click(3, 4);
    EXPECT_EQ(m_sheet.GetActiveCol(), 1);
    EXPECT_TRUE(m_sheet.Heard(SSE_CLICK).empty());

    m_sheet.m_cancelLeave = false;
    PressTestKey(m_sheet.m_hWnd, VK_DOWN);
    EXPECT_EQ(m_sheet.GetActiveRow(), 2);
    Click(3, 4);
    EXPECT_EQ(m_sheet.GetActiveCol(), 3);
    EXPECT_EQ(m_sheet.GetActiveRow(), 4);
    // The record has not been cleared since the refused click, so a count of one shows that only
    // the second click was reported.
    ASSERT_EQ(m_sheet.Heard(SSE_CLICK).size(), 1u);
}

TEST_F(Grids, AKeyPressMaySwallowOrChangeACharacter)
{
    m_sheet.m_serve = false;
    m_sheet.DoAction(SSA_REFRESHROWS);
    m_sheet.m_swallow = 'x';
    m_sheet.m_replace = {',', '.'};
    Activate(1, 1);
    // The swallowed x leaves "ab", and Return moves to row 2, where "x1,5" loses its x and has its
    // comma changed to give "1.5".
    TypeTestText(m_sheet.m_hWnd, "axb");
    PressTestKey(m_sheet.m_hWnd, VK_RETURN);
    EXPECT_EQ(m_sheet.GetCellText(1, 1), "ab");
    TypeTestText(m_sheet.m_hWnd, "x1,5");
    PressTestKey(m_sheet.m_hWnd, VK_RETURN);
    EXPECT_EQ(m_sheet.GetCellText(1, 2), "1.5");
    // Three characters and then four. Swallowed and changed ones count too, while the two Returns
    // add none.
    EXPECT_EQ(m_sheet.Heard(SSE_KEYPRESS).size(), 7u);
}

TEST_F(Grids, PuttingEditModeOffClosesTheEditorAndKeepsItsText)
{
    m_sheet.m_serve = false;
    m_sheet.DoAction(SSA_REFRESHROWS);
    Activate(2, 2);
    m_sheet.m_heard.clear();
    // Typing opens the editor by itself, and this gives the first of the two edit mode events
    // checked below.
    TypeTestText(m_sheet.m_hWnd, "12");
    ASSERT_TRUE(m_sheet.GetEditMode());
    m_sheet.SetEditMode(FALSE);
    EXPECT_FALSE(m_sheet.GetEditMode());
    EXPECT_EQ(m_sheet.GetCellText(2, 2), "12");
    const auto modes = m_sheet.Heard(SSE_EDITMODE);
    ASSERT_EQ(modes.size(), 2u);
    // Column, row, then the mode: 1 as the editor opens and 0 as it closes. The fourth value is 1
    // on closing, after the text has been changed.
    EXPECT_EQ(modes[0].args, (std::vector<long>{2, 2, 1, 0, 0, 0, 0}));
    EXPECT_EQ(modes[1].args, (std::vector<long>{2, 2, 0, 1, 0, 0, 0}));
    // One change event for each typed character, and none more for closing the editor.
    EXPECT_EQ(m_sheet.Heard(SSE_CHANGE).size(), 2u);

    // Escape gives the text back.
    TypeTestText(m_sheet.m_hWnd, "99");
    PressTestKey(m_sheet.m_hWnd, VK_ESCAPE);
    EXPECT_FALSE(m_sheet.GetEditMode());
    EXPECT_EQ(m_sheet.GetCellText(2, 2), "12");
}

TEST_F(Grids, ALockedCellRefusesTypingCutAndPaste)
{
    m_sheet.m_serve = false;
    m_sheet.DoAction(SSA_REFRESHROWS);
    m_sheet.SetCellText(1, 1, "fast");
    // The lock applies to the addressed cell, so the address is set to (1, 1) just before it.
    m_sheet.SetCol(1);
    m_sheet.SetRow(1);
    m_sheet.SetLock(TRUE);
    Activate(1, 1);
    TypeTestText(m_sheet.m_hWnd, "z");
    EXPECT_FALSE(m_sheet.GetEditMode());
    PressTestKey(m_sheet.m_hWnd, VK_F2);
    EXPECT_FALSE(m_sheet.GetEditMode());
    PutClipboardText("lim");
    // Paste is tried both with the key and as a command, since each must respect the lock.
    PressTestKey(m_sheet.m_hWnd, 'V', false, true);
    m_sheet.SendMessage(WM_COMMAND, ID_EDIT_PASTE);
    EXPECT_EQ(m_sheet.GetCellText(1, 1), "fast");
    m_sheet.SendMessage(WM_COMMAND, ID_EDIT_CUT);
    EXPECT_EQ(m_sheet.GetCellText(1, 1), "fast");
    // A cut that went through would have put "fast" and a line break here; the refused one leaves
    // the clipboard as it was.
    EXPECT_EQ(ClipboardText(), "lim");

    // The cell beside it takes both.
    Activate(2, 1);
    PressTestKey(m_sheet.m_hWnd, 'V', false, true);
    EXPECT_EQ(m_sheet.GetCellText(2, 1), "lim");
    m_sheet.SendMessage(WM_COMMAND, ID_EDIT_CUT);
    EXPECT_EQ(m_sheet.GetCellText(2, 1), "");
    // The line break shows that the cut wrote the clipboard anew, as the text pasted from it had
    // none.
    EXPECT_EQ(ClipboardText(), "lim\r\n");
}

TEST_F(Grids, AColumnOfNoWidthIsHidden)
{
    m_sheet.SetColWidth(0, 4.0);
    m_sheet.SetColWidth(-1, 8.0);
    CRect header;
    CRect first;
    ASSERT_TRUE(m_sheet.GetCellRect(0, 1, header));
    ASSERT_TRUE(m_sheet.GetCellRect(1, 1, first));
    EXPECT_GT(header.Width(), 20);
    // The row headers of no width: the first column starts where they did.
    m_sheet.SetColWidth(0, 0.0);
    CRect moved;
    ASSERT_TRUE(m_sheet.GetCellRect(1, 1, moved));
    // header was measured before the width was set to 0, so it still tells where the row headings
    // began.
    EXPECT_EQ(moved.left, header.left);
    // A column of no width: its neighbours meet at one grid line.
    m_sheet.SetColWidth(2, 0.0);
    CRect third;
    // Measured again, because hiding the row headings has moved the first column to the left.
    ASSERT_TRUE(m_sheet.GetCellRect(1, 1, first));
    ASSERT_TRUE(m_sheet.GetCellRect(3, 1, third));
    EXPECT_LE(third.left - first.right, 1);
}

namespace {

// The number of separate bands of dark pixels, one per line of text, in
// the rectangle of the widget's picture.
int TextLines(QWidget* widget, const QRect& area)
{
    const QImage picture = widget->grab().toImage();
    int lines = 0;
    bool inLine = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool dark = false;
        // Two pixels or so are left out at each side, to keep the vertical grid lines from
        // counting as text. A pixel is dark when its grey value is below 100 of 255.
        for (int x = area.left() + 2; x < area.right() - 2 && !dark; ++x)
            dark = qGray(picture.pixel(x, y)) < 100;
        // Counts only the step from light to dark: light, dark, dark, light, dark makes two lines.
        // Letters side by side share a band, but a dark horizontal line inside the area would be
        // counted as text.
        if (dark && !inLine)
            ++lines;
        inLine = dark;
    }
    return lines;
}

} // namespace

TEST_F(Grids, TheCornerShowsTheHeadingOfTheRowHeadings)
{
    m_sheet.SetMaxCols(3);
    m_sheet.SetColWidth(0, 4.09);
    m_sheet.SetRowHeight(0, 12.5);
    QWidget* grid = QtWidgetOf(&m_sheet);
    // The empty text comes first and must give no band at all, which shows that the one found for
    // "Felt" is the text and not the corner's border.
    for (const char* text : {"", "Felt"}) {
        SCOPED_TRACE(text);
        m_sheet.SetCellText(0, 0, text);
        ProcessTestEvents();
        EXPECT_EQ(std::string(LPCTSTR(m_sheet.GetCellText(0, 0))), text);
        CRect corner;
        ASSERT_TRUE(m_sheet.GetCellRect(0, 0, corner));
        EXPECT_GT(corner.Width(), 0);
        EXPECT_EQ(TextLines(grid, QRect(corner.left, corner.top, corner.Width(), corner.Height())), *text ? 1 : 0);
    }
}

TEST_F(Grids, AHeaderTooLongForItsColumnTakesASecondLineWhereTheRowHoldsTwo)
{
    m_sheet.SetMaxCols(3);
    m_sheet.SetColWidth(-1, 6.54);
    m_sheet.SetCellText(1, 0, "Max gamma");
    QWidget* grid = QtWidgetOf(&m_sheet);
    // Waits for the new row height to take effect and then measures the cell again, as the area to
    // search has grown with it.
    const auto headerLines = [&] {
        ProcessTestEvents();
        CRect cell;
        m_sheet.GetCellRect(1, 0, cell);
        return TextLines(grid, QRect(cell.left, cell.top, cell.Width(), cell.Height()));
    };
    struct Case {
        double points;
        int lines;
    };
    // Text and column width stay the same, so the height alone decides: 12.5 points hold one line
    // and 21 points two.
    for (const Case& c : {Case{12.5, 1}, Case{21.0, 2}}) {
        SCOPED_TRACE(c.points);
        m_sheet.SetRowHeight(0, c.points);
        EXPECT_EQ(headerLines(), c.lines);
    }
}

TEST_F(Grids, TheHeadingsStayReadableWhileTheWindowIsDisabled)
{
    m_sheet.SetMaxCols(3);
    m_sheet.SetColWidth(-1, 8.0);
    m_sheet.SetCellText(1, 0, "Mf (kNm)");
    m_sheet.SetCellText(0, 0, "Felt");
    QWidget* grid = QtWidgetOf(&m_sheet);
    // A modal dialog disables the windows behind it.
    for (const BOOL enabled : {TRUE, FALSE}) {
        SCOPED_TRACE(enabled);
        m_sheet.EnableWindow(enabled);
        ProcessTestEvents();
        // The corner and column 1 have texts set above, while column 2 keeps the heading the grid
        // gives it.
        for (const long column : {0L, 1L, 2L}) {
            SCOPED_TRACE(column);
            CRect heading;
            ASSERT_TRUE(m_sheet.GetCellRect(column, 0, heading));
            // Column 2's heading is its letter.
            EXPECT_EQ(TextLines(grid, QRect(heading.left, heading.top, heading.Width(), heading.Height())), 1);
        }
        CRect rowHeading;
        // Row 1's own heading must stay dark enough too. Text greyed to 100 or more would not be
        // seen by TextLines and would give 0 lines.
        ASSERT_TRUE(m_sheet.GetCellRect(0, 1, rowHeading));
        EXPECT_EQ(TextLines(grid, QRect(rowHeading.left, rowHeading.top, rowHeading.Width(), rowHeading.Height())),
                  1);
    }
    m_sheet.EnableWindow(TRUE);
}
