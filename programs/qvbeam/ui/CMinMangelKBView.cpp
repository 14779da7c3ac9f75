/*
 * Shows the table of unmet requirements in a read-only grid. The constructor registers the
 * resources and sets the titles, OnInitialUpdate makes the grid follow the view's size, and
 * UpdateForm sets up the columns once, when both the grid and the data are there.
 */
#include "programs/qvbeam/ui/CMinMangelKBView.h"

#include "framework/model/CQvRecord.h"
#include "framework/ui/CSpreadControl.h"
#include "framework/ui/CTegneInfo.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "programs/qvbeam/model/BeamTableTexts.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "programs/qvbeam/ui/ReinforcementUiResources.h"
#include "statics/ui/StaticsGridSetup.h"
#include "statics/ui/StaticsViewSupport.h"

#include <vector>

IMPLEMENT_DYNCREATE(CMinMangelKBView, CVrkAlfaFormView)

namespace {

// The position's heading and the longest requirement text (58
// characters) are read whole: an engineer must tell "trykksone" from
// "strekksone".
constexpr double kColumnWidth = 6.54;
constexpr double kPositionWidth = 10.5;
constexpr double kRequirementWidth = 52.0;
constexpr double kValueWidth = 11.85;
constexpr double kHeaderHeight = 12.5;

// Takes the grid's column number, counted from 1, not the number of the column in the data.
double WidthOf(int gridColumn)
{
    if (gridColumn == 2)
        return kPositionWidth;
    if (gridColumn == 3)
        return kRequirementWidth;
    if (gridColumn == 4)
        return kValueWidth;
    return kColumnWidth;
}

} // namespace

CMinMangelKBView::CMinMangelKBView() : CVrkAlfaFormView(IDD_QB_UNMET)
{
    RegisterBeamUiResources();
    SetHelpId(HID_QB_UNMET);
    SetDrawingInfo(new CTegneInfo);
    SetDrawingTitleId(static_cast<int>(IDS_QB_HELP_UNMET));
}

CMinMangelKBView::~CMinMangelKBView()
{
    // The grid lets its layout go while it still exists.
    if (m_hWnd)
        DestroyWindow();
}

CSpreadControl* CMinMangelKBView::GetUnmetGrid() const
{
    return dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(IDC_QB_UNMET_GRID));
}

void CMinMangelKBView::OnInitialUpdate()
{
    CVrkAlfaFormView::OnInitialUpdate();
    StretchGridWithView(*this, GetUnmetGrid());
}

void CMinMangelKBView::UpdateForm()
{
    if (m_bSetUp)
        return;
    m_layout.SetMainSource(GetViewDocumentRoot(this));
    CSpreadControl* grid = GetUnmetGrid();
    // Returns before m_bSetUp is set, so a later update tries again.
    if (!grid || !m_layout.GetSource())
        return;
    m_bSetUp = true;
    // The first entry is the row heading in grid column 0, tied to no data column.
    std::vector<StaticsGridColumn> columns{{0, -1, 0, 0, kColumnWidth, SS_CELL_STATICTEXT}};
    int column = 1;
    for (const BeamTableColumn& each : BeamTableColumns(BeamTable::kUnmet)) {
        columns.push_back({column, each.column, each.explanation, each.heading, WidthOf(column), SS_CELL_STATICTEXT});
        ++column;
    }
    grid->SetLineEditing(FALSE);
    // The heading column doesn't count: with four table columns the vector holds five entries and
    // the grid gets four.
    grid->SetMaxCols(static_cast<long>(columns.size()) - 1);
    SetUpStaticsGrid(*grid, &m_layout, columns, kHeaderHeight);
    // Runs after the setup, so that the new columns are filled.
    m_formData.BroadcastUpdate();
}
