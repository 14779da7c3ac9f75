/*
 * Manages the shape of an area in a plate and passes geometric questions on to it. Initialize
 * makes the shape list, ResetState puts one shape into a new area, and CreateChild decides the
 * class of that record. The queries look the shape up through GetShape on each call, so they
 * follow a change of kind and have a fallback answer for an area without a shape.
 */
#include "concrete/plates/CQvFlateRec.h"

#include "concrete/plates/CQvGeoFlate.h"
#include "concrete/plates/CQvGeoflateRekt.h"
#include "concrete/plates/CQvGeoflateSirk.h"
#include "concrete/plates/PlateFactories.h"
#include "concrete/plates/PlateListTypes.h"

IMPLEMENT_SERIAL(CQvFlateRec, CQvElemData, 510 | VERSIONABLE_SCHEMA)

void CQvFlateRec::Initialize()
{
    CQvElemData::Initialize();
    MakePlateList(*this, CP_LIST_SHAPE);
}

void CQvFlateRec::ResetState(bool loading)
{
    CQvElemData::ResetState(loading);
    // Only a new area is given a shape here; a loaded one is not filled up.
    if (!loading)
        FillList(m_shapes, 1);
}

CQvRecordList** CQvFlateRec::GetChildList(int typeId)
{
    return typeId == CP_LIST_SHAPE ? &m_shapes : CQvElemData::GetChildList(typeId);
}

int CQvFlateRec::GetChildListType(CQvRecordList* list) const
{
    // The test for null matters while m_shapes is still null: a null list would otherwise match it
    // and pass for the shape list.
    if (list && list == m_shapes)
        return CP_LIST_SHAPE;
    return CQvElemData::GetChildListType(list);
}

CQvRecord* CQvFlateRec::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    // The base has the first say; only when it makes nothing does the shape list choose a class.
    if (CQvRecord* record = CQvElemData::CreateChild(list, kind, fieldId))
        return record;
    if (GetChildListType(list) != CP_LIST_SHAPE)
        return nullptr;
    if (kind == GF_CIRCLE)
        return new CQvGeoflateSirk;
    // Any kind but the circle ends here, so an unknown kind gives a rectangle, not null.
    return new CQvGeoflateRekt;
}

CQvGeoFlate* CQvFlateRec::GetShape() const
{
    return m_shapes ? dynamic_cast<CQvGeoFlate*>(m_shapes->GetAt(0)) : nullptr;
}

void CQvFlateRec::GetPosition(double& x, double& z) const
{
    x = 0.0;
    z = 0.0;
    if (const CQvGeoFlate* shape = GetShape())
        shape->GetPosition(x, z);
}

// The answer is the coordinate of that side in the plate, not a length.
double CQvFlateRec::GetSideLength(int side, int sizeKind) const
{
    const CQvGeoFlate* shape = GetShape();
    return shape ? shape->GetSideLength(side, sizeKind) : 0.0;
}

int CQvFlateRec::GetShapeKind() const
{
    const CQvGeoFlate* shape = GetShape();
    return shape ? shape->GetShapeKind() : GF_RECTANGLE;
}

double CQvFlateRec::Gap(const CQvFlateRec& other) const
{
    const CQvGeoFlate* shape = GetShape();
    const CQvGeoFlate* otherShape = other.GetShape();
    // A missing shape on either side gives 0, the same answer as for two shapes that just touch.
    return shape && otherShape ? shape->Gap(*otherShape) : 0.0;
}

void CQvFlateRec::SetShape(int kind, double a, double b, double x, double z)
{
    CQvRecord* shape = GetShape();
    if (!shape)
        return;
    // ChangeKind answers the record to go on with, so the old pointer must not be used after it;
    // the answer can be null, hence the second test.
    if (shape->GetInt(GF_KIND) != kind)
        shape = shape->ChangeKind(kind, GF_KIND);
    if (!shape)
        return;
    if (kind == GF_CIRCLE) {
        shape->PutFloat(static_cast<float>(a), GF_DIAMETER);
    } else {
        // Width is the extent in x and length the extent in z; for a circle b is ignored.
        shape->PutFloat(static_cast<float>(a), GF_WIDTH);
        shape->PutFloat(static_cast<float>(b), GF_LENGTH);
    }
    shape->PutFloat(static_cast<float>(x), GF_X);
    shape->PutFloat(static_cast<float>(z), GF_Z);
}
