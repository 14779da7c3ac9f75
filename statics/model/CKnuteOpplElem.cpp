/*
 * Adds three lists of support forces to a node, for load cases, combinations and envelopes.
 * Initialize makes the lists, GetChildList and GetChildListType translate between a list and its
 * type id, and CreateChild uses that translation to pick the record class. GetResultLists puts the
 * three beside the base's lists, which is how operations over all results reach them.
 */
#include "statics/model/CKnuteOpplElem.h"

#include "statics/model/COpplExtKreftRec.h"
#include "statics/model/COpplKKreftRec.h"
#include "statics/model/COpplLKreftRec.h"
#include "statics/model/CLastQvRec.h"
#include "statics/model/RecordCast.h"
#include "statics/model/StaticsLinks.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_SERIAL(CKnuteOpplElem, CKnuteQvElem, 510 | VERSIONABLE_SCHEMA)

void CKnuteOpplElem::Initialize()
{
    CKnuteQvElem::Initialize();
    for (const int typeId : {ST_LIST_LOAD_CASE_SUPPORTS, ST_LIST_COMBINATION_SUPPORTS, ST_LIST_SUPPORT_ENVELOPES})
        MakeList(typeId);
}

CQvRecordList** CKnuteOpplElem::GetChildList(int typeId)
{
    switch (typeId) {
    case ST_LIST_LOAD_CASE_SUPPORTS:
        return &m_caseSupports;
    case ST_LIST_COMBINATION_SUPPORTS:
        return &m_combinationSupports;
    case ST_LIST_SUPPORT_ENVELOPES:
        return &m_supportEnvelopes;
    default:
        return CKnuteQvElem::GetChildList(typeId);
    }
}

int CKnuteOpplElem::GetChildListType(CQvRecordList* list) const
{
    // The members are null until the lists are made; without the first test a null argument would
    // then match and pass for this list.
    if (list && list == m_caseSupports)
        return ST_LIST_LOAD_CASE_SUPPORTS;
    if (list && list == m_combinationSupports)
        return ST_LIST_COMBINATION_SUPPORTS;
    if (list && list == m_supportEnvelopes)
        return ST_LIST_SUPPORT_ENVELOPES;
    return CKnuteQvElem::GetChildListType(list);
}

CQvRecord* CKnuteOpplElem::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    // The base is asked first, and the list type decides only when it makes no record.
    if (CQvRecord* record = CKnuteQvElem::CreateChild(list, kind, fieldId))
        return record;
    switch (GetChildListType(list)) {
    case ST_LIST_LOAD_CASE_SUPPORTS:
        return new COpplLKreftRec;
    case ST_LIST_COMBINATION_SUPPORTS:
        return new COpplKKreftRec;
    case ST_LIST_SUPPORT_ENVELOPES:
        return new COpplExtKreftRec;
    default:
        return nullptr;
    }
}

std::vector<CKnuteQvElem::ResultLists> CKnuteOpplElem::GetResultLists() const
{
    std::vector<ResultLists> kinds = CKnuteQvElem::GetResultLists();
    // The order is load cases, combinations, envelopes, and must stay so for the three to be told
    // apart.
    kinds.push_back({m_caseSupports, m_combinationSupports, m_supportEnvelopes});
    return kinds;
}

void CKnuteOpplElem::ResetLoadCaseSupportForces(CLastQvRec* loadCase)
{
    // The load case may have no support-force record, or one of another class; then nothing is
    // reset.
    if (auto* record = RecordCast<COpplLKreftRec>(FindLinkedRecord(m_caseSupports, loadCase)))
        record->Reset();
}

CQvRecord* CKnuteOpplElem::GetLoadCaseSupportForces(CLastQvRec* loadCase) const
{
    return FindLinkedRecord(m_caseSupports, loadCase);
}
