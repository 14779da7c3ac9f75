/*
 * Computes the minimum bars of a beam's two faces and its minimum stirrups, and stores them as
 * record fields. Compute refreshes the diameters, runs one calculation per face and one for the
 * stirrups, and GoverningArea later reads the stored values.
 */
#include "concrete/members/CBTMinArmBjelkeRec.h"

#include "concrete/members/ConcreteListTypes.h"
#include "concrete/members/MinReinforcementRules.h"
#include "concrete/members/ReinforcementBars.h"

#include <algorithm>

IMPLEMENT_SERIAL(CBTMinArmBjelkeRec, CBTMinArmDeBjeRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBTMinArmBjelkeRec)

void CBTMinArmBjelkeRec::DeclareFields(CQvDataExchange& dx)
{
    // The base fields come first, so ids 0 to 3 are declared before 4 to 9.
    CBTMinArmDeBjeRec::DeclareFields(dx);
    DefineIntField(dx, m_bottomBars, SM_BOTTOM_BARS, {.format = "%i"});
    DefineIntField(dx, m_topBars, SM_TOP_BARS, {.format = "%i"});
    DefineFloatField(dx, m_stirrupArea, SM_STIRRUP_AREA, {.format = "%.0f"});
    DefineFloatField(dx, m_stirrupSpacing, SM_STIRRUP_SPACING, {.format = "%.0f"});
    DefineFloatField(dx, m_stirrupDiameter, SM_STIRRUP_DIAMETER, {.format = "%.0f"});
    DefineFloatField(dx, m_side, SM_SIDE, {.format = "%.0f"});
}

int CBTMinArmBjelkeRec::GetFormatTypeId() const
{
    return CM_TYPE_BEAM_SECTION_MINIMUM;
}

void CBTMinArmBjelkeRec::SetStirrupDiameter(float diameter)
{
    SetFloat(diameter, QV_CHANGE_POST_HOOK, nullptr, SM_STIRRUP_DIAMETER);
}

void CBTMinArmBjelkeRec::Compute(CBetTGQvRec* geometry, CBMatQvRec* material, int mode, int faceCase)
{
    if (!geometry || !material)
        return;
    // The hooks must run before the calculations, which take the diameters they may update.
    RefreshBottomDiameter(mode);
    RefreshTopDiameter(mode);
    RefreshStirrupDiameter(mode);
    CMinStrekkBjelke bottom;
    // The last argument is true unless tension is at the top only, the case that reduces the
    // bottom minimum; the top face below mirrors this.
    bottom.Calculate(*geometry, *material, m_bottomDiameter, faceCase != CM_TENSION_AT_TOP);
    PutFloat(static_cast<float>(bottom.m_area), SM_BOTTOM_AREA);
    PutInt(bottom.m_bars, SM_BOTTOM_BARS);
    PutFloat(static_cast<float>(bottom.m_side), SM_SIDE);
    CMinStrekkBjelke top;
    top.Calculate(*geometry, *material, m_topDiameter, faceCase != CM_TENSION_AT_BOTTOM);
    PutFloat(static_cast<float>(top.m_area), SM_TOP_AREA);
    PutInt(top.m_bars, SM_TOP_BARS);
    CMinSkjaerBjelke stirrups;
    stirrups.Calculate(*geometry, *material, m_stirrupDiameter);
    PutFloat(static_cast<float>(stirrups.m_area), SM_STIRRUP_AREA);
    // The smaller of the two spacings is stored, so both limits hold.
    PutFloat(static_cast<float>(std::min(stirrups.m_maxSpacing, stirrups.m_spacing)), SM_STIRRUP_SPACING);
}

double CBTMinArmBjelkeRec::GoverningArea(bool bottom) const
{
    const double minimum = bottom ? m_bottomArea : m_topArea;
    const double chosen = (bottom ? m_bottomBars : m_topBars) * BarArea(bottom ? m_bottomDiameter : m_topDiameter);
    // With a minimum of 550 mm2 and three 16 mm bars, 603.2 mm2, the result is 603.2 - 0.3 = 602.9
    // mm2. With both values zero it is -0.3.
    return std::max(minimum, chosen) - CM_GOVERNING_AREA_ALLOWANCE;
}
