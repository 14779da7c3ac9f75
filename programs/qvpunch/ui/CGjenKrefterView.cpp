/*
 * Shows the loads of the load area as a table in a form. The layout reads from the root record of
 * the view's document, and the grid shows its cells.
 */
#include "programs/qvpunch/ui/CGjenKrefterView.h"

#include "framework/model/CQvRecord.h"
#include "framework/ui/CSpreadControl.h"
#include "programs/qvpunch/ui/CGjenTegneInfo.h"
#include "programs/qvpunch/ui/PunchForms.h"
#include "programs/qvpunch/ui/PunchResources.h"
#include "programs/qvpunch/model/PunchStrings.h"

IMPLEMENT_DYNCREATE(CGjenKrefterView, CVrkAlfaFormView)

CGjenKrefterView::CGjenKrefterView() : CVrkAlfaFormView(IDD_QP_FORCES)
{
    RegisterPunchResources();
    SetDrawingInfo(new CGjenTegneInfoKraf);
    SetDrawingTitleId(static_cast<int>(IDS_QP_HELP_FORCES));
}

void CGjenKrefterView::OnInitialUpdate()
{
    // The layout needs its source before the base class updates the form.
    m_loads.SetMainSource(GetViewDocumentRoot(this));
    CVrkAlfaFormView::OnInitialUpdate();
    // Grid columns 1 to 4 show layout columns 0 to 3. Without a grid nothing is loaded.
    if (CSpreadControl* grid =
            SetUpPunchGrid(m_formData, IDC_QP_FORCES_GRID, m_loads,
                           {{1, IDS_QP_N, 0}, {2, IDS_QP_MX, 1}, {3, IDS_QP_MZ, 2}, {4, IDS_QP_P, 3}}, false))
        grid->ReloadSheet();
}
