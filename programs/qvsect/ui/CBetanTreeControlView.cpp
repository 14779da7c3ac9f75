#include "programs/qvsect/ui/CBetanTreeControlView.h"

#include "framework/model/QvWindowMessages.h"
#include "platform/window/CMenu.h"
#include "platform/window/WinStyles.h"
#include "programs/qvsect/ui/CQvSectDoc.h"
#include "programs/qvsect/ui/SectBitmaps.h"
#include "programs/qvsect/ui/SectUiIds.h"

IMPLEMENT_DYNCREATE(CBetanTreeControlView, CTreeViewEx)

namespace {

// Buttons, lines, lines at the root, label editing, the selection always
// shown, and a single branch open at a time.
constexpr DWORD kTreeStyles = 0x42F;

} // namespace

void CBetanTreeControlView::OnInitialUpdate()
{
    CTreeViewEx::OnInitialUpdate();
    auto* document = dynamic_cast<CQvSectDoc*>(GetDocument());
    CTreeCtrlEx& tree = GetTreeCtrlEx();
    if (!document)
        return;
    RegisterSectBitmaps();
    if (!m_images.GetSafeHandle() &&
        m_images.Create(IDB_QS_PRINT_ITEMS, QS_PICTURE_SIZE, 1, static_cast<COLORREF>(QS_PICTURE_MASK)))
        tree.SetImageList(&m_images, TVSIL_NORMAL);
    ModifyStyle(0, kTreeStyles);
    tree.DeleteAllItems();
    document->BuildTree(&tree);
    const CTreeItemRef root = tree.GetRootItem();
    if (root.IsNull())
        return;
    tree.Expand(root.GetHandle(), TVE_EXPAND);
    // The root's part shows once every pane has had its first update.
    PostMessage(WM_QV_SELECTTREEITEM, reinterpret_cast<WPARAM>(root.GetNode()), 0);
}

int CBetanTreeControlView::LoadContextMenu(CMenu* menu)
{
    return menu && menu->LoadMenu(IDR_QS_TREE_MENU) ? 1 : 0;
}
