/*
 * Sets up the list view of load combinations and its calculated variant, which differ in the row
 * place and help text passed to CGeoListView and in the commands they allow.
 */
#include "programs/qvsoil/ui/CKombListView.h"

#include "framework/model/QvCommandIds.h"
#include "platform/app/CCmdUI.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "programs/qvsoil/ui/InputViewResources.h"

IMPLEMENT_DYNCREATE(CKombListView, CGeoListView)
IMPLEMENT_DYNCREATE(CBerKombListView, CKombListView)

CKombListView::CKombListView() : CKombListView(0, IDS_GT_COMBINATION_LIST_HELP) {}

CKombListView::CKombListView(int rowPlace, UINT helpId)
    : CGeoListView(helpId, IDS_GT_COMBINATION_NAME, rowPlace)
{
}

CBerKombListView::CBerKombListView() : CKombListView(1, IDS_GT_COMBINATION_RESULT_HELP) {}

void CBerKombListView::OnUpdateNavigation(CCmdUI* pCmdUI)
{
    switch (pCmdUI->m_nID) {
    case ID_QV_NAV_PREVIOUS:
    case ID_QV_NAV_EDIT:
    case ID_QV_NAV_NEXT:
        // These three keep the base's answer; other ids are disabled whatever it would say.
        CKombListView::OnUpdateNavigation(pCmdUI);
        break;
    default:
        pCmdUI->Enable(FALSE);
        break;
    }
}
