/*
 * Shows one load combination as a form with a grid of terms, once for input and once for
 * calculated results. SetChangeView and UpdateForm both lead to Bind, which points the layouts to
 * the record, sets up the controls the first time and then refreshes choices, grid and form. The
 * result view changes the grid object, the columns and the kind field through virtual functions,
 * while runtime class checks settle the smaller differences. Combinations and load cases come from
 * the problem of the run at the document's root.
 */
#include "programs/qvsoil/ui/CKombGeoAlfaView.h"

#include "framework/model/CQvRecordList.h"
#include "framework/model/QvCommandIds.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/C3WaySplitterFrame.h"
#include "framework/ui/CListComboBox.h"
#include "framework/ui/CNodeListControlStatic.h"
#include "framework/ui/CTegneInfo.h"
#include "platform/app/CCmdUI.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "programs/qvsoil/ui/InputViewResources.h"
#include "statics/model/CKombQvRec.h"
#include "statics/model/CLastQvRec.h"
#include "statics/ui/CKombKBAlfaView.h"
#include "statics/ui/StaticsGridSetup.h"
#include "statics/ui/StaticsViewSupport.h"

IMPLEMENT_DYNAMIC(CKombGeoSpreadControl, CSpreadControl)
IMPLEMENT_DYNCREATE(CKombGeoAlfaView, CObjectItemView)
IMPLEMENT_DYNCREATE(CKombGeoResultView, CKombGeoAlfaView)

BEGIN_MESSAGE_MAP(CKombGeoAlfaView, CObjectItemView)
    ON_MESSAGE(WM_QV_FOCUSFIRSTFIELD, OnFocusFirstField)
END_MESSAGE_MAP()

namespace {

constexpr int kCriterionColumn = 2;
constexpr int kMaxFactorColumn = 3;
constexpr int kMinFactorColumn = 4;
constexpr int kPsiColumn = 5;
constexpr double kHeaderHeight = 21.0;
// The list grid's static-text flags; off in the calculated terms' grid,
// whose factors may be changed.
constexpr int kListGridStaticFlags = 76;

// The grid's columns: load case, criterion, largest and smallest factor,
// psi; the cell types of the input view.
const StaticsGridColumn kTermColumns[] = {
    {0, -1, 0, 0, 3.27, SS_CELL_EDIT},
    {CKombGeoSpreadControl::kLoadCaseColumn, EKC_LOAD_CASE, 1556, 1558, 19.62, SS_CELL_COMBOBOX},
    {kCriterionColumn, EKC_CRITERION, 1560, 1562, 11.44, SS_CELL_COMBOBOX},
    {kMaxFactorColumn, EKC_MAX_FACTOR, 1568, 1570, 6.54, SS_CELL_COMBOBOX},
    {kMinFactorColumn, EKC_MIN_FACTOR, 1564, 1566, 6.54, SS_CELL_COMBOBOX},
    {kPsiColumn, EKC_PSI, 1572, 1574, 6.54, SS_CELL_COMBOBOX},
};

// The calculated terms' load case and criterion are shown, not chosen.
const StaticsGridColumn kResultColumns[] = {
    {0, -1, 0, 0, 3.27, SS_CELL_EDIT},
    {CKombGeoSpreadControl::kLoadCaseColumn, EKC_LOAD_CASE, 1556, 1558, 19.62, SS_CELL_STATICTEXT},
    {kCriterionColumn, EKC_CRITERION, 1560, 1562, 11.44, SS_CELL_STATICTEXT},
    {kMaxFactorColumn, EKC_MAX_FACTOR, 1568, 1570, 6.54, SS_CELL_COMBOBOX},
    {kMinFactorColumn, EKC_MIN_FACTOR, 1564, 1566, 6.54, SS_CELL_COMBOBOX},
    {kPsiColumn, EKC_PSI, 1572, 1574, 6.54, SS_CELL_COMBOBOX},
};

// The kinds the user may choose; kind 2 is not used here.
constexpr struct {
    // The kind is a value of its own, not a place in the table: from the third entry on they
    // differ, as entry 2 holds kind 3.
    int kind;
    UINT text;
} kKinds[] = {{0, 1583}, {1, 1584}, {3, 1586}, {4, 1587}};

CQvGeotekKjor* RunOf(CView* view)
{
    // A root of another type gives null, so the callers need no type check of their own.
    return dynamic_cast<CQvGeotekKjor*>(GetViewDocumentRoot(view));
}

CGeotekProblem* ProblemOf(CView* view)
{
    const CQvGeotekKjor* run = RunOf(view);
    return run ? run->GetProblem() : nullptr;
}

int RowsOf(const CQvSpreadInfo& layout)
{
    // A layout without a source counts as empty, which lets OnUpdateNavigation test for missing
    // and empty data in one comparison.
    const CQvDataSource* source = layout.GetSource();
    return source ? source->GetCount() : 0;
}

void SetCriteria(CSpreadControl& grid, bool apply)
{
    grid.AddColChoiceText(kCriterionColumn, 0, LoadStringText(IDS_GT_CRITERION_PERMANENT));
    grid.AddColChoiceText(kCriterionColumn, 1, LoadStringText(IDS_GT_CRITERION_VARIABLE));
    // The result view passes false: its criterion cells are static text, so the two texts are
    // registered without applying them as choices.
    if (apply)
        grid.ApplyColChoices(kCriterionColumn);
    grid.SetColNoCharCheck(kCriterionColumn, TRUE);
}

void SetFactorChoices(CSpreadControl& grid)
{
    // The largest and smallest factor share one set of choices; psi has its own set of reduction
    // factors.
    CKombKBAlfaView::FillLoadFactorChoices(grid, kMaxFactorColumn);
    CKombKBAlfaView::FillLoadFactorChoices(grid, kMinFactorColumn);
    CKombKBAlfaView::FillReductionFactorChoices(grid, kPsiColumn);
}

} // namespace

BOOL CKombGeoSpreadControl::HasRecordCell(int column, int row)
{
    // Grid rows count from 1 here, with row 0 outside the records: with three terms, rows 1 to 3
    // qualify and rows 0 and 4 do not.
    if (column == kLoadCaseColumn)
        return IsBound() && row >= 1 && row <= GetRecordCount();
    return CSpreadControl::HasRecordCell(column, row);
}

CKombGeoAlfaView::CKombGeoAlfaView() : CKombGeoAlfaView(IDD_COMBINATION, new CEnkKombGeoInfo)
{
    SetDrawingTitleId(static_cast<int>(IDS_GT_COMBINATION_HELP));
}

// The view takes ownership of the layout passed in; m_terms deletes it with the view.
CKombGeoAlfaView::CKombGeoAlfaView(UINT templateId, CEnkKombGeoInfo* terms)
    : CObjectItemView(templateId), m_terms(terms)
{
    RegisterInputViewResources();
    SetDrawingInfo(new CTegneInfo);
}

CSpreadControl* CKombGeoAlfaView::CreateGridObject(int id)
{
    return id == IDC_COMBINATION_GRID ? new CKombGeoSpreadControl : nullptr;
}

CSpreadControl* CKombGeoAlfaView::GetTermGrid() const
{
    return dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(IDC_COMBINATION_GRID));
}

CKombGeoRec* CKombGeoAlfaView::GetCombination() const
{
    return dynamic_cast<CKombGeoRec*>(m_combination.GetSource());
}

int CKombGeoAlfaView::SetChangeView(CQvDataSource* source)
{
    // A source of another type is refused with 0, and the combination shown stays bound.
    if (!dynamic_cast<CKombGeoRec*>(source))
        return 0;
    Bind(source);
    return 1;
}

void CKombGeoAlfaView::UpdateForm()
{
    // A combination already bound is kept, so this fallback to the first one in the list cannot
    // replace a choice made through SetChangeView.
    if (m_combination.GetSource())
        return;
    CGeotekProblem* problem = ProblemOf(this);
    CQvRecordList* combinations = problem ? problem->GetCombinations() : nullptr;
    if (combinations && combinations->GetCount() > 0)
        Bind(combinations->GetAt(0));
}

void CKombGeoAlfaView::Bind(CQvDataSource* source)
{
    // Null if the source is no combination. The layouts are still pointed to it, but the set-up
    // below waits for a real one.
    auto* combination = dynamic_cast<CKombGeoRec*>(source);
    CQvGeotekKjor* run = RunOf(this);
    m_terms->SetMainSource(run);
    m_terms->BindRecord(combination, !IsKindOf(RUNTIME_CLASS(CKombGeoResultView)));
    m_combination.BindRecord(run, combination);
    // The controls are bound once; afterwards the layouts only change
    // their record.
    if (!m_bSetUp && combination) {
        // Set before the set-up calls, so that a Bind arriving while they run does not start the
        // set-up again.
        m_bSetUp = true;
        CSpreadControl* grid = GetTermGrid();
        StretchGridWithView(*this, grid);
        if (grid)
            SetUpGrid(*grid);
        // The choices go in before the kind field is bound, so they are there when its value is
        // shown.
        SetUpKinds();
        m_formData.BindSpreadInfo(IDC_COMBINATION_NAME, &m_combination, 1);
        m_formData.BindSpreadInfo(IDC_COMBINATION_KIND, &m_combination, 0);
        // The load cases reach the grid, whose view then offers their
        // names again.
        m_loadCases.SetMainSource(run);
        if (grid)
            m_formData.BindSpreadInfo(IDC_COMBINATION_GRID, &m_loadCases, 0);
    }
    // Runs at each Bind, not just the first. The names go in before the sheet is reloaded, and the
    // form's other controls are refreshed last.
    FillLoadCaseChoices();
    if (CSpreadControl* grid = GetTermGrid())
        grid->ReloadSheet();
    m_formData.BroadcastUpdate();
}

void CKombGeoAlfaView::SetUpGrid(CSpreadControl& grid)
{
    // The columns come first, since the choices below are attached to them by column number.
    SetUpStaticsGrid(grid, m_terms.get(), kTermColumns, kHeaderHeight);
    SetCriteria(grid, true);
    SetFactorChoices(grid);
    grid.SetColNoCharCheck(CKombGeoSpreadControl::kLoadCaseColumn, TRUE);
}

void CKombGeoAlfaView::SetUpKinds()
{
    auto* kinds = dynamic_cast<CListComboBox*>(m_formData.FindControlById(IDC_COMBINATION_KIND));
    if (!kinds)
        return;
    for (const auto& kind : kKinds)
        kinds->AddChoice(kind.kind, LoadStringText(kind.text));
    // The mode is added to the options the combo box already has; a plain assignment would drop
    // those.
    kinds->SetOptions(static_cast<BYTE>(kinds->GetOptions() | QV_COMBO_INDEX_MODE));
}

void CKombGeoAlfaView::FillLoadCaseChoices()
{
    CGeotekProblem* problem = ProblemOf(this);
    CSpreadControl* grid = GetTermGrid();
    if (grid && problem && !IsKindOf(RUNTIME_CLASS(CKombGeoResultView)))
        FillRecordChoices(*grid, CKombGeoSpreadControl::kLoadCaseColumn, problem->GetLoadCases(), LCF_NAME);
}

int CKombGeoAlfaView::OnBoundListChanged(CQvRecordList* list, CSpreadControl* grid)
{
    CGeotekProblem* problem = ProblemOf(this);
    // Only the problem's own load case list concerns this view. A change in another list returns 0
    // and leaves the grid alone.
    if (!problem || !grid || list != problem->GetLoadCases())
        return 0;
    FillLoadCaseChoices();
    grid->UpdateSheet();
    return 1;
}

void CKombGeoAlfaView::OnOverview()
{
    CGeotekProblem* problem = ProblemOf(this);
    // Both views select the same list of combinations; the index tells the calculated ones (1)
    // from the input ones (0).
    const int index = IsKindOf(RUNTIME_CLASS(CKombGeoResultView)) ? 1 : 0;
    if (auto* frame = dynamic_cast<C3WaySplitterFrame*>(GetParentFrame()); frame && problem)
        frame->SelectListInTree(problem->GetCombinations(), index);
}

LRESULT CKombGeoAlfaView::OnFocusFirstField(WPARAM, LPARAM)
{
    // The focus moves just for a combination that still has its default name. The caret is
    // scrolled into view only if that succeeded, and the result is 0 either way.
    if (m_combination.HasDefaultName() &&
        FocusDefaultName(this, IDC_COMBINATION_NAME, GetCombination(), KB_NAME)) {
        if (CWnd* edit = GetDlgItem(IDC_COMBINATION_NAME))
            edit->SendMessage(EM_SCROLLCARET, 0, 0);
    }
    return 0;
}

CKombGeoResultView::CKombGeoResultView() : CKombGeoAlfaView(IDD_COMBINATION_RESULT, new CEnkKombResultInfo)
{
    SetDrawingTitleId(static_cast<int>(IDS_GT_COMBINATION_RESULT_HELP));
}

CSpreadControl* CKombGeoResultView::CreateGridObject(int id)
{
    // A read-only list grid of the calculated terms; its factor columns
    // take typing again once the grid is set up.
    return id == IDC_COMBINATION_GRID ? new CNodeListControlStatic : nullptr;
}

void CKombGeoResultView::OnInitialUpdate()
{
    CKombGeoAlfaView::OnInitialUpdate();
    // SetUpGrid turns line editing off too, but it runs only once a combination is bound. This
    // call covers a view that opens without one.
    if (CSpreadControl* grid = GetTermGrid())
        grid->SetLineEditing(FALSE);
}

int CKombGeoResultView::OnBoundListChanged(CQvRecordList*, CSpreadControl*)
{
    // The load case names are not choices in this grid, so a changed list leaves nothing to
    // refill.
    return 0;
}

void CKombGeoResultView::SetUpGrid(CSpreadControl& grid)
{
    // The static-text flags go off before the columns are set up, so that the factor columns can
    // take typing.
    grid.SetLongProperty(kListGridStaticFlags, 0);
    SetUpStaticsGrid(grid, m_terms.get(), kResultColumns, kHeaderHeight);
    SetCriteria(grid, false);
    SetFactorChoices(grid);
    grid.SetLineEditing(FALSE);
}

void CKombGeoResultView::SetUpKinds()
{
    // The kind shows as text in a read-only edit.
}

void CKombGeoResultView::OnUpdateNavigation(CCmdUI* pCmdUI)
{
    CKombGeoRec* combination = GetCombination();
    CQvRecordList* list = combination ? combination->GetOwnerList() : nullptr;
    const int terms = RowsOf(*m_terms);
    // Without an owner list or calculated terms the navigation commands are all off, the overview
    // included.
    if (!list || terms <= 0 || RowsOf(m_combination) <= 0) {
        pCmdUI->Enable(FALSE);
        return;
    }
    const int index = list->IndexOf(combination);
    const CSpreadControl* grid = GetTermGrid();
    bool enabled = false;
    switch (pCmdUI->m_nID) {
    // Previous stops at the first combination and next at the last: with four combinations, next
    // is on for index 0 to 2. An id not named here stays disabled.
    case ID_QV_NAV_PREVIOUS: enabled = index > 0; break;
    case ID_QV_NAV_OVERVIEW: enabled = true; break;
    // The active row counts from 0, unlike the rows in HasRecordCell, and must lie on a term.
    // OnEdit checks the same kind of range before it uses the row.
    case ID_QV_NAV_EDIT: enabled = grid && grid->GetActiveRowIndex() >= 0 && grid->GetActiveRowIndex() < terms; break;
    case ID_QV_NAV_NEXT: enabled = index < list->GetCount() - 1; break;
    default: break;
    }
    pCmdUI->Enable(enabled);
}

void CKombGeoResultView::OnOverview()
{
    // The base picks index 1 by the runtime class, so the calculated combinations are selected.
    CKombGeoAlfaView::OnOverview();
}

void CKombGeoResultView::OnEdit()
{
    const CSpreadControl* grid = GetTermGrid();
    CKombGeoRec* combination = GetCombination();
    CQvRecordList* terms = combination ? combination->GetCalculatedTerms() : nullptr;
    const int row = grid ? grid->GetActiveRowIndex() : -1;
    // The row is checked against the list itself, as it is -1 without a grid and may lie beyond
    // the last term.
    if (terms && row >= 0 && row < terms->GetCount())
        SelectInTree(terms->GetAt(row));
}
