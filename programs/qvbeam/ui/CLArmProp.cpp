/*
 * Shows one bar record in a dialog by binding each control to a column of a layout on that record.
 * InitDialogData picks the count or the spacing by the model kind and locks the controls that make
 * no sense for several bars. OnOK stores the controls, and may leave the undo action open for the
 * figure to finish.
 */
#include "programs/qvbeam/ui/CLArmProp.h"

#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvFormData.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CKLArmSKBRec.h"
#include "programs/qvbeam/ui/ArmGrafResources.h"

IMPLEMENT_DYNAMIC(CLArmProp, CBjelkePropertyPage)

BEGIN_MESSAGE_MAP(CLArmProp, CBjelkePropertyPage)
    ON_MESSAGE(WM_QV_CONTROLFOCUS, OnControlFocusChanged)
END_MESSAGE_MAP()

namespace {

struct Binding {
    int control;
    int column;
};
// The control for the count or the spacing is not in the table, because its column depends on the
// model kind.
constexpr Binding kBindings[] = {
    {IDC_QB_BAR_DIAMETER, LA_DIAMETER}, {IDC_QB_BAR_DEPTH, LA_DEPTH},          {IDC_QB_BAR_START, LA_START},
    {IDC_QB_BAR_LENGTH, LA_LENGTH},     {IDC_QB_BAR_FACTOR_1, LA_START_FACTOR}, {IDC_QB_BAR_FACTOR_2, LA_END_FACTOR},
};
// Only the diameter and the count or spacing for several bars.
constexpr int kSingleOnly[] = {IDC_QB_BAR_DEPTH, IDC_QB_BAR_START, IDC_QB_BAR_LENGTH, IDC_QB_BAR_FACTOR_1,
                               IDC_QB_BAR_FACTOR_2};

} // namespace

CLArmProp::CLArmProp(CQvRecord* bars, BOOL multiEdit, CWnd* parent)
    : CBjelkePropertyPage(IDD_QB_BAR_PROPERTIES, bars, multiEdit, nullptr, parent)
{
    m_formData.SetFlag(QV_FORM_GRID_OPTION, TRUE);
}

void CLArmProp::InitDialogData()
{
    const CBetBjelkeQvRec* run = CBetBjelkeQvRec::AsBeamRecord(GetStatBjelkRec());
    // Without a beam record the dialog takes the beam's form, with the count.
    m_bSlab = run && run->GetModelKind() == QB_MODEL_SLAB;
    const int countColumn = m_bSlab ? LA_SPACING : LA_BARS;
    m_layout.SetMainSource(GetStatBjelkRec());
    m_layout.SetSource(m_pRecord);
    for (const Binding& binding : kBindings)
        m_layout.SetColumn(binding.column, binding.column);
    // The same control serves both cases; only its column and its label change.
    m_layout.SetColumn(countColumn, countColumn);
    for (const Binding& binding : kBindings)
        m_formData.BindSpreadInfo(binding.control, &m_layout, binding.column);
    m_formData.BindSpreadInfo(IDC_QB_BAR_COUNT, &m_layout, countColumn);
    CString label;
    label.LoadString(m_bSlab ? IDS_QB_BAR_SPACING_LABEL : IDS_QB_BAR_COUNT_LABEL);
    SetDlgItemText(IDC_QB_BAR_COUNT_LABEL, label);
    if (m_bMultiEdit) {
        for (const int id : kSingleOnly)
            EnableControl(id, FALSE);
    }
}

void CLArmProp::OnOK()
{
    // When several bars are edited and the values were stored, the action stays open, and the
    // caller must call EndAction after copying to the other bars. In the other cases it ends here.
    BeginAction();
    const BOOL stored = StoreControls();
    if (!m_bMultiEdit || !stored)
        EndAction();
}

LRESULT CLArmProp::OnControlFocusChanged(WPARAM wParam, LPARAM lParam)
{
    if (wParam == static_cast<WPARAM>(IDC_QB_BAR_COUNT) && !m_bSlab)
        wParam = IDC_QB_BAR_COUNT_HELP;
    return OnControlFocus(wParam, lParam);
}
