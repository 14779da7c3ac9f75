/*
 * Drives a form's controls by id as the user would and reads back what they show. The actions set
 * the focus or send clicks and keys through the test input functions, then pump the messages, so
 * that a check right after them sees the handlers' work done. The readers leave the form as it
 * was; those that read a grid column move the grid's current cell and put it back. A missing
 * control gives false or an empty result where it is read, but fails the test in TypeInto and
 * ClickCheckBox.
 */
#include "platform/testsupport/FormControls.h"

#include "platform/dialog/CSpreadSheet.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "platform/gdi/CClientDC.h"
#include "platform/window/CToolBar.h"
#include "platform/testsupport/ProgramTest.h"
#include "platform/testsupport/ScreenTestChecks.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/CWnd.h"
#include "platform/window/WinMessages.h"

#include <gtest/gtest.h>

bool ShowsControl(CWnd& form, int id)
{
    // This is the control's own style bit, so a visible control counts even while the form around
    // it is hidden.
    CWnd* control = form.GetDlgItem(id);
    return control && (control->GetStyle() & WS_VISIBLE) != 0;
}

bool ControlEnabled(CWnd& form, int id)
{
    CWnd* control = form.GetDlgItem(id);
    return control && control->IsWindowEnabled();
}

std::string ControlText(CWnd& form, int id)
{
    CString text;
    if (CWnd* control = form.GetDlgItem(id))
        control->GetWindowText(text);
    return std::string(text.c_str());
}

void TypeInto(CWnd& form, int id, const char* text)
{
    CWnd* control = form.GetDlgItem(id);
    if (!control) {
        ADD_FAILURE() << "no control " << id;
        return;
    }
    // The messages must run between setting the focus and asking for it, or a combo box may not
    // yet have passed it to its edit. If the focus ends up outside the control, the keys go to the
    // control itself.
    control->SetFocus();
    PumpMessages();
    // A combo box that takes typed text gives the focus to its edit.
    CWnd* focus = CWnd::GetFocus();
    CWnd* edit = focus && control->IsChild(focus) ? focus : control;
    // From 0 to -1 selects the whole text, so the first character typed replaces it. With an empty
    // text nothing is typed and the old content stays.
    edit->SendMessage(EM_SETSEL, 0, -1);
    TypeTestText(edit->m_hWnd, text);
    PressTestKey(edit->m_hWnd, VK_TAB);
    PumpMessages();
}

void TypeIntoCell(CSpreadSheet& grid, long column, long row, const char* text, UINT key)
{
    grid.SetFocus();
    // Scrolling comes before GetCellRect, since the cell's box depends on what is in view. The
    // click at its centre then makes the cell the active one before the typing.
    ScrollTestGridTo(grid.m_hWnd, column, row);
    CRect cell;
    grid.GetCellRect(column, row, cell);
    ClickTestMouse(grid.m_hWnd, POINT{cell.CenterPoint().x, cell.CenterPoint().y});
    PumpMessages();
    // The keys are addressed to the grid even once a cell editor is open: TypeTestText looks up
    // the widget that takes them anew for each character.
    TypeTestText(grid.m_hWnd, text);
    PressTestKey(grid.m_hWnd, key);
    PumpMessages();
}

std::vector<std::string> ComboItems(CWnd& form, int id)
{
    std::vector<std::string> items;
    CWnd* combo = form.GetDlgItem(id);
    if (!combo)
        return items;
    // A failed count is CB_ERR, which is -1, so the loop does not run and the list is empty.
    const auto count = static_cast<int>(combo->SendMessage(CB_GETCOUNT));
    for (int i = 0; i < count; ++i) {
        // CB_GETLBTEXT is given no buffer size, so the length is asked for first and the buffer
        // made to fit it.
        const auto length = static_cast<int>(combo->SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(i)));
        CString text;
        combo->SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(i),
                           reinterpret_cast<LPARAM>(text.GetBufferSetLength(length)));
        text.ReleaseBuffer(length);
        items.emplace_back(text.c_str());
    }
    return items;
}

bool ChooseItem(CWnd& form, int id, int index)
{
    CWnd* combo = form.GetDlgItem(id);
    const bool chosen = combo && ChooseTestComboItem(combo->m_hWnd, index);
    PumpMessages();
    return chosen;
}

void ClickCheckBox(CWnd& form, int id)
{
    CWnd* box = form.GetDlgItem(id);
    // The assertion leaves only this function; the calling test goes on unless it checks for the
    // failure itself.
    ASSERT_NE(box, nullptr) << "check box " << id;
    ClickTestWindow(box->m_hWnd);
    ProcessTestEvents();
}

std::vector<int> TextsThatDoNotFit(CWnd& form)
{
    std::vector<int> ids;
    // Only direct children are visited, in their stacking order, which is also the order of the
    // ids returned.
    for (CWnd* child = form.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        if (!TestTextFits(child->m_hWnd))
            ids.push_back(child->GetDlgCtrlID());
    }
    return ids;
}

void SaveViewPicture(CWnd& window, const char* name)
{
    SaveWindowPicture(window.m_hWnd, TestOutputFolder() + "/" + name);
}

std::vector<CString> ColumnChoices(CSpreadSheet& grid, long column)
{
    // The grid's properties act on its current cell, so the cell is remembered here and restored
    // at the end. Row -1 addresses the column as a whole.
    const long oldColumn = grid.GetCol();
    const long oldRow = grid.GetRow();
    grid.SetCol(column);
    grid.SetRow(-1);
    std::vector<CString> items;
    const long count = grid.GetLongProperty(SSP_COMBOCOUNT);
    for (long i = 0; i < count; ++i) {
        // The list index selects which item the next read of the item text returns, so it is set
        // first on each round.
        grid.SetLongProperty(SSP_COMBOLISTINDEX, i);
        items.push_back(grid.GetStringProperty(SSP_COMBOITEMTEXT));
    }
    grid.SetCol(oldColumn);
    grid.SetRow(oldRow);
    return items;
}

long ColumnCellType(CSpreadSheet& grid, long column)
{
    const long oldColumn = grid.GetCol();
    const long oldRow = grid.GetRow();
    grid.SetCol(column);
    grid.SetRow(-1);
    const long type = grid.GetCellType();
    grid.SetCol(oldColumn);
    grid.SetRow(oldRow);
    return type;
}

// The asserts guard what follows them: the bar must exist before it is read, and the counts must
// agree before the slots are indexed. The style compared takes its upper 16 bits from the window
// and its lower 16 from the bar; in the default 0x50002834, 0x5000 is the window's part and 0x2834
// the bar's.
void ExpectToolBar(const ShownToolBar& expected, DWORD styles)
{
    SCOPED_TRACE(expected.title);
    CToolBar* bar = expected.bar;
    ASSERT_TRUE(bar && bar->GetSafeHwnd());
    EXPECT_EQ(static_cast<UINT>(bar->GetDlgCtrlID()), expected.id);
    // The window's bits and the bar's own.
    EXPECT_EQ((bar->GetStyle() & 0xFFFF0000u) | (bar->GetBarStyle() & 0xFFFFu), styles);
    ASSERT_EQ(bar->GetCount(), static_cast<int>(expected.slots.size()));
    for (int i = 0; i < bar->GetCount(); ++i)
        EXPECT_EQ(bar->GetItemID(i), expected.slots[static_cast<std::size_t>(i)]) << i;
    CString title;
    bar->GetWindowText(title);
    EXPECT_EQ(title, expected.title);
    EXPECT_TRUE(bar->IsWindowVisible());
}

int DarkPixels(CWnd* control)
{
    CRect client;
    control->GetClientRect(&client);
    CClientDC dc(control);
    int dark = 0;
    for (int y = 0; y < client.Height(); ++y) {
        for (int x = 0; x < client.Width(); ++x) {
            const COLORREF pixel = dc.GetPixel(x, y);
            // The sum is compared before the count is raised: grey (60, 60, 60) gives 180 and
            // counts, pure blue gives 255 and does not.
            dark += GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 200 ? 1 : 0;
        }
    }
    return dark;
}
