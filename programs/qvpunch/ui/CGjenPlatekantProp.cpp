/*
 * Binds a single edit control to one distance column of the plate layout, the column being picked
 * by the edge number given at construction; storing on OK is left to the base class.
 */
#include "programs/qvpunch/ui/CGjenPlatekantProp.h"

#include "framework/model/CQvRecord.h"

#include "programs/qvpunch/ui/CGjenTegneInfo.h"
#include "programs/qvpunch/ui/PunchResources.h"

IMPLEMENT_DYNAMIC(CGjenPlatekantProp, CGjenPropDialog)

CGjenPlatekantProp::CGjenPlatekantProp(int edge, CWnd* pParentWnd)
    : CGjenPropDialog(IDD_QP_EDGE_PROP, pParentWnd), m_nEdge(edge)
{
    SetDrawingInfo(new CGjenTegneInfoGeom);
    SetDrawingTitleId(static_cast<int>(IDS_QP_HELP_GEOMETRY));
}

int CGjenPlatekantProp::DistanceColumn(int edge)
{
    // X1, X2, then Z2 before Z1.
    constexpr int kColumns[] = {PG_COL_X1, PG_COL_X1 + 1, PG_COL_X1 + 3, PG_COL_X1 + 2};
    // Edge 2 gives PG_COL_X1 + 3 and edge 3 gives PG_COL_X1 + 2; a number outside 0 to 3 falls
    // back to the X1 column.
    return edge >= 0 && edge < 4 ? kColumns[edge] : PG_COL_X1;
}

BOOL CGjenPlatekantProp::OnInitDialog()
{
    // The layout needs its record before the control is bound and the update is broadcast.
    m_layout.SetMainSource(GetRootRecord());
    CGjenPropDialog::OnInitDialog();
    m_formData.BindSpreadInfo(IDC_QP_EDGE_DISTANCE, &m_layout, DistanceColumn(m_nEdge));
    m_formData.BroadcastUpdate();
    return TRUE;
}
