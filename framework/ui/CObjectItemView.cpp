/*
 * Finds the bound record's place in its owner list and works from there: previous and next select
 * a neighbour in the tree, new adds a record and selects it, and delete removes the bound one. The
 * record and its list are looked up again for each command, so nothing is kept that a change of
 * binding could make stale. Additions and removals run inside an undo action when the record's
 * document has an undo list, and without one otherwise.
 */
#include "framework/ui/CObjectItemView.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/QvCommandIds.h"
#include "platform/app/CCmdUI.h"

IMPLEMENT_DYNAMIC(CObjectItemView, CListOrItemView)

namespace {

constexpr int IDS_QV_UNDO_INSERT = 27440; // "Sett inn"
constexpr int IDS_QV_UNDO_CUT = 27458;    // "Klipp ut"
constexpr UINT kChangeFlags = 0x12000;

CQvUndoList* UndoListOf(CQvRecord* record)
{
    CQvRecordDocument* document = record ? record->GetDocument() : nullptr;
    return document ? document->GetUndoList() : nullptr;
}

} // namespace

CObjectItemView::CObjectItemView(UINT nIDTemplate) : CListOrItemView(nIDTemplate) {}

CQvRecord* CObjectItemView::GetBoundRecord()
{
    CQvSpreadInfo* layout = GetSpreadInfo();
    if (!layout || layout->GetColumnCount() == 0)
        return nullptr;
    // A layout bound to something other than a single record, such as a list, gives null here, and
    // the commands then do nothing.
    return dynamic_cast<CQvRecord*>(layout->GetSource());
}

void CObjectItemView::OnUpdateNavigation(CCmdUI* pCmdUI)
{
    CQvRecord* record = GetBoundRecord();
    CQvRecordList* list = record ? record->GetOwnerList() : nullptr;
    if (!list) {
        pCmdUI->Enable(FALSE);
        return;
    }
    // With three records, index 0 disables previous and index 2 disables next, since 2 < 2 is
    // false.
    const int index = list->IndexOf(record);
    const int count = list->GetCount();
    bool enabled = false;
    switch (pCmdUI->m_nID) {
    case ID_QV_NAV_PREVIOUS: enabled = index > 0; break;
    case ID_QV_NAV_OVERVIEW: enabled = true; break;
    case ID_QV_NAV_NEW: enabled = list->CanAdd(index); break;
    // Editing stays off, as this view already shows the single record.
    case ID_QV_NAV_EDIT: enabled = false; break;
    // The list's own permission: a list that asks the user before a
    // removal asks when the command comes, not whenever the bar is shown.
    case ID_QV_NAV_DELETE: enabled = index < count && list->CanRemove(index); break;
    case ID_QV_NAV_NEXT: enabled = index < count - 1; break;
    default: break;
    }
    pCmdUI->Enable(enabled);
}

void CObjectItemView::SelectRecordAt(int index)
{
    CQvRecord* record = GetBoundRecord();
    CQvRecordList* list = record ? record->GetOwnerList() : nullptr;
    // OnPrevious on the first record asks for -1 and OnNext on the last asks for the count; both
    // end here without a change of selection.
    if (!list || index < 0 || index >= list->GetCount())
        return;
    POSITION position = list->FindIndex(index);
    SelectInTree(position ? list->GetNext(position) : nullptr);
}

void CObjectItemView::OnPrevious()
{
    CQvRecord* record = GetBoundRecord();
    if (CQvRecordList* list = record ? record->GetOwnerList() : nullptr)
        SelectRecordAt(list->IndexOf(record) - 1);
}

void CObjectItemView::OnNext()
{
    CQvRecord* record = GetBoundRecord();
    if (CQvRecordList* list = record ? record->GetOwnerList() : nullptr)
        SelectRecordAt(list->IndexOf(record) + 1);
}

void CObjectItemView::OnNew()
{
    FocusIfChild();
    CQvRecord* record = GetBoundRecord();
    CQvRecordList* list = record ? record->GetOwnerList() : nullptr;
    if (!list)
        return;
    CQvUndoList* undo = UndoListOf(record);
    if (undo)
        undo->BeginAction(IDS_QV_UNDO_INSERT);
    // The result may be null, so the action is closed before it is tested; an early return in
    // between would leave the action open. The selection follows outside the action.
    CQvRecord* added = list->AddRecord(true, kChangeFlags, nullptr);
    if (undo)
        undo->EndAction();
    if (added)
        SelectInTree(added);
}

void CObjectItemView::OnDelete()
{
    FocusIfChild();
    CQvRecord* record = GetBoundRecord();
    CQvRecordList* list = record ? record->GetOwnerList() : nullptr;
    if (!list)
        return;
    const int index = list->IndexOf(record);
    // The index and the undo list are fetched while the record is still in its list; after the
    // removal the record is not used again.
    CQvUndoList* undo = UndoListOf(record);
    if (undo)
        undo->BeginAction(IDS_QV_UNDO_CUT);
    // A refusal skips the removal but still reaches EndAction below, which keeps begin and end
    // paired.
    if (list->CanRemoveRecord(record))
        list->RemoveAtIndex(index, kChangeFlags, nullptr);
    if (undo)
        undo->EndAction();
}
