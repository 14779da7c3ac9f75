/*
 * Declares four numeric fields, integers at 0 and 2 and floats at 1 and 3; the program's
 * adjustments come last so that they find them declared.
 */
#include "concrete/members/CEnkMinRec.h"

#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"

IMPLEMENT_SERIAL(CEnkMinRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CEnkMinRec)

void CEnkMinRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineIntField(dx, m_value0, 0);
    DefineFloatField(dx, m_value1, 1);
    DefineIntField(dx, m_value2, 2);
    DefineFloatField(dx, m_value3, 3);
    AdjustFieldsForType(dx, *this, CM_LIST_SIMPLE_MINIMUM);
}
