/*
 * Lists load cases, the user's or the calculated ones, through one view class. The flag given to
 * the protected constructor goes straight to the layout, so the two public views differ only in
 * that flag and their help text. UpdateForm gives the layout its source and then sets up the grid,
 * and until then GetSpreadInfo returns null.
 */
#include "programs/qvsoil/CLastListView.h"

#include "framework/ui/CNodeListControlStatic.h"
#include "framework/ui/CTegneInfo.h"
#include "programs/qvsoil/GeoGridSetup.h"
#include "programs/qvsoil/InputViewResources.h"
#include "statics/ui/StaticsViewSupport.h"

IMPLEMENT_DYNCREATE(CLastListView, CObjectListView)
IMPLEMENT_DYNCREATE(CBerLastListView, CLastListView)

namespace {

constexpr UINT IDS_GT_LOAD_CASE_NAME = 1504; // "Navn på lasttilfelle"

} // namespace

CLastListView::CLastListView() : CLastListView(false, IDS_GT_LOAD_LIST_HELP) {}

CLastListView::CLastListView(bool calculated, UINT helpId) : CObjectListView(IDD_GEO_LIST), m_layout(calculated)
{
    RegisterInputViewResources();
    SetDrawingInfo(new CTegneInfo);
    SetDrawingTitleId(static_cast<int>(helpId));
}

CSpreadControl* CLastListView::CreateGridObject(int id)
{
    return id == IDC_QV_LIST_GRID ? new CNodeListControlStatic : nullptr;
}

CSpreadControl* CLastListView::GetListGrid() const
{
    // The result is null when no target has this id or it is not a spread control, which
    // UpdateForm checks for.
    return dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(IDC_QV_LIST_GRID));
}

CQvSpreadInfo* CLastListView::GetSpreadInfo()
{
    return m_layout.GetSource() ? &m_layout : nullptr;
}

void CLastListView::UpdateForm()
{
    CSpreadControl* grid = GetListGrid();
    CQvDataSource* root = GetViewDocumentRoot(this);
    if (!grid || !root || m_bBound)
        return;
    // Set only after both grid and root are found, so an early call does not use up the single
    // binding.
    m_bBound = true;
    m_layout.SetMainSource(root);
    SetUpGeoListGrid(*grid, m_layout, IDS_GT_LOAD_CASE_NAME);
}

void CLastListView::OnInitialUpdate()
{
    CObjectListView::OnInitialUpdate();
    // The grid keeps its place below the bar and grows with the pane.
    StretchGridWithView(*this, GetListGrid());
}

CBerLastListView::CBerLastListView() : CLastListView(true, IDS_GT_CALCULATED_LOAD_HELP) {}
