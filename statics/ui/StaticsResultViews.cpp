/*
 * Shows the results of a beam calculation in four forms: the section-force summary of the spans,
 * the section forces of one span, the displacements and the support forces. A selection in the
 * tree arrives in SetChangeView, which works out a result set, either one combination or the
 * extremes of a kind, and hands it to Show. UpdateForm does the same with a default set while
 * nothing has been shown. Show passes the set to the layout, sets the grid up on its first run,
 * writes the title and broadcasts the update. The navigation commands try the workspace's tree
 * first, and stepping falls back on Show.
 */
#include "statics/ui/StaticsResultViews.h"

#include "framework/model/CQvRecordList.h"
#include "framework/model/QvCommandIds.h"
#include "platform/app/CCmdUI.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "statics/model/CFeltKreftQvRec.h"
#include "statics/model/CKombQvRec.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/StaticsListTypes.h"
#include "statics/ui/CStatBjelk3WaySplitter.h"
#include "statics/ui/StaticsDrawingInfos.h"
#include "statics/ui/StaticsGridSetup.h"
#include "statics/ui/StaticsTableIds.h"
#include "statics/ui/StaticsViewSupport.h"

IMPLEMENT_DYNAMIC(CTBasKBListAlfaView, CObjectListView)
IMPLEMENT_DYNAMIC(CTBasKBSnittAlfaView, CObjectItemView)
IMPLEMENT_DYNAMIC(CNodeListControlFeltKreft, CNodeListControlStatic)
IMPLEMENT_DYNCREATE(CFeltKreftKBAlfaView, CTBasKBListAlfaView)
IMPLEMENT_DYNCREATE(CTKombKBSnittAlfaView, CTBasKBSnittAlfaView)
IMPLEMENT_DYNCREATE(CForskyFeltKBAlfaView, CVrkAlfaFormView)
IMPLEMENT_DYNCREATE(COpplKKreftKBAlfaView, CVrkAlfaFormView)

namespace {

// No combination of either kind: no result set to show.
constexpr int kNoResults = -2;
// The places of a combination: its section forces; of the spans: the
// summary of the extremes; of the combinations: their results.
constexpr int kCombinationForces = 3;
constexpr int kSpansSummary = 1;
constexpr int kCombinationResults = 1;
// The place of the support nodes' serviceability results.
constexpr int kSlsSupportPlace = 2;
constexpr double kResultWidth = 6.54;

// The layout columns do not follow the grid's order: grid columns 3 and 4 show layout columns 4
// and 3, and grid columns 5 and 6 show 6 and 5. Layout column 0 has no grid column.
const StaticsGridColumn kSpanForceColumns[] = {
    {0, -1, 0, 1422, 3.27, SS_CELL_STATICTEXT},
    {1, 1, 1424, 1426, kResultWidth, SS_CELL_STATICTEXT},
    {2, 2, 1428, 1430, kResultWidth, SS_CELL_STATICTEXT},
    {3, 4, 1432, 1434, kResultWidth, SS_CELL_STATICTEXT},
    {4, 3, 1436, 1438, kResultWidth, SS_CELL_STATICTEXT},
    {5, 6, 1440, 1442, kResultWidth, SS_CELL_STATICTEXT},
    {6, 5, 1444, 1446, kResultWidth, SS_CELL_STATICTEXT},
    {7, 7, 1448, 1450, 7.76, SS_CELL_STATICTEXT},
};

// The row headers get no text and a width of 0. From there on the layout column is the grid column
// less one.
const StaticsGridColumn kStationColumns[] = {
    {0, -1, 0, 0, 0.0, SS_CELL_STATICTEXT},
    {1, 0, 1490, 1492, kResultWidth, SS_CELL_STATICTEXT},
    {2, 1, 1494, 1496, kResultWidth, SS_CELL_STATICTEXT},
    {3, 2, 1498, 1500, kResultWidth, SS_CELL_STATICTEXT},
    {4, 3, 1502, 1504, kResultWidth, SS_CELL_STATICTEXT},
    {5, 4, 1506, 1508, kResultWidth, SS_CELL_STATICTEXT},
    {6, 5, 1510, 1512, kResultWidth, SS_CELL_STATICTEXT},
    {7, 6, 1514, 1516, kResultWidth, SS_CELL_STATICTEXT},
    {8, 7, 1518, 1520, kResultWidth, SS_CELL_STATICTEXT},
    {9, 8, 1522, 1524, kResultWidth, SS_CELL_STATICTEXT},
};

const StaticsGridColumn kDisplacementColumns[] = {
    {0, -1, 0, 1258, 3.27, SS_CELL_STATICTEXT},
    {1, 0, 1260, 1262, kResultWidth, SS_CELL_STATICTEXT},
    {2, 1, 1264, 1266, kResultWidth, SS_CELL_STATICTEXT},
    {3, 2, 1268, 1270, kResultWidth, SS_CELL_STATICTEXT},
};

constexpr double kSupportWidth = 5.52;
// Two groups of three change places: grid columns 7 to 9 show layout columns 9 to 11, and grid
// columns 10 to 12 show 6 to 8. A change in the layout's column order has to be followed here by
// hand.
const StaticsGridColumn kSupportForceColumns[] = {
    {0, -1, 0, 1322, 4.09, SS_CELL_STATICTEXT},
    {1, 0, 1332, 1334, kSupportWidth, SS_CELL_STATICTEXT},
    {2, 1, 1336, 1338, kSupportWidth, SS_CELL_STATICTEXT},
    {3, 2, 1340, 1342, kSupportWidth, SS_CELL_STATICTEXT},
    {4, 3, 1344, 1346, kSupportWidth, SS_CELL_STATICTEXT},
    {5, 4, 1348, 1350, kSupportWidth, SS_CELL_STATICTEXT},
    {6, 5, 1352, 1354, kSupportWidth, SS_CELL_STATICTEXT},
    {7, 9, 1356, 1358, kSupportWidth, SS_CELL_STATICTEXT},
    {8, 10, 1360, 1362, kSupportWidth, SS_CELL_STATICTEXT},
    {9, 11, 1364, 1366, kSupportWidth, SS_CELL_STATICTEXT},
    {10, 6, 1368, 1370, kSupportWidth, SS_CELL_STATICTEXT},
    {11, 7, 1372, 1374, kSupportWidth, SS_CELL_STATICTEXT},
    {12, 8, 1376, 1378, kSupportWidth, SS_CELL_STATICTEXT},
};

// The extremes a table shows: of the ultimate combinations when there are
// any, else of the serviceability ones; none without either.
int ExtremesOf(const CStatBjelkQvRec* run)
{
    // A run with both kinds gives the ultimate set, and a null run gives kNoResults. That value is
    // for the callers to test: they replace it with a real set before they call Show.
    if (run && run->HasUlsCombinations())
        return ST_RESULT_ULS;
    if (run && run->HasSlsCombinations())
        return ST_RESULT_SLS;
    return kNoResults;
}

// The title of a result set: the combination's name or the extremes'.
CString TitleOf(int set, const CQvRecord* combination)
{
    // A missing combination gives an empty title, as does a set that is none of the three.
    if (set == ST_RESULT_COMBINATION)
        return combination ? combination->GetString(KB_NAME) : CString();
    if (set == ST_RESULT_ULS)
        return LoadStringText(IDS_BJ_ULS_EXTREMES);
    if (set == ST_RESULT_SLS)
        return LoadStringText(IDS_BJ_SLS_EXTREMES);
    return CString();
}

// The span's section forces of the combination (its list 124).
CQvRecord* SpanResultFor(CQvRecord* span, const CQvRecord* combination)
{
    // The answer is null when the record is no span, has no list of forces, or no combination is
    // given. Callers may pass that null straight to SelectPlace, which answers false for it.
    auto* bar = dynamic_cast<CStavQvElem*>(span);
    CQvRecordList* forces = bar ? bar->GetSpanForces() : nullptr;
    if (!forces || !combination)
        return nullptr;
    POSITION position = forces->GetHeadPosition();
    return forces->FindNextByRecordPtr(0, combination, position);
}

// The combination a place's source shows: the source itself, or the
// combination of a span's result.
CQvRecord* CombinationOf(CQvDataSource* source)
{
    // Null, for a null source too, tells the summary's SetChangeView to show the extremes instead.
    if (auto* combination = dynamic_cast<CKombQvRec*>(source))
        return combination;
    if (auto* result = dynamic_cast<CFeltKreftQvRec*>(source))
        return result->GetLink();
    return nullptr;
}

// The place's item in the workspace's tree selected; false without one.
BOOL SelectPlace(CView* view, CQvDataSource* source, int index)
{
    CStatBjelk3WaySplitter* workspace = ViewWorkspace(view);
    return workspace && source && workspace->SelectSourceInTree(source, index);
}

void SetUpResultGrid(CSpreadControl* grid, CQvSpreadInfo* layout, std::span<const StaticsGridColumn> columns)
{
    // The grid comes from a lookup or a cast that can give null.
    if (grid)
        SetUpStaticsGrid(*grid, layout, columns, BJ_HEADER_HEIGHT);
}

} // namespace

// The base of the result lists.

void CTBasKBListAlfaView::OnUpdateNavigation(CCmdUI* pCmdUI)
{
    // Previous, Edit and Next follow the current row of the bound list. Of 3 records, row 0 has
    // Edit and Next, and row 2 has Previous and Edit. With row -1 Edit is off, but Next is on as
    // long as the list holds a record.
    CQvRecordList* list = GetBoundList();
    if (!list) {
        pCmdUI->Enable(FALSE);
        return;
    }
    const int row = GetCurrentRow();
    const int count = list->GetCount();
    switch (pCmdUI->m_nID) {
    case ID_QV_NAV_PREVIOUS: pCmdUI->Enable(row > 0); break;
    case ID_QV_NAV_EDIT: pCmdUI->Enable(row >= 0 && row < count); break;
    case ID_QV_NAV_NEXT: pCmdUI->Enable(row < count - 1); break;
    default: pCmdUI->Enable(FALSE); break;
    }
}

// The base of one span's tables.

CTBasKBSnittAlfaView::CTBasKBSnittAlfaView(UINT nIDTemplate) : CObjectItemView(nIDTemplate) {}

CQvRecord* CTBasKBSnittAlfaView::GetSpan() const
{
    // The span is the one Show last put into m_span, so this is null while the form stands empty.
    return dynamic_cast<CQvRecord*>(m_span.GetSource());
}

void CTBasKBSnittAlfaView::OnUpdateNavigation(CCmdUI* pCmdUI)
{
    // The neighbours are those in the span's owner list. Without a span or such a list there is
    // nowhere to step, and the commands are all disabled.
    CQvRecord* span = GetSpan();
    const CQvRecordList* spans = span ? span->GetOwnerList() : nullptr;
    if (!spans) {
        pCmdUI->Enable(FALSE);
        return;
    }
    // Of 3 spans, index 0 has a next one only, index 1 both neighbours, and index 2 a previous one
    // only.
    const int index = spans->IndexOf(span);
    switch (pCmdUI->m_nID) {
    case ID_QV_NAV_PREVIOUS: pCmdUI->Enable(index > 0); break;
    case ID_QV_NAV_OVERVIEW: pCmdUI->Enable(m_nResultSet == ST_RESULT_ULS || m_pCombination != nullptr); break;
    case ID_QV_NAV_NEXT: pCmdUI->Enable(index < spans->GetCount() - 1); break;
    default: pCmdUI->Enable(FALSE); break;
    }
}

// The summary's grid.

void CNodeListControlFeltKreft::OnSheetDblClick(long, long row)
{
    CQvSpreadInfo* layout = GetSpreadInfo();
    auto* frame = DynamicDowncast<C3WaySplitterFrame>(GetParentFrame());
    // Row 0 is the header, so grid row 2 stands for record 1 in both lookups below.
    if (row <= 0 || !layout || !frame)
        return;
    // The span's results of the combination shown, else the span itself.
    CQvRecord* result = layout->RecordAt(1, static_cast<int>(row) - 1);
    // A result that the tree cannot select does not end the search; the span itself is tried next,
    // at the same place.
    if (result && frame->SelectSourceInTree(result, GetChangeViewIndex()))
        return;
    if (CQvRecord* span = layout->RecordAt(0, static_cast<int>(row) - 1))
        frame->SelectSourceInTree(span, GetChangeViewIndex());
}

// The section-force summary.

CFeltKreftKBAlfaView::CFeltKreftKBAlfaView() : CTBasKBListAlfaView(IDD_BJ_SPAN_FORCES)
{
    SetHelpId(HID_BJ_SPAN_FORCES);
    SetDrawingInfo(new CKrefterTegneInfo);
    SetDrawingTitleId(IDS_BJ_HELP_SPAN_FORCES);
}

CWnd* CFeltKreftKBAlfaView::GetGrid()
{
    // GetDlgItem needs a window, so before the view has one the answer is null.
    return GetSafeHwnd() ? GetDlgItem(IDC_BJ_SPAN_FORCE_GRID) : nullptr;
}

CSpreadControl* CFeltKreftKBAlfaView::CreateGridObject(int id)
{
    return id == IDC_BJ_SPAN_FORCE_GRID ? new CNodeListControlFeltKreft : nullptr;
}

void CFeltKreftKBAlfaView::OnInitialUpdate()
{
    CTBasKBListAlfaView::OnInitialUpdate();
    StretchGridWithView(*this, DynamicDowncast<CSpreadControl>(GetGrid()));
}

void CFeltKreftKBAlfaView::UpdateForm()
{
    // Show sets the flag, so a refresh after a selection in the tree does not replace the chosen
    // combination with the extremes.
    if (!m_bSetUp) {
        const int set = ExtremesOf(ViewRun(this));
        // With no combinations the set passed on is the ultimate one; Show checks for that case
        // and leaves the title empty.
        Show(set == kNoResults ? ST_RESULT_ULS : set, nullptr);
    }
}

int CFeltKreftKBAlfaView::SetChangeView(CQvDataSource* source)
{
    // A combination and a span's result of a combination both lead here to that combination's
    // summary. Other sources go on to the extremes.
    if (CQvRecord* combination = CombinationOf(source)) {
        Show(ST_RESULT_COMBINATION, combination);
        return 1;
    }
    const int set = ExtremesOf(ViewRun(this));
    Show(set == kNoResults ? ST_RESULT_ULS : set, nullptr);
    if (set == kNoResults)
        SetDlgItemText(IDC_BJ_RESULT_TITLE, "");
    return 1;
}

void CFeltKreftKBAlfaView::Show(int set, CQvRecord* combination)
{
    CStatBjelkQvRec* run = ViewRun(this);
    // Without a run nothing is recorded and m_bSetUp stays false, so the next UpdateForm tries
    // again.
    if (!run)
        return;
    // The pointer is kept for a combination set alone. The navigation relies on this: a non-null
    // m_pCombination means that one combination is on show, null that the extremes are.
    m_pCombination = set == ST_RESULT_COMBINATION ? combination : nullptr;
    m_layout.SetResultSet(set, combination);
    // The run and the columns stay the same for the life of the view, so later calls change just
    // the result set.
    if (!m_bSetUp) {
        m_bSetUp = true;
        m_layout.SetMainSource(run);
        SetUpResultGrid(DynamicDowncast<CSpreadControl>(GetGrid()), &m_layout, kSpanForceColumns);
    }
    // The callers turn "no results" into the ultimate set, so the set alone cannot tell the two
    // apart. Asking ExtremesOf again keeps the title from announcing extremes that do not exist.
    const bool none = set != ST_RESULT_COMBINATION && ExtremesOf(run) == kNoResults;
    SetDlgItemText(IDC_BJ_RESULT_TITLE, none ? CString() : TitleOf(set, combination));
    // The broadcast comes last, so that the controls read the new result set and not the one
    // before.
    m_formData.BroadcastUpdate();
}

void CFeltKreftKBAlfaView::OnUpdateNavigation(CCmdUI* pCmdUI)
{
    const CStatBjelkQvRec* run = ViewRun(this);
    const CQvRecordList* combinations = run ? run->GetCombinations() : nullptr;
    // The bar has two meanings. With a combination on show it steps through the run's
    // combinations; with the extremes the base's rules for the rows of the list apply.
    if (!m_pCombination || !combinations) {
        CTBasKBListAlfaView::OnUpdateNavigation(pCmdUI);
        return;
    }
    const int index = combinations->IndexOf(m_pCombination);
    switch (pCmdUI->m_nID) {
    case ID_QV_NAV_PREVIOUS: pCmdUI->Enable(index > 0); break;
    case ID_QV_NAV_OVERVIEW:
    case ID_QV_NAV_EDIT: pCmdUI->Enable(TRUE); break;
    // The test for 0 or more matters: an index of -1 for a combination outside the list would pass
    // the second comparison and enable Next.
    case ID_QV_NAV_NEXT: pCmdUI->Enable(index >= 0 && index < combinations->GetCount() - 1); break;
    default: pCmdUI->Enable(FALSE); break;
    }
}

void CFeltKreftKBAlfaView::OnOverview()
{
    CStatBjelkQvRec* run = ViewRun(this);
    // The way back from one combination is the list of them, at its place as results. The extremes
    // have no such list, so nothing happens for them.
    if (m_pCombination && run)
        SelectPlace(this, run->GetCombinations(), kCombinationResults);
}

void CFeltKreftKBAlfaView::SelectCombination(int step)
{
    CStatBjelkQvRec* run = ViewRun(this);
    CQvRecordList* combinations = run ? run->GetCombinations() : nullptr;
    if (!combinations)
        return;
    // The step is -1 or 1. At either end the sum falls outside the list, such as 0 - 1 = -1, and
    // the view stays as it is.
    const int index = combinations->IndexOf(m_pCombination) + step;
    if (index < 0 || index >= combinations->GetCount())
        return;
    // The same place of the next combination; before its item was opened,
    // its item among the combinations' results, which leads on to its
    // section forces; else here.
    CQvRecord* next = combinations->GetAt(index);
    if (SelectPlace(this, next, GetChangeViewIndex()))
        return;
    SelectPlace(this, next, kCombinationResults);
    // The pointer is read after the selection above. If that selection has already brought the
    // next combination into this view, it is not shown a second time.
    if (m_pCombination != next)
        Show(ST_RESULT_COMBINATION, next);
}

void CFeltKreftKBAlfaView::OnPrevious()
{
    // This has to branch on the same pointer as OnUpdateNavigation, or a button enabled for the
    // combinations would move among the rows.
    if (m_pCombination)
        SelectCombination(-1);
    else
        CTBasKBListAlfaView::OnPrevious();
}

void CFeltKreftKBAlfaView::OnNext()
{
    if (m_pCombination)
        SelectCombination(1);
    else
        CTBasKBListAlfaView::OnNext();
}

void CFeltKreftKBAlfaView::OnEdit()
{
    // The current row is used as an index into the run's spans, so the summary must list the spans
    // in the run's order.
    OpenSpan(GetCurrentRow());
}

BOOL CFeltKreftKBAlfaView::OpenSpan(int index)
{
    CStatBjelkQvRec* run = ViewRun(this);
    CQvRecord* span = run ? run->GetSpans()->GetAt(index) : nullptr;
    if (!span)
        return FALSE;
    // With a combination on show the place to open is the span's result of it, otherwise the span,
    // which shows the extremes. If the span has no such result the pointer is null and the answer
    // is false.
    CQvRecord* shown = m_pCombination ? SpanResultFor(span, m_pCombination) : span;
    return SelectPlace(this, shown, 0);
}

// The section forces of one span.

CTKombKBSnittAlfaView::CTKombKBSnittAlfaView() : CTBasKBSnittAlfaView(IDD_BJ_SPAN_SECTIONS)
{
    SetHelpId(HID_BJ_SPAN_SECTIONS);
    SetDrawingInfo(new CKrefterTegneInfo);
    SetDrawingTitleId(IDS_BJ_HELP_SPAN_SECTIONS);
}

CSpreadControl* CTKombKBSnittAlfaView::GetStationGrid() const
{
    return dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(IDC_BJ_SECTION_FORCE_GRID));
}

void CTKombKBSnittAlfaView::OnInitialUpdate()
{
    CTBasKBSnittAlfaView::OnInitialUpdate();
    StretchGridWithView(*this, GetStationGrid());
}

void CTKombKBSnittAlfaView::UpdateForm()
{
    // The first span is the default, and only until something has been shown.
    if (!m_bSetUp)
        ShowSpan(0);
}

void CTKombKBSnittAlfaView::ShowSpan(int index)
{
    CStatBjelkQvRec* run = ViewRun(this);
    const int set = ExtremesOf(run);
    // Without any combinations the span is left null. Show still runs then and sets up the
    // columns, but the form stands empty.
    CQvRecord* span = run && set != kNoResults ? run->GetSpans()->GetAt(index) : nullptr;
    Show(span, set == kNoResults ? ST_RESULT_ULS : set, nullptr);
}

int CTKombKBSnittAlfaView::SetChangeView(CQvDataSource* source)
{
    // A span's result carries both halves of what is shown: its parent record is the span and its
    // link the combination.
    if (auto* result = dynamic_cast<CFeltKreftQvRec*>(source)) {
        Show(result->GetParentRecord(), ST_RESULT_COMBINATION, result->GetLink());
        return 1;
    }
    auto* span = dynamic_cast<CStavQvElem*>(source);
    // A source that is neither a result nor a span is refused with 0 and the form keeps what it
    // shows.
    if (!span)
        return 0;
    const int set = ExtremesOf(ViewRun(this));
    // A span without results is replaced by null, so that its number, length and title are not
    // shown beside an empty table.
    Show(set == kNoResults ? nullptr : span, set == kNoResults ? ST_RESULT_ULS : set, nullptr);
    return 1;
}

void CTKombKBSnittAlfaView::Show(CQvRecord* span, int set, CQvRecord* combination)
{
    m_nResultSet = set;
    m_pCombination = set == ST_RESULT_COMBINATION ? combination : nullptr;
    m_layout.SetResultSet(set, combination);
    // The layout feeds the table of stations, while m_span feeds the length's edit and GetSpan.
    // Both must get the same span, or Previous and Next would count from another span than the one
    // in the table.
    m_layout.SetMainSource(span);
    m_span.SetMainSource(span);
    m_span.SetSource(span);
    if (!m_bSetUp) {
        m_bSetUp = true;
        m_span.SetColumn(0, SB_LENGTH);
        SetUpResultGrid(GetStationGrid(), &m_layout, kStationColumns);
    }
    // The length's edit is bound once there is a span to show.
    if (!m_bSpanBound && span) {
        // This flag is separate from m_bSetUp because the first Show may come without a span, and
        // the binding then has to wait for a later one.
        m_bSpanBound = true;
        m_formData.BindSpreadInfo(IDC_BJ_SPAN_LENGTH, &m_span, 0);
    }
    // Spans are numbered from 1 on the form: index 0 reads "1". Without a span the number is
    // cleared, as is the title below.
    const CQvRecordList* spans = span ? span->GetOwnerList() : nullptr;
    CString number;
    if (spans)
        number.Format("%d", spans->IndexOf(span) + 1);
    SetDlgItemText(IDC_BJ_SPAN_NUMBER, number);
    SetDlgItemText(IDC_BJ_RESULT_TITLE, span ? TitleOf(set, combination) : CString());
    m_formData.BroadcastUpdate();
}

void CTKombKBSnittAlfaView::SelectSpan(int step)
{
    CQvRecord* span = GetSpan();
    CQvRecordList* spans = span ? span->GetOwnerList() : nullptr;
    // A missing list gives -1, so the test below stops that case together with a step past either
    // end.
    const int index = spans ? spans->IndexOf(span) + step : -1;
    if (!spans || index < 0 || index >= spans->GetCount())
        return;
    CQvRecord* next = spans->GetAt(index);
    // For a combination the tree's place belongs to the next span's result of it. Where there is
    // none, SelectPlace answers false and Show puts the next span up with the same set and
    // combination. A change view index below 0 counts as place 0.
    CQvRecord* place = m_pCombination ? SpanResultFor(next, m_pCombination) : next;
    // Through the tree where it shows the place; else here.
    if (!SelectPlace(this, place, GetChangeViewIndex() >= 0 ? GetChangeViewIndex() : 0))
        Show(next, m_nResultSet, m_pCombination);
}

void CTKombKBSnittAlfaView::OnPrevious()
{
    SelectSpan(-1);
}

void CTKombKBSnittAlfaView::OnNext()
{
    SelectSpan(1);
}

void CTKombKBSnittAlfaView::OnOverview()
{
    CStatBjelkQvRec* run = ViewRun(this);
    // A combination leads back to its own section forces, place 3, and the extremes to the summary
    // of the spans, place 1.
    if (m_pCombination)
        SelectPlace(this, m_pCombination, kCombinationForces);
    else if (run)
        SelectPlace(this, run->GetSpans(), kSpansSummary);
}

// The displacements.

CForskyFeltKBAlfaView::CForskyFeltKBAlfaView() : CVrkAlfaFormView(IDD_BJ_DISPLACEMENTS)
{
    SetHelpId(HID_BJ_DISPLACEMENTS);
    SetDrawingInfo(new CForskyvningerTegneInfo);
    SetDrawingTitleId(IDS_BJ_HELP_DISPLACEMENTS);
}

void CForskyFeltKBAlfaView::OnInitialUpdate()
{
    CVrkAlfaFormView::OnInitialUpdate();
    StretchGridWithView(*this, dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(IDC_BJ_DISPLACEMENT_GRID)));
}

void CForskyFeltKBAlfaView::UpdateForm()
{
    // The displacements start from the serviceability extremes without asking ExtremesOf, unlike
    // the views of forces, which prefer the ultimate ones.
    if (!m_bSetUp)
        Show(ST_RESULT_SLS, nullptr);
}

int CForskyFeltKBAlfaView::SetChangeView(CQvDataSource* source)
{
    // Any source but a combination, null included, gives the serviceability extremes.
    if (auto* combination = dynamic_cast<CKombQvRec*>(source))
        Show(ST_RESULT_COMBINATION, combination);
    else
        Show(ST_RESULT_SLS, nullptr);
    return 1;
}

void CForskyFeltKBAlfaView::Show(int set, CQvRecord* combination)
{
    CStatBjelkQvRec* run = ViewRun(this);
    // Leaving before m_bSetUp is set lets a later UpdateForm try again once there is a run.
    if (!run)
        return;
    // The set goes to the layout on each call, the run and the columns on the first one only.
    m_layout.SetResultSet(set, combination);
    if (!m_bSetUp) {
        m_bSetUp = true;
        m_layout.SetMainSource(run);
        SetUpResultGrid(dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(IDC_BJ_DISPLACEMENT_GRID)),
                        &m_layout, kDisplacementColumns);
    }
    SetDlgItemText(IDC_BJ_RESULT_TITLE, TitleOf(set, combination));
    m_formData.BroadcastUpdate();
}

// The support forces.

COpplKKreftKBAlfaView::COpplKKreftKBAlfaView() : CVrkAlfaFormView(IDD_BJ_SUPPORT_FORCES)
{
    SetHelpId(HID_BJ_SUPPORT_FORCES);
    SetDrawingInfo(new COpplKrefterTegneInfo);
    SetDrawingTitleId(IDS_BJ_HELP_SUPPORT_FORCES);
}

void COpplKKreftKBAlfaView::OnInitialUpdate()
{
    CVrkAlfaFormView::OnInitialUpdate();
    StretchGridWithView(*this, dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(IDC_BJ_SUPPORT_FORCE_GRID)));
}

void COpplKKreftKBAlfaView::UpdateForm()
{
    if (!m_bSetUp) {
        // Before any selection the ultimate extremes are preferred, and the serviceability ones
        // are shown if they are all there is.
        const int set = ExtremesOf(ViewRun(this));
        Show(set == kNoResults ? ST_RESULT_ULS : set, nullptr);
    }
}

int COpplKKreftKBAlfaView::SetChangeView(CQvDataSource* source)
{
    const CStatBjelkQvRec* run = ViewRun(this);
    // Both kinds are asked for separately, because ExtremesOf would hide the serviceability
    // combinations of a run that has ultimate ones as well.
    const bool uls = run && run->HasUlsCombinations();
    const bool sls = run && run->HasSlsCombinations();
    if (auto* combination = dynamic_cast<CKombQvRec*>(source)) {
        Show(ST_RESULT_COMBINATION, combination);
    } else if (GetChangeViewIndex() == kSlsSupportPlace) {
        // Place 2 prefers the serviceability extremes and the other places the ultimate ones, and
        // each takes the other kind if its own is missing. A run with ultimate combinations alone
        // shows those at place 2 too; a run with neither gets the serviceability set at every
        // place.
        Show(sls || !uls ? ST_RESULT_SLS : ST_RESULT_ULS, nullptr);
    } else {
        Show(uls ? ST_RESULT_ULS : ST_RESULT_SLS, nullptr);
    }
    return 1;
}

void COpplKKreftKBAlfaView::Show(int set, CQvRecord* combination)
{
    CStatBjelkQvRec* run = ViewRun(this);
    if (!run)
        return;
    m_layout.SetResultSet(set, combination);
    // A selection in the tree may come before the first UpdateForm, so the setup belongs here,
    // where both paths meet.
    if (!m_bSetUp) {
        m_bSetUp = true;
        m_layout.SetMainSource(run);
        SetUpResultGrid(dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(IDC_BJ_SUPPORT_FORCE_GRID)),
                        &m_layout, kSupportForceColumns);
    }
    SetDlgItemText(IDC_BJ_RESULT_TITLE, TitleOf(set, combination));
    // Title and result set are in place by now, so the controls refresh once and agree with the
    // heading.
    m_formData.BroadcastUpdate();
}
