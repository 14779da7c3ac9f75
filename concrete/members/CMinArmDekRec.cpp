/*
 * Computes the minimum bars of a slab for both faces and the spacings of its distribution bars.
 * Each face has its own diameter, refreshed before its calculation, and gets an area and a spacing
 * back. A null geometry or material leaves all fields as they were.
 */
#include "concrete/members/CMinArmDekRec.h"

#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/members/MinReinforcementRules.h"

IMPLEMENT_SERIAL(CMinArmDekRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CMinArmDekRec)

void CMinArmDekRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineFloatField(dx, m_bottomArea, MD_BOTTOM_AREA);
    DefineFloatField(dx, m_bottomSpacing, MD_BOTTOM_SPACING);
    DefineFloatField(dx, m_bottomDiameter, MD_BOTTOM_DIAMETER);
    DefineFloatField(dx, m_topArea, MD_TOP_AREA);
    DefineFloatField(dx, m_topSpacing, MD_TOP_SPACING);
    DefineFloatField(dx, m_topDiameter, MD_TOP_DIAMETER);
    // The loop relies on the three distribution ids being consecutive, 6 to 8, in the order of the
    // array.
    for (int i = 0; i < 3; ++i)
        DefineFloatField(dx, m_distribution[i], MD_DISTRIBUTION_1 + i);
    AdjustFieldsForType(dx, *this, CM_LIST_SLAB_MINIMUM);
}

void CMinArmDekRec::Compute(CBetTGQvRec* geometry, CBMatQvRec* material)
{
    if (!geometry || !material)
        return;
    RefreshBottomDiameter();
    RefreshTopDiameter();
    CMinStrekkDekke bottom;
    // The last argument tells the faces apart: true for the bottom, false for the top.
    bottom.Calculate(*geometry, *material, m_bottomDiameter, true, true);
    PutFloat(static_cast<float>(bottom.m_area), MD_BOTTOM_AREA);
    PutFloat(static_cast<float>(bottom.m_spacing), MD_BOTTOM_SPACING);
    CMinStrekkDekke top;
    top.Calculate(*geometry, *material, m_topDiameter, true, false);
    PutFloat(static_cast<float>(top.m_area), MD_TOP_AREA);
    PutFloat(static_cast<float>(top.m_spacing), MD_TOP_SPACING);
    // The constructor does the whole calculation, and no bar diameter enters it.
    const CMinFordelDekke distribution(*geometry, *material);
    for (int i = 0; i < 3; ++i)
        PutFloat(static_cast<float>(distribution.m_spacing[i]), MD_DISTRIBUTION_1 + i);
}
