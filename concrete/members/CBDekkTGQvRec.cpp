/*
 * Models a slab as a rectangular strip 1000 mm wide, so that area, inertia and figure follow from
 * the thickness. The record also owns the list with the slab's minimum reinforcement: Initialize
 * makes the list, ResetState fills it and ComputeMinimumReinforcement works out its record.
 * GetMinimumRecord hands that record out once a computation has succeeded. Requests for other
 * lists go on to the base class.
 */
#include "concrete/members/CBDekkTGQvRec.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CMinArmDekRec.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "statics/model/StaticsListTypes.h"
#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CQvDrawing.h"
#include "framework/model/QvProgram.h"

#include <algorithm>

IMPLEMENT_SERIAL(CBDekkTGQvRec, CBDeBjTGQvRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBDekkTGQvRec)

void CBDekkTGQvRec::DefineFields(CQvDataExchange& dx)
{
    CBDeBjTGQvRec::DefineFields(dx);
    DefineFloatField(dx, m_thickness, DT_THICKNESS,
                     {.flags = CM_LOWER_USER | QV_FIELD_HAS_DEFAULT, .format = "%.0f", .initial = 200.0f,
                      .lower = 60.0f, .userLower = 60.0f, .userUpper = 10000.0f});
    // The program's adjustments reach the fields of the kind too.
    AdjustFieldsForType(dx, *this, ST_LIST_SECTION_GEOMETRIES);
}

void CBDekkTGQvRec::Initialize()
{
    CBDeBjTGQvRec::Initialize();
    MakeConcreteList(*this, CM_LIST_SLAB_MINIMUM);
}

CQvRecordList** CBDekkTGQvRec::GetChildList(int typeId)
{
    return typeId == CM_LIST_SLAB_MINIMUM ? &m_slabMinimum : CBDeBjTGQvRec::GetChildList(typeId);
}

int CBDekkTGQvRec::GetChildListType(CQvRecordList* list) const
{
    // The null test matters: m_slabMinimum is itself null before the list exists, and a null
    // argument would otherwise pass for the slab list.
    if (list && list == m_slabMinimum)
        return CM_LIST_SLAB_MINIMUM;
    return CBDeBjTGQvRec::GetChildListType(list);
}

CQvRecord* CBDekkTGQvRec::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    if (GetChildListType(list) == CM_LIST_SLAB_MINIMUM)
        return new CMinArmDekRec;
    return CBDeBjTGQvRec::CreateChild(list, kind, fieldId);
}

void CBDekkTGQvRec::ResetState(bool loading)
{
    FillConcreteList(m_slabMinimum, 1);
    CBDeBjTGQvRec::ResetState(loading);
}

CMinArmDekRec* CBDekkTGQvRec::GetSlabMinimum() const
{
    return dynamic_cast<CMinArmDekRec*>(FirstOf(m_slabMinimum));
}

int CBDekkTGQvRec::ComputeMinimumReinforcement(int)
{
    CMinArmDekRec* minimum = GetSlabMinimum();
    CBMatQvRec* material = GetFirstMaterial();
    if (!minimum || !material)
        return 0;
    minimum->Compute(this, material);
    // From here on GetMinimumRecord answers the record instead of null.
    m_bMinimumComputed = true;
    return 1;
}

CQvRecord* CBDekkTGQvRec::GetMinimumRecord()
{
    return m_bMinimumComputed ? GetSlabMinimum() : nullptr;
}

bool CBDekkTGQvRec::ComputeShape(Shape& shape) const
{
    // A thickness of 200 mm gives an area of 200000 mm2, an inertia of 6.67e8 mm4 and a centroid
    // at 100 mm. The copy to double keeps the cube out of float precision.
    const double t = m_thickness;
    shape.area = CM_SLAB_STRIP_WIDTH * t;
    shape.inertia = CM_SLAB_STRIP_WIDTH * t * t * t / 12.0;
    shape.notionalSize = t;
    shape.height = t;
    shape.centroid = t / 2.0;
    shape.width = CM_SLAB_STRIP_WIDTH;
    return true;
}

void CBDekkTGQvRec::ComputeStrips(double (&strips)[kStrips], const Shape& shape) const
{
    // The strips get equal shares, so together they add up to shape.area.
    std::fill(std::begin(strips), std::end(strips), shape.area / kStrips);
}

void CBDekkTGQvRec::BeginFigure(CQvDrawing& drawing, int mode)
{
    // The margin is a tenth of the larger side, and mode 1 widens it 2.5 times sideways: for t =
    // 200 mm, m is 100 and the horizontal margin 250 mm.
    const double m = 0.1 * std::max(CM_SLAB_STRIP_WIDTH, static_cast<double>(m_thickness));
    const double k = mode == 1 ? 2.5 : 1.0;
    BeginFrame(drawing, 500, 40, k * m, m, CM_SLAB_STRIP_WIDTH + k * m, m_thickness + m);
}

void CBDekkTGQvRec::DrawFigure(CQvDrawing& drawing, bool outlineOnly)
{
    const auto width = static_cast<float>(CM_SLAB_STRIP_WIDTH);
    const float t = m_thickness;
    const float reach = 0.1f * std::max(width, t);
    BeginOutline(drawing);
    drawing.MoveTo(0.0f, 0.0f);
    drawing.LineTo(width, 0.0f);
    drawing.MoveTo(0.0f, t);
    drawing.LineTo(width, t);
    drawing.PopPen();
    // The strip goes on beyond its ends.
    drawing.PushPenStyle(PS_DASH, 0, QvDrawingColor(CM_COLOR_OUTLINE), TRUE);
    for (const float x : {0.0f, width}) {
        drawing.MoveTo(x, -reach);
        drawing.LineTo(x, t + reach);
    }
    drawing.PopPen();
    // The dashed pen is popped before this return, so the outline-only figure leaves none behind.
    if (outlineOnly)
        return;
    BeginDimensions(drawing);
    drawing.DrawDimension(-reach, 0.0f, -reach, t, t, "t = %.0f", CM_SECTION_DIMENSION_FLAGS);
    EndDimensions(drawing);
}
