/*
 * Stores what the report shows of one combination: a link to it, five yes/no choices and a list
 * with one choice per span. ResetState fills the span list up to the number of spans in the run
 * record, both for a new record and for one from a file too old to hold choices. AddSpanChoice
 * makes each of these records, so the span list must already exist by then; Initialize creates it.
 */
#include "statics/model/CKombValgRec.h"

#include "framework/model/CQvRecordInfo.h"

#include "statics/model/CFeltValgRec.h"
#include "statics/model/CTekKjoringRec.h"
#include "statics/model/StaticsFileVersions.h"
#include "statics/model/StaticsLinks.h"
#include "statics/model/StaticsListTypes.h"
#include "statics/model/StaticsPrintVersions.h"

IMPLEMENT_SERIAL(CKombValgRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CKombValgRec)

void CKombValgRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    // What the report holds is no input of the calculation.
    SetRecordInfoFlags(dx, QV_INFO_KEEPS_CALC_STATE);
    DefinePtrField(dx, m_combination, KV_COMBINATION);
    // Field ids start at 1 and the array at 0: id 5 is stored in m_choices[4].
    for (int id = 1; id <= 5; ++id)
        DefineBoolField(dx, m_choices[id - 1], id, {.flags = QV_FIELD_HAS_DEFAULT});
}

void CKombValgRec::Initialize()
{
    CQvRecord::Initialize();
    if (CTekKjoringRec* run = CTekKjoringRec::Of(this)) {
        if ((m_spanChoices = run->CreateList(ST_LIST_PRINT_SPANS)) != nullptr) {
            m_spanChoices->SetOwned(true);
            AddChildList(m_spanChoices);
        }
    }
}

CQvRecordList** CKombValgRec::GetChildList(int typeId)
{
    return typeId == ST_LIST_PRINT_SPANS ? &m_spanChoices : CQvRecord::GetChildList(typeId);
}

int CKombValgRec::GetChildListType(CQvRecordList* list) const
{
    return list && list == m_spanChoices ? ST_LIST_PRINT_SPANS : CQvRecord::GetChildListType(list);
}

CQvRecord* CKombValgRec::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    if (list && list == m_spanChoices)
        return new CFeltValgRec;
    return CQvRecord::CreateChild(list, kind, fieldId);
}

void CKombValgRec::AddSpanChoice(int index, int chosen)
{
    if (!m_spanChoices)
        return;
    // An index below 0 or past the last choice appends. With three choices, index 3 goes to the
    // end and index 2 before the last one.
    const POSITION pos = index < 0 || index >= m_spanChoices->GetCount()
                             ? m_spanChoices->AddTail(nullptr)
                             : m_spanChoices->InsertBeforeIndex(index, nullptr);
    // The list was given null instead of a record, so the new record is fetched by its position to
    // set its choice.
    if (pos)
        m_spanChoices->GetRecordAt(pos)->PutBool(chosen, 0);
}

void CKombValgRec::ResetState(bool loading)
{
    CQvRecord::ResetState(loading);
    // Newer files bring their own span choices, which must not be padded here.
    if (loading && GetFileDataVersion() > PR_VERSION_WITHOUT_CHOICES)
        return;
    CTekKjoringRec* run = CTekKjoringRec::Of(this);
    const CQvRecordList* spans = run ? *run->GetChildList(ST_LIST_SPANS) : nullptr;
    const int spanCount = spans ? spans->GetCount() : 0;
    // Only missing choices are added, each as not chosen: five spans and three choices give two
    // more. Choices beyond the span count stay.
    while (m_spanChoices && m_spanChoices->GetCount() < spanCount)
        AddSpanChoice(-1, 0);
}

CQvRecord* CKombValgRec::GetRelatedRecord(int kind, int index)
{
    // The link is resolved by place: index counts in the run record's list of combinations.
    if (kind == KV_COMBINATION)
        return RunListRecordAt(this, ST_LIST_COMBINATIONS, index);
    return CQvRecord::GetRelatedRecord(kind, index);
}

int CKombValgRec::GetFileFormatFlags(int& flags)
{
    return VersionedFormatFlags(GetFileDataVersion(), PR_VERSION_WITHOUT_CHOICES, PR_OLD_FORMAT_FLAGS, flags,
                                [this](int& f) { return CQvRecord::GetFileFormatFlags(f); });
}
