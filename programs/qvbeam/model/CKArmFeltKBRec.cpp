#include "programs/qvbeam/model/CKArmFeltKBRec.h"

#include "concrete/members/ConcreteFieldRules.h"
#include "programs/qvbeam/model/BeamListTypes.h"

IMPLEMENT_SERIAL(CKArmFeltKBRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CKArmFeltKBRec)

void CKArmFeltKBRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineIntField(dx, m_first, 0);
    DefineIntField(dx, m_second, 1);
    AdjustFieldsForType(dx, *this, QB_LIST_SPAN_REINFORCEMENT);
}
