// The record in the document file: CQvRecord::Serialize.
#include "framework/model/CQvRecord.h"

#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvRecordRef.h"
#include "framework/model/CQvRecordDocument.h"
#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/CList.h"

#include <vector>

void CQvRecord::Serialize(CArchive& ar)
{
    CQvDataSource::Serialize(ar);
    if (ar.IsStoring()) {
        GetRecordInfo()->StoreFields(ar, this);
        ar.WriteObject(m_pBackRefs);
        if (m_pChildLists) {
            for (POSITION pos = m_pChildLists->GetHeadPosition(); pos;)
                static_cast<CQvRecordList*>(m_pChildLists->GetNext(pos))->Serialize(ar);
        }
        return;
    }
    try {
        Load(ar);
    } catch (...) {
        ForgetLinks();
        throw;
    }
}

void CQvRecord::Load(CArchive& ar)
{
    m_pDocument = RecordDocumentOf(ar);
    if (m_bNeedsInit)
        Initialize();
    GetRecordInfo()->LoadFields(ar, this);
    LoadBackReferences(ar);
    if (!m_pChildLists)
        return;
    const int flags = RequireFileFormatFlags();
    std::vector<CQvRecordList*> lists;
    for (POSITION pos = m_pChildLists->GetHeadPosition(); pos;)
        lists.push_back(static_cast<CQvRecordList*>(m_pChildLists->GetNext(pos)));
    for (CQvRecordList* list : lists) {
        if (flags != 0 && !IsMemberInFile(list))
            continue;
        list->Serialize(ar);
    }
}

void CQvRecord::LoadBackReferences(CArchive& ar)
{
    auto* refs = static_cast<CObList*>(ar.ReadObject(RUNTIME_CLASS(CObList)));
    if (!refs)
        return;
    for (POSITION pos = refs->GetHeadPosition(); pos;) {
        if (!DynamicDowncast<CQvRecordRef>(refs->GetNext(pos)))
            AfxThrowArchiveException(CArchiveException::badClass);
    }
    if (m_pBackRefs)
        ClearReferrers();
    DropBackRefIndex();
    m_pBackRefs = refs;
}

void CQvRecord::ForgetLinks()
{
    if (m_pRecordInfo) {
        const CWordArray& ids = m_pRecordInfo->GetPtrFieldIds();
        for (int i = 0; i < ids.GetSize(); ++i) {
            if (const CQvColInfo* info = m_pRecordInfo->GetColInfo(ids[i])) {
                auto* ptr = static_cast<CQvRecordPtr*>(FieldAddress(info));
                ptr->m_pTarget = nullptr;
                ptr->m_pOwner = nullptr;
            }
        }
    }
    DropBackRefIndex();
    m_pBackRefs = nullptr;
    m_pOwnerList = nullptr;
    if (m_pChildLists) {
        for (POSITION pos = m_pChildLists->GetHeadPosition(); pos;)
            static_cast<CQvRecordList*>(m_pChildLists->GetNext(pos))->ForgetRecords();
    }
}
