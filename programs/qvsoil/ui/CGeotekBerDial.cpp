/*
 * Lets the user choose which calculation steps to run and how reinforcement is treated, and marks
 * the steps that have valid results. The virtual tables GetSteps, GetMarks and GetConcreteChecks
 * drive the binding, the painting and the enabling, so the footing's dialog differs by its
 * template and tables alone. The reinforcement mode controls the concrete checks through
 * OnModeChanged, which runs on a click and once at the start if statics only is stored.
 */
#include "programs/qvsoil/ui/CGeotekBerDial.h"

#include "framework/app/CVrkDocument.h"
#include "platform/gdi/CPaintDC.h"
#include "programs/qvsoil/ui/SoilShellIds.h"
#include "programs/qvsoil/ui/SoilShellResources.h"
#include "programs/qvsoil/model/CGeotekBerRec.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilListTypes.h"

IMPLEMENT_DYNAMIC(CGeotekBerDial, CBjeBerDial)
IMPLEMENT_DYNAMIC(CGeotekFundBerDial, CGeotekBerDial)

BEGIN_MESSAGE_MAP(CGeotekBerDial, CBjeBerDial)
    ON_WM_PAINT()
    ON_CONTROL_RANGE(BN_CLICKED, IDC_CALC_COMPUTE, IDC_CALC_STATICS, OnModeButton)
END_MESSAGE_MAP()

CGeotekBerDial::CGeotekBerDial(CVrkDocument* document, CWnd* parent)
    : CGeotekBerDial(IDD_QVSOIL_CALC, document, parent)
{
}

CGeotekBerDial::CGeotekBerDial(UINT templateId, CVrkDocument* document, CWnd* parent)
    : CBjeBerDial(templateId, document, parent)
{
    // Both dialogs construct through here, so the shell resources are registered whichever of them
    // is opened.
    RegisterSoilShellResources();
    m_layout.SetMainSource(document ? document->GetRootRecord() : nullptr);
}

// C++ destroys m_layout before the base's destructor runs, so leaving the window to the base would
// come too late for the bound controls.
CGeotekBerDial::~CGeotekBerDial()
{
    // The controls let their layout go while it still exists.
    if (m_hWnd)
        DestroyWindow();
}

std::vector<std::pair<int, int>> CGeotekBerDial::GetSteps() const
{
    return {{IDC_CALC_STABILITY, GB_STABILITY},
            {IDC_CALC_BEARING, GB_BEARING},
            {IDC_CALC_CAPACITY, GB_CAPACITY},
            {IDC_CALC_CRACKS, GB_CRACKS}};
}

// The footing replaces this table instead of extending it, because its capacity mark is a
// different control.
std::vector<std::pair<int, int>> CGeotekBerDial::GetMarks() const
{
    return {{IDC_MARK_STABILITY, GT_STATE_STABILITY},
            {IDC_MARK_BEARING, GT_STATE_BEARING},
            {IDC_MARK_CAPACITY, GT_STATE_CAPACITY},
            {IDC_MARK_CRACKS, GT_STATE_CRACKS}};
}

// Stability and bearing are left out, so they can still be chosen with statics only.
std::vector<int> CGeotekBerDial::GetConcreteChecks() const
{
    return {IDC_CALC_CAPACITY, IDC_CALC_CRACKS};
}

void CGeotekBerDial::InitDialogData()
{
    // GetSteps is virtual, so the footing's extra boxes are bound by this same loop.
    for (const auto& [control, field] : GetSteps())
        m_formData.BindSpreadInfo(control, &m_layout, field);
    // The three mode buttons share one field, bound through the first button of the group.
    m_formData.BindSpreadInfo(IDC_CALC_COMPUTE, &m_layout, GB_REINFORCEMENT_MODE);
}

BOOL CGeotekBerDial::OnInitDialog()
{
    CBjeBerDial::OnInitDialog();
    CVrkDocument* document = GetDocument();
    const CQvGeotekKjor* run = document ? CQvGeotekKjor::Of(document->GetRootRecord()) : nullptr;
    const CGeotekProblem* problem = run ? run->GetProblem() : nullptr;
    if (!problem || !problem->HasGivenReinforcement()) {
        // A stored choice to check cannot stand without given reinforcement, so it falls back to
        // compute. The other two modes are kept.
        if (GetCheckedRadioButton(IDC_CALC_COMPUTE, IDC_CALC_STATICS) == IDC_CALC_CHECK)
            CheckRadioButton(IDC_CALC_COMPUTE, IDC_CALC_STATICS, IDC_CALC_COMPUTE);
        if (CWnd* check = GetDlgItem(IDC_CALC_CHECK))
            check->EnableWindow(FALSE);
    }
    // Setting radio buttons from stored data sends no click, so OnModeButton has not run and the
    // statics mode has to be applied by hand.
    if (GetCheckedRadioButton(IDC_CALC_COMPUTE, IDC_CALC_STATICS) == IDC_CALC_STATICS)
        OnModeChanged(2);
    return TRUE;
}

void CGeotekBerDial::OnModeButton(UINT id)
{
    // Needs the ids of the three buttons to be consecutive in the order compute, check, statics,
    // which gives modes 0, 1 and 2.
    OnModeChanged(static_cast<int>(id) - IDC_CALC_COMPUTE);
}

void CGeotekBerDial::OnModeChanged(int mode)
{
    for (const int id : GetConcreteChecks()) {
        CWnd* box = GetDlgItem(id);
        if (!box)
            continue;
        // The check marks are cleared for good: going from compute to statics and back enables the
        // boxes again but leaves them unchecked.
        if (mode == 2)
            CheckDlgButton(id, 0);
        box->EnableWindow(mode != 2);
    }
}

bool CGeotekBerDial::ShowsMark(int markId) const
{
    // Without a document the state is 0 and no mark shows. An id that is not in the dialog's own
    // table gives false as well.
    const int state = GetDocument() ? GetDocument()->GetCalcState() : 0;
    for (const auto& [control, bit] : GetMarks()) {
        if (control == markId)
            return (state & bit) != 0;
    }
    return false;
}

void CGeotekBerDial::OnPaint()
{
    {
        // The scope ends the paint cycle before the marks are drawn. Constructing the object also
        // validates the window; without it Windows would keep sending paint messages.
        CPaintDC dc(this); // the dialog's own painting is done
    }
    // Marks that do not show are passed on too, with false, so PaintMark hears of every mark in
    // the table.
    for (const auto& mark : GetMarks())
        PaintMark(mark.first, ShowsMark(mark.first));
}

// The rectangular footing's dialog.

CGeotekFundBerDial::CGeotekFundBerDial(CVrkDocument* document, CWnd* parent)
    : CGeotekBerDial(IDD_QVSOIL_CALC_FOOTING, document, parent)
{
}

std::vector<std::pair<int, int>> CGeotekFundBerDial::GetSteps() const
{
    // Extends the common steps, so a step added to the base table reaches the footing too.
    std::vector<std::pair<int, int>> steps = CGeotekBerDial::GetSteps();
    steps.emplace_back(IDC_CALC_COLUMN, GB_COLUMN);
    steps.emplace_back(IDC_CALC_PUNCHING, GB_PUNCHING);
    return steps;
}

std::vector<std::pair<int, int>> CGeotekFundBerDial::GetMarks() const
{
    return {{IDC_MARK_STABILITY, GT_STATE_STABILITY}, {IDC_MARK_BEARING, GT_STATE_BEARING},
            {IDC_MARK_CAPACITY_FOOTING, GT_STATE_CAPACITY}, {IDC_MARK_CRACKS, GT_STATE_CRACKS},
            {IDC_MARK_COLUMN, GT_STATE_COLUMN}, {IDC_MARK_PUNCHING, GT_STATE_PUNCHING}};
}

std::vector<int> CGeotekFundBerDial::GetConcreteChecks() const
{
    // The column and punching steps count as concrete checks, so statics only clears and disables
    // them along with capacity and cracks.
    return {IDC_CALC_CAPACITY, IDC_CALC_CRACKS, IDC_CALC_COLUMN, IDC_CALC_PUNCHING};
}
