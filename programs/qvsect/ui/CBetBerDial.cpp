/*
 * Lets the user choose which calculation steps of a section to run and whether to design or to
 * check the reinforcement. CreateForKind picks the dialog class, and the virtual GetSteps and
 * GetMarks tell the shared code which check boxes to bind and which marks to paint. OnInitDialog
 * then restricts the choice by what the model's root record lacks. When neither way is
 * preselected, OnDesignChosen and OnOK together hold the dialog open until the user decides.
 */
#include "programs/qvsect/ui/CBetBerDial.h"

#include "framework/app/CVrkDocument.h"
#include "platform/base/CRect.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StringTable.h"
#include "platform/gdi/CPaintDC.h"
#include "programs/qvsect/ui/SectUiIds.h"
#include "programs/qvsect/ui/SectUiResources.h"
#include "programs/qvsect/model/CBetBerRec.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"
#include "programs/qvsect/model/SectKinds.h"
#include "programs/qvsect/model/SectStrings.h"
#include "programs/qvsect/model/SectTypes.h"

IMPLEMENT_DYNAMIC(CBetBerDial, CBjeBerDial)
IMPLEMENT_DYNAMIC(CBetBerDekkDial, CBetBerDial)
IMPLEMENT_DYNAMIC(CBetBerBjeDial, CBetBerDial)
IMPLEMENT_DYNAMIC(CBetBerSoyDial, CBetBerDial)

namespace {

// The margin left under the choice when the text of the reason goes, in
// pixels.
constexpr int kReasonMargin = 6;

} // namespace

BEGIN_MESSAGE_MAP(CBetBerDial, CBjeBerDial)
    ON_WM_PAINT()
    ON_BN_CLICKED(IDC_QS_DESIGN, OnDesignChosen)
END_MESSAGE_MAP()

CBetBerDial::CBetBerDial(UINT templateId, CVrkDocument* document, CWnd* parent)
    : CBjeBerDial(templateId, document, parent)
{
    RegisterSectUi();
    m_layout.SetMainSource(GetRun());
}

CBetBerDial::~CBetBerDial()
{
    // The controls let their layout go while it still exists.
    if (m_hWnd)
        DestroyWindow();
}

// The dialog is made with new and handed over, so the caller has to delete it.
CBetBerDial* CBetBerDial::CreateForKind(int kind, CVrkDocument* document, CWnd* parent)
{
    if (kind == SK_SLAB || IsWallKind(kind))
        return new CBetBerDekkDial(document, parent);
    if (IsBeamKind(kind))
        return new CBetBerBjeDial(document, parent);
    if (IsColumnKind(kind))
        return new CBetBerSoyDial(document, parent);
    return nullptr;
}

// Null without a document or when its root is another kind of record; the callers have to allow
// for both.
CZavudaa1QvRec* CBetBerDial::GetRun() const
{
    CVrkDocument* document = GetDocument();
    return document ? dynamic_cast<CZavudaa1QvRec*>(document->GetRootRecord()) : nullptr;
}

// The steps common to the three dialogs. The beam and column dialogs take this list and append
// their own, so a control added here must exist in all three templates.
std::vector<std::pair<int, int>> CBetBerDial::GetSteps() const
{
    return {{IDC_QS_MINIMUM, BB_MINIMUM}, {IDC_QS_CAPACITY, BB_CAPACITY}, {IDC_QS_CRACK, BB_CRACK}};
}

// A step and its mark stand in two separate lists: a step added to GetSteps shows no mark until
// its control and state bit are added here too.
std::vector<std::pair<int, int>> CBetBerDial::GetMarks() const
{
    return {{IDC_QS_MARK_MINIMUM, QS_CALC_MINIMUM},
            {IDC_QS_MARK_CAPACITY, QS_CALC_CAPACITY},
            {IDC_QS_MARK_CRACK, QS_CALC_CRACK}};
}

// GetSteps is virtual, so this has to run on the finished dialog; called from the CBetBerDial
// constructor it would bind the common steps only.
void CBetBerDial::InitDialogData()
{
    for (const auto& [control, field] : GetSteps())
        m_formData.BindSpreadInfo(control, &m_layout, field);
    m_formData.BindSpreadInfo(IDC_QS_DESIGN, &m_layout, BB_MODE);
}

BOOL CBetBerDial::OnInitDialog()
{
    // The base goes first: what follows overrides the choice of design or check that the controls
    // have by then.
    CBjeBerDial::OnInitDialog();
    // A model without main reinforcement can only be designed, and the
    // dialog says what a check needs. A design would replace the bars the
    // user gave: then the user chooses it, the dialog does not.
    const CZavudaa1QvRec* run = GetRun();
    // No run counts as nothing missing. Past the test below, run is therefore not null, since only
    // a run can give a text id other than 0.
    const UINT missing = run ? run->GetMissingReinforcementText() : 0;
    if (missing == 0) {
        HideReason();
        return TRUE;
    }
    if (CWnd* check = GetDlgItem(IDC_QS_CHECK))
        check->EnableWindow(FALSE);
    CString reason = LoadStringText(missing);
    if (run->HoldsGivenBars()) {
        reason += "\n" + LoadStringText(IDS_QS_DESIGN_REPLACES_BARS);
        CheckDlgButton(IDC_QS_DESIGN, BST_UNCHECKED);
        CheckDlgButton(IDC_QS_CHECK, BST_UNCHECKED);
        if (CWnd* ok = GetDlgItem(IDOK))
            ok->EnableWindow(FALSE);
    } else {
        // No bars of the user are at stake here, so the design is preselected whatever choice was
        // stored.
        CheckRadioButton(IDC_QS_DESIGN, IDC_QS_CHECK, IDC_QS_DESIGN);
    }
    SetDlgItemText(IDC_QS_CHECK_REASON, reason);
    return TRUE;
}

// Hides the text and shortens the window by the part of its client area from the text's top down,
// so it relies on the text standing below the other controls.
void CBetBerDial::HideReason()
{
    CWnd* reason = GetDlgItem(IDC_QS_CHECK_REASON);
    if (!reason)
        return;
    reason->ShowWindow(SW_HIDE);
    // The room of the text goes.
    CRect text;
    reason->GetWindowRect(&text);
    CRect window;
    GetWindowRect(&window);
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    // Both values are in screen coordinates. With the client area ending at 600, the text starting
    // at 560 and a window 300 high, 40 pixels go and 6 come back as margin: the new height is 266.
    // A text outside this range leaves the size alone.
    const int below = client.bottom - text.top;
    if (below > 0 && below < window.Height())
        SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() - below + kReasonMargin,
                     SWP_NOMOVE | SWP_NOZORDER);
}

// Runs on the user's click only, as checking a button from code sends no BN_CLICKED; OK thus stays
// disabled after OnInitDialog until the design is really chosen.
void CBetBerDial::OnDesignChosen()
{
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(TRUE);
}

void CBetBerDial::OnOK()
{
    // Neither way chosen (a design would replace the user's bars): OK
    // waits for the choice.
    if (GetCheckedRadioButton(IDC_QS_DESIGN, IDC_QS_CHECK) == 0) {
        MessageBeep(MB_ICONWARNING);
        // Without the base's OnOK the dialog stays open and the options stay as stored.
        return;
    }
    CBjeBerDial::OnOK();
}

bool CBetBerDial::ShowsMark(int markId) const
{
    // Without a document the state is 0, so no mark shows.
    const int state = GetDocument() ? GetDocument()->GetCalcState() : 0;
    for (const auto& [control, bit] : GetMarks()) {
        if (control == markId)
            return (state & bit) != 0;
    }
    // A control that is no mark of this kind of dialog, such as the torsion mark in a column's.
    return false;
}

void CBetBerDial::OnPaint()
{
    {
        // The constructor and destructor of CPaintDC begin and end the painting, which marks the
        // window as painted; without them WM_PAINT would keep coming. The block closes it before
        // the marks are drawn, as PaintMark is not given this dc.
        CPaintDC dc(this); // the dialog's own painting is done
    }
    for (const auto& mark : GetMarks())
        PaintMark(mark.first, ShowsMark(mark.first));
}

// The kinds.

CBetBerDekkDial::CBetBerDekkDial(CVrkDocument* document, CWnd* parent)
    : CBetBerDial(IDD_QS_CALC_SLAB, document, parent)
{
}

CBetBerBjeDial::CBetBerBjeDial(CVrkDocument* document, CWnd* parent)
    : CBetBerDial(IDD_QS_CALC_BEAM, document, parent)
{
}

std::vector<std::pair<int, int>> CBetBerBjeDial::GetSteps() const
{
    std::vector<std::pair<int, int>> steps = CBetBerDial::GetSteps();
    steps.emplace_back(IDC_QS_TORSION, BB_TORSION);
    return steps;
}

std::vector<std::pair<int, int>> CBetBerBjeDial::GetMarks() const
{
    std::vector<std::pair<int, int>> marks = CBetBerDial::GetMarks();
    marks.emplace_back(IDC_QS_MARK_TORSION, QS_CALC_TORSION);
    return marks;
}

CBetBerSoyDial::CBetBerSoyDial(CVrkDocument* document, CWnd* parent)
    : CBetBerDial(IDD_QS_CALC_COLUMN, document, parent)
{
}

// The N-M diagram and the stiffnesses follow the common steps; GetMarks below has to name the same
// two.
std::vector<std::pair<int, int>> CBetBerSoyDial::GetSteps() const
{
    std::vector<std::pair<int, int>> steps = CBetBerDial::GetSteps();
    steps.emplace_back(IDC_QS_NM, BB_NM);
    steps.emplace_back(IDC_QS_STIFFNESS, BB_STIFFNESS);
    return steps;
}

std::vector<std::pair<int, int>> CBetBerSoyDial::GetMarks() const
{
    std::vector<std::pair<int, int>> marks = CBetBerDial::GetMarks();
    marks.emplace_back(IDC_QS_MARK_NM, QS_CALC_NM);
    marks.emplace_back(IDC_QS_MARK_STIFFNESS, QS_CALC_STIFFNESS);
    return marks;
}
