/*
 * Reduces records and lists to a stream of bytes and either stores it or compares it with a stream
 * stored earlier, so that a change can be detected without keeping a copy of the model. The same
 * sequence of Add calls must be made in both modes, as everything passes through Add in order.
 * Addresses are part of the stream, so it has meaning only within the running process.
 */
#include "programs/qvsoil/model/BarModelFingerprint.h"

#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordInfo.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/QvFieldKind.h"

#include <concepts>
#include <cstdint>
#include <cstring>
#include <typeinfo>

namespace {

// Marks that keep a list's count from reading as a field of the record
// before it.
constexpr std::uint8_t kRecordMark = 0xA5;
constexpr std::uint8_t kListMark = 0x5A;
constexpr std::uint8_t kNoList = 0x00;
// These two tell the forms a pointer field can take apart: place in a known list, or plain
// address.
constexpr std::uint8_t kPlaceMark = 0x3C;
constexpr std::uint8_t kAddressMark = 0xC3;

} // namespace

BarModelFingerprint BarModelFingerprint::WritingInto(std::string& bytes)
{
    bytes.clear();
    return BarModelFingerprint(&bytes, nullptr);
}

// The text is held by pointer and must outlive the comparison.
BarModelFingerprint BarModelFingerprint::ComparingWith(const std::string& bytes)
{
    return BarModelFingerprint(nullptr, &bytes);
}

bool BarModelFingerprint::IsSame() const
{
    // The length must match too, or a stream that ends early would pass as equal; when writing,
    // there is no reference and the answer is false.
    return m_reference && !m_differs && m_compared == m_reference->size();
}

void BarModelFingerprint::Add(const char* data, size_t size)
{
    if (m_out) {
        m_out->append(data, size);
        return;
    }
    if (m_differs || !m_reference)
        return;
    // The length is tested first so that memcmp stays within the reference. With 8 of 10 bytes
    // compared, 4 more differ at once; m_compared then becomes 12, and the return on m_differs
    // above keeps 10 - 12 from wrapping round in a later call.
    if (size > m_reference->size() - m_compared || std::memcmp(m_reference->data() + m_compared, data, size) != 0)
        m_differs = true;
    m_compared += size;
}

void BarModelFingerprint::AddNumber(long long value)
{
    AddBits(value);
}

void BarModelFingerprint::AddRecord(const CQvRecord* record)
{
    AddBits(kRecordMark);
    AddBits(reinterpret_cast<std::uintptr_t>(record));
    if (!record || m_differs)
        return;
    // The class by its type information's address: one per class.
    AddBits(reinterpret_cast<std::uintptr_t>(&typeid(*record)));
    // The members that hold the fields, read as they are.
    const CQvRecordInfo* info = record->GetRecordInfo();
    const CWordArray& order = info->GetDeclarationOrder();
    for (int i = 0; i < order.GetSize(); ++i) {
        const int id = order[i];
        const CQvColInfo* column = info->GetColInfo(id);
        if (!column)
            continue;
        VisitFieldType(column->GetType(), [&]<class Kind>(Kind) {
            if constexpr (std::same_as<Kind, QvNoKind>) {
                AddBits(kNoList);
            } else if constexpr (std::same_as<Kind, QvPtrKind>) {
                AddPointer(record->PeekRecordPtr(id));
            } else if constexpr (std::same_as<Kind, QvStringKind>) {
                const CString& text = record->FieldValue<CString>(column);
                // The length goes first so that neighbouring texts cannot run together: "ab", "c"
                // and "a", "bc" would otherwise give the same bytes.
                AddBits(text.GetLength());
                Add(static_cast<const char*>(text), static_cast<size_t>(text.GetLength()));
            } else if constexpr (std::same_as<Kind, QvTimeKind>) {
                AddBits(record->FieldValue<CTime>(column).GetTime());
            } else {
                AddBits(record->FieldValue<typename Kind::Type>(column));
            }
        });
    }
}

void BarModelFingerprint::AddPointer(const CQvRecord* target)
{
    // A target in one of the m_byPlace lists is written as list number and index, so another
    // record at the same place reads as the same. The lists must stand in the same order in both
    // modes. Null has no owner and is written as address 0.
    const CQvRecordList* owner = target ? target->GetOwnerList() : nullptr;
    for (size_t i = 0; owner && i < m_byPlace.size(); ++i) {
        if (m_byPlace[i] == owner) {
            AddBits(kPlaceMark);
            AddBits(i);
            AddBits(target->GetIndexInList());
            return;
        }
    }
    AddBits(kAddressMark);
    AddBits(reinterpret_cast<std::uintptr_t>(target));
}

void BarModelFingerprint::AddTree(const CQvRecord* record)
{
    // The record comes before its child lists, and AddList calls back here for their records, so
    // the tree is walked depth first.
    AddRecord(record);
    const CObList* lists = record ? record->GetChildLists() : nullptr;
    for (POSITION pos = lists ? lists->GetHeadPosition() : nullptr; pos;)
        AddList(static_cast<const CQvRecordList*>(lists->GetNext(pos)), true);
}

void BarModelFingerprint::AddList(const CQvRecordList* list, bool trees)
{
    if (!list) {
        AddBits(kNoList);
        return;
    }
    AddBits(kListMark);
    AddBits(list->GetCount());
    // Once a difference is found the rest cannot change the answer, so the walk stops.
    for (POSITION pos = list->GetHeadPosition(); pos && !m_differs;) {
        const CQvRecord* record = list->GetNextRecord(pos);
        if (trees)
            AddTree(record);
        else
            AddRecord(record);
    }
}

void BarModelFingerprint::AddMembers(const CQvRecordList* list)
{
    if (!list) {
        AddBits(kNoList);
        return;
    }
    AddBits(kListMark);
    AddBits(list->GetCount());
    for (POSITION pos = list->GetHeadPosition(); pos && !m_differs;)
        AddBits(reinterpret_cast<std::uintptr_t>(list->GetNextRecord(pos)));
}
