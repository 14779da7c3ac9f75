/*
 * Lets the user edit one reinforcement section on copies of its values and writes them back on OK.
 * OnInitDialog fills the members from the record; a change in an edit or a spin step runs
 * ReadValues, then ChooseSpan or StepStation, and ends in ShowValues, which refreshes controls,
 * enabling and preview. The station limits are the exception: they are set in the record itself
 * while the user chooses, so both OnOK and OnCancel set them again from the record's own span. The
 * preview window holds no data and paints by calling back into DrawPreview.
 */
#include "programs/qvbeam/ui/CArmSnittPropDlg.h"

#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CZavudaTverr.h"
#include "framework/app/CVrkDocument.h"
#include "framework/graphics/CSectionPreviewDrawing.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "platform/base/SysColor.h"
#include "platform/dialog/CommonControls.h"
#include "platform/gdi/CPaintDC.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/CArmSnittRec.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CBetStavKBList.h"
#include "programs/qvbeam/ui/ArmGrafResources.h"
#include "statics/model/CStavQvElem.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

IMPLEMENT_DYNAMIC(CArmSnittPropDlg, CBjelkeDialog)

BEGIN_MESSAGE_MAP(CArmSnittPreview, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CArmSnittPropDlg, CBjelkeDialog)
    ON_EN_CHANGE(IDC_QB_SECTION_SPAN, OnSpanChanged)
    ON_EN_CHANGE(IDC_QB_SECTION_STATION, OnStationChanged)
END_MESSAGE_MAP()

namespace {

// The two groups are enabled under different conditions: the span edit stays open when only the
// span number is wrong, so that it can be corrected, while the station controls need a valid span.
constexpr int kNameGroup[] = {IDC_QB_SECTION_NAME_EDIT, IDC_QB_SECTION_SPAN};
constexpr int kStationGroup[] = {IDC_QB_SECTION_STATION, IDC_QB_SECTION_SPIN, IDC_QB_SECTION_DISTANCE,
                                 IDC_QB_SECTION_DRAWN};
// Columns of m_layout, which holds this one section as row 0. OnInitDialog ties them to the
// record's fields and OnOK writes through them, so both must use the same numbers.
constexpr int kNameColumn = 2;
constexpr int kSpanColumn = 0;
constexpr int kStationColumn = 1;
constexpr int kDistanceColumn = 3;
constexpr int kDrawnColumn = 4;

// Span number n (1-based); null outside the spans.
CStavQvElem* SpanAt(CBetStavKBList* spans, int number)
{
    // With three spans, numbers 1 to 3 give the elements 0 to 2, while 0 and 4 give null.
    return spans && number >= 1 && number <= spans->GetCount() ? dynamic_cast<CStavQvElem*>(spans->GetAt(number - 1))
                                                               : nullptr;
}

// A missing control, an empty edit and text without a leading number all read as 0, which as a
// span number means no span.
int NumberIn(CWnd* window, int id)
{
    CString text;
    if (CWnd* control = window->GetDlgItem(id))
        control->GetWindowText(text);
    return std::atoi(text.c_str());
}

} // namespace

CArmSnittPropDlg::CArmSnittPropDlg(CQvRecord* section, CWnd* parent)
    : CBjelkeDialog(IDD_QB_SECTION_PROPERTIES, 0, parent), m_pSection(section)
{
}

// Null when the section belongs to no beam or the beam's spans are of another list type; callers
// treat both as having no spans.
CBetStavKBList* CArmSnittPropDlg::GetSpans() const
{
    const CBetBjelkeQvRec* run = CBetBjelkeQvRec::Of(m_pSection);
    return run ? dynamic_cast<CBetStavKBList*>(run->GetSpans()) : nullptr;
}

BOOL CArmSnittPropDlg::OnInitDialog()
{
    const BOOL answer = CBjelkeDialog::OnInitDialog();
    m_layout.SetMainSource(CBetBjelkeQvRec::Of(m_pSection));
    m_layout.SetSource(m_pSection);
    for (const auto& [column, field] : {std::pair{kSpanColumn, int(AS_SPAN)}, std::pair{kStationColumn, int(AS_STATION)},
                                       std::pair{kNameColumn, int(AS_NAME)}, std::pair{kDistanceColumn, int(AS_POSITION)},
                                       std::pair{kDrawnColumn, int(AS_DRAWN)}})
        m_layout.SetColumn(column, field);
    CBetStavKBList* spans = GetSpans();
    CQvRecord* span = m_pSection->GetRecordPtr(AS_SPAN);
    m_name = m_pSection->GetString(AS_NAME);
    // The dialog counts spans from 1, so the list's first span shows as 1 and a section without a
    // span as 0.
    m_span = spans && span ? spans->IndexOf(span) + 1 : 0;
    m_station = m_pSection->GetInt(AS_STATION);
    m_distance = m_pSection->GetFloat(AS_POSITION);
    CheckDlgButton(IDC_QB_SECTION_DRAWN, m_pSection->GetInt(AS_DRAWN) ? BST_CHECKED : BST_UNCHECKED);
    // The preview is attached before ShowValues, which invalidates it only when it has a window.
    m_preview.SubclassDlgItem(IDC_QB_SECTION_PREVIEW, this);
    ShowValues();
    return answer;
}

// Tests in the order in which each answer depends on the one before, and reports the first
// obstacle. A missing calculation is therefore reported only when span and station are in order.
int CArmSnittPropDlg::GetState() const
{
    CBetStavKBList* spans = GetSpans();
    // Sets both bits, so a test for a missing span also catches a beam without any spans.
    if (!spans || spans->GetCount() == 0)
        return QB_SECTION_NO_SPANS | QB_SECTION_NO_SPAN;
    CStavQvElem* span = SpanAt(spans, m_span);
    if (!span)
        return QB_SECTION_NO_SPAN;
    const int count = span->GetStations() ? span->GetStations()->GetCount() : 0;
    if (count == 0)
        return QB_SECTION_NO_STATIONS;
    // Stations count from 0: a span with 21 stations allows 0 to 20.
    if (m_station < 0 || m_station >= count)
        return QB_SECTION_STATION_OUTSIDE;
    const CQvRecordDocument* document = m_pSection->GetDocument();
    if (!document || !(document->GetCalcState() & QB_CALC_SECTION_REINFORCEMENT))
        return QB_SECTION_NOT_CALCULATED;
    return 0;
}

void CArmSnittPropDlg::UpdateEnabling()
{
    const int state = GetState();
    // A station outside its span disables nothing here, so the user can still correct it. The
    // message appears as soon as one of the two groups is disabled.
    const bool names = !(state & (QB_SECTION_NO_SPANS | QB_SECTION_NOT_CALCULATED));
    const bool stations = names && !(state & (QB_SECTION_NO_SPAN | QB_SECTION_NO_STATIONS));
    for (const int id : kNameGroup) {
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(names);
    }
    for (const int id : kStationGroup) {
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(stations);
    }
    if (CWnd* message = GetDlgItem(IDC_QB_SECTION_MISSING))
        message->ShowWindow(names && stations ? SW_HIDE : SW_SHOW);
}

// Sets the limits in the record for the span chosen in the dialog, although that span is not
// stored yet. Whoever closes the dialog must call UpdateStationLimits without a span afterwards,
// or the record keeps limits of a span it does not have.
void CArmSnittPropDlg::TakeLimits()
{
    auto* section = dynamic_cast<CArmSnittRec*>(m_pSection);
    if (!section)
        return;
    section->UpdateStationLimits(SpanAt(GetSpans(), m_span));
}

void CArmSnittPropDlg::ShowValues()
{
    TakeLimits();
    // SetDlgItemText on an edit sends EN_CHANGE at once. Without the flag the span handler would
    // run between the assignments, read a station not yet updated and call ShowValues again.
    m_bShowing = TRUE;
    SetDlgItemText(IDC_QB_SECTION_NAME_EDIT, m_name);
    CString text;
    text.Format("%i", m_span);
    SetDlgItemText(IDC_QB_SECTION_SPAN, text);
    text.Format("%i", m_station);
    SetDlgItemText(IDC_QB_SECTION_STATION, text);
    // The distance is shown rounded, so 1234.6 appears as 1235. m_distance keeps the full value,
    // which OnOK stores.
    text.Format("%.0f", m_distance);
    SetDlgItemText(IDC_QB_SECTION_DISTANCE, text);
    m_bShowing = FALSE;
    UpdateEnabling();
    // No erasing is asked for, as DrawPreview fills the whole area itself.
    if (m_preview.GetSafeHwnd())
        m_preview.Invalidate(FALSE);
}

// Takes over what stands in the edits, except the distance, which follows from span and station.
// The station is clamped to the limits last set by TakeLimits: with 0 to 20, a typed 25 becomes
// 20. Those limits still belong to the span shown before, until ShowValues runs again.
void CArmSnittPropDlg::ReadValues()
{
    CString name;
    if (CWnd* control = GetDlgItem(IDC_QB_SECTION_NAME_EDIT))
        control->GetWindowText(name);
    m_name = name;
    m_span = NumberIn(this, IDC_QB_SECTION_SPAN);
    m_station = NumberIn(this, IDC_QB_SECTION_STATION);
    // A station typed outside the limits of its span takes the nearer one.
    if (const auto* section = dynamic_cast<const CArmSnittRec*>(m_pSection))
        m_station = std::clamp(m_station, section->GetStationLower(), section->GetStationUpper());
}

void CArmSnittPropDlg::ChooseSpan(int spanNumber)
{
    CBetStavKBList* spans = GetSpans();
    m_span = spanNumber;
    int last = 0, first = 0;
    // A number outside the spans falls back to the start of the first one. Emptying the edit reads
    // as 0 and so shows span 1, station 0.
    if (!spans || spanNumber < 1 || spanNumber > spans->GetCount()) {
        m_span = 1;
        m_station = 0;
    }
    // The call asks for last and first, but nothing here reads them afterwards.
    if (spans)
        spans->GetSectionRangeAt(m_span, m_station, last, first, m_distance);
    ShowValues();
}

// The station may leave its span by the addition; m_span and m_station are then handed to
// StepSectionAt, which steps across to the neighbouring span. A step of 0, from TakeStation, sends
// a typed station the same way.
void CArmSnittPropDlg::StepStation(int step)
{
    CBetStavKBList* spans = GetSpans();
    m_station += step;
    int last = 0, first = 0;
    if (spans)
        spans->StepSectionAt(m_span, m_station, last, first, m_distance);
    ShowValues();
}

void CArmSnittPropDlg::TakeStation()
{
    StepStation(0);
}

void CArmSnittPropDlg::OnSpanChanged()
{
    // Changes made by ShowValues are not the user's and must not start a new round.
    if (m_bShowing)
        return;
    ReadValues();
    ChooseSpan(m_span);
}

void CArmSnittPropDlg::OnStationChanged()
{
    if (m_bShowing)
        return;
    ReadValues();
    TakeStation();
}

BOOL CArmSnittPropDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The station's spin steps through the spans here, before the control
    // would step its edit's number by itself.
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header && header->idFrom == static_cast<UINT_PTR>(IDC_QB_SECTION_SPIN) && header->code == UDN_DELTAPOS) {
        OnStationSpin(header, pResult);
        return TRUE;
    }
    return CBjelkeDialog::OnNotify(wParam, lParam, pResult);
}

void CArmSnittPropDlg::OnStationSpin(NMHDR* header, LRESULT* result)
{
    // The up arrow steps toward the spin's upper bound, to the next
    // station; with the spin's own range (100 down to 0) its change is
    // negative.
    const auto* change = reinterpret_cast<const NMUPDOWN*>(header);
    int lower = 0, upper = 0;
    ::SendMessage(header->hwndFrom, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
    // The sign depends on the direction of the range. With 100 down to 0 upper is below lower, so
    // a change of -1 counts as up and steps the station by +1.
    const bool up = upper >= lower ? change->iDelta > 0 : change->iDelta < 0;
    // The edits are read first because StepStation ends by writing the members back to them, and a
    // name just typed would be lost.
    ReadValues();
    StepStation(up ? 1 : -1);
    *result = 1;
}

void CArmSnittPreview::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    m_dialog.DrawPreview(dc, client);
}

// Claims the background as erased, which avoids flicker, as DrawPreview paints it.
BOOL CArmSnittPreview::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CArmSnittPropDlg::DrawPreview(CDC& dc, const CRect& client)
{
    // Comes before the early return, so a section that cannot be drawn leaves an empty area and
    // not the previous picture.
    dc.FillSolidRect(&client, GetSysColor(COLOR_WINDOW));
    CBetStavKBList* spans = GetSpans();
    CStavQvElem* span = SpanAt(spans, m_span);
    // State 0 means that m_station lies within the span's stations, so it can be used as an index.
    auto* station = span && GetState() == 0 ? dynamic_cast<CZavudaTverr*>(span->GetStation(m_station)) : nullptr;
    CBetTGQvRec* geometry = station ? station->GetGeometry() : nullptr;
    if (!geometry)
        return;
    CSectionPreviewDrawing::DrawFitted(
        dc, client, GetSysColor(COLOR_WINDOW),
        [&](CQvDrawing& drawing) {
            geometry->BeginFigure(drawing, 1);
            return true;
        },
        [&](CQvDrawing& drawing) {
            station->DrawSection(drawing, 1);
            return true;
        });
}

// Stores the dialog's values within one undo step. The name goes first and decides: if it is
// refused nothing else is written, the step is still closed, and the dialog stays open with what
// was typed.
void CArmSnittPropDlg::OnOK()
{
    ReadValues();
    CVrkDocument* document = GetDocument();
    CQvUndoList* undo = document ? document->GetUndoList() : nullptr;
    if (undo)
        undo->BeginAction(IDS_QV_ACTION_PROPERTIES);
    CBetStavKBList* spans = GetSpans();
    CStavQvElem* span = spans ? SpanAt(spans, m_span) : nullptr;
    constexpr UINT typed = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;
    bool stored = m_layout.SetStringCell(m_name, typed, this, kNameColumn, 0) != 0;
    // Without a valid span, the span, station and distance of the record stay as they were, and
    // only the name and the drawn mark are stored. The span precedes the station, which is a
    // number within it.
    if (stored && span) {
        m_layout.SetRecordPtrCell(span, typed, this, kSpanColumn, 0);
        m_layout.SetIntCell(m_station, typed, this, kStationColumn, 0);
        m_layout.SetFloatCell(m_distance, typed, this, kDistanceColumn, 0);
    }
    if (stored)
        m_layout.SetIntCell(IsDlgButtonChecked(IDC_QB_SECTION_DRAWN) == BST_CHECKED ? 1 : 0, typed, this, kDrawnColumn,
                            0);
    if (undo)
        undo->EndAction();
    if (!stored)
        return;
    // The record now has its own span again as the measure, which ends the borrowed limits of
    // TakeLimits.
    if (auto* section = dynamic_cast<CArmSnittRec*>(m_pSection))
        section->UpdateStationLimits();
    CQvDialog::OnOK();
}

void CArmSnittPropDlg::OnCancel()
{
    // The chosen values lived in the dialog's members only, so the limits are all there is to
    // restore.
    if (auto* section = dynamic_cast<CArmSnittRec*>(m_pSection))
        section->UpdateStationLimits();
    CBjelkeDialog::OnCancel();
}
