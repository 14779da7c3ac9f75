/*
 * Gives the statics project tree its concrete pictures and context menu and handles the command
 * that adds a drawn section. The menu update and the command share CanAddSection, so both follow
 * the same condition. A new section is appended as one undo action, then found again through its
 * place in the tree and selected.
 */
#include "programs/qvbeam/ui/CQvBetBjelkeTreeCView.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "framework/ui/CTreeCtrlEx.h"
#include "platform/app/CCmdUI.h"
#include "platform/dialog/CommonControls.h"
#include "platform/window/CMenu.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/CArmSnittList.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/ui/BeamDocumentResources.h"
#include "statics/ui/CBjelkeDocument.h"

IMPLEMENT_DYNCREATE(CQvBetBjelkeTreeCView, CStatBjelkeTreeControlView)

BEGIN_MESSAGE_MAP(CQvBetBjelkeTreeCView, CStatBjelkeTreeControlView)
    ON_COMMAND(ID_QVB_NEW_DRAWN_SECTION, OnNewDrawnSection)
    ON_UPDATE_COMMAND_UI(ID_QVB_NEW_DRAWN_SECTION, OnUpdateNewDrawnSection)
END_MESSAGE_MAP()

namespace {

CBetBjelkeQvRec* BeamRecOf(CBjelkeDocument* document)
{
    return document ? CBetBjelkeQvRec::AsBeamRecord(document->GetRootRecord()) : nullptr;
}

// A section can be added once the sections' reinforcement is evaluated.
bool CanAddSection(CBjelkeDocument* document)
{
    const CBetBjelkeQvRec* run = BeamRecOf(document);
    // A record implies a document, so the state can be read without another null test.
    return run && run->GetDrawnSections() && (document->GetCalcState() & QB_CALC_SECTION_REINFORCEMENT) != 0;
}

} // namespace

void CQvBetBjelkeTreeCView::OnInitialUpdate()
{
    CStatBjelkeTreeControlView::OnInitialUpdate();
    // A repeated initial update keeps the existing list instead of creating it again.
    if (m_programImages.GetSafeHandle())
        return;
    // The tree control does not own a normal image list, so the list is a member of the view and
    // not a local.
    if (m_programImages.Create(IDB_QVB_TREE_IMAGES, QVB_IMAGE_SIZE, QVB_IMAGE_GROWTH, QVB_IMAGE_MASK))
        GetTreeCtrlEx().SetImageList(&m_programImages, TVSIL_NORMAL);
}

int CQvBetBjelkeTreeCView::LoadContextMenu(CMenu* menu)
{
    return menu && menu->LoadMenu(IDR_QVB_TREE_MENU) ? 1 : 0;
}

void CQvBetBjelkeTreeCView::OnNewDrawnSection()
{
    CBjelkeDocument* document = GetBjelkeDocument();
    CBetBjelkeQvRec* run = BeamRecOf(document);
    CQvRecordList* sections = run ? run->GetDrawnSections() : nullptr;
    // Tested again here, as a command can arrive without its menu item having been updated.
    if (!sections || !CanAddSection(document))
        return;
    CQvUndoList* undo = document->GetUndoList();
    // The list may be null; the section is then added without an undo action.
    if (undo)
        undo->BeginAction(IDS_QV_ACTION_INSERT);
    const POSITION position = sections->AddTail(nullptr);
    if (undo)
        undo->EndAction();
    CQvRecord* section = position ? sections->GetRecordAt(position) : nullptr;
    // Looks up the place without creating one; if there is none, or no item shows it, the
    // selection stays as it was.
    CQvChangeView* place = section ? section->GetChangeView(0, true) : nullptr;
    CTreeItemRef item = place ? GetTreeCtrlEx().FindItemByChangeView(place) : CTreeItemRef();
    if (!item.IsNull())
        item.Select();
}

void CQvBetBjelkeTreeCView::OnUpdateNewDrawnSection(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CanAddSection(GetBjelkeDocument()));
}
