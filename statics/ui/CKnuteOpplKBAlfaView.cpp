/*
 * Shows the supports and the spans of a run in two grids and keeps the names they offer up to
 * date. UpdateForm does the set-up once: it gives the four layouts their run, sets up each grid,
 * fills the name choices and binds the name lists. After that, list changes, the view hint and the
 * window messages lead back to FillNameChoices, mostly by way of Reload. Each entry point asks
 * ViewRun for the run anew and does without it when there is none.
 */
#include "statics/ui/CKnuteOpplKBAlfaView.h"

#include "framework/model/CQvRecordList.h"
#include "framework/model/QvWindowMessages.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CSoylOpplQvElem.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/model/StaticsHints.h"
#include "statics/model/StaticsStrings.h"
#include "statics/ui/CKnuteOpplKBSpreadControl.h"
#include "statics/ui/StaticsDrawingInfos.h"
#include "statics/ui/StaticsGridSetup.h"
#include "statics/ui/StaticsTableIds.h"
#include "statics/ui/StaticsViewSupport.h"

IMPLEMENT_DYNCREATE(CKnuteOpplKBAlfaView, CVrkAlfaFormView)

BEGIN_MESSAGE_MAP(CKnuteOpplKBAlfaView, CVrkAlfaFormView)
    ON_MESSAGE(WM_QV_SHOWRECORD, OnShowRecord)
    ON_MESSAGE(WM_QV_DATAREPLACED, OnDataReplaced)
    ON_MESSAGE(ST_HINT_SECTIONS_CHANGED, OnSectionsChanged)
END_MESSAGE_MAP()

namespace {

// The first number is the grid column. Columns 2, 3 and 4 are named again in SetUpSupportGrid and
// FillNameChoices, so a column moved here has to be moved there too.
const StaticsGridColumn kSupportColumns[] = {
    {0, -1, 0, 1029, 4.6, SS_CELL_EDIT},
    {1, KOV_POSITION, 1052, 1054, 6.2, SS_CELL_EDIT},
    {2, KOV_TYPE, 1040, 1042, 13.3, SS_CELL_COMBOBOX},
    {3, KOV_COLUMN_BELOW, 1096, 1098, 6.2, SS_CELL_COMBOBOX},
    {4, KOV_COLUMN_ABOVE, 1100, 1102, 6.2, SS_CELL_COMBOBOX},
    {5, KOV_WIDTH, 1056, 1058, 6.2, SS_CELL_EDIT},
    {6, KOV_OFFSET, 1060, 1062, 7.0, SS_CELL_EDIT},
};

const StaticsGridColumn kSpanColumns[] = {
    {0, -1, 0, 1034, 3.27, SS_CELL_EDIT},
    {1, SKI_LENGTH, 1036, 1038, 6.54, SS_CELL_EDIT},
    {2, SKI_AXIS_DISTANCE, 1084, 1086, 6.54, SS_CELL_EDIT},
    {3, SKI_SECTION_NAME, 1080, 1082, 8.17, SS_CELL_COMBOBOX},
    {4, SKI_SECTION_KIND, 1068, 1070, 8.17, SS_CELL_COMBOBOX},
};

// The support types offered; a spring (2) is not.
constexpr int kSupportTypes[] = {ST_CANTILEVER_END, ST_FREE,  ST_COLUMN_BELOW,
                                 ST_COLUMN_ABOVE,   ST_COLUMN_BOTH, ST_FIXED};
constexpr int kColumnBelowColumn = 3;
constexpr int kColumnAboveColumn = 4;
// Must match the SKI_SECTION_KIND row of kSpanColumns.
constexpr int kSectionKindColumn = 4;
// Without a design model the support grid shows the first four columns.
constexpr long kStaticsSupportColumns = 4;

// Lets the column take typed names.
void TypedNames(CSpreadControl& grid, int column)
{
    // The sheet applies a property to its current cell or block. Row -1 makes that the whole
    // column, and the old position is put back so that the user's active setting is not disturbed.
    const long oldColumn = grid.GetCol();
    const long oldRow = grid.GetRow();
    grid.SetCol(column);
    grid.SetRow(-1);
    grid.SetBoolProperty(SSP_COMBOEDITABLE, TRUE);
    grid.SetCol(oldColumn);
    grid.SetRow(oldRow);
    grid.SetColNoCharCheck(column, TRUE);
}

} // namespace

CKnuteOpplKBAlfaView::CKnuteOpplKBAlfaView() : CVrkAlfaFormView(IDD_BJ_MAIN_GEOMETRY)
{
    SetHelpId(HID_BJ_MAIN_GEOMETRY);
    SetDrawingInfo(new CHovedGeomTegneInfo);
    SetDrawingTitleId(IDS_BJ_HELP_MAIN_GEOMETRY);
}

// The two grids need classes of their own; another id gets null from here.
CSpreadControl* CKnuteOpplKBAlfaView::CreateGridObject(int id)
{
    if (id == IDC_BJ_SUPPORT_GRID)
        return new CKnuteOpplKBSpreadControl;
    if (id == IDC_BJ_SPAN_GRID)
        return new CStavKBSpreadControl;
    return nullptr;
}

CSpreadControl* CKnuteOpplKBAlfaView::GetSupportGrid() const
{
    // The cast gives null both for a control that is not found and for one of another class, so
    // callers test the result.
    return dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(IDC_BJ_SUPPORT_GRID));
}

CSpreadControl* CKnuteOpplKBAlfaView::GetSpanGrid() const
{
    return dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(IDC_BJ_SPAN_GRID));
}

void CKnuteOpplKBAlfaView::UpdateForm()
{
    CStatBjelkQvRec* run = ViewRun(this);
    // A second pass would add the type and kind choices again. The flag is set only once a run is
    // found, so a call that comes before there is one leaves the set-up to a later call.
    if (!run || m_bSetUp)
        return;
    m_bSetUp = true;
    // The layouts get their run before a grid or the form data is handed one of them.
    m_supports.SetMainSource(run);
    m_spans.SetMainSource(run);
    m_columnNames.SetMainSource(run);
    m_sectionNames.SetMainSource(run);
    if (CSpreadControl* grid = GetSupportGrid())
        SetUpSupportGrid(*grid, run->HasDesignModel() != 0);
    if (CSpreadControl* grid = GetSpanGrid())
        SetUpSpanGrid(*grid);
    FillNameChoices();
    // The name lists reach the grids, whose view then offers the names
    // again.
    m_formData.BindSpreadInfo(IDC_BJ_SUPPORT_GRID, &m_columnNames, 0);
    m_formData.BindSpreadInfo(IDC_BJ_SPAN_GRID, &m_sectionNames, 0);
}

void CKnuteOpplKBAlfaView::SetUpSupportGrid(CSpreadControl& grid, bool designModel)
{
    grid.SetLineEditing(FALSE);
    // The limit does not count the header column 0: four keeps position, type and the two column
    // names (1 to 4), while width and deviation (5 and 6) drop out.
    if (!designModel)
        grid.SetMaxCols(kStaticsSupportColumns);
    SetUpStaticsGrid(grid, &m_supports, kSupportColumns, BJ_HEADER_HEIGHT);
    // The text id is the base plus the type's own value, not its place in the array, so the
    // strings must follow the numbering of the ST_ values.
    for (const int type : kSupportTypes)
        grid.AddColChoice(2, type, IDS_ST_SUPPORT_TYPE + static_cast<UINT>(type));
    grid.ApplyColChoices(2);
    TypedNames(grid, kColumnBelowColumn);
    TypedNames(grid, kColumnAboveColumn);
}

void CKnuteOpplKBAlfaView::SetUpSpanGrid(CSpreadControl& grid)
{
    SetUpStaticsGrid(grid, &m_spans, kSpanColumns, BJ_SPAN_HEADER_HEIGHT);
    TypedNames(grid, CStavKBSpreadControl::kSectionColumn);
    // The kinds on offer come from the run, as pairs of stored value and text id.
    if (const CStatBjelkQvRec* run = ViewRun(this)) {
        for (const auto& [kind, textId] : run->GetSectionKindChoices())
            grid.AddColChoice(kSectionKindColumn, kind, textId);
    }
    grid.ApplyColChoices(kSectionKindColumn);
}

void CKnuteOpplKBAlfaView::FillNameChoices()
{
    const CStatBjelkQvRec* run = ViewRun(this);
    if (!run)
        return;
    if (CSpreadControl* grid = GetSupportGrid()) {
        // Both support columns choose from the same list of column geometries.
        FillRecordChoices(*grid, kColumnBelowColumn, run->GetColumns(), SO_NAME);
        FillRecordChoices(*grid, kColumnAboveColumn, run->GetColumns(), SO_NAME);
    }
    if (CSpreadControl* grid = GetSpanGrid())
        FillRecordChoices(*grid, CStavKBSpreadControl::kSectionColumn, run->GetSectionGeometries(), TG_NAME);
}

int CKnuteOpplKBAlfaView::OnBoundListChanged(CQvRecordList* list, CSpreadControl* grid)
{
    const CStatBjelkQvRec* run = ViewRun(this);
    // A change in a list other than these two returns 0 and refills nothing.
    if (!run || !grid || (list != run->GetColumns() && list != run->GetSectionGeometries()))
        return 0;
    // The names are refilled in both grids, but only the grid passed in is updated here.
    FillNameChoices();
    grid->UpdateSheet();
    return 1;
}

void CKnuteOpplKBAlfaView::Reload()
{
    // The choices come first, so that the controls show their values with the new names already on
    // offer.
    FillNameChoices();
    m_formData.BroadcastUpdate();
}

void CKnuteOpplKBAlfaView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // The same number arrives here as a view hint and in OnSectionsChanged as a window message.
    // This hint is dealt with in full and does not go on to the base.
    if (lHint == ST_HINT_SECTIONS_CHANGED) {
        Reload();
        return;
    }
    CVrkAlfaFormView::OnUpdate(pSender, lHint, pHint);
}

LRESULT CKnuteOpplKBAlfaView::OnSectionsChanged(WPARAM, LPARAM)
{
    Reload();
    return 0;
}

LRESULT CKnuteOpplKBAlfaView::OnDataReplaced(WPARAM, LPARAM lParam)
{
    // Only a section geometry causes a reload; null or an object of another class fails the cast.
    if (dynamic_cast<CTGeomQvRec*>(reinterpret_cast<CObject*>(lParam)))
        Reload();
    return 0;
}

LRESULT CKnuteOpplKBAlfaView::OnShowRecord(WPARAM wParam, LPARAM)
{
    auto* record = reinterpret_cast<CQvRecord*>(wParam);
    // No record to show is answered with 1, as a successful selection is.
    if (!record)
        return 1;
    const CStatBjelkQvRec* run = ViewRun(this);
    if (!run)
        return 0;
    // The list that owns the record picks the grid: a node goes to the supports, a span to the
    // spans. A record from elsewhere finds no grid and gives 0.
    CSpreadControl* grid = record->GetOwnerList() == run->GetNodes()   ? GetSupportGrid()
                           : record->GetOwnerList() == run->GetSpans() ? GetSpanGrid()
                                                                       : nullptr;
    return grid && grid->SelectRecord(record) ? 1 : 0;
}
