/*
 * Sets up a list view whose records come from the layout a derived class supplies through
 * Layout(). UpdateForm binds that layout to the document root and then to the grid, and the grid
 * is stretched with the pane after the base's initial update.
 */
#include "programs/qvsoil/ui/CGeoListView.h"

#include "framework/model/CQvSpreadInfo.h"
#include "framework/ui/CNodeListControlStatic.h"
#include "framework/ui/CTegneInfo.h"
#include "programs/qvsoil/ui/GeoGridSetup.h"
#include "programs/qvsoil/ui/InputViewResources.h"
#include "statics/ui/StaticsViewSupport.h"

IMPLEMENT_DYNAMIC(CGeoListView, CObjectListView)

CGeoListView::CGeoListView(UINT helpId, UINT head, int rowPlace)
    : CObjectListView(IDD_GEO_LIST), m_nHead(head), m_nRowPlace(rowPlace)
{
    RegisterInputViewResources();
    SetDrawingInfo(new CTegneInfo);
    SetDrawingTitleId(static_cast<int>(helpId));
}

CSpreadControl* CGeoListView::CreateGridObject(int id)
{
    return id == IDC_QV_LIST_GRID ? new CNodeListControlStatic(m_nRowPlace) : nullptr;
}

CSpreadControl* CGeoListView::GetListGrid() const
{
    return dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(IDC_QV_LIST_GRID));
}

// The layout counts only once it has a source; until then callers get null.
CQvSpreadInfo* CGeoListView::GetSpreadInfo()
{
    CQvSpreadInfo& layout = Layout();
    return layout.GetSource() ? &layout : nullptr;
}

void CGeoListView::UpdateForm()
{
    CSpreadControl* grid = GetListGrid();
    CQvDataSource* root = GetViewDocumentRoot(this);
    // With no grid or root yet, m_bBound stays false and a later update tries again; once bound,
    // further updates return here.
    if (!grid || !root || m_bBound)
        return;
    m_bBound = true;
    Layout().SetMainSource(root);
    SetUpGeoListGrid(*grid, Layout(), m_nHead);
}

void CGeoListView::OnInitialUpdate()
{
    CObjectListView::OnInitialUpdate();
    // The grid keeps its place below the bar and grows with the pane.
    StretchGridWithView(*this, GetListGrid());
}
