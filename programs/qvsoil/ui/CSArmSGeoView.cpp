/*
 * Shows the splice bars in two grids and fits the form to the column's shape. OnInitialUpdate
 * connects both grids to the document's root record and fills them, and ShowColumnShape then shows
 * or hides the controls that apply to one shape only. The same check runs again on each update, so
 * the form follows a change of shape made elsewhere.
 */
#include "programs/qvsoil/ui/CSArmSGeoView.h"

#include "framework/model/QvWindowMessages.h"
#include "programs/qvsoil/ui/CGeoTegneInfo.h"
#include "programs/qvsoil/ui/GeoGridSetup.h"
#include "programs/qvsoil/ui/GeoMemberViewResources.h"
#include "programs/qvsoil/ui/SoilViewResources.h"
#include "programs/qvsoil/model/CGFundProblem.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"

IMPLEMENT_DYNCREATE(CSArmSGeoView, CVrkAlfaFormView)

namespace {

const GeoGridColumn kColumns[] = {
    {1, SA_DIAMETER_COLUMN, IDS_GC_DIAMETER, IDS_GC_DIAMETER_HEAD},
    {2, SA_COUNT_COLUMN, IDS_GC_COUNT, IDS_GC_COUNT_HEAD},
    {3, SA_COVER_COLUMN, IDS_GC_COVER, IDS_GC_COVER_HEAD},
};

constexpr int kRectangularOnly[] = {IDC_GEO_SPLICE_SIDES, IDC_GEO_SPLICE_ENDS, IDC_GEO_GRID_SPLICE_SECOND};
constexpr int kCircularOnly[] = {IDC_GEO_SPLICE_ROUND};

} // namespace

CSArmSGeoView::CSArmSGeoView() : CVrkAlfaFormView(IDD_GEO_SPLICE)
{
    RegisterGeoMemberViewResources();
    SetDrawingInfo(new CGFundamTegneInfoStar);
    SetDrawingTitleId(static_cast<int>(IDS_GEO_HELP_SPLICE));
}

void CSArmSGeoView::OnInitialUpdate()
{
    CQvRecord* root = GetViewDocumentRoot(this);
    // Both grids' layouts get their record before the base class does its first update and before
    // the grids are set up with them.
    m_first.SetMainSource(root);
    m_second.SetMainSource(root);
    CVrkAlfaFormView::OnInitialUpdate();
    m_formData.SetFlag(QV_FORM_STRETCH_WIDTH, TRUE);
    SetUpGeoGrid(m_formData, IDC_GEO_GRID_SPLICE_FIRST, m_first, kColumns, GeoGridKind::SpliceBars);
    SetUpGeoGrid(m_formData, IDC_GEO_GRID_SPLICE_SECOND, m_second, kColumns, GeoGridKind::SpliceBars);
    m_formData.BroadcastUpdate();
    ShowColumnShape();
}

void CSArmSGeoView::ShowColumnShape()
{
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(GetViewDocumentRoot(this));
    const auto* footing = run ? dynamic_cast<const CGFundProblem*>(run->GetProblem()) : nullptr;
    // The shape is -1 when the problem is not a rectangular footing. It then matches neither test
    // below, and both groups of controls are hidden.
    const int shape = footing ? footing->GetInt(FD_COLUMN_KIND) : -1;
    ShowFormControls(*this, kRectangularOnly, shape == 0);
    ShowFormControls(*this, kCircularOnly, shape == 1);
}

void CSArmSGeoView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    CVrkAlfaFormView::OnUpdate(pSender, lHint, pHint);
    ShowColumnShape();
}
