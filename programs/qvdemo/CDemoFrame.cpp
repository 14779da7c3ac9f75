/*
 * Fills the three panes of a document window. The frame names the classes of the two right-hand
 * panes, and the tree adds two top-level items at its first update: the beam and the heading of
 * its loads. Each item stands for a change view, which names the form class to show when the item
 * is selected.
 */
#include "programs/qvdemo/CDemoFrame.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CVrkListNode.h"
#include "framework/ui/DocumentPlaces.h"
#include "programs/qvdemo/CDemoDoc.h"
#include "programs/qvdemo/CDemoForms.h"
#include "programs/qvdemo/CDemoLoad.h"
#include "programs/qvdemo/CDemoRun.h"
#include "programs/qvdemo/CDemoView.h"

IMPLEMENT_DYNCREATE(CDemoFrame, C3WaySplitterFrame)
IMPLEMENT_DYNCREATE(CDemoTreeView, CTreeViewEx)

CRuntimeClass* CDemoFrame::GetUpperPaneClass()
{
    return RUNTIME_CLASS(CDemoRunView);
}

CRuntimeClass* CDemoFrame::GetLowerPaneClass()
{
    return RUNTIME_CLASS(CDemoView);
}

void CDemoTreeView::OnInitialUpdate()
{
    CTreeViewEx::OnInitialUpdate();
    CTreeCtrlEx& tree = GetTreeCtrlEx();
    auto* document = DynamicDowncast<CDemoDoc>(GetDocument());
    CDemoRun* run = document ? document->Run() : nullptr;
    // A tree that already has items is left alone, so a second call does not add the beam and the
    // loads twice.
    if (!run || tree.GetCount() > 0)
        return;
    // Without TVS_EDITLABELS the tree control would not let a load be renamed in place, whatever
    // the list node allows.
    ModifyStyle(0, TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_EDITLABELS);
    CQvChangeView* beam = run->GetChangeView(0, false);
    beam->SetViewClass(RUNTIME_CLASS(CDemoRunView), 0);
    LinkTopLevelPlace(document, beam);
    const CTreeItemRef beamItem = tree.InsertItem("Bjelke", 0, 0, beam, TVI_ROOT);

    CQvChangeView* loads = run->Loads().GetChangeView(0, false);
    // With the pass-through flag a selected heading hands the selection on to the first load, so
    // the load form has a record to show.
    loads->SetViewClass(RUNTIME_CLASS(CDemoLoadView), QV_VIEW_PASS_THROUGH);
    LinkTopLevelPlace(document, loads);
    auto* list = new CVrkListNode;
    list->SetChangeView(loads);
    TVINSERTSTRUCT insert{};
    insert.hParent = TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    insert.item.pszText = const_cast<LPTSTR>("Laster");
    // Cast to CObject* before it becomes a number: the address of that base part is what a reader
    // casting back to CObject* needs.
    insert.item.lParam = reinterpret_cast<LPARAM>(static_cast<CObject*>(list));
    const CTreeItemRef loadsItem = tree.InsertItemStruct(&insert, loads);
    list->CreateLayout(run, &run->Loads());
    list->SetLabelColumn(DL_NAME, 0);
    list->Setup(0, TRUE, 0, QV_ITEM_EDIT_LABEL | QV_ITEM_TELL_VIEW);
    for (int i = 0; i < run->Loads().GetCount(); ++i)
        run->Loads().GetAt(i)->GetChangeView(0, false)->SetViewClass(RUNTIME_CLASS(CDemoLoadView), 0);
    tree.Expand(loadsItem.GetHandle(), TVE_EXPAND);
    // The beam is shown once every pane has had its first update.
    PostMessage(WM_QV_SELECTTREEITEM, reinterpret_cast<WPARAM>(beamItem.GetNode()), 0);
}
