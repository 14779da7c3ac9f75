#include "concrete/members/CBDekBjeTverr.h"

#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBTMinArmDeBjeRec.h"
#include "concrete/members/ConcreteListTypes.h"

IMPLEMENT_SERIAL(CBDekBjeTverr, CZavudaTverr, 510 | VERSIONABLE_SCHEMA)

std::vector<int> CBDekBjeTverr::GetOwnListTypes() const
{
    std::vector<int> types = CZavudaTverr::GetOwnListTypes();
    types.insert(types.end(),
                 {CM_LIST_REQUIRED_TOP, CM_LIST_REQUIRED_BOTTOM, CM_LIST_GIVEN_TOP, CM_LIST_GIVEN_BOTTOM});
    return types;
}

CQvRecordList** CBDekBjeTverr::GetChildList(int typeId)
{
    switch (typeId) {
    case CM_LIST_REQUIRED_TOP:
        return &m_requiredTop;
    case CM_LIST_REQUIRED_BOTTOM:
        return &m_requiredBottom;
    case CM_LIST_GIVEN_TOP:
        return &m_givenTop;
    case CM_LIST_GIVEN_BOTTOM:
        return &m_givenBottom;
    default:
        return CZavudaTverr::GetChildList(typeId);
    }
}

CBTArmStrekk* CBDekBjeTverr::GetBarList(int typeId) const
{
    return dynamic_cast<CBTArmStrekk*>(*const_cast<CBDekBjeTverr*>(this)->GetChildList(typeId));
}

CQvRecord* CBDekBjeTverr::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    switch (GetChildListType(list)) {
    case CM_LIST_REQUIRED_TOP:
    case CM_LIST_REQUIRED_BOTTOM:
    case CM_LIST_GIVEN_TOP:
    case CM_LIST_GIVEN_BOTTOM:
        if (CQvRecord* record = CQvElemData::CreateChild(list, kind, fieldId))
            return record;
        return new CBTArmSQvRec;
    default:
        return CZavudaTverr::CreateChild(list, kind, fieldId);
    }
}

CBTMinArmQvRec* CBDekBjeTverr::CreateMinimumRecord()
{
    return new CBTMinArmDeBjeRec;
}

void CBDekBjeTverr::ResetState(bool loading)
{
    for (const int typeId : {CM_LIST_REQUIRED_TOP, CM_LIST_GIVEN_TOP, CM_LIST_REQUIRED_BOTTOM, CM_LIST_GIVEN_BOTTOM}) {
        if (CBTArmStrekk* list = GetBarList(typeId))
            list->SetFaceFlag(typeId == CM_LIST_REQUIRED_BOTTOM || typeId == CM_LIST_GIVEN_BOTTOM ? 1 : 0);
    }
    CZavudaTverr::ResetState(loading);
}
