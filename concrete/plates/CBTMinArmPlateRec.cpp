/*
 * Extends the slab minimum with a minimum ratio for shear reinforcement, which a separate rule
 * object computes from the material and the stirrup diameter entered. The base computation runs
 * first and the two extra results are written after it.
 */
#include "concrete/plates/CBTMinArmPlateRec.h"

#include "concrete/plates/ColumnMinimumRules.h"
#include "concrete/plates/PlateListTypes.h"

IMPLEMENT_SERIAL(CBTMinArmPlateRec, CBTMinArmDekkeRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBTMinArmPlateRec)

void CBTMinArmPlateRec::DeclareFields(CQvDataExchange& dx)
{
    CBTMinArmDekkeRec::DeclareFields(dx);
    DefineFloatField(dx, m_shearRatio, PM_SHEAR_RATIO, {.format = "%.0f"});
    DefineFloatField(dx, m_value10, PM_VALUE_10, {.format = "%.0f"});
    DefineFloatField(dx, m_stirrupDiameter, PM_STIRRUP_DIAMETER, {.format = "%.0f"});
}

int CBTMinArmPlateRec::GetFormatTypeId() const
{
    return CP_TYPE_PLATE_MINIMUM;
}

void CBTMinArmPlateRec::SetStirrupDiameter(float diameter)
{
    SetFloat(diameter, QV_CHANGE_POST_HOOK, nullptr, PM_STIRRUP_DIAMETER);
}

void CBTMinArmPlateRec::Compute(CBetTGQvRec* geometry, CBMatQvRec* material, int mode, int faceCase)
{
    CBTMinArmDekkeRec::Compute(geometry, material, mode, faceCase);
    // Without a material the base has still been called, but the shear ratio keeps its earlier
    // value.
    if (!material)
        return;
    // The ratio starts at 0 and is written in either case, so clearing the stirrup diameter also
    // clears an earlier result.
    double ratio = 0.0;
    if (m_stirrupDiameter > 0.0f) {
        CMinSkjaerDekke rule;
        rule.Calculate(*material, m_stirrupDiameter);
        ratio = rule.m_ratio;
    }
    PutFloat(static_cast<float>(ratio), PM_SHEAR_RATIO);
    PutFloat(0.0f, PM_VALUE_10);
}
