/*
 * Turns the outer and inner diameter of a round column into section values and strip areas, and
 * draws the ring with its dimensions. OnChanged refuses a pair of diameters that leaves no wall,
 * but only for changes that carry the validation flag, so ComputeShape tests the pair again before
 * it calculates. The strip areas come from differences of circle caps found by CapBeyond.
 */
#include "concrete/plates/CBSSoyTGQvRec.h"

#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/plates/CMinArmRektSoyleRec.h"
#include "concrete/plates/CMinArmSirkSoyleRec.h"
#include "concrete/plates/PlateStrings.h"
#include "framework/model/CQvDrawing.h"
#include "platform/base/MessageBox.h"
#include "statics/model/StaticsListTypes.h"

#include <cmath>
#include <numbers>

IMPLEMENT_SERIAL(CBSSoyTGQvRec, CBSoyTGQvRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBSSoyTGQvRec)

namespace {

// The area of the cap of a circle of radius r beyond the distance x from
// its centre (0 for x at or beyond r).
double CapBeyond(double r, double x)
{
    // Written as a negated comparison so that a NaN also gives 0. A solid column, with an inner
    // radius of 0, ends here for each strip edge.
    if (!(x < r))
        return 0.0;
    const double y = std::sqrt(r * r - x * x);
    // The sector less the triangle, both halves together. For r = 150 and x = 0 the angle is pi /
    // 2 and the result the half circle, about 35343.
    return r * r * std::atan2(y, x) - x * y;
}

} // namespace

void CBSSoyTGQvRec::DefineFields(CQvDataExchange& dx)
{
    CBSoyTGQvRec::DefineFields(dx);
    DefineFloatField(dx, m_d, SS_DIAMETER,
                     {.flags = CM_LOWER_USER | QV_FIELD_HAS_DEFAULT, .format = "%.0f", .initial = 300.0f,
                      .lower = 60.0f, .userLower = 60.0f, .userUpper = 10000.0f});
    DefineFloatField(dx, m_di, SS_INNER_DIAMETER,
                     {.flags = CM_LOWER_USER | QV_FIELD_HAS_DEFAULT, .format = "%.0f", .initial = 0.0f,
                      .lower = 0.0f, .userLower = 0.0f, .userUpper = 10000.0f});
    // The program's adjustments reach the fields of the kind too.
    AdjustFieldsForType(dx, *this, ST_LIST_SECTION_GEOMETRIES);
}

bool CBSSoyTGQvRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    if ((flags & QV_CHANGE_VALIDATE) && value && (fieldId == SS_DIAMETER || fieldId == SS_INNER_DIAMETER)) {
        // The value is the proposed one and not yet in its field, so it is paired with the stored
        // value of the other diameter.
        const float given = *static_cast<const float*>(value);
        const float outer = fieldId == SS_DIAMETER ? given : m_d;
        const float inner = fieldId == SS_INNER_DIAMETER ? given : m_di;
        // Equal diameters are refused too. The message needs the echo flag; the refusal does not.
        if (!(inner < outer)) {
            if (flags & QV_CHANGE_ECHO) {
                AfxMessageBox(IDS_CP_INNER_DIAMETER, MB_OK | MB_ICONEXCLAMATION);
            }
            return false;
        }
    }
    return CBSoyTGQvRec::OnChanged(value, flags, sender, fieldId);
}

CMinArmSoyleRec* CBSSoyTGQvRec::CreateColumnMinimum()
{
    return new CMinArmSirkSoyleRec;
}

bool CBSSoyTGQvRec::ComputeShape(Shape& shape) const
{
    const double d = m_d;
    const double di = m_di;
    if (!(di < d) || !(d > 0.0))
        return false;
    shape.area = std::numbers::pi / 4.0 * (d * d - di * di);
    shape.inertia = std::numbers::pi / 64.0 * (d * d * d * d - di * di * di * di);
    // Twice the area over the perimeter, with the inner face counted, reduces to the wall
    // thickness: 300 outside and 100 inside give 100.
    shape.notionalSize = (d - di) / 2.0;
    shape.height = d;
    shape.centroid = d / 2.0;
    // The width of a rectangle with the same height and area; a solid 300 mm column gives about
    // 236.
    shape.width = shape.area / d;
    return true;
}

void CBSSoyTGQvRec::ComputeStrips(double (&strips)[kStrips], const Shape&) const
{
    const double outer = m_d / 2.0;
    const double inner = m_di / 2.0;
    double before = 0.0; // the caps of the strips nearer the face
    for (int i = 0; i < kStrips / 2; ++i) {
        // The edges move inwards by a twentieth of d, from 0.45 d for i = 0 to the centre for i =
        // 9.
        const double x = 0.05 * m_d * (9 - i); // the strip's inner edge from the centre
        const double cap = CapBeyond(outer, x) - CapBeyond(inner, x);
        // A cap holds all strips nearer the face, so the previous cap is taken off; the mirrored
        // strip at the opposite face gets the same area.
        strips[i] = cap - before;
        strips[kStrips - 1 - i] = strips[i];
        before = cap;
    }
}

void CBSSoyTGQvRec::BeginFigure(CQvDrawing& drawing, int mode)
{
    BeginColumnFrame(drawing, m_d, m_d, mode != 1, true);
}

void CBSSoyTGQvRec::DrawFigure(CQvDrawing& drawing, bool outlineOnly)
{
    const float r = m_d / 2.0f;
    PushOutlinePen(drawing);
    drawing.Ellipse(0.0f, m_d, m_d, 0.0f);
    if (m_di > 0.0f)
        drawing.Ellipse(r - m_di / 2.0f, r + m_di / 2.0f, r + m_di / 2.0f, r - m_di / 2.0f);
    drawing.PopPen();
    if (outlineOnly)
        return;
    const float m = 0.1f * m_d;
    PushDimensionPen(drawing);
    drawing.DrawDimension(0.0f, -1.5f * m, m_d, -1.5f * m, m_d, "d = %0.f", CM_SECTION_DIMENSION_FLAGS);
    // The inner diameter is dimensioned across the hole itself, at mid-height, and only when there
    // is a hole.
    if (m_di > 0.0f)
        drawing.DrawDimension(r - m_di / 2.0f, r, r + m_di / 2.0f, r, m_di, "di = %0.f", CM_SECTION_DIMENSION_FLAGS);
    PopDimensionPen(drawing);
}
