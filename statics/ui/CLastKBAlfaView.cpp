/*
 * Shows one load case in a form: its name in an edit field and its loads as rows of a grid, which
 * take input or are static text depending on the place the load case is shown for. A load case
 * arrives through SetChangeView, or UpdateForm takes the first one of the run when none is set;
 * both lead to Bind. Bind points the layouts at the record, sets the controls up on its first call
 * and adapts the grid's cells again for each load case. A change of the run's spans comes in
 * through OnBoundListChanged and reloads the grid.
 */
#include "statics/ui/CLastKBAlfaView.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/StaticsPlaces.h"
#include "statics/ui/StaticsDrawingInfos.h"
#include "statics/ui/StaticsGridSetup.h"
#include "statics/ui/StaticsTableIds.h"
#include "statics/ui/StaticsUiResources.h"
#include "statics/ui/StaticsViewSupport.h"

IMPLEMENT_DYNCREATE(CLastKBAlfaView, CObjectItemView)

BEGIN_MESSAGE_MAP(CLastKBAlfaView, CObjectItemView)
    ON_MESSAGE(WM_QV_FOCUSFIRSTFIELD, OnFocusFirstField)
END_MESSAGE_MAP()

namespace {

constexpr int kTypeColumn = 2;

// Column 0 has -1 where the others have an ELI_ value, and ApplyEditing leaves it alone by its
// test for a column above 0.
const StaticsGridColumn kLoadColumns[] = {
    {0, -1, 0, 0, 3.27, SS_CELL_EDIT},
    {1, ELI_SPAN, 1120, 1122, 6.54, SS_CELL_EDIT},
    {kTypeColumn, ELI_TYPE, 1124, 1126, 9.4, SS_CELL_COMBOBOX},
    {3, ELI_X1, 1132, 1134, 6.54, SS_CELL_EDIT},
    {4, ELI_Q1, 1136, 1138, 6.54, SS_CELL_EDIT},
    {5, ELI_EXTENT, 1144, 1146, 6.54, SS_CELL_EDIT},
    {6, ELI_Q2, 1148, 1150, 6.54, SS_CELL_EDIT},
};

struct LoadTypeText {
    int type;
    const char* text;
};

const LoadTypeText kLoadTypes[] = {
    {LT_UNIFORM, "Jevn last"},
    {LT_POINT, "Punktlast"},
    {LT_MOMENT, "Momentlast"},
    {LT_TRAPEZOID, "Trapeslast"},
};

} // namespace

CLastKBAlfaView::CLastKBAlfaView() : CObjectItemView(IDD_BJ_LOAD_CASE)
{
    SetHelpId(HID_BJ_LOAD_CASE);
    SetDrawingInfo(new CHovedLastTegneInfo);
    SetDrawingTitleId(IDS_BJ_HELP_LOAD_CASE);
}

CSpreadControl* CLastKBAlfaView::GetLoadGrid() const
{
    return dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(IDC_BJ_LOAD_GRID));
}

int CLastKBAlfaView::SetChangeView(CQvDataSource* source)
{
    // A source of another type leaves the form on the load case it has. Bind uses the pointer
    // unchecked, so this test has to come first.
    if (!dynamic_cast<CLastKBRec*>(source))
        return 0;
    Bind(source);
    return 1;
}

void CLastKBAlfaView::UpdateForm()
{
    // Shown before the tree told the view its load case: the first one.
    if (m_loadCase.GetSource())
        return;
    CStatBjelkQvRec* run = ViewRun(this);
    CQvRecordList* loadCases = run ? run->GetLoadCases() : nullptr;
    if (loadCases && loadCases->GetCount() > 0)
        Bind(loadCases->GetAt(0));
}

void CLastKBAlfaView::Bind(CQvDataSource* loadCase)
{
    // The place the load case is shown for decides whether its loads are
    // edited here.
    const int index = GetChangeViewIndex() >= 0 ? GetChangeViewIndex() : 0;
    const CQvChangeView* place = loadCase->GetChangeView(index, true);
    // Without a place the loads can be edited. The flag is worked out anew for each load case, as
    // the same form may go from an editable one to a read-only one.
    m_bEditable = place ? (place->GetViewFlags() & ST_VIEW_EDIT_LOADS) != 0 : TRUE;
    m_loadCase.SetMainSource(loadCase);
    m_loads.SetMainSource(loadCase);
    // The spans come from the run and not from the load case, so they are set once and kept when
    // the load case changes.
    if (!m_spans.GetSource())
        m_spans.SetMainSource(ViewRun(this));
    // The controls are bound once; afterwards the layouts only change
    // their record.
    if (!m_bSetUp) {
        m_bSetUp = true;
        m_formData.BindSpreadInfo(IDC_BJ_LOAD_CASE_NAME, &m_loadCase, 0);
        if (CSpreadControl* grid = GetLoadGrid()) {
            SetUpGrid(*grid);
            // The spans reach the grid, whose view then shows the loads
            // again.
            m_formData.BindSpreadInfo(IDC_BJ_LOAD_GRID, &m_spans, SKI_LENGTH);
        }
    }
    if (CSpreadControl* grid = GetLoadGrid())
        ApplyEditing(*grid);
    m_formData.BroadcastUpdate();
}

void CLastKBAlfaView::SetUpGrid(CSpreadControl& grid)
{
    SetUpStaticsGrid(grid, &m_loads, kLoadColumns, BJ_HEADER_HEIGHT);
    for (const LoadTypeText& type : kLoadTypes)
        grid.AddColChoiceText(kTypeColumn, type.type, type.text);
    grid.ApplyColChoices(kTypeColumn);
    grid.SetColNoCharCheck(kTypeColumn, TRUE);
}

void CLastKBAlfaView::ApplyEditing(CSpreadControl& grid)
{
    grid.SetLineEditing(m_bEditable);
    grid.SetColCellType(m_bEditable ? SS_CELL_COMBOBOX : SS_CELL_STATICTEXT, kTypeColumn, TRUE);
    for (const StaticsGridColumn& entry : kLoadColumns) {
        // The column gets its own cell type back from kLoadColumns, so the static text of a
        // read-only load case is undone by the next editable one.
        if (entry.column > 0 && entry.column != kTypeColumn)
            grid.SetColCellType(m_bEditable ? entry.cellType : SS_CELL_STATICTEXT, entry.column, TRUE);
    }
    // Read-only when no column takes input; the columns coloured so.
    grid.SetReadOnly(!m_bEditable);
    grid.UpdateColColors();
}

int CLastKBAlfaView::OnBoundListChanged(CQvRecordList* list, CSpreadControl* grid)
{
    const CStatBjelkQvRec* run = ViewRun(this);
    // Other lists are answered with 0 and leave the grid as it is.
    if (!run || !grid || list != run->GetSpans())
        return 0;
    grid->ReloadSheet();
    return 1;
}

void CLastKBAlfaView::OnOverview()
{
    RunWorkspaceCommand(this, ID_BJ_LOAD_CASES);
}

LRESULT CLastKBAlfaView::OnFocusFirstField(WPARAM, LPARAM)
{
    FocusDefaultName(this, IDC_BJ_LOAD_CASE_NAME, dynamic_cast<CQvRecord*>(m_loadCase.GetSource()), LCF_NAME);
    return 0;
}
