#include "programs/qvpunch/ui/CBMat2GjenView.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvWndDestination.h"
#include "programs/qvpunch/ui/CGjenTegneInfo.h"
#include "programs/qvpunch/ui/PunchForms.h"
#include "programs/qvpunch/ui/PunchResources.h"
#include "programs/qvpunch/model/CBMatGjenRec.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"

#include <utility>

IMPLEMENT_DYNCREATE(CBMat2GjenView, CBMatGjenView)

BEGIN_MESSAGE_MAP(CBMat2GjenView, CBMatGjenView)
    ON_MESSAGE(WM_QV_FIELDCHANGED, OnSettingChanged)
    ON_MESSAGE(WM_QP_RELOADFORM, OnReloadForm)
END_MESSAGE_MAP()

namespace {

// The derived values.
const std::pair<int, int> kDerivedBindings[] = {
    {IDC_QP_ECK, MG_COL_ECK},       {IDC_QP_ECN, MG_COL_ECN},       {IDC_QP_ECL, MG_COL_ECL},
    {IDC_QP_EPS_CN, MG_COL_EPS_CN}, {IDC_QP_EPS_C0, MG_COL_EPS_C0}, {IDC_QP_EPS_CU, MG_COL_EPS_CU},
    {IDC_QP_FTK, MG_COL_FTK},       {IDC_QP_FTN, MG_COL_FTN},       {IDC_QP_FCN, MG_COL_FCN},
};

// Light-weight concrete is lighter than this, kg/m3.
constexpr float kLightweightDensity = 2200.0f;

} // namespace

CBMat2GjenView::CBMat2GjenView() : CBMatGjenView(IDD_QP_MATERIAL)
{
    SetDrawingInfo(new CGjenTegneInfo);
    SetDrawingTitleId(static_cast<int>(IDS_QP_HELP_MATERIAL));
}

void CBMat2GjenView::BindControls()
{
    CBMatGjenView::BindControls();
    for (const auto& [id, column] : kDerivedBindings)
        m_formData.BindSpreadInfo(id, &m_layout, column);
    const CQvGjennomKjor* run = CQvGjennomKjor::Of(GetViewDocumentRoot(this));
    WatchSources(m_watch, this, {run ? run->GetMaterial() : nullptr});
    SetControls();
}

bool CBMat2GjenView::UsesSixthEdition()
{
    int sixth = 0;
    return m_layout.GetIntCell(sixth, MG_COL_SIXTH_EDITION, 0) && sixth != 0;
}

bool CBMat2GjenView::IsLightweight()
{
    float density = 0.0f;
    return m_layout.GetFloatCell(density, MG_COL_DENSITY, 0) && density < kLightweightDensity;
}

void CBMat2GjenView::SetControls()
{
    const bool sixth = UsesSixthEdition();
    const bool lightweight = IsLightweight();
    ShowPunchControls(*this, {IDC_QP_C_LABEL, IDC_QP_C_CLASS, IDC_QP_C_UNIT, IDC_QP_ENVIRONMENT_LABEL,
                              IDC_QP_ENVIRONMENT},
                      !sixth);
    ShowPunchControls(*this, {IDC_QP_B_CLASS, IDC_QP_B_UNIT, IDC_QP_EXPOSURE_LABEL, IDC_QP_EXPOSURE,
                              IDC_QP_LIFE_LABEL, IDC_QP_LIFE, IDC_QP_LIFE_UNIT},
                      sixth);
    ShowPunchControls(*this, {IDC_QP_LB_LABEL}, sixth && lightweight);
    ShowPunchControls(*this, {IDC_QP_B_LABEL}, sixth && !lightweight);
}

LRESULT CBMat2GjenView::OnSettingChanged(WPARAM, LPARAM)
{
    if (!m_bReloadPosted) {
        m_bReloadPosted = true;
        PostMessage(WM_QP_RELOADFORM, 0, 0);
    }
    return 1;
}

LRESULT CBMat2GjenView::OnReloadForm(WPARAM, LPARAM)
{
    m_bReloadPosted = false;
    m_formData.BroadcastUpdate();
    SetControls();
    return 0;
}

void CBMat2GjenView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    CBMatGjenView::OnUpdate(pSender, lHint, pHint);
    if (lHint == WM_QV_UNDONE || lHint == WM_QV_DATAREPLACED || lHint == WM_QV_VALUESTORED)
        SetControls();
}
