#include "statics/model/StaticsLinks.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvRecordRef.h"
#include "statics/model/CTekKjoringRec.h"

CQvRecord* RunListRecordAt(const CQvDataSource* source, int typeId, int index)
{
    CTekKjoringRec* run = CTekKjoringRec::Of(source);
    if (!run || index < 0)
        return nullptr;
    CQvRecordList* list = *run->GetChildList(typeId);
    return list ? list->GetAt(index) : nullptr;
}

namespace {

// Owner lists up to this long are asked where the target stands.
constexpr int kShortList = 256;

} // namespace

LinkTarget LinkTargetOf(const CQvRecord* target)
{
    // The result lists keep a record per load case or combination in the
    // order of their lists, so the record is looked for first where the
    // target stands in its own list.
    const CQvRecordList* owner = target ? target->GetOwnerList() : nullptr;
    if (!owner || owner->GetCount() > kShortList)
        return {target, -1};
    return {target, owner->IndexOf(target)};
}

namespace {

// The record of the list linked to the target, found through the target's
// back-references: the record model keeps them on every store of a
// pointer, so the cost is that of the target's referrers, not of the list.
// Two records of the list linked to the target answer the first in list
// order, as a walk would.
CQvRecord* FindLinkedByReferrers(const CQvRecordList* list, const CQvRecord* target)
{
    CQvRecord* found = nullptr;
    const CObList* refs = target->GetBackReferences();
    for (POSITION pos = refs ? refs->GetHeadPosition() : nullptr; pos;) {
        const auto* ref = static_cast<const CQvRecordRef*>(refs->GetNext(pos));
        CQvRecord* referrer = ref->m_pRecord;
        if (ref->m_wFieldId != 0 || !referrer || referrer == found || referrer->GetOwnerList() != list ||
            referrer->PeekRecordPtr(0) != target)
            continue;
        if (!found || list->IndexOf(referrer) < list->IndexOf(found))
            found = referrer;
    }
    return found;
}

} // namespace

CQvRecord* FindLinkedRecord(const CQvRecordList* list, const CQvRecord* target)
{
    return target ? FindLinkedRecord(list, LinkTargetOf(target)) : nullptr;
}

CQvRecord* FindLinkedRecord(const CQvRecordList* list, const LinkTarget& linkTarget)
{
    const CQvRecord* target = linkTarget.record;
    if (!list || !target)
        return nullptr;
    const int index = linkTarget.index;
    if (index >= 0) {
        CQvRecord* candidate = list->GetAt(index);
        if (candidate && candidate->GetRecordPtr(0) == target)
            return candidate;
    }
    // The shorter way: a target that more records point to than the list
    // holds (a load case or a combination with a result at every station of
    // a long beam) is looked for in the list.
    const CObList* refs = target->GetBackReferences();
    if (!refs || refs->GetCount() <= list->GetCount()) {
        if (CQvRecord* found = FindLinkedByReferrers(list, target))
            return found;
    }
    // A pointer still held as an index (read from a file or the clipboard)
    // is no back-reference yet: the walk resolves it.
    POSITION pos = list->GetHeadPosition();
    return list->FindNextByRecordPtr(0, target, pos);
}

CQvRecord* AddLinkedRecord(CQvRecordList* list, CQvRecord* target, int index)
{
    if (!list)
        return nullptr;
    const POSITION pos = index < 0 || index >= list->GetCount() ? list->AddTail(nullptr)
                                                                 : list->InsertBeforeIndex(index, nullptr);
    if (!pos)
        return nullptr;
    CQvRecord* record = list->GetRecordAt(pos);
    record->PutRecordPtr(target, 0);
    return record;
}

bool RemoveLinkedRecord(CQvRecordList* list, const CQvRecord* target, int index)
{
    if (!list)
        return false;
    if (index >= 0) {
        if (index >= list->GetCount())
            return false;
        list->RemoveAtIndex(index);
        return true;
    }
    if (!target)
        return false;
    POSITION pos = list->FindPosByRecordPtr(0, target, nullptr);
    if (!pos)
        return false;
    list->Remove(pos);
    return true;
}
