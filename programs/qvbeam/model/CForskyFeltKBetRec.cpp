#include "programs/qvbeam/model/CForskyFeltKBetRec.h"

#include "concrete/members/ConcreteFieldRules.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_SERIAL(CForskyFeltKBetRec, CForskyFeltKBRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CForskyFeltKBetRec)

void CForskyFeltKBetRec::DefineFields(CQvDataExchange& dx)
{
    CForskyFeltKBRec::DefineFields(dx);
    for (int i = 0; i < 3; ++i)
        DefineFloatField(dx, m_shortTerm[i], 4 + i);
    AdjustFieldsForType(dx, *this, ST_LIST_SPAN_DISPLACEMENTS);
}
