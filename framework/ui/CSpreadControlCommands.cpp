// The grid host's editing commands: insert and delete of record lines,
// copy, cut and paste of cells as TAB and CR LF text, the answers that
// enable them, the change-limits command and the context menu. Every
// change runs inside one undo action and one change bracket of the
// document's views.
#include "framework/ui/CSpreadControl.h"

#include "framework/model/CQvDataCell.h"
#include "framework/model/CQvDataSource.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvEditData.h"
#include "framework/ui/CQvSpreadDestination.h"
#include "framework/ui/QvClipboardText.h"
#include "framework/ui/UiResources.h"
#include "platform/app/CCmdUI.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/window/CFrameWnd.h"
#include "platform/window/CMenu.h"

#include <algorithm>

namespace {

// The views' change bracket of the line commands: draw views and trees.
constexpr LPARAM kLineChangeKinds = QV_CHANGE_KIND_DRAW | QV_CHANGE_KIND_TREE;

} // namespace

// The sheet's cell properties answer for the cell at its current address, so the address is moved
// to the cell and put back afterwards. The combo property must be read before that. A combo box
// counts only when it can be typed into.
BOOL CSpreadControl::IsTextCell(long column, long row)
{
    const long oldColumn = GetCol();
    const long oldRow = GetRow();
    SetCol(column);
    SetRow(row);
    const long type = GetCellType();
    const BOOL typed = type == SS_CELL_COMBOBOX && GetBoolProperty(SSP_COMBOEDITABLE);
    RestoreAddress(oldColumn, oldRow);
    return (type >= SS_CELL_EDIT && type <= SS_CELL_INTEGER) || typed;
}

// Wider than IsTextCell: it also takes a combo box that cannot be typed into, because PasteCell
// can still pick one of its items.
BOOL CSpreadControl::IsEditableCell(long column, long row)
{
    const long oldColumn = GetCol();
    const long oldRow = GetRow();
    SetCol(column);
    SetRow(row);
    const long type = GetCellType();
    RestoreAddress(oldColumn, oldRow);
    return (type >= SS_CELL_EDIT && type <= SS_CELL_INTEGER) || type == SS_CELL_COMBOBOX;
}

// Leaves the sheet's address and block corner on the last block it read, so a caller that needs
// them must save and restore them, as OnCanDeleteLine does.
BOOL CSpreadControl::HasWholeRowBlock()
{
    const long blocks = EnumerateBlocks();
    for (long i = 0; i < blocks; ++i) {
        long column = 0;
        long row = 0;
        long lastColumn = 0;
        long lastRow = 0;
        GetBlock(i, column, row, lastColumn, lastRow);
        // Whole rows come in two shapes: column 0 or less with an end of -1, or the explicit span
        // from column 1 to the last. In a sheet of 6 columns, 1 to 6 counts and 1 to 5 does not.
        if ((column <= 0 && lastColumn == -1) || (column == 1 && lastColumn == GetMaxCols()))
            return TRUE;
    }
    return FALSE;
}

// Lines.

void CSpreadControl::OnInsertLine()
{
    // Sheet rows count from 1 and record indexes from 0, so active row 3 asks about index 2.
    const long row = GetActiveRow();
    if (!IsBound() || !CanInsertLine(static_cast<int>(row) - 1))
        return;
    SendToViews(WM_QV_BEGINCHANGE, kLineChangeKinds);
    {
        CQvUndoActionScope action(GetUndoList(), IDS_QV_ACTION_INSERT);
        InsertLine(static_cast<int>(GetActiveCol()), IsPastLastRecord(row) ? -1 : static_cast<int>(row));
        action.Commit();
    }
    SendToViews(WM_QV_ENDCHANGE, kLineChangeKinds);
}

// Deletes the records under blocks that span whole rows, or the active row's record when nothing
// is selected. Blocks over only some of the columns are passed over. The address and block corner
// are saved because GetBlock moves them.
void CSpreadControl::OnDeleteLines()
{
    const long activeRow = GetActiveRow();
    if (!IsBound() || !CanDeleteLine(static_cast<int>(activeRow) - 1))
        return;
    CQvDataSource* list = m_pSpreadInfo->GetSource();
    const long oldColumn = GetCol();
    const long oldRow = GetRow();
    const long oldColumn2 = GetCol2();
    const long oldRow2 = GetRow2();
    const long blocks = EnumerateBlocks();
    SendToViews(WM_QV_BEGINCHANGE, kLineChangeKinds);
    {
        CQvUndoActionScope action(GetUndoList(), IDS_QV_ACTION_DELETE);
        if (GetBoolProperty(SSP_ISBLOCKSELECTED) || blocks > 0) {
            long removed = 0;
            for (long i = 0; i < blocks; ++i) {
                long column = 0;
                long row = 0;
                long lastColumn = 0;
                long lastRow = 0;
                GetBlock(i, column, row, lastColumn, lastRow);
                const bool wholeRows = (column <= 0 && lastColumn == -1) || (column == 1 && lastColumn == GetMaxCols());
                if (!wholeRows)
                    continue;
                const long records = GetRecordCount();
                // The block rows are taken as numbered before any deletion and listed from top to
                // bottom, so they are shifted up by the records already removed. With 10 records
                // and blocks 2 to 4 and 7 to 8, the first pass deletes 3 records from index 1; the
                // second gets 7 - 3 = 4 and 8 - 3 = 5 and deletes 2 from index 3.
                const long first = row <= 0 ? 1 : row - removed;
                // An end of -1, or one on the blank line below the records, is cut back to the
                // last record.
                const long last = lastRow == -1 || lastRow - removed > records ? records : lastRow - removed;
                if (first > records || last < first)
                    continue;
                if (!list->CanRemoveAt(static_cast<int>(first) - 1))
                    continue;
                list->DeleteRange(static_cast<int>(first) - 1, static_cast<int>(last - first + 1), QV_FROM_GRID_LINE,
                                  this);
                removed += last - first + 1;
            }
        } else if (HasRecordCell(static_cast<int>(GetActiveCol()), static_cast<int>(activeRow)) &&
                   list->CanRemoveAt(static_cast<int>(activeRow) - 1)) {
            list->DeleteAtIndex(static_cast<int>(activeRow) - 1, QV_FROM_GRID_LINE, this);
        }
        action.Commit();
    }
    SendToViews(WM_QV_ENDCHANGE, kLineChangeKinds);
    SetCol2(oldColumn2);
    SetRow2(oldRow2);
    RestoreAddress(oldColumn, oldRow);
}

// The clipboard.

void CSpreadControl::OnCopy()
{
    // The copied range runs from the active cell to the sheet's block corner. A corner left of or
    // above that cell is pulled onto it: from column 3, a corner of -1 copies column 3 alone,
    // while 5 copies columns 3 to 5.
    const long column = GetActiveCol();
    const long row = GetActiveRow();
    SetCol(column);
    SetRow(row);
    if (GetCol2() < column)
        SetCol2(column);
    if (GetRow2() < row)
        SetRow2(row);
    DoAction(SSA_SELECTBLOCK);
    DoAction(SSA_CLIPBOARDCOPY);
    DoAction(SSA_CLEARSELECTION);
    SetCol2(-1);
    SetRow2(-1);
}

void CSpreadControl::OnCut()
{
    const long column = GetActiveCol();
    const long row = GetActiveRow();
    SetCol(column);
    SetRow(row);
    if (IsReadOnly() || GetLock())
        return;
    const long blocks = EnumerateBlocks();
    bool allColumns = false;
    if (blocks > 0) {
        long lastColumn = 0;
        long lastRow = 0;
        long first = 0;
        long top = 0;
        // Only the last block is looked at. Reading it leaves the sheet's address there, and the
        // select and copy actions below work from that address.
        GetBlock(blocks - 1, first, top, lastColumn, lastRow);
        allColumns = first == -1 && lastColumn == -1;
    }
    // A block of all columns needs no text cell. Otherwise the block's first cell is tested, with
    // the active column or row used where the block gives 0 or less.
    if (!allColumns && !IsTextCell(GetCol() > 0 ? GetCol() : column, GetRow() > 0 ? GetRow() : row))
        return;
    DoAction(SSA_SELECTBLOCK);
    DoAction(SSA_CLIPBOARDCOPY);
    OnDeleteLines();
    DoAction(SSA_CLEARSELECTION);
    m_bCellChanged = TRUE;
}

void CSpreadControl::OnPaste()
{
    CString text;
    if (IsReadOnly() || !QvGetClipboardText(text))
        return;
    SendToViews(WM_QV_BEGINCHANGE, 0);
    // Kept before PasteRows runs, because that moves the active cell along and a refused paste
    // returns to where it began.
    const long firstColumn = GetActiveCol();
    const long firstRow = GetActiveRow();
    bool refused = false;
    {
        CQvUndoActionScope action(GetUndoList(), IDS_QV_ACTION_WRITE_DATA);
        refused = !PasteRows(QvSplitPastedTable(text));
        // A cell that could not be read, or that its record refused, takes
        // the whole paste back: its message was the one shown.
        if (!refused)
            action.Commit();
    }
    // Taken back, the paste left no cell changed to commit on leaving it.
    m_bCellChanged = refused ? FALSE : TRUE;
    if (CQvRecordDocument* document = GetDocument()) {
        if (m_pSpreadInfo && m_pSpreadInfo->HasFoundLinkedRecord()) {
            document->BroadcastHint(WM_QV_RELOAD, this);
            m_pSpreadInfo->ClearFoundLinkedRecord();
        }
        if (!refused)
            document->BroadcastHint(WM_QV_SETMODIFIED, this);
        document->BroadcastHint(WM_QV_DATAREPLACED, this);
    }
    if (refused)
        ShowRefusedPaste(firstColumn, firstRow);
    SendToViews(WM_QV_ENDCHANGE, 0);
}

void CSpreadControl::ShowRefusedPaste(long column, long row)
{
    // The cell that refused its text is left without its editor (the text
    // it held is back), and the rows the paste made are gone.
    SetBoolProperty(SSP_EDITMODE, FALSE);
    // Reloading comes before the clamps, since it can change the number of rows. A paste begun on
    // row 12 of a sheet that now has 11 rows ends with row 11 active.
    ReloadSheet();
    SetCol(std::min(column, GetMaxCols()));
    SetRow(std::min(row, GetMaxRows()));
    DoAction(SSA_ACTIVATECELL);
}

// Line i and field j go to row firstRow + i and column firstColumn + j. Returns false only when a
// cell was refused, which makes OnPaste leave the undo action uncommitted; a skipped cell does not
// stop the paste.
bool CSpreadControl::PasteRows(const std::vector<std::vector<CString>>& rows)
{
    const long firstColumn = GetActiveCol();
    const long firstRow = GetActiveRow();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = 0; j < rows[i].size(); ++j) {
            const long column = firstColumn + static_cast<long>(j);
            const long row = firstRow + static_cast<long>(i);
            // Fields right of the last column are dropped. In a sheet of 3 columns, four fields
            // pasted at column 2 fill columns 2 and 3.
            if (column > GetMaxCols())
                continue;
            SetCol(column);
            SetRow(row);
            // ValidateActiveCell, used by PasteCell, works on the active cell, so each target is
            // made active before it is filled.
            DoAction(SSA_ACTIVATECELL);
            if (IsBound() && !HasRecordCell(static_cast<int>(column), static_cast<int>(row)) &&
                !InsertLine(static_cast<int>(column), static_cast<int>(row)))
                return true; // the rows pasted so far stay
            const PasteResult result = PasteCell(column, row, rows[i][j]);
            if (result == PasteResult::Refused)
                return false;
        }
    }
    return true;
}

// Keeps the old text so that the cell shows it again when the new one fails the check or the
// store. Locked fields and cell types that take no text are skipped before anything is changed.
CSpreadControl::PasteResult CSpreadControl::PasteCell(long column, long row, const CString& text)
{
    SetCol(column);
    SetRow(row);
    const CString old = GetText();
    const CSpreadControlColData* data = GetColData(static_cast<int>(column) - 1);
    if ((data && data->IsBound() && IsBound() &&
         m_pSpreadInfo->IsCellLocked(data->m_nLayoutColumn, static_cast<int>(row) - 1)) ||
        !IsEditableCell(column, row))
        return PasteResult::Skipped;
    SetCol(column);
    SetRow(row);
    // A combo box that cannot be typed into gets no text; the item that matches, whatever its
    // upper or lower case, is selected instead.
    if (GetCellType() == SS_CELL_COMBOBOX && !GetBoolProperty(SSP_COMBOEDITABLE)) {
        const long items = GetLongProperty(SSP_COMBOCOUNT);
        for (long item = 0; item < items; ++item) {
            SetLongProperty(SSP_COMBOLISTINDEX, item);
            if (GetStringProperty(SSP_COMBOITEMTEXT).CompareNoCase(text) == 0) {
                SetLongProperty(SSP_COMBOINDEX, item);
                break;
            }
        }
    } else {
        SetText(text);
        // The text must be in the cell before this call, which parses the active cell and tests
        // its limits. FALSE keeps a bound cell's text as pasted instead of rewriting it in the
        // column's format.
        if (!ValidateActiveCell(FALSE)) {
            SetCellText(column, row, old);
            return PasteResult::Refused;
        }
    }
    CQvDataCell cell = GetCellAt(column, row);
    CQvSpreadDestination sender(this, static_cast<int>(column) - 1, static_cast<int>(row) - 1);
    if (!StoreCellValue(cell, static_cast<int>(column), static_cast<int>(row), QV_FROM_GRID_CELL, &sender)) {
        SetCellText(column, row, old);
        // A text that names no choice stores nothing and tells nothing; a
        // value the record refused has told why.
        return data && data->IsChoice() ? PasteResult::Skipped : PasteResult::Refused;
    }
    return PasteResult::Stored;
}

// The limits.

void CSpreadControl::EditLimits()
{
    if (!IsBound())
        return;
    const CQvEditData* edit = GetActiveEditData();
    const int type = edit ? edit->GetType() : QV_EDIT_NONE;
    // The number types are tested as one consecutive range, so a type added between int and double
    // would be offered the limits dialog too.
    if (type < QV_EDIT_INT || type > QV_EDIT_DOUBLE) {
        AfxMessageBox(IDS_QV_CANNOT_CHANGE_LIMITS, MB_OK | MB_ICONERROR);
        return;
    }
    CQvDataCell cell = GetActiveCell();
    CQvEditData::EditLimits(cell);
}

// The answers that enable the commands.

LRESULT CSpreadControl::OnCanCut(WPARAM, LPARAM)
{
    const long column = GetActiveCol();
    const long row = GetActiveRow();
    const long oldColumn = GetCol();
    const long oldRow = GetRow();
    SetCol(column);
    SetRow(row);
    const BOOL locked = GetLock();
    RestoreAddress(oldColumn, oldRow);
    // OnCut ends in OnDeleteLines, so a cut is offered only where a line can be deleted, and for
    // one block at most.
    if (IsReadOnly() || locked || !OnCanDeleteLine(0, 0))
        return 0;
    return EnumerateBlocks() <= 1 && IsTextCell(column, row) ? 1 : 0;
}

LRESULT CSpreadControl::OnCanCopy(WPARAM, LPARAM)
{
    // With no block the active cell is what gets copied; two or more blocks do not make one range.
    return EnumerateBlocks() < 2 ? 1 : 0;
}

// Judges only the active cell, where the paste begins. PasteCell decides about the cells after it
// one by one, so a paste offered here can still skip some of them.
LRESULT CSpreadControl::OnCanPaste(WPARAM, LPARAM)
{
    if (!QvHasClipboardText() || IsReadOnly())
        return 0;
    const long column = GetActiveCol();
    const long row = GetActiveRow();
    const long oldColumn = GetCol();
    const long oldRow = GetRow();
    SetCol(column);
    SetRow(row);
    const BOOL locked = GetLock();
    RestoreAddress(oldColumn, oldRow);
    return !locked && IsEditableCell(column, row) ? 1 : 0;
}

LRESULT CSpreadControl::OnCanInsertLine(WPARAM, LPARAM)
{
    return CanInsertLine(GetActiveRowIndex()) ? 1 : 0;
}

// Matches the two ways of OnDeleteLines: either nothing is selected and the active line goes, or
// at least one block must span whole rows.
LRESULT CSpreadControl::OnCanDeleteLine(WPARAM, LPARAM)
{
    if (!CanDeleteLine(GetActiveRowIndex()))
        return 0;
    const long oldColumn = GetCol();
    const long oldRow = GetRow();
    const long oldColumn2 = GetCol2();
    const long oldRow2 = GetRow2();
    const bool noBlock = EnumerateBlocks() == 0 && !GetBoolProperty(SSP_ISBLOCKSELECTED);
    const bool wholeRows = !noBlock && HasWholeRowBlock();
    SetCol2(oldColumn2);
    SetRow2(oldRow2);
    RestoreAddress(oldColumn, oldRow);
    return noBlock || wholeRows ? 1 : 0;
}

LRESULT CSpreadControl::OnCanEditLimits(WPARAM, LPARAM)
{
    const CSpreadControlColData* data = GetActiveColData();
    // The blank last row has no record and so no limits to edit: with 8 records, rows 1 to 8 pass
    // and row 9 does not.
    if (!IsBound() || !data || data->IsChoice() || GetActiveRow() > GetRecordCount() || GetActiveRow() < 1)
        return 0;
    const int type = data->m_editData.GetType();
    if (type < QV_EDIT_INT || type > QV_EDIT_DOUBLE || CQvEditData::IsLimitsDialogOpen())
        return 0;
    return GetActiveCell().GetRecord() ? 1 : 0;
}

// The update handlers reuse the answers given to the messages; those ignore both arguments, hence
// the zeros.
void CSpreadControl::OnUpdateCut(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(OnCanCut(0, 0) != 0);
}

void CSpreadControl::OnUpdateCopy(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(OnCanCopy(0, 0) != 0);
}

void CSpreadControl::OnUpdatePaste(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(OnCanPaste(0, 0) != 0);
}

void CSpreadControl::OnUpdateDeleteLines(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(OnCanDeleteLine(0, 0) != 0);
}

void CSpreadControl::OnUpdateInsertLine(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(OnCanInsertLine(0, 0) != 0);
}

void CSpreadControl::OnUpdateEditLimits(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(OnCanEditLimits(0, 0) != 0);
}

// The context menu.

void CSpreadControl::ShowContextMenu()
{
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    menu.AppendMenu(MF_STRING, ID_EDIT_CUT, LoadStringText(IDS_QV_ACTION_CUT));
    menu.AppendMenu(MF_STRING, ID_EDIT_COPY, LoadStringText(IDS_QV_MENU_COPY));
    menu.AppendMenu(MF_STRING, ID_EDIT_PASTE, LoadStringText(IDS_QV_ACTION_PASTE));
    menu.AppendMenu(MF_STRING, ID_QV_DELETE_LINES, LoadStringText(IDS_QV_ACTION_DELETE));
    menu.AppendMenu(MF_STRING, ID_QV_INSERT_LINE, LoadStringText(IDS_QV_ACTION_INSERT));
    POINT cursor{0, 0};
    ::GetCursorPos(&cursor);
    // The owner window receives the chosen command, so the frame is preferred and the direct
    // parent serves only when there is no frame.
    CWnd* owner = GetParentFrame();
    if (!owner)
        owner = GetParent();
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, cursor.x, cursor.y, owner);
}
