// The grid host's window messages: binding, reloads, change notices of the
// records, the commit query and the store, sizes, locks and undo of the
// typing.
#include "framework/ui/CSpreadControl.h"

#include "framework/model/CQvDataCell.h"
#include "framework/model/CQvNotifications.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvRecordRef.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvControlSource.h"
#include "framework/ui/CQvFormView.h"
#include "framework/ui/CQvUpdateData.h"
#include "framework/ui/CQvWndDestination.h"
#include "platform/window/CFrameWnd.h"
#include "platform/window/CView.h"

namespace {

// Whether a begin or end of changes concerns grids: every kind, or grids
// and controls.
bool ConcernsGrids(LPARAM kinds)
{
    return kinds == 0 || (kinds & QV_CHANGE_KIND_CONTROLS) != 0;
}

} // namespace

LRESULT CSpreadControl::OnBind(WPARAM wParam, LPARAM lParam)
{
    auto* layout = reinterpret_cast<CQvSpreadInfo*>(lParam);
    delete m_pControlSource;
    m_pControlSource = nullptr;
    if (!layout)
        return 1;
    m_pControlSource = new CQvControlSource(layout, static_cast<int>(wParam), 0, this);
    layout->SetRowHandler(new CQvWndDestination(this, -1));
    return 1;
}

LRESULT CSpreadControl::OnReload(WPARAM, LPARAM)
{
    FullReload();
    return IsBound() ? 1 : 0;
}

LRESULT CSpreadControl::OnRecordChanged(WPARAM, LPARAM lParam)
{
    CWnd* parent = GetParent();
    if (parent && parent->SendMessage(WM_QV_ISNOTIFYSUSPENDED))
        return 0;
    auto* update = reinterpret_cast<CQvUpdateData*>(lParam);
    if (!update || !IsBound())
        return 0;
    CQvDataCell& cell = update->m_cell;
    CQvDataSource* list = m_pSpreadInfo->GetSource();
    CQvRecord* record = cell.GetRecord();
    if (record && ViewHandlesListChange(record->GetOwnerList()))
        return 1;
    int row = 0;
    if (record && (record->GetOwnerList() == list || static_cast<CQvDataSource*>(record) == list)) {
        row = cell.GetRow();
    } else if (list && list->IsRecordList()) {
        CQvRecordRef* referrer = record ? record->FindReferrer(list) : nullptr;
        if (!referrer || !referrer->m_pRecord)
            return 1;
        row = static_cast<CQvRecordList*>(list)->IndexOf(referrer->m_pRecord);
    }
    if (row < 0)
        return 1;
    const int column = update->m_pDestination ? update->m_pDestination->GetValue() : -1;
    if (column < 0 || column >= GetColumnCount())
        return 1;
    const long oldColumn = GetCol();
    const long oldRow = GetRow();
    CQvDataCell shown = GetCellAt(column + 1, row + 1);
    ShowCell(column + 1, row + 1, shown);
    RestoreAddress(oldColumn, oldRow);
    OnCellShown(column + 1, row + 1, shown);
    return 1;
}

void CSpreadControl::OnCellShown(int, int, CQvDataCell&) {}

LRESULT CSpreadControl::OnStore(WPARAM, LPARAM)
{
    if (!ValidateActiveCell(TRUE))
        return 1;
    StoreCell(GetActiveCol(), GetActiveRow());
    return 0;
}

BOOL CSpreadControl::ViewHandlesListChange(CQvRecordList* list)
{
    auto* view = DynamicDowncast<CQvFormView>(GetParent());
    return list && view && view->OnBoundListChanged(list, this) ? TRUE : FALSE;
}

LRESULT CSpreadControl::OnRecordInserted(WPARAM, LPARAM lParam)
{
    if (m_bInserting)
        return 1;
    const auto* row = reinterpret_cast<CQvRecordRow*>(lParam);
    if (row && row->m_pRecord && ViewHandlesListChange(row->m_pRecord->GetOwnerList()))
        return 1;
    ReloadSheet();
    return 1;
}

LRESULT CSpreadControl::OnRecordsRemoved(WPARAM, LPARAM lParam)
{
    const auto* range = reinterpret_cast<CQvRecordRange*>(lParam);
    if (range && ViewHandlesListChange(range->m_pList))
        return 1;
    ReloadSheet();
    return 1;
}

LRESULT CSpreadControl::OnSelectionChanged(WPARAM, LPARAM)
{
    return 1;
}

LRESULT CSpreadControl::OnParentSized(WPARAM, LPARAM lParam)
{
    const int width = LOWORD(lParam);
    const int height = HIWORD(lParam);
    if (TestOption(QV_GRID_EXACT_RESIZE)) {
        MoveWindow(0, 0, width, height);
        return 1;
    }
    CRect rect;
    GetWindowRect(&rect);
    if (CWnd* parent = GetParent())
        parent->ScreenToClient(&rect);
    if (width != 0)
        rect.right = width;
    if (height != 0)
        rect.bottom = height;
    if (rect.Width() > 0 && rect.Height() > 0)
        MoveWindow(&rect);
    return 0;
}

int CSpreadControl::GetLeastHeight() const
{
    // The rows a stretched grid keeps in view, and a row's height for the
    // scroll bar.
    constexpr int kLeastRows = 4;
    CRect headings;
    CRect row;
    GetCellRect(0, 0, headings);
    GetCellRect(0, 1, row);
    const int rowHeight = row.Height() > 0 ? row.Height() : headings.Height();
    return headings.bottom + (kLeastRows + 1) * rowHeight;
}

LRESULT CSpreadControl::OnCommitQuery(WPARAM wParam, LPARAM)
{
    return ValidateActiveCell(static_cast<BOOL>(wParam)) ? 0 : 1;
}

LRESULT CSpreadControl::OnCalcStateChanged(WPARAM, LPARAM)
{
    if (m_dwCalcMasks)
        UpdateSheet();
    return m_dwCalcMasks ? 1 : 0;
}

void CSpreadControl::Lock()
{
    ++m_nLockCount;
}

void CSpreadControl::Unlock()
{
    if (m_nLockCount > 0)
        --m_nLockCount;
    if (m_nLockCount == 0)
        FullReload();
}

LRESULT CSpreadControl::OnSuspendUpdates(WPARAM, LPARAM)
{
    Lock();
    return 0;
}

LRESULT CSpreadControl::OnResumeUpdates(WPARAM, LPARAM)
{
    Unlock();
    return 0;
}

LRESULT CSpreadControl::OnSourceNotify(WPARAM, LPARAM)
{
    UpdateSheet();
    return 1;
}

LRESULT CSpreadControl::OnBeginChange(WPARAM, LPARAM lParam)
{
    if (ConcernsGrids(lParam))
        Lock();
    return 0;
}

LRESULT CSpreadControl::OnEndChange(WPARAM, LPARAM lParam)
{
    if (ConcernsGrids(lParam))
        Unlock();
    return 0;
}

LRESULT CSpreadControl::OnUndoInput(WPARAM, LPARAM)
{
    if (!GetEditMode())
        return 0;
    m_bUndoRefresh = TRUE;
    UpdateSheet();
    m_bUndoRefresh = FALSE;
    return 1;
}

LRESULT CSpreadControl::OnRedoInput(WPARAM, LPARAM)
{
    if (GetEditMode()) {
        m_bUndoRefresh = TRUE;
        UpdateSheet();
        m_bUndoRefresh = FALSE;
    }
    return 0;
}

void CSpreadControl::OnSetFocus(CWnd* pOldWnd)
{
    // The grid of a view makes that view its frame's active view, as a
    // click on the view does: the frame's commands and their states (the
    // edit menu, the grid's context menu) then go through the view to the
    // grid.
    if (auto* view = DynamicDowncast<CView>(GetParent())) {
        if (CFrameWnd* frame = view->GetParentFrame(); frame && frame->GetActiveView() != view)
            frame->SetActiveView(view, FALSE);
    }
    ShowColumnStatus(GetActiveCol());
    CSpreadSheet::OnSetFocus(pOldWnd);
}

bool CSpreadControl::FocusGoesElsewhere(CWnd* newFocus) const
{
    // No window of the program takes the focus when the grid's window is
    // disabled for a modal dialog or hidden; a grid being destroyed keeps
    // nothing.
    if (!newFocus)
        return ::IsWindow(m_hWnd) != FALSE;
    return newFocus != this && !newFocus->IsChild(this) && !IsChild(newFocus);
}

void CSpreadControl::OnKillFocus(CWnd* pNewWnd)
{
    if (pNewWnd && pNewWnd->IsChild(this) && m_nEditCol != -1 && !m_bCellChanged) {
        m_bCellChanged = TRUE;
        BOOL cancel = FALSE;
        LeaveCell(GetActiveCol(), GetActiveRow(), -1, -1, &cancel);
    } else if (m_bCellChanged && FocusGoesElsewhere(pNewWnd)) {
        // The focus goes to another window (the project tree, another
        // control, a dialog the calculation key opened) with a cell typed
        // into and not yet left: what was typed is kept, as when the cell is
        // left inside the grid.
        BOOL cancel = FALSE;
        LeaveCell(GetActiveCol(), GetActiveRow(), -1, -1, &cancel);
    }
    CSpreadSheet::OnKillFocus(pNewWnd);
}
