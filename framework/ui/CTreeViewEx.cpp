/*
 * Turns the tree control's notifications into selections of items that show something, and into
 * edits of the records behind them. A key press is noted first, then OnSelChanging refuses a
 * pass-through item and posts the node of a better one, which OnSelectTreeItem selects once the
 * control is done; OnSelChanged then fills the frame's panes. Cut, paste and drop change records
 * through change views inside an undo action and then tell the document's views. Suspend and
 * begin-change messages raise a lock count that holds back image updates until the last matching
 * release redraws them all.
 */
#include "framework/ui/CTreeViewEx.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvDataSource.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/C3WaySplitterFrame.h"
#include "framework/ui/CQvFormView.h"
#include "framework/ui/CVrkTreeNode.h"
#include "platform/app/CCmdUI.h"
#include "platform/app/CDocument.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/COleDataSource.h"
#include "platform/base/StandardIds.h"
#include "platform/dialog/CEdit.h"
#include "platform/window/CMenu.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinStyles.h"

IMPLEMENT_DYNCREATE(CTreeViewEx, CTreeView)

BEGIN_MESSAGE_MAP(CTreeViewEx, CTreeView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_KILLFOCUS()
    ON_WM_RBUTTONDOWN()
    ON_NOTIFY_REFLECT(TVN_SELCHANGING, OnSelChanging)
    ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelChangedNotify)
    ON_NOTIFY_REFLECT(TVN_KEYDOWN, OnTreeKeyDown)
    ON_NOTIFY_REFLECT(TVN_ITEMEXPANDING, OnItemExpanding)
    ON_NOTIFY_REFLECT(TVN_SINGLEEXPAND, OnSingleExpand)
    ON_NOTIFY_REFLECT(TVN_BEGINLABELEDIT, OnBeginLabelEdit)
    ON_NOTIFY_REFLECT(TVN_ENDLABELEDIT, OnEndLabelEdit)
    ON_NOTIFY_REFLECT(TVN_BEGINDRAG, OnBeginDrag)
    ON_NOTIFY_REFLECT(TVN_DELETEITEM, OnDeleteItem)
    ON_COMMAND(ID_EDIT_CUT, OnEditCut)
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCut)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCopy)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
    ON_MESSAGE(WM_QV_SUSPENDUPDATES, OnSuspendUpdates)
    ON_MESSAGE(WM_QV_RESUMEUPDATES, OnResumeUpdates)
    ON_MESSAGE(WM_QV_BEGINCHANGE, OnBeginChange)
    ON_MESSAGE(WM_QV_ENDCHANGE, OnEndChange)
    ON_MESSAGE(WM_QV_REFRESHTREE, OnRefreshTree)
    ON_MESSAGE(WM_QV_SELECTTREEITEM, OnSelectTreeItem)
END_MESSAGE_MAP()

CDocument* CTreeViewEx::s_pDragSource = nullptr;

namespace {

constexpr int IDS_QV_UNDO_WRITE = 27446; // "Skrive data"
constexpr int IDS_QV_UNDO_PASTE = 27455; // "Lim inn"
constexpr int IDS_QV_UNDO_CUT = 27458;   // "Klipp ut"
constexpr LPARAM kKeyData = 0x1000001;
constexpr DWORD kDropCopy = DROPEFFECT_COPY;

bool IsNavigationKey(UINT key)
{
    return key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN;
}

bool IsModifierKey(UINT key)
{
    return key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU;
}

// Null when the document is null or is not a record document; UndoAction then does nothing.
CQvUndoList* UndoListOf(CDocument* document)
{
    auto* records = dynamic_cast<CQvRecordDocument*>(document);
    return records ? records->GetUndoList() : nullptr;
}

// Opens an undo action on the document's list for its lifetime.
class UndoAction {
public:
    UndoAction(CDocument* document, int nameId) : m_list(UndoListOf(document))
    {
        if (m_list)
            m_list->BeginAction(nameId);
    }
    ~UndoAction()
    {
        if (m_list)
            m_list->EndAction();
    }
    // A copy would end the same action a second time.
    UndoAction(const UndoAction&) = delete;
    UndoAction& operator=(const UndoAction&) = delete;

private:
    CQvUndoList* m_list;
};

} // namespace

CTreeViewEx::~CTreeViewEx()
{
    // m_tree only borrows the view's window handle, so it is cleared before the member's own
    // destructor runs and could act on that window.
    m_tree.m_hWnd = nullptr;
}

BOOL CTreeViewEx::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CHILD | WS_VISIBLE | WS_BORDER;
    return CTreeView::PreCreateWindow(cs);
}

int CTreeViewEx::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Set before the base handler, so that code called from within it can already use m_tree.
    m_tree.m_hWnd = m_hWnd;
    return CTreeView::OnCreate(lpCreateStruct);
}

void CTreeViewEx::OnDestroy()
{
    CTreeView::OnDestroy();
    // Cleared only after the base handler, so handlers that run while the window goes down can
    // still reach the items.
    m_tree.m_hWnd = nullptr;
}

C3WaySplitterFrame* CTreeViewEx::GetSplitterFrame() const
{
    // Null when the parent frame is of another kind, so callers have to test it.
    return DynamicDowncast<C3WaySplitterFrame>(GetParentFrame());
}

BOOL CTreeViewEx::GetSelectedText(CString& text)
{
    CVrkTreeNode* node = m_tree.GetSelectedItem().GetNode();
    if (!node)
        return FALSE;
    node->GetText(text);
    return TRUE;
}

int CTreeViewEx::LoadContextMenu(CMenu*)
{
    return 0;
}

// Sends to the document's views, this one included. The call returns only when they have handled
// the message, which is why callers may pass the address of a local variable in lParam.
void CTreeViewEx::SendToViews(UINT message, WPARAM wParam, LPARAM lParam)
{
    CDocument* document = GetDocument();
    if (!document)
        return;
    for (POSITION pos = document->GetFirstViewPosition(); pos;)
        if (CView* view = document->GetNextView(pos))
            view->SendMessage(message, wParam, lParam);
}

// Showing a selection.

void CTreeViewEx::OnSelChanged(CTreeItemRef oldItem, CTreeItemRef newItem)
{
    C3WaySplitterFrame* frame = GetSplitterFrame();
    CQvChangeView* view = newItem.GetDescriptor();
    if (view && frame) {
        frame->ReplaceUpperPane(view->GetViewClass(), m_bFirstSelection);
        if (view->GetGraphicViewClass())
            frame->ReplaceLowerPane(view->GetGraphicViewClass(), view->GetViewFlags(), FALSE);
        m_bFirstSelection = FALSE;
        // Fetched after ReplaceUpperPane, since the replacement may have put another view in the
        // pane.
        auto* upper = DynamicDowncast<CQvFormView>(frame->GetFirstRightView());
        if (upper)
            upper->SetChangeViewIndex(view->GetIndexInSource());
        if (view->GetExtraFlags() & QV_ITEM_TELL_VIEW) {
            if (upper) {
                // The source has to be set before the reload, which in turn comes before the focus
                // message, so that the fields already show the new record when one of them gets
                // the focus.
                upper->SetChangeView(view->GetSource());
                upper->SendMessage(WM_QV_RELOAD, 0, 0);
                upper->SendMessage(WM_QV_TREESELECTED, 0, 0);
                upper->SendMessage(WM_QV_FOCUSFIRSTFIELD, 0, 0);
            }
            if (CWnd* lower = frame->GetSecondRightView())
                lower->Invalidate();
        }
    }
    // The item left behind gets its image updated in the trees of all the document's views; each
    // receiver looks up its own item by the change view.
    if (!oldItem.IsNull())
        SendToViews(WM_QV_REFRESHTREE, 1, reinterpret_cast<LPARAM>(&oldItem));
    if (frame)
        frame->OnUpdateFrameTitle(TRUE);
}

CTreeItemRef CTreeViewEx::TargetOf(const CTreeItemRef& item)
{
    if (item.IsNull() || !item.IsPassThrough())
        return item;
    // A pass-through item can still have a change view that names a view class; an item below with
    // the same class is preferred to the plain first child.
    const CQvChangeView* view = item.GetDescriptor();
    CTreeItemRef child = item.GetChild();
    if (view && view->GetViewClass()) {
        // Only the item's own subtree counts.
        for (CTreeItemRef found = child.FindByViewClass(view->GetViewClass()); !found.IsNull();) {
            if (found.IsDescendantOf(item))
                return found;
            break;
        }
    }
    return child;
}

void CTreeViewEx::OnSelChanging(NMHDR* header, LRESULT* result)
{
    auto* info = reinterpret_cast<NMTREEVIEW*>(header);
    *result = 0;
    // A held key moves the selection at most twice. The count already holds
    // the press that is being carried out.
    if (m_nKeyRepeat > 2) {
        *result = 1;
        return;
    }
    CTreeItemRef d = m_tree.Item(info->itemNew.hItem);
    if (!d.IsPassThrough())
        return;
    *result = 1;
    // The pass-through item has been refused. From here on, d is the item being looked at and b
    // the item that would be selected in its place; previous is where the selection stands now.
    const CTreeItemRef previous = m_tree.Item(info->itemOld.hItem);
    const CTreeItemRef root = m_tree.GetRootItem();
    CTreeItemRef b = TargetOf(d);
    UINT key = m_nNavigationKey;
    // Without an arrow key, as on a mouse click, the search goes downwards, but only if the item
    // has no target of its own. At the root there is no walk: its target is used if it has one,
    // otherwise the selection stays where it is.
    if (b.IsNull() && key == 0)
        key = VK_DOWN;
    else if (d == root)
        key = 0;
    while (key != 0) {
        CTreeItemRef e;
        if (key == VK_UP) {
            // Going up, a target counts only if it lies above the previous item. With A followed
            // by group G holding B, moving up from B proposes G, whose target is B again, so the
            // walk goes on to A and selects that.
            if (!b.IsNull() && b != previous && (previous.IsNull() || !previous.IsBefore(b)))
                break;
            e = d.GetPrevSibling();
            if (e.IsNull())
                e = d.GetParent();
        } else if (key == VK_LEFT) {
            if (!d.IsPassThrough())
                break;
            // Left takes one step away from the item without looking at its target, so it does not
            // lead back into the branch being left; after that the walk goes on as for Up.
            e = d.GetPrevSibling();
            if (e.IsNull())
                e = d.GetParent();
            key = VK_UP;
        } else {
            // Down and Right take the first target found. From A, moving down proposes G and
            // selects its child B.
            if (!b.IsNull())
                break;
            e = d.GetChild();
            if (e.IsNull())
                e = d.GetNextSibling();
            // Nothing further below or beside this item, so the walk turns round and looks
            // upwards.
            if (e.IsNull()) {
                key = VK_UP;
                continue;
            }
        }
        d = e;
        b = TargetOf(e);
        // The walk ends at the root or beyond the last parent. The root's target is still used if
        // there is one and it differs from the previous item.
        if (d.IsNull() || d == root) {
            if (d == root && !b.IsNull() && key != VK_UP)
                break;
            key = 0;
        }
    }
    // Posted rather than selected here, because the control is still in the middle of the change
    // just refused. The target may itself be pass-through; selecting it then comes through this
    // handler again.
    if (!b.IsNull() && b != previous)
        PostMessage(WM_QV_SELECTTREEITEM, reinterpret_cast<WPARAM>(b.GetNode()), 0);
}

void CTreeViewEx::OnSelChangedNotify(NMHDR* header, LRESULT* result)
{
    auto* info = reinterpret_cast<NMTREEVIEW*>(header);
    *result = 0;
    const CTreeItemRef newItem = m_tree.Item(info->itemNew.hItem);
    // A key has landed on a pass-through item other than the root: another key press is posted to
    // move on, and the panes are left alone. Down becomes Right, which opens the item or enters
    // its children instead of passing over them.
    if (m_nNavigationKey != 0 && newItem.IsPassThrough() && newItem != m_tree.GetRootItem()) {
        const UINT key = m_nNavigationKey == VK_DOWN ? VK_RIGHT : m_nNavigationKey;
        PostMessage(WM_KEYDOWN, key, kKeyData);
        return;
    }
    // The key is forgotten once a selection stands, so that a later mouse click is not taken for a
    // key move.
    m_nNavigationKey = 0;
    OnSelChanged(m_tree.Item(info->itemOld.hItem), newItem);
}

// Keys.

void CTreeViewEx::OnTreeKeyDown(NMHDR* header, LRESULT* result)
{
    const UINT key = reinterpret_cast<NMTVKEYDOWN*>(header)->wVKey;
    // The control sends this notification before it acts on the key, so the direction is known
    // when OnSelChanging runs. Backspace goes to the parent and counts as Left; other keys clear
    // the direction.
    m_nNavigationKey = key == VK_BACK ? VK_LEFT : IsNavigationKey(key) ? key : 0;
    *result = 0;
}

void CTreeViewEx::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CTreeView::OnKeyDown(nChar, nRepCnt, nFlags);
    // Shift, Ctrl and Alt neither count nor restart the count, so pressing one while an arrow key
    // is held changes nothing.
    if (IsModifierKey(nChar))
        return;
    if (nChar != m_nLastKey)
        m_nKeyRepeat = 0;
    m_nLastKey = nChar;
    ++m_nKeyRepeat;
}

void CTreeViewEx::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CTreeView::OnKeyUp(nChar, nRepCnt, nFlags);
    if (IsModifierKey(nChar))
        return;
    m_nLastKey = 0;
    m_nKeyRepeat = 0;
}

void CTreeViewEx::OnKillFocus(CWnd* pNewWnd)
{
    CTreeView::OnKillFocus(pNewWnd);
    // With the focus gone, the key's release is sent to another window, so the count is reset here
    // instead of in OnKeyUp.
    if (m_nKeyRepeat) {
        m_nLastKey = 0;
        m_nKeyRepeat = 0;
    }
}

void CTreeViewEx::OnItemExpanding(NMHDR* header, LRESULT* result)
{
    auto* info = reinterpret_cast<NMTREEVIEW*>(header);
    *result = 0;
    if (!(info->action & TVE_COLLAPSE))
        return;
    const CTreeItemRef collapsed = m_tree.Item(info->itemNew.hItem);
    const CTreeItemRef selected = m_tree.GetSelectedItem();
    // Collapsing a branch that holds the selection makes the control select the collapsed item. If
    // that one is pass-through, Left makes OnSelChanging look backwards and upwards, not down into
    // the branch just closed.
    if ((selected == collapsed || selected.IsDescendantOf(collapsed)) && collapsed.IsPassThrough())
        m_nNavigationKey = VK_LEFT;
}

void CTreeViewEx::OnSingleExpand(NMHDR* header, LRESULT* result)
{
    auto* info = reinterpret_cast<NMTREEVIEW*>(header);
    const CTreeItemRef oldItem = m_tree.Item(info->itemOld.hItem);
    const CTreeItemRef newItem = m_tree.Item(info->itemNew.hItem);
    *result = 0;
    if (oldItem.GetParent() == newItem.GetParent())
        return; // siblings: the old branch collapses
    // Related means that the new item is a cousin of the old one, or a child of one of its
    // siblings. With A and B under R, going from A1 or from A to B1 both qualify. The null tests
    // keep two missing grandparents from counting as equal.
    const CTreeItemRef newGrandparent = newItem.GetParent().GetParent();
    const bool related = (!newGrandparent.IsNull() && oldItem.GetParent().GetParent() == newGrandparent) ||
                         (!newGrandparent.IsNull() && oldItem.GetParent() == newGrandparent);
    // When OnSelectTreeItem goes from A to B1 in place of group B, the user has in effect moved
    // between siblings, so A's branch may collapse as it would for siblings.
    if (!(m_bProgrammaticSelection && related))
        *result = 1; // TVNRET_SKIPOLD: the old branch stays open
}

void CTreeViewEx::OnRButtonDown(UINT, CPoint point)
{
    // The item clicked on is the one the menu's commands act on: it is
    // selected (and its record shown) before the menu opens.
    if (const HTREEITEM hit = m_tree.HitTest(point); hit && hit != m_tree.CTreeCtrl::GetSelectedItem())
        m_tree.SelectItem(hit);
    CMenu menu;
    // Without a menu the right click has still selected the item.
    if (!LoadContextMenu(&menu))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    // TrackPopupMenu takes screen coordinates, while the click came in the window's own. The frame
    // owns the menu and so receives its commands.
    ClientToScreen(&point);
    popup->TrackPopupMenu(TPM_LEFTBUTTON, point.x, point.y, GetParentFrame());
}

// Labels.

void CTreeViewEx::OnBeginLabelEdit(NMHDR* header, LRESULT* result)
{
    auto* info = reinterpret_cast<NMTVDISPINFO*>(header);
    // A nonzero result stops the edit, so items without a change view cannot be edited either.
    const CQvChangeView* view = m_tree.Item(info->item.hItem).GetDescriptor();
    *result = view && (view->GetExtraFlags() & QV_ITEM_EDIT_LABEL) ? 0 : 1;
}

void CTreeViewEx::OnEndLabelEdit(NMHDR* header, LRESULT* result)
{
    auto* info = reinterpret_cast<NMTVDISPINFO*>(header);
    *result = 0; // the new text reaches the item through its record
    const CTreeItemRef item = m_tree.Item(info->item.hItem);
    CVrkTreeNode* node = item.GetNode();
    const CQvChangeView* view = item.GetDescriptor();
    const LPCTSTR label = info->item.pszText;
    // The label is null when the user cancelled the edit. All tests come before the undo action is
    // opened, so a refused label leaves no action behind.
    if (!node || !view || !label || !*label || !node->CanEditLabel(label) ||
        !dynamic_cast<CQvRecord*>(view->GetSource()))
        return;
    UndoAction action(GetDocument(), IDS_QV_UNDO_WRITE);
    node->RenameRecord(label);
}

void CTreeViewEx::OnDeleteItem(NMHDR* header, LRESULT* result)
{
    CVrkTreeNode::OnItemDeleted(header);
    *result = 0;
}

// Clipboard and drag and drop.

void CTreeViewEx::OnEditCut()
{
    // While a label is being edited, cut applies to the text in its edit control and not to the
    // record; copy and paste do the same.
    if (CEdit* edit = m_tree.GetEditControl()) {
        edit->SendMessage(WM_CUT);
        return;
    }
    CQvChangeView* view = m_tree.GetSelectedItem().GetDescriptor();
    if (!view)
        return;
    // After SetClipboard the clipboard keeps the data object, so it is not deleted here, unlike in
    // OnBeginDrag.
    if (COleDataSource* data = view->CopyToClipboard())
        data->SetClipboard();
    if (CQvChangeView* parent = view->GetParent()) {
        {
            // The inner block closes the undo action before the views are told of the change.
            UndoAction action(GetDocument(), IDS_QV_UNDO_CUT);
            if (parent->CanRemoveSourceOf(view))
                parent->RemoveSourceOf(view);
        }
        // With a null sender no view is left out, so this tree gets the update too.
        if (CDocument* document = GetDocument())
            document->UpdateAllViews(nullptr, WM_QV_TREEEDITED, this);
    }
}

void CTreeViewEx::OnEditCopy()
{
    if (CEdit* edit = m_tree.GetEditControl()) {
        edit->SendMessage(WM_COPY);
        return;
    }
    CQvChangeView* view = m_tree.GetSelectedItem().GetDescriptor();
    if (COleDataSource* data = view ? view->CopyToClipboard() : nullptr)
        data->SetClipboard();
}

void CTreeViewEx::Paste(COleDataObject& data)
{
    // The target is the first item from the root that takes the data; neither the selection nor
    // the drop position plays a part.
    CTreeItemRef target = m_tree.FindItemForData(&data);
    CQvChangeView* view = target.GetDescriptor();
    if (!view)
        return;
    {
        UndoAction action(GetDocument(), IDS_QV_UNDO_PASTE);
        view->Paste(&data);
    }
    // Trees locked by OnEditPaste or OnDrop ignore this message; their images are all updated when
    // the lock is released.
    SendToViews(WM_QV_REFRESHTREE, 1, reinterpret_cast<LPARAM>(&target));
}

void CTreeViewEx::OnEditPaste()
{
    if (CEdit* edit = m_tree.GetEditControl()) {
        edit->SendMessage(WM_PASTE);
        return;
    }
    // A zero lParam locks the trees whatever the kind of change. The matching end message must
    // follow on every path, or the trees stay locked.
    SendToViews(WM_QV_BEGINCHANGE, 0, 0);
    COleDataObject data;
    if (data.AttachClipboard())
        Paste(data);
    if (CDocument* document = GetDocument())
        document->UpdateAllViews(nullptr, WM_QV_TREEEDITED, this);
    // Sent after the views have been updated, so the images are redone once, on the finished tree.
    SendToViews(WM_QV_ENDCHANGE, 0, 0);
    data.Release();
}

void CTreeViewEx::OnUpdateEditCut(CCmdUI* pCmdUI)
{
    CQvChangeView* view = m_tree.GetSelectedItem().GetDescriptor();
    pCmdUI->Enable(m_tree.GetEditControl() != nullptr || (view && view->IsCutEnabled()));
}

void CTreeViewEx::OnUpdateEditCopy(CCmdUI* pCmdUI)
{
    CQvChangeView* view = m_tree.GetSelectedItem().GetDescriptor();
    pCmdUI->Enable(m_tree.GetEditControl() != nullptr || (view && view->IsCopyEnabled()));
}

void CTreeViewEx::OnUpdateEditPaste(CCmdUI* pCmdUI)
{
    if (m_tree.GetEditControl()) {
        pCmdUI->Enable(TRUE);
        return;
    }
    COleDataObject data;
    // Uses the same search as Paste, so the command is enabled by the very item that would receive
    // the data.
    CQvChangeView* view = data.AttachClipboard() ? m_tree.FindItemForData(&data).GetDescriptor() : nullptr;
    pCmdUI->Enable(view && view->IsPasteEnabled());
}

void CTreeViewEx::OnBeginDrag(NMHDR* header, LRESULT* result)
{
    auto* info = reinterpret_cast<NMTREEVIEW*>(header);
    *result = 0;
    CQvChangeView* view = m_tree.Item(info->itemNew.hItem).GetDescriptor();
    COleDataSource* data = view ? view->CopyToClipboard() : nullptr;
    if (!data)
        return;
    // No tree of this document takes the records while they are dragged.
    s_pDragSource = GetDocument();
    // Returns only when the drag has ended, so s_pDragSource is set for the whole of it. As a
    // static member it is seen by the trees of other documents too.
    data->DoDragDrop(kDropCopy);
    s_pDragSource = nullptr;
    delete data;
}

BOOL CTreeViewEx::RegisterDropTarget()
{
    return m_dropTarget.Register(this);
}

DROPEFFECT CTreeViewEx::CTreeDropTarget::OnDragEnter(CWnd*, COleDataObject* pDataObject, DWORD, CPoint)
{
    return m_view.OnDragEnter(pDataObject);
}

DROPEFFECT CTreeViewEx::CTreeDropTarget::OnDragOver(CWnd*, COleDataObject* pDataObject, DWORD, CPoint)
{
    return m_view.OnDragOver(pDataObject);
}

BOOL CTreeViewEx::CTreeDropTarget::OnDrop(CWnd*, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint)
{
    return m_view.OnDrop(pDataObject, dropEffect);
}

DWORD CTreeViewEx::OnDragEnter(COleDataObject* data)
{
    if (s_pDragSource && s_pDragSource == GetDocument()) {
        m_nDropAnswer = 0;
        return 0;
    }
    CQvChangeView* view = m_tree.FindItemForData(data).GetDescriptor();
    // TRUE has the same value, 1, as DROPEFFECT_COPY, so an enabled paste answers with a copy. The
    // answer is kept for OnDragOver.
    m_nDropAnswer = view ? static_cast<DWORD>(view->IsPasteEnabled()) : 0;
    return m_nDropAnswer;
}

DWORD CTreeViewEx::OnDragOver(COleDataObject*)
{
    // The data stays the same during a drag and the target does not depend on the position, so the
    // tree need not be searched again at each mouse move.
    return m_nDropAnswer;
}

BOOL CTreeViewEx::OnDrop(COleDataObject* data, DWORD dropEffect)
{
    // Dragging offers only copies, so a drop with any other effect is refused.
    if (dropEffect != kDropCopy || !data)
        return FALSE;
    SendToViews(WM_QV_BEGINCHANGE, 0, 0);
    Paste(*data);
    if (CDocument* document = GetDocument())
        document->UpdateAllViews(nullptr, WM_QV_TREEEDITED, this);
    SendToViews(WM_QV_ENDCHANGE, 0, 0);
    return TRUE;
}

// Framework messages.

void CTreeViewEx::Unlock()
{
    // Locks nest: with two held, the first release only lowers the count to 1 and the second
    // updates the images. A release without a lock is ignored.
    if (m_nUpdateLock > 0 && --m_nUpdateLock == 0)
        m_tree.UpdateAllImages();
}

LRESULT CTreeViewEx::OnSuspendUpdates(WPARAM, LPARAM)
{
    Lock();
    return 0;
}

LRESULT CTreeViewEx::OnResumeUpdates(WPARAM, LPARAM)
{
    Unlock();
    return 0;
}

LRESULT CTreeViewEx::OnBeginChange(WPARAM, LPARAM lParam)
{
    // Zero stands for every kind of change. The begin and end messages must carry the same lParam,
    // or the lock count no longer balances.
    if (lParam == 0 || (lParam & QV_CHANGE_KIND_TREE))
        Lock();
    return 0;
}

LRESULT CTreeViewEx::OnEndChange(WPARAM, LPARAM lParam)
{
    if (lParam == 0 || (lParam & QV_CHANGE_KIND_TREE))
        Unlock();
    return 0;
}

LRESULT CTreeViewEx::OnRefreshTree(WPARAM wParam, LPARAM lParam)
{
    if (m_nUpdateLock > 0 || wParam == 0)
        return 0;
    if (const auto* reference = reinterpret_cast<const CTreeItemRef*>(lParam)) {
        // The reference may belong to another view's tree, so only its change view is used, to
        // find this tree's own item. If there is none, the null reference makes the update do
        // nothing.
        if (const CQvChangeView* view = reference->GetDescriptor())
            m_tree.FindItemByChangeView(view).UpdateImage(false);
    } else {
        m_tree.UpdateAllImages();
    }
    return 0;
}

LRESULT CTreeViewEx::OnSelectTreeItem(WPARAM wParam, LPARAM)
{
    // The message was posted, so the item may be gone by now. The pointer is only compared with
    // the nodes in the tree and not followed; without a match nothing is selected.
    CTreeItemRef item = m_tree.FindItemByNode(reinterpret_cast<CVrkTreeNode*>(wParam));
    if (item.IsNull())
        return 0;
    // The flag is set just around Select, because the control sends the single-expand notification
    // that reads it from within that call.
    m_bProgrammaticSelection = TRUE;
    item.Select();
    m_bProgrammaticSelection = FALSE;
    return 0;
}
