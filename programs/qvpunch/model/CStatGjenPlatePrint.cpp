// The plate model object in the printout and in drawings: the geometry of
// the load area and the plate, the punching reinforcement of each kind,
// the minimum reinforcement, and the geometry figure with the critical
// failure line and the shear along it.
#include "programs/qvpunch/model/CStatGjenPlate.h"

#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "concrete/plates/CBPlateUtsparing.h"
#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvTextPlaces.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvPrintHelpers.h"
#include "framework/model/QvProgram.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"
#include "programs/qvpunch/model/IGjenProgram.h"
#include "programs/qvpunch/model/PunchInputLayouts.h"
#include "programs/qvpunch/model/PunchResultLayouts.h"
#include "programs/qvpunch/model/PunchStrings.h"
#include "programs/qvpunch/model/PunchTypes.h"

#include <algorithm>
#include <cmath>

namespace {

QvPrintTableColumn Column(int column, UINT id, int choiceBase = 0)
{
    const PunchText text{id};
    return {column, text.id, text.Symbol(), text.Unit(), choiceBase};
}

QvPrintBlockRow Row(int column, UINT id, int choiceBase = 0)
{
    const PunchText text{id};
    return {column, text.id, text.Symbol(), text.Unit(), choiceBase};
}

// The titles of the kinds' tables.
UINT KindTitle(int kind)
{
    switch (kind) {
    case QP_KIND_Z:
        return IDS_QP_SHEAR_Z;
    case QP_KIND_OBLIQUE:
        return IDS_QP_SHEAR_OBLIQUE;
    default:
        return IDS_QP_SHEAR_X;
    }
}

// A side without an edge reaches this many effective depths beyond the
// load area in the figure.
constexpr double kFreeReach = 1.5;
// The figure's longer side, tenths of a millimetre on the paper, and its
// margins.
constexpr int kFigureSize = 1000;
constexpr int kFigureMargin = 60;
// The figure's margin round the extents, as a share of the larger extent.
constexpr double kMarginShare = 0.1;

// The extents of the figure, plate coordinates (z downwards).
struct Extents {
    double left, top, right, bottom;
    void Widen(const CQvFlateRec& area)
    {
        right = std::max(right, area.GetSideLength(GF_SIDE_RIGHT, GF_SIZE_CIRCUMSCRIBED));
        top = std::min(top, area.GetSideLength(GF_SIDE_TOP, GF_SIZE_CIRCUMSCRIBED));
        left = std::min(left, area.GetSideLength(GF_SIDE_LEFT, GF_SIZE_CIRCUMSCRIBED));
        bottom = std::max(bottom, area.GetSideLength(GF_SIDE_BOTTOM, GF_SIZE_CIRCUMSCRIBED));
    }
};

} // namespace

// The printed tables.

void CStatGjenPlate::PrintGeometry(CVrkPrintFile& file)
{
    std::vector<QvPrintBlockRow> rows = {Row(PG_COL_SHAPE, IDS_QP_SHAPE, static_cast<int>(IDS_QP_SHAPE_TEXTS))};
    const CQvLastflateRec* area = GetLoadArea();
    if (area && area->GetShapeKind() == GF_CIRCLE) {
        rows.push_back(Row(PG_COL_D, IDS_QP_D));
    } else {
        rows.push_back(Row(PG_COL_H, IDS_QP_H));
        rows.push_back(Row(PG_COL_B, IDS_QP_B));
    }
    rows.push_back(Row(PG_COL_T, IDS_QP_T));
    for (int edge = 0; edge < 4; ++edge) {
        if (m_hasEdge[edge])
            rows.push_back(Row(PG_COL_X1 + edge, IDS_QP_EDGE_DISTANCE_X1 + 8 * edge));
    }
    CStatGjenPlateInfo layout;
    layout.SetMainSource(CQvGjennomKjor::Of(this));
    QvPrintRecordBlock(file, layout, IDS_QP_PLATE_GEOMETRY, rows);
}

void CStatGjenPlate::PrintShearReinforcement(CVrkPrintFile& file, bool x, bool z, bool oblique)
{
    const CQvGjennomKjor* run = CQvGjennomKjor::Of(this);
    CQvDataSource* root = CQvGjennomKjor::Of(this);
    const UINT countLabel = run && run->UsesStirrups() ? IDS_QP_STIRRUPS_PER_SIDE : IDS_QP_BARS_PER_SIDE;
    const PunchText count{IDS_QP_COUNT};
    for (const auto& [kind, wanted] : {std::pair{QP_KIND_X, x}, {QP_KIND_Z, z}, {QP_KIND_OBLIQUE, oblique}}) {
        if (!wanted)
            continue;
        CBTArmSkGjFellInfo sides;
        sides.SetSource(kind, root);
        QvPrintRecordTable(file, sides, KindTitle(kind), 0,
                           {Column(0, IDS_QP_SECTION), Column(1, IDS_QP_SHEAR_DIAMETER), Column(2, IDS_QP_ANGLE),
                            Column(3, IDS_QP_FVCD1), Column(4, IDS_QP_FVCD0), Column(5, IDS_QP_FVCCD),
                            Column(6, IDS_QP_VF), Column(7, IDS_QP_UST), Column(8, IDS_QP_ASL_MAX),
                            Column(9, IDS_QP_FVCD_MAX)});
        CBTArmSkGjInfo sections;
        sections.SetSource(kind, root);
        QvPrintRecordTable(file, sections, IDS_QP_SHEAR_PER_SECTION, 0,
                           {Column(1, IDS_QP_SECTION), Column(0, IDS_QP_DISTANCE),
                            {2, countLabel, count.Symbol(), count.Unit()}, Column(3, IDS_QP_ASV), Column(4, IDS_QP_VF),
                            Column(5, IDS_QP_USS), Column(6, IDS_QP_LEFF), Column(7, IDS_QP_ASV1)});
    }
}

void CStatGjenPlate::PrintMinimumReinforcement(CVrkPrintFile& file)
{
    CBTMinArmSkGjInfo layout;
    layout.SetMainSource(CQvGjennomKjor::Of(this));
    const PunchText direction{IDS_QP_DIRECTION};
    QvPrintRecordTable(file, layout, IDS_QP_MINIMUM, 0,
                       {{0, direction.id, direction.Symbol(), 0}, Column(1, IDS_QP_MIN_DIAMETER),
                        Column(2, IDS_QP_MAX_SPACING), Column(3, IDS_QP_MIN_AREA), Column(4, IDS_QP_CHOSEN_SPACING),
                        Column(5, IDS_QP_CHOSEN_AREA), Column(6, IDS_QP_MIN_ASV)});
}

// The figure.

void CStatGjenPlate::DrawGeometry(CQvDrawing& drawing, bool results, int line)
{
    CBPlate* plate = GetPlate();
    const CQvLastflateRec* area = GetLoadArea();
    // 1. The extents: the load area, the edges or a reach beyond it, the
    // openings.
    Extents e{0.0, 0.0, 0.0, 0.0};
    if (area)
        e.Widen(*area);
    const double reach = kFreeReach * (plate ? plate->GetEffectiveDepth() : 0.0);
    e.right = m_hasEdge[SP_HAS_RIGHT] ? m_edge[SP_HAS_RIGHT] : e.right + reach;
    e.top = m_hasEdge[SP_HAS_TOP] ? m_edge[SP_HAS_TOP] : e.top - reach;
    e.left = m_hasEdge[SP_HAS_LEFT] ? m_edge[SP_HAS_LEFT] : e.left - reach;
    e.bottom = m_hasEdge[SP_HAS_BOTTOM] ? m_edge[SP_HAS_BOTTOM] : e.bottom + reach;
    const CQvRecordList* openings = plate ? plate->GetOpenings() : nullptr;
    for (POSITION pos = openings ? openings->GetHeadPosition() : nullptr; pos;) {
        if (const auto* opening = dynamic_cast<const CQvFlateRec*>(openings->GetNextRecord(pos)))
            e.Widen(*opening);
    }
    // The results drawn (below) widen the extents by the failure lines and
    // their values, which reach out as far as the edges and beyond a free
    // side; the plate's frame then reaches as far on each side without an
    // edge.
    const CQvRecordDocument* document = GetDocument();
    const bool drawResults = results && plate && document && (document->GetCalcState() & QP_CALC_PUNCHING);
    // The straight failure lines, the oblique one, or (for the printout)
    // both.
    const bool straight = line != 1;
    const bool oblique = line != 0;
    if (drawResults) {
        double xMin = e.left;
        double yMin = -e.bottom;
        double xMax = e.right;
        double yMax = -e.top;
        for (const auto& [diagonal, wanted] : {std::pair{false, straight}, std::pair{true, oblique}}) {
            if (wanted)
                plate->WidenByPerimeter(diagonal, false, xMin, yMin, xMax, yMax);
        }
        e = {xMin, -yMax, xMax, -yMin};
    }
    Extents frame = e;
    if (m_hasEdge[SP_HAS_RIGHT])
        frame.right = m_edge[SP_HAS_RIGHT];
    if (m_hasEdge[SP_HAS_TOP])
        frame.top = m_edge[SP_HAS_TOP];
    if (m_hasEdge[SP_HAS_LEFT])
        frame.left = m_edge[SP_HAS_LEFT];
    if (m_hasEdge[SP_HAS_BOTTOM])
        frame.bottom = m_edge[SP_HAS_BOTTOM];
    // 2. The figure keeps the proportions of the extents, with a margin
    // round them. World y is -z.
    const double width = std::max(e.right - e.left, 1.0);
    const double height = std::max(e.bottom - e.top, 1.0);
    const double margin = kMarginShare * std::max(width, height);
    const int figureWidth = width >= height ? kFigureSize : static_cast<int>(std::lround(kFigureSize * width / height));
    const int figureHeight = width >= height ? static_cast<int>(std::lround(kFigureSize * height / width)) : kFigureSize;
    // 3. The figure of the geometry, centred, the text going on below it
    // (in a printout dropped when nothing draws in it).
    constexpr int flags = FIGURE_CENTRED | FIGURE_TEXT_BELOW | FIGURE_HOLD_BACK;
    drawing.BeginFigure(figureWidth, figureHeight, kFigureMargin, kFigureMargin, static_cast<float>(margin - e.left),
                        static_cast<float>(margin + e.bottom), static_cast<float>(width + 2.0 * margin),
                        static_cast<float>(height + 2.0 * margin), flags);
    // The figure's labels take their places first; the values of the
    // failure lines then go where none stands.
    CQvTextPlaces places;
    if (IGjenProgram* program = GetGjenProgram())
        program->DrawGeometryFigure(drawing, *this,
                                    GjenFigureFrame{frame.left, frame.top, frame.right, frame.bottom}, line, places);
    // 4. The results: the critical failure line, then the shear along it.
    if (drawResults) {
        drawing.PushPenStyle(PS_DOT, 0, QvDrawingColor(QP_COLOR_FAILURE_LINE), TRUE);
        if (straight)
            plate->DrawPerimeter(drawing, false, 0.0, 0.0);
        if (oblique)
            plate->DrawPerimeter(drawing, true, 0.0, 0.0);
        drawing.PopPen();
        drawing.PushPenStyle(PS_DOT, 0, QvDrawingColor(QP_COLOR_FORCES), TRUE);
        drawing.PushTextColor(QvDrawingColor(QP_COLOR_FORCES), TRUE);
        drawing.PushTextAlign(TA_LEFT, TRUE);
        drawing.PushBkMode(TRANSPARENT, TRUE);
        if (straight)
            plate->DrawPerimeterValues(drawing, false, 0.0, 0.0, false, &places);
        if (oblique)
            plate->DrawPerimeterValues(drawing, true, 0.0, 0.0, false, &places);
        drawing.PopBkMode();
        drawing.PopTextAlign();
        drawing.PopTextColor();
        drawing.PopPen();
    }
    drawing.EndFigure();
}
