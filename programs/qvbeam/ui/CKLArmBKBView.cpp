/*
 * Shows the stirrup groups of a beam in a grid and keeps it in step with the beam's spans. The
 * constructor prepares resources, help and sketch; UpdateForm binds and formats the grid once both
 * the grid and a source from the document's root record are there. The stirrup layout supplies the
 * rows, while a second layout over the spans is bound to the same grid, and changes of that list
 * are answered in OnBoundListChanged. A request to show a record arrives as a window message and
 * ends as a selection in the grid.
 */
#include "programs/qvbeam/ui/CKLArmBKBView.h"

#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CSpreadControl.h"
#include "framework/model/CQvRecord.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "statics/model/CStavKBList.h"
#include "programs/qvbeam/model/CKLArmBKBRec.h"
#include "programs/qvbeam/ui/BeamBarSketches.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "statics/ui/StaticsGridSetup.h"

IMPLEMENT_DYNCREATE(CKLArmBKBView, CVrkAlfaFormView)

BEGIN_MESSAGE_MAP(CKLArmBKBView, CVrkAlfaFormView)
    ON_MESSAGE(WM_QV_SHOWRECORD, OnShowRecord)
END_MESSAGE_MAP()

namespace {

constexpr double kColumnWidth = 6.54;
constexpr double kHeaderWidth = 4.09;
constexpr double kHeaderHeight = 12.5;
// Grid columns, one higher than the layout columns because grid column 0 is the row header: the
// diameter is layout column 1 but grid column 2.
constexpr int kDiameterColumn = 2;
constexpr int kLegsColumn = 3;

// Help texts (those of the span, spacing, start and end are the stirrup
// sketch's, so that it lights their elements) and headings.
const StaticsGridColumn kStirrupColumns[] = {
    {0, -1, 0, 0, kHeaderWidth, SS_CELL_EDIT},
    {1, 0, IDS_QB_HELP_ZONE_SPAN, 30043, kColumnWidth, SS_CELL_INTEGER},
    {kDiameterColumn, 1, 30040, 30041, kColumnWidth, SS_CELL_COMBOBOX},
    {kLegsColumn, 2, 30044, 30045, kColumnWidth, SS_CELL_COMBOBOX},
    {4, 3, IDS_QB_HELP_ZONE_SPACING, 30047, kColumnWidth, SS_CELL_EDIT},
    {5, 4, 30048, 30049, kColumnWidth, SS_CELL_EDIT},
    {6, 5, IDS_QB_HELP_ZONE_START, 30051, kColumnWidth, SS_CELL_EDIT},
    {7, 6, IDS_QB_HELP_ZONE_END, 30053, kColumnWidth, SS_CELL_EDIT},
};

const StaticsNumberChoice kBarDiameters[] = {{6, 0},  {8, 0},  {10, 0}, {12, 0}, {14, 0},
                                             {16, 0}, {20, 0}, {25, 0}, {32, 0}, {40, 0}};
constexpr int kLegCounts[] = {2, 4, 6, 8};

} // namespace

void FillBarDiameterColumn(CSpreadControl& grid, int column)
{
    SetNumberChoices(grid, column, kBarDiameters);
}

CKLArmBKBView::CKLArmBKBView() : CVrkAlfaFormView(IDD_QB_STIRRUPS)
{
    RegisterBeamUiResources();
    SetHelpId(HID_QB_STIRRUPS);
    // The stirrups of one span's zone.
    auto* sketch = new CBoyleArmTegneInfo;
    sketch->SetZoneMode(1);
    SetDrawingInfo(sketch);
    SetDrawingTitleId(static_cast<int>(IDS_QB_HELP_STIRRUPS));
}

CSpreadControl* CKLArmBKBView::GetStirrupGrid() const
{
    return dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(IDC_QB_STIRRUP_GRID));
}

void CKLArmBKBView::UpdateForm()
{
    if (m_bSetUp)
        return;
    m_layout.SetMainSource(GetViewDocumentRoot(this));
    CSpreadControl* grid = GetStirrupGrid();
    if (!grid || !m_layout.GetSource())
        return;
    // Set only when both the grid and the source exist, so a call that comes too early returns
    // without effect and a later one can still do the set-up.
    m_bSetUp = true;
    SetUpGrid(*grid);
    // The spans reach the grid, whose view then shows the stirrups again.
    m_spans.SetMainSource(GetViewDocumentRoot(this));
    m_formData.BindSpreadInfo(IDC_QB_STIRRUP_GRID, &m_spans, SKI_LENGTH);
    m_formData.BroadcastUpdate();
}

int CKLArmBKBView::OnBoundListChanged(CQvRecordList* list, CSpreadControl* grid)
{
    // The root must be a beam record and the list its own span list; any other list is answered
    // with 0 and leaves the sheet alone.
    const CBetBjelkeQvRec* run = CBetBjelkeQvRec::AsBeamRecord(GetViewDocumentRoot(this));
    if (!run || !grid || list != run->GetSpans())
        return 0;
    grid->ReloadSheet();
    return 1;
}

void CKLArmBKBView::SetUpGrid(CSpreadControl& grid)
{
    SetUpStaticsGrid(grid, &m_layout, kStirrupColumns, kHeaderHeight);
    FillBarDiameterColumn(grid, kDiameterColumn);
    for (const int legs : kLegCounts) {
        CString text;
        text.Format("%i", legs);
        grid.AddColChoiceText(kLegsColumn, legs, text);
    }
    grid.ApplyColChoices(kLegsColumn);
    grid.SetColNoCharCheck(kLegsColumn, TRUE);
}

LRESULT CKLArmBKBView::OnShowRecord(WPARAM wParam, LPARAM)
{
    // wParam holds the address of a CObject. The cast must go through CObject first, since
    // dynamic_cast then tests the real type and turns null or a foreign record into null.
    auto* stirrups = dynamic_cast<CKLArmBKBRec*>(reinterpret_cast<CObject*>(wParam));
    CSpreadControl* grid = GetStirrupGrid();
    if (!stirrups || !grid)
        return 0;
    return grid->SelectRecord(stirrups);
}
