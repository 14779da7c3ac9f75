/*
 * Runs the dialog for the bending-schedule options over one layout, m_layout, whose columns match
 * kControls by position. Construction points the layout at the document's root record and suspends
 * storing, InitDialogData binds each column to its control, and OnInitDialog then adds the
 * pictures and grade lists and hides what does not apply. LoadStandard and SaveStandard bypass the
 * layout: they move values between the controls and the field defaults of the options' record
 * class, so neither writes to the document's own options.
 */
#include "programs/qvbeam/ui/CBoyeListeKonvDial.h"

#include "framework/app/CVrkDocument.h"
#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvRecordInfo.h"
#include "framework/ui/CComboEdit.h"
#include "framework/ui/CEditComboBox.h"
#include "framework/ui/CQvEdit.h"
#include "framework/ui/CRadioButton.h"
#include "platform/base/StringTable.h"
#include "programs/qvbeam/model/BendingScheduleLines.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CBoyeListeKonvRec.h"
#include "programs/qvbeam/ui/BendingScheduleUiResources.h"
#include "statics/model/CStatBjelkQvRec.h"

#include <utility>

IMPLEMENT_DYNAMIC(CBoyeListeKonvDial, CBjelkeDialog)

BEGIN_MESSAGE_MAP(CBoyeListeKonvDial, CBjelkeDialog)
    ON_BN_CLICKED(IDC_QB_LOAD_STANDARD, LoadStandard)
    ON_BN_CLICKED(IDC_QB_SAVE_STANDARD, SaveStandard)
END_MESSAGE_MAP()

namespace {

// The controls of the layout's columns, in column order: the three radio
// groups (by their first button), the two numbers, the three grades.
constexpr int kControls[CBoyeListeKonvInfo::kColumns] = {
    IDC_QB_STIRRUP_FIRST, IDC_QB_MAIN_BAR_FIRST, IDC_QB_HAIRPIN_FIRST,  IDC_QB_HAIRPIN_LIMIT,
    IDC_QB_SLAB_WIDTH,    IDC_QB_STIRRUP_GRADE,  IDC_QB_MAIN_BAR_GRADE, IDC_QB_HAIRPIN_GRADE,
};
constexpr int kGradeLists[] = {IDC_QB_STIRRUP_GRADE, IDC_QB_MAIN_BAR_GRADE, IDC_QB_HAIRPIN_GRADE};
constexpr int kAngleControls[] = {IDC_QB_STIRRUP_ANGLE,       IDC_QB_MAIN_BAR_ANGLE,       IDC_QB_HAIRPIN_ANGLE,
                                  IDC_QB_STIRRUP_ANGLE_LABEL, IDC_QB_MAIN_BAR_ANGLE_LABEL, IDC_QB_HAIRPIN_ANGLE_LABEL};

// A missing document gives a null run, which the layout's constructor accepts.
CStatBjelkQvRec* RunOf(CVrkDocument* document)
{
    return document ? CStatBjelkQvRec::AsStatBjelkRec(document->GetRootRecord()) : nullptr;
}

} // namespace

// The comma expression registers the resources before the base constructor receives the template
// id. The layout is built from the document passed in, so it does not depend on SetDocument in the
// body.
CBoyeListeKonvDial::CBoyeListeKonvDial(CVrkDocument* document, CWnd* parent)
    : CBjelkeDialog((RegisterBendingScheduleUiResources(), IDD_QB_BENDING_SCHEDULE), 1, parent),
      m_layout(RunOf(document))
{
    SetDocument(document);
    // Nothing is stored before OK: "Avbryt" leaves the options as they were.
    m_formData.SetFlag(QV_FORM_STORE_SUSPENDED, TRUE);
}

CBoyeListeKonvDial::~CBoyeListeKonvDial()
{
    // The controls let their layout go while it still exists.
    if (m_hWnd)
        DestroyWindow();
}

// The column number doubles as the index into kControls, so that table must keep the order of the
// field table in CBoyeListeKonvInfo.cpp. Swapping two entries in one of them would show a value in
// the wrong control.
void CBoyeListeKonvDial::InitDialogData()
{
    for (int column = 0; column < CBoyeListeKonvInfo::kColumns; ++column)
        m_formData.BindSpreadInfo(kControls[column], &m_layout, column);
}

BOOL CBoyeListeKonvDial::OnInitDialog()
{
    CBjelkeDialog::OnInitDialog();
    ShowShapePictures();
    FillGradeLists();
    ShowOnlyUsedControls();
    return TRUE;
}

void CBoyeListeKonvDial::ShowShapePictures()
{
    // A button keeps just the bitmap's handle, so the CBitmap objects have to live in m_pictures
    // as long as the buttons show them.
    m_pictures.clear();
    const std::pair<int, int> ranges[] = {{IDC_QB_STIRRUP_FIRST, IDC_QB_STIRRUP_LAST},
                                          {IDC_QB_MAIN_BAR_FIRST, IDC_QB_HAIRPIN_LAST}};
    // Picture ids run on across both ranges: with n stirrup buttons, the first main bar takes
    // IDI_QB_SHAPE_FIRST + n. The count advances for a missing button too, so the later shapes
    // keep their own pictures.
    UINT picture = IDI_QB_SHAPE_FIRST;
    for (const auto& [first, last] : ranges) {
        for (int id = first; id <= last; ++id, ++picture) {
            auto* button = dynamic_cast<CButton*>(GetDlgItem(id));
            auto bitmap = std::make_unique<CBitmap>();
            if (button && MakeShapePicture(*bitmap, picture)) {
                button->SetBitmap(static_cast<HBITMAP>(bitmap->GetSafeHandle()));
                m_pictures.push_back(std::move(bitmap));
            }
        }
    }
}

void CBoyeListeKonvDial::FillGradeLists()
{
    for (const int id : kGradeLists) {
        auto* list = dynamic_cast<CComboBox*>(GetDlgItem(id));
        if (!list)
            continue;
        // The grade names must have consecutive string ids from IDS_QB_GRADE_FIRST, in the order
        // the list shows them.
        for (int grade = 0; grade < kGradeCount; ++grade)
            list->AddString(LoadStringText(IDS_QB_GRADE_FIRST + grade));
    }
}

void CBoyeListeKonvDial::ShowOnlyUsedControls()
{
    for (const int id : kAngleControls) {
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(SW_HIDE);
    }
    // The flag is read here, once, while the dialog opens; setting it later changes nothing on
    // screen.
    for (const int id : {IDC_QB_SLAB_WIDTH, IDC_QB_SLAB_WIDTH_LABEL}) {
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(m_bShowSlabWidth ? SW_SHOW : SW_HIDE);
    }
}

// Fills the controls from the class's field defaults; the local record merely gives access to
// them. The control's type decides which default is read: integer for a radio group, string for a
// grade, float for a number.
void CBoyeListeKonvDial::LoadStandard()
{
    CBoyeListeKonvRec prototype;
    const CQvRecordInfo* info = prototype.GetRecordInfo();
    for (int column = 0; column < CBoyeListeKonvInfo::kColumns; ++column) {
        const int field = CBoyeListeKonvInfo::FieldOf(column);
        CWnd* control = m_formData.FindControlById(kControls[column]);
        if (auto* radio = dynamic_cast<CRadioButton*>(control)) {
            radio->CheckGroupValue(info->GetIntDefault(field));
        } else if (auto* combo = dynamic_cast<CEditComboBox*>(control)) {
            if (CComboEdit* edit = combo->GetEdit()) {
                edit->SetWindowText(info->GetStringDefault(field));
                // The text was set by code, not typed, so it is marked as changed explicitly.
                edit->SetTextChanged(true);
            }
        } else if (auto* edit = dynamic_cast<CQvEdit*>(control)) {
            edit->SetFloat(info->GetFloatDefault(field));
            edit->SetTextChanged(true);
        }
    }
}

// Writes the defaults into the field info of the record class, reached through a throwaway record.
// Each column is handled by itself, so one that is skipped does not hold back the others.
void CBoyeListeKonvDial::SaveStandard()
{
    CBoyeListeKonvRec prototype;
    const CQvRecordInfo* info = prototype.GetRecordInfo();
    for (int column = 0; column < CBoyeListeKonvInfo::kColumns; ++column) {
        const int field = CBoyeListeKonvInfo::FieldOf(column);
        CQvColInfo* colInfo = info->GetColInfo(field);
        CWnd* control = m_formData.FindControlById(kControls[column]);
        if (!colInfo || !control)
            continue;
        if (auto* radio = dynamic_cast<CRadioButton*>(control)) {
            // A negative group value names no shape; the field then keeps its default and is not
            // saved.
            const int value = radio->GetGroupValue();
            if (value < 0)
                continue;
            colInfo->SetIntDefault(value);
        } else if (auto* combo = dynamic_cast<CEditComboBox*>(control)) {
            CString text;
            combo->GetWindowText(text);
            // The text of the inner edit field, where there is one, replaces the combo box's own,
            // so a typed grade outside the list is taken as well.
            if (CComboEdit* edit = combo->GetEdit())
                edit->GetWindowText(text);
            colInfo->SetStringDefault(text);
        } else if (auto* edit = dynamic_cast<CQvEdit*>(control)) {
            float value = 0.0f;
            // FALSE is passed to Validate, and a nonzero result or an unreadable number leaves
            // this column before both the new default and the save.
            if (edit->Validate(FALSE) != 0 || !edit->GetFloat(value))
                continue;
            colInfo->SetFloatDefault(value);
        }
        // Comes after the new default is set, so the saved settings include it.
        info->SaveUserLimits(field);
    }
}
