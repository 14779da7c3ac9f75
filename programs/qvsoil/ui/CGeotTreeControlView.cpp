/*
 * Fills the project tree of a geotechnics document and carries out the user's changes to load
 * cases and combinations from it. An item leads to its change view, and that to the record or list
 * it shows; the commands work on the selected item by this path. Insertions and deletions go
 * through the record lists between BeginAction and EndAction of the document's undo list. A change
 * of selection passes through OnSelChanged, which brings the status bar, the upper pane and the
 * figure into step with the new item.
 */
#include "programs/qvsoil/ui/CGeotTreeControlView.h"

#include "framework/ui/C3WaySplitterFrame.h"
#include "framework/ui/CQvDialog.h"
#include "programs/qvsoil/ui/CGeoBasGrafView.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/QvWindowMessages.h"
#include "platform/app/CCmdUI.h"
#include "platform/base/StandardIds.h"
#include "platform/dialog/CommonControls.h"
#include "platform/window/CMenu.h"
#include "platform/window/WinStyles.h"
#include "programs/qvsoil/ui/CQvSoilDoc.h"
#include "programs/qvsoil/ui/SoilShellIds.h"
#include "programs/qvsoil/ui/SoilTreeImages.h"
#include "programs/qvsoil/model/CGeotekProblem.h"

IMPLEMENT_DYNCREATE(CGeotTreeControlView, CTreeViewEx)

BEGIN_MESSAGE_MAP(CGeotTreeControlView, CTreeViewEx)
    ON_COMMAND(ID_GT_NEW_LOAD_CASE, OnNewLoadCase)
    ON_COMMAND(ID_GT_NEW_COMBINATION, OnNewCombination)
    ON_COMMAND(ID_GT_DELETE_ITEM, OnDeleteItem)
    ON_UPDATE_COMMAND_UI(ID_GT_NEW_LOAD_CASE, OnUpdateNewItem)
    ON_UPDATE_COMMAND_UI(ID_GT_NEW_COMBINATION, OnUpdateNewItem)
    ON_UPDATE_COMMAND_UI(ID_GT_DELETE_ITEM, OnUpdateDeleteItem)
    ON_COMMAND(ID_EDIT_CUT, OnCut)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateCut)
END_MESSAGE_MAP()

CQvSoilDoc* CGeotTreeControlView::GetSoilDocument() const
{
    // Null for a missing document or one of another type; the callers here test for it.
    return dynamic_cast<CQvSoilDoc*>(GetDocument());
}

void CGeotTreeControlView::OnInitialUpdate()
{
    // The base goes first, and the tree is filled after it.
    CTreeViewEx::OnInitialUpdate();
    CQvSoilDoc* document = GetSoilDocument();
    CTreeCtrlEx& tree = GetTreeCtrlEx();
    // A tree that already has items is left alone, so a repeated initial update does not build
    // them a second time.
    if (!document || tree.GetCount() > 0)
        return;
    // The tree control does not take ownership of the image list, which is why it is a member that
    // lives as long as the view. If the images cannot be made, the tree is built without them.
    if (CreateSoilTreeImages(m_images))
        tree.SetImageList(&m_images, TVSIL_NORMAL);
    // Styles are only added here. TVS_EDITLABELS is what allows AppendRecord to open a new item's
    // name, and TVS_SHOWSELALWAYS keeps the selection visible while the focus is in a pane.
    ModifyStyle(0, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_EDITLABELS | TVS_SHOWSELALWAYS |
                       TVS_SINGLEEXPAND);
    RegisterDropTarget();
    document->BuildInputTree(&tree);
    const CTreeItemRef root = tree.GetRootItem();
    if (root.IsNull())
        return;
    tree.Expand(root.GetHandle(), TVE_EXPAND);
    // Posted and not sent, so the root is selected after this function has returned to the message
    // loop. The message carries the root's node, which must still exist when it is handled.
    PostMessage(WM_QV_SELECTTREEITEM, reinterpret_cast<WPARAM>(root.GetNode()), 0);
}

int CGeotTreeControlView::LoadContextMenu(CMenu* menu)
{
    return menu && menu->LoadMenu(IDR_QVSOIL_TREE_MENU) ? 1 : 0;
}

CQvDataSource* CGeotTreeControlView::GetSelectedSource()
{
    // Any link of the chain may be missing: no selected item, an item without a change view, or a
    // change view without a source. All of them give null.
    const CTreeItemRef item = GetTreeCtrlEx().GetSelectedItem();
    const CQvChangeView* place = item.IsNull() ? nullptr : item.GetDescriptor();
    return place ? place->GetSource() : nullptr;
}

// New load cases and combinations.

void CGeotTreeControlView::AppendRecord(CQvRecordList* list)
{
    CQvSoilDoc* document = GetSoilDocument();
    if (!list || !document)
        return;
    // The undo list is optional; without one the record is added all the same, but not as an undo
    // action.
    CQvUndoList* undo = document->GetUndoList();
    if (undo)
        undo->BeginAction(IDS_QVSOIL_ACTION_INSERT);
    // No record is passed in; the new one is read back from the returned position, and a null
    // position means there is none to show.
    const POSITION position = list->AddTail(nullptr);
    // The action ends before the tree is touched, so the name that the user types afterwards is
    // not part of it.
    if (undo)
        undo->EndAction();
    CQvRecord* record = position ? list->GetRecordAt(position) : nullptr;
    // The list's item opens to show its new record.
    CTreeCtrlEx& tree = GetTreeCtrlEx();
    CQvChangeView* listPlace = list->GetChangeView(0, true);
    const CTreeItemRef listItem = listPlace ? tree.FindItemByChangeView(listPlace) : CTreeItemRef();
    if (!listItem.IsNull())
        tree.Expand(listItem.GetHandle(), TVE_EXPAND);
    CQvChangeView* place = record ? record->GetChangeView(0, false) : nullptr;
    CTreeItemRef item = place ? tree.FindItemByChangeView(place) : CTreeItemRef();
    // The record stays in the list even when no item is found for it; only the selection and the
    // naming are skipped.
    if (item.IsNull())
        return;
    // Selected before the label opens, so the new item is the current one while its name is being
    // typed.
    item.Select();
    item.EditLabel();
}

// A null list needs no test here or in OnNewCombination, since AppendRecord refuses it.
void CGeotTreeControlView::OnNewLoadCase()
{
    CQvSoilDoc* document = GetSoilDocument();
    if (CGeotekProblem* problem = document ? document->GetProblem() : nullptr)
        AppendRecord(problem->GetLoadCases());
}

void CGeotTreeControlView::OnNewCombination()
{
    CQvSoilDoc* document = GetSoilDocument();
    if (CGeotekProblem* problem = document ? document->GetProblem() : nullptr)
        AppendRecord(problem->GetCombinations());
}

void CGeotTreeControlView::OnUpdateNewItem(CCmdUI* pCmdUI)
{
    CQvSoilDoc* document = GetSoilDocument();
    // Both insert commands depend on the problem alone, whatever item is selected.
    pCmdUI->Enable(document && document->GetProblem());
}

// Deleting.

CQvRecord* CGeotTreeControlView::GetSelectedUserRecord()
{
    CQvSoilDoc* document = GetSoilDocument();
    const CGeotekProblem* problem = document ? document->GetProblem() : nullptr;
    // Among the input: a combination among the results shows what was
    // calculated for it.
    const CTreeItemRef item = GetTreeCtrlEx().GetSelectedItem();
    const CQvChangeView* place = item.IsNull() ? nullptr : item.GetDescriptor();
    // Only place 0 of a record counts as its input. The same combination shown at another index,
    // as among the results, gives null and cannot be deleted from there.
    auto* record = place && place->GetIndexInSource() == 0 ? dynamic_cast<CQvRecord*>(place->GetSource()) : nullptr;
    const CQvRecordList* list = record ? record->GetOwnerList() : nullptr;
    // The owner is compared by identity with the problem's two input lists, so a record of another
    // list is refused even if it is of the same type.
    if (!problem || !list || (list != problem->GetLoadCases() && list != problem->GetCombinations()))
        return nullptr;
    // The record itself has the last word through CanPaste: a load case or combination that
    // answers no is treated as not the user's.
    return record->CanPaste() ? record : nullptr;
}

void CGeotTreeControlView::OnDeleteItem()
{
    CQvSoilDoc* document = GetSoilDocument();
    CQvRecord* record = GetSelectedUserRecord();
    CQvRecordList* list = record ? record->GetOwnerList() : nullptr;
    // Leaves before the undo action is begun, so no action is left open when there is nothing to
    // delete.
    if (!document || !list)
        return;
    CQvUndoList* undo = document->GetUndoList();
    if (undo)
        undo->BeginAction(IDS_QVSOIL_ACTION_CUT);
    // Removal goes by index, so the record's position is looked up first. If it is not found
    // nothing is removed, but the action is still ended to keep the begin and end calls paired.
    const int index = list->IndexOf(record);
    if (index >= 0)
        list->RemoveAtIndex(index);
    if (undo)
        undo->EndAction();
}

void CGeotTreeControlView::OnUpdateDeleteItem(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetSelectedUserRecord() != nullptr);
}

bool CGeotTreeControlView::CanCut()
{
    // An open label editor is enough by itself, since the cut then concerns its text. This holds
    // even on items whose record may not be removed.
    return GetTreeCtrlEx().GetEditControl() != nullptr || GetSelectedUserRecord() != nullptr;
}

void CGeotTreeControlView::OnCut()
{
    // Tested again here, so a cut that arrives without a prior update of the command cannot reach
    // the base for another kind of item.
    if (CanCut())
        OnEditCut();
}

void CGeotTreeControlView::OnUpdateCut(CCmdUI* pCmdUI)
{
    if (!CanCut()) {
        pCmdUI->Enable(FALSE);
        return;
    }
    // Passing CanCut is necessary but not sufficient; the base may still disable the command.
    OnUpdateEditCut(pCmdUI);
}

void CGeotTreeControlView::OnSelChanged(CTreeItemRef oldItem, CTreeItemRef newItem)
{
    // The status bar forgets the field of the item before (or of another
    // window); a form that puts the focus into a field tells its own.
    CQvDialog::ShowStatusMessage(AFX_IDS_IDLEMESSAGE, 0);
    // Must stay after the status reset above: a form shown by the base may set a field text, which
    // a later reset would wipe out.
    CTreeViewEx::OnSelChanged(oldItem, newItem);
    C3WaySplitterFrame* frame = GetSplitterFrame();
    // An item with no form of its own empties the pane: the form of the
    // item before must not stay under this item's title.
    const CQvChangeView* place = newItem.GetDescriptor();
    // An item without a change view leaves the pane as it is; the pane is emptied when there is a
    // change view that names no view class.
    if (frame && place && !place->GetViewClass())
        frame->ReplaceUpperPane(frame->GetUpperPaneClass(), FALSE);
    // Looked up after the base call and the pane replacement, so it is the view now in place. When
    // that is not the stability figure, nothing is told.
    if (auto* figure = frame ? dynamic_cast<CGeoBasGrafView*>(frame->GetSecondRightView()) : nullptr)
        figure->SetChangeView(newItem.GetDescriptor());
}
