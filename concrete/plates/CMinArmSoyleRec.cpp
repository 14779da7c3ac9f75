/*
 * Declares the minimum stirrups and sets the order in which a record of this family describes its
 * fields. A derived class extends DeclareFields and answers its own type id, and leaves
 * DefineFields alone.
 */
#include "concrete/plates/CMinArmSoyleRec.h"

#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/plates/ColumnMinimumRules.h"
#include "concrete/plates/PlateListTypes.h"

IMPLEMENT_SERIAL(CMinArmSoyleRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CMinArmSoyleRec)

void CMinArmSoyleRec::DeclareFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineFloatField(dx, m_stirrupArea, CM_MIN_STIRRUP_AREA, {.format = "%.0f"});
    DefineFloatField(dx, m_stirrupSpacing, CM_MIN_STIRRUP_SPACING, {.format = "%.0f"});
    DefineFloatField(dx, m_stirrupDiameter, CM_MIN_STIRRUP_DIAMETER, {.format = "%.0f"});
}

void CMinArmSoyleRec::DefineFields(CQvDataExchange& dx)
{
    DeclareFields(dx);
    // Has to follow DeclareFields, as it adjusts fields that are already declared, including those
    // of a derived class.
    AdjustFieldsForType(dx, *this, GetFormatTypeId());
}

int CMinArmSoyleRec::GetFormatTypeId() const
{
    return CP_LIST_COLUMN_MINIMUM;
}

void CMinArmSoyleRec::Compute(CBetTGQvRec&, CBMatQvRec&) {}
