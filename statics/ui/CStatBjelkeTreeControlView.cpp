/*
 * Ties the model of a beam document to its tree control. OnInitialUpdate builds the input branch,
 * adds the results and posts the first selection. After that, OnCalcStateChanged rebuilds or
 * removes the result branch, and m_nResultState carries the last built state from one build to the
 * next. New records are added and named inside one undo action before their label opens.
 * Combination items among the results get their children late, in OnExpanding and OnSelecting,
 * just before the tree opens or selects them.
 */
#include "statics/ui/CStatBjelkeTreeControlView.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/QvChangeFlags.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/C3WaySplitterFrame.h"
#include "platform/app/CCmdUI.h"
#include "platform/dialog/CommonControls.h"
#include "platform/window/CFrameWnd.h"
#include "platform/window/CMenu.h"
#include "platform/window/WinStyles.h"
#include "statics/model/CKombQvRec.h"
#include "statics/model/CLastQvRec.h"
#include "statics/model/CSoylOpplQvElem.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/ui/CBjelkeDocument.h"
#include "statics/ui/CStatKombItemNode.h"
#include "statics/ui/StaticsGraphicWindows.h"
#include "statics/ui/StaticsTreeImages.h"
#include "statics/ui/StaticsUiResources.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CStatBjelkeTreeControlView, CTreeViewEx)

BEGIN_MESSAGE_MAP(CStatBjelkeTreeControlView, CTreeViewEx)
    ON_COMMAND(ID_BJ_NEW_SECTION, OnNewSection)
    ON_COMMAND(ID_BJ_NEW_COLUMN, OnNewColumn)
    ON_COMMAND(ID_BJ_NEW_LOAD_CASE, OnNewLoadCase)
    ON_COMMAND(ID_BJ_NEW_COMBINATION, OnNewCombination)
    ON_COMMAND(ID_BJ_DELETE_GROUP, OnDeleteGroup)
    ON_UPDATE_COMMAND_UI(ID_BJ_NEW_SECTION, OnUpdateNewRecord)
    ON_UPDATE_COMMAND_UI(ID_BJ_NEW_COLUMN, OnUpdateNewRecord)
    ON_UPDATE_COMMAND_UI(ID_BJ_NEW_LOAD_CASE, OnUpdateNewRecord)
    ON_UPDATE_COMMAND_UI(ID_BJ_NEW_COMBINATION, OnUpdateNewRecord)
    ON_UPDATE_COMMAND_UI(ID_BJ_DELETE_GROUP, OnUpdateDeleteGroup)
    ON_MESSAGE(WM_QV_CALCSTATECHANGED, OnCalcStateChanged)
    ON_NOTIFY_REFLECT(TVN_ITEMEXPANDING, OnExpanding)
    ON_NOTIFY_REFLECT(TVN_SELCHANGING, OnSelecting)
END_MESSAGE_MAP()

CBjelkeDocument* CStatBjelkeTreeControlView::GetBjelkeDocument() const
{
    // Null when the view has no document or one of another class. The handlers below test for this
    // before they touch the model.
    return dynamic_cast<CBjelkeDocument*>(GetDocument());
}

void CStatBjelkeTreeControlView::OnInitialUpdate()
{
    CTreeViewEx::OnInitialUpdate();
    CBjelkeDocument* document = GetBjelkeDocument();
    CTreeCtrlEx& tree = GetTreeCtrlEx();
    // A tree that already has items has been set up, so a repeated initial update stops here and
    // does not build the branches twice.
    if (!document || tree.GetCount() > 0)
        return;
    // TVS_EDITLABELS is what allows labels to be edited, which SelectToRename depends on.
    // TVS_SHOWSELALWAYS keeps the shown place marked while the focus is in one of the panes.
    ModifyStyle(0, TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_EDITLABELS);
    // Records of other documents may be dragged onto the tree.
    RegisterDropTarget();
    // The control does not own the image list, so the list is a member and lives as long as the
    // view.
    if (CreateStaticsTreeImages(m_images))
        tree.SetImageList(&m_images, TVSIL_NORMAL);
    // The input branch comes first because the root item is read from it. A null root means that
    // nothing was built, and then there is nothing to expand or select.
    document->BuildInputTree(&tree);
    const CTreeItemRef root = tree.GetRootItem();
    if (root.IsNull())
        return;
    // The 0 tells the document that no result branch stands yet. The returned state is kept for
    // the next rebuild.
    m_nResultState = document->BuildResultTree(&tree, 0);
    ExpandResults();
    // The branches open; the root's place shows once every pane has had
    // its first update.
    for (CTreeItemRef item = root.GetChild(); !item.IsNull(); item = item.GetNextSibling())
        tree.Expand(item.GetHandle(), TVE_EXPAND);
    tree.Expand(root.GetHandle(), TVE_EXPAND);
    // Each place marked by its state from the start: a document opened
    // from its file has had no change that would refresh the marks.
    tree.UpdateAllImages();
    // Posted and not sent, so the selection waits in the message queue until the current
    // initialisation has returned. The node pointer travels in wParam.
    PostMessage(WM_QV_SELECTTREEITEM, reinterpret_cast<WPARAM>(root.GetNode()), 0);
}

void CStatBjelkeTreeControlView::OnSelChanged(CTreeItemRef oldItem, CTreeItemRef newItem)
{
    CTreeViewEx::OnSelChanged(oldItem, newItem);
    // A graphic window below takes the style and the record of the place.
    auto* splitter = DynamicDowncast<C3WaySplitterFrame>(GetParentFrame());
    // The new item is null when the selection is cleared, and the graphic window then keeps the
    // place it had.
    CQvChangeView* place = newItem.IsNull() ? nullptr : newItem.GetDescriptor();
    // Only a beam graphics view in the second right pane is told. Without a splitter, or with
    // another kind of view there, the step is skipped.
    if (auto* graphics = splitter ? dynamic_cast<CBjelkeGraphicsView*>(splitter->GetSecondRightView()) : nullptr;
        graphics && place)
        graphics->ShowPlace(place);
    if (CFrameWnd* frame = GetParentFrame())
        frame->Invalidate();
}

int CStatBjelkeTreeControlView::LoadContextMenu(CMenu* menu)
{
    // Returns 1 when the menu was loaded, and 0 for a null menu or a failed load.
    return menu && menu->LoadMenu(IDR_BJ_TREE_MENU) ? 1 : 0;
}

// The result branch.

LRESULT CStatBjelkeTreeControlView::OnCalcStateChanged(WPARAM wParam, LPARAM)
{
    CBjelkeDocument* document = GetBjelkeDocument();
    if (!document)
        return 0;
    // A state other than 0 builds the branch, with the previously built state handed in for
    // comparison. State 0 removes it and resets the member, so after 2 and then 0 the next build
    // starts from 0 again.
    const int state = static_cast<int>(wParam);
    if (state != 0) {
        m_nResultState = document->BuildResultTree(&GetTreeCtrlEx(), m_nResultState);
        ExpandResults();
    } else {
        document->RemoveResultTree(&GetTreeCtrlEx());
        m_nResultState = 0;
    }
    return 0;
}

// Opens two levels, the results item and its direct children. Items further down stay closed, so
// combination items are not filled before somebody opens or selects them.
void CStatBjelkeTreeControlView::ExpandResults()
{
    CBjelkeDocument* document = GetBjelkeDocument();
    CQvChangeView* place = document ? document->GetResultsChangeView() : nullptr;
    CTreeCtrlEx& tree = GetTreeCtrlEx();
    const CTreeItemRef results = place ? tree.FindItemByChangeView(place) : CTreeItemRef();
    if (results.IsNull())
        return;
    tree.Expand(results.GetHandle(), TVE_EXPAND);
    for (CTreeItemRef item = results.GetChild(); !item.IsNull(); item = item.GetNextSibling())
        tree.Expand(item.GetHandle(), TVE_EXPAND);
}

void CStatBjelkeTreeControlView::OnExpanding(NMHDR* header, LRESULT* result)
{
    CTreeViewEx::OnItemExpanding(header, result);
    const auto* info = reinterpret_cast<NMTREEVIEW*>(header);
    // The base class has run first and may refuse the expansion by setting the result. The action
    // is also tested because the same notification is sent when an item closes.
    if (*result != 0 || !(info->action & TVE_EXPAND))
        return;
    CTreeCtrlEx& tree = GetTreeCtrlEx();
    // The notification comes before the item opens, so children added now show at once. Fill
    // leaves an item that already has children alone.
    if (auto* node = dynamic_cast<CStatKombItemNode*>(tree.Item(info->itemNew.hItem).GetNode()))
        node->Fill(TRUE);
}

void CStatBjelkeTreeControlView::OnSelecting(NMHDR* header, LRESULT* result)
{
    const auto* info = reinterpret_cast<NMTREEVIEW*>(header);
    // Here the filling comes before the base class, the reverse of OnExpanding, so that the
    // children exist when the selection is passed on to one of them.
    if (auto* node = dynamic_cast<CStatKombItemNode*>(GetTreeCtrlEx().Item(info->itemNew.hItem).GetNode()))
        node->Fill(TRUE);
    CTreeViewEx::OnSelChanging(header, result);
}

// New records and deleting them.

void CStatBjelkeTreeControlView::SelectToRename(CQvRecord* record)
{
    // The second argument asks for an existing place only. A record without a place, or a place
    // without an item in the tree, is left unselected.
    CQvChangeView* place = record ? record->GetChangeView(0, true) : nullptr;
    CTreeItemRef item = place ? GetTreeCtrlEx().FindItemByChangeView(place) : CTreeItemRef();
    if (item.IsNull())
        return;
    // The item is selected first, so the panes show the new record while its label is being typed.
    item.Select();
    item.EditLabel();
}

// Gives a record that is already in its list a name no other record there has. Does nothing for a
// null record or one without an owner list.
void CStatBjelkeTreeControlView::NameNewRecord(CQvRecord* record, int nameField, LPCTSTR kind)
{
    const CQvRecordList* list = record ? record->GetOwnerList() : nullptr;
    if (!list)
        return;
    const auto used = [&](const CString& name) {
        for (POSITION position = list->GetHeadPosition(); position;) {
            const CQvRecord* other = list->GetNextRecord(position);
            // The new record is left out of the comparison, so its own present name cannot block a
            // number.
            if (other != record && other->GetString(nameField) == name)
                return true;
        }
        return false;
    };
    CString name;
    // The search starts at the record count, which includes the new record: with one earlier load
    // case the count is 2 and "Lasttilfelle 2" is tried first. Gaps below are not filled: with
    // "Lasttilfelle 1" and "Lasttilfelle 3" present the count is 3, that name is taken, and the
    // result is "Lasttilfelle 4".
    for (int number = std::max(1, static_cast<int>(list->GetCount()));; ++number) {
        name.Format("%s %d", kind, number);
        if (!used(name))
            break;
    }
    record->SetString(name, QV_CHANGE_POST_HOOK, nullptr, nameField);
}

void CStatBjelkeTreeControlView::AppendRecord(CQvRecordList* list, int nameField, LPCTSTR kind)
{
    CBjelkeDocument* document = GetBjelkeDocument();
    if (!list || !document)
        return;
    // The document may have no undo list, and the record is then made without an action. Insertion
    // and naming share one action, so a single undo takes back both.
    CQvUndoList* undo = document->GetUndoList();
    if (undo)
        undo->BeginAction(IDS_QV_ACTION_INSERT);
    const POSITION position = list->AddTail(nullptr);
    // The record is read back from its position. If none was made the pointer stays null, which
    // both NameNewRecord and SelectToRename accept, and the undo action is still ended.
    CQvRecord* made = position ? list->GetRecordAt(position) : nullptr;
    NameNewRecord(made, nameField, kind);
    if (undo)
        undo->EndAction();
    // Comes after EndAction, so the label opens only when the insertion is complete.
    SelectToRename(made);
}

void CStatBjelkeTreeControlView::OnNewSection()
{
    CBjelkeDocument* document = GetBjelkeDocument();
    CStatBjelkQvRec* run = document ? document->GetStatBjelkRec() : nullptr;
    if (!run)
        return;
    // Sections are made by their own list through CreateNewGeometry, so AppendRecord is not used.
    // The nesting is raised inside the action and lowered before it ends, and the two pairs must
    // stay balanced in this order around creation and naming.
    CQvUndoList* undo = document->GetUndoList();
    if (undo) {
        undo->BeginAction(IDS_QV_ACTION_INSERT);
        undo->RaiseNesting();
    }
    CQvRecord* made = run->GetSectionGeometries()->CreateNewGeometry();
    NameNewRecord(made, TG_NAME, "Tverrsnitt");
    if (undo) {
        undo->LowerNesting();
        undo->EndAction();
    }
    SelectToRename(made);
}

void CStatBjelkeTreeControlView::OnNewColumn()
{
    CBjelkeDocument* document = GetBjelkeDocument();
    if (CStatBjelkQvRec* run = document ? document->GetStatBjelkRec() : nullptr)
        AppendRecord(run->GetColumns(), SO_NAME, "Søyle");
}

void CStatBjelkeTreeControlView::OnNewLoadCase()
{
    CBjelkeDocument* document = GetBjelkeDocument();
    if (CStatBjelkQvRec* run = document ? document->GetStatBjelkRec() : nullptr)
        AppendRecord(run->GetLoadCases(), LCF_NAME, "Lasttilfelle");
}

void CStatBjelkeTreeControlView::OnNewCombination()
{
    CBjelkeDocument* document = GetBjelkeDocument();
    if (CStatBjelkQvRec* run = document ? document->GetStatBjelkRec() : nullptr)
        AppendRecord(run->GetCombinations(), KB_NAME, "Kombinasjon");
}

// One empty handler serves all four commands that make a record. No condition is set here, and
// each command tests the document itself.
void CStatBjelkeTreeControlView::OnUpdateNewRecord(CCmdUI*) {}

// The test goes by class, so records derived from these three classes count too. A null source
// fails all three casts and gives false.
bool CStatBjelkeTreeControlView::IsDeletableGroup(const CQvDataSource* source)
{
    // The data groups a user makes as a whole from the tree and may delete
    // there; the other records belong to the model's structure.
    return dynamic_cast<const CTGeomQvRec*>(source) || dynamic_cast<const CSoylOpplQvElem*>(source) ||
           dynamic_cast<const CLastQvRec*>(source);
}

void CStatBjelkeTreeControlView::OnDeleteGroup()
{
    CQvChangeView* place = GetTreeCtrlEx().GetSelectedItem().GetDescriptor();
    auto* record = place ? dynamic_cast<CQvRecord*>(place->GetSource()) : nullptr;
    CQvRecordList* list = record ? record->GetOwnerList() : nullptr;
    CBjelkeDocument* document = GetBjelkeDocument();
    // Checks the kind again and does not rely on the menu state. The record must also belong to a
    // list, since the list does the removing.
    if (!list || !document || !IsDeletableGroup(record))
        return;
    CQvUndoActionScope action(document->GetUndoList(), IDS_QV_ACTION_CUT);
    // The list has the last word on whether the record may go. If it refuses, the record stays in
    // place.
    if (list->CanRemoveRecord(record))
        list->RemoveChild(record);
    action.Commit();
}

void CStatBjelkeTreeControlView::OnUpdateDeleteGroup(CCmdUI* pCmdUI)
{
    const CQvChangeView* place = GetTreeCtrlEx().GetSelectedItem().GetDescriptor();
    // Looks only at the kind of the selected record. Whether its list will let it go is asked in
    // OnDeleteGroup.
    pCmdUI->Enable(place && IsDeletableGroup(place->GetSource()));
}
