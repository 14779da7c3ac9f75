/*
 * Declares the area and bar diameter of each face after the base record's fields, and supplies the
 * type id that DefineFields in CBTMinArmQvRec uses to adjust the columns.
 */
#include "concrete/members/CBTMinArmDeBjeRec.h"

#include "concrete/members/ConcreteListTypes.h"

IMPLEMENT_SERIAL(CBTMinArmDeBjeRec, CBTMinArmQvRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBTMinArmDeBjeRec)

void CBTMinArmDeBjeRec::DeclareFields(CQvDataExchange& dx)
{
    CBTMinArmQvRec::DeclareFields(dx);
    DefineFloatField(dx, m_bottomArea, SM_BOTTOM_AREA, {.format = "%.0f"});
    DefineFloatField(dx, m_bottomDiameter, SM_BOTTOM_DIAMETER, {.format = "%.1f"});
    DefineFloatField(dx, m_topArea, SM_TOP_AREA, {.format = "%.0f"});
    DefineFloatField(dx, m_topDiameter, SM_TOP_DIAMETER, {.format = "%.1f"});
}

int CBTMinArmDeBjeRec::GetFormatTypeId() const
{
    return CM_TYPE_SECTION_MINIMUM;
}
