/*
 * Fills a read-only result grid from a table of column descriptions. Each derived view hands its
 * layout, grid id and table to the base constructor. At the initial update the base binds the
 * layout to the document root, assembles the columns and sets up the grid. The section views
 * choose their sketch just before that, when the document's model can be read.
 */
#include "programs/qvsoil/ui/CGeoResultView.h"

#include "programs/qvsoil/ui/CGeoTegneInfo.h"
#include "programs/qvsoil/ui/GeoMemberViewResources.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilListTypes.h"

IMPLEMENT_DYNAMIC(CGeoResultView, CVrkAlfaFormView)
IMPLEMENT_DYNCREATE(CGeoKapBDResultView, CGeoResultView)
IMPLEMENT_DYNCREATE(CGeoRisBDResultView, CGeoResultView)
IMPLEMENT_DYNCREATE(CGeoKapSResultView, CGeoResultView)

namespace {

// A grid column and the layout column it shows. The layouts show field i
// in column i, but for the crack results' cover ratio (field 10) in column
// 9 and shrinkage (field 9) in column 10.
const GeoGridColumn kCapacity[] = {
    {2, 1, 24140, 24141},  {3, 2, 24142, 24143}, {4, 10, 24144, 24145}, {5, 3, 24146, 24147},
    {6, 4, 24148, 24149},  {7, 5, 24150, 24151}, {8, 6, 24152, 24153},  {9, 7, 24154, 24155},
    {10, 8, 24156, 24157}, {11, 9, 24158, 24159},
};

// Each entry gives grid column, layout column, help text and head. {8, 9, 24170, 24171} thus puts
// layout column 9, the cover ratio, in grid column 8. The entries start at 2 because
// OnInitialUpdate adds column 1.
const GeoGridColumn kCracks[] = {
    {2, 1, 24140, 24141},  {3, 2, 24160, 24161}, {4, 3, 24162, 24163}, {5, 4, 24164, 24165},
    {6, 5, 24166, 24167},  {7, 7, 24168, 24169}, {8, 9, 24170, 24171}, {9, 8, 24172, 24173},
    {10, 6, 24174, 24175}, {11, 10, 24176, 24177},
};

// This table starts at grid column 1 itself, so its view passes false for partColumn.
const GeoGridColumn kColumn[] = {
    {1, 0, 24180, 24181}, {2, 2, 24160, 24182}, {3, 4, 24162, 24183}, {4, 3, 24184, 24185},
    {5, 5, 24186, 24187}, {6, 6, 24188, 24189}, {7, 7, 24190, 24191}, {8, 8, 24174, 24159},
};

} // namespace

// The layout is a member of the derived view and is not yet constructed here: only the reference
// may be stored, not used. The span does not own its columns, so the table must outlive the view.
CGeoResultView::CGeoResultView(UINT templateId, UINT helpId, int gridId, CQvSpreadInfo& layout,
                               std::span<const GeoGridColumn> columns, bool partColumn)
    : CVrkAlfaFormView(templateId), m_layout(layout), m_gridId(gridId), m_columns(columns), m_partColumn(partColumn)
{
    RegisterGeoMemberViewResources();
    SetDrawingTitleId(static_cast<int>(helpId));
}

void CGeoResultView::OnInitialUpdate()
{
    CQvRecord* root = GetViewDocumentRoot(this);
    m_layout.SetMainSource(root);
    CVrkAlfaFormView::OnInitialUpdate();
    // Emptied first, so that a repeated initial update does not add the columns twice.
    m_bound.clear();
    if (m_partColumn) {
        // Layout column 0 is shown in either case; the model only changes its help text and head.
        const bool wall = CQvGeotekKjor::ModelOf(root) == GT_MODEL_WALL;
        m_bound.push_back({1, 0, wall ? IDS_GEO_PART_HELP : IDS_GEO_DIRECTION_HELP,
                           wall ? IDS_GEO_PART_HEAD : IDS_GEO_DIRECTION_HEAD});
    }
    m_bound.insert(m_bound.end(), m_columns.begin(), m_columns.end());
    m_formData.SetFlag(QV_FORM_STRETCH_WIDTH, TRUE);
    SetUpGeoGrid(m_formData, m_gridId, m_layout, m_bound, GeoGridKind::Result);
    m_formData.BroadcastUpdate();
}

CGeoKapBDResultView::CGeoKapBDResultView()
    : CGeoResultView(IDD_GEO_CAPACITY, IDS_GEO_HELP_CAPACITY, IDC_GEO_GRID_CAPACITY, m_results, kCapacity, true)
{
}

void CGeoKapBDResultView::OnInitialUpdate()
{
    // For a model other than wall, footing or strip the sketch is null.
    SetDrawingInfo(CreateGeoKapasInfo(CQvGeotekKjor::ModelOf(GetViewDocumentRoot(this))));
    CGeoResultView::OnInitialUpdate();
}

CGeoRisBDResultView::CGeoRisBDResultView()
    : CGeoResultView(IDD_GEO_CRACKS, IDS_GEO_HELP_CRACKS, IDC_GEO_GRID_CRACKS, m_results, kCracks, true)
{
}

void CGeoRisBDResultView::OnInitialUpdate()
{
    SetDrawingInfo(CreateGeoKapasInfo(CQvGeotekKjor::ModelOf(GetViewDocumentRoot(this))));
    CGeoResultView::OnInitialUpdate();
}

CGeoKapSResultView::CGeoKapSResultView()
    : CGeoResultView(IDD_GEO_COLUMN_RESULTS, IDS_GEO_HELP_COLUMN, IDC_GEO_GRID_COLUMN, m_results, kColumn, false)
{
    // The sketch is the footing's whatever the model, so it can be set before there is a document.
    SetDrawingInfo(new CGFundamTegneInfoKapas);
}
