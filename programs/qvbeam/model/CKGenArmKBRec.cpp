#include "programs/qvbeam/model/CKGenArmKBRec.h"

#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"

IMPLEMENT_SERIAL(CKGenArmKBRec, CKGenArmBjeQvRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CKGenArmKBRec)

void CKGenArmKBRec::DefineFields(CQvDataExchange& dx)
{
    CKGenArmBjeQvRec::DefineFields(dx);
    DefineIntField(dx, m_proposalMode, GA_PROPOSAL_MODE);
    // The program's formats of the fields of all general data.
    AdjustFieldsForType(dx, *this, CM_LIST_REINFORCEMENT_DATA);
}
