/*
 * Builds a beam section from a list of corner points. GetPolygon reads the list afresh for every
 * calculation, so nothing here caches the outline. ComputeShape and ComputeStrips turn it into the
 * values that the inherited ComputeProperties and ComputeStripTable store, while FacesAt and the
 * figure methods shift it so that its lowest and leftmost extent lies at the origin. Three points
 * are the least that make a section; below that the stored values stay as they are.
 */
#include "concrete/members/CBVBjeTGQvRec.h"

#include "concrete/members/CBTGPunktQvRec.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "statics/model/StaticsListTypes.h"
#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CQvDrawing.h"
#include "framework/model/QvProgram.h"

#include <algorithm>

IMPLEMENT_SERIAL(CBVBjeTGQvRec, CBBjeTGQvRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBVBjeTGQvRec)

namespace {

constexpr std::size_t kFewestPoints = 3;
// The notional size of a polygon without perimeter.
constexpr double kNoPerimeterSize = 0.1;
// The node marks and axis arrows of the figure.
constexpr int kNodeMarkFlags = 29;
constexpr int kAxisArrowFlags = 256;

} // namespace

void CBVBjeTGQvRec::DefineFields(CQvDataExchange& dx)
{
    CBBjeTGQvRec::DefineFields(dx);
    // The width is typed, not measured: ComputeShape passes it on whatever the outline spans. It
    // starts at 300 mm, and the user may give 60 to 10000.
    DefineFloatField(dx, m_b, VT_WIDTH, {.flags = CM_LOWER_USER | QV_FIELD_HAS_DEFAULT, .format = "%.0f",
                                         .initial = 300.0f, .lower = 60.0f, .userLower = 60.0f,
                                         .userUpper = 10000.0f});
    // The program's adjustments reach the fields of the kind too.
    AdjustFieldsForType(dx, *this, ST_LIST_SECTION_GEOMETRIES);
}

void CBVBjeTGQvRec::Initialize()
{
    CBBjeTGQvRec::Initialize();
    MakeConcreteList(*this, CM_LIST_POLYGON_POINTS);
}

CQvRecordList** CBVBjeTGQvRec::GetChildList(int typeId)
{
    return typeId == CM_LIST_POLYGON_POINTS ? &m_points : CBBjeTGQvRec::GetChildList(typeId);
}

int CBVBjeTGQvRec::GetChildListType(CQvRecordList* list) const
{
    // The null test matters because m_points is itself null until the list is made, and a null
    // argument would otherwise match it.
    if (list && list == m_points)
        return CM_LIST_POLYGON_POINTS;
    return CBBjeTGQvRec::GetChildListType(list);
}

CQvRecord* CBVBjeTGQvRec::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    if (GetChildListType(list) == CM_LIST_POLYGON_POINTS)
        return new CBTGPunktQvRec;
    return CBBjeTGQvRec::CreateChild(list, kind, fieldId);
}

std::vector<PolygonPoint> CBVBjeTGQvRec::GetPolygon() const
{
    std::vector<PolygonPoint> polygon;
    if (!m_points)
        return polygon;
    for (POSITION pos = m_points->GetHeadPosition(); pos;) {
        if (auto* point = dynamic_cast<CBTGPunktQvRec*>(m_points->GetNextRecord(pos))) {
            float z = 0.0f;
            float y = 0.0f;
            point->GetPoint(z, y);
            polygon.push_back({z, y});
        }
    }
    return polygon;
}

int CBVBjeTGQvRec::ComputeProperties(int mode)
{
    // The answer is 1 although nothing was computed, so RecomputeSection still goes on to
    // ComputeStripTable, which has the same guard. Deleting a corner of a triangle therefore
    // leaves the triangle's values standing.
    if (GetPolygon().size() < kFewestPoints)
        return 1; // keeps what it had
    return CBBjeTGQvRec::ComputeProperties(mode);
}

int CBVBjeTGQvRec::ComputeStripTable()
{
    if (GetPolygon().size() < kFewestPoints)
        return 1;
    return CBBjeTGQvRec::ComputeStripTable();
}

bool CBVBjeTGQvRec::ComputeShape(Shape& shape) const
{
    const std::vector<PolygonPoint> polygon = GetPolygon();
    if (polygon.size() < kFewestPoints)
        return false;
    const PolygonValues v = ComputePolygonValues(polygon);
    shape.area = v.area;
    shape.inertia = v.inertia;
    // Twice the area over the perimeter: a 300 x 500 rectangle gives 2 x 150000 / 1600 = 187.5.
    // The test avoids a division by zero when the points coincide.
    shape.notionalSize = v.perimeter > 0.0 ? 2.0 * v.area / v.perimeter : kNoPerimeterSize;
    shape.height = v.maxY - v.minY;
    shape.centroid = v.centroid;
    shape.width = m_b;
    return true;
}

void CBVBjeTGQvRec::ComputeStrips(double (&strips)[kStrips], const Shape& shape) const
{
    const std::vector<PolygonPoint> polygon = GetPolygon();
    // Strips are counted from the lowest point of the outline, not from y = 0. With a height of
    // 500 and a lowest point at -200, strip 0 runs from -200 to -175.
    const double bottom = polygon.empty() ? 0.0 : ComputePolygonValues(polygon).minY;
    const double s = shape.height / kStrips;
    for (int i = 0; i < kStrips; ++i)
        strips[i] = PolygonAreaBetween(polygon, bottom + i * s, bottom + (i + 1) * s);
}

void CBVBjeTGQvRec::FacesAt(double z, double& left, double& right) const
{
    const std::vector<PolygonPoint> polygon = GetPolygon();
    const PolygonValues v = ComputePolygonValues(polygon);
    // The height counts from the bottom of the section, so minY is added before the outline is
    // asked and minX is taken off the answer. With minX = -100 and minY = -200, z = 50 is looked
    // up at -150, and faces at -100 and 100 come back as 0 and 200. Without a usable outline the
    // inherited faces serve.
    if (polygon.size() < kFewestPoints || !PolygonFacesAt(polygon, v.minY + z, left, right)) {
        CBBjeTGQvRec::FacesAt(z, left, right);
        return;
    }
    left -= v.minX;
    right -= v.minX;
}

void CBVBjeTGQvRec::BeginFigure(CQvDrawing& drawing, int mode)
{
    const PolygonValues v = ComputePolygonValues(GetPolygon());
    const double w = v.maxX - v.minX;
    const double h = v.maxY - v.minY;
    // The margin is a tenth of the larger extent. For an outline of 300 x 500 it is 50, so mode 1
    // passes 125, 50, 425 and 550 and the other modes 50, 50, 350 and 550.
    const double m = 0.1 * std::max(w, h);
    if (mode == 1) {
        // The bars and stirrups lie inside the outline, their labels right
        // of it: the room left of the section that the other kinds give.
        const double k = 2.5;
        drawing.BeginFigure(1000, 500, 60, 60, static_cast<float>(k * m), static_cast<float>(m),
                            static_cast<float>(w + k * m), static_cast<float>(h + m), CM_SECTION_FIGURE_FLAGS);
    } else {
        drawing.BeginFigure(500, 500, 60, 60, static_cast<float>(m), static_cast<float>(m),
                            static_cast<float>(w + m), static_cast<float>(h + m), CM_SECTION_FIGURE_FLAGS);
    }
}

void CBVBjeTGQvRec::DrawFigure(CQvDrawing& drawing, bool outlineOnly)
{
    const std::vector<PolygonPoint> polygon = GetPolygon();
    if (polygon.empty())
        return;
    const PolygonValues v = ComputePolygonValues(polygon);
    std::vector<CQvPoint> outline;
    for (const PolygonPoint& p : polygon)
        outline.emplace_back(static_cast<float>(p.x - v.minX), static_cast<float>(p.y - v.minY));
    // The first point is repeated to close the line. The mark loop below stops one short of the
    // end for that reason, so four corners get the numbers 1 to 4 and the first is not marked
    // twice.
    outline.push_back(outline.front());
    BeginOutline(drawing);
    drawing.Polyline(outline.data(), static_cast<int>(outline.size()));
    drawing.PopPen();
    if (outlineOnly)
        return;
    for (std::size_t i = 0; i + 1 < outline.size(); ++i)
        drawing.DrawNodeMark(outline[i].x, outline[i].y, QvDrawingColor(CM_COLOR_VERTEX),
                             QvDrawingColor(CM_COLOR_VERTEX_TEXT), -1, static_cast<int>(i + 1), kNodeMarkFlags);
    const auto m = static_cast<float>(0.1 * std::max(v.maxX - v.minX, v.maxY - v.minY));
    drawing.PushPenStyle(PS_SOLID, 0, QvDrawingColor(CM_COLOR_AXIS), TRUE);
    drawing.PushTextColor(QvDrawingColor(CM_COLOR_AXIS_TEXT), TRUE);
    drawing.DrawArrowLabel(-m, -m, 2.0f * m, -m, "Z", kAxisArrowFlags);
    drawing.DrawArrowLabel(-m, -m, -m, 2.0f * m, "Y", kAxisArrowFlags);
    drawing.PopTextColor();
    drawing.PopPen();
}
