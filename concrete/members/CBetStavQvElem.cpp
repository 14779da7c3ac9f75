#include "concrete/members/CBetStavQvElem.h"

#include "concrete/members/CKFlensQvRec.h"
#include "concrete/members/CZavudaTverr.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"

IMPLEMENT_SERIAL(CBetStavQvElem, CStavQvElem, 510 | VERSIONABLE_SCHEMA)

void CBetStavQvElem::Initialize()
{
    CStavQvElem::Initialize();
    for (const int typeId : GetOwnListTypes())
        MakeConcreteList(*this, typeId);
}

std::vector<int> CBetStavQvElem::GetOwnListTypes() const
{
    return {CM_LIST_FLANGES};
}

CQvRecordList** CBetStavQvElem::GetChildList(int typeId)
{
    return typeId == CM_LIST_FLANGES ? &m_flanges : CStavQvElem::GetChildList(typeId);
}

int CBetStavQvElem::GetChildListType(CQvRecordList* list) const
{
    if (!list)
        return 0;
    for (const int typeId : GetOwnListTypes()) {
        if (*const_cast<CBetStavQvElem*>(this)->GetChildList(typeId) == list)
            return typeId;
    }
    return CStavQvElem::GetChildListType(list);
}

void CBetStavQvElem::CopyFrom(CQvRecord* other)
{
    CStavQvElem::CopyFrom(other);
    for (const int typeId : GetOwnListTypes())
        CopyListFrom(other, *GetChildList(typeId));
}

CQvRecord* CBetStavQvElem::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    if (CQvRecord* record = CStavQvElem::CreateChild(list, kind, fieldId))
        return record;
    return CreateOwnChild(GetChildListType(list));
}

CQvRecord* CBetStavQvElem::CreateOwnChild(int typeId)
{
    return typeId == CM_LIST_FLANGES ? new CKFlensQvRec : nullptr;
}

CQvTverrElem* CBetStavQvElem::CreateSection()
{
    return new CZavudaTverr;
}
