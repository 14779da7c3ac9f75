/*
 * Edits one load of the beam: its type, span, position, extent and intensities. InitDialogData
 * ties most fields to columns of the load, while the span, a pointer to a record, is shown and
 * stored by hand as a number counted from 1. The selected type decides which fields are enabled
 * and which are zeroed on OK. OnOK stores the span, then the values, then the type, because a new
 * type can replace the load's record; OnReplaceSource then moves the page to the new one.
 */
#include "statics/ui/CEnkLastKBProp.h"

#include "framework/model/CQvNotifications.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CListComboBox.h"
#include "framework/ui/CQvEdit.h"
#include "framework/ui/CQvFormData.h"
#include "platform/base/StringTable.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CLastKBInfo.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/ui/StaticsDrawingInfos.h"
#include "statics/ui/StaticsEditorResources.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CEnkLastKBProp, CBjelkePropertyPage)

BEGIN_MESSAGE_MAP(CEnkLastKBProp, CBjelkePropertyPage)
    ON_CBN_SELCHANGE(IDC_BJ_LOAD_TYPE, OnTypeChanged)
    ON_MESSAGE(WM_QV_REPLACESOURCE, OnReplaceSource)
    ON_MESSAGE(WM_QV_CONTROLFOCUS, OnControlFocus)
END_MESSAGE_MAP()

namespace {

// The span number takes at most three digits.
constexpr int kSpanDigits = 3;

} // namespace

CEnkLastKBProp::CEnkLastKBProp(CQvRecord* load, BOOL multiEdit, CWnd* parent)
    : CBjelkePropertyPage(IDD_BJ_LOAD_PROPERTIES, load, multiEdit, new CHovedLastTegneInfo, parent)
{
}

int CEnkLastKBProp::CountSpans() const
{
    CStatBjelkQvRec* run = GetStatBjelkRec();
    // Without a run record the count is 0, and OnOK then leaves the load's span as it is.
    return run ? run->GetSpans()->GetCount() : 0;
}

void CEnkLastKBProp::InitDialogData()
{
    m_layout.SetMainSource(GetStatBjelkRec());
    m_layout.SetSource(m_pRecord);
    m_layout.SetColumn(ELI_TYPE, EL_TYPE);
    m_layout.SetColumn(ELI_X1, EL_X1);
    m_layout.SetColumn(ELI_EXTENT, EL_LENGTH);
    m_layout.SetColumn(ELI_Q1, EL_Q1);
    m_layout.SetColumn(ELI_Q2, EL_Q2);
    if (auto* types = Control<CListComboBox>(IDC_BJ_LOAD_TYPE)) {
        // Each text is found by adding the type to the base id, so the string ids must follow the
        // order of the load types.
        for (int type = LT_UNIFORM; type <= LT_TRAPEZOID; ++type)
            types->AddChoice(type, LoadStringText(IDS_BJ_LOAD_TYPE_TEXT + static_cast<UINT>(type)));
        types->SetOptions(static_cast<BYTE>(types->GetOptions() | QV_COMBO_INDEX_MODE));
    }
    m_formData.BindSpreadInfo(IDC_BJ_LOAD_TYPE, &m_layout, ELI_TYPE);
    m_formData.BindSpreadInfo(IDC_BJ_LOAD_X1, &m_layout, ELI_X1);
    m_formData.BindSpreadInfo(IDC_BJ_LOAD_Q1, &m_layout, ELI_Q1);
    m_formData.BindSpreadInfo(IDC_BJ_LOAD_EXTENT, &m_layout, ELI_EXTENT);
    m_formData.BindSpreadInfo(IDC_BJ_LOAD_Q2, &m_layout, ELI_Q2);
}

BOOL CEnkLastKBProp::OnInitDialog()
{
    CBjelkePropertyPage::OnInitDialog();
    if (auto* span = Control<CQvEdit>(IDC_BJ_LOAD_SPAN)) {
        span->SetLimitText(kSpanDigits);
        span->GetEditData().SetFormat("%i");
        span->GetEditData().SetIntMin(1);
        span->GetEditData().SetIntMax(CountSpans());
        CQvRecord* load = GetRecord();
        CQvRecord* onSpan = load ? load->GetRecordPtr(EL_SPAN) : nullptr;
        // The list counts from 0 and the field from 1: the span at index 2 shows as 3, and a load
        // without a span shows 0.
        span->SetTextInt(onSpan ? onSpan->GetIndexInList() + 1 : 0);
    }
    ApplyEnabling();
    return TRUE;
}

int CEnkLastKBProp::SelectedType() const
{
    const auto* types = Control<CListComboBox>(IDC_BJ_LOAD_TYPE);
    const int type = types ? types->GetSelectedValue() : -1;
    // Without a valid choice in the list the type comes from the record, and without a record the
    // load counts as uniform.
    if (type >= LT_UNIFORM && type <= LT_TRAPEZOID)
        return type;
    const CQvRecord* load = GetRecord();
    return load ? load->GetInt(EL_TYPE) : LT_UNIFORM;
}

void CEnkLastKBProp::ApplyEnabling()
{
    const int type = SelectedType();
    const BOOL single = !m_bMultiEdit;
    EnableControl(IDC_BJ_LOAD_TYPE, single);
    EnableControl(IDC_BJ_LOAD_SPAN, single);
    // Multi edit locks type, span and x1, while extent and q2 depend on the type alone. On a
    // single page a type that is neither uniform nor trapezoid opens x1 but not extent or q2.
    EnableControl(IDC_BJ_LOAD_X1, single && type != LT_UNIFORM);
    EnableControl(IDC_BJ_LOAD_EXTENT, type == LT_TRAPEZOID);
    EnableControl(IDC_BJ_LOAD_Q2, type == LT_TRAPEZOID);
}

void CEnkLastKBProp::OnTypeChanged()
{
    ApplyEnabling();
}

LRESULT CEnkLastKBProp::OnControlFocus(WPARAM wParam, LPARAM lParam)
{
    CBjelkePropertyPage::OnControlFocus(wParam, lParam);
    // The intensity is a size in kN or kNm for a point or a moment load.
    if (static_cast<int>(wParam) == IDC_BJ_LOAD_Q1)
        ShowStatusMessage(IDS_BJ_LOAD_SIZE_LABEL + static_cast<UINT>(SelectedType()), lParam);
    return 0;
}

LRESULT CEnkLastKBProp::OnReplaceSource(WPARAM, LPARAM lParam)
{
    auto* data = reinterpret_cast<CQvReplaceMainSourceData*>(lParam);
    // A replacement in another layout is answered with 0 and leaves this page alone.
    if (!data || data->m_pLayout != &m_layout)
        return 0;
    // Layout and m_pRecord move together, so that GetRecord gives the new record by either way.
    m_layout.SetSource(data->m_pNewSource);
    m_pRecord = dynamic_cast<CQvRecord*>(data->m_pNewSource);
    return 1;
}

void CEnkLastKBProp::OnOK()
{
    // Opened before the span is stored, so that span, values and type are undone together.
    BeginAction();
    auto* spanEdit = Control<CQvEdit>(IDC_BJ_LOAD_SPAN);
    int number = 0;
    // When no number can be read, neither the values nor the type are stored and the page stays
    // open.
    if (spanEdit && spanEdit->GetInt(number)) {
        const int count = CountSpans();
        CStatBjelkQvRec* run = GetStatBjelkRec();
        if (count > 0 && run) {
            // With 3 spans, 0 becomes 1 and 7 becomes 3, so the index passed to GetAt stays within
            // 0 to 2.
            number = std::clamp(number, 1, count);
            // Stored with notice of the change, so that the load table
            // shows the span at once.
            if (CQvRecord* load = GetRecord())
                load->SetRecordPtr(run->GetSpans()->GetAt(number - 1), QV_CHANGE_POST_HOOK, nullptr, EL_SPAN);
        }
        const int type = SelectedType();
        // A value the new type does not use is overwritten before it is stored: a trapezoid turned
        // uniform stores x1 and q2 as 0.
        if (type == LT_UNIFORM)
            SetDlgItemText(IDC_BJ_LOAD_X1, "0");
        if (type != LT_TRAPEZOID)
            SetDlgItemText(IDC_BJ_LOAD_Q2, "0");
        // The values go in before the type: a new type puts a record of its
        // kind in the load's place, which takes the load's values along.
        LRESULT refused = 0;
        // Each control is asked even after one has refused; a single nonzero answer keeps
        // StoreControls from running, and so the type from being stored.
        for (const int id : {IDC_BJ_LOAD_X1, IDC_BJ_LOAD_Q1, IDC_BJ_LOAD_EXTENT, IDC_BJ_LOAD_Q2}) {
            if (CWnd* control = GetDlgItem(id))
                refused |= control->SendMessage(WM_QV_STORE, 0, 0);
        }
        if (!refused)
            StoreControls();
    }
    // On a single page the action ends even after a refusal, and the next OK opens a new one.
    if (!m_bMultiEdit)
        EndAction();
}
