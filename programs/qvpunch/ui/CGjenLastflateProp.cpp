/*
 * Lets the user edit the load area's shape and sizes in a dialog whose fields are bound to the
 * cells of a plate layout. Opening it sets the layout's source, binds the fields, fills the shape
 * list and then loads the values. Each choice of shape decides anew which sizes can be edited.
 */
#include "programs/qvpunch/ui/CGjenLastflateProp.h"

#include "concrete/plates/CQvGeoFlate.h"
#include "framework/model/CQvRecord.h"
#include "framework/ui/CQvComboBox.h"
#include "platform/window/WinMessages.h"
#include "programs/qvpunch/ui/CGjenTegneInfo.h"
#include "programs/qvpunch/ui/PunchForms.h"
#include "programs/qvpunch/ui/PunchResources.h"
#include "programs/qvpunch/model/PunchStrings.h"

IMPLEMENT_DYNAMIC(CGjenLastflateProp, CGjenPropDialog)

BEGIN_MESSAGE_MAP(CGjenLastflateProp, CGjenPropDialog)
    ON_CBN_SELCHANGE(IDC_QP_SHAPE, OnShapeChosen)
END_MESSAGE_MAP()

CGjenLastflateProp::CGjenLastflateProp(CWnd* pParentWnd) : CGjenPropDialog(IDD_QP_LOAD_AREA_PROP, pParentWnd)
{
    SetDrawingInfo(new CGjenTegneInfoGeom);
    SetDrawingTitleId(static_cast<int>(IDS_QP_HELP_GEOMETRY));
}

BOOL CGjenLastflateProp::OnInitDialog()
{
    m_layout.SetMainSource(GetRootRecord());
    CGjenPropDialog::OnInitDialog();
    m_formData.BindSpreadInfo(IDC_QP_SHAPE, &m_layout, PG_COL_SHAPE);
    m_formData.BindSpreadInfo(IDC_QP_H, &m_layout, PG_COL_H);
    m_formData.BindSpreadInfo(IDC_QP_B, &m_layout, PG_COL_B);
    m_formData.BindSpreadInfo(IDC_QP_D, &m_layout, PG_COL_D);
    SetComboChoices(*this, IDC_QP_SHAPE, IDS_QP_SHAPE_TEXTS, 2);
    // The values are sent out after the list has its choices, and EnableSizes follows because it
    // reads the shape shown.
    m_formData.BroadcastUpdate();
    EnableSizes();
    return TRUE;
}

void CGjenLastflateProp::EnableSizes()
{
    auto* combo = dynamic_cast<CQvComboBox*>(GetDlgItem(IDC_QP_SHAPE));
    int shape = combo ? combo->GetSelectedValue() : -1;
    // With no choice in the list the stored shape is used. If that cannot be read either, the
    // shape stays -1.
    if (shape < 0 && !m_layout.GetIntCell(shape, PG_COL_SHAPE, 0))
        shape = -1;
    // A shape that is neither a rectangle nor a circle disables both groups.
    EnablePunchControls(*this, {IDC_QP_H_LABEL, IDC_QP_H, IDC_QP_H_UNIT, IDC_QP_B_LABEL2, IDC_QP_B, IDC_QP_B_UNIT2},
                        shape == GF_RECTANGLE);
    EnablePunchControls(*this, {IDC_QP_D_LABEL, IDC_QP_D, IDC_QP_D_UNIT}, shape == GF_CIRCLE);
}

void CGjenLastflateProp::OnShapeChosen()
{
    EnableSizes();
}
