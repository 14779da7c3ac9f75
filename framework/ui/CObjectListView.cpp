/*
 * Runs the navigation of a whole list from the active row of its grid. Previous and next move that
 * row by sending arrow keys to the grid, edit opens the row's record in the tree, and new and
 * delete change the list inside an undo action when there is an undo list. The list is taken from
 * the layout for each command, and the row from GetCurrentRow, so the state of the buttons and the
 * commands themselves look at the same place.
 */
#include "framework/ui/CObjectListView.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/QvCommandIds.h"
#include "framework/ui/C3WaySplitterFrame.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/app/CCmdUI.h"
#include "platform/window/WinMessages.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CObjectListView, CListOrItemView)

namespace {

constexpr int IDS_QV_UNDO_INSERT = 27440; // "Sett inn"
constexpr int IDS_QV_UNDO_CUT = 27458;    // "Klipp ut"
constexpr UINT kNewFlags = 0x12000;
constexpr UINT kRemoveFlags = 0x82000;
constexpr LPARAM kKeyData = 0x1000001;

CQvUndoList* UndoListOf(CQvRecordList* list)
{
    CQvRecordDocument* document = list ? list->GetDocument() : nullptr;
    return document ? document->GetUndoList() : nullptr;
}

} // namespace

CObjectListView::CObjectListView(UINT nIDTemplate) : CListOrItemView(nIDTemplate) {}

int CObjectListView::GetCurrentRow()
{
    // A negative index from the grid counts as row 0. In an empty list, row 0 still fails the test
    // against the count, so edit and delete stay off.
    if (auto* grid = DynamicDowncast<CSpreadControl>(GetGrid()))
        return std::max(grid->GetActiveRowIndex(), 0);
    return m_nCurrentRow;
}

CQvRecordList* CObjectListView::GetBoundList()
{
    CQvSpreadInfo* layout = GetSpreadInfo();
    if (!layout || layout->GetColumnCount() == 0)
        return nullptr;
    return dynamic_cast<CQvRecordList*>(layout->GetSource());
}

void CObjectListView::OnUpdateNavigation(CCmdUI* pCmdUI)
{
    CQvRecordList* list = GetBoundList();
    if (!list) {
        pCmdUI->Enable(FALSE);
        return;
    }
    const int row = GetCurrentRow();
    const int count = list->GetCount();
    bool enabled = false;
    // The overview command has no case and stays disabled here. With four records, row 3 disables
    // next, since 3 < 3 is false.
    switch (pCmdUI->m_nID) {
    case ID_QV_NAV_PREVIOUS: enabled = row > 0; break;
    case ID_QV_NAV_NEW: enabled = list->CanAdd(row); break;
    case ID_QV_NAV_EDIT: enabled = row < count; break;
    // The list's own permission: a list that asks the user before a
    // removal asks when the command comes, not whenever the bar is shown.
    case ID_QV_NAV_DELETE: enabled = row < count && list->CanRemove(row); break;
    case ID_QV_NAV_NEXT: enabled = row < count - 1; break;
    default: break;
    }
    pCmdUI->Enable(enabled);
}

void CObjectListView::SendKeyToGrid(UINT key)
{
    CWnd* grid = GetGrid();
    if (!grid || !GetBoundList())
        return;
    auto* sheet = DynamicDowncast<CSpreadSheet>(grid);
    // The row is noted before the key is sent, because comparing it afterwards is the only sign of
    // whether the grid handled the key.
    const long before = sheet ? sheet->GetActiveRow() : 0;
    grid->SendMessage(WM_KEYDOWN, key, kKeyData);
    // A grid that leaves the key message to its keyboard moves its active
    // row here.
    if (!sheet || sheet->GetActiveRow() != before)
        return;
    // Sheet rows count from 1: up from row 1 gives 0 and is dropped, down from row 4 gives 5 if
    // the sheet has that many rows.
    const long target = before + (key == VK_DOWN ? 1 : -1);
    if (target >= 1 && target <= sheet->GetMaxRows())
        sheet->SetLongProperty(SSP_ACTIVEROW, target);
}

BOOL CObjectListView::SelectRowRecord(CQvRecord* record)
{
    auto* frame = DynamicDowncast<C3WaySplitterFrame>(GetParentFrame());
    // The place comes from GetRowPlace, so a derived view can open its rows at another index than
    // its own.
    return frame && record ? frame->SelectSourceInTree(record, GetRowPlace()) : FALSE;
}

void CObjectListView::OnPrevious()
{
    SendKeyToGrid(VK_UP);
}

void CObjectListView::OnNext()
{
    SendKeyToGrid(VK_DOWN);
}

void CObjectListView::OnNew()
{
    CQvRecordList* list = GetBoundList();
    if (!list)
        return;
    CQvUndoList* undo = UndoListOf(list);
    if (undo)
        undo->BeginAction(IDS_QV_UNDO_INSERT);
    list->AddRecord(true, kNewFlags, this);
    if (undo)
        undo->EndAction();
    // The record to show is read from the end of the list, once the undo action is closed; an
    // empty list has no tail position and selects nothing.
    POSITION last = list->GetTailPosition();
    if (last)
        SelectRowRecord(list->GetNext(last));
}

void CObjectListView::OnEdit()
{
    CQvRecordList* list = GetBoundList();
    const int row = GetCurrentRow();
    // SetCurrentRow takes a row unchecked and GetCurrentRow can be overridden, so both bounds are
    // tested before the list is searched.
    if (!list || row < 0 || row >= list->GetCount())
        return;
    POSITION position = list->FindIndex(row);
    SelectRowRecord(position ? list->GetNext(position) : nullptr);
}

void CObjectListView::OnDelete()
{
    CQvRecordList* list = GetBoundList();
    if (!list)
        return;
    const int row = GetCurrentRow();
    CQvUndoList* undo = UndoListOf(list);
    if (undo)
        undo->BeginAction(IDS_QV_UNDO_CUT);
    // The range is tested first, so the list is asked for permission just for a row it has. If it
    // refuses, nothing is removed and the action is still closed.
    if (row >= 0 && row < list->GetCount() && list->CanRemoveAt(row))
        list->RemoveAtIndex(row, kRemoveFlags, GetGrid());
    if (undo)
        undo->EndAction();
}
