/*
 * Keeps a single set of minimum longitudinal bars for a circular column, so the side arguments of
 * the base interface have no effect. The base class drives the computation and ApplyRules passes
 * this record to the shared rules for round columns.
 */
#include "concrete/plates/CBTMinArmS_SoyRec.h"

#include "concrete/plates/ColumnMinimumRules.h"
#include "concrete/plates/PlateListTypes.h"

IMPLEMENT_SERIAL(CBTMinArmS_SoyRec, CBTMinArmSoyleRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBTMinArmS_SoyRec)

void CBTMinArmS_SoyRec::DeclareFields(CQvDataExchange& dx)
{
    CBTMinArmSoyleRec::DeclareFields(dx);
    DefineFloatField(dx, m_area, CM_MIN_AREA, {.format = "%.0f"});
    DefineFloatField(dx, m_diameter, CM_MIN_DIAMETER, {.format = "%.1f"});
    DefineIntField(dx, m_bars, CM_MIN_BARS, {.format = "%i"});
}

int CBTMinArmS_SoyRec::GetFormatTypeId() const
{
    return CP_TYPE_ROUND_COLUMN_MINIMUM;
}

void CBTMinArmS_SoyRec::SetBarDiameter(float diameter)
{
    SetFloat(diameter, QV_CHANGE_POST_HOOK, nullptr, CM_MIN_DIAMETER);
}

double CBTMinArmS_SoyRec::GetBarDiameter(int) const
{
    return m_diameter;
}

double CBTMinArmS_SoyRec::RequiredArea(int, int) const
{
    // Side 0 stands for the whole ring, so GoverningArea gives the same area for bottom and top.
    return ColumnRequiredArea(*this, 0);
}

void CBTMinArmS_SoyRec::ApplyRules(CBetTGQvRec& geometry, CBMatQvRec& material)
{
    ComputeRoundColumnMinimum(*this, geometry, material);
}
