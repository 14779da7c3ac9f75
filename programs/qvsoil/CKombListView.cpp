/*
 * Lists a document's load combinations in a grid that is bound to its data once. CreateGridObject
 * supplies the control, UpdateForm later ties it to a layout that reads from the document root,
 * and GetSpreadInfo withholds that layout until it has a source. CBerKombListView reuses all of
 * this with another row place and help text, and narrows the navigation commands.
 */
#include "programs/qvsoil/CKombListView.h"

#include "framework/model/CQvRecordList.h"
#include "framework/model/QvCommandIds.h"
#include "framework/ui/CNodeListControlStatic.h"
#include "framework/ui/CTegneInfo.h"
#include "platform/app/CCmdUI.h"
#include "programs/qvsoil/GeoGridSetup.h"
#include "programs/qvsoil/InputViewResources.h"
#include "statics/ui/StaticsViewSupport.h"

IMPLEMENT_DYNCREATE(CKombListView, CObjectListView)
IMPLEMENT_DYNCREATE(CBerKombListView, CKombListView)

namespace {

constexpr UINT IDS_GT_COMBINATION_NAME_HEAD = 1552; // "Navn på lastkombinasjon"

} // namespace

CKombListView::CKombListView() : CKombListView(0, IDS_GT_COMBINATION_LIST_HELP) {}

CKombListView::CKombListView(int rowPlace, UINT helpId) : CObjectListView(IDD_GEO_LIST), m_nRowPlace(rowPlace)
{
    RegisterInputViewResources();
    SetDrawingInfo(new CTegneInfo);
    SetDrawingTitleId(static_cast<int>(helpId));
}

CSpreadControl* CKombListView::CreateGridObject(int id)
{
    // The control gets the same row place that GetRowPlace returns, so both must come from
    // m_nRowPlace.
    return id == IDC_QV_LIST_GRID ? new CNodeListControlStatic(m_nRowPlace) : nullptr;
}

CSpreadControl* CKombListView::GetListGrid() const
{
    return dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(IDC_QV_LIST_GRID));
}

CQvSpreadInfo* CKombListView::GetSpreadInfo()
{
    return m_layout.GetSource() ? &m_layout : nullptr;
}

void CKombListView::UpdateForm()
{
    CSpreadControl* grid = GetListGrid();
    CQvDataSource* root = GetViewDocumentRoot(this);
    // A missing grid or root leaves m_bBound false, so a later call tries again; once bound,
    // further calls must not set up the grid a second time.
    if (!grid || !root || m_bBound)
        return;
    m_bBound = true;
    m_layout.SetMainSource(root);
    SetUpGeoListGrid(*grid, m_layout, IDS_GT_COMBINATION_NAME_HEAD);
}

void CKombListView::OnInitialUpdate()
{
    CObjectListView::OnInitialUpdate();
    StretchGridWithView(*this, GetListGrid());
}

CBerKombListView::CBerKombListView() : CKombListView(1, IDS_GT_COMBINATION_RESULT_HELP) {}

void CBerKombListView::OnUpdateNavigation(CCmdUI* pCmdUI)
{
    switch (pCmdUI->m_nID) {
    case ID_QV_NAV_PREVIOUS:
    case ID_QV_NAV_EDIT:
    case ID_QV_NAV_NEXT:
        CKombListView::OnUpdateNavigation(pCmdUI);
        break;
    default:
        pCmdUI->Enable(FALSE);
        break;
    }
}
