/*
 * Edits one support, or the type of several at once. Type, width and deviation are bound to the
 * form data through m_layout and stored by ValidateControls. The two column combos are not bound:
 * FillColumns fills them with names, ChosenColumn turns the chosen name back into a record, and
 * OnOK sets the links itself once the type is stored. ApplyEnabling runs at the start and after
 * each change of type, so the open controls follow the type shown.
 */
#include "statics/ui/CKnuteOpplKBProp.h"

#include "framework/model/CQvRecordList.h"
#include "framework/ui/CListComboBox.h"
#include "framework/ui/CQvFormData.h"
#include "platform/base/StringTable.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CSoylOpplQvElem.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/StaticsStrings.h"
#include "statics/ui/StaticsDrawingInfos.h"
#include "statics/ui/StaticsEditorResources.h"

IMPLEMENT_DYNAMIC(CKnuteOpplKBProp, CBjelkePropertyPage)

BEGIN_MESSAGE_MAP(CKnuteOpplKBProp, CBjelkePropertyPage)
    ON_CBN_SELCHANGE(IDC_BJ_SUPPORT_TYPE, OnTypeChanged)
END_MESSAGE_MAP()

namespace {

// The layout's columns: the type, the columns below and above (choices
// over the column geometries, bound to no control), the width and the
// deviation.
enum Column : int { kType = 0, kBelow = 1, kAbove = 2, kWidth = 3, kOffset = 4 };

// The types the page offers ("Fjær" is not among them).
constexpr int kTypes[] = {ST_CANTILEVER_END, ST_FREE, ST_COLUMN_BELOW, ST_COLUMN_ABOVE, ST_COLUMN_BOTH, ST_FIXED};

} // namespace

CKnuteOpplKBProp::CKnuteOpplKBProp(CQvRecord* support, BOOL multiEdit, CWnd* parent)
    : CBjelkePropertyPage(IDD_BJ_SUPPORT_PROPERTIES, support, multiEdit, new CHovedGeomTegneInfo, parent)
{
}

void CKnuteOpplKBProp::InitDialogData()
{
    CStatBjelkQvRec* run = GetStatBjelkRec();
    m_layout.SetMainSource(run);
    m_layout.SetSource(m_pRecord);
    m_layout.SetColumn(kType, KO_TYPE);
    // The two column choices need the run's list and are left out without a run; type, width and
    // deviation are set either way.
    if (run) {
        m_layout.SetColumn(kBelow, KO_COLUMN_BELOW, QV_LIST_CHOICE, run->GetColumns());
        m_layout.SetColumn(kAbove, KO_COLUMN_ABOVE, QV_LIST_CHOICE, run->GetColumns());
    }
    m_layout.SetColumn(kWidth, KO_WIDTH);
    m_layout.SetColumn(kOffset, KO_OFFSET);
    if (auto* types = Control<CListComboBox>(IDC_BJ_SUPPORT_TYPE)) {
        // The choices are added before the type is bound below, so the combo has its entries when
        // it is to show the stored value. Each text id is the base plus the type's value.
        for (const int type : kTypes)
            types->AddChoice(type, LoadStringText(IDS_ST_SUPPORT_TYPE + static_cast<UINT>(type)));
        types->SetOptions(static_cast<BYTE>(types->GetOptions() | QV_COMBO_INDEX_MODE));
    }
    m_formData.BindSpreadInfo(IDC_BJ_SUPPORT_TYPE, &m_layout, kType);
    m_formData.BindSpreadInfo(IDC_BJ_SUPPORT_WIDTH, &m_layout, kWidth);
    m_formData.BindSpreadInfo(IDC_BJ_SUPPORT_OFFSET, &m_layout, kOffset);
    FillColumns(IDC_BJ_SUPPORT_COLUMN_BELOW, KO_COLUMN_BELOW);
    FillColumns(IDC_BJ_SUPPORT_COLUMN_ABOVE, KO_COLUMN_ABOVE);
}

void CKnuteOpplKBProp::FillColumns(int id, int fieldId)
{
    auto* columns = Control<CComboBox>(id);
    CStatBjelkQvRec* run = GetStatBjelkRec();
    // Without a run the combo stays empty, lacking even the entry for no column.
    if (!columns || !run)
        return;
    // The empty first entry: no column.
    columns->AddString("");
    CQvRecordList* list = run->GetColumns();
    for (int i = 0; list && i < list->GetCount(); ++i)
        columns->AddString(list->GetAt(i)->GetString(SO_NAME));
    CQvRecord* linked = m_pRecord ? m_pRecord->GetRecordPtr(fieldId) : nullptr;
    if (linked && !linked->GetString(SO_NAME).IsEmpty())
        columns->SelectString(-1, linked->GetString(SO_NAME));
}

// Looks the chosen text up by name in the run's column geometries. No selection and the empty
// first entry both give null, which OnOK passes on as the new link.
CQvRecord* CKnuteOpplKBProp::ChosenColumn(int id) const
{
    const auto* columns = Control<CComboBox>(id);
    CStatBjelkQvRec* run = GetStatBjelkRec();
    if (!columns || !run || columns->GetCurSel() < 0)
        return nullptr;
    CString name;
    columns->GetLBText(columns->GetCurSel(), name);
    CQvRecordList* list = run->GetColumns();
    const POSITION found = name.IsEmpty() ? nullptr : list->FindPosByText(SO_NAME, name, nullptr, true);
    return found ? list->GetRecordAt(found) : nullptr;
}

BOOL CKnuteOpplKBProp::OnInitDialog()
{
    // ApplyEnabling reads the type combo, so the base sets up the dialog first.
    CBjelkePropertyPage::OnInitDialog();
    ApplyEnabling();
    return TRUE;
}

int CKnuteOpplKBProp::SelectedType() const
{
    const auto* types = Control<CListComboBox>(IDC_BJ_SUPPORT_TYPE);
    const int type = types ? types->GetSelectedValue() : -1;
    // When the combo gives no value in this range, the type stored in the record counts instead,
    // and ST_FREE when there is no record.
    if (type >= ST_CANTILEVER_END && type <= ST_FIXED)
        return type;
    return m_pRecord ? m_pRecord->GetInt(KO_TYPE) : ST_FREE;
}

void CKnuteOpplKBProp::ApplyEnabling()
{
    // With several supports open only the type can be changed; these four controls are closed
    // whatever the type.
    if (m_bMultiEdit) {
        for (const int id : {IDC_BJ_SUPPORT_COLUMN_BELOW, IDC_BJ_SUPPORT_COLUMN_ABOVE, IDC_BJ_SUPPORT_WIDTH,
                             IDC_BJ_SUPPORT_OFFSET})
            EnableControl(id, FALSE);
        return;
    }
    const int type = SelectedType();
    bool below = false;
    bool above = false;
    bool width = true;
    switch (type) {
    case ST_CANTILEVER_END: width = false; break;
    case ST_FREE:
    case ST_FIXED: break;
    case ST_COLUMN_BELOW: below = true; break;
    case ST_COLUMN_ABOVE: above = true; break;
    case ST_COLUMN_BOTH: below = above = true; break;
    // A type not listed leaves the controls as they were.
    default: return;
    }
    const CQvRecordList* supports = m_pRecord ? m_pRecord->GetOwnerList() : nullptr;
    const int index = m_pRecord ? m_pRecord->GetIndexInList() : -1;
    // Only the first and the last support can have a deviation. Of four supports, indexes 0 and 3
    // qualify and 1 and 2 do not; a record without a list does not either.
    const bool atEnd = supports && (index == 0 || index == supports->GetCount() - 1);
    EnableControl(IDC_BJ_SUPPORT_COLUMN_BELOW, below);
    EnableControl(IDC_BJ_SUPPORT_COLUMN_ABOVE, above);
    EnableControl(IDC_BJ_SUPPORT_WIDTH, width);
    // A cantilever end has no width, so its deviation is closed too, even at the end of the beam.
    EnableControl(IDC_BJ_SUPPORT_OFFSET, width && atEnd);
}

void CKnuteOpplKBProp::OnTypeChanged()
{
    ApplyEnabling();
}

void CKnuteOpplKBProp::OnOK()
{
    BeginAction();
    // Both choices are taken from the combos before ValidateControls stores the type, since that
    // store may let go of the support's columns.
    CQvRecord* below = ChosenColumn(IDC_BJ_SUPPORT_COLUMN_BELOW);
    CQvRecord* above = ChosenColumn(IDC_BJ_SUPPORT_COLUMN_ABOVE);
    // If the controls do not validate, no column is linked and the dialog's own OnOK is not
    // reached.
    if (m_formData.ValidateControls(FALSE)) {
        // Only a type that stands on a column (or carries one) keeps it: the
        // type stored a moment ago let go of the columns it has not.
        CQvRecord* support = GetRecord();
        // The type is read back from the record, so the tests go by what was stored.
        // ST_COLUMN_BOTH passes both of them and sets both links.
        const int type = support ? support->GetInt(KO_TYPE) : -1;
        if (support && !m_bMultiEdit && (type == ST_COLUMN_BELOW || type == ST_COLUMN_BOTH))
            support->SetRecordPtr(below, QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK, nullptr, KO_COLUMN_BELOW);
        if (support && !m_bMultiEdit && (type == ST_COLUMN_ABOVE || type == ST_COLUMN_BOTH))
            support->SetRecordPtr(above, QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK, nullptr, KO_COLUMN_ABOVE);
        CQvDialog::OnOK();
    }
    // This stands outside the test, so the action is ended after a failed validation as well. With
    // several supports it is not ended here.
    if (!m_bMultiEdit)
        EndAction();
}
