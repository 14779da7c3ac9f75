/*
 * Adds the flange reinforcement of a T-beam to the beam minimum. Compute fills the base's bottom,
 * top and side values first and then calculates the flange twice with the same diameter, once
 * reduced and once full. The base's DefineFields picks up the added fields and the format type
 * through the two overrides.
 */
#include "concrete/members/CMinArmT_BjeRec.h"

#include "concrete/members/ConcreteListTypes.h"
#include "concrete/members/MinReinforcementRules.h"

IMPLEMENT_SERIAL(CMinArmT_BjeRec, CMinArmBjeRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CMinArmT_BjeRec)

void CMinArmT_BjeRec::DeclareFields(CQvDataExchange& dx)
{
    CMinArmBjeRec::DeclareFields(dx);
    DefineFloatField(dx, m_reducedFlangeArea, MT_REDUCED_FLANGE_AREA);
    DefineFloatField(dx, m_fullFlangeArea, MT_FULL_FLANGE_AREA);
    DefineFloatField(dx, m_flangeDiameter, MT_FLANGE_DIAMETER);
    DefineIntField(dx, m_reducedFlangeBars, MT_REDUCED_FLANGE_BARS);
    DefineIntField(dx, m_fullFlangeBars, MT_FULL_FLANGE_BARS);
}

int CMinArmT_BjeRec::GetFormatTypeId() const
{
    return CM_TYPE_TBEAM_MINIMUM;
}

void CMinArmT_BjeRec::Compute(CBetTGQvRec* geometry, CBMatQvRec* material)
{
    CMinArmBjeRec::Compute(geometry, material);
    // The base returns silently on null, so the test is repeated before the pointers are
    // dereferenced here.
    if (!geometry || !material)
        return;
    RefreshFlangeDiameter();
    CMinFlensTBjelke reduced;
    reduced.Calculate(*geometry, *material, m_flangeDiameter, false);
    PutFloat(static_cast<float>(reduced.m_area), MT_REDUCED_FLANGE_AREA);
    PutInt(reduced.m_bars, MT_REDUCED_FLANGE_BARS);
    CMinFlensTBjelke full;
    full.Calculate(*geometry, *material, m_flangeDiameter, true);
    PutFloat(static_cast<float>(full.m_area), MT_FULL_FLANGE_AREA);
    PutInt(full.m_bars, MT_FULL_FLANGE_BARS);
}
