/*
 * Lists the results of one kind of combination in a grid. Each concrete view owns its results
 * layout and hands it to the base view along with its form, caption, grid, kind and column table.
 * At the initial update the wall and strip views first choose a drawing by model; the shared step
 * then binds the layout to the kind, asks ColumnsToBind for the columns, sets up the grid and
 * sends the values out. The binding must precede the choice of columns, because one override asks
 * the layout about the results.
 */
#include "programs/qvsoil/ui/CGStabilResultView.h"

#include "framework/ui/CQvFormData.h"
#include "framework/ui/CSpreadControl.h"
#include "programs/qvsoil/ui/CGeoTegneInfo.h"
#include "programs/qvsoil/ui/GeoMemberViewResources.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilListTypes.h"

IMPLEMENT_DYNAMIC(CGStabilResultView, CVrkAlfaFormView)
IMPLEMENT_DYNAMIC(CGStotteResultView, CGStabilResultView)
IMPLEMENT_DYNCREATE(CGStabilFundamView, CGStabilResultView)
IMPLEMENT_DYNCREATE(CGGrunnbrFundamView, CGStabilResultView)
IMPLEMENT_DYNCREATE(CGStabilStotteView, CGStotteResultView)
IMPLEMENT_DYNCREATE(CGGrunnbrStotteView, CGStotteResultView)

namespace {

// Grid column, result field, help text, head (the text after the help).
constexpr GeoGridColumn Col(int gridColumn, int field, UINT help)
{
    // Help 1724, for example, gives head 1726, so a new column needs its two texts exactly two ids
    // apart.
    return {gridColumn, field, help, help + 2};
}

const GeoGridColumn kFootingStability[] = {
    Col(1, SR_COMBINATION, 1724),  Col(2, SR_WIDTH, 1728),          Col(3, SR_WIDTH_Z, 1732),
    Col(4, SR_PRESSURE, 1736),     Col(5, SR_OVERTURNING, 1752),    Col(6, SR_OVERTURNING_Z, 3196),
    Col(7, SR_MOMENT_OVER, 1772),  Col(8, SR_MOMENT_STAB, 1776),    Col(9, SR_MOMENT_OVER_Z, 3200),
    Col(10, SR_MOMENT_STAB_Z, 3204),
};

const GeoGridColumn kFootingBearing[] = {
    Col(1, SR_COMBINATION, 1724), Col(2, SR_WIDTH, 1728),       Col(3, SR_WIDTH_Z, 1732),
    Col(4, SR_ECCENTRICITY, 1768), Col(5, SR_ECCENTRICITY_Z, 3192), Col(6, SR_PRESSURE, 1736),
    Col(7, SR_RESISTANCE, 1740),  Col(8, SR_RESISTANCE_Z, 1744), Col(9, SR_BEARING, 1760),
    Col(10, SR_SLIDING, 1756),
};

// The last, the anchor force, only on rock.
const GeoGridColumn kWallStability[] = {
    Col(1, SR_COMBINATION, 1724), Col(2, SR_WIDTH, 1728),       Col(3, SR_PRESSURE, 1736),
    Col(4, SR_OVERTURNING, 1752), Col(5, SR_MOMENT_OVER, 1772), Col(6, SR_MOMENT_STAB, 1776),
    Col(7, SR_EXTRA, 1764),
};

// SR_RESISTANCE takes help 1748 here but 1740 in the footing table, where it stands beside
// SR_RESISTANCE_Z; the same field has a text for each use.
const GeoGridColumn kWallBearing[] = {
    Col(1, SR_COMBINATION, 1724), Col(2, SR_WIDTH, 1728),    Col(3, SR_ECCENTRICITY, 1768),
    Col(4, SR_PRESSURE, 1736),    Col(5, SR_RESISTANCE, 1748), Col(6, SR_BEARING, 1760),
    Col(7, SR_SLIDING, 1756),
};

// The combination column shows the names at twice the width.
constexpr double kCombinationWidth = 16.34;

} // namespace

// The layout is a member of the derived view and is not yet constructed when this runs. Binding
// the reference is allowed, but the layout must not be used before the derived constructor has got
// past its members.
CGStabilResultView::CGStabilResultView(UINT templateId, UINT captionId, int gridId, int combinationKind,
                                       CStabilEnveisInfo& layout, std::span<const GeoGridColumn> columns)
    : CVrkAlfaFormView(templateId), m_layout(layout), m_gridId(gridId), m_combinationKind(combinationKind),
      m_columns(columns)
{
    RegisterGeoMemberViewResources();
    SetDrawingTitleId(static_cast<int>(captionId));
}

std::vector<GeoGridColumn> CGStabilResultView::ColumnsToBind() const
{
    // A copy, so that an override can drop columns without touching the shared table.
    return {m_columns.begin(), m_columns.end()};
}

void CGStabilResultView::OnInitialUpdate()
{
    m_layout.BindByKind(GetViewDocumentRoot(this), m_combinationKind);
    CVrkAlfaFormView::OnInitialUpdate();
    // Kept in a member because GetColumns hands out a reference to it long after this call.
    m_bound = ColumnsToBind();
    m_formData.SetFlag(QV_FORM_STRETCH_WIDTH, TRUE);
    // As many columns as are bound (the anchor force only on rock).
    if (auto* grid = dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(m_gridId)))
        grid->SetMaxCols(static_cast<long>(m_bound.size()));
    CSpreadControl* grid = SetUpGeoGrid(m_formData, m_gridId, m_layout, m_bound, GeoGridKind::Result);
    if (grid) {
        // Results only: no lines typed in or deleted; a click on a row
        // shows that combination's foundation area in the figure.
        grid->SetLineEditing(FALSE);
        // The current cell is noted before the width is set and put back afterwards, so that the
        // width change does not leave the grid at another cell.
        const long oldColumn = grid->GetCol();
        const long oldRow = grid->GetRow();
        grid->SetColWidthChars(1, kCombinationWidth);
        grid->SetCol(oldColumn);
        grid->SetRow(oldRow);
        grid->SetOptionBit32(TRUE);
    }
    m_formData.BroadcastUpdate();
}

void CGStotteResultView::OnInitialUpdate()
{
    // This class serves two models, so the drawing cannot be fixed in a constructor as in the
    // footing views. Any other model leaves the drawing description as it was.
    const int model = CQvGeotekKjor::ModelOf(GetViewDocumentRoot(this));
    if (model == GT_MODEL_WALL)
        SetDrawingInfo(new CGStotteTegneInfoGrunn);
    else if (model == GT_MODEL_STRIP)
        SetDrawingInfo(new CGStripeTegneInfoGrunn);
    CGStabilResultView::OnInitialUpdate();
}

CGStabilFundamView::CGStabilFundamView()
    : CGStabilResultView(IDD_GEO_STABILITY_FOOTING, IDS_GEO_HELP_STABILITY, IDC_GEO_GRID_STABILITY_FOOTING,
                         GT_COMBINATION_STABILITY, m_results, kFootingStability)
{
    SetDrawingInfo(new CGFundamTegneInfoGrunn);
}

CGGrunnbrFundamView::CGGrunnbrFundamView()
    : CGStabilResultView(IDD_GEO_BEARING_FOOTING, IDS_GEO_HELP_BEARING, IDC_GEO_GRID_BEARING_FOOTING,
                         GT_COMBINATION_BEARING, m_results, kFootingBearing)
{
    SetDrawingInfo(new CGFundamTegneInfoGrunn);
}

CGStabilStotteView::CGStabilStotteView()
    : CGStotteResultView(IDD_GEO_STABILITY_WALL, IDS_GEO_HELP_STABILITY, IDC_GEO_GRID_STABILITY_WALL,
                         GT_COMBINATION_STABILITY, m_results, kWallStability)
{
}

std::vector<GeoGridColumn> CGStabilStotteView::ColumnsToBind() const
{
    std::vector<GeoGridColumn> columns = CGStotteResultView::ColumnsToBind();
    // The anchor force is dropped by position, so SR_EXTRA must stay last in kWallStability:
    // without it the seven columns become six, and the grid's column limit follows from that
    // count. A column added after it would be removed in its place.
    if (!m_layout.SkipsBearingCapacity())
        columns.pop_back();
    return columns;
}

// Does not override ColumnsToBind, so all seven columns of its table are shown whatever the
// ground.
CGGrunnbrStotteView::CGGrunnbrStotteView()
    : CGStotteResultView(IDD_GEO_BEARING_WALL, IDS_GEO_HELP_BEARING, IDC_GEO_GRID_BEARING_WALL,
                         GT_COMBINATION_BEARING, m_results, kWallBearing)
{
}
