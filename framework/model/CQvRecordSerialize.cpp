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

namespace {

// The record's child lists in their order, as they are before the first is
// read (reading one may change the record's lists). Kept apart from the
// record's own reading, which nests once per linked record: its frame stays
// small, and a record of a few lists takes them without a heap block.
[[gnu::noinline]] void LoadChildLists(CArchive& ar, CQvRecord* record, const CObList* childLists)
{
    const int flags = record->RequireFileFormatFlags();
    constexpr int kFewLists = 8;
    CQvRecordList* few[kFewLists];
    std::vector<CQvRecordList*> many;
    CQvRecordList** lists = few;
    if (childLists->GetCount() > kFewLists) {
        many.resize(static_cast<std::size_t>(childLists->GetCount()));
        lists = many.data();
    }
    int count = 0;
    for (POSITION pos = childLists->GetHeadPosition(); pos;)
        lists[count++] = static_cast<CQvRecordList*>(childLists->GetNext(pos));
    for (int i = 0; i < count; ++i) {
        if (flags != 0 && !record->IsMemberInFile(lists[i]))
            continue;
        lists[i]->Serialize(ar);
    }
}

} // namespace

void CQvRecord::Load(CArchive& ar)
{
    m_pDocument = RecordDocumentOf(ar);
    if (m_bNeedsInit)
        Initialize();
    GetRecordInfo()->LoadFields(ar, this);
    LoadBackReferences(ar);
    if (m_pChildLists)
        LoadChildLists(ar, this, m_pChildLists);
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
        for (const CQvRecordInfo::PtrField& field : m_pRecordInfo->GetPtrFields()) {
            CQvRecordPtr* ptr = PtrMember(field);
            ptr->m_pTarget = nullptr;
            ptr->m_pOwner = nullptr;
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
