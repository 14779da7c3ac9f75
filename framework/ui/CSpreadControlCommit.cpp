// The grid host's commit: a cell left with changed text is checked by its
// container's commit query, then stored into its record (a new record for
// the blank last row) as one undo action; the typed conversions and limit
// checks of the active cell.
#include "framework/ui/CSpreadControl.h"

#include "framework/model/CQvDataCell.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvSpreadDestination.h"
#include "framework/ui/CQvStringMap.h"
#include "platform/base/CException.h"

namespace {

// Sets the flag for the life of the object.
class CGuard {
public:
    // The flag is cleared at the end whatever it held before, so a guard may only be taken on a
    // flag that is not yet set; LeaveCell tests that first.
    explicit CGuard(BOOL& flag) : m_flag(flag) { m_flag = TRUE; }
    ~CGuard() { m_flag = FALSE; }
    CGuard(const CGuard&) = delete;
    CGuard& operator=(const CGuard&) = delete;

private:
    BOOL& m_flag;
};

} // namespace

// Commits the changed cell, then carries out the move to the new one. A new column and row of -1
// ask for the commit alone, as OnSheetAdvance does at the end of a grid. A refusal by the parent
// returns early with cancel set, so the cell is not left.
void CSpreadControl::LeaveCell(long column, long row, long newColumn, long newRow, BOOL* cancel)
{
    // A leave raised from within a commit is dropped, so that the same text is not stored twice.
    if (m_bCommitting)
        return;
    CGuard guard(m_bCommitting);
    if (!IsReadOnly() && m_bCellChanged && !CQvEditData::IsLimitsDialogOpen()) {
        CWnd* parent = GetParent();
        const LRESULT refused = parent ? parent->SendMessage(WM_QV_COMMITQUERY, 0, reinterpret_cast<LPARAM>(this)) : 0;
        const LRESULT suspended = parent ? parent->SendMessage(WM_QV_ISSTORESUSPENDED) : 0;
        if (refused) {
            if (cancel)
                *cancel = TRUE;
            // An emptied cell that was refused no longer counts as changed, so leaving it again
            // does not ask once more.
            if (GetCellText(column, row).IsEmpty())
                m_bCellChanged = FALSE;
            return;
        }
        if (!suspended) {
            CQvUndoActionScope action(GetUndoList(), IDS_QV_ACTION_WRITE_DATA);
            SendToViews(WM_QV_BEGINCHANGE, QV_CHANGE_KIND_TREE);
            if (IsBound() && !HasRecordCell(static_cast<int>(column), static_cast<int>(row))) {
                // The blank last row: a record for it, and the typed text
                // back into the cell the reload emptied.
                const CString text = GetCellText(column, row);
                // When no record could be made, the text is not put back here and the store
                // depends on the test below.
                if (InsertLine(static_cast<int>(column), static_cast<int>(row)))
                    SetCellText(column, row, text);
            }
            if (HasRecordCell(static_cast<int>(column), static_cast<int>(row))) {
                StoreCell(column, row);
                if (CQvRecordDocument* document = GetDocument()) {
                    if (m_pSpreadInfo->HasFoundLinkedRecord()) {
                        document->BroadcastHint(WM_QV_RELOAD, this);
                        m_pSpreadInfo->ClearFoundLinkedRecord();
                    }
                    document->BroadcastHint(WM_QV_SETMODIFIED, this);
                }
            }
            m_bCellChanged = FALSE;
            SendToViews(WM_QV_ENDCHANGE, QV_CHANGE_KIND_TREE);
            action.Commit();
        }
    }
    // A move from column 2 to 3 within row 5 changes the column only: the cell lock moves and the
    // row hooks are not called. With -1 for both, neither test holds and the method ends here.
    const bool rowChanges = newRow != row && newRow != -1;
    const bool columnChanges = newColumn != column && newColumn != -1;
    if (!rowChanges && !columnChanges)
        return;
    UnlockCell(m_nLockedCol, m_nLockedRow);
    if (rowChanges) {
        OnActiveRowLeaving(row, newRow);
        OnActiveRowEntered(row, newRow);
    }
    ShowColumnStatus(newColumn);
    LockCell(newColumn, newRow);
    OnCellClicked(static_cast<int>(newColumn), static_cast<int>(newRow));
}

// Both hooks do nothing here; LeaveCell calls them when the row changes, leaving first and then
// entered, before it locks the new cell.
void CSpreadControl::OnActiveRowLeaving(long, long) {}
void CSpreadControl::OnActiveRowEntered(long, long) {}

void CSpreadControl::ShowColumnStatus(long column)
{
    const CSpreadControlColData* data = GetColData(static_cast<int>(column) - 1);
    CWnd* parent = GetParent();
    // A column without a help text has nothing to tell: its id 0 would ask
    // the status line for a text at the address of the second value.
    if (data && parent && data->m_nHelpId > 0)
        parent->SendMessage(WM_QV_CONTROLFOCUS, static_cast<WPARAM>(data->m_nHelpId), 1);
}

// The text is not passed in: StoreCellValue reads it from the cell, so it must be there already.
// That is why LeaveCell puts the typing back after inserting a record.
void CSpreadControl::StoreCell(long column, long row)
{
    if (!IsBound())
        return;
    CQvDataCell cell = GetCellAt(column, row);
    CQvSpreadDestination sender(this, static_cast<int>(column) - 1, static_cast<int>(row) - 1);
    // A value refused leaves the cell showing what the record holds, not
    // the typing and not an empty cell.
    if (!StoreCellValue(cell, static_cast<int>(column), static_cast<int>(row), QV_FROM_GRID_CELL, &sender))
        ShowStoredValue(column, row);
}

// Serves a refused store and the Escape key in OnSheetKeyDown. The address is saved around
// ShowCell so that the caller finds it unchanged.
void CSpreadControl::ShowStoredValue(long column, long row)
{
    CQvDataCell cell = GetCellAt(column, row);
    if (!cell.GetRecord()) {
        SetCellText(column, row, "");
        return;
    }
    const long oldColumn = GetCol();
    const long oldRow = GetRow();
    ShowCell(column, row, cell);
    RestoreAddress(oldColumn, oldRow);
}

// Turns the cell's text or choice into a value of the column's type and writes it to the field.
// Text, long, float and double are written inside the switch; int and choice values meet in whole
// and are written at the end. FALSE stands for a missing record or column data, unreadable text,
// no matching choice, or a value the cell did not accept.
BOOL CSpreadControl::StoreCellValue(CQvDataCell& cell, int column, int row, UINT flags, CObject* destination)
{
    CSpreadControlColData* data = GetColData(column - 1);
    if (!cell.GetRecord() || !data)
        return FALSE;
    const CString text = GetCellText(column, row);
    CQvEditData& edit = data->m_editData;
    int whole = 0;
    if (data->IsChoice()) {
        if (data->m_pStringMap && (data->m_wFlags & QV_GRIDCOL_HAS_MAP)) {
            whole = data->m_pStringMap->ValueOfText(text);
            // A text that names no choice stores nothing: no field takes a
            // value that no choice has.
            if (whole == QV_NO_CHOICE)
                return FALSE;
        } else {
            // Without a map the value is the selected item's index, which the sheet gives only for
            // the cell at its current address.
            const long oldColumn = GetCol();
            const long oldRow = GetRow();
            SetCol(column);
            SetRow(row);
            whole = static_cast<int>(GetLongProperty(SSP_COMBOINDEX));
            RestoreAddress(oldColumn, oldRow);
        }
    } else {
        switch (edit.GetType()) {
        case QV_EDIT_TEXT:
            return cell.SetString(text, flags, destination) ? TRUE : FALSE;
        case QV_EDIT_INT:
            if (!edit.ParseInt(text, whole))
                return FALSE;
            break;
        case QV_EDIT_LONG: {
            LONG value = 0;
            // The setter runs only after a good parse, so unreadable text never reaches the
            // record; float and double work the same way.
            return edit.ParseLong(text, value) && cell.SetLong(value, flags, destination) ? TRUE : FALSE;
        }
        case QV_EDIT_FLOAT: {
            float value = 0.0f;
            return edit.ParseFloat(text, value) && cell.SetFloat(value, flags, destination) ? TRUE : FALSE;
        }
        case QV_EDIT_DOUBLE: {
            double value = 0.0;
            return edit.ParseDouble(text, value) && cell.SetDouble(value, flags, destination) ? TRUE : FALSE;
        }
        case QV_EDIT_DATE:
        case QV_EDIT_TIME:
            // Dates and times are not edited in a table.
            AfxThrowUserException();
        default:
            return FALSE;
        }
    }
    // A choice of a record of a list: the record at that place.
    if (m_pSpreadInfo && m_pSpreadInfo->IsListChoiceColumn(data->m_nLayoutColumn)) {
        CQvRecordList* choices = m_pSpreadInfo->GetColumnList(data->m_nLayoutColumn);
        // Choices count from 1 and the list from 0. With 5 records, 1 takes index 0 and 5 takes
        // index 4; 0, negative values and 6 store nothing.
        if (!choices || whole < 1 || whole - 1 >= choices->GetCount())
            return FALSE;
        return cell.SetRecordPtr(choices->GetAt(whole - 1), flags, destination) ? TRUE : FALSE;
    }
    return cell.SetInt(whole, flags, destination) ? TRUE : FALSE;
}

// Parses the active cell's text by the column's type and tests it against the limits, without
// storing the value. Choice columns, text columns and cells without column data pass untested.
BOOL CSpreadControl::ValidateActiveCell(BOOL reformat)
{
    CSpreadControlColData* data = GetActiveColData();
    if (!data || data->IsChoice())
        return TRUE;
    CQvEditData& edit = data->m_editData;
    const CString text = GetActiveCellText();
    // With no record behind it, the cell of an unbound grid takes the formatted text even when the
    // caller did not ask for it.
    const bool rewrite = reformat || !IsBound();
    BOOL valid = TRUE;
    switch (edit.GetType()) {
    case QV_EDIT_INT: {
        int value = 0;
        // The order matters: the value is used only after a good parse, and CheckActiveCellInt is
        // called only for a value outside the limits, where an answer of 0 lets it through. With
        // limits 1 to 10, 7 passes at once and 12 depends on that call.
        valid = edit.ParseInt(text, value) && (edit.IsIntValid(value) || CheckActiveCellInt(value) == 0);
        if (valid && rewrite)
            SetActiveCellText(edit.FormatInt(value));
        break;
    }
    case QV_EDIT_LONG: {
        LONG value = 0;
        valid = edit.ParseLong(text, value) && (edit.IsLongValid(value) || CheckActiveCellLong(value) == 0);
        if (valid && rewrite)
            SetActiveCellText(edit.FormatLong(value));
        break;
    }
    case QV_EDIT_FLOAT: {
        float value = 0.0f;
        valid = edit.ParseFloat(text, value) && (edit.IsFloatValid(value) || CheckActiveCellFloat(value) == 0);
        if (valid && rewrite)
            SetActiveCellText(edit.FormatFloat(value));
        break;
    }
    case QV_EDIT_DOUBLE: {
        double value = 0.0;
        valid = edit.ParseDouble(text, value) && (edit.IsDoubleValid(value) || CheckActiveCellDouble(value) == 0);
        if (valid && rewrite)
            SetActiveCellText(edit.FormatDouble(value));
        break;
    }
    case QV_EDIT_DATE:
    case QV_EDIT_TIME:
        AfxThrowUserException();
    default:
        break;
    }
    // Focus goes back to the grid so that the text can be corrected, but only when the window
    // exists.
    if (!valid && GetSafeHwnd())
        SetFocus();
    return valid;
}

// The active cell by the column's edit data.

BOOL CSpreadControl::GetActiveCellInt(int& value)
{
    // Reads the text without testing limits. FALSE covers both a column without edit data and text
    // that cannot be read.
    CQvEditData* edit = GetActiveEditData();
    return edit && edit->ParseInt(GetActiveCellText(), value) ? TRUE : FALSE;
}

BOOL CSpreadControl::GetActiveCellLong(LONG& value)
{
    CQvEditData* edit = GetActiveEditData();
    return edit && edit->ParseLong(GetActiveCellText(), value) ? TRUE : FALSE;
}

BOOL CSpreadControl::GetActiveCellFloat(float& value)
{
    CQvEditData* edit = GetActiveEditData();
    return edit && edit->ParseFloat(GetActiveCellText(), value) ? TRUE : FALSE;
}

BOOL CSpreadControl::GetActiveCellDouble(double& value)
{
    CQvEditData* edit = GetActiveEditData();
    return edit && edit->ParseDouble(GetActiveCellText(), value) ? TRUE : FALSE;
}

// Only formats and shows the number; this method tests no limit and stores nothing itself. Without
// edit data it does nothing.
void CSpreadControl::SetActiveCellInt(int value)
{
    if (CQvEditData* edit = GetActiveEditData())
        SetActiveCellText(edit->FormatInt(value));
}

void CSpreadControl::SetActiveCellLong(LONG value)
{
    if (CQvEditData* edit = GetActiveEditData())
        SetActiveCellText(edit->FormatLong(value));
}

void CSpreadControl::SetActiveCellFloat(float value)
{
    if (CQvEditData* edit = GetActiveEditData())
        SetActiveCellText(edit->FormatFloat(value));
}

void CSpreadControl::SetActiveCellDouble(double value)
{
    if (CQvEditData* edit = GetActiveEditData())
        SetActiveCellText(edit->FormatDouble(value));
}

// Answers 0 for a value within the limits and 1 for one outside, without involving the cell. No
// edit data means no limits, hence 0.
int CSpreadControl::CheckIntValue(int value)
{
    CQvEditData* edit = GetActiveEditData();
    return !edit || edit->IsIntValid(value) ? 0 : 1;
}

int CSpreadControl::CheckLongValue(LONG value)
{
    CQvEditData* edit = GetActiveEditData();
    return !edit || edit->IsLongValid(value) ? 0 : 1;
}

int CSpreadControl::CheckFloatValue(float value)
{
    CQvEditData* edit = GetActiveEditData();
    return !edit || edit->IsFloatValid(value) ? 0 : 1;
}

int CSpreadControl::CheckDoubleValue(double value)
{
    CQvEditData* edit = GetActiveEditData();
    return !edit || edit->IsDoubleValid(value) ? 0 : 1;
}

// Unlike CheckIntValue, this hands the active cell to the edit data along with the value and
// passes on its answer, in which 0 means accepted.
int CSpreadControl::CheckActiveCellInt(int value)
{
    CQvEditData* edit = GetActiveEditData();
    if (!edit)
        return 0;
    CQvDataCell cell = GetActiveCell();
    return edit->CheckInt(value, cell);
}

int CSpreadControl::CheckActiveCellLong(LONG value)
{
    CQvEditData* edit = GetActiveEditData();
    if (!edit)
        return 0;
    CQvDataCell cell = GetActiveCell();
    return edit->CheckLong(value, cell);
}

int CSpreadControl::CheckActiveCellFloat(float value)
{
    CQvEditData* edit = GetActiveEditData();
    if (!edit)
        return 0;
    CQvDataCell cell = GetActiveCell();
    return edit->CheckFloat(value, cell);
}

// Missing edit data counts as accepted, as in the int, long and float forms.
int CSpreadControl::CheckActiveCellDouble(double value)
{
    CQvEditData* edit = GetActiveEditData();
    if (!edit)
        return 0;
    CQvDataCell cell = GetActiveCell();
    return edit->CheckDouble(value, cell);
}
