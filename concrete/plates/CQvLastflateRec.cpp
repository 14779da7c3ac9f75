/*
 * Extends an area with a list of loads beside its shape list. Each override deals with the load
 * list and leaves the rest to CQvFlateRec, so the shape is made and found as in any other area.
 */
#include "concrete/plates/CQvLastflateRec.h"

#include "concrete/plates/CTGPLastRec.h"
#include "concrete/plates/PlateFactories.h"
#include "concrete/plates/PlateListTypes.h"

IMPLEMENT_SERIAL(CQvLastflateRec, CQvFlateRec, 510 | VERSIONABLE_SCHEMA)

void CQvLastflateRec::Initialize()
{
    CQvFlateRec::Initialize();
    MakePlateList(*this, CP_LIST_LOADS);
}

CQvRecordList** CQvLastflateRec::GetChildList(int typeId)
{
    return typeId == CP_LIST_LOADS ? &m_loads : CQvFlateRec::GetChildList(typeId);
}

int CQvLastflateRec::GetChildListType(CQvRecordList* list) const
{
    if (list && list == m_loads)
        return CP_LIST_LOADS;
    return CQvFlateRec::GetChildListType(list);
}

CQvRecord* CQvLastflateRec::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    if (GetChildListType(list) != CP_LIST_LOADS)
        return CQvFlateRec::CreateChild(list, kind, fieldId);
    // Calls CQvElemData directly, since CQvFlateRec makes records of its own only for the shape
    // list.
    if (CQvRecord* record = CQvElemData::CreateChild(list, kind, fieldId))
        return record;
    return new CTGPLastRec;
}
