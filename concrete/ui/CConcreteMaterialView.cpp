/*
 * Runs a form for concrete material data whose controls, columns and texts are described by a
 * ConcreteMaterialForm, so that differing dialogs can share the code. UpdateForm connects the
 * layout to the document and, the first time there is a source, binds the controls, fills the
 * lists and shows the values. After that OnUpdate watches for changes to the few fields that
 * decide which controls are visible or editable, and applies the rule again. The bound flag, the
 * form data and the material layout are the state these steps share. A field the dialog lacks is
 * marked kNoField and passed over.
 */
#include "concrete/ui/CConcreteMaterialView.h"

#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvCountrySettings.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordInfo.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvComboBox.h"
#include "framework/ui/CSpinButton.h"
#include "platform/base/StringTable.h"
#include "platform/window/WinMessages.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

IMPLEMENT_DYNAMIC(CConcreteMaterialView, CVrkAlfaFormView)

namespace {

// Each field of the form, for pairing a program's controls with its columns.
constexpr int ConcreteMaterialFields::*kFields[] = {
    &ConcreteMaterialFields::gammaC,      &ConcreteMaterialFields::gammaS,   &ConcreteMaterialFields::cClass,
    &ConcreteMaterialFields::density,     &ConcreteMaterialFields::fsk,      &ConcreteMaterialFields::fskb,
    &ConcreteMaterialFields::tolerance,   &ConcreteMaterialFields::humidity, &ConcreteMaterialFields::age,
    &ConcreteMaterialFields::environment, &ConcreteMaterialFields::corrosion, &ConcreteMaterialFields::steel,
    &ConcreteMaterialFields::longTerm,    &ConcreteMaterialFields::sixthEdition, &ConcreteMaterialFields::bClass,
    &ConcreteMaterialFields::exposure,    &ConcreteMaterialFields::life,     &ConcreteMaterialFields::eck,
    &ConcreteMaterialFields::ecn,         &ConcreteMaterialFields::epsCn,    &ConcreteMaterialFields::epsC0,
    &ConcreteMaterialFields::epsCu,       &ConcreteMaterialFields::ftk,      &ConcreteMaterialFields::ftn,
    &ConcreteMaterialFields::fcn,         &ConcreteMaterialFields::crackLoad, &ConcreteMaterialFields::crackWidth,
    &ConcreteMaterialFields::crackFactor, &ConcreteMaterialFields::minCover,
};

// The choice lists: the field holds the position of the text chosen.
struct ChoiceList {
    // A pointer to member, since the same field name picks the control id from one
    // ConcreteMaterialFields and the column from another.
    int ConcreteMaterialFields::*field;
    // The text of position 0; the others must follow it with consecutive ids. A form without the
    // list has 0 here.
    UINT ConcreteMaterialForm::*firstText;
    int count;
};
// The counts must match the runs of texts in the string tables, and the order of the texts is part
// of the data, as the field stores the position.
constexpr ChoiceList kChoiceLists[] = {
    {&ConcreteMaterialFields::environment, &ConcreteMaterialForm::environmentTexts, 4},
    {&ConcreteMaterialFields::exposure, &ConcreteMaterialForm::exposureTexts, 20},
    {&ConcreteMaterialFields::corrosion, &ConcreteMaterialForm::corrosionTexts, 2},
    {&ConcreteMaterialFields::steel, &ConcreteMaterialForm::steelTexts, 4},
};

// The editable combo boxes offer common values and take typed ones.
struct CommonValues {
    int ConcreteMaterialFields::*field;
    std::initializer_list<int> values;
};
// Suggestions only, so a value missing here can still be typed and stored. The concrete classes
// have a list for each of the two class fields, of which the form shows one at a time.
const CommonValues kCommonValues[] = {
    {&ConcreteMaterialFields::cClass, {15, 25, 35, 45, 55, 65, 75, 85}},
    {&ConcreteMaterialFields::humidity, {40, 70, 100}},
    {&ConcreteMaterialFields::bClass, {10, 12, 20, 25, 30, 35, 45, 55, 65, 75, 85, 95}},
    {&ConcreteMaterialFields::life, {50, 100}},
};

// The exposure class "XSA" and the environment class "SA" type the crack
// data; light-weight concrete is lighter than this, kg/m3.
constexpr int kSevereEnvironment = 3;
constexpr float kLightweightDensity = 2200.0f;

// The value written with the display format of the field the layout
// column shows.
CString FormatAsField(CQvSpreadInfo& layout, int column, double value)
{
    // Stays empty when there is no record in the first row, no class information or no such field;
    // the value is then formatted without a display format.
    CString format;
    if (const CQvRecord* record = layout.RecordAt(column, 0)) {
        if (const CQvRecordInfo* info = record->GetClassInfo()) {
            if (const CQvColInfo* field = info->GetColInfo(layout.GetFieldIdOfColumn(column)))
                format = field->GetDisplayFormat();
        }
    }
    CString text;
    CQvCountrySettings::Instance().FormatDouble(value, text, format.IsEmpty() ? nullptr : format.c_str(), false, 0);
    return text;
}

// Takes the ids as the form gives them: fields the form lacks, and ids with no control in the
// dialog, are skipped, so callers can list whole groups unchecked.
void ShowControls(CWnd& form, std::initializer_list<int> ids, bool show)
{
    for (const int id : ids) {
        if (id == kNoField)
            continue;
        if (CWnd* control = form.GetDlgItem(id))
            control->ShowWindow(show ? SW_SHOW : SW_HIDE);
    }
}

} // namespace

CConcreteMaterialView::CConcreteMaterialView(UINT templateId, const ConcreteMaterialForm& form)
    : CVrkAlfaFormView(templateId), m_form(form)
{
}

// Gives nullptr until the layout has a source, so callers must expect that before the document's
// data is there.
CQvSpreadInfo* CConcreteMaterialView::GetSpreadInfo()
{
    CQvSpreadInfo& layout = MaterialLayout();
    return layout.GetSource() ? &layout : nullptr;
}

// May be called repeatedly. The source is set on each call, but the controls are bound and filled
// once only, as a second filling would add the choices again. While there is no source nothing is
// marked as done, and a later call completes the work.
void CConcreteMaterialView::UpdateForm()
{
    CQvSpreadInfo& layout = MaterialLayout();
    layout.SetMainSource(GetViewDocumentRoot(this));
    if (m_bBound || !layout.GetSource())
        return;
    // Set before the work starts, so that a call arriving while the controls are being filled
    // returns at the test above.
    m_bBound = true;
    BindControls();
    // Comes after the binding and filling: a choice list selects by position and needs its texts
    // before it is given a value. The edition rule follows last.
    m_formData.BroadcastUpdate();
    ApplyEditionRule();
}

void CConcreteMaterialView::BindControls()
{
    BindFields();
    SetUpSpinButtons();
    FillChoices();
    FillCommonValues();
}

void CConcreteMaterialView::BindFields()
{
    // A field is bound only when the form gives it both a control and a column. The extra pairs
    // further down are bound as they stand, so they must hold real ids.
    CQvSpreadInfo& layout = MaterialLayout();
    for (const auto field : kFields) {
        const int control = m_form.controls.*field;
        const int column = m_form.columns.*field;
        if (control != kNoField && column != kNoField)
            m_formData.BindSpreadInfo(control, &layout, column);
    }
    for (const auto& [control, column] : m_form.otherFields)
        m_formData.BindSpreadInfo(control, &layout, column);
}

void CConcreteMaterialView::SetUpSpinButtons()
{
    const std::pair<int, int> spins[] = {{m_form.labels.fskSpin, m_form.controls.fsk},
                                         {m_form.labels.fskbSpin, m_form.controls.fskb}};
    for (const auto& [spinId, editId] : spins) {
        // A missing control and one of another class both end as nullptr and are skipped.
        auto* spin = spinId == kNoField ? nullptr : dynamic_cast<CSpinButton*>(GetDlgItem(spinId));
        if (!spin)
            continue;
        spin->AttachBuddy(editId);
        spin->SetStepWidth(m_form.spinStep);
        // One entry starting at 0 seconds keeps the step the same however long the button is held;
        // with a step of 10 the value moves by 10 from the first click on.
        UDACCEL acceleration{0, static_cast<UINT>(m_form.spinStep)};
        spin->SetAccel(1, &acceleration);
    }
}

void CConcreteMaterialView::FillChoices()
{
    for (const ChoiceList& list : kChoiceLists) {
        const int id = m_form.controls.*list.field;
        const UINT firstText = m_form.*list.firstText;
        auto* combo = id == kNoField || firstText == 0 ? nullptr : dynamic_cast<CQvComboBox*>(GetDlgItem(id));
        if (!combo)
            continue;
        // Position and text id run together: value 2 gets the text firstText + 2.
        for (int value = 0; value < list.count; ++value)
            combo->AddChoice(value, LoadStringText(firstText + static_cast<UINT>(value)));
        // Added to the options already set, so the others are kept. It makes the box hold the
        // position instead of the text.
        combo->SetOptions(combo->GetOptions() | QV_COMBO_INDEX_MODE);
    }
}

void CConcreteMaterialView::FillCommonValues()
{
    for (const CommonValues& common : kCommonValues) {
        const int id = m_form.controls.*common.field;
        CWnd* combo = id == kNoField ? nullptr : GetDlgItem(id);
        if (!combo)
            continue;
        const int column = m_form.columns.*common.field;
        for (const int value : common.values) {
            // The suggestions should look like the values the form shows: either in the display
            // format of the column, or as plain whole numbers, 25 as "25".
            const CString text = m_form.commonValuesInFieldFormat
                                     ? FormatAsField(MaterialLayout(), column, value)
                                     : CString(std::to_string(value).c_str());
            combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
    }
}

// A cell that cannot be read counts as not the sixth edition, which leaves the C class controls
// showing.
bool CConcreteMaterialView::UsesSixthEdition()
{
    int sixth = 0;
    return MaterialLayout().GetIntCell(sixth, m_form.columns.sixthEdition, 0) && sixth != 0;
}

// A density that cannot be read counts as normal weight, and so does exactly 2200, since the limit
// itself is not below it.
bool CConcreteMaterialView::IsLightweight()
{
    float density = 0.0f;
    return MaterialLayout().GetFloatCell(density, m_form.columns.density, 0) && density < kLightweightDensity;
}

// Decided by the environment column: position 3, the last of its four choices.
bool CConcreteMaterialView::CrackDataTyped()
{
    int environment = 0;
    return MaterialLayout().GetIntCell(environment, m_form.columns.environment, 0) &&
           environment == kSevereEnvironment;
}

// Sets what can be edited and what can be seen from the values now in the layout, not from the
// controls. It keeps no state of its own, so it can be repeated after any change.
void CConcreteMaterialView::ApplyEditionRule()
{
    const ConcreteMaterialFields& controls = m_form.controls;
    const ConcreteMaterialLabels& labels = m_form.labels;
    const bool typed = CrackDataTyped();
    for (const int id : {controls.crackWidth, controls.crackFactor, controls.minCover}) {
        // The message takes 1 for read-only, hence the reversed values.
        if (id != kNoField)
            SendDlgItemMessage(id, EM_SETREADONLY, typed ? 0 : 1, 0);
    }
    const bool sixth = UsesSixthEdition();
    const bool lightweight = IsLightweight();
    ShowControls(*this, {labels.cLabel, controls.cClass, labels.cUnit, labels.environmentLabel, controls.environment},
                 !sixth);
    ShowControls(*this, {controls.bClass, labels.bUnit, labels.exposureLabel, controls.exposure, labels.lifeLabel,
                         controls.life, labels.lifeUnit},
                 sixth);
    // The two labels exclude each other and are both hidden outside the sixth edition. In it, a
    // density of 2000 shows this one and 2400 the next.
    ShowControls(*this, {labels.lbLabel}, sixth && lightweight);
    ShowControls(*this, {labels.bLabel}, sixth && !lightweight);
}

// Finds which control of this form a stored value came from, or 0 if the hint is another or the
// control belongs elsewhere.
int CConcreteMaterialView::StoredControl(LPARAM lHint, CObject* pHint)
{
    if (lHint != WM_QV_VALUESTORED)
        return 0;
    auto* control = dynamic_cast<CWnd*>(pHint);
    // The sender may be a window inside a control, such as the edit field of a combo box, so one
    // step up is tried. The parent is tested again below because that step can also lead outside
    // the form.
    if (control && control->GetParent() != this)
        control = control->GetParent();
    return control && control->GetParent() == this ? control->GetDlgCtrlID() : 0;
}

// Undoing or replacing data can alter any field without naming a control, so both count as a
// change. Otherwise only the fields ApplyEditionRule depends on, and the exposure class, do.
bool CConcreteMaterialView::ChangesSettings(LPARAM lHint, CObject* pHint)
{
    if (lHint == WM_QV_UNDONE || lHint == WM_QV_DATAREPLACED)
        return true;
    const int stored = StoredControl(lHint, pHint);
    const ConcreteMaterialFields& controls = m_form.controls;
    // A new field that steers visibility or editing has to be listed here too, or the form would
    // not react when it is stored.
    const int settings[] = {controls.density, controls.environment, controls.sixthEdition, controls.exposure};
    return stored != 0 && std::find(std::begin(settings), std::end(settings), stored) != std::end(settings);
}

void CConcreteMaterialView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // The base class handles the hint first; the rule is then applied on top of what it has done.
    CVrkAlfaFormView::OnUpdate(pSender, lHint, pHint);
    if (ChangesSettings(lHint, pHint))
        ApplyEditionRule();
}
