#include "framework/model/CQvBackRefIndex.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordRef.h"

#include <bit>
#include <cstdint>

namespace {

constexpr size_t kFirstSize = 64;
// Places follow the address at this spacing (bits): half the size of the
// smallest record at most, so that the records of a stretch fill its
// places no more densely than the table is ever filled (a half) ...
constexpr unsigned kGranuleBits = static_cast<unsigned>(std::countr_zero(std::bit_floor(sizeof(CQvRecord) / 2)));
// ... and the index keeps the order of their addresses within stretches of
// this size (bits).
constexpr unsigned kStretchBits = 16;

} // namespace

CQvBackRefIndex::CQvBackRefIndex(const CObList& refs)
{
    size_t size = kFirstSize;
    while (size < 2 * static_cast<size_t>(refs.GetCount()))
        size *= 2;
    m_slots.resize(size);
    for (POSITION pos = refs.GetHeadPosition(); pos && m_bUsable;) {
        const POSITION at = pos;
        const auto* ref = static_cast<const CQvRecordRef*>(refs.GetNext(pos));
        Added(ref->m_pRecord, ref->m_wFieldId, at);
    }
}

size_t CQvBackRefIndex::Home(const CQvRecord* referrer, WORD fieldId) const
{
    // The stretch of memory the referrer lies in and the field choose a
    // place at random; within the stretch the referrer's address keeps its
    // order. Records made one after another (the cases of a calculation, a
    // result at every station) lie side by side, so that their entries
    // stand side by side too, and adding or dropping them in that order
    // walks the table rather than jumping about in it.
    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(referrer));
    const std::uint64_t stretch = ((address >> kStretchBits) ^ (std::uint64_t(fieldId) << 48)) * 0x9E3779B97F4A7C15ull;
    const std::uint64_t within = (address & ((std::uint64_t(1) << kStretchBits) - 1)) >> kGranuleBits;
    return static_cast<size_t>((stretch >> 32) + within) & (m_slots.size() - 1);
}

const CQvBackRefIndex::Slot* CQvBackRefIndex::Lookup(const CQvRecord* referrer, WORD fieldId) const
{
    const size_t mask = m_slots.size() - 1;
    for (size_t i = Home(referrer, fieldId);; i = (i + 1) & mask) {
        const Slot& slot = m_slots[i];
        if (!slot.position && !slot.removed)
            return nullptr;
        if (slot.position && slot.referrer == referrer && slot.fieldId == fieldId)
            return &slot;
    }
}

POSITION CQvBackRefIndex::Find(const CQvRecord* referrer, WORD fieldId) const
{
    const Slot* slot = Lookup(referrer, fieldId);
    return slot ? slot->position : nullptr;
}

void CQvBackRefIndex::Insert(const CQvRecord* referrer, WORD fieldId, POSITION position)
{
    const size_t mask = m_slots.size() - 1;
    for (size_t i = Home(referrer, fieldId);; i = (i + 1) & mask) {
        Slot& slot = m_slots[i];
        if (!slot.position) {
            if (!slot.removed)
                ++m_used;
            slot = {referrer, position, fieldId, false};
            return;
        }
    }
}

void CQvBackRefIndex::Rehash()
{
    // Room for four times the references there are; the removed slots go.
    size_t live = 0;
    for (const Slot& slot : m_slots)
        live += slot.position ? 1 : 0;
    size_t size = kFirstSize;
    while (size < 4 * (live + 1))
        size *= 2;
    std::vector<Slot> old(size);
    old.swap(m_slots);
    m_used = 0;
    for (const Slot& slot : old) {
        if (slot.position)
            Insert(slot.referrer, slot.fieldId, slot.position);
    }
}

void CQvBackRefIndex::Added(const CQvRecord* referrer, WORD fieldId, POSITION position)
{
    if (!m_bUsable)
        return;
    if (Lookup(referrer, fieldId)) {
        m_bUsable = false; // the field stands twice: the list is walked
        m_slots.clear();
        return;
    }
    if (2 * (m_used + 1) > m_slots.size())
        Rehash();
    Insert(referrer, fieldId, position);
}

void CQvBackRefIndex::Removed(const CQvRecord* referrer, WORD fieldId)
{
    if (!m_bUsable)
        return;
    auto* slot = const_cast<Slot*>(Lookup(referrer, fieldId));
    if (!slot)
        return;
    slot->position = nullptr;
    slot->removed = true;
}
