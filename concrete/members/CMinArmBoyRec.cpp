/*
 * Computes the minimum stirrups of a beam from its geometry, its material and a chosen diameter.
 * The diameter is input, while the other four fields are results that each Compute overwrites. If
 * geometry or material is null, the earlier results stay.
 */
#include "concrete/members/CMinArmBoyRec.h"

#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/members/MinReinforcementRules.h"

IMPLEMENT_SERIAL(CMinArmBoyRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CMinArmBoyRec)

void CMinArmBoyRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineFloatField(dx, m_area, BY_STIRRUP_AREA);
    DefineFloatField(dx, m_maxSpacing, BY_MAX_SPACING);
    DefineFloatField(dx, m_height, BY_HEIGHT);
    DefineFloatField(dx, m_diameter, BY_STIRRUP_DIAMETER);
    DefineFloatField(dx, m_diameterSpacing, BY_DIAMETER_SPACING);
    AdjustFieldsForType(dx, *this, CM_LIST_STIRRUP_MINIMUM);
}

void CMinArmBoyRec::Compute(CBetTGQvRec* geometry, CBMatQvRec* material)
{
    if (!geometry || !material)
        return;
    RefreshStirrupDiameter();
    CMinSkjaerBjelke rule;
    rule.Calculate(*geometry, *material, m_diameter);
    // The rule's m_spacing belongs to the chosen diameter and its m_maxSpacing is the upper limit;
    // they go to separate fields and must not be swapped.
    PutFloat(static_cast<float>(rule.m_area), BY_STIRRUP_AREA);
    PutFloat(static_cast<float>(rule.m_spacing), BY_DIAMETER_SPACING);
    PutFloat(static_cast<float>(rule.m_maxSpacing), BY_MAX_SPACING);
    PutFloat(static_cast<float>(rule.m_height), BY_HEIGHT);
}
