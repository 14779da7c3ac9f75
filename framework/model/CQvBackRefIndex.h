// Where each back-reference of a record stands in its list, by referrer and
// field, so that a record that many others point to (a load case with the
// results of every station, a section geometry with every station) finds
// and drops one of them without walking the list. It stands beside the
// list, which keeps the order of the document file; the record builds it
// once the list is long and drops it whenever the list changes other than
// by one reference added or removed.
//
// The positions are kept in one open-addressed table, so that adding and
// dropping a reference allocates nothing as a rule. A list in which a
// referrer's field stands twice is not indexed (Find answers that it cannot
// tell, and the record walks the list).
#pragma once

#include "platform/base/CList.h"

#include <cstddef>
#include <vector>

class CQvRecord;

class CQvBackRefIndex {
public:
    // The positions of the list (of CQvRecordRef).
    explicit CQvBackRefIndex(const CObList& refs);

    // Whether the index can answer (no referrer's field stands twice).
    bool IsUsable() const { return m_bUsable; }
    // The position of the referrer's field; null when it has none.
    POSITION Find(const CQvRecord* referrer, WORD fieldId) const;
    // A reference appended to the list at the position.
    void Added(const CQvRecord* referrer, WORD fieldId, POSITION position);
    // The reference of the referrer's field left the list.
    void Removed(const CQvRecord* referrer, WORD fieldId);

private:
    struct Slot {
        const CQvRecord* referrer = nullptr;
        POSITION position = nullptr; // null in a free or a removed slot
        WORD fieldId = 0;
        bool removed = false;
    };

    size_t Home(const CQvRecord* referrer, WORD fieldId) const;
    // The slot of the key, or null.
    const Slot* Lookup(const CQvRecord* referrer, WORD fieldId) const;
    void Insert(const CQvRecord* referrer, WORD fieldId, POSITION position);
    // A table for the references there are, without the removed slots.
    void Rehash();

    std::vector<Slot> m_slots; // a power of two
    size_t m_used = 0;         // slots holding a position or marked removed; at most half
    bool m_bUsable = true;
};
