#include "programs/qvbeam/model/CKGenArmKBRec.h"

IMPLEMENT_SERIAL(CKGenArmKBRec, CKGenArmBjeQvRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CKGenArmKBRec)

void CKGenArmKBRec::DefineFields(CQvDataExchange& dx)
{
    CKGenArmBjeQvRec::DefineFields(dx);
    DefineIntField(dx, m_proposalMode, GA_PROPOSAL_MODE);
}
