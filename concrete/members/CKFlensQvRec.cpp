/*
 * Declares the record's one float after the base fields and then applies the adjustments
 * registered for the flange list.
 */
#include "concrete/members/CKFlensQvRec.h"

#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"

IMPLEMENT_SERIAL(CKFlensQvRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CKFlensQvRec)

void CKFlensQvRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineFloatField(dx, m_value, FL_VALUE);
    AdjustFieldsForType(dx, *this, CM_LIST_FLANGES);
}
