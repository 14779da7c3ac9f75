#include "programs/qvpunch/ui/CBMatGjenView.h"

#include "framework/model/CQvRecord.h"
#include "framework/ui/CSpinButton.h"
#include "programs/qvpunch/ui/CGjenTegneInfo.h"
#include "programs/qvpunch/ui/PunchForms.h"
#include "programs/qvpunch/ui/PunchResources.h"
#include "programs/qvpunch/model/PunchStrings.h"

#include <utility>

IMPLEMENT_DYNAMIC(CBMatGjenView, CVrkAlfaFormView)

namespace {

// The controls of the input and the layout columns they show.
const std::pair<int, int> kInputBindings[] = {
    {IDC_QP_GAMMA_C, MG_COL_GAMMA_C},    {IDC_QP_GAMMA_S, MG_COL_GAMMA_S},     {IDC_QP_C_CLASS, MG_COL_C_CLASS},
    {IDC_QP_DENSITY, MG_COL_DENSITY},    {IDC_QP_FSK, MG_COL_FSK},             {IDC_QP_FSKB, MG_COL_FSKB},
    {IDC_QP_TOLERANCE, MG_COL_TOLERANCE}, {IDC_QP_ENVIRONMENT, MG_COL_ENVIRONMENT},
    {IDC_QP_CORROSION, MG_COL_CORROSION}, {IDC_QP_SIXTH, MG_COL_SIXTH_EDITION}, {IDC_QP_B_CLASS, MG_COL_B_CLASS},
    {IDC_QP_EXPOSURE, MG_COL_EXPOSURE},  {IDC_QP_LIFE, MG_COL_DESIGN_LIFE},
};

// Choice lists: the field holds the position of the text chosen.
struct ChoiceList {
    int id;
    UINT firstText;
    int count;
};
const ChoiceList kChoiceLists[] = {
    {IDC_QP_ENVIRONMENT, IDS_QP_ENVIRONMENT_TEXTS, 4},
    {IDC_QP_EXPOSURE, IDS_QP_EXPOSURE_TEXTS, 20},
    {IDC_QP_CORROSION, IDS_QP_CORROSION_TEXTS, 2},
};

const char* const kConcreteQualities[] = {"15", "25", "35", "45", "55", "65", "75", "85"};
const char* const kStrengthClasses[] = {"10", "12", "20", "25", "30", "35", "45", "55", "65", "75", "85", "95"};
const char* const kDesignLives[] = {"50", "100"};

// The spin buttons step their edits by 10 MPa.
constexpr double kSpinStep = 10.0;
const std::pair<int, int> kSpinBuddies[] = {{IDC_QP_FSK_SPIN, IDC_QP_FSK}, {IDC_QP_FSKB_SPIN, IDC_QP_FSKB}};

} // namespace

CBMatGjenView::CBMatGjenView(UINT nIDTemplate) : CVrkAlfaFormView(nIDTemplate)
{
    RegisterPunchResources();
}

CBMatGjenView::~CBMatGjenView() = default;

void CBMatGjenView::OnInitialUpdate()
{
    m_layout.SetMainSource(GetViewDocumentRoot(this));
    CVrkAlfaFormView::OnInitialUpdate();
    BindControls();
    m_formData.BroadcastUpdate();
}

void CBMatGjenView::BindControls()
{
    for (const auto& [id, column] : kInputBindings)
        m_formData.BindSpreadInfo(id, &m_layout, column);
    for (const auto& [spinId, editId] : kSpinBuddies) {
        if (auto* spin = dynamic_cast<CSpinButton*>(GetDlgItem(spinId))) {
            spin->AttachBuddy(editId);
            spin->SetStepWidth(kSpinStep);
        }
    }
    for (const ChoiceList& list : kChoiceLists)
        SetComboChoices(*this, list.id, list.firstText, list.count);
    SetComboCommonValues(*this, IDC_QP_C_CLASS, kConcreteQualities);
    SetComboCommonValues(*this, IDC_QP_B_CLASS, kStrengthClasses);
    SetComboCommonValues(*this, IDC_QP_LIFE, kDesignLives);
}
