#include "programs/qvsoil/ui/CBMatGeotView.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvComboBox.h"
#include "framework/ui/CSpinButton.h"
#include "framework/ui/CTegneInfo.h"
#include "platform/window/WinMessages.h"
#include "programs/qvsoil/ui/SoilViewResources.h"
#include "programs/qvsoil/model/SoilStrings.h"

#include <utility>

IMPLEMENT_DYNAMIC(CBMatGeotView, CVrkAlfaFormView)
IMPLEMENT_DYNCREATE(CBMat2GeotView, CBMatGeotView)

namespace {

// The controls of the input and the layout columns they show.
const std::pair<int, int> kInputBindings[] = {
    {IDC_MAT_GAMMA_C, GMC_GAMMA_C},   {IDC_MAT_GAMMA_S, GMC_GAMMA_S},
    {IDC_MAT_C_CLASS, GMC_C_CLASS},   {IDC_MAT_DENSITY, GMC_DENSITY},
    {IDC_MAT_FSK, GMC_FSK},           {IDC_MAT_FSKB, GMC_FSKB},
    {IDC_MAT_TOLERANCE, GMC_TOLERANCE}, {IDC_MAT_HUMIDITY, GMC_HUMIDITY},
    {IDC_MAT_AGE, GMC_AGE},           {IDC_MAT_ENVIRONMENT, GMC_ENVIRONMENT},
    {IDC_MAT_CORROSION, GMC_CORROSION}, {IDC_MAT_STEEL, GMC_STEEL_TYPE},
    {IDC_MAT_LONG_TERM, GMC_LONG_TERM_SHARE}, {IDC_MAT_SIXTH, GMC_SIXTH_EDITION},
    {IDC_MAT_B_CLASS, GMC_B_CLASS},   {IDC_MAT_EXPOSURE, GMC_EXPOSURE},
    {IDC_MAT_LIFE, GMC_DESIGN_LIFE},
};

// The derived values and the crack data.
const std::pair<int, int> kDerivedBindings[] = {
    {IDC_MAT_ECK, GMC_ECK},          {IDC_MAT_ECN, GMC_ECK + 1},
    {IDC_MAT_EPS_CN, GMC_ECK + 2},   {IDC_MAT_EPS_CO, GMC_ECK + 3},
    {IDC_MAT_EPS_CU, GMC_ECK + 4},   {IDC_MAT_FTK, GMC_ECK + 5},
    {IDC_MAT_FTN, GMC_ECK + 6},      {IDC_MAT_FCN, GMC_FCN},
    {IDC_MAT_CRACK_LOAD, GMC_CRACK_LOAD}, {IDC_MAT_CRACK_WIDTH, GMC_CRACK_WIDTH},
    {IDC_MAT_CRACK_FACTOR, GMC_CRACK_FACTOR}, {IDC_MAT_MIN_COVER, GMC_MINIMUM_COVER},
};

// Choice lists: the field holds the value of the text chosen.
struct ChoiceList {
    int id;
    UINT firstText;
    int count;
};
const ChoiceList kChoiceLists[] = {
    {IDC_MAT_ENVIRONMENT, 1040, 4},
    {IDC_MAT_EXPOSURE, 3588, 20},
    {IDC_MAT_CORROSION, 1048, 2},
    {IDC_MAT_STEEL, 1056, 4},
};

// Editable combo boxes: common values offered as text.
struct CommonValues {
    int id;
    std::vector<const char*> texts;
};
const CommonValues kCommonValues[] = {
    {IDC_MAT_C_CLASS, {"15", "25", "35", "45", "55", "65", "75", "85"}},
    {IDC_MAT_HUMIDITY, {"40", "70", "100"}},
    {IDC_MAT_B_CLASS, {"10", "12", "20", "25", "30", "35", "45", "55", "65", "75", "85", "95"}},
    {IDC_MAT_LIFE, {"50", "100"}},
};

// The spin buttons step their edits by 100.
constexpr double kSpinStep = 100.0;
const std::pair<int, int> kSpinBuddies[] = {{IDC_MAT_FSK_SPIN, IDC_MAT_FSK}, {IDC_MAT_FSKB_SPIN, IDC_MAT_FSKB}};

// The controls whose change may change which controls the view shows.
constexpr int kSettingControls[] = {IDC_MAT_DENSITY, IDC_MAT_ENVIRONMENT, IDC_MAT_SIXTH, IDC_MAT_EXPOSURE};

constexpr int kCrackEdits[] = {IDC_MAT_CRACK_WIDTH, IDC_MAT_CRACK_FACTOR, IDC_MAT_MIN_COVER};
constexpr int kFifthEditionControls[] = {IDC_MAT_C_LABEL, IDC_MAT_C_CLASS, IDC_MAT_ENVIRONMENT_LABEL,
                                         IDC_MAT_ENVIRONMENT};
constexpr int kSixthEditionControls[] = {IDC_MAT_EXPOSURE_LABEL, IDC_MAT_LIFE_LABEL, IDC_MAT_LIFE_UNIT,
                                         IDC_MAT_B_CLASS,        IDC_MAT_EXPOSURE,   IDC_MAT_LIFE};
constexpr int kLightweightLabel[] = {IDC_MAT_LB_LABEL};
constexpr int kNormalWeightLabel[] = {IDC_MAT_B_LABEL};

} // namespace

CBMatGeotView::CBMatGeotView(UINT nIDTemplate) : CVrkAlfaFormView(nIDTemplate)
{
    RegisterSoilViewResources();
}

void CBMatGeotView::OnInitialUpdate()
{
    m_layout.SetMainSource(GetViewDocumentRoot(this));
    CVrkAlfaFormView::OnInitialUpdate();
    BindControls();
    m_formData.BroadcastUpdate();
}

void CBMatGeotView::BindControls()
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
            combo->AddChoice(value, LoadSoilText(list.firstText + static_cast<UINT>(value)));
        combo->SetOptions(combo->GetOptions() | QV_COMBO_INDEX_MODE);
    }
    for (const CommonValues& values : kCommonValues) {
        if (CWnd* combo = GetDlgItem(values.id)) {
            for (const char* text : values.texts)
                combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        }
    }
}

CBMat2GeotView::CBMat2GeotView() : CBMatGeotView(IDD_MATERIAL)
{
    SetDrawingInfo(new CTegneInfo);
    SetDrawingTitleId(static_cast<int>(IDS_GT_MATERIAL_HELP));
}

void CBMat2GeotView::BindControls()
{
    CBMatGeotView::BindControls();
    for (const auto& [id, column] : kDerivedBindings)
        m_formData.BindSpreadInfo(id, &m_layout, column);
    SetControls();
}

void CBMat2GeotView::SetControls()
{
    // The crack data follow the environment class, whichever edition.
    const bool severe = m_layout.IsSevereEnvironment() != 0;
    for (const int id : kCrackEdits)
        SendDlgItemMessage(id, EM_SETREADONLY, severe ? 0 : 1, 0);
    const bool sixth = m_layout.UsesSixthEdition();
    const bool lightweight = m_layout.IsLightweightConcrete() != 0;
    ShowFormControls(*this, kFifthEditionControls, !sixth);
    ShowFormControls(*this, kSixthEditionControls, sixth);
    ShowFormControls(*this, kLightweightLabel, sixth && lightweight);
    ShowFormControls(*this, kNormalWeightLabel, sixth && !lightweight);
}

void CBMat2GeotView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    CBMatGeotView::OnUpdate(pSender, lHint, pHint);
    bool settingsChanged = lHint == WM_QV_UNDONE || lHint == WM_QV_DATAREPLACED;
    if (lHint == WM_QV_VALUESTORED) {
        if (auto* control = dynamic_cast<CWnd*>(pHint); control && control->GetParent() == this) {
            for (const int id : kSettingControls)
                settingsChanged = settingsChanged || control->GetDlgCtrlID() == id;
        }
    }
    if (settingsChanged)
        SetControls();
}
