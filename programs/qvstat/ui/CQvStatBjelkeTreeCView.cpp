/*
 * Dresses the statics tree in the program's own pictures and styles on its first update, after the
 * base class has built it, and supplies the context menu on request.
 */
#include "programs/qvstat/ui/CQvStatBjelkeTreeCView.h"

#include "framework/ui/CTreeCtrlEx.h"
#include "platform/dialog/CommonControls.h"
#include "platform/window/CMenu.h"
#include "platform/window/WinStyles.h"
#include "programs/qvstat/ui/StatUiResources.h"

IMPLEMENT_DYNCREATE(CQvStatBjelkeTreeCView, CStatBjelkeTreeControlView)

namespace {

constexpr DWORD kTreeStyles =
    TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_EDITLABELS | TVS_SHOWSELALWAYS | TVS_SINGLEEXPAND;

} // namespace

void CQvStatBjelkeTreeCView::OnInitialUpdate()
{
    CStatBjelkeTreeControlView::OnInitialUpdate();
    // An existing image list means the view is already set up, so a repeated update stops here.
    if (m_programImages.GetSafeHandle())
        return;
    if (m_programImages.Create(IDB_TREE_IMAGES, QST_IMAGE_SIZE, QST_IMAGE_GROWTH, QST_IMAGE_MASK))
        GetTreeCtrlEx().SetImageList(&m_programImages, TVSIL_NORMAL);
    ModifyStyle(0, kTreeStyles);
}

int CQvStatBjelkeTreeCView::LoadContextMenu(CMenu* menu)
{
    // A null menu and a failed load both give 0.
    return menu && menu->LoadMenu(IDR_TREE_MENU) ? 1 : 0;
}
