// The grid host's answers to the grid's events: the cell leave (the
// commit), the rows (in CSpreadControlRows.cpp), the keys, the advance past
// the last cell, selected blocks, clicks, the cell editor and tool tips.
#include "framework/ui/CSpreadControl.h"

#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/C3WaySplitterFrame.h"
#include "platform/base/CException.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StringTable.h"

void CSpreadControl::OnSheetLeaveCell(long column, long row, long newColumn, long newRow, BOOL* cancel)
{
    LeaveCell(column, row, newColumn, newRow, cancel);
}

void CSpreadControl::OnSheetKeyPress(short* character)
{
    if (IsReadOnly()) {
        *character = 0;
        return;
    }
    const UINT ch = static_cast<unsigned char>(*character);
    const CSpreadControlColData* data = GetActiveColData();
    if (ch < 32 || !data || (data->m_wFlags & QV_GRIDCOL_NO_CHAR_CHECK))
        return;
    // The text the character goes into: the editor's without its selection.
    CString text;
    int caret = 0;
    if (GetEditMode()) {
        text = GetActiveCellText();
        caret = static_cast<int>(GetLongProperty(SSP_SELSTART));
        const int length = static_cast<int>(GetLongProperty(SSP_SELLENGTH));
        text.Delete(caret, length);
    }
    const CQvEditData& edit = data->m_editData;
    if (edit.GetType() == QV_EDIT_DATE || edit.GetType() == QV_EDIT_TIME)
        AfxThrowUserException();
    const UINT taken = edit.TakeTypedChar(ch, caret, text);
    *character = static_cast<short>(static_cast<unsigned char>(taken));
    // A number cell said why it refused the character; a text cell beeps.
    if (taken || edit.IsNumberType())
        return;
    CWnd* parent = GetParent();
    if (!parent || !parent->SendMessage(WM_QV_BEEP))
        MessageBeep(0xFFFFFFFF);
}

void CSpreadControl::OnSheetKeyDown(short* keyCode, short shift)
{
    // Escape gives back the value the field holds, also after typing the
    // limits question or a conversion message refused: the cell is no
    // longer the user's to finish, and leaving it stores nothing.
    if (*keyCode == VK_ESCAPE && m_bCellChanged && !IsReadOnly()) {
        *keyCode = 0;
        const long column = GetActiveCol();
        const long row = GetActiveRow();
        if (GetEditMode())
            SetEditMode(FALSE);
        ShowStoredValue(column, row);
        m_bCellChanged = FALSE;
        return;
    }
    // Control and F1: the limits of the active cell's field.
    if (*keyCode == VK_F1 && shift == 2) {
        *keyCode = 0;
        EditLimits();
    }
}

void CSpreadControl::OnSheetAdvance(BOOL forward)
{
    const long column = GetActiveCol();
    const long row = GetActiveRow();
    BOOL cancel = FALSE;
    // Enter past the blank last row keeps what was typed in it, in a grid of
    // one column or of several: a record for it, and the row below.
    if (!forward || !CanInsertLine(static_cast<int>(row) - 1) || row != GetNeededRowCount()) {
        // Past the first or last cell of a grid that adds no row the active
        // cell stays where it is; what was typed in it is stored all the same.
        LeaveCell(column, row, -1, -1, &cancel);
        return;
    }
    LeaveCell(column, row, column, row + 1, &cancel);
    if (cancel || GetNeededRowCount() < row + 1)
        return;
    const long oldColumn = GetCol();
    const long oldRow = GetRow();
    SetCol(column);
    SetRow(row + 1);
    DoAction(SSA_ACTIVATECELL);
    RestoreAddress(oldColumn, oldRow);
}

void CSpreadControl::OnSheetBlockSelected(long, long, long, long)
{
    if (!IsBound() || m_bBlockEcho)
        return;
    const long oldColumn = GetCol();
    const long oldRow = GetRow();
    const long oldColumn2 = GetCol2();
    const long oldRow2 = GetRow2();
    const long blocks = EnumerateBlocks();
    for (long i = 0; i < blocks; ++i) {
        long column = 0;
        long row = 0;
        long lastColumn = 0;
        long lastRow = 0;
        GetBlock(i, column, row, lastColumn, lastRow);
        if (column > 0 || lastColumn != -1)
            continue;
        // Rows of records only: the blank last row holds none.
        row = std::max(1L, row);
        if (lastRow == -1 || lastRow > GetRecordCount())
            lastRow = GetRecordCount();
        if (row > lastRow)
            continue;
        m_pSpreadInfo->SelectRange(static_cast<int>(row) - 1, static_cast<int>(lastRow - row + 1), i > 0, i == 0,
                                   i == blocks - 1);
    }
    SetCol2(oldColumn2);
    SetRow2(oldRow2);
    RestoreAddress(oldColumn, oldRow);
}

long CSpreadControl::EnumerateBlocks()
{
    DoAction(SSA_ENUMBLOCKS);
    return GetLongProperty(SSP_SELBLOCKCOUNT);
}

void CSpreadControl::GetBlock(long index, long& column, long& row, long& lastColumn, long& lastRow)
{
    SetLongProperty(SSP_SELBLOCKINDEX, index);
    column = GetCol();
    row = GetRow();
    lastColumn = GetCol2();
    lastRow = GetRow2();
}

void CSpreadControl::OnSheetChange(long, long)
{
    m_bCellChanged = TRUE;
}

void CSpreadControl::OnSheetEditMode(long column, long row, short mode, BOOL changeMade)
{
    if (mode) {
        m_nEditCol = column;
        m_nEditRow = row;
        return;
    }
    m_nEditCol = -1;
    m_nEditRow = -1;
    if (changeMade && !IsReadOnly())
        m_bCellChanged = TRUE;
}

void CSpreadControl::OnSheetClick(long column, long row)
{
    OnCellClicked(static_cast<int>(column), static_cast<int>(row));
}

CQvRecord* CSpreadControl::ClickedRecord(int column, int row)
{
    if (!IsBound() || row < 1 || row > GetRecordCount())
        return nullptr;
    CQvRecord* record = nullptr;
    const CSpreadControlColData* data = GetColData(column - 1);
    if (column >= 1 && column <= GetMaxCols() && data && data->IsBound())
        record = m_pSpreadInfo->RecordAt(data->m_nLayoutColumn, row - 1);
    return record ? record : m_pSpreadInfo->RecordAt(0, row - 1);
}

void CSpreadControl::OnCellClicked(int column, int row)
{
    // With option 0x20 the other panes of the three-pane frame show the
    // clicked record (or nothing, for a cell without one).
    if (!TestOption(QV_GRID_SHOW_CLICKED) || m_bClickGuard)
        return;
    auto* frame = DynamicDowncast<C3WaySplitterFrame>(GetParentFrame());
    if (!frame)
        return;
    CQvRecord* record = ClickedRecord(column, row);
    m_bClickGuard = TRUE;
    frame->BroadcastToPanes(WM_QV_SHOWRECORD, reinterpret_cast<WPARAM>(record), GetDlgCtrlID(), GetParent());
    m_bClickGuard = FALSE;
}

void CSpreadControl::OnSheetToolTip(long column, long, CString& text, BOOL* show)
{
    *show = TRUE;
    const CSpreadControlColData* data = GetColData(static_cast<int>(column) - 1);
    if (column <= 0 || !data) {
        *show = FALSE;
        return;
    }
    text = data->m_nHelpId > 0 ? LoadStringText(static_cast<UINT>(data->m_nHelpId)) : CString();
}

void CSpreadControl::OnSheetRightClick(short, long, long, long, long)
{
    if (CWnd::GetFocus() == this)
        ShowContextMenu();
}

UINT CSpreadControl::OnGetDlgCode()
{
    UINT code = static_cast<UINT>(Default());
    const MSG* current = GetCurrentMessage();
    const auto* key = current ? reinterpret_cast<const MSG*>(current->lParam) : nullptr;
    if (key && key->message == WM_KEYDOWN && key->wParam == VK_ESCAPE && m_bCellChanged)
        code |= DLGC_WANTALLKEYS;
    return code;
}
