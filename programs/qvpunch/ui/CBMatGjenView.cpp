/*
 * Describes the punching program's material form to the shared concrete material view, which does
 * the work. The description gives each field a control and a column of the material layout,
 * together with labels, choice texts and the spin step, and is handed over once, in the
 * constructor.
 */
#include "programs/qvpunch/ui/CBMatGjenView.h"

#include "programs/qvpunch/model/PunchStrings.h"
#include "programs/qvpunch/ui/PunchResources.h"

#include <utility>

IMPLEMENT_DYNAMIC(CBMatGjenView, CConcreteMaterialView)

namespace {

ConcreteMaterialForm PunchMaterialForm()
{
    // This field has no named place in the shared form's controls and columns, so it goes in as a
    // pair of control and column. The array is static, so it still exists after the function has
    // returned.
    static const std::pair<int, int> kOwnFields[] = {{IDC_QP_ECL, MG_COL_ECL}};
    ConcreteMaterialForm form;
    form.controls = {.gammaC = IDC_QP_GAMMA_C, .gammaS = IDC_QP_GAMMA_S, .cClass = IDC_QP_C_CLASS,
                     .density = IDC_QP_DENSITY, .fsk = IDC_QP_FSK, .fskb = IDC_QP_FSKB,
                     .tolerance = IDC_QP_TOLERANCE, .environment = IDC_QP_ENVIRONMENT,
                     .corrosion = IDC_QP_CORROSION, .sixthEdition = IDC_QP_SIXTH, .bClass = IDC_QP_B_CLASS,
                     .exposure = IDC_QP_EXPOSURE, .life = IDC_QP_LIFE, .eck = IDC_QP_ECK, .ecn = IDC_QP_ECN,
                     .epsCn = IDC_QP_EPS_CN, .epsC0 = IDC_QP_EPS_C0, .epsCu = IDC_QP_EPS_CU, .ftk = IDC_QP_FTK,
                     .ftn = IDC_QP_FTN, .fcn = IDC_QP_FCN};
    // Control and column meet through the member name: .fsk here belongs to .fsk in the controls
    // above. A new shared field needs an entry in both lists, under the same name.
    form.columns = {.gammaC = MG_COL_GAMMA_C, .gammaS = MG_COL_GAMMA_S, .cClass = MG_COL_C_CLASS,
                    .density = MG_COL_DENSITY, .fsk = MG_COL_FSK, .fskb = MG_COL_FSKB,
                    .tolerance = MG_COL_TOLERANCE, .environment = MG_COL_ENVIRONMENT,
                    .corrosion = MG_COL_CORROSION, .sixthEdition = MG_COL_SIXTH_EDITION, .bClass = MG_COL_B_CLASS,
                    .exposure = MG_COL_EXPOSURE, .life = MG_COL_DESIGN_LIFE, .eck = MG_COL_ECK, .ecn = MG_COL_ECN,
                    .epsCn = MG_COL_EPS_CN, .epsC0 = MG_COL_EPS_C0, .epsCu = MG_COL_EPS_CU, .ftk = MG_COL_FTK,
                    .ftn = MG_COL_FTN, .fcn = MG_COL_FCN};
    form.labels = {.cLabel = IDC_QP_C_LABEL, .cUnit = IDC_QP_C_UNIT, .environmentLabel = IDC_QP_ENVIRONMENT_LABEL,
                   .bLabel = IDC_QP_B_LABEL, .lbLabel = IDC_QP_LB_LABEL, .bUnit = IDC_QP_B_UNIT,
                   .exposureLabel = IDC_QP_EXPOSURE_LABEL, .lifeLabel = IDC_QP_LIFE_LABEL,
                   .lifeUnit = IDC_QP_LIFE_UNIT, .fskSpin = IDC_QP_FSK_SPIN, .fskbSpin = IDC_QP_FSKB_SPIN};
    form.environmentTexts = IDS_QP_ENVIRONMENT_TEXTS;
    form.exposureTexts = IDS_QP_EXPOSURE_TEXTS;
    form.corrosionTexts = IDS_QP_CORROSION_TEXTS;
    form.spinStep = 10.0;
    form.otherFields = kOwnFields;
    return form;
}

} // namespace

// The form is built before the base class and therefore before m_layout exists, so it comes from a
// free function that uses constants only. The base class reaches the layout through MaterialLayout
// instead.
CBMatGjenView::CBMatGjenView(UINT nIDTemplate) : CConcreteMaterialView(nIDTemplate, PunchMaterialForm())
{
    RegisterPunchResources();
}

CBMatGjenView::~CBMatGjenView() = default;
