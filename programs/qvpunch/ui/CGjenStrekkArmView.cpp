/*
 * Sets up the reinforcement form: two grids of tension bars, one per direction, and three single
 * fields for the punching reinforcement. OnInitialUpdate first gives the three layouts the
 * document's root record, then binds the fields and grids to them, and last broadcasts one update.
 * The help for a focused field follows through OnFocusOnControl.
 */
#include "programs/qvpunch/ui/CGjenStrekkArmView.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CSpreadControl.h"
#include "programs/qvpunch/ui/CGjenTegneInfo.h"
#include "programs/qvpunch/ui/PunchForms.h"
#include "programs/qvpunch/ui/PunchResources.h"
#include "programs/qvpunch/model/PunchStrings.h"
#include "programs/qvpunch/model/PunchTypes.h"

IMPLEMENT_DYNCREATE(CGjenStrekkArmView, CVrkAlfaFormView)

BEGIN_MESSAGE_MAP(CGjenStrekkArmView, CVrkAlfaFormView)
    ON_MESSAGE(WM_QV_CONTROLFOCUS, OnFocusOnControl)
END_MESSAGE_MAP()

CGjenStrekkArmView::CGjenStrekkArmView() : CVrkAlfaFormView(IDD_QP_TENSION)
{
    RegisterPunchResources();
    SetDrawingInfo(new CGjenTegneInfoStarm);
    SetDrawingTitleId(static_cast<int>(IDS_QP_HELP_TENSION));
}

CSpreadControl* CGjenStrekkArmView::SetUpBars(int gridId, CBTArmSGjenInfo& layout)
{
    CSpreadControl* grid = SetUpPunchGrid(m_formData, gridId, layout,
                                          {{1, IDS_QP_BAR_DIAMETER, 0},
                                           {2, IDS_QP_BAR_SPACING, 2},
                                           {3, IDS_QP_BAR_COVER, 1},
                                           {4, IDS_QP_SMALLEST_SPACING, 5}},
                                          false);
    // Grid column 1 is the bar diameter, which is offered the common diameters. If the grid could
    // not be set up this is skipped and the caller gets null.
    if (grid) {
        SetGridCommonValues(*grid, 1, PunchBarDiameters());
        grid->ReloadSheet();
    }
    return grid;
}

void CGjenStrekkArmView::OnInitialUpdate()
{
    CQvRecord* root = GetViewDocumentRoot(this);
    // The two bar layouts are of the same type and differ in the kind they are given, so a swap
    // here would show the bars of the wrong direction.
    m_barsX.SetSource(QP_KIND_X, root);
    m_barsZ.SetSource(QP_KIND_Z, root);
    m_shear.SetMainSource(root);
    CVrkAlfaFormView::OnInitialUpdate();
    m_formData.BindSpreadInfo(IDC_QP_SHEAR_DIAMETER, &m_shear, 0);
    m_formData.BindSpreadInfo(IDC_QP_SHEAR_ANGLE, &m_shear, 1);
    m_formData.BindSpreadInfo(IDC_QP_SHEAR_TYPE, &m_shear, 2);
    // The combo offers the same common diameters as the first column of both grids.
    SetComboCommonValues(*this, IDC_QP_SHEAR_DIAMETER, PunchBarDiameters());
    SetComboChoices(*this, IDC_QP_SHEAR_TYPE, IDS_QP_SHEAR_TYPE_TEXTS, 2);
    SetUpBars(IDC_QP_TENSION_X_GRID, m_barsX);
    SetUpBars(IDC_QP_TENSION_Z_GRID, m_barsZ);
    // Sent last, when the fields and both grids are in place.
    m_formData.BroadcastUpdate();
}

LRESULT CGjenStrekkArmView::OnFocusOnControl(WPARAM wParam, LPARAM lParam)
{
    // The control's id is exchanged for the string id of the punching bar's diameter, and just
    // when that control is also reported as focused. Other ids go on to the base class unchanged.
    if (wParam == static_cast<WPARAM>(IDC_QP_SHEAR_DIAMETER) && FocusedControlId(-1) == IDC_QP_SHEAR_DIAMETER)
        wParam = IDS_QP_SHEAR_DIAMETER;
    return CVrkAlfaFormView::OnControlFocus(wParam, lParam);
}
