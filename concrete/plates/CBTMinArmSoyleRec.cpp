/*
 * Sets the order of a column's minimum computation: check the input, refresh the bar diameters,
 * then apply the rules of the column's shape. The derived records supply the rules, the bar
 * diameters and the required areas; the versions here do nothing or give 0.
 */
#include "concrete/plates/CBTMinArmSoyleRec.h"

#include "concrete/plates/ColumnMinimumRules.h"
#include "concrete/plates/PlateListTypes.h"

IMPLEMENT_SERIAL(CBTMinArmSoyleRec, CBTMinArmQvRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBTMinArmSoyleRec)

void CBTMinArmSoyleRec::DeclareFields(CQvDataExchange& dx)
{
    CBTMinArmQvRec::DeclareFields(dx);
    DefineFloatField(dx, m_stirrupArea, CM_MIN_STIRRUP_AREA, {.format = "%.0f"});
    DefineFloatField(dx, m_stirrupSpacing, CM_MIN_STIRRUP_SPACING, {.format = "%.0f"});
    DefineFloatField(dx, m_stirrupDiameter, CM_MIN_STIRRUP_DIAMETER, {.format = "%.0f"});
}

int CBTMinArmSoyleRec::GetFormatTypeId() const
{
    return CP_TYPE_COLUMN_MINIMUM;
}

void CBTMinArmSoyleRec::SetStirrupDiameter(float diameter)
{
    SetFloat(diameter, QV_CHANGE_POST_HOOK, nullptr, CM_MIN_STIRRUP_DIAMETER);
}

double CBTMinArmSoyleRec::GetBarDiameter(int) const
{
    return 0.0;
}

double CBTMinArmSoyleRec::RequiredArea(int, int) const
{
    return 0.0;
}

void CBTMinArmSoyleRec::Compute(CBetTGQvRec* geometry, CBMatQvRec* material, int kind, int)
{
    // With either input absent nothing is refreshed or computed, and earlier results stay.
    if (!geometry || !material)
        return;
    // Both refreshes must come before ApplyRules, whose rules expect current diameters.
    RefreshBottomDiameter(kind);
    RefreshTopDiameter(kind);
    ApplyRules(*geometry, *material);
}

double CBTMinArmSoyleRec::GoverningArea(bool bottom) const
{
    // The kind passed is a fixed 0; the round and rectangular columns both ignore it.
    return RequiredArea(0, bottom ? 0 : 1);
}

void CBTMinArmSoyleRec::ApplyRules(CBetTGQvRec&, CBMatQvRec&) {}
