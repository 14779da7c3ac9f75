/*
 * Shows the minimum reinforcement results as a table in a form. The layout takes its source from
 * the document's root record, and the grid is then set up over it and loaded.
 */
#include "programs/qvpunch/ui/CGjenMinArmView.h"

#include "framework/model/CQvRecord.h"
#include "framework/ui/CSpreadControl.h"
#include "programs/qvpunch/ui/CGjenTegneInfo.h"
#include "programs/qvpunch/ui/PunchForms.h"
#include "programs/qvpunch/ui/PunchResources.h"
#include "programs/qvpunch/model/PunchStrings.h"

IMPLEMENT_DYNCREATE(CGjenMinArmView, CVrkAlfaFormView)

CGjenMinArmView::CGjenMinArmView() : CVrkAlfaFormView(IDD_QP_MINIMUM)
{
    RegisterPunchResources();
    SetDrawingInfo(new CGjenTegneInfoSkjarm);
    SetDrawingTitleId(static_cast<int>(IDS_QP_HELP_RESULTS));
}

void CGjenMinArmView::OnInitialUpdate()
{
    // The source is set first, so that the layout can deliver values when the base class updates
    // the form.
    m_minimum.SetMainSource(GetViewDocumentRoot(this));
    CVrkAlfaFormView::OnInitialUpdate();
    m_formData.SetFlag(QV_FORM_STRETCH_WIDTH, TRUE);
    // Each grid column shows the layout column one lower, so column 5, the chosen spacing, reads
    // layout column 4.
    if (CSpreadControl* grid = SetUpPunchGrid(m_formData, IDC_QP_MINIMUM_GRID, m_minimum,
                                              {{1, IDS_QP_DIRECTION, 0, false},
                                               {2, IDS_QP_MIN_DIAMETER, 1},
                                               {3, IDS_QP_MAX_SPACING, 2},
                                               {4, IDS_QP_MIN_AREA, 3},
                                               {5, IDS_QP_CHOSEN_SPACING, 4},
                                               {6, IDS_QP_CHOSEN_AREA, 5},
                                               {7, IDS_QP_MIN_ASV, 6}},
                                              true)) {
        // The sheet is loaded before the column widths are set, and both steps are skipped if
        // there is no grid.
        grid->ReloadSheet();
        grid->SetColWidthChars(-1, -1.0);
    }
}
