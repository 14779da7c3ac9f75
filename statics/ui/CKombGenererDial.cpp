/*
 * Edits the load cases' categories and dominant flags together with the reliability class, and
 * generates combinations from them. Two layouts built on the document's run feed the grid and the
 * reliability field; the check boxes go through DoDataExchange instead. The form's own storing is
 * suspended from the constructor on, so OnOK has to store each cell and the reliability class
 * itself before it generates anything.
 */
#include "statics/ui/CKombGenererDial.h"

#include "framework/app/CVrkDocument.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CSpinButton.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/CDataExchange.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "statics/model/CKombinasjonerKBList.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/StaticsStrings.h"
#include "statics/ui/StaticsUiResources.h"

IMPLEMENT_DYNAMIC(CKombGenererDial, CBjelkeDialog)

namespace {

// The grid's columns.
constexpr int kNameColumn = 1;
constexpr int kCategoryColumn = 2;
constexpr int kDominantColumn = 3;
constexpr int kCategoryCount = 13;

CStatBjelkQvRec* RunOf(CVrkDocument* document)
{
    return document ? CStatBjelkQvRec::AsStatBjelkRec(document->GetRootRecord()) : nullptr;
}

} // namespace

CKombGenererDial::CKombGenererDial(CVrkDocument* document, CWnd* parent)
    : CBjelkeDialog(IDD_BJ_GENERATE_COMBINATIONS, 1, parent), m_reliability(RunOf(document)),
      m_loadCases(RunOf(document))
{
    // The layouts above take their run from the parameter, because the dialog's document is set
    // only here; without a document they get a null run.
    SetDocument(document);
    m_formData.SetFlag(QV_FORM_STORE_SUSPENDED, TRUE);
}

CKombGenererDial::~CKombGenererDial()
{
    // The window is destroyed while the layouts bound to its controls still exist; in a base
    // class's destructor these members would already be gone.
    if (m_hWnd)
        DestroyWindow();
}

void CKombGenererDial::DoDataExchange(CDataExchange* pDX)
{
    CBjelkeDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_BJ_MAKE_ULS, m_bMakeUls);
    DDX_Check(pDX, IDC_BJ_MAKE_SLS, m_bMakeSls);
}

void CKombGenererDial::InitDialogData()
{
    m_formData.BindSpreadInfo(IDC_BJ_RELIABILITY_CLASS, &m_reliability, 0);
    if (auto* spin = dynamic_cast<CSpinButton*>(GetDlgItem(IDC_BJ_RELIABILITY_SPIN))) {
        spin->AttachBuddy(IDC_BJ_RELIABILITY_CLASS);
        spin->SetStepWidth(1.0);
    }
    SetUpGrid();
}

void CKombGenererDial::SetUpGrid()
{
    // Without the control the pointer stays null, and OnOK then skips the grid's values but still
    // stores the rest.
    m_pGrid = dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(IDC_BJ_LOAD_CASE_GRID));
    if (!m_pGrid)
        return;
    CSpreadControl& grid = *m_pGrid;
    const CQvDataSource* loadCases = m_loadCases.GetSource();
    grid.SetLineEditing(FALSE);
    grid.SetMaxRows(loadCases ? loadCases->GetCount() : 0);
    grid.SetSpreadInfo(&m_loadCases);
    grid.SetSheetFont(nullptr, 8.0f, 0, FALSE, FALSE, FALSE, FALSE);
    grid.SetColBinding(kNameColumn, IDS_BJ_LOAD_CASE_NAME_HELP, 0);
    grid.SetColBinding(kCategoryColumn, IDS_BJ_CATEGORY_HELP, 1);
    grid.SetColBinding(kDominantColumn, IDS_BJ_DOMINANT_HELP, 2);
    grid.SetCellTextId(IDS_BJ_LOAD_CASE_NAME_HEADER, kNameColumn, 0);
    grid.SetCellTextId(IDS_BJ_CATEGORY_HEADER, kCategoryColumn, 0);
    grid.SetCellTextId(IDS_BJ_DOMINANT_HEADER, kDominantColumn, 0);
    grid.SetColCellType(SS_CELL_STATICTEXT, kNameColumn, TRUE);
    grid.SetColCellType(SS_CELL_COMBOBOX, kCategoryColumn, TRUE);
    // The category number is both the choice's value and the offset of its text: 0 uses
    // IDS_ST_CATEGORY_TEXT itself and 12 the id twelve higher. A further category needs its string
    // at the next id and a larger kCategoryCount.
    for (int category = 0; category < kCategoryCount; ++category)
        grid.AddColChoice(kCategoryColumn, category, IDS_ST_CATEGORY_TEXT + static_cast<UINT>(category));
    grid.ApplyColChoices(kCategoryColumn);
    grid.SetColCellType(SS_CELL_COMBOBOX, kDominantColumn, TRUE);
    grid.AddColChoiceText(kDominantColumn, 0, "Nei");
    grid.AddColChoiceText(kDominantColumn, 1, "Ja");
    grid.ApplyColChoices(kDominantColumn);
    grid.SetColNoCharCheck(kCategoryColumn, TRUE);
    grid.SetColNoCharCheck(kDominantColumn, TRUE);
    grid.SetColWidthChars(0, 4.27);
    grid.SetColWidthChars(kNameColumn, 12.54);
    // Wide enough for the longest category, "Ikke med i generering", and
    // the header "Dominerende" beside their drop-down buttons.
    grid.SetColWidthChars(kCategoryColumn, 21.5);
    grid.SetColWidthChars(kDominantColumn, 12.5);
    grid.SetRowHeight(0, 12.5);
    grid.ReloadSheet();
}

void CKombGenererDial::OnOK()
{
    CQvUndoList* undo = GetDocument() ? GetDocument()->GetUndoList() : nullptr;
    // The two calls here are matched by LowerNesting and EndAction at the end, also when the
    // reliability class is refused; a return in between would leave the action open.
    if (undo) {
        undo->BeginAction(IDS_QV_ACTION_PROPERTIES);
        undo->RaiseNesting();
    }
    // The values still being edited are not lost.
    if (m_pGrid) {
        const long rows = m_pGrid->GetRecordCount();
        for (long row = 1; row <= rows; ++row) {
            // Only the two combo box columns are stored, as the name column is static text.
            m_pGrid->StoreCell(kCategoryColumn, row);
            m_pGrid->StoreCell(kDominantColumn, row);
        }
    }
    CWnd* reliability = GetDlgItem(IDC_BJ_RELIABILITY_CLASS);
    // An answer of 0 means that the value was taken, and a missing control counts as stored.
    // UpdateData comes after this test and brings the check boxes into m_bMakeUls and m_bMakeSls,
    // which the generation reads.
    const bool stored = !reliability || reliability->SendMessage(WM_QV_STORE) == 0;
    if (stored && UpdateData(TRUE)) {
        // The method goes on after closing the dialog and still reads its members, so the dialog
        // object must outlive this call.
        EndDialog(IDOK);
        CStatBjelkQvRec* run = GetStatBjelkRec();
        auto* combinations = run ? dynamic_cast<CKombinasjonerKBList*>(run->GetCombinations()) : nullptr;
        // The generation's messages once both kinds are made.
        CCalcMessages messages;
        if (combinations && m_bMakeUls)
            combinations->GenerateUlsCombinations(messages);
        if (combinations && m_bMakeSls)
            combinations->GenerateSlsCombinations(messages);
        messages.Show();
    }
    if (undo) {
        undo->LowerNesting();
        undo->EndAction();
    }
}
