// The grid host's rows: the set-up of its columns at the first fill, the
// rows served when the grid asks for them, the text and colour of each
// cell, locked cells, and the reloads.
#include "framework/ui/CSpreadControl.h"

#include "framework/app/CQvWinApp.h"
#include "framework/model/CQvDataCell.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvSpreadDestination.h"
#include "framework/ui/CQvStringMap.h"
#include "platform/base/SysColor.h"

#include <utility>

namespace {

// The colour of read-only and static cells, and of values above 1.
COLORREF FieldColour()
{
    // Without an application object a fixed pale yellow stands in, so the grid can still be
    // coloured.
    const CQvWinApp* app = QvGetApp();
    return app ? app->GetUiColor6() : RGB(255, 255, 147);
}

// ColourCell gives this colour to cells whose value is reported above 1; it wins over the locked
// and read-only colours.
COLORREF WarningColour()
{
    const CQvWinApp* app = QvGetApp();
    return app ? app->GetUiColor3() : RGB(255, 127, 255);
}

// The records added for the set-up alone, removed again at its end.
class CTemporaryRecords {
public:
    // AddTo puts one record only into a list that is empty, so passing the same list for several
    // columns adds nothing more. The destructor undoes the additions, so each list must outlive
    // this object; copying is forbidden because two copies would remove the same records twice.
    CTemporaryRecords() = default;
    CTemporaryRecords(const CTemporaryRecords&) = delete;
    CTemporaryRecords& operator=(const CTemporaryRecords&) = delete;
    ~CTemporaryRecords()
    {
        // Removal runs backwards, because a list added later may have been reached through the
        // record added to the main list. That record therefore goes last.
        for (auto it = m_added.rbegin(); it != m_added.rend(); ++it) {
            if (it->second)
                it->first->Remove(it->second, 0, nullptr);
        }
    }
    void AddTo(CQvRecordList* list)
    {
        if (list && list->GetCount() == 0)
            m_added.emplace_back(list, list->AddHead(nullptr, 0, nullptr));
    }

private:
    std::vector<std::pair<CQvRecordList*, POSITION>> m_added;
};

} // namespace

// Column set-up.

void CSpreadControl::FillFromRecords()
{
    // The set-up runs once while it is pending and the grid is bound; FullReload and
    // OnSheetDataFill both call it freely and rely on this early return.
    if (!m_bSetUpPending || !IsBound())
        return;
    // Nothing below is told to anyone or recorded for undo.
    CQvChangeTrackingOff quiet;
    CQvUndoSuspend suspend(GetUndoList());
    auto* list = static_cast<CQvRecordList*>(m_pSpreadInfo->GetSource());
    // Declared after the two guards and so destroyed before them: the removal of the temporary
    // records is still neither announced nor recorded for undo.
    CTemporaryRecords temporary;
    temporary.AddTo(list);
    SetReadOnly(TRUE);
    const long oldColumn = GetCol();
    const long oldRow = GetRow();
    for (int column = 1; column <= GetColumnCount(); ++column) {
        // Column data counts from 0 and the sheet from 1, so sheet column 1 uses GetColData(0).
        // Row 1 stands for the whole column when its cell type is read.
        CSpreadControlColData* data = GetColData(column - 1);
        SetCol(column);
        SetRow(1);
        switch (GetCellType()) {
        case SS_CELL_COMBOBOX:
            if (!GetBoolProperty(SSP_COMBOEDITABLE))
                data->m_wFlags |= QV_GRIDCOL_NO_CHAR_CHECK;
            [[fallthrough]];
        case SS_CELL_EDIT:
        case SS_CELL_EDIT2:
        case SS_CELL_INTEGER:
            SetReadOnly(FALSE);
            break;
        case SS_CELL_STATICTEXT:
            break;
        default:
            // Cell types not listed above leave the loop here and are never bound to a field.
            continue;
        }
        if (!data->IsBound())
            continue;
        const int layoutColumn = data->m_nLayoutColumn;
        m_pSpreadInfo->SetColumnDestination(layoutColumn, new CQvSpreadDestination(this, column - 1, -1));
        // A record made only to ask for the column's field. When the layout supplies none, a real
        // record from a list has to serve instead.
        CQvRecord* prototype = m_pSpreadInfo->CreateRowRecord(layoutColumn);
        // The prototype belongs to the document before it says anything of
        // its fields: a record class declares its fields once, as the first
        // record of it finds its document.
        if (prototype)
            prototype->SetDocument(m_pSpreadInfo->GetDocument());
        CQvDataCell cell;
        if (prototype) {
            cell = CQvDataCell(prototype, m_pSpreadInfo->GetFieldIdOfColumn(layoutColumn), 0);
        } else {
            CQvRecordList* columnList = m_pSpreadInfo->GetColumnList(layoutColumn);
            const CQvSpreadInfoColData* binding = m_pSpreadInfo->FindColumn(layoutColumn);
            // Without a list of its own and without a linked field, the column reads from the main
            // list. With a linked field, the list is the owner of the record linked to the first
            // main record, which is why the main list was given a record beforehand.
            if (!columnList && (!binding || binding->m_nLinkedFieldId < 0)) {
                columnList = list;
            } else if (!columnList && list->GetAt(0)) {
                if (CQvRecord* dependent = m_pSpreadInfo->GetLinkedRecord(layoutColumn, list->GetAt(0)))
                    columnList = dependent->GetOwnerList();
            }
            if (columnList != list)
                temporary.AddTo(columnList);
            cell = m_pSpreadInfo->GetCell(layoutColumn, 0);
        }
        if (cell.GetRecord()) {
            data->m_editData.BindToCell(cell);
            // The masks of all columns are merged, and OnCalcStateChanged redraws the sheet only
            // when the result is not zero. The parent is sent each column's mask separately.
            if (const int mask = cell.GetCalcMask()) {
                m_dwCalcMasks |= static_cast<DWORD>(mask);
                if (CWnd* parent = GetParent())
                    parent->SendMessage(WM_QV_REGISTERCALCMASK, static_cast<WPARAM>(mask), 0);
            }
        }
        if (prototype) {
            // It never was part of the document: it goes without telling it.
            prototype->SetDocument(nullptr);
            prototype->CloseOnce();
            delete prototype;
        }
    }
    RestoreAddress(oldColumn, oldRow);
    // Cleared only after every column has been handled, so that later fills skip the set-up.
    m_bSetUpPending = FALSE;
    UpdateColColors();
}

// Row -1 addresses a whole column, so this sets column defaults; ColourCell later changes single
// cells where they differ.
void CSpreadControl::UpdateColColors()
{
    const long oldColumn = GetCol();
    const long oldRow = GetRow();
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    for (int column = 1; column <= GetColumnCount(); ++column) {
        SetCol(column);
        SetRow(-1);
        const bool field = IsReadOnly() || GetCellType() == SS_CELL_STATICTEXT;
        SetBackColour(field ? FieldColour() : window);
        SetForeColour(text);
    }
    RestoreAddress(oldColumn, oldRow);
}

// Rows.

void CSpreadControl::ReloadSheet()
{
    // Ends editing and does not resume it, unlike FullReload. An unbound grid is left with a
    // single row.
    SetEditMode(FALSE);
    if (!IsBound()) {
        SetMaxRows(1);
        UpdateSheet();
        return;
    }
    const int needed = GetNeededRowCount();
    SetMaxRows(needed);
    // When lines may be added, the last needed row is the blank one for a new record. Its texts
    // are cleared here because OnSheetDataFill writes only rows that have records, and an old text
    // would otherwise remain.
    if (CanInsertLine(-1) && needed > 0) {
        const long oldColumn = GetCol();
        const long oldRow = GetRow();
        for (int column = 1; column <= GetColumnCount(); ++column) {
            SetCol(column);
            SetRow(needed);
            SetText("");
        }
        RestoreAddress(oldColumn, oldRow);
    }
    UpdateSheet();
}

// Sets up the columns if that is still pending, fits the row count and redraws. Unlock calls this
// when the lock count reaches zero, to catch up on what was held back.
void CSpreadControl::FullReload()
{
    if (!IsBound()) {
        SetMaxRows(1);
        return;
    }
    FillFromRecords();
    SetMaxRows(GetNeededRowCount());
    const BOOL editing = GetEditMode();
    // Editing must be off during the update, since OnSheetDataFill serves no rows while editing
    // unless m_bUndoRefresh is set. It is turned on again afterwards.
    SetEditMode(FALSE);
    UpdateSheet();
    if (editing)
        SetEditMode(TRUE);
}

void CSpreadControl::OnSheetDataFill(long row, long rowsWanted, long* rowsDelivered, short, BOOL* atTop,
                                     BOOL* atBottom)
{
    const BOOL editing = GetEditMode();
    // While editing, only the refresh of an undo or redo passes, whatever the lock count;
    // otherwise any lock stops the fill. The output parameters are then left as they were.
    if (!IsBound() || (editing ? !m_bUndoRefresh : m_nLockCount != 0))
        return;
    FillFromRecords();
    const int count = GetRecordCount();
    // With row 11, 20 rows wanted and 25 records, first is 10 and end is min(25, 30) = 25. So 15
    // rows are delivered, atTop is FALSE and atBottom is TRUE.
    const int first = static_cast<int>(row) - 1;
    const int end = std::min(count, first + static_cast<int>(rowsWanted));
    const int columns = std::min(static_cast<int>(GetMaxCols()), GetColumnCount());
    const long oldColumn = GetCol();
    const long oldRow = GetRow();
    for (int index = first; index < end; ++index) {
        for (int column = 1; column <= columns; ++column) {
            CQvDataCell cell = GetCellAt(column, index + 1);
            ShowCell(column, index + 1, cell);
        }
    }
    RestoreAddress(oldColumn, oldRow);
    *rowsDelivered = std::max(0, end - first);
    *atTop = first == 0 && end > first;
    *atBottom = end == count && end > first;
    SetEditMode(FALSE);
    // The active cell gets its lock here only when no lock is remembered, so a refill does not
    // replace an existing one.
    if (m_nLockedCol == -1 && GetActiveCol() >= 1 && GetActiveRow() >= 1)
        LockCell(GetActiveCol(), GetActiveRow());
}

// Takes sheet positions from 1 and passes them on from 0. It leaves the current column and row at
// this cell, so callers save the address first and restore it after their last cell.
void CSpreadControl::ShowCell(long column, long row, CQvDataCell& cell)
{
    CString text;
    BOOL aboveOne = FALSE;
    ShowCellValue(text, static_cast<int>(column) - 1, static_cast<int>(row) - 1, cell, aboveOne);
    SetCol(column);
    SetRow(row);
    SetText(text);
    ColourCell(column, row, aboveOne);
}

int CSpreadControl::ChoiceValueOf(const CSpreadControlColData* data, const CQvDataCell& cell) const
{
    // A choice of a record of a list shows the record's place in the list,
    // from 1 (0 for none).
    if (m_pSpreadInfo && data->IsBound() && m_pSpreadInfo->IsListChoiceColumn(data->m_nLayoutColumn)) {
        // The record at index 2 gives 3, which leaves 0 free to mean that nothing is chosen or
        // that there is no list.
        const CQvRecordList* choices = m_pSpreadInfo->GetColumnList(data->m_nLayoutColumn);
        const CQvRecord* target = cell.GetRecord() ? cell.GetRecord()->GetRecordPtr(cell.GetFieldId()) : nullptr;
        return choices && target ? choices->IndexOf(target) + 1 : 0;
    }
    return cell.GetInt();
}

// Column and row count from 0 here. A cell without a record shows an empty text and is never above
// 1.
void CSpreadControl::ShowCellValue(CString& text, int column, int row, CQvDataCell& cell, BOOL& aboveOne)
{
    text.Empty();
    aboveOne = FALSE;
    if (!cell.GetRecord())
        return;
    CSpreadControlColData* data = GetColData(column);
    if (data && data->IsChoice()) {
        const int value = ChoiceValueOf(data, cell);
        // The combo box properties below act on the current cell, so it must be addressed before
        // they are used.
        SetCol(column + 1);
        SetRow(row + 1);
        if (data->m_pStringMap && (data->m_wFlags & QV_GRIDCOL_HAS_MAP)) {
            text = data->m_pStringMap->TextOfValue(value);
            // The entry is looked up by its text, ignoring case, and not by the value. If none
            // matches, chosen stays -1 and no entry is selected.
            long chosen = -1;
            const long items = GetLongProperty(SSP_COMBOCOUNT);
            for (long item = 0; item < items && chosen < 0; ++item) {
                SetLongProperty(SSP_COMBOLISTINDEX, item);
                if (GetStringProperty(SSP_COMBOITEMTEXT).CompareNoCase(text) == 0)
                    chosen = item;
            }
            SetLongProperty(SSP_COMBOINDEX, chosen);
        } else {
            // Without a map the value is itself the entry's index from 0. For a list choice the
            // first record has value 1 and so takes the second entry, the first one being left for
            // none.
            SetLongProperty(SSP_COMBOINDEX, value);
            SetLongProperty(SSP_COMBOLISTINDEX, value);
            text = GetStringProperty(SSP_COMBOITEMTEXT);
        }
    } else if (data && data->IsBound() && m_pSpreadInfo && m_pSpreadInfo->ShowsChoiceName(data->m_nLayoutColumn)) {
        // A chosen record named by its name field, as the printed table
        // names it.
        m_pSpreadInfo->FormatCell(text, data->m_nLayoutColumn, row, 0, 0);
    } else {
        cell.FormatField(text, 0, 0);
    }
    aboveOne = cell.IsAboveOne() ? TRUE : FALSE;
}

// The order of the tests sets the priority: above 1, then locked, then read-only or static, then
// the plain window colour. A locked cell above 1 gets the warning colour and its lock is not
// examined.
void CSpreadControl::ColourCell(long column, long row, BOOL aboveOne)
{
    SetCol(column);
    SetRow(row);
    COLORREF colour = GetSysColor(COLOR_WINDOW);
    if (aboveOne) {
        colour = WarningColour();
    } else if (column == m_nLockedCol && row == m_nLockedRow) {
        const CSpreadControlColData* data = GetColData(static_cast<int>(column) - 1);
        // The lock lasts only while the cell is still the active one and the layout still reports
        // it locked. Otherwise it is dropped here and the cell takes the window colour.
        const bool stillLocked = column == GetActiveCol() && row == GetActiveRow() && data && data->IsBound() &&
                                 m_pSpreadInfo->IsCellLocked(data->m_nLayoutColumn, static_cast<int>(row) - 1);
        if (stillLocked) {
            colour = GetSysColor(COLOR_BTNFACE);
        } else {
            SetLock(FALSE);
            SetBoolProperty(97, TRUE);
            m_nLockedCol = -1;
            m_nLockedRow = -1;
        }
    } else if (IsReadOnly() || GetCellType() == SS_CELL_STATICTEXT) {
        colour = FieldColour();
    }
    if (GetBackColour() != colour)
        SetBackColour(colour);
}

// Locked cells.

void CSpreadControl::LockCell(long column, long row)
{
    // Does nothing unless the layout reports the cell locked, so callers may pass any cell.
    const CSpreadControlColData* data = GetColData(static_cast<int>(column) - 1);
    if (!IsBound() || !data || !data->IsBound() || row < 1 ||
        !m_pSpreadInfo->IsCellLocked(data->m_nLayoutColumn, static_cast<int>(row) - 1))
        return;
    const long oldColumn = GetCol();
    const long oldRow = GetRow();
    SetCol(column);
    SetRow(row);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF current = GetBackColour();
    // A cell locked a second time already has the button face colour; saving that would make
    // UnlockCell restore the wrong one.
    if (current != face)
        m_lockedColour = current;
    m_nLockedCol = column;
    m_nLockedRow = row;
    SetLock(TRUE);
    SetBoolProperty(97, TRUE);
    SetBackColour(face);
    RestoreAddress(oldColumn, oldRow);
}

void CSpreadControl::UnlockCell(long column, long row)
{
    // The remembered position is -1, -1 when nothing is locked, so passing it here is harmless.
    if (column < 1 || row < 1)
        return;
    const long oldColumn = GetCol();
    const long oldRow = GetRow();
    SetCol(column);
    SetRow(row);
    SetLock(FALSE);
    SetBoolProperty(97, TRUE);
    SetBackColour(m_lockedColour);
    m_nLockedCol = -1;
    m_nLockedRow = -1;
    RestoreAddress(oldColumn, oldRow);
}

void CSpreadControl::ApplyLockRule(long column, long row)
{
    LockCell(column, row);
}

BOOL CSpreadControl::SelectRecord(CQvRecord* record)
{
    // A nested call made while a selection is running reports success without moving anything.
    if (m_bClickGuard)
        return TRUE;
    if (!IsBound() || !record)
        return FALSE;
    const int index = m_pSpreadInfo->RowOfRecord(record, 0);
    if (index < 0)
        return FALSE;
    m_bClickGuard = TRUE;
    // Only one locked cell and one saved colour are remembered, so the old cell is released before
    // another is locked.
    UnlockCell(m_nLockedCol, m_nLockedRow);
    const long oldColumn = GetCol();
    const long oldRow = GetRow();
    // With no active column yet, the record is selected in column 1.
    SetCol(std::max(1L, GetActiveCol()));
    SetRow(index + 1);
    DoAction(SSA_ACTIVATECELL);
    LockCell(GetActiveCol(), index + 1);
    RestoreAddress(oldColumn, oldRow);
    m_bClickGuard = FALSE;
    return TRUE;
}
