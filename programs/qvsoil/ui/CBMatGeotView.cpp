/*
 * Fits the shared concrete material form to the soil program by means of a table. SoilMaterialForm
 * gives each field of the form a control and a layout column under the same member name, and
 * CBMatGeotView hands the table to its base class on construction. CBMat2GeotView fixes the dialog
 * template and adds the drawing and its title.
 */
#include "programs/qvsoil/ui/CBMatGeotView.h"

#include "framework/ui/CTegneInfo.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "programs/qvsoil/ui/SoilViewResources.h"

// CBMatGeotView needs a template id to be built, so it has type information only; CBMat2GeotView
// has a default constructor and can be created from its runtime class.
IMPLEMENT_DYNAMIC(CBMatGeotView, CConcreteMaterialView)
IMPLEMENT_DYNCREATE(CBMat2GeotView, CBMatGeotView)

ConcreteMaterialForm SoilMaterialForm()
{
    ConcreteMaterialForm form;
    // Designated initialisers must stand in the order the members are declared, so a new control
    // goes in at its member's place, here and in the columns below.
    form.controls = {.gammaC = IDC_MAT_GAMMA_C, .gammaS = IDC_MAT_GAMMA_S, .cClass = IDC_MAT_C_CLASS,
                     .density = IDC_MAT_DENSITY, .fsk = IDC_MAT_FSK, .fskb = IDC_MAT_FSKB,
                     .tolerance = IDC_MAT_TOLERANCE, .humidity = IDC_MAT_HUMIDITY, .age = IDC_MAT_AGE,
                     .environment = IDC_MAT_ENVIRONMENT, .corrosion = IDC_MAT_CORROSION, .steel = IDC_MAT_STEEL,
                     .longTerm = IDC_MAT_LONG_TERM, .sixthEdition = IDC_MAT_SIXTH, .bClass = IDC_MAT_B_CLASS,
                     .exposure = IDC_MAT_EXPOSURE, .life = IDC_MAT_LIFE, .eck = IDC_MAT_ECK, .ecn = IDC_MAT_ECN,
                     .epsCn = IDC_MAT_EPS_CN, .epsC0 = IDC_MAT_EPS_CO, .epsCu = IDC_MAT_EPS_CU, .ftk = IDC_MAT_FTK,
                     .ftn = IDC_MAT_FTN, .fcn = IDC_MAT_FCN, .crackLoad = IDC_MAT_CRACK_LOAD,
                     .crackWidth = IDC_MAT_CRACK_WIDTH, .crackFactor = IDC_MAT_CRACK_FACTOR,
                     .minCover = IDC_MAT_MIN_COVER};
    // The columns from ecn to ftn are counted from GMC_ECK: ecn is one after it, epsCu four, ftn
    // six. These seven layout columns must therefore stay adjacent and in this order; fcn has a
    // name of its own again.
    form.columns = {.gammaC = GMC_GAMMA_C, .gammaS = GMC_GAMMA_S, .cClass = GMC_C_CLASS, .density = GMC_DENSITY,
                    .fsk = GMC_FSK, .fskb = GMC_FSKB, .tolerance = GMC_TOLERANCE, .humidity = GMC_HUMIDITY,
                    .age = GMC_AGE, .environment = GMC_ENVIRONMENT, .corrosion = GMC_CORROSION,
                    .steel = GMC_STEEL_TYPE, .longTerm = GMC_LONG_TERM_SHARE, .sixthEdition = GMC_SIXTH_EDITION,
                    .bClass = GMC_B_CLASS, .exposure = GMC_EXPOSURE, .life = GMC_DESIGN_LIFE, .eck = GMC_ECK,
                    .ecn = GMC_ECK + 1, .epsCn = GMC_ECK + 2, .epsC0 = GMC_ECK + 3, .epsCu = GMC_ECK + 4,
                    .ftk = GMC_ECK + 5, .ftn = GMC_ECK + 6, .fcn = GMC_FCN, .crackLoad = GMC_CRACK_LOAD,
                    .crackWidth = GMC_CRACK_WIDTH, .crackFactor = GMC_CRACK_FACTOR, .minCover = GMC_MINIMUM_COVER};
    form.labels = {.cLabel = IDC_MAT_C_LABEL, .environmentLabel = IDC_MAT_ENVIRONMENT_LABEL,
                   .bLabel = IDC_MAT_B_LABEL, .lbLabel = IDC_MAT_LB_LABEL, .exposureLabel = IDC_MAT_EXPOSURE_LABEL,
                   .lifeLabel = IDC_MAT_LIFE_LABEL, .lifeUnit = IDC_MAT_LIFE_UNIT, .fskSpin = IDC_MAT_FSK_SPIN,
                   .fskbSpin = IDC_MAT_FSKB_SPIN};
    form.environmentTexts = 1040;
    form.exposureTexts = 3588;
    form.corrosionTexts = 1048;
    form.steelTexts = 1056;
    return form;
}

// The base is built before m_layout exists, so it is given only the table here and reaches the
// layout through the MaterialLayout override.
CBMatGeotView::CBMatGeotView(UINT nIDTemplate) : CConcreteMaterialView(nIDTemplate, SoilMaterialForm())
{
    // Covers CBMat2GeotView as well, whose constructor runs through this one.
    RegisterSoilViewResources();
}

CBMat2GeotView::CBMat2GeotView() : CBMatGeotView(IDD_MATERIAL)
{
    SetDrawingInfo(new CTegneInfo);
    SetDrawingTitleId(static_cast<int>(IDS_GT_MATERIAL_HELP));
}
