// The layout through which a table, a form, a printed table or a figure sees
// its data: its rows are the records of one data source and each column is a
// field of the row's record, of a record the row's record points to, or of
// one fixed record. The layout registers its columns with the data sources,
// so that every change reaches the column's destination.
//
// This is the part of the layout that change notification needs; cell
// access by type, copying and pasting of rows and the window messages join
// it with the tables.
#pragma once

#include "platform/CMap.h"
#include "platform/CObject.h"

class CObList;
class CQvDataCell;
class CQvDataDestination;
class CQvDataSource;
class CQvRecord;
class CQvRecordList;
class CQvRecordRange;
class CQvRecordRow;
class CQvSelectRange;
class CVrkDocument;

// One bound column of a layout.
class CQvSpreadInfoColData : public CObject {
    DECLARE_DYNAMIC(CQvSpreadInfoColData)
public:
    CQvSpreadInfoColData() = default;
    ~CQvSpreadInfoColData() override;
    CQvSpreadInfoColData(const CQvSpreadInfoColData&) = delete;
    CQvSpreadInfoColData& operator=(const CQvSpreadInfoColData&) = delete;

    int m_nFieldId = -1;       // field of the row's record; -1 for none
    int m_nLinkedFieldId = -1; // field of the linked record; -1 the row's own field; -2 a list choice
    CQvDataSource* m_pLinkedSource = nullptr;
    CQvDataDestination* m_pDestination = nullptr; // owned
};

class CQvSpreadInfo : public CObject {
    DECLARE_DYNAMIC(CQvSpreadInfo)
public:
    CQvSpreadInfo();
    ~CQvSpreadInfo() override;
    CQvSpreadInfo(const CQvSpreadInfo&) = delete;
    CQvSpreadInfo& operator=(const CQvSpreadInfo&) = delete;

    // Every layout in existence.
    static const CObList& GetAllLayouts();

    virtual void SetMainSource(CQvDataSource* source) { m_pMainSource = source; }
    virtual CQvDataSource* GetMainSource() const { return m_pMainSource; }
    virtual CVrkDocument* GetDocument() const;
    virtual void OnSourceReplaced(CQvDataSource* newSource, CQvRecord** slot);
    // Tells the layout's window that the source goes away; 0 without window.
    virtual LRESULT DisconnectWindow(CQvDataSource* source);
    virtual CQvRecord* GetLinkedRecord(int column, CQvRecord* rowRecord);
    virtual void OnListChanged(CQvRecordList* list, int kind);
    virtual void OnSourceNotify(LPARAM argument);
    // The rows of the source changed their order: the host shows them
    // again. Without a host the row handler hears a general notice.
    virtual void ReloadRows();

    void SetSource(CQvDataSource* source);
    CQvDataSource* GetSource() const { return m_pSource; }
    void SetColumn(int column, int fieldId, int linkedFieldId = -1, CQvDataSource* linkedSource = nullptr);
    void SetColumnInSource(int column, int linkedFieldId, CQvDataSource* linkedSource);
    CQvSpreadInfoColData* FindColumn(int column) const;
    int GetColumnCount() const { return m_columns.GetCount(); }
    // Gives the column its destination (owned) and registers the column with
    // the source of its values.
    void SetColumnDestination(int column, CQvDataDestination* destination);
    void RegisterColumn(int column);
    void UnbindColumn(int column);
    void UnbindSource();
    void UnbindAllColumns();
    void SetRowHandler(CQvDataDestination* handler);
    void ReleaseRowHandler();
    void ReleaseAll();

    // A data source that is being destroyed tells the layouts bound to it.
    void OnSourceGone(CQvDataSource* source);
    // Moves the layouts of the document that show the old record to the new one.
    static void ReplaceRecordInViews(CVrkDocument* document, CQvRecord* oldRecord, CQvRecord* newRecord,
                                     CQvRecord** slot);
    static void UpdateTreesForList(CVrkDocument* document, CQvRecordList* list, int kind);

    // The record and field of a cell; null when there is none.
    CQvRecord* GetRecordForCell(int column, int row, int& fieldId);
    CQvRecord* RecordAt(int column, int row);
    int GetFieldIdOfColumn(int column) const;
    CQvRecord* GetRowRecord(int column, int row, int& fieldId) const;
    // Tells the source which rows are selected, with this layout as sender.
    void SelectRange(int first, int count, bool option1, bool option2, bool option3);

    // Notification from the data sources.
    void OnCellChanged(CQvDataCell& cell, CQvDataDestination* sender, int column);
    void OnRecordInserted(CQvRecordRow& row);
    void OnRecordsRemoved(CQvRecordRange& range);
    void OnSelectionChanged(CQvSelectRange& selection);

private:
    // The source whose field the column's values come from, and that field.
    CQvDataSource* ValueSource(const CQvSpreadInfoColData& data, int& fieldId) const;

    CQvDataSource* m_pSource = nullptr;
    CQvDataSource* m_pMainSource = nullptr;
    CQvDataDestination* m_pRowHandler = nullptr;
    int m_bLinkedRecord = 0;
    CMapWordToOb m_columns{10}; // column number -> CQvSpreadInfoColData
};
