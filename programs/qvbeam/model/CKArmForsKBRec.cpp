/*
 * Stores one option of the reinforcement proposal and owns the hooks for its list of entries.
 * Initialize creates the list, and the three child-list methods tie its type id, its pointer and
 * its record class together, so they must agree on it.
 */
#include "programs/qvbeam/model/CKArmForsKBRec.h"

#include "concrete/members/ConcreteFieldRules.h"
#include "framework/model/CQvRecordList.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/CKArmFeltKBRec.h"

IMPLEMENT_SERIAL(CKArmForsKBRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CKArmForsKBRec)

void CKArmForsKBRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineIntField(dx, m_kind, AO_KIND);
    DefineBoolField(dx, m_active, AO_ACTIVE);
    DefineIntField(dx, m_columns, AO_COLUMNS);
    AdjustFieldsForType(dx, *this, QB_LIST_GENERATION_OPTIONS);
}

void CKArmForsKBRec::Initialize()
{
    CQvRecord::Initialize();
    MakeConcreteList(*this, QB_LIST_SPAN_REINFORCEMENT);
}

CQvRecordList** CKArmForsKBRec::GetChildList(int typeId)
{
    // Returns the address of the member, so the caller can reach the pointer itself even while it
    // is null.
    return typeId == QB_LIST_SPAN_REINFORCEMENT ? &m_entries : CQvRecord::GetChildList(typeId);
}

int CKArmForsKBRec::GetChildListType(CQvRecordList* list) const
{
    // The null test matters while m_entries is null: a null list would otherwise match it.
    if (list && list == m_entries)
        return QB_LIST_SPAN_REINFORCEMENT;
    return CQvRecord::GetChildListType(list);
}

CQvRecord* CKArmForsKBRec::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    if (list && list == m_entries)
        return new CKArmFeltKBRec;
    return CQvRecord::CreateChild(list, kind, fieldId);
}
