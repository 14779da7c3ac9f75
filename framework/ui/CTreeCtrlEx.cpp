/*
 * Ties each tree item to a node object and, through it, to a change view. The insert methods all
 * end in InsertItemStruct, which supplies the node and attaches it once the item exists.
 * SelectSourceItem goes the other way, from a data source to its view and then its item. The
 * reload and store messages are passed to the whole tree from the root.
 */
#include "framework/ui/CTreeCtrlEx.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvDataSource.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CVrkTreeNode.h"
#include "platform/base/StringTable.h"

IMPLEMENT_DYNAMIC(CTreeCtrlEx, CTreeCtrl)

BEGIN_MESSAGE_MAP(CTreeCtrlEx, CTreeCtrl)
    ON_MESSAGE(WM_QV_RELOAD, OnReload)
    ON_MESSAGE(WM_QV_STORE, OnStore)
END_MESSAGE_MAP()

CTreeItemRef CTreeCtrlEx::InsertItemStruct(TVINSERTSTRUCT* insert, CQvChangeView* view)
{
    CVrkTreeNode* node = nullptr;
    // A caller that already put a node into lParam keeps it, and the view argument is then not
    // used.
    if (!(insert->item.mask & TVIF_PARAM) || insert->item.lParam == 0) {
        CObject* made = view ? view->CreateTreeNode() : nullptr;
        node = dynamic_cast<CVrkTreeNode*>(made);
        if (!node) {
            // The view may return an object that is not a tree node. It is told to drop that
            // object before the delete, and a plain node takes its place.
            if (view && made)
                view->RemoveTreeNode(made);
            delete made;
            node = new CVrkTreeNode;
        }
        node->SetChangeView(view);
        insert->item.mask |= TVIF_PARAM;
        // The address is stored as a CObject pointer, so code reading it back must cast to CObject
        // first and only then to the node type.
        insert->item.lParam = reinterpret_cast<LPARAM>(static_cast<CObject*>(node));
    }
    const HTREEITEM item = CTreeCtrl::InsertItem(insert);
    if (!item)
        return {};
    // Attaching has to wait until now because the item's handle does not exist before the
    // insertion.
    if (CVrkTreeNode* attached = CVrkTreeNode::OfItem(this, item))
        attached->Attach(item, this);
    return Item(item);
}

CTreeItemRef CTreeCtrlEx::InsertItem(LPCTSTR text, int image, int selectedImage, CQvChangeView* view,
                                     HTREEITEM parent, HTREEITEM after)
{
    TVINSERTSTRUCT insert{};
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.pszText = const_cast<LPTSTR>(text);
    insert.item.iImage = image;
    insert.item.iSelectedImage = selectedImage;
    return InsertItemStruct(&insert, view);
}

CTreeItemRef CTreeCtrlEx::InsertItemId(UINT textId, int image, int selectedImage, CQvChangeView* view,
                                       HTREEITEM parent, HTREEITEM after)
{
    const CString text = LoadStringText(textId);
    return InsertItem(text, image, selectedImage, view, parent, after);
}

BOOL CTreeCtrlEx::SelectSourceItem(CQvDataSource* source, int index)
{
    CQvChangeView* view = source ? source->GetChangeView(index, true) : nullptr;
    CTreeItemRef item = view ? FindItemByChangeView(view) : CTreeItemRef();
    // Without a source, a view or a matching item the result is FALSE and the selection stays as
    // it is.
    return !item.IsNull() && item.Select();
}

LRESULT CTreeCtrlEx::OnReload(WPARAM, LPARAM)
{
    GetRootItem().RefreshAll();
    return 0;
}

LRESULT CTreeCtrlEx::OnStore(WPARAM, LPARAM)
{
    GetRootItem().StoreAll();
    return 0;
}
