/*
 * Ties records, the lists that hold them and the pointer fields between them into one graph, and
 * takes that graph apart again. A class's field table is built once, for the first record that
 * asks, and generic code then reaches the members by their offsets. A target keeps a
 * back-reference for a pointer field set to it, so that a record that goes can clear the fields
 * pointing to it. A store ends in OnFieldStored, which honours a cancel request and then updates
 * the document's modified flag and calculation state.
 */
#include "framework/model/CQvRecord.h"

#include "framework/model/CQvBackRefIndex.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvRecordRef.h"
#include "framework/model/CQvUndoItem.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CQvCalcProgress.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/QvFieldKind.h"
#include "platform/base/CArchive.h"
#include "platform/base/CException.h"
#include "platform/base/CList.h"
#include "platform/base/MessagePump.h"

#include <memory>
#include <utility>
#include <vector>

IMPLEMENT_SERIAL(CQvRecord, CQvDataSource, 510 | VERSIONABLE_SCHEMA)

CQvRecordInfo* CQvRecord::s_pClassInfo = nullptr;

namespace {


} // namespace

CQvRecord::CQvRecord() = default;

CQvRecord::~CQvRecord()
{
    SetState(QV_SOURCE_DESTROYING);
    // Unlink passes over the child lists while this state is set; clearing it makes sure they are
    // detached here and the owned ones deleted.
    ClearState(QV_SOURCE_REPLACING);
    DetachSpreadBindings();
    ClearDestinations();
    // The pointer members of the derived class are gone by now; each took
    // its back-reference from its target as it went.
    Unlink(false);
    DropBackRefIndex();
    m_pOwnerList = nullptr;
}

// Structure and lifecycle.

void CQvRecord::SetClassInfo(CQvRecordInfo* info)
{
    s_pClassInfo = info;
}

CQvRecordInfo* CQvRecord::GetClassInfo() const
{
    // Classes without a DECLARE_FIELD_MAP, of their own or inherited, share this one slot; a class
    // that declares fields needs its own.
    return s_pClassInfo;
}

// The slot and DefineFields are reached through virtual calls, so the table fits the record's
// actual class. In a constructor those calls would stop at the class under construction.
CQvRecordInfo* CQvRecord::MakeRecordInfo() const
{
    auto* self = const_cast<CQvRecord*>(this);
    CQvRecordInfo* info = self->GetClassInfo();
    if (!info) {
        info = new CQvRecordInfo(GetRuntimeClass());
        CQvDataExchange dx(info);
        // The class slot is still empty here, so a DefineFields that asked for the record info
        // would start this method again without end.
        self->DefineFields(dx);
        info->LoadUserLimits();
        // Filled before the hook runs, so an OnFieldsDefined that asks for the record info finds
        // this table instead of building another.
        self->SetClassInfo(info);
        self->OnFieldsDefined(info);
    }
    // Kept in the record as well: ClearOwnPointers reads the member directly and does nothing
    // while it is null.
    m_pRecordInfo = info;
    return info;
}

CQvRecord* CQvRecord::GetParentRecord() const
{
    return m_pOwnerList ? m_pOwnerList->GetOwnerRecord() : nullptr;
}

int CQvRecord::GetIndexInList() const
{
    return m_pOwnerList ? m_pOwnerList->IndexOf(this) : 0;
}

void CQvRecord::OnAttached(CQvRecordList* list)
{
    // The document has to be known before Initialize, because AddChildList hands m_pDocument on to
    // the lists made there.
    m_pDocument = list->GetDocument();
    if (m_bNeedsInit)
        Initialize();
    m_pOwnerList = list;
    // Called for its effect: it sets m_pRecordInfo, which the defaults below are applied through.
    GetRecordInfo();
    const int operation = GetDocumentOperation();
    // A record put back by undo or redo keeps the values it left with; defaults would overwrite
    // them.
    if (operation != QV_DOCOP_UNDO_REDO)
        m_pRecordInfo->ApplyDefaults(this);
    ResetState(operation == QV_DOCOP_OPENING || operation == QV_DOCOP_UNDO_REDO);
}

void CQvRecord::UnlinkAll()
{
    // While undo or redo runs on the document, pointers, referrers and child lists all stay as
    // they are. The destructor does not ask this and still unlinks.
    if (GetDocumentOperation() == QV_DOCOP_UNDO_REDO && m_pDocument)
        return;
    Unlink(true);
}

void CQvRecord::Unlink(bool withOwnPointers)
{
    if (!HasState(QV_SOURCE_REPLACING) && m_pChildLists) {
        // The member is emptied before the walk, so a RemoveChildList that arrives while a list
        // closes finds nothing and can not delete that list a second time.
        CObList* lists = std::exchange(m_pChildLists, nullptr);
        for (POSITION pos = lists->GetHeadPosition(); pos;) {
            auto* list = static_cast<CQvRecordList*>(lists->GetNext(pos));
            list->SetOwnerRecord(nullptr);
            // A list the record does not own only loses its link to this record and lives on.
            if (list->IsOwned()) {
                list->CloseOnce();
                delete list;
            }
        }
        delete lists;
    }
    if (withOwnPointers)
        ClearOwnPointers();
    ClearReferrers();
}

void CQvRecord::ClearOwnPointers()
{
    if (!m_pRecordInfo)
        return;
    for (const CQvRecordInfo::PtrField& field : m_pRecordInfo->GetPtrFields()) {
        CQvRecordPtr* ptr = PtrMember(field);
        // The field is emptied directly and not by PutRecordPtr, so no cancel check can throw and
        // leave the remaining fields uncleared.
        CQvRecord* target = std::exchange(ptr->m_pTarget, nullptr);
        // An index read from a file and not yet resolved is dropped too, even when there was no
        // target.
        ptr->m_nIndex = -1;
        if (!target)
            continue;
        // TakeReference removes the back-reference and answers its order number in one step; the
        // undo item keeps that number so the reference can return to its old place among the
        // target's others.
        if (IsRecordingUndo())
            RecordUndo(new CQvUndoChangePtr(this, field.id, target, target->TakeReference(this, field.id)));
        else
            target->RemoveReference(this, field.id);
    }
}

void CQvRecord::ClearReferrers()
{
    // The referrers let go one after another from the head of the list,
    // each through its own store (undo with the reference's order number,
    // calculation state). A reference without its pointer just goes.
    for (int left = m_pBackRefs ? m_pBackRefs->GetCount() : 0; left > 0 && m_pBackRefs; --left) {
        // The count was taken once before the loop, so references added by a store do not prolong
        // it: with three at the start there are at most three rounds. The list is looked up afresh
        // in each round because removing its last entry deletes it.
        const POSITION head = m_pBackRefs->GetHeadPosition();
        const auto* ref = static_cast<const CQvRecordRef*>(m_pBackRefs->GetAt(head));
        CQvRecord* referrer = ref->m_pRecord;
        const int fieldId = ref->m_wFieldId;
        const CQvRecordPtr* ptr = referrer ? referrer->PtrMember(fieldId) : nullptr;
        if (ptr && ptr->m_pTarget == this)
            referrer->PutRecordPtr(nullptr, fieldId);
        // An entry still at the head was not taken away by the store, for instance because its
        // field no longer points here. Removing it lets the next round meet a new head.
        if (m_pBackRefs && m_pBackRefs->GetHeadPosition() == head && m_pBackRefs->GetAt(head) == ref)
            RemoveReferenceAt(head, referrer, fieldId);
    }
    // What a referrer's store may have pointed here meanwhile goes too.
    DropBackRefIndex();
    if (m_pBackRefs) {
        for (POSITION pos = m_pBackRefs->GetHeadPosition(); pos;)
            delete m_pBackRefs->GetNext(pos);
        delete m_pBackRefs;
        m_pBackRefs = nullptr;
    }
}

void CQvRecord::ResetStatesDeep()
{
    ResetState(GetDocumentOperation() == QV_DOCOP_OPENING);
    if (!m_pChildLists)
        return;
    int formatFlags = 0;
    GetFileFormatFlags(formatFlags);
    for (POSITION pos = m_pChildLists->GetHeadPosition(); pos;) {
        auto* list = static_cast<CQvRecordList*>(m_pChildLists->GetNext(pos));
        list->ResetState(GetDocumentOperation() == QV_DOCOP_OPENING);
        for (POSITION at = list->GetHeadPosition(); at;)
            list->GetNextRecord(at)->ResetStatesDeep();
        // The hook runs after the list and all records below it have been reset, and only when the
        // file format flags ask for it.
        if (formatFlags & QV_FILE_LIST_HOOK)
            OnChildListChanged(list);
    }
}

void CQvRecord::ResolvePointersDeep()
{
    for (const CQvRecordInfo::PtrField& field : GetRecordInfo()->GetPtrFields()) {
        // GetRecordPtr is called for its side effect of resolving a stored index into a target;
        // fields that already have one are passed over.
        if (!PtrMember(field)->m_pTarget)
            GetRecordPtr(field.id);
    }
    if (!m_pChildLists)
        return;
    for (POSITION pos = m_pChildLists->GetHeadPosition(); pos;) {
        const auto* list = static_cast<const CQvRecordList*>(m_pChildLists->GetNext(pos));
        for (POSITION at = list->GetHeadPosition(); at;)
            list->GetNextRecord(at)->ResolvePointersDeep();
    }
}

void CQvRecord::AddChildList(CQvRecordList* list)
{
    if (!m_pChildLists)
        m_pChildLists = new CObList;
    m_pChildLists->AddTail(list);
    // A list that already has an owner record only changes hands: it keeps its document and is not
    // announced as attached again. The former owner's child lists are not touched here.
    if (list->GetOwnerRecord()) {
        list->SetOwnerRecord(this);
        return;
    }
    list->SetOwnerRecord(this);
    list->SetDocument(m_pDocument);
    list->OnAttachedToRecord(GetDocumentOperation() == QV_DOCOP_OPENING);
}

// Ignores a list that is not among the child lists. An owned list no longer exists on return, so
// the caller must not use its pointer again.
void CQvRecord::RemoveChildList(CQvRecordList* list)
{
    POSITION pos = m_pChildLists ? m_pChildLists->Find(list) : nullptr;
    if (!pos)
        return;
    m_pChildLists->RemoveAt(pos);
    list->SetOwnerRecord(nullptr);
    if (list->IsOwned()) {
        list->CloseOnce();
        delete list;
    }
}

// Pairs fields by their place in the declaration order, not by id, so records of different classes
// can be copied as far as their declarations agree. A count of -1 takes every place both have;
// with 12 fields here, 9 there and a count of 5, the first 5 places are walked.
void CQvRecord::CopyFieldsFrom(CQvRecord* source, int count, bool notify)
{
    const CQvRecordInfo* mine = GetRecordInfo();
    const CQvRecordInfo* theirs = source->GetRecordInfo();
    int n = std::min(mine->GetDeclarationOrder().GetSize(), theirs->GetDeclarationOrder().GetSize());
    if (count != -1)
        n = std::min(n, count);
    for (int i = 0; i < n; ++i) {
        const int myId = mine->GetDeclarationOrder()[i];
        const int theirId = theirs->GetDeclarationOrder()[i];
        const CQvColInfo* to = mine->GetColInfo(myId);
        const CQvColInfo* from = theirs->GetColInfo(theirId);
        // The first pair with different types ends the whole copy, because the two declarations no
        // longer run in parallel from there on.
        if (to->GetType() != from->GetType())
            break;
        // A field marked as kind on either side is not copied, but still uses up one of the places
        // counted.
        if ((to->GetFlags() | from->GetFlags()) & QV_FIELD_KIND)
            continue;
        // Plain values are assigned straight to the member, without an undo item or OnFieldStored.
        // Pointers go through PutRecordPtr, which keeps the back-references of the old and new
        // targets in step.
        VisitFieldType(to->GetType(), [&]<class Kind>(Kind) {
            if constexpr (QvValueKind<Kind>)
                FieldValue<typename Kind::Type>(to) = source->FieldValue<typename Kind::Type>(from);
            else if constexpr (std::same_as<Kind, QvPtrKind>)
                PutRecordPtr(source->FieldValue<CQvRecordPtr>(from).m_pTarget, myId);
        });
        // Sent for each pair that gets this far, whether or not the value differed.
        if (notify)
            Notify(this, 0, nullptr, myId, -1, 0);
    }
}

// Declarations.

template <class Info>
Info* CQvRecord::Declare(CQvDataExchange& dx, int fieldId, int offset, WORD flags, WORD mask)
{
    // An id already in the table is a field declared again: its entry keeps the offset it first
    // got, and here only the flags and mask are replaced.
    CQvColInfo* info = dx.m_pInfo->GetColInfo(fieldId);
    if (!info) {
        if (offset < 0)
            return nullptr; // a field declared again must have been declared before
        info = new Info(offset);
    }
    info->SetFlags(flags);
    info->SetCalcMask(mask);
    dx.m_pInfo->Enter(fieldId, info);
    // The cast is not checked, so a field declared again must be given the type it was first
    // declared with.
    return static_cast<Info*>(info);
}

// The common end of the numeric definers. It returns from the function it stands in when Declare
// answered null, so it has to come last there. Group is pasted into the setter names: Int gives
// SetIntDefault, SetIntLowerLimit and so on.
#define QV_DEFINE_NUMERIC(Group, defaultFormat)                                                                    \
    if (!info)                                                                                                     \
        return;                                                                                                    \
    info->SetDisplayFormat(options.format ? options.format : defaultFormat);                                             \
    info->Set##Group##Default(options.initial);                                                                       \
    info->Set##Group##LowerLimit(options.lower);                                                                      \
    info->Set##Group##UpperLimit(options.upper);                                                                      \
    info->Set##Group##UserLowerLimit(options.userLower);                                                              \
    info->Set##Group##UserUpperLimit(options.userUpper);

void CQvRecord::DefineByteField(CQvDataExchange& dx, BYTE& member, int fieldId, const QvFieldOptions<BYTE>& options)
{
    // The member's address is turned into its distance from this record. That distance is the same
    // in each record of the class, which is why one table serves them all.
    CQvColInfo* info = Declare<CQvByteColInfo>(dx, fieldId, OffsetOf(&member), options.flags, options.mask);
    QV_DEFINE_NUMERIC(Byte, "%i")
}

void CQvRecord::DefineIntField(CQvDataExchange& dx, int& member, int fieldId, const QvFieldOptions<int>& options)
{
    CQvColInfo* info = Declare<CQvIntColInfo>(dx, fieldId, OffsetOf(&member), options.flags, options.mask);
    QV_DEFINE_NUMERIC(Int, "%i")
}

void CQvRecord::DefineLongField(CQvDataExchange& dx, LONG& member, int fieldId, const QvFieldOptions<LONG>& options)
{
    CQvColInfo* info = Declare<CQvLongColInfo>(dx, fieldId, OffsetOf(&member), options.flags, options.mask);
    QV_DEFINE_NUMERIC(Long, "%li")
}

void CQvRecord::DefineFloatField(CQvDataExchange& dx, float& member, int fieldId, const QvFieldOptions<float>& options)
{
    CQvColInfo* info = Declare<CQvFloatColInfo>(dx, fieldId, OffsetOf(&member), options.flags, options.mask);
    QV_DEFINE_NUMERIC(Float, "%f")
}

void CQvRecord::DefineDoubleField(CQvDataExchange& dx, double& member, int fieldId, const QvFieldOptions<double>& options)
{
    CQvColInfo* info = Declare<CQvDoubleColInfo>(dx, fieldId, OffsetOf(&member), options.flags, options.mask);
    QV_DEFINE_NUMERIC(Double, "%lf")
}

void CQvRecord::RedefineIntField(CQvDataExchange& dx, int fieldId, const QvFieldOptions<int>& options)
{
    // The offset -1 says that there is no member to name: Declare keeps the one entered by the
    // base class, and answers null when the field was not declared before. Default and limits are
    // all written again, so those left out of the options become 0 and do not keep the base
    // class's values.
    CQvColInfo* info = Declare<CQvIntColInfo>(dx, fieldId, -1, options.flags, options.mask);
    QV_DEFINE_NUMERIC(Int, "%i")
}

void CQvRecord::RedefineFloatField(CQvDataExchange& dx, int fieldId, const QvFieldOptions<float>& options)
{
    CQvColInfo* info = Declare<CQvFloatColInfo>(dx, fieldId, -1, options.flags, options.mask);
    QV_DEFINE_NUMERIC(Float, "%f")
}

#undef QV_DEFINE_NUMERIC

void CQvRecord::DefineBoolField(CQvDataExchange& dx, int& member, int fieldId, const QvFieldOptions<bool>& options)
{
    // The member is an int although the options are those of a bool; there are no limits or format
    // to set.
    if (CQvColInfo* info = Declare<CQvBoolColInfo>(dx, fieldId, OffsetOf(&member), options.flags, options.mask))
        info->SetBoolDefault(options.initial);
}

void CQvRecord::RedefineBoolField(CQvDataExchange& dx, int fieldId, const QvFieldOptions<bool>& options)
{
    if (CQvColInfo* info = Declare<CQvBoolColInfo>(dx, fieldId, -1, options.flags, options.mask))
        info->SetBoolDefault(options.initial);
}

void CQvRecord::DefineStringField(CQvDataExchange& dx, CString& member, int fieldId,
                                  const QvFieldOptions<CString>& options)
{
    CQvColInfo* info = Declare<CQvStringColInfo>(dx, fieldId, OffsetOf(&member), options.flags, options.mask);
    if (info && options.initial)
        info->SetStringDefault(options.initial);
}

void CQvRecord::RedefineStringField(CQvDataExchange& dx, int fieldId, const QvFieldOptions<CString>& options)
{
    CQvColInfo* info = Declare<CQvStringColInfo>(dx, fieldId, -1, options.flags, options.mask);
    // Without an initial text the default declared by the base class stays, unlike in the numeric
    // redefinitions.
    if (info && options.initial)
        info->SetStringDefault(options.initial);
}

void CQvRecord::DefineTimeField(CQvDataExchange& dx, CTime& member, int fieldId, const QvFieldOptions<CTime>& options)
{
    // Only the flags and the mask of the options count for a time field; an initial value or
    // limits given there are not used.
    Declare<CQvTimeColInfo>(dx, fieldId, OffsetOf(&member), options.flags, options.mask);
}

void CQvRecord::DefinePtrField(CQvDataExchange& dx, CQvRecordPtr& member, int fieldId,
                               const QvFieldOptions<CQvRecordPtr>& options)
{
    // The mask is fixed at 0, so IsCalcStateValid accepts a pointer field in any calculation
    // state. The id is entered as a pointer field as well, for the walks that clear and resolve
    // pointers.
    if (Declare<CQvPtrColInfo>(dx, fieldId, OffsetOf(&member), options.flags, 0))
        dx.m_pInfo->AddPtrFieldId(fieldId);
}

void CQvRecord::SetRecordInfoFlags(CQvDataExchange& dx, WORD flags)
{
    dx.m_pInfo->SetRecordInfoFlags(flags);
}

int CQvRecord::GetFieldType(int fieldId) const
{
    return GetRecordInfo()->GetFieldType(fieldId);
}

WORD CQvRecord::GetFieldFlags(int fieldId) const
{
    return GetRecordInfo()->GetFieldFlags(fieldId);
}

WORD CQvRecord::GetCalcMask(int fieldId) const
{
    return GetRecordInfo()->GetCalcMask(fieldId);
}

// Back-references.

namespace {

// A list of back-references this long is searched through an index.
constexpr int kIndexedBackRefs = 16;

} // namespace

void CQvRecord::DeleteBackRefIndex() const
{
    delete m_pBackRefIndex;
    m_pBackRefIndex = nullptr;
}

POSITION CQvRecord::FindReferencePosition(const CQvRecord* referrer, int fieldId) const
{
    if (!m_pBackRefs)
        return nullptr;
    // The index is made by the first search that meets 16 or more entries. It then stays in use
    // even if the list gets shorter, until DropBackRefIndex is called.
    if (!m_pBackRefIndex && m_pBackRefs->GetCount() >= kIndexedBackRefs)
        m_pBackRefIndex = new CQvBackRefIndex(*m_pBackRefs);
    // An index is not usable when a field stands twice in the list; the walk below then finds the
    // first of the two.
    if (m_pBackRefIndex && m_pBackRefIndex->IsUsable())
        return m_pBackRefIndex->Find(referrer, static_cast<WORD>(fieldId));
    for (POSITION pos = m_pBackRefs->GetHeadPosition(); pos;) {
        const POSITION at = pos;
        const auto* ref = static_cast<const CQvRecordRef*>(m_pBackRefs->GetNext(pos));
        // The id is cut to a WORD, as it was when the reference was made, so that both sides
        // compare alike.
        if (ref->m_pRecord == referrer && ref->m_wFieldId == static_cast<WORD>(fieldId))
            return at;
    }
    return nullptr;
}

bool CQvRecord::IsLastReference(const CQvRecord* referrer, int fieldId) const
{
    if (!m_pBackRefs || m_pBackRefs->IsEmpty())
        return false;
    if (m_pBackRefIndex && !m_pBackRefIndex->IsUsable())
        return false; // a field that stands twice: the first of them moves
    const auto* last = static_cast<const CQvRecordRef*>(m_pBackRefs->GetTail());
    return last->m_pRecord == referrer && last->m_wFieldId == static_cast<WORD>(fieldId);
}

CQvRecordRef* CQvRecord::FindReference(const CQvRecord* referrer, int fieldId) const
{
    const POSITION pos = FindReferencePosition(referrer, fieldId);
    return pos ? static_cast<CQvRecordRef*>(m_pBackRefs->GetAt(pos)) : nullptr;
}

void CQvRecord::AddReference(CQvRecord* referrer, int fieldId, std::uint64_t order)
{
    // The references and their list's entries are read when a referrer
    // goes or the file is written, not on walks over the records.
    const SmallBlockPool::KeptApart apart;
    if (!m_pBackRefs)
        m_pBackRefs = new CObList;
    // An entry put back goes before the first that came after it.
    POSITION before = nullptr;
    // Order 0 skips the walk and appends. With entries numbered 3, 7 and 9, an order of 5 stops at
    // 7 and is inserted before it; an order of 12 finds no place and goes to the end.
    for (POSITION pos = order ? m_pBackRefs->GetHeadPosition() : nullptr; pos && !before;) {
        const POSITION at = pos;
        if (static_cast<const CQvRecordRef*>(m_pBackRefs->GetNext(pos))->GetOrder() > order)
            before = at;
    }
    // The unique_ptr holds the reference until the list has taken it, so nothing leaks if the
    // insertion throws.
    auto ref = std::make_unique<CQvRecordRef>(referrer, static_cast<WORD>(fieldId), order);
    const POSITION pos = before ? m_pBackRefs->InsertBefore(before, ref.get()) : m_pBackRefs->AddTail(ref.get());
    ref.release();
    if (m_pBackRefIndex)
        m_pBackRefIndex->Added(referrer, static_cast<WORD>(fieldId), pos);
}

void CQvRecord::RemoveReference(const CQvRecord* referrer, int fieldId)
{
    if (const POSITION pos = FindReferencePosition(referrer, fieldId))
        RemoveReferenceAt(pos, referrer, fieldId);
}

std::uint64_t CQvRecord::TakeReference(const CQvRecord* referrer, int fieldId)
{
    const POSITION pos = FindReferencePosition(referrer, fieldId);
    if (!pos)
        return 0;
    // Read before the removal, which deletes the reference.
    const std::uint64_t order = static_cast<const CQvRecordRef*>(m_pBackRefs->GetAt(pos))->GetOrder();
    RemoveReferenceAt(pos, referrer, fieldId);
    return order;
}

const CObject* CQvRecord::GetTreeTop() const
{
    for (const CQvRecord* record = this;;) {
        CQvRecordList* list = record->m_pOwnerList;
        if (!list)
            return record;
        const CQvRecord* owner = list->GetOwnerRecord();
        // An owner that does not name the list among its child lists does not count, so the climb
        // ends at the list. The answer is thus either a record without an owner list or a list
        // that nobody holds.
        if (!owner || !owner->m_pChildLists || !owner->m_pChildLists->Find(list))
            return list;
        record = owner;
    }
}

bool CQvRecord::IsHeldReferrer(const CQvRecord* referrer, const CObject* top, const CQvRecordList*& heldList)
{
    if (!referrer)
        return false;
    // A list once found held answers for its other records without another climb. The cached list
    // is only good for the same top, so a caller that changes top has to start with null again.
    const CQvRecordList* list = referrer->m_pOwnerList;
    if (list && list == heldList)
        return true;
    if (referrer->GetTreeTop() != top)
        return false;
    heldList = list;
    return true;
}

void CQvRecord::RemoveReferenceAt(POSITION position, const CQvRecord* referrer, int fieldId)
{
    auto* ref = static_cast<CQvRecordRef*>(m_pBackRefs->GetAt(position));
    m_pBackRefs->RemoveAt(position);
    if (m_pBackRefIndex)
        m_pBackRefIndex->Removed(referrer, static_cast<WORD>(fieldId));
    delete ref;
    // An empty list is deleted at once, so m_pBackRefs may be null after any removal and has to be
    // tested again before further use.
    if (m_pBackRefs->IsEmpty()) {
        DropBackRefIndex();
        delete m_pBackRefs;
        m_pBackRefs = nullptr;
    }
}

// Accepts a record or a list; for a list, the first referrer that stands directly in it is
// answered, not one deeper down.
CQvRecordRef* CQvRecord::FindReferrer(const CQvDataSource* recordOrList) const
{
    if (!m_pBackRefs)
        return nullptr;
    for (POSITION pos = m_pBackRefs->GetHeadPosition(); pos;) {
        auto* ref = static_cast<CQvRecordRef*>(m_pBackRefs->GetNext(pos));
        if (ref->m_pRecord == recordOrList || (ref->m_pRecord && ref->m_pRecord->GetOwnerList() == recordOrList))
            return ref;
    }
    return nullptr;
}

void CQvRecord::TakeOverReferrers(CQvRecord* oldRecord)
{
    if (!oldRecord->m_pBackRefs)
        return;
    // The referrers are copied first, since each PutRecordPtr below can take an entry out of the
    // old record's list and, with the last one, delete the list itself.
    std::vector<std::pair<CQvRecord*, int>> referrers;
    for (POSITION pos = oldRecord->m_pBackRefs->GetHeadPosition(); pos;) {
        const auto* ref = static_cast<const CQvRecordRef*>(oldRecord->m_pBackRefs->GetNext(pos));
        referrers.emplace_back(ref->m_pRecord, ref->m_wFieldId);
    }
    for (const auto& [referrer, fieldId] : referrers) {
        const CQvRecordPtr* ptr = referrer->PtrMember(fieldId);
        // A field that has meanwhile come to point elsewhere is left alone.
        if (ptr && ptr->m_pTarget == oldRecord)
            referrer->PutRecordPtr(this, fieldId);
    }
    // What remains has no pointer to move, so the entries are deleted without touching their
    // referrers.
    oldRecord->DropBackRefIndex();
    if (oldRecord->m_pBackRefs) {
        for (POSITION pos = oldRecord->m_pBackRefs->GetHeadPosition(); pos;)
            delete oldRecord->m_pBackRefs->GetNext(pos);
        delete oldRecord->m_pBackRefs;
        oldRecord->m_pBackRefs = nullptr;
    }
}

// The calculation's progress window and cancel request.

// The effects of a store.

void CQvRecord::OnFieldStored(int fieldId)
{
    // Comes first and may throw: the value is already in the record then, but the modified flag
    // and calculation state have not been updated for it.
    CheckCalcCancel();
    TrackStoredField(fieldId);
}

void CQvRecord::CheckCalcCancel()
{
    // Undo steps are not calculation work: an undo (or the rollback of a
    // cancelled action) is never cut off half-way.
    const CQvCalcProgress* progress = m_pDocument ? m_pDocument->GetCalcProgress() : nullptr;
    if (progress && GetDocumentOperation() != QV_DOCOP_UNDO_REDO) {
        PumpPendingMessage();
        // Asked after the pump, because the user's cancel request arrives as a message and is
        // noticed only once that has been handled.
        if (progress->IsCancelRequested())
            AfxThrowUserException();
    }
}

void CQvRecord::TrackStoredField(int fieldId)
{
    if (!GetChangeTracking() || !m_pDocument)
        return;
    m_pDocument->SetModifiedFlag(true);
    // Such a class marks the document as modified, but its stores leave the calculated results
    // valid.
    if (GetRecordInfo()->GetRecordInfoFlags() & QV_INFO_KEEPS_CALC_STATE)
        return;
    KeepCalcStateOfStored(fieldId, GetCalcMask(fieldId));
}

bool CQvRecord::KeepCalcStateOfStored(int fieldId, WORD calcMask)
{
    // Without a bit left, keeping bits leaves the state as it is (and tells
    // nobody).
    if (m_pDocument->GetCalcState() == 0)
        return false;
    // A field with a mask is itself a result, so storing it invalidates nothing. A field with mask
    // 0 is an input: only the bits named by GetKeptCalcState survive. With a state of 7 and 3 to
    // keep, the bit of value 4 is lost.
    if (calcMask == 0)
        m_pDocument->KeepCalcState(GetKeptCalcState(fieldId));
    return true;
}

// Data-source operations of a record.

CQvRecord* CQvRecord::GetAt(int) const
{
    return const_cast<CQvRecord*>(this);
}

POSITION CQvRecord::GetPosition(int) const
{
    // A record is a source of one entry and serves as its own position; GetNext answers the record
    // and sets the position to null, which ends a walk after one step.
    return reinterpret_cast<POSITION>(const_cast<CQvRecord*>(this));
}

CQvRecord* CQvRecord::GetNext(POSITION& position) const
{
    position = nullptr;
    return const_cast<CQvRecord*>(this);
}

int CQvRecord::Notify(CQvDataSource* source, UINT flags, CObject* sender, int fieldId, int row, int refused)
{
    // The owner list hears of the change before the record's own destinations do. Its answer is
    // dropped, and only that of the base class is returned.
    if (m_pOwnerList)
        m_pOwnerList->Notify(source, flags, sender, fieldId, row, refused);
    return CQvDataSource::Notify(source, flags, sender, fieldId, row, refused);
}

void CQvRecord::CloseMembers()
{
    if (!m_pChildLists)
        return;
    // The lists are closed but neither removed nor deleted, so they can still be reached until
    // Unlink takes them.
    for (POSITION pos = m_pChildLists->GetHeadPosition(); pos;)
        static_cast<CQvRecordList*>(m_pChildLists->GetNext(pos))->CloseOnce();
}

void CQvRecord::RemoveChild(CQvDataSource* child)
{
    // Null and children that are not lists are ignored.
    if (child && child->IsRecordList())
        RemoveChildList(static_cast<CQvRecordList*>(child));
}

CQvDataSource* CQvRecord::GetOwner() const
{
    return m_pOwnerList;
}

// Record hooks.

void CQvRecord::DefineFields(CQvDataExchange&) {}

void CQvRecord::OnFieldsDefined(CQvRecordInfo*) {}

void CQvRecord::Initialize()
{
    // The flag is cleared only here, so an override has to call this version, or the record would
    // be initialised again at its next attachment.
    m_bNeedsInit = 0;
}

bool CQvRecord::CanBeRemoved(int, UINT, CObject*)
{
    return true;
}

CQvRecord* CQvRecord::CreateChild(CQvRecordList*, int, int)
{
    return nullptr;
}

CQvRecordList** CQvRecord::GetChildList(int)
{
    static CQvRecordList* noList = nullptr;
    // All records share this one slot. It is emptied at each call because an earlier caller may
    // have stored a list through the pointer it was given.
    noList = nullptr;
    return &noList;
}

int CQvRecord::GetChildListType(CQvRecordList*) const
{
    return 0;
}

bool CQvRecord::CalcStateCovers(int, int mask, int state) const
{
    // Every bit of the mask must be set in the state: mask 6 is covered by state 7, but not by
    // state 5, where 6 & 5 leaves only 4.
    return (mask & state) == mask;
}

int CQvRecord::GetKeptCalcState(int fieldId) const
{
    // Without an owner list no bit is kept, so storing an input field there invalidates all
    // calculated results.
    return m_pOwnerList ? m_pOwnerList->GetKeptCalcState(fieldId) : 0;
}

CQvRecord* CQvRecord::GetRelatedRecord(int, int)
{
    return nullptr;
}

bool CQvRecord::OnChanged(void*, UINT, CObject*, int)
{
    return true;
}

void CQvRecord::CopyFrom(CQvRecord*) {}

bool CQvRecord::IsCalcStateValid(int fieldId) const
{
    const WORD mask = GetCalcMask(fieldId);
    // A mask of 0 means that no calculation fills the field, so its value is valid in any state.
    return mask == 0 || CalcStateCovers(fieldId, mask, GetCalcState());
}
