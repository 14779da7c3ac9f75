#include "programs/qvbeam/ui/CBetMat2View.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "platform/window/WinMessages.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "statics/ui/StaticsGridSetup.h"

#include <algorithm>
#include <utility>

IMPLEMENT_DYNCREATE(CBetMat2View, CBetMatBasView)

namespace {

// The derived values and the crack data (read-only unless the environment
// is severe).
const std::pair<int, int> kDerivedBindings[] = {
    {IDC_QB_ECK, 14},       {IDC_QB_ECN, 15},         {IDC_QB_EPS_CN, 16},       {IDC_QB_EPS_C0, 17},
    {IDC_QB_EPS_CU, 18},    {IDC_QB_FTK, 19},         {IDC_QB_FTN, 20},          {IDC_QB_FCN, 21},
    {IDC_QB_CRACK_LOAD, 25}, {IDC_QB_CRACK_WIDTH, MC_CRACK_WIDTH}, {IDC_QB_CRACK_FACTOR, MC_CRACK_FACTOR},
    {IDC_QB_MIN_COVER, MC_CRACK_COVER},
};

// The long-term values per section: the name, the long-term modulus and
// the creep number; the header column narrow. The header row holds two
// lines, so that "EcL (MPa)" wraps within its column.
constexpr double kColumnWidth = 6.54;
constexpr double kHeaderWidth = 4.09;
constexpr double kHeaderHeight = 21.0;
const StaticsGridColumn kSectionColumns[] = {
    {0, -1, 0, 0, kHeaderWidth, SS_CELL_EDIT},
    {1, 0, IDS_QB_SECTION_ID_TEXT, IDS_QB_SECTION_ID, kColumnWidth, SS_CELL_STATICTEXT},
    {2, 2, IDS_QB_LONG_TERM_MODULUS_TEXT, IDS_QB_LONG_TERM_MODULUS, kColumnWidth, SS_CELL_EDIT},
    {3, 1, IDS_QB_CREEP_TEXT, IDS_QB_CREEP, kColumnWidth, SS_CELL_EDIT},
};

constexpr int kCrackEdits[] = {IDC_QB_CRACK_WIDTH, IDC_QB_CRACK_FACTOR, IDC_QB_MIN_COVER};
constexpr int kOldEditionControls[] = {IDC_QB_C_LABEL, IDC_QB_C_CLASS, IDC_QB_ENVIRONMENT_LABEL,
                                       IDC_QB_ENVIRONMENT};
constexpr int kNewEditionControls[] = {IDC_QB_B_CLASS,  IDC_QB_EXPOSURE_LABEL, IDC_QB_EXPOSURE,
                                       IDC_QB_LIFE_LABEL, IDC_QB_LIFE,         IDC_QB_LIFE_UNIT};
constexpr int kLightweightLabel[] = {IDC_QB_LB_LABEL};
constexpr int kNormalWeightLabel[] = {IDC_QB_B_LABEL};

// The controls whose change may change which controls the view shows. The
// density decides between "B:" and "LB:".
constexpr int kSettingControls[] = {IDC_QB_NEW_EDITION, IDC_QB_ENVIRONMENT, IDC_QB_EXPOSURE, IDC_QB_DENSITY};
// The controls whose change changes the long-term values of the sections:
// the class of either edition, the edition itself, the density, the
// humidity and the age at loading.
constexpr int kLongTermControls[] = {IDC_QB_C_CLASS,  IDC_QB_B_CLASS, IDC_QB_NEW_EDITION,
                                     IDC_QB_DENSITY, IDC_QB_HUMIDITY, IDC_QB_AGE};

bool IsOneOf(int id, std::span<const int> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

CBetMat2View::CBetMat2View() : CBetMatBasView(IDD_QB_MATERIAL) {}

CSpreadControl* CBetMat2View::GetSectionGrid() const
{
    return dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(IDC_QB_SECTION_MATERIAL_GRID));
}

void CBetMat2View::BindControls()
{
    m_sections.Bind(GetViewDocumentRoot(this), false);
    if (CSpreadControl* grid = GetSectionGrid())
        SetUpGrid(*grid);
    CBetMatBasView::BindControls();
    for (const auto& [id, column] : kDerivedBindings)
        m_formData.BindSpreadInfo(id, &m_layout, column);
    UpdateControls();
}

void CBetMat2View::SetUpGrid(CSpreadControl& grid)
{
    SetUpStaticsGrid(grid, &m_sections, kSectionColumns, kHeaderHeight);
    grid.SetLineEditing(FALSE);
    grid.UpdateColColors();
}

void CBetMat2View::UpdateControls()
{
    const bool severe = m_layout.IsSevereEnvironment();
    for (const int id : kCrackEdits)
        SendDlgItemMessage(id, EM_SETREADONLY, severe ? 0 : 1, 0);
    const bool newEdition = m_layout.UsesNewConcreteCode();
    const bool lightweight = m_layout.IsLightweightConcrete();
    ShowBeamFormControls(*this, kOldEditionControls, !newEdition);
    ShowBeamFormControls(*this, kNewEditionControls, newEdition);
    ShowBeamFormControls(*this, kLightweightLabel, newEdition && lightweight);
    ShowBeamFormControls(*this, kNormalWeightLabel, newEdition && !lightweight);
}

void CBetMat2View::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    CBetMatBasView::OnUpdate(pSender, lHint, pHint);
    bool settingsChanged = lHint == WM_QV_UNDONE || lHint == WM_QV_DATAREPLACED;
    bool longTermChanged = settingsChanged;
    if (lHint == WM_QV_VALUESTORED) {
        auto* control = dynamic_cast<CWnd*>(pHint);
        // The edit of a combo box counts as the combo box.
        if (control && control->GetParent() != this)
            control = control->GetParent();
        if (control && control->GetParent() == this) {
            const int id = control->GetDlgCtrlID();
            settingsChanged = IsOneOf(id, kSettingControls);
            longTermChanged = IsOneOf(id, kLongTermControls);
        }
    }
    if (settingsChanged)
        UpdateControls();
    if (longTermChanged) {
        if (CSpreadControl* grid = GetSectionGrid())
            grid->SendMessage(WM_QV_RELOAD);
    }
}
