/*
 * Carries the commands of a geometry form to the run record and the workspace tree, and ties the
 * form's fields to one layout object. The controls are bound to that layout once; afterwards a
 * change of place gives the layout another geometry and broadcasts an update. UpdateForm and
 * SetChangeView may come in either order, since both end in BindControls, which waits until the
 * layout has a source.
 */
#include "statics/ui/CBasGeomView.h"

#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CTegneInfo.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/ui/CStatBjelk3WaySplitter.h"
#include "statics/ui/StaticsTableIds.h"
#include "statics/ui/StaticsViewSupport.h"

IMPLEMENT_DYNAMIC(CBasGeomView, CObjectItemView)
IMPLEMENT_DYNCREATE(CGenGeomView, CBasGeomView)

BEGIN_MESSAGE_MAP(CBasGeomView, CObjectItemView)
    ON_MESSAGE(WM_QV_FOCUSFIRSTFIELD, OnFocusFirstField)
END_MESSAGE_MAP()

// The base.

void CBasGeomView::OnOverview()
{
    CStatBjelk3WaySplitter* workspace = ViewWorkspace(this);
    CStatBjelkQvRec* run = workspace ? workspace->GetStatBjelkRec() : nullptr;
    if (run)
        workspace->SelectListInTree(run->GetSectionGeometries(), 0);
}

void CBasGeomView::OnNew()
{
    NewGeometry();
}

int CBasGeomView::NewGeometry()
{
    FocusIfChild();
    CStatBjelkQvRec* run = ViewRun(this);
    CTverrGeomKBList* geometries = run ? run->GetSectionGeometries() : nullptr;
    CQvRecord* made = geometries ? geometries->CreateNewGeometry() : nullptr;
    if (!made)
        return 0;
    // The geometry exists by now, so the answer is 1 even without a workspace to show it in. A
    // negative view index is replaced by 0.
    if (CStatBjelk3WaySplitter* workspace = ViewWorkspace(this))
        workspace->SelectSourceInTree(made, GetChangeViewIndex() >= 0 ? GetChangeViewIndex() : 0);
    return 1;
}

// A general geometry.

CGenGeomView::CGenGeomView() : CBasGeomView(IDD_BJ_SECTION)
{
    SetHelpId(HID_BJ_SECTION);
    SetDrawingInfo(new CTegneInfo);
    SetDrawingTitleId(IDS_BJ_HELP_SECTION);
}

void CGenGeomView::UpdateForm()
{
    if (!m_layout.GetSource())
        m_layout.SetMainSource(ViewRun(this));
    BindControls();
}

int CGenGeomView::SetChangeView(CQvDataSource* source)
{
    // Null or a record of another kind fails the cast, and the form keeps the geometry it had.
    auto* geometry = dynamic_cast<CTGeomQvRec*>(source);
    if (!geometry)
        return 0;
    m_layout.BindGeometry(ViewRun(this), geometry);
    BindControls();
    // On later calls BindControls returns at once, so this broadcast is what tells the bound
    // controls about the new geometry.
    m_formData.BroadcastUpdate();
    return 1;
}

void CGenGeomView::BindControls()
{
    // Once, when the layout has its geometry; afterwards the layout only
    // changes its record.
    if (m_bBound || !m_layout.GetSource())
        return;
    m_bBound = true;
    m_formData.BindSpreadInfo(IDC_BJ_SECTION_NAME, &m_layout, TG_NAME);
    m_formData.BindSpreadInfo(IDC_BJ_SECTION_INERTIA, &m_layout, TG_INERTIA);
    m_formData.BindSpreadInfo(IDC_BJ_SECTION_AREA, &m_layout, TG_AREA);
    m_formData.BindSpreadInfo(IDC_BJ_SECTION_STANDARD, &m_layout, TG_STANDARD);
}

LRESULT CBasGeomView::OnFocusFirstField(WPARAM, LPARAM)
{
    CQvSpreadInfo* layout = GetSpreadInfo();
    FocusDefaultName(this, IDC_BJ_SECTION_NAME, layout ? dynamic_cast<CQvRecord*>(layout->GetSource()) : nullptr,
                     TG_NAME);
    return 0;
}
