#include "framework/model/CQvRecordTree.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvRecordRef.h"
#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/CList.h"
#include "platform/base/ScopeGuard.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace {

// A set of objects by address, in one block: a reading that failed puts
// every object it made in such a set, and a set that allocates per entry
// costs more than reading the file.
//
// The slots of the last set stay for the next one: reading one document
// after another would otherwise have the system supply every page of them
// again, which costs more than filling them.
class ObjectSet {
public:
    explicit ObjectSet(std::size_t expected) : m_slots(std::move(KeptSlots()))
    {
        std::size_t capacity = 16;
        while (capacity * 3 < 4 * expected)
            capacity *= 2;
        m_slots.assign(capacity, nullptr);
    }
    ~ObjectSet() { KeptSlots() = std::move(m_slots); }
    ObjectSet(const ObjectSet&) = delete;
    ObjectSet& operator=(const ObjectSet&) = delete;

    // False when the object was in the set already.
    bool insert(const CObject* object)
    {
        if (!object)
            return InsertNull();
        if (4 * (m_count + 1) > 3 * m_slots.size())
            Grow();
        const CObject*& slot = SlotOf(object);
        if (slot == object)
            return false;
        slot = object;
        ++m_count;
        return true;
    }

    bool contains(const CObject* object) const
    {
        return object ? SlotOf(object) == object : m_hasNull;
    }

private:
    bool InsertNull()
    {
        const bool first = !m_hasNull;
        m_hasNull = true;
        return first;
    }

    std::size_t Home(const CObject* object) const
    {
        const auto address = reinterpret_cast<std::uintptr_t>(object);
        return static_cast<std::size_t>((address >> 4) * 0x9E3779B97F4A7C15ull >> 20) & (m_slots.size() - 1);
    }

    // The object's slot, or the empty slot where it would go.
    const CObject*& SlotOf(const CObject* object)
    {
        std::size_t at = Home(object);
        while (m_slots[at] && m_slots[at] != object)
            at = (at + 1) & (m_slots.size() - 1);
        return m_slots[at];
    }
    const CObject* SlotOf(const CObject* object) const { return const_cast<ObjectSet*>(this)->SlotOf(object); }

    static std::vector<const CObject*>& KeptSlots()
    {
        thread_local std::vector<const CObject*> kept;
        return kept;
    }

    void Grow()
    {
        std::vector<const CObject*> old(m_slots.size() * 2, nullptr);
        old.swap(m_slots);
        for (const CObject* object : old) {
            if (object)
                SlotOf(object) = object;
        }
    }

    std::vector<const CObject*> m_slots;
    std::size_t m_count = 0;
    bool m_hasNull = false;
};

// A vector whose memory stays with the thread for the next check: reading
// one large document after another would otherwise have the system supply
// every page of it again. A check nested in another finds the memory taken
// and starts without. Each use (Slot) keeps its own.
template <class T, int Slot>
class KeptVector {
public:
    KeptVector() : items(std::move(Kept())) { items.clear(); }
    ~KeptVector()
    {
        items.clear();
        Kept() = std::move(items);
    }
    KeptVector(const KeptVector&) = delete;
    KeptVector& operator=(const KeptVector&) = delete;

    std::vector<T> items;

private:
    static std::vector<T>& Kept()
    {
        thread_local std::vector<T> kept;
        return kept;
    }
};

enum KeptSlot { kLoaded, kOrder, kPending, kOutside };

// A record the walk has found and not yet come to, with the list it was
// found in (none for the root).
struct PendingRecord {
    CQvRecord* record;
    const CQvRecordList* list;
};

} // namespace

void CQvRecordTree::Load(CArchive& ar, CQvRecord* root)
{
    const OnFailure discard([&] {
        KeptVector<CObject*, kLoaded> loaded;
        ar.GetLoadedObjects(loaded.items);
        Discard(loaded.items, root);
    });
    root->Serialize(ar);
    Settle(ar, root);
}

unsigned CQvRecordTree::NewCheckNumber()
{
    static std::atomic<unsigned> last{0};
    unsigned check = 0;
    while (check == 0)
        check = ++last;
    return check;
}

namespace {

// Sets the mark to the check's number; false when it had it already.
bool MarkOnce(unsigned& mark, unsigned check)
{
    if (mark == check)
        return false;
    mark = check;
    return true;
}

} // namespace

bool CQvRecordTree::Mark(CQvRecord* record, unsigned check)
{
    return MarkOnce(record->m_nTreeMark, check);
}

bool CQvRecordTree::Mark(CObList* refs, unsigned check)
{
    return MarkOnce(refs->m_nWalkMark, check);
}

bool CQvRecordTree::Mark(CQvRecordRef* ref, unsigned check)
{
    return MarkOnce(ref->m_nTreeMark, check);
}

bool CQvRecordTree::IsReached(const CQvRecord* record, unsigned check)
{
    return record && record->m_nTreeMark == check;
}

CQvRecordTree::Made CQvRecordTree::KindOf(const CRuntimeClass* cls)
{
    if (cls == RUNTIME_CLASS(CQvRecordRef))
        return Made::Ref;
    if (cls->IsDerivedFrom(RUNTIME_CLASS(CQvRecord)))
        return Made::Record;
    if (cls->IsDerivedFrom(RUNTIME_CLASS(CQvRecordRef)))
        return Made::Ref;
    if (cls->IsDerivedFrom(RUNTIME_CLASS(CObList)))
        return Made::Refs;
    return Made::Other;
}

bool CQvRecordTree::IsInTree(const CObject* object, Made kind, unsigned check)
{
    switch (kind) {
    case Made::Ref:
        return static_cast<const CQvRecordRef*>(object)->m_nTreeMark == check;
    case Made::Record:
        return static_cast<const CQvRecord*>(object)->m_nTreeMark == check;
    case Made::Refs:
        return static_cast<const CObList*>(object)->m_nWalkMark == check;
    case Made::Other:
        break;
    }
    return false;
}

void CQvRecordTree::FindOutside(const CArchive& ar, unsigned check, std::vector<CObject*>& outside)
{
    // The kinds of the classes met, each asked once: the reader makes tens
    // of thousands of objects of a handful of classes, and the kind of a
    // class takes a walk up its bases. Each class has its place in the table
    // by its address; one that finds its place taken is asked again.
    constexpr std::size_t kKept = 16;
    const CRuntimeClass* classes[kKept] = {};
    Made kinds[kKept] = {};
    ar.ForEachLoadedObject([&](CObject* object, const CRuntimeClass* cls) {
        const std::size_t at = reinterpret_cast<std::uintptr_t>(cls) / sizeof(CRuntimeClass) % kKept;
        if (classes[at] != cls) {
            classes[at] = cls;
            kinds[at] = KindOf(cls);
        }
        if (!IsInTree(object, kinds[at], check))
            outside.push_back(object);
    });
}

// Anything met twice is a damaged file: a record in two lists or in a list
// of its own descendant, a back-reference list held by two records, an
// entry in two lists or twice in one.
//
// A record is checked against the list it was found in when the walk comes
// to it, not when its list is gone through: a large model's records are then
// each fetched from memory once, while the record is at hand. Each pointer
// of a record reached gets its own record and field here; its target is
// looked at once the whole tree is known.
std::size_t CQvRecordTree::Walk(CQvRecord* root, unsigned check, std::vector<CQvRecord*>& order)
{
    std::size_t withTarget = 0;
    const auto claimPointers = [&withTarget](CQvRecord* record) {
        for (const CQvRecordInfo::PtrField& field : record->GetRecordInfo()->GetPtrFields()) {
            CQvRecordPtr* ptr = record->PtrMember(field);
            ptr->m_pOwner = record;
            ptr->m_nFieldId = field.id;
            if (ptr->m_pTarget)
                ++withTarget;
        }
    };
    KeptVector<PendingRecord, kPending> kept;
    std::vector<PendingRecord>& pending = kept.items;
    pending.push_back({root, nullptr});
    while (!pending.empty()) {
        const PendingRecord next = pending.back();
        pending.pop_back();
        CQvRecord* record = next.record;
        const bool inItsList = !next.list || record->GetOwnerList() == next.list;
        if (!inItsList || !Mark(record, check))
            AfxThrowArchiveException(CArchiveException::badIndex);
        order.push_back(record);
        claimPointers(record);
        if (CObList* refs = record->m_pBackRefs) {
            if (!Mark(refs, check))
                AfxThrowArchiveException(CArchiveException::badIndex);
            // The reader lets only entries into a back-reference list.
            for (POSITION pos = refs->GetHeadPosition(); pos;) {
                if (!Mark(static_cast<CQvRecordRef*>(refs->GetNext(pos)), check))
                    AfxThrowArchiveException(CArchiveException::badIndex);
            }
        }
        const CObList* lists = record->GetChildLists();
        if (!lists)
            continue;
        for (POSITION pos = lists->GetHeadPosition(); pos;) {
            const auto* list = static_cast<const CQvRecordList*>(lists->GetNext(pos));
            for (POSITION at = list->GetHeadPosition(); at;)
                pending.push_back({list->GetNextRecord(at), list});
        }
    }
    return withTarget;
}

void CQvRecordTree::Settle(const CArchive& ar, CQvRecord* root)
{
    const unsigned check = NewCheckNumber();
    KeptVector<CQvRecord*, kOrder> keptOrder;
    std::vector<CQvRecord*>& order = keptOrder.items;
    const std::size_t withTarget = Walk(root, check, order);
    // What the file holds outside the tree, found before anything of the
    // tree is freed below.
    KeptVector<CObject*, kOutside> keptOutside;
    std::vector<CObject*>& outside = keptOutside.items;
    FindOutside(ar, check, outside);

    // Back-references: those a pointer of the tree matches, once each. The
    // walk gave the pointers their own record and field; a pointer named by
    // its own field is marked once its entry is met (it has one target, so
    // only that target's list meets it). An entry naming a pointer by
    // another field id is looked up among the pairs seen (a short list is
    // searched, a long one kept in a set). A target outside the tree is
    // never the record listing them.
    using Referrer = std::pair<const CQvRecord*, WORD>;
    constexpr int kShortList = 16;
    std::vector<Referrer> seenFew;
    std::set<Referrer> seenMany;
    // Entries taken out of their lists are freed last, when nothing more is
    // allocated: should memory run out before, the reading's clean-up frees
    // them with the rest of what it read.
    std::vector<CQvRecordRef*> dropped;
    std::size_t listed = 0; // pointers marked as listed
    for (CQvRecord* record : order) {
        CObList* refs = record->m_pBackRefs;
        if (!refs)
            continue;
        record->DropBackRefIndex();
        const bool shortList = refs->GetCount() <= kShortList;
        seenFew.clear();
        seenMany.clear();
        const auto firstTime = [&](const Referrer& referrer) {
            if (!shortList)
                return seenMany.insert(referrer).second;
            if (std::find(seenFew.begin(), seenFew.end(), referrer) != seenFew.end())
                return false;
            seenFew.push_back(referrer);
            return true;
        };
        for (POSITION pos = refs->GetHeadPosition(); pos;) {
            const POSITION at = pos;
            auto* ref = static_cast<CQvRecordRef*>(refs->GetNext(pos));
            CQvRecordPtr* ptr =
                IsReached(ref->m_pRecord, check) ? ref->m_pRecord->PtrMember(ref->m_wFieldId) : nullptr;
            if (ptr && ptr->m_pTarget == record) {
                if (ptr->m_nFieldId == ref->m_wFieldId) {
                    if (ptr->m_nTreeMark != check) {
                        ptr->m_nTreeMark = check; // the pointer's field has its back-reference
                        ++listed;
                        continue;
                    }
                } else if (firstTime({ref->m_pRecord, ref->m_wFieldId})) {
                    continue;
                }
            }
            dropped.push_back(ref);
            refs->RemoveAt(at);
        }
    }
    // Pointers keep only targets of the tree, and one whose target does not
    // list it gets its back-reference. One marked above for its own field
    // points into the tree and is listed: its target is not looked at again.
    // For any other the target's list is searched. When every pointer with
    // a target was marked (a sound file), there is nothing to do: each
    // marked pointer stands for one field of its own, so as many marks as
    // fields with a target leave none of them unmarked.
    if (listed != withTarget) {
        for (CQvRecord* record : order) {
            for (const CQvRecordInfo::PtrField& field : record->GetRecordInfo()->GetPtrFields()) {
                CQvRecordPtr* ptr = record->PtrMember(field);
                if (ptr->m_nTreeMark == check && ptr->m_nFieldId == field.id)
                    continue;
                if (ptr->m_pTarget && !IsReached(ptr->m_pTarget, check))
                    ptr->m_pTarget = nullptr;
                if (ptr->m_pTarget && !ptr->m_pTarget->FindReference(record, field.id))
                    ptr->m_pTarget->AddReference(record, field.id);
            }
        }
    }
    // What the file holds outside the tree goes, and the entries dropped.
    for (CObject* object : outside)
        Forget(object);
    for (CObject* object : outside)
        delete object;
    for (CQvRecordRef* ref : dropped)
        delete ref;
}

void CQvRecordTree::Discard(const std::vector<CObject*>& loaded, CQvRecord* root)
{
    ObjectSet made(loaded.size());
    for (const CObject* object : loaded)
        made.insert(object);
    // Back-references that the check of the links gave records of the file
    // (entries, and a list where the file gave none) go with them.
    for (CObject* object : loaded) {
        auto* record = DynamicDowncast<CQvRecord>(object);
        CObList* refs = record ? record->m_pBackRefs : nullptr;
        if (!refs)
            continue;
        for (POSITION pos = refs->GetHeadPosition(); pos;) {
            CObject* ref = refs->GetNext(pos);
            if (!made.contains(ref))
                delete ref;
        }
        if (!made.contains(refs)) {
            record->DropBackRefIndex();
            delete refs;
            record->m_pBackRefs = nullptr;
        }
    }
    for (CObject* object : loaded)
        Forget(object);
    // The root stays; what it took from the file goes.
    if (const CQvRecordInfo* info = root->m_pRecordInfo) {
        const CWordArray& ids = info->GetPtrFieldIds();
        for (int i = 0; i < ids.GetSize(); ++i) {
            CQvRecordPtr* ptr = root->PtrMember(ids[i]);
            if (ptr && made.contains(ptr->m_pTarget))
                ptr->m_pTarget = nullptr;
        }
    }
    if (made.contains(root->m_pBackRefs)) {
        root->DropBackRefIndex();
        root->m_pBackRefs = nullptr;
    }
    if (const CObList* lists = root->GetChildLists()) {
        for (POSITION pos = lists->GetHeadPosition(); pos;) {
            auto* list = static_cast<CQvRecordList*>(lists->GetNext(pos));
            for (POSITION at = list->m_records.GetHeadPosition(); at;) {
                const POSITION here = at;
                if (made.contains(list->m_records.GetNext(at)))
                    list->m_records.RemoveAt(here);
            }
            ++list->m_nChanges;
            list->m_posCache = nullptr;
            list->m_nCacheIndex = 0;
        }
    }
    for (CObject* object : loaded)
        delete object;
}

void CQvRecordTree::Forget(CObject* object)
{
    if (auto* record = DynamicDowncast<CQvRecord>(object)) {
        record->ForgetLinks();
    } else if (auto* list = DynamicDowncast<CQvRecordList>(object)) {
        list->ForgetRecords();
    } else if (auto* ptr = DynamicDowncast<CQvRecordPtr>(object)) {
        ptr->m_pTarget = nullptr;
        ptr->m_pOwner = nullptr;
    } else if (auto* refs = DynamicDowncast<CObList>(object)) {
        refs->RemoveAll();
    }
}
