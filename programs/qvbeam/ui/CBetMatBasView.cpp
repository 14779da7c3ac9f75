#include "programs/qvbeam/ui/CBetMatBasView.h"

#include "framework/ui/CQvComboBox.h"
#include "framework/ui/CSpinButton.h"
#include "framework/ui/CTegneInfo.h"
#include "framework/model/CQvCountrySettings.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordInfo.h"
#include "platform/base/StringTable.h"
#include "platform/window/WinMessages.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/ui/BeamUiResources.h"

#include <utility>

IMPLEMENT_DYNAMIC(CBetMatBasView, CVrkAlfaFormView)

namespace {

// The controls of the input and the layout columns they show.
const std::pair<int, int> kInputBindings[] = {
    {IDC_QB_GAMMA_C, 0},        {IDC_QB_GAMMA_S, 1},     {IDC_QB_C_CLASS, 2},   {IDC_QB_DENSITY, 3},
    {IDC_QB_FSK, 4},            {IDC_QB_FSKB, 5},        {IDC_QB_TOLERANCE, 6}, {IDC_QB_HUMIDITY, 7},
    {IDC_QB_AGE, 8},            {IDC_QB_ENVIRONMENT, 9}, {IDC_QB_CORROSION, 10}, {IDC_QB_STEEL, 11},
    {IDC_QB_LONG_TERM, 12},     {IDC_QB_REDUCTION, 13},  {IDC_QB_NEW_EDITION, 26}, {IDC_QB_B_CLASS, 22},
    {IDC_QB_EXPOSURE, 27},      {IDC_QB_LIFE, 28},
};

// Choice lists: the field holds the value of the text chosen.
struct ChoiceList {
    int id;
    UINT firstText;
    int count;
};
const ChoiceList kChoiceLists[] = {
    {IDC_QB_ENVIRONMENT, IDS_QB_ENVIRONMENT_BASE, 4},
    {IDC_QB_EXPOSURE, IDS_QB_EXPOSURE_BASE, 20},
    {IDC_QB_CORROSION, IDS_QB_CORROSION_BASE, 2},
    {IDC_QB_STEEL, IDS_QB_STEEL_TYPE_BASE, 4},
};

// Editable combo boxes: common values, written with the format of their
// field (the layout column's).
struct CommonValues {
    int id;
    int column;
    std::vector<double> values;
};
const CommonValues kCommonValues[] = {
    {IDC_QB_C_CLASS, 2, {15, 25, 35, 45, 55, 65, 75, 85}},
    {IDC_QB_HUMIDITY, 7, {40, 70, 100}},
    {IDC_QB_B_CLASS, 22, {10, 12, 20, 25, 30, 35, 45, 55, 65, 75, 85, 95}},
    {IDC_QB_LIFE, 28, {50, 100}},
};

// The spin buttons step their edits by 100.
constexpr double kSpinStep = 100.0;
const std::pair<int, int> kSpinBuddies[] = {{IDC_QB_FSK_SPIN, IDC_QB_FSK}, {IDC_QB_FSKB_SPIN, IDC_QB_FSKB}};

// The value written with the display format of the field the layout
// column shows.
CString FormatAsField(CQvSpreadInfo& layout, int column, double value)
{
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

} // namespace

CBetMatBasView::CBetMatBasView(UINT nIDTemplate) : CVrkAlfaFormView(nIDTemplate)
{
    RegisterBeamUiResources();
    SetHelpId(HID_QB_MATERIAL);
    SetDrawingInfo(new CTegneInfo);
    SetDrawingTitleId(static_cast<int>(IDS_QB_HELP_MATERIAL));
}

void CBetMatBasView::UpdateForm()
{
    m_layout.SetMainSource(GetViewDocumentRoot(this));
    if (m_bBound || !m_layout.GetSource())
        return;
    m_bBound = true;
    BindControls();
    m_formData.BroadcastUpdate();
}

void CBetMatBasView::BindControls()
{
    for (const auto& [id, column] : kInputBindings)
        m_formData.BindSpreadInfo(id, &m_layout, column);
    for (const auto& [spinId, editId] : kSpinBuddies) {
        if (auto* spin = dynamic_cast<CSpinButton*>(GetDlgItem(spinId))) {
            spin->AttachBuddy(editId);
            spin->SetStepWidth(kSpinStep);
            UDACCEL acceleration{0, static_cast<UINT>(kSpinStep)};
            spin->SetAccel(1, &acceleration);
        }
    }
    for (const ChoiceList& list : kChoiceLists) {
        auto* combo = dynamic_cast<CQvComboBox*>(GetDlgItem(list.id));
        if (!combo)
            continue;
        for (int value = 0; value < list.count; ++value)
            combo->AddChoice(value, LoadStringText(list.firstText + static_cast<UINT>(value)));
        combo->SetOptions(combo->GetOptions() | QV_COMBO_INDEX_MODE);
    }
    for (const CommonValues& common : kCommonValues) {
        CWnd* combo = GetDlgItem(common.id);
        if (!combo)
            continue;
        for (const double value : common.values) {
            const CString text = FormatAsField(m_layout, common.column, value);
            combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
    }
}
