#include "concrete/plates/CBRSoyTGQvRec.h"

#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/plates/CMinArmRektSoyleRec.h"
#include "concrete/plates/CMinArmSirkSoyleRec.h"
#include "framework/model/CQvDrawing.h"
#include "statics/model/StaticsListTypes.h"

#include <algorithm>

IMPLEMENT_SERIAL(CBRSoyTGQvRec, CBSoyTGQvRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBRSoyTGQvRec)

void CBRSoyTGQvRec::DefineFields(CQvDataExchange& dx)
{
    CBSoyTGQvRec::DefineFields(dx);
    constexpr WORD flags = CM_LOWER_USER | QV_FIELD_HAS_DEFAULT;
    DefineFloatField(dx, m_b, RS_WIDTH, {.flags = flags, .format = "%.0f", .initial = 300.0f, .lower = 60.0f,
                                         .userLower = 60.0f, .userUpper = 10000.0f});
    DefineFloatField(dx, m_h, RS_HEIGHT, {.flags = flags, .format = "%.0f", .initial = 300.0f, .lower = 60.0f,
                                          .userLower = 60.0f, .userUpper = 10000.0f});
    // The program's adjustments reach the fields of the kind too.
    AdjustFieldsForType(dx, *this, ST_LIST_SECTION_GEOMETRIES);
}

CMinArmSoyleRec* CBRSoyTGQvRec::CreateColumnMinimum()
{
    return new CMinArmRektSoyleRec;
}

bool CBRSoyTGQvRec::ComputeShape(Shape& shape) const
{
    const double b = m_b;
    const double h = m_h;
    shape.area = b * h;
    shape.inertia = b * h * h * h / 12.0;
    shape.notionalSize = b + h > 0.0 ? b * h / (b + h) : 0.0;
    shape.height = h;
    shape.centroid = h / 2.0;
    shape.width = b;
    return true;
}

void CBRSoyTGQvRec::ComputeStrips(double (&strips)[kStrips], const Shape& shape) const
{
    std::fill(std::begin(strips), std::end(strips), 0.05 * shape.area);
}

// A column section is drawn turned by a quarter, as its bars and stirrups
// are: its height h runs across the figure, from the bottom side at the
// left to the top side at the right, and its width b upwards.

void CBRSoyTGQvRec::BeginFigure(CQvDrawing& drawing, int mode)
{
    // Drawn turned: the labels of the bars run upwards.
    BeginColumnFrame(drawing, m_h, m_b, mode != 1, false);
}

void CBRSoyTGQvRec::DrawFigure(CQvDrawing& drawing, bool outlineOnly)
{
    PushOutlinePen(drawing);
    drawing.Rectangle(0.0f, m_b, m_h, 0.0f);
    drawing.PopPen();
    if (outlineOnly)
        return;
    const float m = 0.1f * std::max(m_b, m_h);
    PushDimensionPen(drawing);
    // The width beside the section, the height in the room below it.
    drawing.DrawDimension(-0.5f * m, 0.0f, -0.5f * m, m_b, m_b, "b = %.0f", CM_SECTION_DIMENSION_FLAGS);
    drawing.DrawDimension(0.0f, -1.5f * m, m_h, -1.5f * m, m_h, "h = %.0f", CM_SECTION_DIMENSION_FLAGS);
    PopDimensionPen(drawing);
}
