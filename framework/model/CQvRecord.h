// A record: a data source whose fields are members of the derived class,
// declared once per class with a field id, a type and limits. All generic
// code (layouts, dialogs, the document file, undo, printing) reads and sets
// fields by id through this class.
//
// A field change goes through one protocol (the setters): optional
// validation by the record and its parent records, the store with an undo
// item, an optional post hook, and the change notification.
#pragma once

#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvDataSource.h"
#include "framework/model/CQvRecordInfo.h"
#include "framework/model/CQvRecordPtr.h"
#include "framework/model/QvChangeFlags.h"
#include "framework/model/QvFieldOptions.h"
#include "platform/base/CString.h"
#include "platform/base/CTime.h"

#include <cstdint>

class CQvBackRefIndex;
class CQvRecordRef;
class CQvUndoItem;
class CQvUndoList;

// Flags of FormatField.
constexpr int QV_FORMAT_GROUP = 0x01;      // thousands separators
constexpr int QV_FORMAT_SHORT_DATE = 0x02; // time fields: the date in the short format
constexpr int QV_FORMAT_LONG_DATE = 0x04;  // time fields: the date in the long format
constexpr int QV_FORMAT_TIME = 0x08;       // time fields: the time of day
constexpr int QV_FORMAT_STRING_ID = 0x10;  // byte and int fields: the text of string id base + value

// The class-wide slot of a record class that declares fields of its own.
#define DECLARE_FIELD_MAP()                                                                                        \
public:                                                                                                            \
    void SetClassInfo(CQvRecordInfo* info) override { s_pClassInfo = info; }                                     \
    CQvRecordInfo* GetClassInfo() const override { return s_pClassInfo; }                                        \
                                                                                                                   \
private:                                                                                                           \
    static CQvRecordInfo* s_pClassInfo;                                                                            \
                                                                                                                   \
public:

#define IMPLEMENT_FIELD_MAP(class_name) CQvRecordInfo* class_name::s_pClassInfo = nullptr;

class CQvRecord : public CQvDataSource {
    DECLARE_SERIAL(CQvRecord)
public:
    CQvRecord();
    ~CQvRecord() override;

    // The record in a document: its field block, its back-references (a
    // list object, null without any) and its child lists in their order.
    void Serialize(CArchive& ar) override;

    // Structure.
    CQvRecordList* GetOwnerList() const { return m_pOwnerList; }
    void SetOwnerList(CQvRecordList* list) { m_pOwnerList = list; }
    CQvRecord* GetParentRecord() const;
    // Zero-based index in the owner list; -1 when not found; 0 without owner list.
    int GetIndexInList() const;
    CQvRecordInfo* GetRecordInfo() const { return m_pRecordInfo ? m_pRecordInfo : MakeRecordInfo(); }
    bool NeedsInitialization() const { return m_bNeedsInit != 0; }
    const CObList* GetChildLists() const { return m_pChildLists; }
    const CObList* GetBackReferences() const { return m_pBackRefs; }
    // Called by a list whenever the record is put into it.
    void OnAttached(CQvRecordList* list);
    // Before a record is deleted or put aside: deletes its owned child
    // lists, clears its pointer fields and the pointers of others to it.
    void UnlinkAll();
    // Clears the pointer fields of other records that point to this one.
    void ClearReferrers();
    void ResetStatesDeep();
    void ResolvePointersDeep();
    void AddChildList(CQvRecordList* list);
    void RemoveChildList(CQvRecordList* list);
    // Puts the new list in the old one's place among the child lists, with
    // undo. With another record, the two lists change places between the
    // records. The slots receive the lists in their new places.
    void ReplaceChildList(CQvRecordList* oldList, CQvRecordList* newList, CQvRecordList** newSlot,
                          CQvRecord* otherRecord, CQvRecordList** oldSlot);
    void CopyFieldsFrom(CQvRecord* source, int count, bool notify);

    // Declarations.
    int GetFieldType(int fieldId) const;
    WORD GetFieldFlags(int fieldId) const;
    WORD GetCalcMask(int fieldId) const;
    bool IsPtrField(int fieldId) const { return GetFieldType(fieldId) == QV_TYPE_PTR; }
    // The member of a declared field in this record.
    void* FieldAddress(const CQvColInfo* info) { return reinterpret_cast<char*>(this) + info->GetOffset(); }
    const void* FieldAddress(const CQvColInfo* info) const
    {
        return reinterpret_cast<const char*>(this) + info->GetOffset();
    }
    // The member of a declared field as the type its kind keeps it in.
    template <class T>
    T& FieldValue(const CQvColInfo* info)
    {
        return *static_cast<T*>(FieldAddress(info));
    }
    template <class T>
    const T& FieldValue(const CQvColInfo* info) const
    {
        return *static_cast<const T*>(FieldAddress(info));
    }

    // Readers; a field the class did not declare reads as 0 or empty.
    // A number field read as T (BYTE, int, float or double): byte, bool,
    // int and long fields are read by every T, float and double fields by
    // the real ones only; other fields read as 0.
    template <class T>
    T GetNumber(int fieldId) const;
    BYTE GetByte(int fieldId) const { return GetNumber<BYTE>(fieldId); }
    int GetInt(int fieldId) const { return GetNumber<int>(fieldId); } // byte, bool, int and long fields
    LONG GetLong(int fieldId) const { return GetInt(fieldId); }
    float GetFloat(int fieldId) const { return GetNumber<float>(fieldId); }
    double GetDouble(int fieldId) const { return GetNumber<double>(fieldId); }
    CString GetString(int fieldId) const;
    CTime GetTime(int fieldId) const;
    // The target; an unresolved pointer is resolved through GetRelatedRecord.
    CQvRecord* GetRecordPtr(int fieldId) const;
    // The target the pointer holds now; an index read from a file and not
    // yet resolved is not looked up (null).
    CQvRecord* PeekRecordPtr(int fieldId) const;
    // A byte or int field: the text of the string id it holds; a string
    // field: its text; else empty.
    CString GetFieldText(int fieldId) const;

    // Stores: the value with an undo item, then OnFieldStored; no
    // validation, no notification.
    void PutByte(BYTE value, int fieldId);
    void PutBool(int value, int fieldId);
    void PutInt(int value, int fieldId);
    void PutLong(LONG value, int fieldId);
    void PutFloat(float value, int fieldId);
    void PutDouble(double value, int fieldId);
    void PutString(LPCTSTR value, int fieldId);
    void PutTime(const CTime& value, int fieldId);
    void PutRecordPtr(CQvRecord* target, int fieldId);
    // The same, the back-reference put back with the order number it had in
    // the new target's list (0: a new one at its end): undo puts a
    // reference back where it stood.
    void PutRecordPtrAt(CQvRecord* target, int fieldId, std::uint64_t order);
    // The float fields firstFieldId .. firstFieldId + count - 1 take the
    // values in turn (a field that is no float is left alone), each with
    // its undo item when it changed; the effects of a store follow once for
    // the record: one message pump and cancel check, the modified flag and
    // the calculation state of each field.
    void PutFloats(const float* values, int firstFieldId, int count);

    // Setters: validation (0x800), store, post hook (0x1000), notification.
    // False when the change was refused and nothing was stored.
    bool SetByte(BYTE value, UINT flags, CObject* sender, int fieldId);
    // Int and bool fields; byte and long fields are passed on to their own setters.
    bool SetInt(int value, UINT flags, CObject* sender, int fieldId);
    bool SetLong(LONG value, UINT flags, CObject* sender, int fieldId);
    bool SetFloat(float value, UINT flags, CObject* sender, int fieldId);
    bool SetDouble(double value, UINT flags, CObject* sender, int fieldId);
    bool SetString(LPCTSTR value, UINT flags, CObject* sender, int fieldId);
    bool SetTime(const CTime& value, UINT flags, CObject* sender, int fieldId);
    bool SetRecordPtr(CQvRecord* target, UINT flags, CObject* sender, int fieldId);
    // A new kind for an int field that selects the record's kind: the owner
    // list replaces the record by one of the new kind. Answers the record
    // that holds the value afterwards.
    CQvRecord* ChangeKind(int newKind, int fieldId);
    // Asks the record and, while their record info asks for it, its parents
    // upward; a null record accepts.
    static bool ValidateUpChain(CQvRecord* record, void* value, UINT flags, CObject* sender, int fieldId);

    // Calculation state of result fields.
    bool IsCalcStateValid(int fieldId) const;
    bool IsAboveOneValue(int fieldId) const;

    // Display texts.
    void FormatByte(CString& text, int fieldId, int flags) const;
    void FormatInt(CString& text, int fieldId, int flags) const;
    void FormatLong(CString& text, int fieldId, int flags) const;
    void FormatFloat(CString& text, int fieldId, int flags) const;
    void FormatDouble(CString& text, int fieldId, int flags) const;
    void FormatTime(CString& text, int fieldId, int flags) const;
    void FormatRecordPtr(CString& text, int fieldId) const;

    // Back-references.
    void TakeOverReferrers(CQvRecord* oldRecord);
    CQvRecordRef* FindReference(const CQvRecord* referrer, int fieldId) const;
    // Adds the referrer's field: at the end, or with an order number it had
    // before, at the place that number gives it (CQvRecordRef::GetOrder).
    void AddReference(CQvRecord* referrer, int fieldId, std::uint64_t order = 0);
    // Removes the first reference of the referrer's field.
    void RemoveReference(const CQvRecord* referrer, int fieldId);
    CQvRecordRef* FindReferrer(const CQvDataSource* recordOrList) const;

    // Data-source operations of a record.
    bool IsRecord() const override { return true; }
    int GetCount() const override { return 1; }
    int GetMaxCount() const override { return 1; }
    CQvRecord* GetAt(int index) const override;
    POSITION GetPosition(int index) const override;
    CQvRecord* GetNext(POSITION& position) const override;
    int Notify(CQvDataSource* source, UINT flags, CObject* sender, int fieldId, int row, int refused) override;
    void CloseMembers() override;
    void RemoveChild(CQvDataSource* child) override;
    CQvDataSource* GetOwner() const override;

    // Record hooks, with the base behaviour.
    // The class-wide record info of the record's class (DECLARE_FIELD_MAP).
    virtual void SetClassInfo(CQvRecordInfo* info);
    virtual CQvRecordInfo* GetClassInfo() const;
    virtual void DefineFields(CQvDataExchange& dx);
    virtual void OnFieldsDefined(CQvRecordInfo* info);
    // Runs once before the record is first used: child lists and initial state.
    virtual void Initialize();
    virtual bool CanBeRemoved(int index, UINT flags, CObject* sender);
    // The record factory of a record that owns lists.
    virtual CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId);
    // The member that holds the child list of a record-type id.
    virtual CQvRecordList** GetChildList(int typeId);
    virtual int GetChildListType(CQvRecordList* list) const;
    virtual bool CalcStateCovers(int fieldId, int mask, int state) const;
    virtual int GetKeptCalcState(int fieldId) const;
    virtual CQvRecord* GetRelatedRecord(int kind, int index);
    // Validation (flag 0x800) and post hook (flag 0x1000) of a field change;
    // the value may be changed through the pointer. False refuses.
    virtual bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId);
    virtual void CopyFrom(CQvRecord* other);
    virtual void FormatField(CString& text, int fieldId, int flags, int baseId) const;
    // Recomputes what the record derives from the record that owns its
    // list (after that record changed); nothing here.
    virtual void RecomputeFrom(CQvRecord* parent) { (void)parent; }
    // RecomputeFrom with the record that owns this record's list (null
    // without one).
    void RecomputeFromParent() { RecomputeFrom(GetParentRecord()); }
    // Whether the field holds what the record works out from its other
    // fields rather than what was typed into it (the strength class of the
    // other edition): such a number may lie beyond the field's limits; it
    // must still be finite. None here.
    virtual bool IsDerivedField(int fieldId) const
    {
        (void)fieldId;
        return false;
    }

protected:
    // Declarations, called inside DefineFields; the member's place in the
    // record is kept. What the field options leave out is 0 or null.
    void DefineByteField(CQvDataExchange& dx, BYTE& member, int fieldId, const QvFieldOptions<BYTE>& options = {});
    void DefineIntField(CQvDataExchange& dx, int& member, int fieldId, const QvFieldOptions<int>& options = {});
    void DefineLongField(CQvDataExchange& dx, LONG& member, int fieldId, const QvFieldOptions<LONG>& options = {});
    void DefineFloatField(CQvDataExchange& dx, float& member, int fieldId, const QvFieldOptions<float>& options = {});
    void DefineDoubleField(CQvDataExchange& dx, double& member, int fieldId, const QvFieldOptions<double>& options = {});
    // A base class's field declared again with new flags, format and limits.
    void RedefineIntField(CQvDataExchange& dx, int fieldId, const QvFieldOptions<int>& options = {});
    void RedefineFloatField(CQvDataExchange& dx, int fieldId, const QvFieldOptions<float>& options = {});
    void DefineBoolField(CQvDataExchange& dx, int& member, int fieldId, const QvFieldOptions<bool>& options = {});
    void RedefineBoolField(CQvDataExchange& dx, int fieldId, const QvFieldOptions<bool>& options = {});
    void DefineStringField(CQvDataExchange& dx, CString& member, int fieldId, const QvFieldOptions<CString>& options = {});
    void RedefineStringField(CQvDataExchange& dx, int fieldId, const QvFieldOptions<CString>& options = {});
    void DefineTimeField(CQvDataExchange& dx, CTime& member, int fieldId, const QvFieldOptions<CTime>& options = {});
    void DefinePtrField(CQvDataExchange& dx, CQvRecordPtr& member, int fieldId,
                        const QvFieldOptions<CQvRecordPtr>& options = {});
    static void SetRecordInfoFlags(CQvDataExchange& dx, WORD flags);

    // After every store: the message pump and cancel of a calculation that
    // runs on the document with its progress (CQvRecordDocument), the
    // document's modified flag and calculation state.
    void OnFieldStored(int fieldId);

private:
    // The message pump and cancel check of a store.
    void CheckCalcCancel();
    // The modified flag and calculation state after a store of the field.
    void TrackStoredField(int fieldId);
    // The document's calculation state after a store of a field with the
    // calculation mask (a field no calculation fills keeps the bits its
    // owner list names); false when the state has no bit left.
    bool KeepCalcStateOfStored(int fieldId, WORD calcMask);
    // PutFloats: the members of a float run, the fields one by one (false
    // when none of them is a float field), and what TrackStoredField does
    // for each float field, the modified flag set once.
    void StoreFloatRow(float* members, const float* values, int firstFieldId, int count);
    bool StoreFloatsOneByOne(const float* values, int firstFieldId, int count);
    void TrackStoredFloats(int firstFieldId, int count);

    friend class CQvRecordTree;

    // The class's field declarations, made when the first record of the
    // class asks for them.
    CQvRecordInfo* MakeRecordInfo() const;
    void Load(CArchive& ar);
    void LoadBackReferences(CArchive& ar);
    // For a record a reader gives up on: drops every link that reading made
    // (pointer targets, the back-reference list, the records of its child
    // lists, its owner list) without touching the objects at the other end,
    // which the reader frees itself.
    void ForgetLinks();

    int OffsetOf(const void* member) const
    {
        return static_cast<int>(static_cast<const char*>(member) - reinterpret_cast<const char*>(this));
    }
    template <class Info>
    Info* Declare(CQvDataExchange& dx, int fieldId, int offset, WORD flags, WORD mask);
    // Inline: the reader and the walks over a model ask for every pointer
    // field of every record.
    [[gnu::always_inline]] const CQvColInfo* ColInfoOfType(int fieldId, int type) const
    {
        const CQvColInfo* info = GetRecordInfo()->GetColInfo(fieldId);
        return info && info->GetType() == type ? info : nullptr;
    }
    template <class T, class UndoItem, class Changed>
    void StoreValue(int fieldId, int type, const T& value, Changed changed);
    template <class T>
    bool SetNumber(T value, int type, UINT changeBit, void (CQvRecord::*put)(T, int), UINT flags, CObject* sender,
                   int fieldId);
    [[gnu::always_inline]] CQvRecordPtr* PtrMember(int fieldId) const
    {
        const CQvColInfo* info = ColInfoOfType(fieldId, QV_TYPE_PTR);
        return info ? static_cast<CQvRecordPtr*>(const_cast<CQvRecord*>(this)->FieldAddress(info)) : nullptr;
    }
    // The member of one of the class's pointer fields (GetPtrFields).
    CQvRecordPtr* PtrMember(const CQvRecordInfo::PtrField& field)
    {
        return reinterpret_cast<CQvRecordPtr*>(reinterpret_cast<char*>(this) + field.offset);
    }
    // The setter protocol around a store that answers the record holding the
    // value afterwards.
    template <class Store>
    bool RunSetter(void* value, UINT flags, CObject* sender, int fieldId, UINT typeBit, Store store);
    // Deletes owned child lists unless the record is being replaced, clears
    // this record's pointers (while its members live) and those of others
    // to it.
    void Unlink(bool withOwnPointers);
    void ClearOwnPointers();
    // The position of the first back-reference of the referrer's field;
    // null when there is none. A long list is searched through its index.
    POSITION FindReferencePosition(const CQvRecord* referrer, int fieldId) const;
    // Whether the last back-reference is the referrer's field (found at once,
    // without the list walked or its index made).
    bool IsLastReference(const CQvRecord* referrer, int fieldId) const;
    // RemoveReference that answers the order number of the reference (0
    // when there was none), for the undo step that puts it back there.
    std::uint64_t TakeReference(const CQvRecord* referrer, int fieldId);
    void RemoveReferenceAt(POSITION position, const CQvRecord* referrer, int fieldId);
    // The top of the tree that holds the record: up through its owner list
    // to the record that holds that list among its child lists, and so on.
    // A list that no record holds (one an undo step keeps) is the top of
    // its own tree.
    const CObject* GetTreeTop() const;
    // Whether the referrer hangs in the tree under top. Most references of a
    // list are those of the records of a few lists: heldList keeps the last
    // list found held.
    static bool IsHeldReferrer(const CQvRecord* referrer, const CObject* top, const CQvRecordList*& heldList);
    // The back-references of the records that the record's tree holds,
    // written as the list object (null when none is left).
    void StoreBackReferences(CArchive& ar);
    // Forgets the index of the back-references; whoever changes the list
    // other than by AddReference and RemoveReference calls it. Inline: the
    // reader asks for every record, and most have none.
    void DropBackRefIndex() const
    {
        if (m_pBackRefIndex)
            DeleteBackRefIndex();
    }
    void DeleteBackRefIndex() const;

    static CQvRecordInfo* s_pClassInfo;

    int m_bNeedsInit = 1;
    // The number of the last check of a record tree (CQvRecordTree) that
    // met this record; beside the int above it takes no room of its own.
    unsigned m_nTreeMark = 0;
    CQvRecordList* m_pOwnerList = nullptr;
    CObList* m_pChildLists = nullptr; // CQvRecordList, in the order they were added
    CObList* m_pBackRefs = nullptr;   // CQvRecordRef
    mutable CQvBackRefIndex* m_pBackRefIndex = nullptr; // of a long m_pBackRefs, made when asked
};

// The readers of number fields that there are.
extern template BYTE CQvRecord::GetNumber<BYTE>(int fieldId) const;
extern template int CQvRecord::GetNumber<int>(int fieldId) const;
extern template float CQvRecord::GetNumber<float>(int fieldId) const;
extern template double CQvRecord::GetNumber<double>(int fieldId) const;
