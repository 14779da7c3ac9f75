/*
 * Passes a set of options through one run of the dialog. The check boxes go through
 * DoDataExchange, while the two number edits get their type, limits, format and value in
 * OnSubclassControl and are read back by ReadEdit in OnOK. Values, limits and enable flags must
 * therefore be set before the dialog runs.
 */
#include "framework/ui/CGrafikkOpsjonerDialog.h"

#include "framework/model/CQvDataCell.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvEdit.h"
#include "framework/ui/CQvMinMaxData.h"
#include "framework/ui/DrawResources.h"
#include "platform/dialog/CDataExchange.h"

IMPLEMENT_DYNAMIC(CGrafikkOpsjonerDialog, CQvDialog)

BEGIN_MESSAGE_MAP(CGrafikkOpsjonerDialog, CQvDialog)
    ON_MESSAGE(WM_QV_SUBCLASSCONTROL, OnSubclassControl)
END_MESSAGE_MAP()

namespace {

// The check boxes with their enable flags, in the dialog's order.
struct Box {
    int id;
    int enable;
};

constexpr Box kBoxes[] = {
    {IDC_QV_SHOW_TOOLBAR, QV_ENABLE_TOOLBAR},     {IDC_QV_SHOW_STATUSBAR, QV_ENABLE_STATUSBAR},
    {IDC_QV_SHOW_RULERS, QV_ENABLE_RULERS},       {IDC_QV_SHOW_CROSSHAIR, QV_ENABLE_CROSSHAIR},
    {IDC_QV_SHOW_GRID, QV_ENABLE_GRID},           {IDC_QV_SNAP_TO_GRID, QV_ENABLE_SNAP},
};

} // namespace

CGrafikkOpsjonerDialog::CGrafikkOpsjonerDialog(CWnd* pParentWnd) : CQvDialog(IDD_QV_GRAPHICS_OPTIONS, pParentWnd)
{
    RegisterDrawUiResources();
}

void CGrafikkOpsjonerDialog::DoDataExchange(CDataExchange* pDX)
{
    CQvDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_QV_SHOW_TOOLBAR, m_bShowGraphicsToolBar);
    DDX_Check(pDX, IDC_QV_SHOW_STATUSBAR, m_bShowStatusBar);
    DDX_Check(pDX, IDC_QV_SHOW_RULERS, m_bShowRulers);
    DDX_Check(pDX, IDC_QV_SHOW_CROSSHAIR, m_bShowCrosshair);
    DDX_Check(pDX, IDC_QV_SHOW_GRID, m_bShowGrid);
    DDX_Check(pDX, IDC_QV_SNAP_TO_GRID, m_bSnapToGrid);
}

BOOL CGrafikkOpsjonerDialog::OnInitDialog()
{
    CQvDialog::OnInitDialog();
    // The two number edits are not in this table because OnSubclassControl enables or disables
    // them.
    for (const Box& box : kBoxes) {
        if (CWnd* control = GetDlgItem(box.id))
            control->EnableWindow(m_enable[box.enable]);
    }
    return TRUE;
}

LRESULT CGrafikkOpsjonerDialog::OnSubclassControl(WPARAM wParam, LPARAM lParam)
{
    // The base call comes first, as its result is the control object that is set up here; objects
    // of other controls are passed on untouched.
    const LRESULT object = CQvDialog::OnSubclassControl(wParam, lParam);
    auto* edit = dynamic_cast<CQvEdit*>(reinterpret_cast<CObject*>(object));
    const int id = static_cast<int>(wParam);
    if (!edit || (id != IDC_QV_GRID_STEP && id != IDC_QV_ZOOM))
        return object;
    const bool grid = id == IDC_QV_GRID_STEP;
    CQvEditData& data = edit->GetEditData();
    data.SetType(QV_EDIT_FLOAT);
    data.SetFloatMin(grid ? m_gridStepMin : m_zoomMin);
    data.SetFloatMax(grid ? m_gridStepMax : m_zoomMax);
    data.SetType(QV_EDIT_FLOAT);
    if (CQvMinMaxData* limits = data.GetOwnLimits()) {
        // Whole numbers are shown: a zoom of 87.6 appears as 88.
        limits->SetFormat("%.0f");
        limits->SetFlags(QV_LIMIT_LOWER | QV_LIMIT_UPPER);
    }
    edit->SetFloat(grid ? m_gridStep : m_zoom);
    edit->EnableWindow(m_enable[grid ? QV_ENABLE_GRID_STEP : QV_ENABLE_ZOOM]);
    return object;
}

// The value is written only on acceptance, so a refusal leaves the member as it was. A missing
// edit counts as accepted and also keeps the old value.
BOOL CGrafikkOpsjonerDialog::ReadEdit(int id, float& value)
{
    auto* edit = dynamic_cast<CQvEdit*>(GetDlgItem(id));
    if (!edit)
        return TRUE;
    float read = 0.0f;
    bool accepted = edit->GetFloat(read) != FALSE;
    // A number that fails IsFloatValid gets a second test: CheckFloat must return 0 for it to
    // pass.
    if (accepted && !edit->GetEditData().IsFloatValid(read)) {
        CQvDataCell none;
        accepted = edit->GetEditData().CheckFloat(read, none) == 0;
    }
    if (!accepted) {
        edit->SetFocus();
        return FALSE;
    }
    value = read;
    return TRUE;
}

void CGrafikkOpsjonerDialog::OnOK()
{
    // The zoom is not read until the grid step is accepted, so the focus goes to the first refused
    // edit.
    if (!ReadEdit(IDC_QV_GRID_STEP, m_gridStep) || !ReadEdit(IDC_QV_ZOOM, m_zoom))
        return;
    CQvDialog::OnOK();
}
