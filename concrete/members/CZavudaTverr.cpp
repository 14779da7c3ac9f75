#include "concrete/members/CZavudaTverr.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBTMinArmQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"
#include "statics/model/CStavQvElem.h"

IMPLEMENT_SERIAL(CZavudaTverr, CQvTverrElem, 510 | VERSIONABLE_SCHEMA)

std::vector<int> CZavudaTverr::GetOwnListTypes() const
{
    return {CM_LIST_SECTION_MINIMUM};
}

void CZavudaTverr::Initialize()
{
    CQvTverrElem::Initialize();
    for (const int typeId : GetOwnListTypes())
        MakeConcreteList(*this, typeId);
}

CQvRecordList** CZavudaTverr::GetChildList(int typeId)
{
    return typeId == CM_LIST_SECTION_MINIMUM ? &m_minimum : CQvTverrElem::GetChildList(typeId);
}

int CZavudaTverr::GetChildListType(CQvRecordList* list) const
{
    if (!list)
        return 0;
    for (const int typeId : GetOwnListTypes()) {
        if (*const_cast<CZavudaTverr*>(this)->GetChildList(typeId) == list)
            return typeId;
    }
    return CQvTverrElem::GetChildListType(list);
}

CQvRecord* CZavudaTverr::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    if (CQvRecord* record = CQvTverrElem::CreateChild(list, kind, fieldId))
        return record;
    return GetChildListType(list) == CM_LIST_SECTION_MINIMUM ? CreateMinimumRecord() : nullptr;
}

CBTMinArmQvRec* CZavudaTverr::CreateMinimumRecord()
{
    return new CBTMinArmQvRec;
}

void CZavudaTverr::ResetState(bool loading)
{
    CQvTverrElem::ResetState(loading);
    FillConcreteList(m_minimum, 1);
}

CBMatQvRec* CZavudaTverr::GetMaterial() const
{
    const CStavQvElem* bar = GetParent();
    return bar ? dynamic_cast<CBMatQvRec*>(bar->GetRecordPtr(SB_MATERIAL)) : nullptr;
}

CBetTGQvRec* CZavudaTverr::GetGeometry() const
{
    return dynamic_cast<CBetTGQvRec*>(GetRecordPtr(TV_GEOMETRY));
}

CBTMinArmQvRec* CZavudaTverr::GetMinReinforcement() const
{
    return m_minimum ? dynamic_cast<CBTMinArmQvRec*>(m_minimum->GetAt(0)) : nullptr;
}

CKGenArmQvRec* CZavudaTverr::GetReinforcementData() const
{
    const CBMatQvRec* material = GetMaterial();
    return material ? material->GetGeneralReinforcement() : nullptr;
}
