// An ordered, owning list of records of one kind that belongs to an owner
// record. Every insertion, removal and replacement goes through one
// protocol: undo item, attachment or detachment of the record, document
// modified and calculation state lowered, and the notification of the
// layouts, the project tree and the views. A cached position keeps
// index-based access during table editing from walking the whole list.
#pragma once

#include "framework/model/CQvDataSource.h"
#include "platform/base/CArray.h"
#include "platform/base/CList.h"

#include <climits>

class CQvRecord;

class CQvRecordList : public CQvDataSource {
    DECLARE_SERIAL(CQvRecordList)
public:
    CQvRecordList();
    ~CQvRecordList() override;

    // The list in a document: maximum count, owned flag, then the records as
    // objects. Reading adds the records as they were written, without the
    // insertion protocol; the owned flag read is not taken, since how the
    // record holds the list is the record class's own matter.
    void Serialize(CArchive& ar) override;

    CQvRecord* GetOwnerRecord() const { return m_pOwnerRecord; }
    void SetOwnerRecord(CQvRecord* record) { m_pOwnerRecord = record; }
    bool IsOwned() const { return m_bOwned != 0; }
    void SetOwned(bool owned) { m_bOwned = owned ? 1 : 0; }
    void SetMaxCount(int maxCount) { m_nMaxCount = maxCount; }

    POSITION GetHeadPosition() const { return m_records.GetHeadPosition(); }
    POSITION GetTailPosition() const { return m_records.GetTailPosition(); }
    CQvRecord* GetNextRecord(POSITION& position) const;
    CQvRecord* GetRecordAt(POSITION position) const;

    // Insertion; a null record means a new record of the default kind. Each
    // answers the record's position (null when no record could be made).
    POSITION AddHead(CQvRecord* record, UINT flags = 0, CObject* sender = nullptr);
    POSITION AddTail(CQvRecord* record, UINT flags = 0, CObject* sender = nullptr);
    POSITION InsertBefore(POSITION position, CQvRecord* record, UINT flags = 0, CObject* sender = nullptr);
    POSITION InsertAfter(POSITION position, CQvRecord* record, UINT flags = 0, CObject* sender = nullptr);
    POSITION InsertBeforeIndex(int index, CQvRecord* record, UINT flags = 0, CObject* sender = nullptr);
    POSITION InsertAfterIndex(int index, CQvRecord* record, UINT flags = 0, CObject* sender = nullptr);
    // At the index, appending when the index is at or past the end. A record
    // that was in a list before (the undo path) keeps its values.
    using CQvDataSource::InsertAtIndex;
    POSITION InsertAtIndex(int index, CQvRecord* record, UINT flags = 0, CObject* sender = nullptr);

    // Removal. RemoveRecordAt is the core (no range notification); it
    // answers false when the record refused.
    bool RemoveRecordAt(POSITION position, int index, UINT flags, CObject* sender);
    void Remove(POSITION position, UINT flags = 0, CObject* sender = nullptr);
    void RemoveAtIndex(int index, UINT flags = 0, CObject* sender = nullptr);
    void RemoveRange(POSITION position, int count, UINT flags = 0, CObject* sender = nullptr);
    void RemoveRangeAtIndex(int index, int count, UINT flags = 0, CObject* sender = nullptr);
    // Removes every record; a record that refuses its removal stays.
    void RemoveAll(UINT flags = 0, CObject* sender = nullptr);

    // Puts the new record in the old one's place. Answers whether the undo
    // list took the old record; when it did not, the caller owns it.
    bool ReplaceRecord(CQvRecord* oldRecord, CQvRecord* newRecord, int newKind, int oldKind, int fieldId);

    // Access.
    int IndexOf(const CQvRecord* record) const;
    int IndexOfPosition(POSITION position) const;
    // The position of the index, null outside the list.
    POSITION FindIndex(int index) const;

    // Search. The "Next" forms start at the caller's position (included)
    // and leave it behind the record found.
    POSITION FindNextPosByInt(int fieldId, int value, POSITION after) const;
    CQvRecord* FindNextByInt(int fieldId, int value, POSITION& position) const;
    POSITION FindPosByText(int fieldId, LPCTSTR text, POSITION start, bool caseSensitive) const;
    POSITION FindPosByRecordPtr(int fieldId, const CQvRecord* target, POSITION after) const;
    CQvRecord* FindNextByRecordPtr(int fieldId, const CQvRecord* target, POSITION& position) const;

    // Stable sorting by fields; the bound layouts reload their rows.
    void SortByField(int fieldId, bool ascending);
    void SortByFields(const CWordArray& fieldIds, const CByteArray& ascending);
    // 1 when a's value is greater, -1 when smaller, 0 when equal.
    static int CompareByField(const CQvRecord* a, const CQvRecord* b, int fieldId);

    // False, with the message "Dette navnet er allerede i bruk", when
    // another record of the list has the text in the field.
    bool IsNameUnique(const CQvRecord* record, int fieldId, LPCTSTR text) const;

    // Hooks of a list.
    virtual void OnRecordInserted(CQvRecord* record, POSITION position, int kind, UINT flags, CObject* sender);
    // Notifies every declared field of the record.
    virtual void NotifyAllFields(CQvRecord* record, POSITION position, UINT flags, CObject* sender);
    virtual void OnRecordsRemoved(int index, int count, UINT flags, CObject* sender);
    virtual void OnRecordRemoved(int index, int count, UINT flags, CObject* sender);
    virtual void OnListChanged(CQvRecord* record, bool inserted, UINT flags, CObject* sender);
    virtual void OnAttachedToRecord(bool loading);
    // A new record of the kind (-1: the default kind) from the owner record.
    virtual CQvRecord* CreateRecord(int kind = -1, int fieldId = -1);
    // The calculation-state bits that a change of the field of one of the
    // list's records leaves valid.
    virtual int GetKeptCalcState(int fieldId) const;

    // Data-source operations of a list.
    bool IsRecordList() const override { return true; }
    CQvRecord* GetAt(int index) const override;
    int GetCount() const final { return m_records.GetCount(); }
    // Goes up with every change of the records the list holds or of their
    // order, so that a caller that kept them can tell whether they still are
    // the list's, also where a record made anew took the place in memory of
    // one removed.
    unsigned GetChangeCount() const { return m_nChanges; }
    int GetMaxCount() const override { return m_nMaxCount; }
    bool CanAdd(int index = -1) const override;
    bool CanRemove(int index = -1) const override;
    bool CanRemoveAt(int index) const override;
    bool CanRemoveRecord(CQvRecord* record) const override;
    POSITION GetPosition(int index) const override { return FindIndex(index); }
    CQvRecord* GetNext(POSITION& position) const override { return GetNextRecord(position); }
    CQvRecord* InsertAtIndex(int index, bool before, UINT flags, CObject* sender) override;
    CQvRecord* AddRecord(bool atTail, UINT flags, CObject* sender) override;
    void DeleteAtIndex(int index, UINT flags, CObject* sender) override;
    void DeleteRange(int index, int count, UINT flags, CObject* sender) override;
    void NotifySelection(int first, int count, bool option1, bool option2, bool option3, CObject* sender) override;
    void CloseMembers() override;
    void RemoveChild(CQvDataSource* child) override;
    CQvDataSource* GetOwner() const override;

protected:
    friend class CQvRecord;
    friend class CQvRecordTree;

    // Lets go of the records without deleting or telling them (a reader that
    // gives up frees them itself).
    void ForgetRecords();

    enum class Place { Head, Tail, Before, After };
    // Links the record at the place and runs the insertion protocol.
    POSITION Insert(CQvRecord* record, Place place, POSITION where, int index, int kind, bool keepValues,
                    UINT flags, CObject* sender);
    void SendToViews(UINT message, WPARAM wParam, LPARAM lParam) const;
    // Insertion sort of a run of nodes by one field; equal keys keep their order.
    void SortRun(int fieldId, bool ascending, POSITION first, int count);
    void ReloadLayouts();

    // First: a walk over the records reads the head and the count of this
    // list, and nothing else of the list object.
    CObList m_records;
    int m_nMaxCount = INT_MAX;
    int m_nInsertIndex = -1;
    mutable int m_nCacheIndex = 0;
    mutable POSITION m_posCache = nullptr;
    CQvRecord* m_pOwnerRecord = nullptr;
    int m_bOwned = 0;
    unsigned m_nChanges = 0;
};

// Keeps the list's insertion index set while an index-based operation runs.
class CQvInsertIndexScope {
public:
    CQvInsertIndexScope(int& slot, int index) : m_slot(slot), m_previous(slot) { slot = index; }
    ~CQvInsertIndexScope() { m_slot = m_previous; }
    CQvInsertIndexScope(const CQvInsertIndexScope&) = delete;
    CQvInsertIndexScope& operator=(const CQvInsertIndexScope&) = delete;

private:
    int& m_slot;
    int m_previous;
};
