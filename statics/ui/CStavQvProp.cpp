/*
 * Puts a span's length, axis distance and section into a dialog and brings the section back on OK.
 * InitDialogData ties the two number controls to layout columns and fills a combo box with the
 * names of the run's section geometries. OnOK looks the selected name up among the same geometries
 * and hands the record found to ApplySection, which changes the span through its owner list and
 * then broadcasts a hint. Between the two steps the choice exists only as a name, and an empty
 * name stands for no section.
 */
#include "statics/ui/CStavQvProp.h"

#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/IQvLayoutWindow.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CListComboBox.h"
#include "framework/ui/CQvFormData.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStatikkStav.h"
#include "statics/model/CStatikkStavKB.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/model/StaticsHints.h"
#include "statics/ui/StaticsDrawingInfos.h"
#include "statics/ui/StaticsEditorResources.h"

IMPLEMENT_DYNAMIC(CStavQvProp, CBjelkePropertyPage)

namespace {

// InitDialogData uses each index twice, for the layout column and for the control bound to it, so
// both uses must keep the same constant.
constexpr int kLengthColumn = 0;
constexpr int kAxisColumn = 1;
// The change flags of a section the page gives a span.
constexpr UINT kSectionChange = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK;

} // namespace

CStavQvProp::CStavQvProp(CQvRecord* span, BOOL multiEdit, CWnd* parent)
    : CBjelkePropertyPage(IDD_BJ_SPAN_PROPERTIES, span, multiEdit, new CHovedGeomTegneInfo, parent)
{
}

CQvRecord* CStavQvProp::SectionOf(CQvRecord* span)
{
    auto* bar = dynamic_cast<CStavQvElem*>(span);
    CQvRecord* segment = bar && bar->GetSegments() ? bar->GetSegments()->GetAt(0) : nullptr;
    return segment ? segment->GetRecordPtr(0) : nullptr;
}

// Returns without a change or a hint unless the span is a CStavQvElem owned by a CStavKBList,
// since that list does the conversion. A geometry that is not a CTGeomQvRec counts like null and
// clears pointer field 0 of the first segment.
void CStavQvProp::ApplySection(CQvRecord* span, CQvRecord* geometry)
{
    auto* bar = dynamic_cast<CStavQvElem*>(span);
    auto* spans = bar ? dynamic_cast<CStavKBList*>(bar->GetOwnerList()) : nullptr;
    if (!bar || !spans)
        return;
    if (auto* section = dynamic_cast<CTGeomQvRec*>(geometry)) {
        spans->ConvertAndCopy(bar, section);
    } else if (CQvRecord* segment = bar->GetSegments() ? bar->GetSegments()->GetAt(0) : nullptr) {
        segment->SetRecordPtr(nullptr, kSectionChange, nullptr, 0);
    }
    // The tables show the span's section at once.
    if (CQvRecordDocument* document = spans->GetDocument())
        document->BroadcastHint(ST_HINT_SECTIONS_CHANGED, nullptr);
}

void CStavQvProp::InitDialogData()
{
    auto* span = dynamic_cast<CStavQvElem*>(m_pRecord);
    m_layout.SetMainSource(GetStatBjelkRec());
    m_layout.SetSource(m_pRecord);
    m_layout.SetColumn(kLengthColumn, SB_LENGTH);
    // The offset is a field of the companion record, not of the span, so this column needs a
    // source of its own.
    if (CStatikkStav* companion = span ? span->GetStaticsBar() : nullptr)
        m_layout.SetColumnInSource(kAxisColumn, SK_OFFSET, companion);
    m_formData.BindSpreadInfo(IDC_BJ_SPAN_LENGTH, &m_layout, kLengthColumn);
    m_formData.BindSpreadInfo(IDC_BJ_SPAN_AXIS_DISTANCE, &m_layout, kAxisColumn);
    auto* sections = Control<CComboBox>(IDC_BJ_SPAN_SECTION);
    CStatBjelkQvRec* run = GetStatBjelkRec();
    if (!sections || !run)
        return;
    // The empty first entry: no section.
    sections->AddString("");
    CTverrGeomKBList* geometries = run->GetSectionGeometries();
    for (int i = 0; geometries && i < geometries->GetCount(); ++i)
        sections->AddString(geometries->GetAt(i)->GetString(TG_NAME));
    // A span without a section leaves the combo box unselected, which OnOK reads as an empty name,
    // just like the empty first entry.
    CQvRecord* current = SectionOf(m_pRecord);
    const CString name = current ? current->GetString(TG_NAME) : CString();
    if (!name.IsEmpty())
        sections->SelectString(-1, name);
}

void CStavQvProp::OnOK()
{
    BeginAction();
    CString name;
    if (auto* sections = Control<CComboBox>(IDC_BJ_SPAN_SECTION); sections && sections->GetCurSel() >= 0)
        sections->GetLBText(sections->GetCurSel(), name);
    CStatBjelkQvRec* run = GetStatBjelkRec();
    CQvRecordList* geometries = run ? run->GetSectionGeometries() : nullptr;
    const POSITION found =
        geometries && !name.IsEmpty() ? geometries->FindPosByText(TG_NAME, name, nullptr, true) : nullptr;
    m_pChosen = found ? geometries->GetRecordAt(found) : nullptr;
    // If validation fails, the span keeps its section and the base OnOK is not run, but m_pChosen
    // already holds the new choice.
    if (m_formData.ValidateControls(FALSE)) {
        ApplySection(GetRecord(), m_pChosen);
        if (IQvLayoutWindow* window = m_layout.GetWindow())
            window->SendLayoutMessage(WM_QV_DATAREPLACED, 0, reinterpret_cast<LPARAM>(m_pChosen));
        CQvDialog::OnOK();
    }
    // Reached after a failed validation too, so a single edit closes its action either way; a
    // multiple edit leaves it open here.
    if (!m_bMultiEdit)
        EndAction();
}
