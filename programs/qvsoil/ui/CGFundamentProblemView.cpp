/*
 * Three forms tie their controls to the columns of a geometry layout whose source is the root of
 * the view's document. Each constructor sets the sketch and its title; the first OnInitialUpdate
 * sets the layout's source and binds the controls, and a source already set tells later calls to
 * refresh the values only. The footing's form also reads the column's kind back from its layout,
 * after every initial update and after hints that may have changed it, to choose which size fields
 * are visible.
 */
#include "programs/qvsoil/ui/CGFundamentProblemView.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CListComboBox.h"
#include "platform/base/StringTable.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "programs/qvsoil/ui/CGeoTegneInfo.h"
#include "programs/qvsoil/ui/InputViewResources.h"
#include "programs/qvsoil/ui/SoilViewResources.h"

IMPLEMENT_DYNCREATE(CGFundamentProblemView, CVrkAlfaFormView)
IMPLEMENT_DYNCREATE(CGStotteProblemView, CVrkAlfaFormView)
IMPLEMENT_DYNCREATE(CGStripeProblemView, CVrkAlfaFormView)

namespace {

// The footing's controls and their layout columns.
constexpr struct {
    // Each row names its own column, so the order of the rows is free: t has column 11 and stands
    // before Dw with column 10.
    int control;
    int column;
} kFootingBindings[] = {
    {IDC_FOOTING_B, 0},        {IDC_FOOTING_L, 1},        {IDC_FOOTING_BX, 2},
    {IDC_FOOTING_BZ, 3},       {IDC_FOOTING_COLUMN_KIND, 4}, {IDC_FOOTING_COLUMN_B, 5},
    {IDC_FOOTING_COLUMN_L, 6}, {IDC_FOOTING_COLUMN_D, 7}, {IDC_FOOTING_LK, 8},
    {IDC_FOOTING_D, 9},        {IDC_FOOTING_T, 11},       {IDC_FOOTING_DW, 10},
};
// Must equal the column bound to IDC_FOOTING_COLUMN_KIND in the table above, as ShowColumnSizes
// reads the kind through it.
constexpr int kColumnKindColumn = 4;

// The strip's controls and their layout columns.
constexpr struct {
    int control;
    int column;
} kStripBindings[] = {
    {IDC_STRIP_B, 0}, {IDC_STRIP_BX, 1}, {IDC_STRIP_WALL_B, 3},
    {IDC_STRIP_D, 4}, {IDC_STRIP_T, 6},  {IDC_STRIP_DW, 5},
};

constexpr int kRectangularSizes[] = {IDC_FOOTING_COLUMN_B, IDC_FOOTING_COLUMN_B_LABEL, IDC_FOOTING_COLUMN_B_UNIT,
                                     IDC_FOOTING_COLUMN_L, IDC_FOOTING_COLUMN_L_LABEL, IDC_FOOTING_COLUMN_L_UNIT};
constexpr int kCircularSizes[] = {IDC_FOOTING_COLUMN_D, IDC_FOOTING_COLUMN_D_LABEL, IDC_FOOTING_COLUMN_D_UNIT};

// Whether the hint tells of a change that may have changed the column's
// kind: a value the kind's combo box stored, an undo or redo, or data
// replaced.
bool KindMayHaveChanged(CWnd& form, LPARAM hint, CObject* hintObject)
{
    switch (hint) {
    case WM_QV_UNDONE:
    case WM_QV_DATAREPLACED:
        return true;
    case WM_QV_VALUESTORED: {
        auto* control = dynamic_cast<CWnd*>(hintObject);
        // The parent is tested as well as the id, since a control in another form could carry the
        // same id. A hint object that is no window, or null, counts as no change.
        return control && control->GetParent() == &form && control->GetDlgCtrlID() == IDC_FOOTING_COLUMN_KIND;
    }
    default:
        return false;
    }
}

} // namespace

CGFundamentProblemView::CGFundamentProblemView() : CVrkAlfaFormView(IDD_GEOMETRY_FOOTING)
{
    RegisterInputViewResources();
    SetDrawingInfo(new CGFundamTegneInfoGeom);
    SetDrawingTitleId(static_cast<int>(IDS_GT_GEOMETRY_HELP));
}

void CGFundamentProblemView::OnInitialUpdate()
{
    CVrkAlfaFormView::OnInitialUpdate();
    // Bound once; a later initial update (after a calculation) shows the
    // values again.
    if (m_layout.GetSource()) {
        m_formData.BroadcastUpdate();
        ShowColumnSizes();
        return;
    }
    m_layout.SetMainSource(GetViewDocumentRoot(this));
    for (const auto& binding : kFootingBindings)
        m_formData.BindSpreadInfo(binding.control, &m_layout, binding.column);
    if (auto* kinds = dynamic_cast<CListComboBox*>(GetDlgItem(IDC_FOOTING_COLUMN_KIND))) {
        // The choice numbers are the kinds ShowColumnSizes tests for: 0 shows b and l, 1 shows d.
        // They are added before the broadcast below, so the combo box has its texts when the value
        // arrives.
        kinds->AddChoice(0, LoadStringText(IDS_GT_COLUMN_RECTANGULAR));
        kinds->AddChoice(1, LoadStringText(IDS_GT_COLUMN_CIRCULAR));
        kinds->SetOptions(static_cast<BYTE>(kinds->GetOptions() | QV_COMBO_INDEX_MODE));
    }
    m_formData.BroadcastUpdate();
    ShowColumnSizes();
}

void CGFundamentProblemView::ShowColumnSizes()
{
    // Matches neither kind, so a cell that can't be read hides both groups. It is set again after
    // a failed read in case the call changed it.
    int kind = -1;
    if (!m_layout.GetIntCell(kind, kColumnKindColumn, 0))
        kind = -1;
    ShowFormControls(*this, kRectangularSizes, kind == 0);
    ShowFormControls(*this, kCircularSizes, kind == 1);
}

void CGFundamentProblemView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    CVrkAlfaFormView::OnUpdate(pSender, lHint, pHint);
    // Comes after the base's update and looks at the layout, not at the combo box, so undo and
    // replaced data are followed as well as a choice made in the form.
    if (KindMayHaveChanged(*this, lHint, pHint))
        ShowColumnSizes();
}

CGStotteProblemView::CGStotteProblemView() : CVrkAlfaFormView(IDD_GEOMETRY_WALL)
{
    RegisterInputViewResources();
    SetDrawingInfo(new CGStotteTegneInfoGeom);
    SetDrawingTitleId(static_cast<int>(IDS_GT_GEOMETRY_HELP));
}

void CGStotteProblemView::OnInitialUpdate()
{
    CVrkAlfaFormView::OnInitialUpdate();
    if (m_layout.GetSource()) {
        m_formData.BroadcastUpdate();
        return;
    }
    m_layout.SetMainSource(GetViewDocumentRoot(this));
    // The wall's fields need no table: their control ids lie 4 apart in column order, so column 0
    // is IDC_WALL_FIRST and column 2 is IDC_WALL_FIRST + 8. A new id must keep that spacing.
    for (int i = 0; i < WALL_GEOMETRY_FIELDS; ++i)
        m_formData.BindSpreadInfo(IDC_WALL_FIRST + 4 * i, &m_layout, i);
    m_formData.BroadcastUpdate();
}

CGStripeProblemView::CGStripeProblemView() : CVrkAlfaFormView(IDD_GEOMETRY_STRIP)
{
    RegisterInputViewResources();
    SetDrawingInfo(new CGStripeTegneInfoGeom);
    SetDrawingTitleId(static_cast<int>(IDS_GT_GEOMETRY_HELP));
}

void CGStripeProblemView::OnInitialUpdate()
{
    CVrkAlfaFormView::OnInitialUpdate();
    if (!m_layout.GetSource())
        BindControls();
    m_formData.BroadcastUpdate();
}

// Setting the source here is also what marks the form as bound for OnInitialUpdate.
void CGStripeProblemView::BindControls()
{
    m_layout.SetMainSource(GetViewDocumentRoot(this));
    for (const auto& binding : kStripBindings)
        m_formData.BindSpreadInfo(binding.control, &m_layout, binding.column);
}
