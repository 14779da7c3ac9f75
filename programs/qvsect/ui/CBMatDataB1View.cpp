/*
 * Fits the shared concrete material form to the section program. A table built once per view tells
 * the base which control shows which column of the material layout, and which labels and texts
 * belong to it. The layout itself is a member here, which the base reaches through MaterialLayout.
 * The class also decides when the crack data may be typed.
 */
#include "programs/qvsect/ui/CBMatDataB1View.h"

#include "framework/ui/CTegneInfo.h"
#include "programs/qvsect/ui/SectViewIds.h"

#include <utility>

IMPLEMENT_DYNAMIC(CBMatDataB1View, CConcreteMaterialView)
IMPLEMENT_DYNCREATE(CBUtvMatB1View, CBMatDataB1View)

namespace {

// The section program's controls: their ids are the ids of the texts of
// their fields.
ConcreteMaterialForm SectMaterialForm()
{
    // Pairs of control id and layout column for fields without a member in the form's structures.
    // The array is static so that it outlives this function even if the form only refers to it.
    static const std::pair<int, int> kOwnFields[] = {{1104, MC_CREEP}, {1076, MC_LONG_TERM_E}};
    ConcreteMaterialForm form;
    // Members are set by name and must keep their declared order. A control needs the member of
    // the same name in the columns below, or the two no longer match.
    form.controls = {.gammaC = 1004, .gammaS = 1008, .cClass = IDC_QS_C_CLASS, .density = IDC_QS_DENSITY,
                     .fsk = IDC_QS_FSK, .fskb = IDC_QS_FSKB, .tolerance = 1112, .humidity = IDC_QS_HUMIDITY,
                     .age = 1032, .environment = IDC_QS_ENVIRONMENT, .corrosion = IDC_QS_CORROSION,
                     .steel = IDC_QS_STEEL, .longTerm = 1064, .sixthEdition = IDC_QS_SIXTH_EDITION,
                     .bClass = IDC_QS_B_CLASS, .exposure = IDC_QS_EXPOSURE, .life = IDC_QS_LIFE, .eck = 1068,
                     .ecn = 1072, .epsCn = 1080, .epsC0 = 1084, .epsCu = 1088, .ftk = 1092, .ftn = 1096,
                     .fcn = 1100, .crackLoad = 1108, .crackWidth = IDC_QS_CRACK_WIDTH,
                     .crackFactor = IDC_QS_CRACK_FACTOR, .minCover = IDC_QS_MINIMUM_COVER};
    form.columns = {.gammaC = MC_GAMMA_C, .gammaS = MC_GAMMA_S, .cClass = MC_C_CLASS, .density = MC_DENSITY,
                    .fsk = MC_FSK, .fskb = MC_FSKB, .tolerance = MC_TOLERANCE, .humidity = MC_HUMIDITY,
                    .age = MC_AGE, .environment = MC_ENVIRONMENT, .corrosion = MC_CORROSION,
                    .steel = MC_STEEL_TYPE, .longTerm = MC_LONG_TERM_SHARE, .sixthEdition = MC_SIXTH_EDITION,
                    .bClass = MC_B_CLASS, .exposure = MC_EXPOSURE, .life = MC_DESIGN_LIFE, .eck = MC_ECK,
                    .ecn = MC_ECN, .epsCn = MC_EPS_CN, .epsC0 = MC_EPS_CO, .epsCu = MC_EPS_CU, .ftk = MC_FTK,
                    .ftn = MC_FTN, .fcn = MC_FCN, .crackLoad = MC_CRACK_LOAD, .crackWidth = MC_CRACK_WIDTH,
                    .crackFactor = MC_CRACK_FACTOR, .minCover = MC_MINIMUM_COVER};
    form.labels = {.cLabel = IDC_QS_C_LABEL, .environmentLabel = IDC_QS_ENVIRONMENT_LABEL,
                   .bLabel = IDC_QS_B_LABEL, .lbLabel = IDC_QS_LB_LABEL, .exposureLabel = IDC_QS_EXPOSURE_LABEL,
                   .lifeLabel = IDC_QS_LIFE_LABEL, .lifeUnit = IDC_QS_LIFE_UNIT, .fskSpin = IDC_QS_FSK_SPIN,
                   .fskbSpin = IDC_QS_FSKB_SPIN};
    form.environmentTexts = 1043;
    form.exposureTexts = 1948;
    form.corrosionTexts = 1051;
    form.steelTexts = 1059;
    form.otherFields = kOwnFields;
    return form;
}

// The exposure class "XSA".
constexpr int kSevereExposure = 19;

} // namespace

// The form is built by a free function because the base needs it before the members of this class
// exist.
CBMatDataB1View::CBMatDataB1View(UINT templateId, UINT helpId) : CConcreteMaterialView(templateId, SectMaterialForm())
{
    SetHelpId(helpId);
}

// The edition is tested first, so the exposure is read only when it matters. With the 6th edition,
// 19 gives true and 18 false; an exposure cell that cannot be read also gives false.
bool CBMatDataB1View::CrackDataTyped()
{
    int exposure = 0;
    return UsesSixthEdition() && m_layout.GetIntCell(exposure, MC_EXPOSURE, 0) && exposure == kSevereExposure;
}

CBUtvMatB1View::CBUtvMatB1View() : CBMatDataB1View(IDD_QS_MATERIAL, 0x20005)
{
    SetDrawingInfo(new CTegneInfo);
    SetDrawingTitleId(static_cast<int>(IDS_QS_INFO_MATERIAL));
}
