#include "programs/qvsect/ui/CBMatDataB1View.h"

#include "framework/model/CQvRecord.h"

#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvComboBox.h"
#include "framework/ui/CSpinButton.h"
#include "framework/ui/CTegneInfo.h"
#include "platform/base/StringTable.h"
#include "platform/window/WinMessages.h"
#include "programs/qvsect/ui/SectViewIds.h"

#include <utility>

IMPLEMENT_DYNAMIC(CBMatDataB1View, CVrkAlfaFormView)
IMPLEMENT_DYNCREATE(CBUtvMatB1View, CBMatDataB1View)

namespace {

const std::pair<int, int> kInputBindings[] = {
    {1004, MC_GAMMA_C},       {1008, MC_GAMMA_S},    {IDC_QS_C_CLASS, MC_C_CLASS},  {IDC_QS_DENSITY, MC_DENSITY},
    {IDC_QS_FSK, MC_FSK},     {IDC_QS_FSKB, MC_FSKB}, {1112, MC_TOLERANCE},         {IDC_QS_HUMIDITY, MC_HUMIDITY},
    {1032, MC_AGE},           {IDC_QS_ENVIRONMENT, MC_ENVIRONMENT},                 {IDC_QS_CORROSION, MC_CORROSION},
    {IDC_QS_STEEL, MC_STEEL_TYPE},                   {1064, MC_LONG_TERM_SHARE},    {IDC_QS_B_CLASS, MC_B_CLASS},
    {IDC_QS_SIXTH_EDITION, MC_SIXTH_EDITION},        {IDC_QS_EXPOSURE, MC_EXPOSURE}, {IDC_QS_LIFE, MC_DESIGN_LIFE},
};

const std::pair<int, int> kDerivedBindings[] = {
    {1068, MC_ECK},    {1072, MC_ECN},    {1080, MC_EPS_CN},        {1084, MC_EPS_CO},  {1088, MC_EPS_CU},
    {1092, MC_FTK},    {1096, MC_FTN},    {1100, MC_FCN},           {1108, MC_CRACK_LOAD}, {1104, MC_CREEP},
    {1076, MC_LONG_TERM_E}, {IDC_QS_CRACK_WIDTH, MC_CRACK_WIDTH}, {IDC_QS_CRACK_FACTOR, MC_CRACK_FACTOR},
    {IDC_QS_MINIMUM_COVER, MC_MINIMUM_COVER},
};

// Choice lists: the field holds the position of the text chosen.
struct ChoiceList {
    int id;
    UINT firstText;
    int count;
};
const ChoiceList kChoiceLists[] = {
    {IDC_QS_ENVIRONMENT, 1043, 4},
    {IDC_QS_EXPOSURE, 1948, 20},
    {IDC_QS_CORROSION, 1051, 2},
    {IDC_QS_STEEL, 1059, 4},
};

// Combo boxes that offer common values and take typed ones.
struct CommonValues {
    int id;
    std::initializer_list<const char*> texts;
};
const CommonValues kCommonValues[] = {
    {IDC_QS_C_CLASS, {"15", "25", "35", "45", "55", "65", "75", "85"}},
    {IDC_QS_HUMIDITY, {"40", "70", "100"}},
    {IDC_QS_B_CLASS, {"10", "12", "20", "25", "30", "35", "45", "55", "65", "75", "85", "95"}},
    {IDC_QS_LIFE, {"50", "100"}},
};

// The spin buttons step their edits by 100.
constexpr double kSpinStep = 100.0;
const std::pair<int, int> kSpinBuddies[] = {{IDC_QS_FSK_SPIN, IDC_QS_FSK}, {IDC_QS_FSKB_SPIN, IDC_QS_FSKB}};

// The controls whose store may change the controls shown.
constexpr int kSettingControls[] = {IDC_QS_DENSITY, IDC_QS_ENVIRONMENT, IDC_QS_SIXTH_EDITION, IDC_QS_EXPOSURE};

constexpr int kCrackEdits[] = {IDC_QS_CRACK_WIDTH, IDC_QS_CRACK_FACTOR, IDC_QS_MINIMUM_COVER};
constexpr int kFifthEdition[] = {IDC_QS_C_LABEL, IDC_QS_C_CLASS, IDC_QS_ENVIRONMENT_LABEL, IDC_QS_ENVIRONMENT};
constexpr int kSixthEdition[] = {IDC_QS_B_CLASS, IDC_QS_EXPOSURE_LABEL, IDC_QS_EXPOSURE,
                                 IDC_QS_LIFE_LABEL, IDC_QS_LIFE_UNIT, IDC_QS_LIFE};

// The exposure class "XSA" (position 19) and the density below which the
// concrete is light-weight.
constexpr int kSevereExposure = 19;
constexpr float kLightweightDensity = 2200.0f;

} // namespace

CBMatDataB1View::CBMatDataB1View(UINT templateId, UINT helpId) : CVrkAlfaFormView(templateId)
{
    SetHelpId(helpId);
}

void CBMatDataB1View::OnInitialUpdate()
{
    m_layout.SetMainSource(GetViewDocumentRoot(this));
    CVrkAlfaFormView::OnInitialUpdate();
}

void CBMatDataB1View::UpdateForm()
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
    for (const CommonValues& values : kCommonValues) {
        if (CWnd* combo = GetDlgItem(values.id)) {
            for (const char* text : values.texts)
                combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        }
    }
}

CBUtvMatB1View::CBUtvMatB1View() : CBMatDataB1View(IDD_QS_MATERIAL, 0x20005)
{
    SetDrawingInfo(new CTegneInfo);
    SetDrawingTitleId(static_cast<int>(IDS_QS_INFO_MATERIAL));
}

void CBUtvMatB1View::UpdateForm()
{
    CBMatDataB1View::UpdateForm();
    for (const auto& [id, column] : kDerivedBindings)
        m_formData.BindSpreadInfo(id, &m_layout, column);
    ApplyEditionRule();
}

namespace {

void ShowControls(CWnd& form, std::initializer_list<int> ids, bool show)
{
    for (const int id : ids) {
        if (CWnd* control = form.GetDlgItem(id))
            control->ShowWindow(show ? SW_SHOW : SW_HIDE);
    }
}

template <std::size_t N>
void ShowControls(CWnd& form, const int (&ids)[N], bool show)
{
    for (const int id : ids) {
        if (CWnd* control = form.GetDlgItem(id))
            control->ShowWindow(show ? SW_SHOW : SW_HIDE);
    }
}

} // namespace

void CBUtvMatB1View::ApplyEditionRule()
{
    int sixth = 0;
    int exposure = 0;
    float density = 0.0f;
    m_layout.GetIntCell(sixth, MC_SIXTH_EDITION, 0);
    m_layout.GetIntCell(exposure, MC_EXPOSURE, 0);
    m_layout.GetFloatCell(density, MC_DENSITY, 0);
    const bool typed = sixth != 0 && exposure == kSevereExposure;
    for (const int id : kCrackEdits)
        SendDlgItemMessage(id, EM_SETREADONLY, typed ? 0 : 1, 0);
    ShowControls(*this, kFifthEdition, sixth == 0);
    ShowControls(*this, kSixthEdition, sixth != 0);
    const bool lightweight = density < kLightweightDensity;
    ShowControls(*this, {IDC_QS_LB_LABEL}, sixth != 0 && lightweight);
    ShowControls(*this, {IDC_QS_B_LABEL}, sixth != 0 && !lightweight);
}

void CBUtvMatB1View::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    CBMatDataB1View::OnUpdate(pSender, lHint, pHint);
    bool settingsChanged = lHint == WM_QV_UNDONE || lHint == WM_QV_DATAREPLACED;
    if (lHint == WM_QV_VALUESTORED) {
        if (auto* control = dynamic_cast<CWnd*>(pHint); control && control->GetParent() == this) {
            for (const int id : kSettingControls)
                settingsChanged = settingsChanged || control->GetDlgCtrlID() == id;
        }
    }
    if (settingsChanged)
        ApplyEditionRule();
}
