/*
 * Looks up the end nodes of the owning bar through the parent record, and gives the neutral
 * answers that derived companions override.
 */
#include "statics/model/CStatikkStav.h"

#include "statics/model/CKnuteQvElem.h"
#include "statics/model/CStavQvElem.h"

IMPLEMENT_SERIAL(CStatikkStav, CStatikkObject, 510 | VERSIONABLE_SCHEMA)

CStavQvElem* CStatikkStav::GetBar() const
{
    // Null when the parent is no bar, so callers must test it.
    return dynamic_cast<CStavQvElem*>(GetParentRecord());
}

int CStatikkStav::GetNodeCoordinates(int fieldId, float& x, float& y, float& z) const
{
    CStavQvElem* bar = GetBar();
    // An empty field or a record of another type also ends as null; x, y and z then stay
    // unchanged.
    auto* node = bar ? dynamic_cast<CKnuteQvElem*>(bar->GetRecordPtr(fieldId)) : nullptr;
    if (!node)
        return 0;
    return node->GetCoordinates(x, y, z);
}

int CStatikkStav::GetStartNodeCoordinates(int, float& x, float& y, float& z)
{
    return GetNodeCoordinates(SB_START_NODE, x, y, z);
}

int CStatikkStav::GetEndNodeCoordinates(int, float& x, float& y, float& z)
{
    return GetNodeCoordinates(SB_END_NODE, x, y, z);
}

void CStatikkStav::OnStationsBuilt(CStavQvElem*) {}

int CStatikkStav::ComputeStiffness(CStavQvElem*, CQvRecordList*, int)
{
    return 0;
}

int CStatikkStav::ComputeDisplacementCurvature(CStavQvElem*, CKombQvRec*, int)
{
    return 0;
}

int CStatikkStav::GatherSpanDisplacements(CStavQvElem*, CKombQvRec*, int)
{
    return 0;
}

int CStatikkStav::CheckBarData(CStavQvElem*)
{
    // 0 raises no message, so this default accepts bars without nodes or material.
    return 0;
}
