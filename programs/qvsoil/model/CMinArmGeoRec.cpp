/*
 * Supplies the slab minimum with the bar diameter of each face, looked up anew at every refresh so
 * that it follows the reinforcement currently laid.
 */
#include "programs/qvsoil/model/CMinArmGeoRec.h"

#include "concrete/members/CKGenArmQvRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/PartReinforcementListType.h"

IMPLEMENT_SERIAL(CMinArmGeoRec, CMinArmDekRec, 510 | VERSIONABLE_SCHEMA)

bool CMinArmGeoRec::FaceDiameter(int bottom, int dataField, float& diameter) const
{
    const CQvRecord* geometry = GetParentRecord();
    // A list type of 0 means the part has no list for this face, and the general data is used at
    // once.
    const int listType = PartReinforcementListType(geometry, bottom);
    CQvGeotekKjor* run = listType ? CQvGeotekKjor::Of(this) : nullptr;
    CQvRecordList** laid = run ? run->GetChildList(listType) : nullptr;
    if (const CQvRecord* first = laid && *laid ? (*laid)->GetAt(0) : nullptr) {
        // Only the first group counts, even when later groups have other diameters.
        diameter = first->GetFloat(0);
        return true;
    }
    const CKGenArmQvRec* data = PartReinforcementData(this, geometry, bottom);
    if (!data)
        return false;
    diameter = data->GetFloat(dataField);
    return true;
}

void CMinArmGeoRec::SetBottomDiameter()
{
    float diameter = 0.0f;
    // When no source is found the setter is not called, so the previous diameter stays instead of
    // becoming 0.
    if (FaceDiameter(1, GA_BOTTOM_DIAMETER, diameter))
        SetBottomBarDiameter(diameter);
}

void CMinArmGeoRec::SetTopDiameter()
{
    float diameter = 0.0f;
    if (FaceDiameter(0, GA_TOP_DIAMETER, diameter))
        SetTopBarDiameter(diameter);
}
