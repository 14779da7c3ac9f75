/*
 * Shows the minimum reinforcement in a grid built from a table of columns. The base view binds the
 * layout and sets up the grid, while the two derived views supply the form, the grid and the
 * table. The footing view also picks its sketch from the document's model before the shared update
 * runs.
 */
#include "programs/qvsoil/ui/CGMinArmView.h"

#include "programs/qvsoil/ui/CGeoTegneInfo.h"
#include "programs/qvsoil/ui/GeoMemberViewResources.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilListTypes.h"

IMPLEMENT_DYNAMIC(CGMinArmView, CVrkAlfaFormView)
IMPLEMENT_DYNCREATE(CGMinArmStotteView, CGMinArmView)
IMPLEMENT_DYNCREATE(CGMinArmFundamView, CGMinArmView)

namespace {

// Level is a column of its own here, so the later fields stand one place further right than in the
// footing table: MAC_BOTTOM_AREA is column 5 here and 4 there.
const GeoGridColumn kWallColumns[] = {
    {1, MAC_PART, IDS_GEO_MIN_PART_HELP, IDS_GEO_PART_HEAD},
    {2, MAC_LEVEL, 1420, 24130},
    {3, MAC_BOTTOM_DIAMETER, 1424, 24131},
    {4, MAC_BOTTOM_SPACING, 1440, 24132},
    {5, MAC_BOTTOM_AREA, 1456, 24133},
    {6, MAC_TOP_DIAMETER, 1428, 24134},
    {7, MAC_TOP_SPACING, 1444, 24135},
    {8, MAC_TOP_AREA, 1460, 24136},
};

const GeoGridColumn kFootingColumns[] = {
    {1, MAC_PART, IDS_GEO_MIN_DIRECTION_HELP, IDS_GEO_DIRECTION_HEAD},
    {2, MAC_BOTTOM_DIAMETER, 1432, 24131},
    {3, MAC_BOTTOM_SPACING, 1448, 24132},
    {4, MAC_BOTTOM_AREA, 1464, 24133},
    {5, MAC_TOP_DIAMETER, 1436, 24134},
    {6, MAC_TOP_SPACING, 1452, 24135},
    {7, MAC_TOP_AREA, 1468, 24136},
};

} // namespace

// Only a span of the columns is kept, so the table must outlive the view; both tables are
// constants of this file.
CGMinArmView::CGMinArmView(UINT templateId, int gridId, std::span<const GeoGridColumn> columns)
    : CVrkAlfaFormView(templateId), m_gridId(gridId), m_columns(columns)
{
    RegisterGeoMemberViewResources();
    SetDrawingTitleId(static_cast<int>(IDS_GEO_HELP_MINIMUM));
}

void CGMinArmView::OnInitialUpdate()
{
    // The source is set before the base's update, so a call to GetSpreadInfo during it already
    // returns a bound layout.
    m_layout.SetMainSource(GetViewDocumentRoot(this));
    CVrkAlfaFormView::OnInitialUpdate();
    m_formData.SetFlag(QV_FORM_STRETCH_WIDTH, TRUE);
    SetUpGeoGrid(m_formData, m_gridId, m_layout, m_columns, GeoGridKind::Minimum);
    m_formData.BroadcastUpdate();
}

CGMinArmStotteView::CGMinArmStotteView()
    : CGMinArmView(IDD_GEO_MINIMUM_WALL, IDC_GEO_GRID_MINIMUM_WALL, kWallColumns)
{
}

CGMinArmFundamView::CGMinArmFundamView()
    : CGMinArmView(IDD_GEO_MINIMUM_FOOTING, IDC_GEO_GRID_MINIMUM_FOOTING, kFootingColumns)
{
}

void CGMinArmFundamView::OnInitialUpdate()
{
    // The model comes from the document, so the sketch is chosen here and not in the constructor.
    // With another model no sketch is set, and the update goes on.
    const int model = CQvGeotekKjor::ModelOf(GetViewDocumentRoot(this));
    if (model == GT_MODEL_FOOTING || model == GT_MODEL_STRIP)
        SetDrawingInfo(CreateGeoStarInfo(model));
    CGMinArmView::OnInitialUpdate();
}
