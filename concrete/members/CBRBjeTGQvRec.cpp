/*
 * Supplies the rectangle's part of a beam section geometry: its two size fields, the section
 * values derived from them and its figure. ComputeShape fills the shape, and ComputeStrips divides
 * the area found there. BeginFigure sets the frame that leaves room for the dimension lines
 * DrawFigure puts outside the outline.
 */
#include "concrete/members/CBRBjeTGQvRec.h"

#include "concrete/members/ConcreteFieldRules.h"
#include "statics/model/StaticsListTypes.h"
#include "framework/model/CQvDrawing.h"

#include <algorithm>

IMPLEMENT_SERIAL(CBRBjeTGQvRec, CBBjeTGQvRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBRBjeTGQvRec)

void CBRBjeTGQvRec::DefineFields(CQvDataExchange& dx)
{
    CBBjeTGQvRec::DefineFields(dx);
    constexpr WORD flags = CM_LOWER_USER | QV_FIELD_HAS_DEFAULT;
    DefineFloatField(dx, m_b, RT_WIDTH, {.flags = flags, .format = "%.0f", .initial = 300.0f, .lower = 60.0f,
                                         .userLower = 60.0f, .userUpper = 10000.0f});
    DefineFloatField(dx, m_h, RT_HEIGHT, {.flags = flags, .format = "%.0f", .initial = 600.0f, .lower = 60.0f,
                                          .userLower = 60.0f, .userUpper = 10000.0f});
    // The program's adjustments reach the fields of the kind too.
    AdjustFieldsForType(dx, *this, ST_LIST_SECTION_GEOMETRIES);
}

bool CBRBjeTGQvRec::ComputeShape(Shape& shape) const
{
    const double b = m_b;
    const double h = m_h;
    shape.area = b * h;
    shape.inertia = b * h * h * h / 12.0;
    // Twice the area over the perimeter, so 300 x 600 gives 200; a sum of zero gives 0 instead of
    // a division by zero.
    shape.notionalSize = b + h > 0.0 ? b * h / (b + h) : 0.0;
    shape.height = h;
    shape.centroid = h / 2.0;
    shape.width = b;
    return true;
}

void CBRBjeTGQvRec::ComputeStrips(double (&strips)[kStrips], const Shape& shape) const
{
    // The width is constant over the height, so equal strips hold equal areas.
    std::fill(std::begin(strips), std::end(strips), shape.area / kStrips);
}

void CBRBjeTGQvRec::BeginFigure(CQvDrawing& drawing, int mode)
{
    const double m = 0.1 * std::max(m_b, m_h);
    // Mode 1 widens the side margin: for 300 x 600 it grows from 60 to 150.
    const double k = mode == 1 ? 2.5 : 1.0;
    BeginFrame(drawing, 500, 40, k * m, m, m_b + k * m, m_h + m);
}

void CBRBjeTGQvRec::DrawFigure(CQvDrawing& drawing, bool outlineOnly)
{
    BeginOutline(drawing);
    drawing.Rectangle(0.0f, m_h, m_b, 0.0f);
    drawing.PopPen();
    if (outlineOnly)
        return;
    const float m = 0.1f * std::max(m_b, m_h);
    BeginDimensions(drawing);
    drawing.DrawDimension(-m, 0.0f, -m, m_h, m_h, "h = %.0f", CM_SECTION_DIMENSION_FLAGS);
    drawing.DrawDimension(0.0f, -m, m_b, -m, m_b, "b = %.0f", CM_SECTION_DIMENSION_FLAGS);
    EndDimensions(drawing);
}
