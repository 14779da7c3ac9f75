/*
 * Fills the tree pane from the document at the first update, opens its top two levels and then
 * asks by a posted message for the root to be selected. The document builds the items; the view
 * supplies style, images and context menu.
 */
#include "programs/qvpunch/ui/CGjenTreeControlView.h"

#include "framework/model/QvWindowMessages.h"
#include "platform/dialog/CommonControls.h"
#include "platform/window/CMenu.h"
#include "platform/window/WinStyles.h"
#include "programs/qvpunch/ui/CQvPunchDoc.h"
#include "programs/qvpunch/ui/PunchResources.h"

IMPLEMENT_DYNCREATE(CGjenTreeControlView, CTreeViewEx)

namespace {

constexpr int kImageWidth = 16;
constexpr int kImageGrowth = 4;

} // namespace

CQvPunchDoc* CGjenTreeControlView::GetPunchDocument() const
{
    // Null when the view has no document or one of another type.
    return dynamic_cast<CQvPunchDoc*>(GetDocument());
}

void CGjenTreeControlView::OnInitialUpdate()
{
    CTreeViewEx::OnInitialUpdate();
    CQvPunchDoc* document = GetPunchDocument();
    CTreeCtrlEx& tree = GetTreeCtrlEx();
    // A tree that already has items is left alone, so a repeated initial update does not build
    // them twice.
    if (!document || tree.GetCount() > 0)
        return;
    ModifyStyle(0, TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS);
    // A tree control does not own its image list, so m_images must live as long as the tree uses
    // it. If loading fails the tree is built without images.
    if (m_images.Create(IDB_TREE_IMAGES, kImageWidth, kImageGrowth, QP_TREE_MASK))
        tree.SetImageList(&m_images, TVSIL_NORMAL);
    document->BuildInputTree(&tree);
    const CTreeItemRef root = tree.GetRootItem();
    if (root.IsNull())
        return;
    tree.Expand(root.GetHandle(), TVE_EXPAND);
    // Goes through the root's direct children; deeper levels are not expanded here.
    for (CTreeItemRef item = root.GetChild(); !item.IsNull(); item = item.GetNextSibling())
        tree.Expand(item.GetHandle(), TVE_EXPAND);
    // The root's place shows once every pane has had its first update.
    PostMessage(WM_QV_SELECTTREEITEM, reinterpret_cast<WPARAM>(root.GetNode()), 0);
}

int CGjenTreeControlView::LoadContextMenu(CMenu* menu)
{
    // Gives 0 for a null menu as well as for a failed load.
    return menu && menu->LoadMenu(IDR_TREE_MENU) ? 1 : 0;
}
