/*
 * Adds the bars of two column sides to the stirrup minimum of the base. The base's DefineFields
 * calls DeclareFields here and then adjusts the declared fields for the type that GetFormatTypeId
 * answers. Compute leaves the values to ComputeRectColumnMinimum, which gets this record to work
 * on.
 */
#include "concrete/plates/CMinArmRektSoyleRec.h"

#include "concrete/plates/ColumnMinimumRules.h"
#include "concrete/plates/PlateListTypes.h"

IMPLEMENT_SERIAL(CMinArmRektSoyleRec, CMinArmSoyleRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CMinArmRektSoyleRec)

void CMinArmRektSoyleRec::DeclareFields(CQvDataExchange& dx)
{
    // The base goes first, so the stirrup fields are declared ahead of the bars.
    CMinArmSoyleRec::DeclareFields(dx);
    DefineFloatField(dx, m_area0, CM_MIN_AREA, {.format = "%.0f"});
    DefineFloatField(dx, m_diameter0, CM_MIN_DIAMETER, {.format = "%.1f"});
    DefineIntField(dx, m_bars0, CM_MIN_BARS, {.format = "%i"});
    DefineFloatField(dx, m_area1, CM_MIN_AREA_1, {.format = "%.0f"});
    DefineFloatField(dx, m_diameter1, CM_MIN_DIAMETER_1, {.format = "%.1f"});
    DefineIntField(dx, m_bars1, CM_MIN_BARS_1, {.format = "%i"});
}

int CMinArmRektSoyleRec::GetFormatTypeId() const
{
    return CP_TYPE_RECT_GEOMETRY_MINIMUM;
}

void CMinArmRektSoyleRec::Compute(CBetTGQvRec& geometry, CBMatQvRec& material)
{
    ComputeRectColumnMinimum(*this, geometry, material);
}
