/*
 * Adds one set of longitudinal bars to the stirrup minimum of the base. The base's DefineFields
 * drives the two overrides, first DeclareFields and then GetFormatTypeId, while Compute passes
 * this record to ComputeRoundColumnMinimum.
 */
#include "concrete/plates/CMinArmSirkSoyleRec.h"

#include "concrete/plates/ColumnMinimumRules.h"
#include "concrete/plates/PlateListTypes.h"

IMPLEMENT_SERIAL(CMinArmSirkSoyleRec, CMinArmSoyleRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CMinArmSirkSoyleRec)

void CMinArmSirkSoyleRec::DeclareFields(CQvDataExchange& dx)
{
    // Declares the stirrup fields ahead of the bars.
    CMinArmSoyleRec::DeclareFields(dx);
    DefineFloatField(dx, m_area, CM_MIN_AREA, {.format = "%.0f"});
    DefineFloatField(dx, m_diameter, CM_MIN_DIAMETER, {.format = "%.1f"});
    DefineIntField(dx, m_bars, CM_MIN_BARS, {.format = "%i"});
}

int CMinArmSirkSoyleRec::GetFormatTypeId() const
{
    return CP_TYPE_ROUND_GEOMETRY_MINIMUM;
}

void CMinArmSirkSoyleRec::Compute(CBetTGQvRec& geometry, CBMatQvRec& material)
{
    ComputeRoundColumnMinimum(*this, geometry, material);
}
