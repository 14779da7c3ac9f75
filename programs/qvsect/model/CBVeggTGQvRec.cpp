/*
 * Treats a wall as a strip of fixed width, so that the thickness alone determines its section
 * values, strips and figure. The minimum reinforcement is left to two virtual methods:
 * CreateWallMinimum makes the record when the list asks for a child, and ComputeWallMinimum later
 * fills it. A flag set after a successful computation decides whether GetMinimumRecord hands the
 * record out.
 */
#include "programs/qvsect/model/CBVeggTGQvRec.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/plates/PlateListTypes.h"
#include "statics/model/StaticsListTypes.h"
#include "framework/model/CQvDrawing.h"
#include "framework/model/QvProgram.h"
#include "programs/qvsect/model/CMinArmVeggDobbRec.h"
#include "programs/qvsect/model/CMinArmVeggEnkRec.h"

#include <algorithm>

IMPLEMENT_SERIAL(CBVeggTGQvRec, CBSoyTGQvRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBVeggTGQvRec)
IMPLEMENT_SERIAL(CBVeggDobbGQvRec, CBVeggTGQvRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBVeggEnkGQvRec, CBVeggTGQvRec, 510 | VERSIONABLE_SCHEMA)

namespace {

// The thickness: 200 mm unless the user gives another, at least 120 mm,
// within the user's limits 120 to 10 000 mm.
constexpr float kDefaultThickness = 200.0f;
constexpr float kThinnest = 120.0f;
constexpr float kThickest = 10000.0f;

// The figure: its size and margin, the margin factor above and below in
// the drawing with the bars (mode 1), and the dimension's flags.
constexpr int kFigureSize = 500;
constexpr int kFigureMargin = 40;
constexpr double kBarsMarginFactor = 2.5;

} // namespace

void CBVeggTGQvRec::DefineFields(CQvDataExchange& dx)
{
    CBSoyTGQvRec::DefineFields(dx);
    DefineFloatField(dx, m_thickness, VG_THICKNESS,
                     {.flags = QV_FIELD_HAS_DEFAULT | CM_LOWER_USER, .format = "%.0f", .initial = kDefaultThickness,
                      .lower = kThinnest, .userLower = kThinnest, .userUpper = kThickest});
    AdjustFieldsForType(dx, *this, ST_LIST_SECTION_GEOMETRIES);
}

CQvRecord* CBVeggTGQvRec::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    // Only the minimum list is handled here; children of other lists come from the column
    // geometry.
    if (GetChildListType(list) == CP_LIST_COLUMN_MINIMUM)
        return CreateWallMinimum();
    return CBSoyTGQvRec::CreateChild(list, kind, fieldId);
}

int CBVeggTGQvRec::ComputeMinimumReinforcement(int)
{
    CQvRecord* minimum = FirstOf(m_columnMinimum);
    CBMatQvRec* material = GetFirstMaterial();
    // The plain wall ends here with 0, as its ComputeWallMinimum answers false whatever the
    // record.
    if (!minimum || !material || !ComputeWallMinimum(*minimum, *material))
        return 0;
    // Set only after the record has computed, because GetMinimumRecord relies on it.
    m_bMinimumComputed = true;
    return 1;
}

CQvRecord* CBVeggTGQvRec::GetMinimumRecord()
{
    return m_bMinimumComputed ? FirstOf(m_columnMinimum) : nullptr;
}

bool CBVeggTGQvRec::ComputeShape(Shape& shape) const
{
    const double t = m_thickness;
    shape.area = QS_WALL_STRIP * t;
    // For t = 200 mm the area is 200 000 mm2, the second moment 1000 * 200^3 / 12 = 6.67e8 mm4 and
    // the centroid lies at 100 mm.
    shape.inertia = QS_WALL_STRIP * t * t * t / 12.0;
    shape.notionalSize = t;
    shape.height = t;
    shape.centroid = t / 2.0;
    shape.width = QS_WALL_STRIP;
    return true;
}

void CBVeggTGQvRec::ComputeStrips(double (&strips)[kStrips], const Shape& shape) const
{
    // The strip is rectangular, so the strips share the area equally: 200 000 mm2 over 20 strips
    // gives 10 000 mm2 each.
    std::fill(std::begin(strips), std::end(strips), shape.area / kStrips);
}

void CBVeggTGQvRec::BeginFigure(CQvDrawing& drawing, int mode)
{
    const double t = m_thickness;
    const double e = 0.1 * std::max(QS_WALL_STRIP, t);
    // With t = 200, e is 0.1 * 1000 = 100 and f is 250 in mode 1, so the frame ends at 300
    // sideways and 1250 upwards.
    const double f = mode == 1 ? kBarsMarginFactor * e : e;
    BeginFrame(drawing, kFigureSize, kFigureMargin, e, f, t + e, QS_WALL_STRIP + f);
}

void CBVeggTGQvRec::DrawFigure(CQvDrawing& drawing, bool outlineOnly)
{
    const float t = m_thickness;
    const auto length = static_cast<float>(QS_WALL_STRIP);
    // The same e as in BeginFigure, so the dashed ends and the dimension line reach just to the
    // margin of the frame.
    const float e = 0.1f * std::max(length, t);
    BeginOutline(drawing);
    for (const float x : {0.0f, t}) {
        drawing.MoveTo(x, 0.0f);
        drawing.LineTo(x, length);
    }
    drawing.PopPen();
    // The wall goes on beyond the strip.
    drawing.PushPenStyle(PS_DASH, 0, QvDrawingColor(CM_COLOR_OUTLINE), TRUE);
    for (const float y : {length, 0.0f}) {
        drawing.MoveTo(t + e, y);
        drawing.LineTo(-e, y);
    }
    drawing.PopPen();
    if (outlineOnly)
        return;
    BeginDimensions(drawing);
    drawing.DrawDimension(0.0f, -e, t, -e, t, "t = %.0f", CM_SECTION_DIMENSION_FLAGS);
    EndDimensions(drawing);
}

// The kinds.

CQvRecord* CBVeggDobbGQvRec::CreateWallMinimum()
{
    return new CMinArmVeggDobbRec;
}

bool CBVeggDobbGQvRec::ComputeWallMinimum(CQvRecord& record, CBMatQvRec& material)
{
    // A record of another kind gives null here, which ComputeMinimumReinforcement turns into its
    // answer 0.
    auto* minimum = dynamic_cast<CMinArmVeggDobbRec*>(&record);
    if (!minimum)
        return false;
    minimum->Compute(*this, material);
    return true;
}

CQvRecord* CBVeggEnkGQvRec::CreateWallMinimum()
{
    return new CMinArmVeggEnkRec;
}

bool CBVeggEnkGQvRec::ComputeWallMinimum(CQvRecord& record, CBMatQvRec& material)
{
    auto* minimum = dynamic_cast<CMinArmVeggEnkRec*>(&record);
    if (!minimum)
        return false;
    minimum->Compute(*this, material);
    return true;
}
