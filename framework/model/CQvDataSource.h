// The base of everything that holds model data for the views: records and
// record lists. A data source knows its document, keeps the layouts that
// show it and, per field id, the layout columns that must hear of a change
// (id 0xffff: every field), and the project-tree descriptors of its views
// (these three in a block of their own, made when the source is first shown).
// It answers the questions that file loading asks and supplies the defaults
// of the hooks that records and lists override.
#pragma once

#include "framework/model/CQvDataSourceViews.h"
#include "platform/base/CObject.h"

#include <functional>
#include <memory>

class CArchive;
class CMapWordToOb;
class CObList;
class COleDataObject;
class COleDataSource;
class CQvChangeView;
class CQvDataCell;
class CQvRecord;
class CQvRecordInfo;
class CQvRecordList;
class CQvSpreadInfo;
class CQvUndoItem;
class CQvRecordDocument;

// State bits of a data source.
constexpr int QV_SOURCE_DESTROYING = 0x1; // being destroyed: nothing records undo
constexpr int QV_SOURCE_CLOSED = 0x2;     // CloseOnce ran
constexpr int QV_SOURCE_REPLACING = 0x4;  // a record being replaced in its list

// File-format flags that records and lists answer while a file is read
// (GetFileFormatFlags); record classes use further bits of their own.
constexpr int QV_FILE_OLDEST_FORMAT = 0x001; // bool and int fields, list headers and pointer indexes are 16-bit
constexpr int QV_FILE_ASK_FIELDS = 0x002;    // ask IsFieldInFile for every field
constexpr int QV_FILE_FIELD_HOOK = 0x004;    // call OnFieldRead after every field
constexpr int QV_FILE_LIST_HOOK = 0x040;     // call OnChildListChanged after a state reset
constexpr int QV_FILE_SHIFT_FIELD_IDS = 0x100; // field ids of back-references are shifted

// The field id that stands for every field in change notification.
constexpr int QV_ALL_FIELDS = 0xffff;

// What the documents of the process are doing; the records read it to decide
// whether to record undo and to notify.
enum QvDocumentOperation : int {
    QV_DOCOP_IDLE = 0,
    QV_DOCOP_OPENING = 1,
    QV_DOCOP_SAVING = 2,
    QV_DOCOP_CLOSING = 3,
    QV_DOCOP_UNDO_REDO = 4,
    QV_DOCOP_SAVE_COMMAND = 5
};

class CQvDataSource : public CObject {
    DECLARE_SERIAL(CQvDataSource)
public:
    CQvDataSource();
    ~CQvDataSource() override;
    CQvDataSource(const CQvDataSource&) = delete;
    CQvDataSource& operator=(const CQvDataSource&) = delete;

    // On load keeps the schema the archive reported; writes nothing.
    void Serialize(CArchive& ar) override;

    int GetState() const { return m_nState; }
    bool HasState(int bits) const { return (m_nState & bits) != 0; }
    void SetState(int bits) { m_nState |= bits; }
    void ClearState(int bits) { m_nState &= ~bits; }
    int GetObjectSchema() const { return m_nObjectSchema; }
    void SetDocument(CQvRecordDocument* document) { m_pDocument = document; }

    // Layout registration (called by CQvSpreadInfo).
    void AddSpreadBinding(CQvSpreadInfo* layout);
    void RemoveSpreadBinding(CQvSpreadInfo* layout);
    void AddDestination(int fieldId, CQvSpreadInfo* layout, int column);
    void AddDestinationOnce(int fieldId, CQvSpreadInfo* layout, int column);
    void RemoveDestination(int fieldId, CQvSpreadInfo* layout);
    bool HasDestinationFor(const CQvSpreadInfo* layout) const;
    void MoveBinding(CQvSpreadInfo* layout, CQvDataSource* target);
    CObList* FindDestinations(int fieldId) const;
    CObList* GetDestinations(int fieldId);
    void ClearDestinations();
    void DetachSpreadBindings();
    bool HasDestinationMap() const { return DestinationMap() != nullptr; }
    const CObList* GetSpreadBindings() const { return m_pViews ? m_pViews->m_pSpreadBindings : nullptr; }

    // Project-tree descriptors, by index; slots may be empty.
    bool SetChangeView(CQvChangeView* view, int index);
    int IndexOfChangeView(const CQvChangeView* view) const;
    bool RemoveChangeView(CQvChangeView* view, bool deleteIt);
    bool RemoveAllChangeViews(bool deleteThem);
    void MoveChangeViews(CQvDataSource* target);
    void NotifyChangeViews(int code);
    int GetChangeViewCount() const { return m_pViews ? m_pViews->m_changeViews.GetSize() : 0; }

    int GetFileDataVersion() const;
    // The file-format flags for reading. A refusal ends the reading with the
    // bad-schema archive exception, after telling the user when the file was
    // written by a newer program.
    int RequireFileFormatFlags();

    // Tells the user, or asks, through the document's calculation running
    // (CQvRecordDocument::Tell and Ask); at once without a document.
    void TellUser(LPCTSTR text, UINT type) const;
    void TellUser(UINT textId, UINT type) const;
    int AskUser(LPCTSTR text, UINT type) const;
    int AskUser(UINT textId, UINT type) const;
    // Runs the steps of a calculation with what they tell collected by the
    // document (CQvRecordDocument::RunCollectingMessages); without a
    // document they show their boxes at once. Answers the steps' answer.
    int RunCollectingMessages(const std::function<int()>& steps) const;

    // Process-wide switches of the record model.
    static int GetDocumentOperation();
    static void SetDocumentOperation(int operation);
    // While off (0), stores neither mark the document modified nor lower its
    // calculation state, and lists tell nobody of inserted or removed rows.
    static int GetChangeTracking();
    static void SetChangeTracking(int on);

    // Hooks, with the base behaviour; records and lists override them.
    virtual bool IsRecord() const { return false; }
    virtual bool IsRecordList() const { return false; }
    virtual CQvRecord* GetAt(int index) const;
    virtual int GetCount() const { return 0; }
    virtual int GetMaxCount() const { return 1; }
    virtual bool CanAdd(int index = -1) const;
    virtual bool CanRemove(int index = -1) const;
    virtual bool CanRemoveAt(int index) const;
    virtual bool CanRemoveRecord(CQvRecord* record) const;
    virtual bool QueryCanRemove(int index) const { return CanRemove(index); }
    virtual POSITION GetPosition(int index) const;
    virtual CQvRecord* GetNext(POSITION& position) const;
    virtual CQvRecord* InsertAtIndex(int index, bool before, UINT flags, CObject* sender);
    virtual CQvRecord* AddRecord(bool atTail, UINT flags, CObject* sender);
    virtual void DeleteAtIndex(int index, UINT flags, CObject* sender);
    virtual void DeleteRange(int index, int count, UINT flags, CObject* sender);
    virtual void NotifySelection(int first, int count, bool option1, bool option2, bool option3, CObject* sender);
    // Tells the layout columns registered for the field id and for every
    // field; a refused change reaches only the sender.
    virtual int Notify(CQvDataSource* source, UINT flags, CObject* sender, int fieldId, int row, int refused);
    virtual int OnNotified(CQvDataSource* source, UINT flags, CObject* sender, int fieldId, int row);
    virtual bool UpdatesTreeOnChange() const { return false; }
    virtual bool CanEditRow(int row, CQvDataCell* cell) const;
    virtual void CloseOnce();
    virtual void CloseMembers() {}
    virtual void ResetState(bool loading);
    virtual void OnClose(bool quiet);
    virtual CQvChangeView* GetChangeView(int index, bool lookupOnly);
    virtual int GetFileFormatFlags(int& flags);
    virtual int GetFieldIdShift(int fieldId) const;
    virtual bool IsFieldInFile(int fieldId) const;
    virtual void OnFieldRead(int fieldId, CArchive& ar);
    virtual bool IsMemberInFile(CObject* member) const;
    virtual void OnChildListChanged(CQvRecordList* list);
    virtual CQvRecord* GetRootRecord() const;
    virtual CQvRecordDocument* GetDocument() const { return m_pDocument; }
    virtual bool IsCopyEnabled(CQvChangeView* view) { (void)view; return CanCopy(); }
    virtual bool CanCopy() { return false; }
    virtual bool IsPasteEnabled(CQvChangeView* view) { (void)view; return CanPaste(); }
    virtual bool CanPaste() { return false; }
    // A project-tree node for a descriptor: by default a new object of the
    // tree's node class, made by its class name.
    virtual CObject* CreateTreeNode(CQvChangeView* view);
    virtual bool ForwardIsCopyEnabled(CQvChangeView* view) { return IsCopyEnabled(view); }
    virtual bool ForwardCanCopy() { return CanCopy(); }
    virtual bool ReturnTrueHook() { return true; }
    virtual void RemoveChild(CQvDataSource* child);
    virtual COleDataSource* CopyToClipboard() { return nullptr; }
    virtual void PasteFromClipboard(COleDataObject* data);
    virtual CQvDataSource* GetOwner() const { return nullptr; }
    virtual int GetCalcStateVirtual() const { return GetCalcState(); }
    // The calculation state that decides whether the change view shows
    // current values; the source's own state unless the source tells its
    // views apart.
    virtual int GetViewCalcState(const CQvChangeView* view) const { (void)view; return GetCalcStateVirtual(); }
    virtual int GetCalcState() const;
    virtual int ReturnZeroHook(int value);
    // Called by every undo step with its item and kind code.
    virtual void OnRelatedChanged(CQvUndoItem* item, int kind);

protected:
    // Whether changes of this source record undo items: the document's undo
    // list is not suspended and the source is not being destroyed.
    bool IsRecordingUndo() const;
    // Hands the item to the document's undo list when undo is recording;
    // otherwise discards it. Answers whether the undo list kept it.
    bool RecordUndo(CQvUndoItem* item);

    // Removes the list of the field id (and the map when it is empty).
    void DeleteDestinationList(WORD key);
    CMapWordToOb* DestinationMap() const { return m_pViews ? m_pViews->m_pDestinations : nullptr; }
    // The block of the members that showing the source sets, made when asked.
    CQvDataSourceViews& Views();

    int m_nState = 0;
    int m_nObjectSchema = -1;
    // A record's field declarations (CQvRecord::GetRecordInfo); null in a
    // list. Kept here, in the cache line of the virtual table's pointer, so
    // that reading a field of a record touches that line and the field's.
    mutable CQvRecordInfo* m_pRecordInfo = nullptr;
    CQvRecordDocument* m_pDocument = nullptr;
    // Null while the source is shown nowhere: no bound columns, no layouts,
    // no descriptors.
    std::unique_ptr<CQvDataSourceViews> m_pViews;
};

// Sets the process-wide document operation for the life of the object and
// restores the one before.
class CQvDocumentOperationScope {
public:
    explicit CQvDocumentOperationScope(int operation) : m_previous(CQvDataSource::GetDocumentOperation())
    {
        CQvDataSource::SetDocumentOperation(operation);
    }
    ~CQvDocumentOperationScope() { CQvDataSource::SetDocumentOperation(m_previous); }
    CQvDocumentOperationScope(const CQvDocumentOperationScope&) = delete;
    CQvDocumentOperationScope& operator=(const CQvDocumentOperationScope&) = delete;

private:
    int m_previous;
};

// Turns change tracking off for the life of the object.
class CQvChangeTrackingOff {
public:
    CQvChangeTrackingOff() : m_previous(CQvDataSource::GetChangeTracking()) { CQvDataSource::SetChangeTracking(0); }
    ~CQvChangeTrackingOff() { CQvDataSource::SetChangeTracking(m_previous); }
    CQvChangeTrackingOff(const CQvChangeTrackingOff&) = delete;
    CQvChangeTrackingOff& operator=(const CQvChangeTrackingOff&) = delete;

private:
    int m_previous;
};
