// The record in the document file: CQvRecord::Serialize.
#include "framework/model/CQvRecord.h"

#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvRecordRef.h"
#include "framework/model/CQvRecordDocument.h"
#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/CList.h"
#include "platform/base/ScopeGuard.h"

#include <utility>
#include <vector>

void CQvRecord::Serialize(CArchive& ar)
{
    CQvDataSource::Serialize(ar);
    if (ar.IsStoring()) {
        GetRecordInfo()->StoreFields(ar, this);
        StoreBackReferences(ar);
        if (m_pChildLists) {
            for (POSITION pos = m_pChildLists->GetHeadPosition(); pos;)
                static_cast<CQvRecordList*>(m_pChildLists->GetNext(pos))->Serialize(ar);
        }
        return;
    }
    const OnFailure forget([this] { ForgetLinks(); });
    Load(ar);
}

namespace {

// Takes the entries out of the list for the life of the object and puts
// them back at their places (ascending) afterwards.
class EntriesSetAside {
public:
    EntriesSetAside(CObList& list, std::vector<std::pair<int, CObject*>> entries)
        : m_list(list), m_entries(std::move(entries))
    {
        for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
            m_list.RemoveAt(m_list.FindIndex(it->first));
    }
    ~EntriesSetAside()
    {
        for (const auto& [place, entry] : m_entries) {
            const POSITION before = m_list.FindIndex(place);
            if (before)
                m_list.InsertBefore(before, entry);
            else
                m_list.AddTail(entry);
        }
    }
    EntriesSetAside(const EntriesSetAside&) = delete;
    EntriesSetAside& operator=(const EntriesSetAside&) = delete;

private:
    CObList& m_list;
    std::vector<std::pair<int, CObject*>> m_entries;
};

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

void CQvRecord::StoreBackReferences(CArchive& ar)
{
    // A referrer that no longer hangs in the record's tree (a record that an
    // undo step holds, removed or replaced) is no part of the document: its
    // reference, which would write it, is left out.
    std::vector<std::pair<int, CObject*>> outside;
    if (m_pBackRefs) {
        const CObject* top = GetTreeTop();
        const CQvRecordList* heldList = nullptr;
        int place = 0;
        for (POSITION pos = m_pBackRefs->GetHeadPosition(); pos; ++place) {
            CObject* entry = m_pBackRefs->GetNext(pos);
            if (!IsHeldReferrer(static_cast<const CQvRecordRef*>(entry)->m_pRecord, top, heldList))
                outside.emplace_back(place, entry);
        }
    }
    if (outside.empty()) {
        ar.WriteObject(m_pBackRefs);
        return;
    }
    if (static_cast<int>(outside.size()) == m_pBackRefs->GetCount()) {
        ar.WriteObject(nullptr);
        return;
    }
    DropBackRefIndex(); // its positions change
    const EntriesSetAside aside(*m_pBackRefs, std::move(outside));
    ar.WriteObject(m_pBackRefs);
}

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
