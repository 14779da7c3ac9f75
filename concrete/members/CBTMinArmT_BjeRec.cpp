/*
 * Extends the beam minimum with the flange bars of a T-beam. Compute stores their area and number,
 * and GoverningFlangeArea gives the area that the section's reinforcement must reach.
 */
#include "concrete/members/CBTMinArmT_BjeRec.h"

#include "concrete/members/ConcreteListTypes.h"
#include "concrete/members/MinReinforcementRules.h"
#include "concrete/members/ReinforcementBars.h"

#include <algorithm>

IMPLEMENT_SERIAL(CBTMinArmT_BjeRec, CBTMinArmBjelkeRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBTMinArmT_BjeRec)

void CBTMinArmT_BjeRec::DeclareFields(CQvDataExchange& dx)
{
    CBTMinArmBjelkeRec::DeclareFields(dx);
    DefineFloatField(dx, m_flangeArea, SM_FLANGE_AREA, {.format = "%.0f"});
    DefineFloatField(dx, m_flangeDiameter, SM_FLANGE_DIAMETER, {.format = "%.1f"});
    DefineIntField(dx, m_flangeBars, SM_FLANGE_BARS, {.format = "%i"});
}

int CBTMinArmT_BjeRec::GetFormatTypeId() const
{
    return CM_TYPE_TBEAM_SECTION_MINIMUM;
}

void CBTMinArmT_BjeRec::SetFlangeBarDiameter(float diameter)
{
    SetFloat(diameter, QV_CHANGE_POST_HOOK, nullptr, SM_FLANGE_DIAMETER);
}

void CBTMinArmT_BjeRec::Compute(CBetTGQvRec* geometry, CBMatQvRec* material, int mode, int faceCase)
{
    CBTMinArmBjelkeRec::Compute(geometry, material, mode, faceCase);
    // The base call returns nothing, so its early exit has to be repeated here before the pointers
    // are used.
    if (!geometry || !material)
        return;
    RefreshFlangeDiameter(mode);
    CMinFlensTBjelke flange;
    // The flag is false with tension at the bottom only, as for the top face of a beam.
    flange.Calculate(*geometry, *material, m_flangeDiameter, faceCase != CM_TENSION_AT_BOTTOM);
    PutFloat(static_cast<float>(flange.m_area), SM_FLANGE_AREA);
    PutInt(flange.m_bars, SM_FLANGE_BARS);
}

double CBTMinArmT_BjeRec::GoverningFlangeArea() const
{
    // For 400 mm2 and three 12 mm bars, 339.3 mm2, the result is 400 - 0.3 = 399.7 mm2.
    return std::max<double>(m_flangeArea, m_flangeBars * BarArea(m_flangeDiameter)) - CM_GOVERNING_AREA_ALLOWANCE;
}
