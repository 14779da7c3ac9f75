/*
 * Shows one combination in a form, with its entries in a grid. SetChangeView or, when nothing is
 * bound yet, UpdateForm hands a combination to Bind, which points two layouts at the same record:
 * one for the name and kind, one for the grid's rows. Controls, columns and fixed choices are set
 * up at the first binding only, while the load cases' names are filled in at each binding and
 * again when their list changes.
 */
#include "statics/ui/CKombKBAlfaView.h"

#include "framework/model/CQvRecordList.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CListComboBox.h"
#include "framework/ui/CTegneInfo.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CLastQvRec.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/StaticsStrings.h"
#include "statics/ui/CKombKBSpreadControl.h"
#include "statics/ui/StaticsGridSetup.h"
#include "statics/ui/StaticsTableIds.h"
#include "statics/ui/StaticsUiResources.h"
#include "statics/ui/StaticsViewSupport.h"

IMPLEMENT_DYNCREATE(CKombKBAlfaView, CObjectItemView)

BEGIN_MESSAGE_MAP(CKombKBAlfaView, CObjectItemView)
    ON_MESSAGE(WM_QV_FOCUSFIRSTFIELD, OnFocusFirstField)
END_MESSAGE_MAP()

namespace {

constexpr int kCriterionColumn = 2;
constexpr int kMaxFactorColumn = 3;
constexpr int kMinFactorColumn = 4;
constexpr int kPsiColumn = 5;
// Without a design model the grid shows the load case, the criterion and
// the three factors.
constexpr long kStaticsColumns = 5;

// Columns 6 and 7 lie beyond kStaticsColumns and are therefore cut off without a design model; a
// column meant for both cases must come before them.
const StaticsGridColumn kEntryColumns[] = {
    {0, -1, 0, 0, 3.27, SS_CELL_EDIT},
    {CKombKBSpreadControl::kLoadCaseColumn, EK_LOAD_CASE, 1192, 1194, 19.62, SS_CELL_COMBOBOX},
    {kCriterionColumn, EK_CRITERION, 1196, 1198, 11.44, SS_CELL_COMBOBOX},
    {kMaxFactorColumn, EK_MAX_FACTOR, 1200, 1202, 6.54, SS_CELL_COMBOBOX},
    {kMinFactorColumn, EK_MIN_FACTOR, 1204, 1206, 6.54, SS_CELL_COMBOBOX},
    {kPsiColumn, EK_PSI, 1208, 1210, 6.54, SS_CELL_COMBOBOX},
    {6, EK_LONG_TERM, 1012, 1014, 6.54, SS_CELL_EDIT},
    {7, EK_CRACK_LOAD, 1016, 1018, 6.54, SS_CELL_EDIT},
};

const StaticsNumberChoice kFactors[] = {{0.0, 0}, {0.9, 1}, {1.0, 1}, {1.2, 1}, {1.35, 2}, {1.5, 1}};
const StaticsNumberChoice kPsiValues[] = {{0.4, 1}, {0.5, 1}, {0.6, 1}, {0.7, 1}, {0.9, 1}, {1.0, 1}};

struct CriterionText {
    int criterion;
    const char* text;
};

const CriterionText kCriteria[] = {
    {EK_PERMANENT, "Permanent"},
    {EK_VARIABLE_TOTAL, "Variabel total"},
    {EK_VARIABLE_SPANWISE, "Variabel feltvis"},
};

} // namespace

CKombKBAlfaView::CKombKBAlfaView() : CObjectItemView(IDD_BJ_COMBINATION)
{
    SetHelpId(HID_BJ_COMBINATION);
    SetDrawingInfo(new CTegneInfo);
    SetDrawingTitleId(IDS_BJ_HELP_COMBINATION);
}

CSpreadControl* CKombKBAlfaView::CreateGridObject(int id)
{
    // The entries' grid needs its own class so that its load case cells count as cells of the
    // entries' records; other ids get null.
    return id == IDC_BJ_TERM_GRID ? new CKombKBSpreadControl : nullptr;
}

CSpreadControl* CKombKBAlfaView::GetTermGrid() const
{
    return dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(IDC_BJ_TERM_GRID));
}

int CKombKBAlfaView::SetChangeView(CQvDataSource* source)
{
    // The cast also fails for a null source, so 0 is returned and the combination shown before
    // stays bound.
    if (!dynamic_cast<CKombKBRec*>(source))
        return 0;
    Bind(source);
    return 1;
}

void CKombKBAlfaView::UpdateForm()
{
    // A combination already bound is kept; only an empty view falls back on the first in the list.
    // With an empty list nothing is bound, and GetSpreadInfo goes on returning null.
    if (m_combination.GetSource())
        return;
    CStatBjelkQvRec* run = ViewRun(this);
    CQvRecordList* combinations = run ? run->GetCombinations() : nullptr;
    if (combinations && combinations->GetCount() > 0)
        Bind(combinations->GetAt(0));
}

void CKombKBAlfaView::Bind(CQvDataSource* combination)
{
    CStatBjelkQvRec* run = ViewRun(this);
    // The design model decides the kinds and the columns at the first binding only; later bindings
    // keep what was set up then.
    const bool designModel = run && run->HasDesignModel();
    m_combination.SetMainSource(combination);
    m_entries.SetMainSource(combination);
    // The controls are bound once; afterwards the layouts only change
    // their record.
    if (!m_bSetUp) {
        m_bSetUp = true;
        m_loadCaseNames.SetMainSource(run);
        SetUpKinds(designModel);
        m_formData.BindSpreadInfo(IDC_BJ_COMBINATION_NAME, &m_combination, 1);
        m_formData.BindSpreadInfo(IDC_BJ_COMBINATION_KIND, &m_combination, 0);
        if (CSpreadControl* grid = GetTermGrid()) {
            SetUpGrid(*grid, designModel);
            // The load cases reach the grid, whose view then offers their
            // names again.
            m_formData.BindSpreadInfo(IDC_BJ_TERM_GRID, &m_loadCaseNames, 0);
        }
    }
    // The names are filled in before the update is broadcast, so the load case column has its
    // current choices when the controls show the new record.
    FillLoadCaseChoices();
    m_formData.BroadcastUpdate();
}

void CKombKBAlfaView::SetUpKinds(bool designModel)
{
    auto* kinds = dynamic_cast<CListComboBox*>(m_formData.FindControlById(IDC_BJ_COMBINATION_KIND));
    if (!kinds)
        return;
    kinds->AddChoice(KB_KIND_ULS, LoadStringText(IDS_ST_KIND_TEXT));
    // The kinds' texts are found by their distance from IDS_ST_KIND_TEXT, from one below it to
    // four above, so these strings must keep their order. The serviceability kind has the same
    // value in both cases and differs only in its text.
    kinds->AddChoice(KB_KIND_SLS, LoadStringText(designModel ? IDS_ST_KIND_TEXT + 1 : IDS_ST_KIND_TEXT + 4));
    kinds->AddChoice(KB_KIND_NOT_CALCULATED, LoadStringText(IDS_ST_KIND_TEXT - 1));
    if (designModel) {
        kinds->AddChoice(KB_KIND_CRACKS_ONLY, LoadStringText(IDS_ST_KIND_TEXT + 2));
        kinds->AddChoice(KB_KIND_DISPLACEMENTS_ONLY, LoadStringText(IDS_ST_KIND_TEXT + 3));
    }
    // The mode is added to the options already set; the cast is needed because the OR of two small
    // integers gives an int.
    kinds->SetOptions(static_cast<BYTE>(kinds->GetOptions() | QV_COMBO_INDEX_MODE));
}

void CKombKBAlfaView::SetUpGrid(CSpreadControl& grid, bool designModel)
{
    // The columns are limited before the common set-up runs over the whole column table.
    if (!designModel)
        grid.SetMaxCols(kStaticsColumns);
    SetUpStaticsGrid(grid, &m_entries, kEntryColumns, BJ_TERM_HEADER_HEIGHT);
    for (const CriterionText& criterion : kCriteria)
        grid.AddColChoiceText(kCriterionColumn, criterion.criterion, criterion.text);
    grid.ApplyColChoices(kCriterionColumn);
    grid.SetColNoCharCheck(kCriterionColumn, TRUE);
    FillLoadFactorChoices(grid, kMaxFactorColumn);
    FillLoadFactorChoices(grid, kMinFactorColumn);
    FillReductionFactorChoices(grid, kPsiColumn);
    // The load case is typed or chosen by name.
    const long oldColumn = grid.GetCol();
    const long oldRow = grid.GetRow();
    grid.SetCol(CKombKBSpreadControl::kLoadCaseColumn);
    grid.SetRow(-1);
    grid.SetBoolProperty(SSP_COMBOEDITABLE, TRUE);
    grid.SetCol(oldColumn);
    grid.SetRow(oldRow);
    grid.SetColNoCharCheck(CKombKBSpreadControl::kLoadCaseColumn, TRUE);
}

void CKombKBAlfaView::FillLoadFactorChoices(CSpreadControl& grid, int column)
{
    SetNumberChoices(grid, column, kFactors);
}

void CKombKBAlfaView::FillReductionFactorChoices(CSpreadControl& grid, int column)
{
    SetNumberChoices(grid, column, kPsiValues);
}

void CKombKBAlfaView::FillLoadCaseChoices()
{
    const CStatBjelkQvRec* run = ViewRun(this);
    // Without a run or a grid the earlier choices stay as they are.
    if (CSpreadControl* grid = GetTermGrid(); grid && run)
        FillRecordChoices(*grid, CKombKBSpreadControl::kLoadCaseColumn, run->GetLoadCases(), LCF_NAME);
}

int CKombKBAlfaView::OnBoundListChanged(CQvRecordList* list, CSpreadControl* grid)
{
    const CStatBjelkQvRec* run = ViewRun(this);
    // The list is recognised by identity: only the run's own load cases are handled, and 0 is
    // returned for other lists. The choices are renewed before the sheet is updated, so the cells
    // are redrawn against the new names.
    if (!run || !grid || list != run->GetLoadCases())
        return 0;
    FillLoadCaseChoices();
    grid->UpdateSheet();
    return 1;
}

void CKombKBAlfaView::OnOverview()
{
    RunWorkspaceCommand(this, ID_BJ_COMBINATIONS);
}

LRESULT CKombKBAlfaView::OnFocusFirstField(WPARAM, LPARAM)
{
    // With no combination bound the cast gives null, and that is passed on as the record.
    FocusDefaultName(this, IDC_BJ_COMBINATION_NAME, dynamic_cast<CQvRecord*>(m_combination.GetSource()), KB_NAME);
    return 0;
}
