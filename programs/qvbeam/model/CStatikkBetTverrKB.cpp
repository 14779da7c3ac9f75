/*
 * Makes, finds and fills the five result lists of the companion. The list type id is the key that
 * ties the methods together: GetChildList turns it into the member that holds the list,
 * GetChildListType searches those members for the way back, and CreateChild picks the record class
 * from that answer. Initialize must come before ResetState, which fills only lists that exist.
 */
#include "programs/qvbeam/model/CStatikkBetTverrKB.h"

#include "framework/model/CQvRecordList.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/CBeamResultRec.h"
#include "statics/model/CTekKjoringRec.h"

IMPLEMENT_SERIAL(CStatikkBetTverrKB, CStatikkTverr, 510 | VERSIONABLE_SCHEMA)

namespace {

constexpr int kResultLists[] = {QB_LIST_REQUIRED, QB_LIST_SECTION_SUMMARY, QB_LIST_MOMENT_RESULTS,
                                QB_LIST_SHEAR_RESULTS, QB_LIST_CRACK_RESULTS};

} // namespace

void CStatikkBetTverrKB::Initialize()
{
    CStatikkTverr::Initialize();
    CTekKjoringRec* run = CTekKjoringRec::Of(this);
    for (const int typeId : kResultLists) {
        // Without a run, or when the run makes no list of this type, a plain list takes its place,
        // so all five members are set afterwards.
        CQvRecordList* list = run ? run->CreateList(typeId) : nullptr;
        if (!list)
            list = new CQvRecordList;
        list->SetOwned(true);
        AddChildList(list);
        *GetChildList(typeId) = list;
    }
}

void CStatikkBetTverrKB::ResetState(bool loading)
{
    CStatikkTverr::ResetState(loading);
    if (loading)
        return;
    for (const int typeId : kResultLists) {
        CQvRecordList* list = *GetChildList(typeId);
        // Only an empty list gets a record, so a second reset adds none. GetResult reads this
        // record at index 0.
        if (list && list->GetCount() == 0)
            list->AddTail(nullptr);
    }
}

CQvRecord* CStatikkBetTverrKB::GetResult(int typeId)
{
    CQvRecordList* list = GetResultList(typeId);
    return list && list->GetCount() > 0 ? list->GetAt(0) : nullptr;
}

CQvRecordList** CStatikkBetTverrKB::GetChildList(int typeId)
{
    switch (typeId) {
    case QB_LIST_REQUIRED:
        return &m_required;
    case QB_LIST_SECTION_SUMMARY:
        return &m_summary;
    case QB_LIST_MOMENT_RESULTS:
        return &m_moment;
    case QB_LIST_SHEAR_RESULTS:
        return &m_shear;
    case QB_LIST_CRACK_RESULTS:
        return &m_crack;
    default:
        return CStatikkTverr::GetChildList(typeId);
    }
}

int CStatikkBetTverrKB::GetChildListType(CQvRecordList* list) const
{
    if (!list)
        return 0;
    // Lists are compared by address. A null had to be turned away above, since it would match the
    // first member not yet set.
    for (const int typeId : kResultLists) {
        if (*const_cast<CStatikkBetTverrKB*>(this)->GetChildList(typeId) == list)
            return typeId;
    }
    return CStatikkTverr::GetChildListType(list);
}

CQvRecord* CStatikkBetTverrKB::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    switch (GetChildListType(list)) {
    case QB_LIST_REQUIRED:
        return new CNodvKBResult;
    case QB_LIST_SECTION_SUMMARY:
        return new CSammenSnittKBResult;
    case QB_LIST_MOMENT_RESULTS:
        return new CMomentKBResult;
    case QB_LIST_SHEAR_RESULTS:
        return new CSkjaerKBResult;
    case QB_LIST_CRACK_RESULTS:
        return new CRissKBResult;
    default:
        return CStatikkTverr::CreateChild(list, kind, fieldId);
    }
}
