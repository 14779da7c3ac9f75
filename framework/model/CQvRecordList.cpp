/*
 * Links, unlinks, swaps, looks up and stores the records of one list. The public insertion calls
 * work out a node and an index and end in Insert; the removal calls end in RemoveRecordAt, which
 * leaves telling the layouts to its callers. Lookups by index, position or record share one cached
 * pair, m_posCache and m_nCacheIndex, and move it even though they are const, so code that links
 * or unlinks a node must keep both halves in step. Reading from an archive bypasses the insertion
 * path and links the records directly.
 */
#include "framework/model/CQvRecordList.h"

#include "framework/model/CQvNotifications.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/CQvUndoItem.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/QvChangeFlags.h"
#include "framework/model/QvWindowMessages.h"
#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/ScopeGuard.h"

#include <algorithm>
#include <vector>

// VERSIONABLE_SCHEMA lets objects stored under another schema number reach Serialize instead of
// being rejected by the archive, so Serialize has to tell the formats apart itself.
IMPLEMENT_SERIAL(CQvRecordList, CQvDataSource, 510 | VERSIONABLE_SCHEMA)

namespace {

// The layouts bound to a source, taken before they are told anything.
std::vector<CQvSpreadInfo*> BoundLayouts(const CObList* bindings)
{
    // A copy of the pointers, so a layout that binds or unbinds while it is being told does not
    // disturb the caller's loop. The layouts are not owned here, and a source without bindings
    // gives an empty vector.
    std::vector<CQvSpreadInfo*> layouts;
    if (bindings) {
        for (POSITION pos = bindings->GetHeadPosition(); pos;)
            layouts.push_back(static_cast<CQvSpreadInfo*>(bindings->GetNext(pos)));
    }
    return layouts;
}

} // namespace

CQvRecordList::CQvRecordList() = default;

CQvRecordList::~CQvRecordList()
{
    // Set before anything is removed, so that code called during the removals can see that the
    // list is going away. Virtual calls made from a destructor reach this class's hooks, not those
    // of a derived class.
    SetState(QV_SOURCE_DESTROYING);
    RemoveAll(0, nullptr);
    // The list owns its records: those that refused their removal go too.
    while (!m_records.IsEmpty()) {
        auto* record = static_cast<CQvRecord*>(m_records.RemoveHead());
        // The link back to the list is cut before the record closes and is deleted.
        record->SetOwnerList(nullptr);
        record->CloseOnce();
        delete record;
    }
    m_posCache = nullptr;
    DetachSpreadBindings();
    ClearDestinations();
    // Cleared last, because RemoveAll above still passes the owner record to the validation of the
    // parents.
    m_pOwnerRecord = nullptr;
}

CQvRecord* CQvRecordList::GetNextRecord(POSITION& position) const
{
    return static_cast<CQvRecord*>(m_records.GetNext(position));
}

CQvRecord* CQvRecordList::GetRecordAt(POSITION position) const
{
    // Null in gives null out, so AddRecord, GetAt and the index-based insertion can pass on a
    // failed lookup or insertion unchecked.
    return position ? static_cast<CQvRecord*>(m_records.GetAt(position)) : nullptr;
}

void CQvRecordList::SendToViews(UINT message, WPARAM wParam, LPARAM lParam) const
{
    if (m_pDocument)
        m_pDocument->SendToViews(message, wParam, lParam, nullptr);
}

// Insertion.

POSITION CQvRecordList::Insert(CQvRecord* record, Place place, POSITION where, int index, int kind, bool keepValues,
                               UINT flags, CObject* sender)
{
    if (!record)
        record = CreateRecord(-1, -1);
    // Without an owner record CreateRecord makes nothing; the list, its change count and the undo
    // list are then untouched.
    if (!record)
        return nullptr;
    POSITION pos = nullptr;
    // Before and After need a node of this list in where; Head and Tail ignore it.
    switch (place) {
    case Place::Head:
        pos = m_records.AddHead(record);
        break;
    case Place::Tail:
        pos = m_records.AddTail(record);
        break;
    case Place::Before:
        pos = m_records.InsertBefore(where, record);
        break;
    case Place::After:
        pos = m_records.InsertAfter(where, record);
        break;
    }
    ++m_nChanges;
    // The index was worked out before the node was linked and is the row the new record now has:
    // appending to 4 records passes 4. Caching the pair keeps it right after the shift of the
    // later rows and makes the IndexOfPosition call in OnRecordInserted immediate.
    m_posCache = pos;
    m_nCacheIndex = index;

    if (IsRecordingUndo())
        RecordUndo(new CQvUndoInsertRecord(this, index));

    // A record that was in a list before (brought back by undo) keeps its
    // values; a new one is attached and gets its declared initial values.
    if (keepValues && !record->NeedsInitialization()) {
        record->SetOwnerList(this);
        // A document the record already has is left in place.
        if (!record->GetDocument())
            record->SetDocument(m_pDocument);
        const int operation = GetDocumentOperation();
        record->ResetState(operation == QV_DOCOP_OPENING || operation == QV_DOCOP_UNDO_REDO);
    } else {
        record->OnAttached(this);
    }
    // Comes last, since the hook reads the record's class information and tells the layouts about
    // a record that must already be linked and attached.
    OnRecordInserted(record, pos, kind, flags, sender);
    return pos;
}

POSITION CQvRecordList::AddHead(CQvRecord* record, UINT flags, CObject* sender)
{
    return Insert(record, Place::Head, nullptr, 0, CQvRecordRow::kHead, false, flags, sender);
}

POSITION CQvRecordList::AddTail(CQvRecord* record, UINT flags, CObject* sender)
{
    return Insert(record, Place::Tail, nullptr, GetCount(), CQvRecordRow::kAppended, false, flags, sender);
}

POSITION CQvRecordList::InsertBefore(POSITION position, CQvRecord* record, UINT flags, CObject* sender)
{
    if (!position)
        return Insert(record, Place::Head, nullptr, 0, CQvRecordRow::kBefore, false, flags, sender);
    // The index is taken before linking: the new record gets the row of the one at position, which
    // moves down by one.
    return Insert(record, Place::Before, position, IndexOfPosition(position), CQvRecordRow::kBefore, false, flags,
                  sender);
}

POSITION CQvRecordList::InsertAfter(POSITION position, CQvRecord* record, UINT flags, CObject* sender)
{
    if (!position)
        return Insert(record, Place::Tail, nullptr, GetCount(), CQvRecordRow::kAfter, false, flags, sender);
    // One past the row of position: inserting after row 2 makes the new record row 3.
    return Insert(record, Place::After, position, IndexOfPosition(position) + 1, CQvRecordRow::kAfter, false, flags,
                  sender);
}

POSITION CQvRecordList::InsertBeforeIndex(int index, CQvRecord* record, UINT flags, CObject* sender)
{
    // The scope puts the former insertion index back on every way out, so nested index-based
    // operations each see their own.
    CQvInsertIndexScope scope(m_nInsertIndex, index);
    const POSITION at = FindIndex(index);
    if (!at) // no record there: the new one goes at the end
        return Insert(record, Place::Tail, nullptr, GetCount(), CQvRecordRow::kAppended, false, flags, sender);
    return Insert(record, Place::Before, at, index, CQvRecordRow::kBefore, false, flags, sender);
}

POSITION CQvRecordList::InsertAfterIndex(int index, CQvRecord* record, UINT flags, CObject* sender)
{
    CQvInsertIndexScope scope(m_nInsertIndex, index);
    const POSITION at = FindIndex(index);
    if (!at)
        return Insert(record, Place::Tail, nullptr, GetCount(), CQvRecordRow::kAppended, false, flags, sender);
    return Insert(record, Place::After, at, index + 1, CQvRecordRow::kAfter, false, flags, sender);
}

POSITION CQvRecordList::InsertAtIndex(int index, CQvRecord* record, UINT flags, CObject* sender)
{
    CQvInsertIndexScope scope(m_nInsertIndex, index);
    const POSITION at = index >= 0 ? FindIndex(index) : nullptr;
    // Unlike the other insertion calls, this one passes keepValues as true on both paths, so a
    // record that needs no initialization comes back with its values.
    if (!at)
        return Insert(record, Place::Tail, nullptr, GetCount(), CQvRecordRow::kAppended, true, flags, sender);
    return Insert(record, Place::Before, at, index, CQvRecordRow::kBefore, true, flags, sender);
}

void CQvRecordList::OnRecordInserted(CQvRecord* record, POSITION position, int kind, UINT flags, CObject* sender)
{
    OnListChanged(record, true, flags, sender);
    if (GetChangeTracking()) {
        if (const CObList* bindings = GetSpreadBindings()) {
            // One row description serves all the layouts; its index comes from the cache that
            // Insert has just set.
            CQvRecordRow row(record, position, IndexOfPosition(position), kind);
            for (CQvSpreadInfo* layout : BoundLayouts(bindings))
                layout->OnRecordInserted(row);
        }
        CQvSpreadInfo::UpdateTreesForList(m_pDocument, this, 1);
        SendToViews(WM_QV_REFRESHTREE, 1, 0);
    }
    // Stands outside the change-tracking test: the parents are validated even when the layouts and
    // trees are not told.
    if (record->GetRecordInfo()->GetRecordInfoFlags() & QV_INFO_VALIDATE_PARENTS)
        CQvRecord::ValidateUpChain(m_pOwnerRecord, nullptr, flags | QV_CHANGE_CHILD_INSERTED, sender, -1);
}

void CQvRecordList::NotifyAllFields(CQvRecord* record, POSITION position, UINT flags, CObject* sender)
{
    // Every declared field, each once: a class's ids may have gaps, and an
    // observer must never be told of a field the record does not have.
    const int row = IndexOfPosition(position);
    // A field declared more than once is told at its first place: the order 3, 5, 3 notifies 3 and
    // then 5.
    const CWordArray& order = record->GetRecordInfo()->GetDeclarationOrder();
    std::vector<WORD> told;
    for (int i = 0; i < order.GetSize(); ++i) {
        const WORD fieldId = order[i];
        if (std::find(told.begin(), told.end(), fieldId) != told.end())
            continue;
        told.push_back(fieldId);
        record->Notify(record, flags, sender, fieldId, row, 0);
    }
}

void CQvRecordList::OnListChanged(CQvRecord* record, bool, UINT, CObject*)
{
    // With tracking off or no document, the document is neither marked modified nor has its
    // calculation state touched.
    if (!GetChangeTracking() || !m_pDocument)
        return;
    m_pDocument->SetModifiedFlag(true);
    const CQvRecordInfo* info = record->GetRecordInfo();
    // Only a record class with input fields, and without the flag that keeps the state, affects
    // the calculation. The record itself says which state bits survive.
    if (info->GetInputFieldCount() > 0 && !(info->GetRecordInfoFlags() & QV_INFO_KEEPS_CALC_STATE))
        m_pDocument->KeepCalcState(record->GetKeptCalcState(-1));
}

void CQvRecordList::OnAttachedToRecord(bool) {}

CQvRecord* CQvRecordList::CreateRecord(int kind, int fieldId)
{
    return m_pOwnerRecord ? m_pOwnerRecord->CreateChild(this, kind, fieldId) : nullptr;
}

int CQvRecordList::GetKeptCalcState(int) const
{
    // Zero keeps no bits: unless a derived list overrides this, a changed field leaves none of the
    // calculation state valid.
    return 0;
}

// Removal.

bool CQvRecordList::RemoveRecordAt(POSITION position, int index, UINT flags, CObject* sender)
{
    if (!position)
        return false;
    // A negative index means that the caller does not know the row. Any other value is trusted to
    // be the row of position, as the undo item and the cache correction below rely on it.
    if (index < 0)
        index = IndexOfPosition(position);
    CQvRecord* record = GetRecordAt(position);
    // Asked before this method changes anything, so a refusal leaves the node, the cache and the
    // undo list as they were.
    if (!record->CanBeRemoved(index, flags, sender))
        return false;
    // Needs the record's class information, so it runs while the record is still alive and linked.
    OnListChanged(record, false, flags, sender);
    // True only when the undo list took the item; that decides below whether the record is kept or
    // deleted.
    const bool kept = IsRecordingUndo() && RecordUndo(new CQvUndoRemoveRecord(this, record, index));
    record->CloseOnce();
    record->SetOwnerList(nullptr);
    // Read now, because the record may be deleted before the parents are validated.
    const bool askParents = (record->GetRecordInfo()->GetRecordInfoFlags() & QV_INFO_VALIDATE_PARENTS) != 0;

    // The node goes before the record may be deleted, so that nothing told
    // of the deletion finds it in the list.
    const bool wasCached = m_posCache == position;
    m_records.RemoveAt(position);
    ++m_nChanges;
    // Keeps the cached pair valid. If the cached node itself went, the cache returns to the head;
    // if an earlier one went, the cached row moves up: with row 5 cached, removing row 2 leaves 4.
    // Removing a later row changes nothing.
    if (m_records.IsEmpty()) {
        m_posCache = nullptr;
        m_nCacheIndex = 0;
    } else if (wasCached) {
        m_posCache = m_records.GetHeadPosition();
        m_nCacheIndex = 0;
    } else if (index < m_nCacheIndex) {
        --m_nCacheIndex;
    }

    if (kept) {
        // The record lives on in the undo item: its tree descriptors go and
        // nothing in the model points to it any more.
        record->RemoveAllChangeViews(true);
        record->ClearReferrers();
    } else {
        delete record;
    }
    if (askParents)
        CQvRecord::ValidateUpChain(m_pOwnerRecord, nullptr, flags | QV_CHANGE_CHILD_REMOVED, sender, -1);
    return true;
}

void CQvRecordList::Remove(POSITION position, UINT flags, CObject* sender)
{
    if (!position)
        return;
    // Taken before the removal, since afterwards the position no longer belongs to the list and
    // could not be turned into a row.
    const int index = IndexOfPosition(position);
    if (RemoveRecordAt(position, index, flags, sender))
        OnRecordRemoved(index, 1, flags, sender);
}

void CQvRecordList::RemoveAtIndex(int index, UINT flags, CObject* sender)
{
    CQvInsertIndexScope scope(m_nInsertIndex, index);
    if (const POSITION position = FindIndex(index))
        Remove(position, flags, sender);
}

void CQvRecordList::RemoveAll(UINT flags, CObject* sender)
{
    const int formerCount = GetCount();
    if (formerCount == 0)
        return;
    // A record that refuses its removal is stepped over, so that the loop
    // ends with the refusing records left in the list.
    int kept = 0;
    // Every record still in front of the current one has refused, so kept is also the current row.
    // With A, B, C and B refusing: A goes at row 0, B stays at row 0, C goes at row 1. The
    // position moves on before the removal because the node is gone afterwards.
    for (POSITION pos = m_records.GetHeadPosition(); pos;) {
        const POSITION at = pos;
        m_records.GetNext(pos);
        // Counts the current record and those still to be visited; the flag that more follow is
        // left out for the last one. In the example above the values are 3, 2 and 1.
        const int remaining = GetCount() - kept;
        const UINT removalFlags = remaining >= 2 ? flags | QV_CHANGE_MORE_FOLLOW : flags;
        if (!RemoveRecordAt(at, kept, removalFlags, sender))
            ++kept;
    }
    const int removed = formerCount - GetCount();
    if (removed > 0)
        OnRecordRemoved(0, kept == 0 ? formerCount : removed, flags, sender);
}

void CQvRecordList::RemoveRange(POSITION position, int count, UINT flags, CObject* sender)
{
    if (!position || count <= 0)
        return;
    if (count == 1) {
        Remove(position, flags, sender);
        return;
    }
    const bool fromHead = position == m_records.GetHeadPosition();
    // A range that covers the whole list is the same as removing everything.
    if (fromHead && count >= GetCount()) {
        RemoveAll(flags, sender);
        return;
    }
    const int index = IndexOfPosition(position);
    int kept = 0; // records that refused, stepped over
    POSITION pos = position;
    // Stops at the tail when count reaches past it. The row stays at index while records go and
    // moves by one for each refusal: starting at row 2, if the first record refuses, the next is
    // removed at row 3.
    for (int i = 0; i < count && pos; ++i) {
        const POSITION at = pos;
        m_records.GetNext(pos);
        const UINT removalFlags = i < count - 1 ? flags | QV_CHANGE_MORE_FOLLOW : flags;
        if (!RemoveRecordAt(at, index + kept, removalFlags, sender))
            ++kept;
    }
    if (fromHead)
        OnRecordRemoved(0, count, flags, sender);
    else if (GetSpreadBindings())
        OnRecordRemoved(index, count, flags, sender);
}

void CQvRecordList::RemoveRangeAtIndex(int index, int count, UINT flags, CObject* sender)
{
    CQvInsertIndexScope scope(m_nInsertIndex, index);
    // An index outside the list gives a null position, which RemoveRange ignores.
    RemoveRange(FindIndex(index), count, flags, sender);
}

void CQvRecordList::OnRecordsRemoved(int index, int count, UINT, CObject*)
{
    if (!GetChangeTracking())
        return;
    if (const CObList* bindings = GetSpreadBindings()) {
        // The layouts get the removed rows as one range, after the records have left the list.
        CQvRecordRange range(this, index, count);
        for (CQvSpreadInfo* layout : BoundLayouts(bindings))
            layout->OnRecordsRemoved(range);
    }
    CQvSpreadInfo::UpdateTreesForList(m_pDocument, this, 0);
    SendToViews(WM_QV_REFRESHTREE, 1, 0);
}

// Forwards to the range hook, so an override here sees the same reports before the layouts do.
void CQvRecordList::OnRecordRemoved(int index, int count, UINT flags, CObject* sender)
{
    OnRecordsRemoved(index, count, flags, sender);
}

// Replacement.

bool CQvRecordList::ReplaceRecord(CQvRecord* oldRecord, CQvRecord* newRecord, int newKind, int oldKind, int fieldId)
{
    const POSITION position = m_records.Find(oldRecord);
    // False is also the answer when the old record is not in this list or there is no new one;
    // nothing has changed then.
    if (!position || !newRecord)
        return false;
    oldRecord->SetState(QV_SOURCE_REPLACING);
    newRecord->SetState(QV_SOURCE_REPLACING);
    // The node stays and only its content changes, so positions held elsewhere and the cached
    // index remain valid.
    m_records.SetAt(position, newRecord);
    ++m_nChanges;
    const bool kept =
        IsRecordingUndo() &&
        RecordUndo(new CQvUndoReplaceRecord(this, oldRecord, newRecord, newKind, oldKind, fieldId));
    newRecord->OnAttached(this);
    CQvRecord* slot = newRecord;
    CQvSpreadInfo::ReplaceRecordInViews(m_pDocument, oldRecord, newRecord, &slot);
    const bool undoing = GetDocumentOperation() == QV_DOCOP_UNDO_REDO;
    // The values are copied after OnAttached, which would otherwise put initial values over them.
    // The referrers move before the old record is unlinked below. In undo or redo both steps are
    // skipped and the new record keeps what it holds.
    if (!undoing) {
        newRecord->TakeOverReferrers(oldRecord);
        newRecord->CopyFrom(oldRecord);
    }
    oldRecord->MoveChangeViews(newRecord);
    oldRecord->SetOwnerList(nullptr);
    oldRecord->DetachSpreadBindings();
    oldRecord->ClearDestinations();
    oldRecord->UnlinkAll();
    oldRecord->ClearState(QV_SOURCE_REPLACING);
    newRecord->ClearState(QV_SOURCE_REPLACING);
    // Sent after the replacing state is cleared on both records, so observers meet the new record
    // in its final state.
    NotifyAllFields(newRecord, position, undoing ? QV_CHANGE_UNDO : 0, nullptr);
    return kept;
}

// Access.

int CQvRecordList::IndexOf(const CQvRecord* record) const
{
    // Records are asked for mostly in their order (a file writes the index
    // of every record a pointer holds): at, after or before the cached one.
    if (m_posCache) {
        // A hit on a neighbour moves the cache along, so a walk in order costs one step for each
        // record instead of a search from the head.
        if (m_records.GetAt(m_posCache) == record)
            return m_nCacheIndex;
        POSITION next = m_posCache;
        m_records.GetNext(next);
        if (next && m_records.GetAt(next) == record) {
            m_posCache = next;
            return ++m_nCacheIndex;
        }
        POSITION previous = m_posCache;
        m_records.GetPrev(previous);
        if (previous && m_records.GetAt(previous) == record) {
            m_posCache = previous;
            return --m_nCacheIndex;
        }
    }
    // The last record is found at once: a record just appended is asked
    // for after its hooks looked at the first records of the list.
    const POSITION tail = m_records.GetTailPosition();
    if (tail && m_records.GetAt(tail) == record) {
        m_posCache = tail;
        m_nCacheIndex = GetCount() - 1;
        return m_nCacheIndex;
    }
    // The full search compares record pointers and moves the cache to the match. A record that is
    // not in the list costs a whole walk and leaves the cache alone.
    int index = 0;
    for (POSITION pos = m_records.GetHeadPosition(); pos; ++index) {
        const POSITION at = pos;
        if (m_records.GetNext(pos) == record) {
            m_posCache = at;
            m_nCacheIndex = index;
            return index;
        }
    }
    return -1;
}

int CQvRecordList::IndexOfPosition(POSITION position) const
{
    if (!position)
        return -1;
    // Compares nodes, not records, and needs no walk when the same position was looked up or
    // inserted last.
    if (position == m_posCache)
        return m_nCacheIndex;
    int index = 0;
    for (POSITION pos = m_records.GetHeadPosition(); pos; ++index) {
        if (pos == position) {
            m_posCache = position;
            m_nCacheIndex = index;
            return index;
        }
        m_records.GetNext(pos);
    }
    return -1;
}

POSITION CQvRecordList::FindIndex(int n) const
{
    const int count = GetCount();
    // An empty list ends here for every index, so the code below can count on at least one node.
    if (n < 0 || n >= count)
        return nullptr;
    if (!m_posCache) {
        m_posCache = m_records.GetHeadPosition();
        m_nCacheIndex = 0;
    }
    const int cached = m_nCacheIndex;
    if (n == cached)
        return m_posCache;
    POSITION pos = nullptr;
    // Walks from the nearest of head, tail and cached node. With 100 records and row 40 cached,
    // row 45 is 5 steps on from the cache, row 90 is 9 steps back from the tail, row 30 is 10
    // steps back from the cache, and row 10 is 10 steps from the head.
    if (n > cached) {
        if (n - cached < count - n - 1) {
            pos = m_posCache;
            for (int i = 0; i < n - cached; ++i)
                m_records.GetNext(pos);
        } else {
            pos = m_records.GetTailPosition();
            for (int i = 0; i < count - n - 1; ++i)
                m_records.GetPrev(pos);
        }
    } else if (cached - n < n) {
        pos = m_posCache;
        for (int i = 0; i < cached - n; ++i)
            m_records.GetPrev(pos);
    } else {
        pos = m_records.GetHeadPosition();
        for (int i = 0; i < n; ++i)
            m_records.GetNext(pos);
    }
    m_posCache = pos;
    m_nCacheIndex = n;
    return pos;
}

// Data-source operations of a list.

CQvRecord* CQvRecordList::GetAt(int index) const
{
    return GetRecordAt(FindIndex(index));
}

bool CQvRecordList::CanAdd(int) const
{
    // Insert does not look at the maximum, so a caller that has to respect it asks here first.
    return GetCount() < m_nMaxCount;
}

bool CQvRecordList::CanRemove(int) const
{
    return !m_records.IsEmpty();
}

bool CQvRecordList::CanRemoveAt(int index) const
{
    CQvRecord* record = GetAt(index);
    return record && CanRemoveRecord(record);
}

bool CQvRecordList::CanRemoveRecord(CQvRecord* record) const
{
    // An override of CanRemove gets the record's row; the one in this class looks only at whether
    // the list holds anything.
    return CanRemove(IndexOf(record));
}

CQvRecord* CQvRecordList::InsertAtIndex(int index, bool before, UINT flags, CObject* sender)
{
    // The null record asks for a new one of the default kind. An index outside the list appends
    // it, whichever side was asked for.
    const POSITION pos =
        before ? InsertBeforeIndex(index, nullptr, flags, sender) : InsertAfterIndex(index, nullptr, flags, sender);
    return GetRecordAt(pos);
}

CQvRecord* CQvRecordList::AddRecord(bool atTail, UINT flags, CObject* sender)
{
    return GetRecordAt(atTail ? AddTail(nullptr, flags, sender) : AddHead(nullptr, flags, sender));
}

void CQvRecordList::DeleteAtIndex(int index, UINT flags, CObject* sender)
{
    // The begin and end messages go out as a pair with the same arguments, also when the index
    // finds no record.
    SendToViews(WM_QV_BEGINCHANGE, 1, 8);
    RemoveAtIndex(index, flags, sender);
    SendToViews(WM_QV_ENDCHANGE, 1, 8);
}

void CQvRecordList::DeleteRange(int index, int count, UINT flags, CObject* sender)
{
    SendToViews(WM_QV_BEGINCHANGE, 1, 8);
    RemoveRangeAtIndex(index, count, flags, sender);
    SendToViews(WM_QV_ENDCHANGE, 1, 8);
}

void CQvRecordList::NotifySelection(int first, int count, bool option1, bool option2, bool option3,
                                    CObject* sender)
{
    CQvSelectRange selection(this, first, count, option1, option2, option3);
    for (CQvSpreadInfo* layout : BoundLayouts(GetSpreadBindings())) {
        // The layout that made the selection is not told of it again.
        if (layout != sender)
            layout->OnSelectionChanged(selection);
    }
}

void CQvRecordList::CloseMembers()
{
    // GetNextRecord has moved the position on before the record closes. The records stay linked
    // and owned.
    for (POSITION pos = m_records.GetHeadPosition(); pos;)
        GetNextRecord(pos)->CloseOnce();
}

void CQvRecordList::RemoveChild(CQvDataSource* child)
{
    // A child that is not in this list is ignored; one that is takes the full removal path and may
    // refuse.
    if (POSITION pos = m_records.Find(child))
        Remove(pos, 0, nullptr);
}

CQvDataSource* CQvRecordList::GetOwner() const
{
    return m_pOwnerRecord;
}

// The list in the document file.

void CQvRecordList::Serialize(CArchive& ar)
{
    CQvDataSource::Serialize(ar);
    if (ar.IsStoring()) {
        // The reading branch takes the values in this same order, so both have to change together.
        ar << m_nMaxCount << m_bOwned;
        ar.WriteCount(static_cast<DWORD>(m_records.GetCount()));
        for (POSITION pos = m_records.GetHeadPosition(); pos;)
            ar.WriteObject(m_records.GetNext(pos));
        return;
    }
    // Set up before the first read: when reading fails, the list lets go of the records linked so
    // far without deleting them.
    const OnFailure forget([this] { ForgetRecords(); });
    m_pDocument = RecordDocumentOf(ar);
    const int flags = RequireFileFormatFlags();
    if (flags & QV_FILE_OLDEST_FORMAT) {
        // The oldest format holds both values as shorts, 4 bytes together. Reading them as ints
        // would take 8 and misplace the record count that follows.
        short maxCount = 0, owned = 0;
        ar >> maxCount >> owned;
        m_nMaxCount = maxCount;
    } else {
        int owned = 0;
        ar >> m_nMaxCount >> owned;
    }
    const DWORD count = ar.ReadCount();
    // The 64-bit factor keeps the product from wrapping: a count of 4294967295 asks for 8589934590
    // bytes. A count larger than the data can hold is caught before the loop.
    ar.EnsureLeft(2ull * count); // each record takes at least its tag
    for (DWORD i = 0; i < count; ++i) {
        auto* record = static_cast<CQvRecord*>(ar.ReadObject(RUNTIME_CLASS(CQvRecord)));
        // A record stands in one list, once.
        if (!record || record->GetOwnerList())
            AfxThrowArchiveException(CArchiveException::badIndex);
        // Set at once, so that a second reference to the same record later in the file fails the
        // check above.
        record->SetOwnerList(this);
        m_records.AddTail(record);
        ++m_nChanges;
    }
}

void CQvRecordList::ForgetRecords()
{
    // Empties the nodes only; the records are neither closed nor deleted. The cache is reset with
    // them, as it would otherwise point to a freed node.
    m_records.RemoveAll();
    ++m_nChanges;
    m_posCache = nullptr;
    m_nCacheIndex = 0;
}
