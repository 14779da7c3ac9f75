// Searching, sorting and unique names of a record list.
#include "framework/model/CQvRecordList.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/QvFieldKind.h"
#include "platform/base/MessageBox.h"

#include <algorithm>
#include <climits>
#include <unordered_map>
#include <vector>

// Search.

POSITION CQvRecordList::FindNextPosByInt(int fieldId, int value, POSITION after) const
{
    // The search starts behind after, so handing back the last hit gives the next one, while null
    // starts at the head.
    POSITION pos = after;
    if (pos)
        m_records.GetNext(pos);
    else
        pos = m_records.GetHeadPosition();
    while (pos) {
        const POSITION at = pos;
        if (GetNextRecord(pos)->GetInt(fieldId) == value)
            return at;
    }
    return nullptr;
}

// Tests the record at position itself and leaves position behind the hit, so calls with the same
// variable go from match to match. A null position ends the search instead of starting again at
// the head.
CQvRecord* CQvRecordList::FindNextByInt(int fieldId, int value, POSITION& position) const
{
    while (position) {
        CQvRecord* record = GetNextRecord(position);
        if (record->GetInt(fieldId) == value)
            return record;
    }
    return nullptr;
}

// Here start itself is tested, unlike after in FindNextPosByInt, so a caller going on from a hit
// has to step past it first.
POSITION CQvRecordList::FindPosByText(int fieldId, LPCTSTR text, POSITION start, bool caseSensitive) const
{
    for (POSITION pos = start ? start : m_records.GetHeadPosition(); pos;) {
        const POSITION at = pos;
        const CString fieldText = GetNextRecord(pos)->GetFieldText(fieldId);
        if ((caseSensitive ? fieldText.Compare(text) : fieldText.CompareNoCase(text)) == 0)
            return at;
    }
    return nullptr;
}

POSITION CQvRecordList::FindPosByRecordPtr(int fieldId, const CQvRecord* target, POSITION after) const
{
    POSITION pos = after;
    if (pos)
        m_records.GetNext(pos);
    else
        pos = m_records.GetHeadPosition();
    while (pos) {
        const POSITION at = pos;
        if (GetNextRecord(pos)->GetRecordPtr(fieldId) == target)
            return at;
    }
    return nullptr;
}

CQvRecord* CQvRecordList::FindNextByRecordPtr(int fieldId, const CQvRecord* target, POSITION& position) const
{
    while (position) {
        CQvRecord* record = GetNextRecord(position);
        if (record->GetRecordPtr(fieldId) == target)
            return record;
    }
    return nullptr;
}

// Sorting.

namespace {

// Keeps a difference from being cut to int: 0.25 gives 1, where a plain conversion would give 0
// and make the values equal.
template <class T>
int Sign(T difference)
{
    return difference > 0 ? 1 : (difference < 0 ? -1 : 0); // a NaN difference counts as equal
}

} // namespace

// The type of a's field alone picks the comparison and b is read the same way, so both records
// need the same type under fieldId. A negative result puts a first.
int CQvRecordList::CompareByField(const CQvRecord* a, const CQvRecord* b, int fieldId)
{
    return VisitFieldType(a->GetFieldType(fieldId), [&]<class Kind>(Kind) -> int {
        if constexpr (QvWholeKind<Kind>) {
            // Compared rather than subtracted, as INT_MIN minus 1 would overflow.
            const int x = a->GetInt(fieldId);
            const int y = b->GetInt(fieldId);
            return x > y ? 1 : (x < y ? -1 : 0);
        } else if constexpr (QvRealKind<Kind>) {
            using T = typename Kind::Type;
            return Sign(a->GetNumber<T>(fieldId) - b->GetNumber<T>(fieldId));
        } else if constexpr (std::same_as<Kind, QvStringKind>) {
            return Sign(a->GetString(fieldId).Compare(b->GetString(fieldId)));
        } else if constexpr (std::same_as<Kind, QvTimeKind>) {
            return Sign(a->GetTime(fieldId).GetTime() - b->GetTime(fieldId).GetTime());
        } else if constexpr (std::same_as<Kind, QvPtrKind>) {
            // Different targets are ordered by their places in their own lists, so two targets at
            // index 2 of two lists compare as equal.
            const CQvRecord* x = a->GetRecordPtr(fieldId);
            const CQvRecord* y = b->GetRecordPtr(fieldId);
            if (x == y)
                return 0;
            if (!x)
                return -1;
            if (!y)
                return 1;
            return Sign(x->GetIndexInList() - y->GetIndexInList());
        } else {
            return 0;
        }
    });
}

namespace {

// Whether two records hold the same value (pointers: the same record, found
// without looking for its place).
bool IsEqualInField(const CQvRecord* a, const CQvRecord* b, int fieldId)
{
    // Different targets still go to the comparison, because those at the same index of different
    // lists are equal to the sort, and the runs in SortByFields must match it.
    if (a->GetFieldType(fieldId) == QV_TYPE_PTR && b->GetFieldType(fieldId) == QV_TYPE_PTR)
        return a->GetRecordPtr(fieldId) == b->GetRecordPtr(fieldId) ||
               CQvRecordList::CompareByField(a, b, fieldId) == 0;
    return CQvRecordList::CompareByField(a, b, fieldId) == 0;
}

} // namespace

// Sorts count records from first on, or up to the tail if that comes sooner. The layouts are not
// reloaded here; the callers do it once after the last run.
void CQvRecordList::SortRun(int fieldId, bool ascending, POSITION first, int count)
{
    std::vector<CQvRecord*> scratch;
    POSITION pos = first;
    for (int i = 0; i < count && pos; ++i)
        scratch.push_back(GetNextRecord(pos));
    if (scratch.empty())
        return;
    // Records that point to others go by the places of those in their
    // lists, each place found once: finding it walks its list.
    std::unordered_map<const CQvRecord*, int> places;
    const auto placeOf = [&](const CQvRecord* record) {
        const CQvRecord* target = record->GetRecordPtr(fieldId);
        if (!target)
            return INT_MIN; // no record goes first
        // A new target goes in with 0 as a placeholder, and only then is its index looked up. The
        // list is not written until the sort is over, so the places hold even for targets in this
        // same list.
        const auto [it, added] = places.try_emplace(target, 0);
        if (added)
            it->second = target->GetIndexInList();
        return it->second;
    };
    const bool pointers = scratch.front()->GetFieldType(fieldId) == QV_TYPE_PTR;
    const auto compare = [&](const CQvRecord* a, const CQvRecord* b) {
        if (!pointers)
            return CompareByField(a, b, fieldId);
        const int x = placeOf(a);
        const int y = placeOf(b);
        return x > y ? 1 : (x < y ? -1 : 0);
    };
    // Stable: records equal in the field keep their order.
    std::stable_sort(scratch.begin(), scratch.end(), [&](const CQvRecord* a, const CQvRecord* b) {
        // Descending turns the test round instead of reversing the result, so ties give false
        // either way and keep their order.
        return ascending ? compare(a, b) < 0 : compare(a, b) > 0;
    });
    // The records go back into the same nodes: positions and the cache stay.
    pos = first;
    for (CQvRecord* record : scratch) {
        m_records.SetAt(pos, record);
        m_records.GetNext(pos);
    }
    ++m_nChanges;
}

void CQvRecordList::ReloadLayouts()
{
    const CObList* bindings = GetSpreadBindings();
    if (!bindings)
        return;
    std::vector<CQvSpreadInfo*> layouts;
    for (POSITION pos = bindings->GetHeadPosition(); pos;)
        layouts.push_back(static_cast<CQvSpreadInfo*>(bindings->GetNext(pos)));
    for (CQvSpreadInfo* layout : layouts)
        layout->ReloadRows();
}

void CQvRecordList::SortByField(int fieldId, bool ascending)
{
    SortRun(fieldId, ascending, m_records.GetHeadPosition(), GetCount());
    ReloadLayouts();
}

// Sorts the whole list by the first key, then by each further key inside the runs that the earlier
// keys left equal. With both keys ascending, (2,b) (1,b) (2,a) becomes (1,b) (2,b) (2,a) and then
// (1,b) (2,a) (2,b).
void CQvRecordList::SortByFields(const CWordArray& fieldIds, const CByteArray& ascending)
{
    if (fieldIds.GetSize() == 0)
        return;
    // A key without an entry in ascending sorts upwards.
    const auto isAscending = [&](int key) { return key < ascending.GetSize() ? ascending[key] != 0 : true; };
    SortRun(fieldIds[0], isAscending(0), m_records.GetHeadPosition(), GetCount());
    for (int key = 1; key < fieldIds.GetSize(); ++key) {
        // Each run of records equal in every earlier key is sorted by this key.
        POSITION runStart = m_records.GetHeadPosition();
        while (runStart) {
            const CQvRecord* first = GetRecordAt(runStart);
            int runLength = 0;
            POSITION pos = runStart;
            // The first record is compared with itself too, so a run has at least one record and
            // the outer loop moves on.
            while (pos) {
                const CQvRecord* record = GetRecordAt(pos);
                bool equal = true;
                for (int earlier = 0; earlier < key && equal; ++earlier)
                    equal = IsEqualInField(first, record, fieldIds[earlier]);
                if (!equal)
                    break;
                ++runLength;
                m_records.GetNext(pos);
            }
            if (runLength > 1)
                SortRun(fieldIds[key], isAscending(key), runStart, runLength);
            // SortRun changes what the nodes hold, not the nodes, so pos still marks the start of
            // the next run.
            runStart = pos;
        }
    }
    ReloadLayouts();
}

// Unique names.

bool CQvRecordList::IsNameUnique(const CQvRecord* record, int fieldId, LPCTSTR text) const
{
    for (POSITION pos = m_records.GetHeadPosition(); pos;) {
        const CQvRecord* other = GetNextRecord(pos);
        // The record itself is skipped by address, so it may keep its own name. Case counts:
        // "Axis" and "axis" are different names.
        if (other != record && other->GetFieldText(fieldId).Compare(text) == 0) {
            AfxMessageBox(IDS_QV_NAME_IN_USE, MB_OK);
            return false;
        }
    }
    return true;
}
