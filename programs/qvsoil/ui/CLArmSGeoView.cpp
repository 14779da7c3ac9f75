/*
 * Shows two grids of tension bars in one form, with a list type for each grid. The concrete views
 * choose the template, grid ids, lists and column heads, and the drawing is set by them or by the
 * shared footing class. The base constructor creates the two layouts and keeps the columns, and
 * OnInitialUpdate joins them to the grids. Footing views use a wider column set and another layout
 * class.
 */
#include "programs/qvsoil/ui/CLArmSGeoView.h"

#include "framework/model/CQvRecord.h"
#include "programs/qvsoil/ui/CGeoTegneInfo.h"
#include "programs/qvsoil/ui/GeoMemberViewResources.h"
#include "programs/qvsoil/model/SoilListTypes.h"

IMPLEMENT_DYNAMIC(CLArmSGeoView, CVrkAlfaFormView)
IMPLEMENT_DYNAMIC(CLArmSGeoFundView, CLArmSGeoView)
IMPLEMENT_DYNCREATE(CLArmSGeoStotMurView, CLArmSGeoView)
IMPLEMENT_DYNCREATE(CLArmSGeoStotSalView, CLArmSGeoView)
IMPLEMENT_DYNCREATE(CLArmSGeoStriView, CLArmSGeoView)
IMPLEMENT_DYNCREATE(CLArmSGeoFundBreView, CLArmSGeoFundView)
IMPLEMENT_DYNCREATE(CLArmSGeoFundLenView, CLArmSGeoFundView)

namespace {

// Diameter, spacing, cover, then start, end and length under the heads of
// the direction (X1, X2, X3 from its first head).
std::vector<GeoGridColumn> FirstColumns(UINT firstStartHead)
{
    // The three heads must be consecutive string ids: start takes firstStartHead, end the next and
    // length the one after that.
    return {{1, LAC_DIAMETER, IDS_GC_DIAMETER, IDS_GC_DIAMETER_HEAD},
            {2, LAC_SPACING, IDS_GC_SPACING, IDS_GC_SPACING_HEAD},
            {3, LAC_COVER, IDS_GC_COVER, IDS_GC_COVER_HEAD},
            {4, LAC_START, IDS_GC_START, firstStartHead},
            {5, LAC_END, IDS_GC_END, firstStartHead + 1},
            {6, LAC_LENGTH, IDS_GC_LENGTH, firstStartHead + 2}};
}

std::vector<GeoGridColumn> BarColumns(UINT firstStartHead)
{
    std::vector<GeoGridColumn> columns = FirstColumns(firstStartHead);
    columns.push_back({7, LAC_START_FACTOR, IDS_GC_START_FACTOR, IDS_GC_START_FACTOR_HEAD});
    columns.push_back({8, LAC_END_FACTOR, IDS_GC_END_FACTOR, IDS_GC_END_FACTOR_HEAD});
    return columns;
}

std::vector<GeoGridColumn> FootingColumns(UINT alongHead, UINT acrossHead)
{
    std::vector<GeoGridColumn> columns = FirstColumns(alongHead);
    // The lateral extent takes places 7 and 8, which moves the two factors to 9 and 10. It has no
    // length column, so just two consecutive ids are used from acrossHead.
    columns.push_back({7, LAC_LATERAL_START, IDS_GC_LATERAL_START, acrossHead});
    columns.push_back({8, LAC_LATERAL_END, IDS_GC_LATERAL_END, acrossHead + 1});
    columns.push_back({9, LAC_START_FACTOR, IDS_GC_START_FACTOR, IDS_GC_START_FACTOR_HEAD});
    columns.push_back({10, LAC_END_FACTOR, IDS_GC_END_FACTOR, IDS_GC_END_FACTOR_HEAD});
    return columns;
}

} // namespace

CLArmSGeoView::CLArmSGeoView(UINT templateId, Grid upper, Grid lower, UINT firstStartHead)
    : CLArmSGeoView(templateId, upper, lower, BarColumns(firstStartHead), false)
{
}

CLArmSGeoView::CLArmSGeoView(UINT templateId, Grid upper, Grid lower, std::vector<GeoGridColumn> columns,
                             bool lateral)
    : CVrkAlfaFormView(templateId), m_upperGrid(upper), m_lowerGrid(lower), m_columns(std::move(columns))
{
    RegisterGeoMemberViewResources();
    // The flag has to agree with the columns: FootingColumns comes with true and BarColumns with
    // false. Both layout classes are held as CLArmSGeoInfo, so the code after this need not know
    // which one was made.
    if (lateral) {
        m_upper = std::make_unique<CLArmFGeoInfo>(upper.listType);
        m_lower = std::make_unique<CLArmFGeoInfo>(lower.listType);
    } else {
        m_upper = std::make_unique<CLArmSGeoInfo>(upper.listType);
        m_lower = std::make_unique<CLArmSGeoInfo>(lower.listType);
    }
    SetDrawingTitleId(static_cast<int>(lateral ? IDS_GEO_HELP_TENSION_FOOTING : IDS_GEO_HELP_TENSION));
}

void CLArmSGeoView::OnInitialUpdate()
{
    CQvRecord* root = GetViewDocumentRoot(this);
    // The layouts get their record before the base's first update, so that they have data if the
    // form reads them there.
    m_upper->SetMainSource(root);
    m_lower->SetMainSource(root);
    CVrkAlfaFormView::OnInitialUpdate();
    m_formData.SetFlag(QV_FORM_STRETCH_WIDTH, TRUE);
    SetUpGeoGrid(m_formData, m_upperGrid.id, *m_upper, m_columns, GeoGridKind::TensionBars);
    SetUpGeoGrid(m_formData, m_lowerGrid.id, *m_lower, m_columns, GeoGridKind::TensionBars);
    // Sent once both grids are bound, so that one refresh fills the two of them.
    m_formData.BroadcastUpdate();
}

CLArmSGeoStotMurView::CLArmSGeoStotMurView()
    : CLArmSGeoView(IDD_GEO_TENSION_STEM, {IDC_GEO_GRID_STEM_UPPER, GT_LIST_STEM_BACK},
                    {IDC_GEO_GRID_STEM_LOWER, GT_LIST_STEM_FRONT}, IDS_GC_Y1_HEAD)
{
    SetDrawingInfo(new CGStotteTegneInfoStar);
}

// Upper and lower mean the place in the form, not in the slab: the upper grid shows the bottom
// list and the lower grid the top list.
CLArmSGeoStotSalView::CLArmSGeoStotSalView()
    : CLArmSGeoView(IDD_GEO_TENSION_BASE, {IDC_GEO_GRID_BASE_UPPER, GT_LIST_BASE_BOTTOM},
                    {IDC_GEO_GRID_BASE_LOWER, GT_LIST_BASE_TOP}, IDS_GC_X1_HEAD)
{
    SetDrawingInfo(new CGStotteTegneInfoStar);
}

// Shares its grid ids with the wall's base slab and its two lists with the footing's width
// direction; the template tells the views apart.
CLArmSGeoStriView::CLArmSGeoStriView()
    : CLArmSGeoView(IDD_GEO_TENSION_STRIP, {IDC_GEO_GRID_BASE_UPPER, GT_LIST_BOTTOM_X},
                    {IDC_GEO_GRID_BASE_LOWER, GT_LIST_TOP_X}, IDS_GC_X1_HEAD)
{
    SetDrawingInfo(new CGStripeTegneInfoStar);
}

CLArmSGeoFundView::CLArmSGeoFundView(UINT templateId, Grid upper, Grid lower, UINT alongHead, UINT acrossHead)
    : CLArmSGeoView(templateId, upper, lower, FootingColumns(alongHead, acrossHead), true)
{
    // Set here because both footing directions use the same drawing.
    SetDrawingInfo(new CGFundamTegneInfoStar);
}

CLArmSGeoFundBreView::CLArmSGeoFundBreView()
    : CLArmSGeoFundView(IDD_GEO_TENSION_FOOTING_WIDTH, {IDC_GEO_GRID_FOOTING_WIDTH_UPPER, GT_LIST_BOTTOM_X},
                        {IDC_GEO_GRID_FOOTING_WIDTH_LOWER, GT_LIST_TOP_X}, IDS_GC_X1_HEAD, IDS_GC_Z1_HEAD)
{
}

// The heads are swapped against the width view: start, end and length run along Z, and the lateral
// extent along X.
CLArmSGeoFundLenView::CLArmSGeoFundLenView()
    : CLArmSGeoFundView(IDD_GEO_TENSION_FOOTING_LENGTH, {IDC_GEO_GRID_FOOTING_LENGTH_UPPER, GT_LIST_BOTTOM_Z},
                        {IDC_GEO_GRID_FOOTING_LENGTH_LOWER, GT_LIST_TOP_Z}, IDS_GC_Z1_HEAD, IDS_GC_X1_HEAD)
{
}
