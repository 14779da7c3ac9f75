/*
 * Keeps the minimum longitudinal bars of a rectangular column separately for its two sides. The
 * base class drives the computation and calls ApplyRules, which hands this record to the shared
 * column rules. The required area is likewise worked out by a shared function, for the side asked.
 */
#include "concrete/plates/CBTMinArmR_SoyRec.h"

#include "concrete/plates/ColumnMinimumRules.h"
#include "concrete/plates/PlateListTypes.h"

IMPLEMENT_SERIAL(CBTMinArmR_SoyRec, CBTMinArmSoyleRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBTMinArmR_SoyRec)

void CBTMinArmR_SoyRec::DeclareFields(CQvDataExchange& dx)
{
    CBTMinArmSoyleRec::DeclareFields(dx);
    DefineFloatField(dx, m_area0, CM_MIN_AREA, {.format = "%.0f"});
    DefineFloatField(dx, m_diameter0, CM_MIN_DIAMETER, {.format = "%.1f"});
    DefineIntField(dx, m_bars0, CM_MIN_BARS, {.format = "%i"});
    DefineFloatField(dx, m_area1, CM_MIN_AREA_1, {.format = "%.0f"});
    DefineFloatField(dx, m_diameter1, CM_MIN_DIAMETER_1, {.format = "%.1f"});
    DefineIntField(dx, m_bars1, CM_MIN_BARS_1, {.format = "%i"});
}

int CBTMinArmR_SoyRec::GetFormatTypeId() const
{
    return CP_TYPE_RECT_COLUMN_MINIMUM;
}

void CBTMinArmR_SoyRec::SetBarDiameter(int side, float diameter)
{
    // Sides count from 0 here but from 1 in GetBarDiameter: a diameter set for side 0 is read back
    // as side 1, and one set for side 1 as side 2. Any side other than 1 sets the first diameter.
    SetFloat(diameter, QV_CHANGE_POST_HOOK, nullptr, side == 1 ? CM_MIN_DIAMETER_1 : CM_MIN_DIAMETER);
}

double CBTMinArmR_SoyRec::GetBarDiameter(int side) const
{
    switch (side) {
    case 1:
        return m_diameter0;
    case 2:
        return m_diameter1;
    default:
        return 0.0;
    }
}

double CBTMinArmR_SoyRec::RequiredArea(int, int side) const
{
    return ColumnRequiredArea(*this, side);
}

void CBTMinArmR_SoyRec::ApplyRules(CBetTGQvRec& geometry, CBMatQvRec& material)
{
    ComputeRectColumnMinimum(*this, geometry, material);
}
