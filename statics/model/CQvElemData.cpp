/*
 * Gives an element its child lists and an optional administrator that takes part in its hooks. The
 * administrator's word counts in different ways: it can answer a field change or make a child in
 * place of the record, it can add flags and declarations, and for stored fields and members both
 * must agree. TakeAdministrator has to run before MakeList if the administrator is to make the
 * lists. Without an administrator the hooks fall back to CQvRecord.
 */
#include "statics/model/CQvElemData.h"

#include "statics/model/CAppAdministrator.h"
#include "statics/model/CTekKjoringRec.h"

IMPLEMENT_SERIAL(CQvElemData, CQvRecord, 510 | VERSIONABLE_SCHEMA)

CQvElemData::~CQvElemData()
{
    // The element owns the administrator that CreateAdministrator made for it.
    delete m_pAdministrator;
}

CTekKjoringRec* CQvElemData::GetRunRecord() const
{
    return CTekKjoringRec::Of(this);
}

void CQvElemData::TakeAdministrator(int typeId)
{
    // The first administrator stays, even if a later call names another type; a call that found no
    // run record can be repeated.
    if (m_pAdministrator)
        return;
    if (CTekKjoringRec* run = GetRunRecord())
        m_pAdministrator = run->CreateAdministrator(typeId);
}

void CQvElemData::Register(int typeId, CQvRecordList* list)
{
    CQvRecordList** slot = GetChildList(typeId);
    // No list made means nothing registered, and the slot keeps what it had.
    if (!list)
        return;
    list->SetOwned(true);
    AddChildList(list);
    *slot = list;
}

void CQvElemData::MakeList(int typeId)
{
    // When the administrator makes no list, the run record's factory is not tried instead.
    if (m_pAdministrator) {
        Register(typeId, m_pAdministrator->CreateList(typeId));
        return;
    }
    MakeFactoryList(typeId);
}

void CQvElemData::MakeFactoryList(int typeId)
{
    CTekKjoringRec* run = GetRunRecord();
    Register(typeId, run ? run->CreateList(typeId) : nullptr);
}

void CQvElemData::FillList(CQvRecordList* list, int count)
{
    // The list only grows: with 2 records and a count of 5 three are added, with a count of 1 none
    // is removed.
    if (!list)
        return;
    while (list->GetCount() < count) {
        // Without this exit the count would never be reached and the loop would not end.
        if (!list->AddTail(nullptr))
            return; // the list makes no records
    }
}

void CQvElemData::CopyListFrom(CQvRecord* other, CQvRecordList* list)
{
    if (!other || !list)
        return;
    CQvRecordList* source = *other->GetChildList(GetChildListType(list));
    // Copying a list onto itself must stop here, since RemoveAll would empty the source before it
    // is read.
    if (!source || source == list)
        return;
    list->RemoveAll();
    for (POSITION pos = source->GetHeadPosition(); pos;) {
        CQvRecord* original = source->GetNextRecord(pos);
        auto* copy = DynamicDowncast<CQvRecord>(original->GetRuntimeClass()->CreateObject());
        // A record whose class makes no CQvRecord is left out, so the copy can be shorter than the
        // source.
        if (!copy)
            continue;
        list->AddTail(copy);
        // The fields come first, then whatever a class copies in its own CopyFrom, such as the
        // matrix of a CQvKEndKreftRec.
        copy->CopyFieldsFrom(original, -1, false);
        copy->CopyFrom(original);
    }
}

void CQvElemData::ResetState(bool loading)
{
    CQvRecord::ResetState(loading);
    if (m_pAdministrator)
        m_pAdministrator->OnInitialize(this, loading);
}

void CQvElemData::OnClose(bool quiet)
{
    // The administrator closes before the record does, the reverse of the order in ResetState.
    if (m_pAdministrator)
        m_pAdministrator->OnClose(this, quiet);
    CQvRecord::OnClose(quiet);
}

void CQvElemData::DefineAdministeredFields(CQvDataExchange& dx)
{
    if (m_pAdministrator)
        m_pAdministrator->DefineFields(this, dx);
}

CQvRecord* CQvElemData::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    if (m_pAdministrator) {
        // A null answer is no refusal; the record then makes the child itself.
        if (CQvRecord* record = m_pAdministrator->CreateChild(GetChildListType(list), kind, fieldId))
            return record;
    }
    return CQvRecord::CreateChild(list, kind, fieldId);
}

int CQvElemData::AskAdministrator(void* value, UINT flags, CObject* sender, int fieldId)
{
    return m_pAdministrator ? m_pAdministrator->OnFieldChanged(this, value, flags, sender, fieldId) : 0;
}

bool CQvElemData::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    // A positive answer accepts the change, a negative one refuses it, and 0 leaves the decision
    // to CQvRecord.
    if (const int answer = AskAdministrator(value, flags, sender, fieldId))
        return answer > 0;
    return CQvRecord::OnChanged(value, flags, sender, fieldId);
}

int CQvElemData::GetFileFormatFlags(int& flags)
{
    const int answer = CQvRecord::GetFileFormatFlags(flags);
    if (!m_pAdministrator)
        return answer;
    // The administrator fills a variable of its own, so it can add flags but cannot clear those
    // the record has set.
    int added = 0;
    const bool accepted = m_pAdministrator->GetFileFormatFlags(this, added);
    flags |= added;
    return answer && accepted ? 1 : 0;
}

bool CQvElemData::IsFieldInFile(int fieldId) const
{
    const bool own = CQvRecord::IsFieldInFile(fieldId);
    // The administrator can hold back a field the record would store but cannot add one; it is not
    // asked once the record has said no.
    return m_pAdministrator ? own && m_pAdministrator->IsFieldInFile(this, fieldId) : own;
}

bool CQvElemData::IsMemberInFile(CObject* member) const
{
    const bool own = CQvRecord::IsMemberInFile(member);
    return m_pAdministrator ? own && m_pAdministrator->IsMemberInFile(this, member) : own;
}

CQvChangeView* CQvElemData::GetChangeView(int index, bool lookupOnly)
{
    CQvChangeView* view = CQvRecord::GetChangeView(index, lookupOnly);
    if (view && m_pAdministrator)
        m_pAdministrator->SetupChangeView(this, view, index, lookupOnly);
    return view;
}

CObject* CQvElemData::CreateTreeNode(CQvChangeView* view)
{
    if (m_pAdministrator) {
        if (CObject* node = m_pAdministrator->CreateTreeNode(this, view))
            return node;
    }
    return CQvRecord::CreateTreeNode(view);
}
