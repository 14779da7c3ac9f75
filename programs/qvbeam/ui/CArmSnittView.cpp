/*
 * Shows one reinforcement section as a form whose controls are bound to its fields through
 * m_layout. UpdateForm starts with the first drawn section of the beam, and SetChangeView swaps in
 * another one behind the same bindings. Changes go straight to the record, a spin step as an undo
 * step of its own. EnableControls runs after each of these and after document updates, as the
 * section's state decides which controls can be used.
 */
#include "programs/qvbeam/ui/CArmSnittView.h"

#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/QvChangeFlags.h"
#include "framework/ui/CTegneInfo.h"
#include "platform/dialog/CommonControls.h"
#include "programs/qvbeam/model/CArmSnittList.h"
#include "programs/qvbeam/model/CArmSnittRec.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "programs/qvbeam/ui/SectionMarkResources.h"
#include "statics/ui/StaticsViewSupport.h"

IMPLEMENT_DYNCREATE(CArmSnittView, CVrkAlfaFormView)

BEGIN_MESSAGE_MAP(CArmSnittView, CVrkAlfaFormView)
    ON_NOTIFY(UDN_DELTAPOS, IDC_QB_MARK_STATION_SPIN, OnStationSpin)
END_MESSAGE_MAP()

namespace {

constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

} // namespace

CArmSnittView::CArmSnittView() : CVrkAlfaFormView(IDD_QB_SECTION_MARK)
{
    RegisterBeamUiResources();
    SetHelpId(HID_QB_SECTION_MARK);
    SetDrawingInfo(new CTegneInfo);
    SetDrawingTitleId(static_cast<int>(IDS_QB_HELP_SECTION_MARK));
}

// Null while nothing is bound or the source is not a reinforcement section.
CArmSnittRec* CArmSnittView::GetSection() const
{
    return dynamic_cast<CArmSnittRec*>(m_layout.GetSource());
}

void CArmSnittView::UpdateForm()
{
    // A section already bound, for example by SetChangeView, is kept. Without a beam a null list
    // is bound, and a later call tries again.
    if (!m_layout.GetSource()) {
        const CBetBjelkeQvRec* run = CBetBjelkeQvRec::AsBeamRecord(GetViewDocumentRoot(this));
        m_layout.BindIndex(run ? run->GetDrawnSections() : nullptr, 0);
    }
    BindControls();
    EnableControls();
}

// Answers 0 and changes nothing for a source that is not a reinforcement section. BroadcastUpdate
// is needed because BindControls does nothing after its first success, so the controls would go on
// showing the previous section.
int CArmSnittView::SetChangeView(CQvDataSource* source)
{
    auto* section = dynamic_cast<CArmSnittRec*>(source);
    if (!section)
        return 0;
    m_layout.BindRecord(section);
    BindControls();
    m_formData.BroadcastUpdate();
    EnableControls();
    return 1;
}

void CArmSnittView::BindControls()
{
    // The controls are bound to the layout and not to the record, so once is enough for later
    // sections too. The binding waits until there is a source.
    if (m_bBound || !m_layout.GetSource())
        return;
    m_bBound = true;
    m_formData.BindSpreadInfo(IDC_QB_MARK_NAME, &m_layout, ASC_NAME);
    m_formData.BindSpreadInfo(IDC_QB_MARK_SPAN, &m_layout, ASC_SPAN);
    m_formData.BindSpreadInfo(IDC_QB_MARK_STATION, &m_layout, ASC_STATION);
    m_formData.BindSpreadInfo(IDC_QB_MARK_DISTANCE, &m_layout, ASC_POSITION);
    m_formData.BindSpreadInfo(IDC_QB_MARK_DRAWN, &m_layout, ASC_DRAWN);
}

void CArmSnittView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    CVrkAlfaFormView::OnUpdate(pSender, lHint, pHint);
    EnableControls();
}

void CArmSnittView::EnableControls()
{
    CArmSnittRec* section = GetSection();
    int state = section ? section->GetSectionState() : AS_STATE_NO_SPAN;
    if (section && (state & AS_STATE_BAD_STATION)) {
        // A station marked as bad goes back to 0, outside any undo step as it is not the user's
        // input. The state is then read again, since the old one no longer applies.
        section->SetInt(0, QV_CHANGE_POST_HOOK, nullptr, AS_STATION);
        state = section->GetSectionState();
    }
    const auto* list = section ? dynamic_cast<const CArmSnittList*>(section->GetOwnerList()) : nullptr;
    // Whether the beam has spans at all is asked of the owning list and added to the section's own
    // state.
    if (list)
        state |= list->GetSectionState() & AS_STATE_NO_SPANS;
    // Name and span stay usable when only the section's span is missing, so that one can be
    // chosen. Station, distance and the drawn mark need a span with stations. Without a section
    // both are off and the message is shown.
    const bool named = section && !(state & (AS_STATE_NO_SPANS | AS_STATE_NOT_DESIGNED));
    const bool placed = section && !(state & (AS_STATE_NO_SPAN | AS_STATE_NO_STATIONS));
    const auto enable = [this](int id, bool on) {
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(on ? TRUE : FALSE);
    };
    enable(IDC_QB_MARK_NAME, named);
    enable(IDC_QB_MARK_SPAN, named);
    for (const int id : {IDC_QB_MARK_STATION, IDC_QB_MARK_STATION_SPIN, IDC_QB_MARK_DISTANCE, IDC_QB_MARK_DRAWN})
        enable(id, placed);
    if (CWnd* message = GetDlgItem(IDC_QB_MARK_NO_DATA))
        message->ShowWindow(placed ? SW_HIDE : SW_SHOW);
}

// Moves the station by delta in the record at once. The number is not checked here: it goes
// through the validating flags of kTyped. A section without a span has no stations to step through
// and is left alone.
void CArmSnittView::StepStation(int delta)
{
    CArmSnittRec* section = GetSection();
    if (!section || !section->GetSpan())
        return;
    CQvRecordDocument* document = section->GetDocument();
    CQvUndoList* undo = document ? document->GetUndoList() : nullptr;
    if (undo)
        undo->BeginAction(IDS_QV_ACTION_WRITE_DATA);
    section->SetInt(section->GetStation() + delta, kTyped, nullptr, AS_STATION);
    if (undo)
        undo->EndAction();
    // The record was changed directly and not through a control, so the form has to be told to
    // show the new values.
    m_formData.BroadcastUpdate();
    EnableControls();
}

void CArmSnittView::OnStationSpin(NMHDR* header, LRESULT* result)
{
    const auto* change = reinterpret_cast<const NMUPDOWN*>(header);
    // Only the sign counts: a change of 5, as a spin button held down can send, still moves one
    // station.
    if (change && change->iDelta != 0)
        StepStation(change->iDelta > 0 ? 1 : -1);
    if (result)
        *result = 1; // the section, not the spin button, keeps the number
}
