/*
 * Describes the beam program's material form to the shared concrete form as data instead of code.
 * BeamMaterialForm fills three parallel tables, and the base class receives them through its
 * constructor. A value is tied together by its member name: the control and the column called
 * gammaC, for instance, belong to each other. The layout itself stays in this class and is handed
 * out by MaterialLayout().
 */
#include "programs/qvbeam/ui/CBetMatBasView.h"

#include "framework/ui/CTegneInfo.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/ui/BeamUiResources.h"

#include <utility>

IMPLEMENT_DYNAMIC(CBetMatBasView, CConcreteMaterialView)

// The beam program's controls and the columns of its material layout; the
// common values are written with the format of their field.
ConcreteMaterialForm BeamMaterialForm()
{
    // Pairs a control with its layout column, for a value the shared form has no member for. The
    // array is static so that it outlives this call for the form that is returned.
    static const std::pair<int, int> kOwnFields[] = {{IDC_QB_REDUCTION, MC_REDUCTION}};
    ConcreteMaterialForm form;
    // Designated initialisers must keep the order in which the struct declares its members, and
    // one left out is not reported. A new value needs its entry both here and in columns.
    form.controls = {.gammaC = IDC_QB_GAMMA_C, .gammaS = IDC_QB_GAMMA_S, .cClass = IDC_QB_C_CLASS,
                     .density = IDC_QB_DENSITY, .fsk = IDC_QB_FSK, .fskb = IDC_QB_FSKB,
                     .tolerance = IDC_QB_TOLERANCE, .humidity = IDC_QB_HUMIDITY, .age = IDC_QB_AGE,
                     .environment = IDC_QB_ENVIRONMENT, .corrosion = IDC_QB_CORROSION, .steel = IDC_QB_STEEL,
                     .longTerm = IDC_QB_LONG_TERM, .sixthEdition = IDC_QB_NEW_EDITION, .bClass = IDC_QB_B_CLASS,
                     .exposure = IDC_QB_EXPOSURE, .life = IDC_QB_LIFE, .eck = IDC_QB_ECK, .ecn = IDC_QB_ECN,
                     .epsCn = IDC_QB_EPS_CN, .epsC0 = IDC_QB_EPS_C0, .epsCu = IDC_QB_EPS_CU, .ftk = IDC_QB_FTK,
                     .ftn = IDC_QB_FTN, .fcn = IDC_QB_FCN, .crackLoad = IDC_QB_CRACK_LOAD,
                     .crackWidth = IDC_QB_CRACK_WIDTH, .crackFactor = IDC_QB_CRACK_FACTOR,
                     .minCover = IDC_QB_MIN_COVER};
    // These numbers must follow the column order of CBMatKBInfo. The density control, for example,
    // is tied to column MC_DENSITY; a shifted column would tie a control to another value.
    form.columns = {.gammaC = 0, .gammaS = 1, .cClass = 2, .density = MC_DENSITY, .fsk = 4, .fskb = 5,
                    .tolerance = 6, .humidity = 7, .age = 8, .environment = MC_ENVIRONMENT, .corrosion = 10,
                    .steel = 11, .longTerm = 12, .sixthEdition = MC_SIXTH_EDITION, .bClass = MC_B_CLASS,
                    .exposure = MC_EXPOSURE, .life = MC_DESIGN_LIFE, .eck = 14, .ecn = 15, .epsCn = 16,
                    .epsC0 = 17, .epsCu = 18, .ftk = 19, .ftn = 20, .fcn = 21, .crackLoad = 25,
                    .crackWidth = MC_CRACK_WIDTH, .crackFactor = MC_CRACK_FACTOR, .minCover = MC_CRACK_COVER};
    form.labels = {.cLabel = IDC_QB_C_LABEL, .environmentLabel = IDC_QB_ENVIRONMENT_LABEL,
                   .bLabel = IDC_QB_B_LABEL, .lbLabel = IDC_QB_LB_LABEL, .exposureLabel = IDC_QB_EXPOSURE_LABEL,
                   .lifeLabel = IDC_QB_LIFE_LABEL, .lifeUnit = IDC_QB_LIFE_UNIT, .fskSpin = IDC_QB_FSK_SPIN,
                   .fskbSpin = IDC_QB_FSKB_SPIN};
    form.environmentTexts = IDS_QB_ENVIRONMENT_BASE;
    form.exposureTexts = IDS_QB_EXPOSURE_BASE;
    form.corrosionTexts = IDS_QB_CORROSION_BASE;
    form.steelTexts = IDS_QB_STEEL_TYPE_BASE;
    form.commonValuesInFieldFormat = true;
    form.otherFields = kOwnFields;
    return form;
}

// The form is built before m_layout exists, which works because it holds ids and numbers but no
// pointer to the layout.
CBetMatBasView::CBetMatBasView(UINT nIDTemplate) : CConcreteMaterialView(nIDTemplate, BeamMaterialForm())
{
    // Done in the constructor so that the resources are registered before the view's window is
    // created.
    RegisterBeamUiResources();
    SetHelpId(HID_QB_MATERIAL);
    // The new object is handed over at once; this class keeps no pointer to it and does not delete
    // it.
    SetDrawingInfo(new CTegneInfo);
    SetDrawingTitleId(static_cast<int>(IDS_QB_HELP_MATERIAL));
}
