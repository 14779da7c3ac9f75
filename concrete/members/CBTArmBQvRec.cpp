#include "concrete/members/CBTArmBQvRec.h"

#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"

IMPLEMENT_SERIAL(CBTArmBQvRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBTArmBQvRec)

void CBTArmBQvRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineFloatField(dx, m_diameter, BQ_DIAMETER, {.format = "%.0f"});
    DefineFloatField(dx, m_cover, BQ_COVER, {.format = "%.0f"});
    DefineFloatField(dx, m_spacing, BQ_SPACING, {.format = "%.0f"});
    DefineIntField(dx, m_legs, BQ_LEGS, {.format = "%i"});
    AdjustFieldsForType(dx, *this, CM_LIST_GIVEN_STIRRUPS);
}
