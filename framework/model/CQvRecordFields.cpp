// Field access by field id: readers, stores and setters of CQvRecord.
#include "framework/model/CQvRecord.h"

#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvUndoItem.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/QvFieldKind.h"
#include "platform/base/StringTable.h"

#include <cmath>
#include <limits>
#include <type_traits>

namespace {

// Whether a stored real counts as changed: any difference, and a change
// between a number and a NaN (a NaN overwriting a value must be undoable),
// but not one NaN for another.
template <class T>
bool RealChanged(T oldValue, T newValue)
{
    // Comparisons with a NaN are false, so only the isnan test catches a change from 1.5 to NaN.
    // Going from 0.0 to -0.0 counts as unchanged.
    return oldValue < newValue || oldValue > newValue || std::isnan(oldValue) != std::isnan(newValue);
}

} // namespace

// Readers.

template <class T>
T CQvRecord::GetNumber(int fieldId) const
{
    // The field's type is chosen at run time, T at compile time. A whole field converts to
    // whatever T is asked for, a real field only to a floating T: GetNumber<int> on a float field
    // holding 2.7 answers 0, not 2. An unknown field answers zero as well.
    const CQvColInfo* info = GetRecordInfo()->GetColInfo(fieldId);
    if (!info)
        return T();
    return VisitFieldType(info->GetType(), [&]<class Kind>(Kind) -> T {
        if constexpr (QvWholeKind<Kind> || (QvRealKind<Kind> && std::is_floating_point_v<T>))
            return static_cast<T>(FieldValue<typename Kind::Type>(info));
        else
            return T();
    });
}

// The template's body stands in this file, so other files can link only to the types instantiated
// here; a further T needs its own line.
template BYTE CQvRecord::GetNumber<BYTE>(int fieldId) const;
template int CQvRecord::GetNumber<int>(int fieldId) const;
template float CQvRecord::GetNumber<float>(int fieldId) const;
template double CQvRecord::GetNumber<double>(int fieldId) const;

CString CQvRecord::GetString(int fieldId) const
{
    const CQvColInfo* info = ColInfoOfType(fieldId, QV_TYPE_STRING);
    return info ? *static_cast<const CString*>(FieldAddress(info)) : CString();
}

CTime CQvRecord::GetTime(int fieldId) const
{
    const CQvColInfo* info = ColInfoOfType(fieldId, QV_TYPE_TIME);
    return info ? *static_cast<const CTime*>(FieldAddress(info)) : CTime(0);
}

CQvRecord* CQvRecord::PeekRecordPtr(int fieldId) const
{
    // Answers the target as stored, null while it is unresolved; GetRecordPtr is the reader that
    // resolves it.
    const CQvRecordPtr* ptr = PtrMember(fieldId);
    return ptr ? ptr->m_pTarget : nullptr;
}

CQvRecord* CQvRecord::GetRecordPtr(int fieldId) const
{
    CQvRecordPtr* ptr = PtrMember(fieldId);
    if (!ptr)
        return nullptr;
    // A null target is looked up by the stored index at the first read and then kept through
    // PutRecordPtr. This const reader can therefore change the record, add a reference and record
    // an undo item.
    if (!ptr->m_pTarget) {
        auto* self = const_cast<CQvRecord*>(this);
        if (CQvRecord* related = self->GetRelatedRecord(fieldId, ptr->m_nIndex)) {
            // For an optional pointer the related record is not taken over: the field stays null
            // and nothing is stored.
            if (GetFieldFlags(fieldId) & QV_FIELD_OPTIONAL_PTR)
                return nullptr;
            self->PutRecordPtr(related, fieldId);
        }
    }
    return ptr->m_pTarget;
}

CString CQvRecord::GetFieldText(int fieldId) const
{
    switch (GetFieldType(fieldId)) {
    case QV_TYPE_BYTE:
    case QV_TYPE_INT:
        // The number in a byte or int field serves as the id of the text.
        return LoadStringText(static_cast<UINT>(GetInt(fieldId)));
    case QV_TYPE_STRING:
        return GetString(fieldId);
    default:
        return CString();
    }
}

// Stores.

// Stores a value of a field of the given type and, when it changed, records
// the undo item that puts the old value back.
template <class T, class UndoItem, class Changed>
void CQvRecord::StoreValue(int fieldId, int type, const T& value, Changed changed)
{
    const CQvColInfo* info = ColInfoOfType(fieldId, type);
    if (!info)
        return;
    auto& member = *static_cast<T*>(FieldAddress(info));
    // Copied before the write, because member is a reference and the undo item needs the value
    // from before.
    const T old = member;
    member = value;
    if (changed(old, value) && IsRecordingUndo())
        RecordUndo(new UndoItem(this, fieldId, old));
    // Runs for an unchanged value too; only the undo item depends on a difference.
    OnFieldStored(fieldId);
}

namespace {

const auto kDiffers = [](const auto& a, const auto& b) { return a != b; };
// A plain != would call one NaN replaced by another a change and record an undo item for it.
const auto kRealDiffers = [](auto a, auto b) { return RealChanged(a, b); };

} // namespace

void CQvRecord::PutByte(BYTE value, int fieldId)
{
    StoreValue<BYTE, CQvUndoChangeByte>(fieldId, QV_TYPE_BYTE, value, kDiffers);
}

void CQvRecord::PutBool(int value, int fieldId)
{
    // The field holds an int and stores it as given, so going from 1 to 2 counts as a change.
    StoreValue<int, CQvUndoChangeBool>(fieldId, QV_TYPE_BOOL, value, kDiffers);
}

void CQvRecord::PutInt(int value, int fieldId)
{
    StoreValue<int, CQvUndoChangeInt>(fieldId, QV_TYPE_INT, value, kDiffers);
}

void CQvRecord::PutLong(LONG value, int fieldId)
{
    StoreValue<LONG, CQvUndoChangeLong>(fieldId, QV_TYPE_LONG, value, kDiffers);
}

void CQvRecord::PutFloat(float value, int fieldId)
{
    StoreValue<float, CQvUndoChangeFloat>(fieldId, QV_TYPE_FLOAT, value, kRealDiffers);
}

void CQvRecord::PutFloats(const float* values, int firstFieldId, int count)
{
    if (count <= 0)
        return;
    const CQvRecordInfo* recordInfo = GetRecordInfo();
    // The fast path needs the whole row in one run: with a run of 3 and a count of 5, all five
    // fields are looked up singly. If that finds no float field, nothing was stored, and the
    // cancel check and the tracking are left out.
    if (recordInfo->GetFloatRun(firstFieldId) >= count) {
        // The members side by side: one lookup for all of them.
        StoreFloatRow(static_cast<float*>(FieldAddress(recordInfo->GetColInfo(firstFieldId))), values, firstFieldId,
                      count);
    } else if (!StoreFloatsOneByOne(values, firstFieldId, count)) {
        return;
    }
    CheckCalcCancel();
    TrackStoredFloats(firstFieldId, count);
}

void CQvRecord::StoreFloatRow(float* members, const float* values, int firstFieldId, int count)
{
    // Asked once for the row instead of once per value. Each changed value still gets its own undo
    // item, so five values with two changes record two items.
    const bool recording = IsRecordingUndo();
    for (int i = 0; i < count; ++i) {
        const float old = members[i];
        members[i] = values[i];
        if (recording && RealChanged(old, values[i]))
            RecordUndo(new CQvUndoChangeFloat(this, firstFieldId + i, old));
    }
}

bool CQvRecord::StoreFloatsOneByOne(const float* values, int firstFieldId, int count)
{
    const bool recording = IsRecordingUndo();
    bool stored = false;
    for (int i = 0; i < count; ++i) {
        const int fieldId = firstFieldId + i;
        const CQvColInfo* info = ColInfoOfType(fieldId, QV_TYPE_FLOAT);
        // A field that is not a float is skipped together with its value, since values[i] belongs
        // to firstFieldId + i. With ids 10 to 12 and 11 an int, values[0] and values[2] are
        // stored.
        if (!info)
            continue;
        auto& member = *static_cast<float*>(FieldAddress(info));
        const float old = member;
        member = values[i];
        if (recording && RealChanged(old, values[i]))
            RecordUndo(new CQvUndoChangeFloat(this, fieldId, old));
        stored = true;
    }
    return stored;
}

void CQvRecord::TrackStoredFloats(int firstFieldId, int count)
{
    // What TrackStoredField does for each field, the modified flag set once
    // for all of them.
    if (!GetChangeTracking() || !m_pDocument)
        return;
    m_pDocument->SetModifiedFlag(true);
    // Such records mark the document modified but leave its calculation bits alone.
    if (GetRecordInfo()->GetRecordInfoFlags() & QV_INFO_KEEPS_CALC_STATE)
        return;
    // Without a bit left no field keeps one (KeepCalcStateOfStored), so the
    // fields need not be looked up. A calculation storing its results runs
    // so.
    if (m_pDocument->GetCalcState() == 0)
        return;
    // Out of line: the calculation's stores above return without the
    // registers that the walk keeps.
    [this](int first, int fields) __attribute__((noinline)) {
        for (int i = 0; i < fields; ++i) {
            // Once no bit is left, the fields after need not be asked.
            const CQvColInfo* info = ColInfoOfType(first + i, QV_TYPE_FLOAT);
            // Ids that are not float fields were not stored either, so they must not clear any
            // bits.
            if (info && !KeepCalcStateOfStored(first + i, info->GetCalcMask()))
                return;
        }
    }(firstFieldId, count);
}

void CQvRecord::PutDouble(double value, int fieldId)
{
    StoreValue<double, CQvUndoChangeDouble>(fieldId, QV_TYPE_DOUBLE, value, kRealDiffers);
}

void CQvRecord::PutString(LPCTSTR value, int fieldId)
{
    // Compare is case-sensitive, so changing "Abc" to "abc" can be undone.
    StoreValue<CString, CQvUndoChangeString>(fieldId, QV_TYPE_STRING, CString(value),
                                             [](const CString& a, const CString& b) { return a.Compare(b) != 0; });
}

void CQvRecord::PutTime(const CTime& value, int fieldId)
{
    StoreValue<CTime, CQvUndoChangeTime>(fieldId, QV_TYPE_TIME, value, kDiffers);
}

void CQvRecord::PutRecordPtr(CQvRecord* target, int fieldId)
{
    PutRecordPtrAt(target, fieldId, 0);
}

void CQvRecord::PutRecordPtrAt(CQvRecord* target, int fieldId, std::uint64_t order)
{
    // Keeps the references in step with the pointer: the old target loses the one from this field,
    // the new target gains it. The order given is handed on to AddReference; PutRecordPtr passes
    // 0.
    const CQvColInfo* info = ColInfoOfType(fieldId, QV_TYPE_PTR);
    if (!info)
        return;
    auto& ptr = *static_cast<CQvRecordPtr*>(FieldAddress(info));
    CQvRecord* old = ptr.m_pTarget;
    // The index is dropped once a target is stored directly. After storing null, the next
    // GetRecordPtr therefore asks GetRelatedRecord with -1.
    ptr.m_nIndex = -1;
    ptr.m_pTarget = target;
    ptr.m_pOwner = this;
    ptr.m_nFieldId = fieldId;
    // Null over null also ends here, with no reference touched. No undo item is recorded on this
    // path.
    if (old == target) {
        // The same target again: its reference stays where it stands (the
        // last one found at once, which a calculation writing every result
        // pointer again meets for each of them).
        if (target && !target->IsLastReference(this, fieldId) && !target->FindReferencePosition(this, fieldId))
            target->AddReference(this, fieldId, order);
        OnFieldStored(fieldId);
        return;
    }
    const bool recording = IsRecordingUndo();
    std::uint64_t oldOrder = 0;
    // The order of the removed reference is wanted only by the undo item, so without recording a
    // plain removal is enough.
    if (old && recording)
        oldOrder = old->TakeReference(this, fieldId);
    else if (old)
        old->RemoveReference(this, fieldId);
    if (target)
        target->AddReference(this, fieldId, order);
    // Recorded also when the old target was null, with order 0, so that undo can bring the null
    // back.
    if (recording)
        RecordUndo(new CQvUndoChangePtr(this, fieldId, old, oldOrder));
    OnFieldStored(fieldId);
}


// Setters.

bool CQvRecord::ValidateUpChain(CQvRecord* record, void* value, UINT flags, CObject* sender, int fieldId)
{
    // Each record asked can refuse. The walk goes past a record only if its own info has
    // QV_INFO_VALIDATE_PARENTS: a parent without it is asked, but the grandparent is not. A null
    // record accepts.
    for (; record; record = record->GetParentRecord()) {
        if (!record->OnChanged(value, flags | QV_CHANGE_FROM_CHILD, sender, fieldId))
            return false;
        if (!(record->GetRecordInfo()->GetRecordInfoFlags() & QV_INFO_VALIDATE_PARENTS))
            return true;
    }
    return true;
}

template <class Store>
bool CQvRecord::RunSetter(void* value, UINT flags, CObject* sender, int fieldId, UINT typeBit, Store store)
{
    // The common path of the setters: ask, store, ask again, notify, with both questions depending
    // on flags. The value pointer leads to the same variable the store step reads, so an OnChanged
    // that alters it alters what is stored.
    if (flags & QV_CHANGE_VALIDATE) {
        // Each question drops the other one's flag, so OnChanged can tell the check before the
        // store from the hook after it. The type bit tells what the untyped pointer leads to.
        const UINT asked = (flags & ~QV_CHANGE_POST_HOOK) | typeBit;
        bool accepted = OnChanged(value, asked, sender, fieldId);
        if (accepted && (GetRecordInfo()->GetRecordInfoFlags() & QV_INFO_VALIDATE_PARENTS))
            accepted = ValidateUpChain(GetParentRecord(), value, asked, sender, fieldId);
        if (!accepted) {
            // A refusal is notified too, with 1 as the last argument where a completed store
            // passes 0.
            Notify(this, flags, sender, fieldId, -1, 1);
            return false;
        }
    }
    // Answers the record that holds the value afterwards. For a kind field that is whatever
    // ChangeKind answers, so the steps below must use holder and not this.
    CQvRecord* holder = store();
    if (flags & QV_CHANGE_POST_HOOK) {
        const UINT asked = (flags & ~QV_CHANGE_VALIDATE) | typeBit;
        bool accepted = holder->OnChanged(value, asked, sender, fieldId);
        if (accepted && (holder->GetRecordInfo()->GetRecordInfoFlags() & QV_INFO_VALIDATE_PARENTS))
            accepted = ValidateUpChain(holder->GetParentRecord(), value, asked, sender, fieldId);
        if (!accepted)
            return true; // stored, but nobody is told
    }
    holder->Notify(holder, flags, sender, fieldId, -1, 0);
    return true;
}

namespace {

bool ShowsNegated(UINT flags, WORD fieldFlags)
{
    // Both are needed: a value set without the echo flag is stored with its sign as given, even in
    // a negated field.
    return (flags & QV_CHANGE_ECHO) && (fieldFlags & QV_FIELD_NEGATED);
}

// The negative of a value; for integers without overflow at INT_MIN.
int Opposite(int value)
{
    // Unsigned subtraction wraps: 5 becomes 0xFFFFFFFB, which is -5 as an int, and INT_MIN comes
    // back as itself.
    return static_cast<int>(0u - static_cast<unsigned>(value));
}
BYTE Opposite(BYTE value)
{
    // 5 becomes 251, and 251 becomes 5 again, so negating twice restores the byte.
    return static_cast<BYTE>(0u - value); // in the byte's eight bits
}
float Opposite(float value) { return -value; }
double Opposite(double value) { return -value; }

} // namespace

bool CQvRecord::SetByte(BYTE value, UINT flags, CObject* sender, int fieldId)
{
    return SetNumber<BYTE>(value, QV_TYPE_BYTE, QV_CHANGE_BYTE, &CQvRecord::PutByte, flags, sender, fieldId);
}

bool CQvRecord::SetInt(int value, UINT flags, CObject* sender, int fieldId)
{
    const CQvColInfo* info = GetRecordInfo()->GetColInfo(fieldId);
    if (!info)
        return false;
    // Takes an int for several field types and stores it as the field's own type. Other types
    // answer false with nothing stored.
    switch (info->GetType()) {
    case QV_TYPE_BOOL:
        return RunSetter(&value, flags, sender, fieldId, QV_CHANGE_BOOL, [&] {
            PutBool(value, fieldId);
            return this;
        });
    case QV_TYPE_INT:
        // Turned before RunSetter, so that OnChanged and the store see the same sign.
        if (ShowsNegated(flags, info->GetFlags()))
            value = Opposite(value);
        return RunSetter(&value, flags, sender, fieldId, QV_CHANGE_INT, [&] {
            // A kind field goes through ChangeKind instead of PutInt, and the record it answers
            // receives the post hook and the notification.
            if (info->GetFlags() & QV_FIELD_KIND)
                return ChangeKind(value, fieldId);
            PutInt(value, fieldId);
            return this;
        });
    case QV_TYPE_LONG:
        // Passed on with the sign untouched, as SetLong and SetByte turn it themselves; turning it
        // here too would cancel out.
        return SetLong(value, flags, sender, fieldId);
    case QV_TYPE_BYTE:
        // The cast keeps the low eight bits, so 300 arrives as 44.
        return SetByte(static_cast<BYTE>(value), flags, sender, fieldId);
    default:
        return false;
    }
}

// The setter of a number field that a control may show negated: the value
// echoed from such a control is turned back before it is stored.
template <class T>
bool CQvRecord::SetNumber(T value, int type, UINT changeBit, void (CQvRecord::*put)(T, int), UINT flags,
                          CObject* sender, int fieldId)
{
    const CQvColInfo* info = ColInfoOfType(fieldId, type);
    if (!info)
        return false;
    // A control that shows a stored -5 as 5 echoes 5, which becomes -5 here, before the validators
    // are asked.
    if (ShowsNegated(flags, info->GetFlags()))
        value = Opposite(value);
    return RunSetter(&value, flags, sender, fieldId, changeBit, [&] {
        (this->*put)(value, fieldId);
        return this;
    });
}

bool CQvRecord::SetLong(LONG value, UINT flags, CObject* sender, int fieldId)
{
    return SetNumber<LONG>(value, QV_TYPE_LONG, QV_CHANGE_LONG, &CQvRecord::PutLong, flags, sender, fieldId);
}

bool CQvRecord::SetFloat(float value, UINT flags, CObject* sender, int fieldId)
{
    return SetNumber<float>(value, QV_TYPE_FLOAT, QV_CHANGE_FLOAT, &CQvRecord::PutFloat, flags, sender, fieldId);
}

bool CQvRecord::SetDouble(double value, UINT flags, CObject* sender, int fieldId)
{
    return SetNumber<double>(value, QV_TYPE_DOUBLE, QV_CHANGE_DOUBLE, &CQvRecord::PutDouble, flags, sender, fieldId);
}

bool CQvRecord::SetString(LPCTSTR value, UINT flags, CObject* sender, int fieldId)
{
    if (!ColInfoOfType(fieldId, QV_TYPE_STRING))
        return false;
    // A null pointer becomes an empty text. The copy is also the CString that OnChanged is pointed
    // at, and it stays valid if value points into the field being overwritten.
    CString text(value ? value : "");
    return RunSetter(&text, flags, sender, fieldId, QV_CHANGE_STRING, [&] {
        PutString(text, fieldId);
        return this;
    });
}

bool CQvRecord::SetTime(const CTime& value, UINT flags, CObject* sender, int fieldId)
{
    if (!ColInfoOfType(fieldId, QV_TYPE_TIME))
        return false;
    // OnChanged takes a pointer to non-const data, so it gets a copy and the caller's time stays
    // as it is.
    CTime time = value;
    return RunSetter(&time, flags, sender, fieldId, QV_CHANGE_TIME, [&] {
        PutTime(time, fieldId);
        return this;
    });
}

bool CQvRecord::SetRecordPtr(CQvRecord* target, UINT flags, CObject* sender, int fieldId)
{
    if (!ColInfoOfType(fieldId, QV_TYPE_PTR))
        return false;
    // OnChanged receives the address of the pointer, not the record itself, so it has to read a
    // CQvRecord* through it.
    return RunSetter(&target, flags, sender, fieldId, QV_CHANGE_PTR, [&] {
        PutRecordPtr(target, fieldId);
        return this;
    });
}

bool CQvRecord::IsAboveOneValue(int fieldId) const
{
    // Without the field flag or a valid calculation state the value is not even read.
    if (!(GetFieldFlags(fieldId) & QV_FIELD_ABOVE_ONE) || !IsCalcStateValid(fieldId))
        return false;
    // Int, float and double fields; their largest value stands for no value.
    return VisitFieldType(GetFieldType(fieldId), [&]<class Kind>(Kind) {
        // Names the int kind alone among the whole kinds, so a byte field holding 200 answers
        // false.
        if constexpr (std::same_as<Kind, QvIntKind> || QvRealKind<Kind>) {
            using T = typename Kind::Type;
            const T value = GetNumber<T>(fieldId);
            // Exactly 1 is not above one, 1.5 is. A NaN fails the first comparison, and an int
            // field holding 2147483647 fails the second.
            return value > T(1) && value != std::numeric_limits<T>::max();
        } else {
            return false;
        }
    });
}
