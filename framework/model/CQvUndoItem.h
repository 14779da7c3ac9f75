// The undoable steps: one per field store, record insertion, removal and
// replacement, and exchange of child lists. Undoing a step applies its
// inverse through the same stores and list operations, which record the
// inverse step into the action that is open meanwhile (the redo action).
#pragma once

#include "platform/base/CObject.h"
#include "platform/base/CString.h"
#include "platform/base/CTime.h"

#include <cstdint>

class CQvDataSource;
class CQvRecord;
class CQvRecordList;

// Kind codes passed to OnRelatedChanged by each undo step.
enum QvUndoKind : int {
    QV_UNDO_BOOL = 0,
    QV_UNDO_BYTE = 1,
    QV_UNDO_DOUBLE = 2,
    QV_UNDO_FLOAT = 3,
    QV_UNDO_INT = 4,
    QV_UNDO_LONG = 5,
    QV_UNDO_PTR = 6,
    QV_UNDO_STRING = 7,
    QV_UNDO_TIME = 8,
    QV_UNDO_INSERT = 9,
    QV_UNDO_REMOVE = 10,
    QV_UNDO_REPLACE = 11,
    QV_UNDO_REPLACE_LIST = 12
};

class CQvUndoItem : public CObject {
    DECLARE_DYNAMIC(CQvUndoItem)
public:
    virtual void Undo() = 0;
    virtual CRuntimeClass* GetSourceClass() const { return nullptr; }
    // Called when the undo list refuses the item, just before it is deleted.
    virtual void OnDiscard() {}
    virtual int GetFieldId() const { return -1; }
    virtual CQvRecord* GetRecord() const { return nullptr; }
    // Whether the step needs the record or list to exist when it is undone.
    virtual bool RefersTo(const CQvDataSource* source) const = 0;
};

// A field change: the record, the field and its old value.
class CQvUndoChangeData : public CQvUndoItem {
    DECLARE_DYNAMIC(CQvUndoChangeData)
public:
    CQvUndoChangeData(CQvRecord* record, int fieldId) : m_pRecord(record), m_nFieldId(fieldId) {}

    void Undo() override;
    CRuntimeClass* GetSourceClass() const override;
    int GetFieldId() const override { return m_nFieldId; }
    bool RefersTo(const CQvDataSource* source) const override;

protected:
    // Stores the old value back (recording the inverse step).
    virtual void StoreOldValue() = 0;
    virtual int GetKind() const = 0;

    CQvRecord* m_pRecord;
    int m_nFieldId = -1;
};

#define QV_UNDO_CHANGE_CLASS(class_name, T, kind)                                                                  \
    class class_name : public CQvUndoChangeData {                                                                  \
        DECLARE_DYNAMIC(class_name)                                                                                \
    public:                                                                                                        \
        class_name(CQvRecord* record, int fieldId, T oldValue)                                                     \
            : CQvUndoChangeData(record, fieldId), m_oldValue(oldValue)                                             \
        {                                                                                                          \
        }                                                                                                          \
        const T& GetOldValue() const { return m_oldValue; }                                                        \
                                                                                                                   \
    protected:                                                                                                     \
        void StoreOldValue() override;                                                                             \
        int GetKind() const override { return kind; }                                                              \
                                                                                                                   \
    private:                                                                                                       \
        T m_oldValue;                                                                                              \
    };

QV_UNDO_CHANGE_CLASS(CQvUndoChangeBool, int, QV_UNDO_BOOL)
QV_UNDO_CHANGE_CLASS(CQvUndoChangeByte, BYTE, QV_UNDO_BYTE)
QV_UNDO_CHANGE_CLASS(CQvUndoChangeDouble, double, QV_UNDO_DOUBLE)
QV_UNDO_CHANGE_CLASS(CQvUndoChangeFloat, float, QV_UNDO_FLOAT)
QV_UNDO_CHANGE_CLASS(CQvUndoChangeInt, int, QV_UNDO_INT)
QV_UNDO_CHANGE_CLASS(CQvUndoChangeLong, LONG, QV_UNDO_LONG)
QV_UNDO_CHANGE_CLASS(CQvUndoChangeString, CString, QV_UNDO_STRING)
QV_UNDO_CHANGE_CLASS(CQvUndoChangeTime, CTime, QV_UNDO_TIME)

#undef QV_UNDO_CHANGE_CLASS

// A pointer field's change: the old target, and the order number of the
// field's back-reference in the old target's list (0: none), with which
// undo puts it back where it stood, so that the list keeps its order.
class CQvUndoChangePtr : public CQvUndoChangeData {
    DECLARE_DYNAMIC(CQvUndoChangePtr)
public:
    CQvUndoChangePtr(CQvRecord* record, int fieldId, CQvRecord* oldTarget, std::uint64_t oldOrder)
        : CQvUndoChangeData(record, fieldId), m_pOldTarget(oldTarget), m_nOldOrder(oldOrder)
    {
    }
    CQvRecord* GetOldTarget() const { return m_pOldTarget; }
    CRuntimeClass* GetSourceClass() const override;
    bool RefersTo(const CQvDataSource* source) const override;

protected:
    void StoreOldValue() override;
    int GetKind() const override { return QV_UNDO_PTR; }

private:
    CQvRecord* m_pOldTarget;
    std::uint64_t m_nOldOrder;
};

// A record inserted at an index: undone by removing it again.
class CQvUndoInsertRecord : public CQvUndoItem {
    DECLARE_DYNAMIC(CQvUndoInsertRecord)
public:
    CQvUndoInsertRecord(CQvRecordList* list, int index) : m_pList(list), m_nIndex(index) {}

    void Undo() override;
    CRuntimeClass* GetSourceClass() const override;
    bool RefersTo(const CQvDataSource* source) const override;

private:
    CQvRecordList* m_pList;
    int m_nIndex = -1;
};

// A record removed from an index: the item holds (owns) it until it is
// brought back.
class CQvUndoRemoveRecord : public CQvUndoItem {
    DECLARE_DYNAMIC(CQvUndoRemoveRecord)
public:
    CQvUndoRemoveRecord(CQvRecordList* list, CQvRecord* record, int index)
        : m_pList(list), m_pRecord(record), m_nIndex(index)
    {
    }
    ~CQvUndoRemoveRecord() override;
    CQvUndoRemoveRecord(const CQvUndoRemoveRecord&) = delete;
    CQvUndoRemoveRecord& operator=(const CQvUndoRemoveRecord&) = delete;

    void Undo() override;
    CRuntimeClass* GetSourceClass() const override;
    void OnDiscard() override { m_pRecord = nullptr; }
    CQvRecord* GetRecord() const override { return m_pRecord; }
    bool RefersTo(const CQvDataSource* source) const override;

private:
    CQvRecordList* m_pList;
    CQvRecord* m_pRecord;
    int m_nIndex = -1;
};

// A record replaced by another in its list: the item holds the old record.
class CQvUndoReplaceRecord : public CQvUndoItem {
    DECLARE_DYNAMIC(CQvUndoReplaceRecord)
public:
    CQvUndoReplaceRecord(CQvRecordList* list, CQvRecord* oldRecord, CQvRecord* newRecord, int newKind, int oldKind,
                         int fieldId)
        : m_pList(list), m_pOldRecord(oldRecord), m_pNewRecord(newRecord), m_nNewKind(newKind), m_nOldKind(oldKind),
          m_nFieldId(fieldId)
    {
    }
    ~CQvUndoReplaceRecord() override;
    CQvUndoReplaceRecord(const CQvUndoReplaceRecord&) = delete;
    CQvUndoReplaceRecord& operator=(const CQvUndoReplaceRecord&) = delete;

    void Undo() override;
    CRuntimeClass* GetSourceClass() const override;
    void OnDiscard() override { m_pOldRecord = nullptr; }
    int GetFieldId() const override { return m_nFieldId; }
    CQvRecord* GetRecord() const override { return m_pOldRecord; }
    bool RefersTo(const CQvDataSource* source) const override;

private:
    CQvRecordList* m_pList;
    CQvRecord* m_pOldRecord;
    CQvRecord* m_pNewRecord;
    int m_nNewKind;
    int m_nOldKind;
    int m_nFieldId;
};

// Child lists exchanged (CQvRecord::ReplaceChildList).
class CQvUndoReplaceRecordList : public CQvUndoItem {
    DECLARE_DYNAMIC(CQvUndoReplaceRecordList)
public:
    CQvUndoReplaceRecordList(CQvRecord* record, CQvRecordList* oldList, CQvRecordList* newList,
                             CQvRecordList** newSlot, CQvRecord* otherRecord, CQvRecordList** oldSlot)
        : m_pRecord(record), m_pOldList(oldList), m_pNewList(newList), m_ppNewSlot(newSlot),
          m_pOtherRecord(otherRecord), m_ppOldSlot(oldSlot)
    {
    }

    void Undo() override;
    void OnDiscard() override { m_pOldList = nullptr; }
    bool RefersTo(const CQvDataSource* source) const override;

private:
    CQvRecord* m_pRecord;
    CQvRecordList* m_pOldList;
    CQvRecordList* m_pNewList;
    CQvRecordList** m_ppNewSlot;
    CQvRecord* m_pOtherRecord;
    CQvRecordList** m_ppOldSlot;
};
