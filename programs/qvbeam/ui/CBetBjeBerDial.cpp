/*
 * Lets the user choose the calculation steps and the reinforcement mode, and marks the steps whose
 * results are valid. The check boxes and the mode are bound to columns of one layout over the
 * document's root record, while the marks come from the bits of the document's calculation state.
 * Control queries pass through OnStoreQuery, which also refreshes the mode buttons.
 */
#include "programs/qvbeam/ui/CBetBjeBerDial.h"

#include "framework/app/CVrkDocument.h"
#include "framework/model/QvWindowMessages.h"
#include "platform/gdi/CPaintDC.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "programs/qvbeam/ui/ReinforcementUiResources.h"
#include "statics/model/CStatBjelkQvRec.h"

#include <utility>

IMPLEMENT_DYNAMIC(CBetBjeBerDial, CBjeBerDial)

BEGIN_MESSAGE_MAP(CBetBjeBerDial, CBjeBerDial)
    ON_WM_PAINT()
    ON_MESSAGE(WM_QV_ISSTORESUSPENDED, OnStoreQuery)
END_MESSAGE_MAP()

namespace {

// The check boxes and the layout columns they show.
constexpr std::pair<int, int> kSteps[] = {
    {IDC_QB_CALC_STATICS, 0},  {IDC_QB_CALC_CRACKS, 1},   {IDC_QB_CALC_MINIMUM, 2},
    {IDC_QB_CALC_REQUIRED, 3}, {IDC_QB_CALC_CAPACITY, 4}, {IDC_QB_CALC_QUANTITIES, 5},
};
// Bound to the design button only; the other mode button has no binding here.
constexpr int kModeColumn = 6;
// The marks and the calculation-state bits they show.
constexpr std::pair<int, int> kMarks[] = {
    {IDC_QB_MARK_STATICS, QB_CALC_STATICS},    {IDC_QB_MARK_MINIMUM, QB_CALC_MINIMUM},
    {IDC_QB_MARK_REQUIRED, QB_CALC_REQUIRED},  {IDC_QB_MARK_CAPACITY, QB_CALC_ULS_CHECK},
    {IDC_QB_MARK_CRACKS, QB_CALC_CRACKS},      {IDC_QB_MARK_QUANTITIES, QB_CALC_QUANTITIES},
};
// The steps that use the reinforcement mode.
constexpr int kReinforcementSteps[] = {IDC_QB_CALC_MINIMUM, IDC_QB_CALC_REQUIRED, IDC_QB_CALC_CAPACITY};

CStatBjelkQvRec* RunOf(CVrkDocument* document)
{
    return document ? CStatBjelkQvRec::AsStatBjelkRec(document->GetRootRecord()) : nullptr;
}

} // namespace

// A null document gives a null run for the layout. The resources are registered before the base
// class gets the dialog id.
CBetBjeBerDial::CBetBjeBerDial(CVrkDocument* document, CWnd* parent)
    : CBjeBerDial((RegisterBeamUiResources(), IDD_QB_CALCULATION), document, parent), m_layout(RunOf(document))
{
}

// The layout is a member, destroyed after this body but before the base class, so the window must
// be closed here.
CBetBjeBerDial::~CBetBjeBerDial()
{
    // The controls let their layout go while it still exists.
    if (m_hWnd)
        DestroyWindow();
}

void CBetBjeBerDial::InitDialogData()
{
    for (const auto& [control, column] : kSteps)
        m_formData.BindSpreadInfo(control, &m_layout, column);
    m_formData.BindSpreadInfo(IDC_QB_CALC_DESIGN, &m_layout, kModeColumn);
}

BOOL CBetBjeBerDial::OnInitDialog()
{
    CBjeBerDial::OnInitDialog();
    // Follows the base class's initialisation because it reads the check boxes.
    EnableModeButtons();
    return TRUE;
}

void CBetBjeBerDial::EnableModeButtons()
{
    // One ticked reinforcement step is enough. With just statics and cracks ticked, both mode
    // buttons are disabled.
    BOOL enable = FALSE;
    for (const int step : kReinforcementSteps) {
        if (IsDlgButtonChecked(step) == BST_CHECKED)
            enable = TRUE;
    }
    for (const int id : {IDC_QB_CALC_DESIGN, IDC_QB_CALC_CHECK}) {
        if (CWnd* button = GetDlgItem(id))
            button->EnableWindow(enable);
    }
}

LRESULT CBetBjeBerDial::OnStoreQuery(WPARAM wParam, LPARAM lParam)
{
    // The buttons are refreshed on each query, whatever the answer; the answer itself is left to
    // the form data and stays 0 if it sets none.
    EnableModeButtons();
    LRESULT answer = 0;
    m_formData.AnswerControlMessage(WM_QV_ISSTORESUSPENDED, wParam, lParam, &answer);
    return answer;
}

bool CBetBjeBerDial::ShowsMark(int markId) const
{
    // Without a document the state is 0, so no mark shows. An id that is not in kMarks gives
    // false.
    const int state = GetDocument() ? GetDocument()->GetCalcState() : 0;
    for (const auto& [control, bit] : kMarks) {
        if (control == markId)
            return (state & bit) != 0;
    }
    return false;
}

void CBetBjeBerDial::OnPaint()
{
    {
        // The inner block ends the paint DC, and with it the painting cycle, before the marks are
        // drawn on top.
        CPaintDC dc(this); // the dialog's own painting is done
    }
    for (const auto& mark : kMarks)
        PaintMark(mark.first, ShowsMark(mark.first));
}
