// The layout through which a table, a form, a printed table or a figure sees
// its data: its rows are the records of one data source and each column is a
// field of the row's record, of a record the row's record points to, or of
// one fixed record. The layout registers its columns with the data sources,
// so that every change reaches the column's destination; it reads and sets
// cell values by type through the records' setters; and it copies its rows
// to and pastes them from a clipboard archive.
//
// Each record kind shown in a table has its own layout class, which binds
// its columns when it is given its main source.
#pragma once

#include "platform/base/CMap.h"
#include "platform/base/CObject.h"
#include "platform/base/CString.h"
#include "platform/base/CTime.h"

#include <functional>
#include <vector>

class CArchive;
class CObList;
class CQvDataCell;
class CQvDataDestination;
class CQvDataSource;
class CQvRecord;
class CQvRecordList;
class CQvRecordRange;
class CQvRecordRow;
class CQvSelectRange;
class CQvRecordDocument;
class IQvLayoutWindow;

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
    // A list choice: the field that names the chosen record in texts; -1
    // shows the record's position in the list from 1.
    int m_nChoiceNameField = -1;
};

// The linked field id of a list-choice column: the value is the 1-based
// position, in the column's list, of the record the row's pointer field
// chooses.
constexpr int QV_LIST_CHOICE = -2;

class CQvSpreadInfo : public CObject {
    DECLARE_DYNAMIC(CQvSpreadInfo)
public:
    CQvSpreadInfo();
    ~CQvSpreadInfo() override;
    CQvSpreadInfo(const CQvSpreadInfo&) = delete;
    CQvSpreadInfo& operator=(const CQvSpreadInfo&) = delete;

    // Every layout in existence.
    static const CObList& GetAllLayouts();

    // Binding. A layout class takes its source list from the main source
    // and binds its columns here.
    virtual void SetMainSource(CQvDataSource* source) { m_pMainSource = source; }
    virtual CQvDataSource* GetMainSource() const { return m_pMainSource; }
    virtual CQvRecordDocument* GetDocument() const;
    virtual void OnSourceReplaced(CQvDataSource* newSource, CQvRecord** slot);
    // Tells the layout's window that the source goes away; the window's
    // answer, 0 without window.
    virtual LRESULT DisconnectWindow(CQvDataSource* source);
    // The record a linked column shows for a row when neither a fixed record
    // nor a pointer field gives it; none in the base.
    virtual CQvRecord* GetLinkedRecord(int column, CQvRecord* rowRecord);
    // A new, free record of the kind a column shows, made only to learn the
    // type of the column's field; none in the base. The caller deletes it.
    virtual CQvRecord* CreateRowRecord(int column);
    virtual bool CanAddRow(int index);
    virtual bool CanRemoveRow(int index);
    // The record's index in its list when the column shows that record in
    // that row; else -1.
    virtual int RowOfRecord(CQvRecord* record, int column);
    // The texts of the smallest and the largest value of the column, for
    // sizing it; false when no row has a record.
    virtual bool GetColumnRangeText(int column, CString& low, CString& high, int flags, int baseId);
    virtual void OnListChanged(CQvRecordList* list, int kind);
    // Inserts the record (a new default record when null) before the row,
    // or appends it when the row is at or past the end. 0 when the source
    // is no list or no record could be made.
    virtual int InsertRow(UINT flags, int row, CQvRecord* record, CObject* sender);
    virtual void OnSourceNotify(LPARAM argument);
    // Whether the cell may not be edited in a table (non-zero locks it);
    // no cell is locked in the base.
    virtual int IsCellLocked(int column, int row);
    // The rows of the source changed their order: the host shows them
    // again. Without a host the row handler hears a general notice.
    virtual void ReloadRows();

    // Cells by type. The getters answer false, and leave the value alone,
    // when the cell has no record. GetIntCell serves bool, int and long
    // fields.
    virtual bool GetByteCell(BYTE& value, int column, int row);
    virtual bool GetIntCell(int& value, int column, int row);
    virtual bool GetFloatCell(float& value, int column, int row);
    virtual bool GetDoubleCell(double& value, int column, int row);
    virtual bool GetStringCell(CString& value, int column, int row);
    virtual bool GetTimeCell(CTime& value, int column, int row);
    virtual bool GetRecordPtrCell(CQvRecord*& value, int column, int row);
    virtual bool GetAboveOneCell(int& value, int column, int row);
    // The setters go through the record's setter (validation, undo,
    // notification); they answer 1, or 0 when the cell has no record.
    virtual int SetByteCell(BYTE value, UINT flags, CObject* sender, int column, int row);
    virtual int SetIntCell(int value, UINT flags, CObject* sender, int column, int row);
    // A list-choice column takes the 1-based position of a record of the
    // column's list: 0 clears the pointer; a position past the end clears
    // it too and answers 0. Other columns take the value as an int.
    virtual int SetChoiceCell(int value, UINT flags, CObject* sender, int column, int row);
    virtual int SetLongCell(LONG value, UINT flags, CObject* sender, int column, int row);
    virtual int SetFloatCell(float value, UINT flags, CObject* sender, int column, int row);
    virtual int SetDoubleCell(double value, UINT flags, CObject* sender, int column, int row);
    virtual int SetStringCell(LPCTSTR value, UINT flags, CObject* sender, int column, int row);
    virtual int SetTimeCell(const CTime& value, UINT flags, CObject* sender, int column, int row);
    virtual int SetRecordPtrCell(CQvRecord* value, UINT flags, CObject* sender, int column, int row);
    virtual CQvRecord* GetCellRecord(int column, int row, int& fieldId);

    // Rows through an archive: an int32 row count, then per row the value
    // of every column in the order of the column map. The readers check the
    // whole payload before they change a row; a payload they cannot read
    // throws CArchiveException and leaves the rows as they were.
    // Replaces the rows of the source by the pasted ones.
    virtual void PasteRows(CArchive& ar);
    // Reads the pasted rows into the existing rows from the first on;
    // pasted rows beyond the last row are dropped.
    virtual void PasteRowsOver(CArchive& ar);
    // Throws CArchiveException, before anything is written, when a cell of
    // a row has no record to give its value.
    virtual void CopyRows(CArchive& ar);

    // The window that receives the layout's messages (not owned; null:
    // none).
    void SetWindow(IQvLayoutWindow* window) { m_pWnd = window; }
    IQvLayoutWindow* GetWindow() const { return m_pWnd; }

    void SetSource(CQvDataSource* source);
    CQvDataSource* GetSource() const { return m_pSource; }
    void SetColumn(int column, int fieldId, int linkedFieldId = -1, CQvDataSource* linkedSource = nullptr);
    void SetColumnInSource(int column, int linkedFieldId, CQvDataSource* linkedSource);
    CQvSpreadInfoColData* FindColumn(int column) const;
    int GetColumnCount() const { return m_columns.GetCount(); }
    // The bound column numbers in the order of the column map, which is the
    // order of the values of a row in the clipboard payload.
    std::vector<int> GetColumnsInMapOrder() const;
    // Gives the column its destination (owned) and registers the column with
    // the source of its values.
    void SetColumnDestination(int column, CQvDataDestination* destination);
    void RegisterColumn(int column);
    void UnbindColumn(int column);
    void UnbindSource();
    void UnbindAllColumns();
    void SetRowHandler(CQvDataDestination* handler);
    CQvDataDestination* GetRowHandler() const { return m_pRowHandler; }
    void ReleaseRowHandler();
    void ReleaseAll();
    // Set when a cell's record was reached through GetLinkedRecord: other
    // cells may show other values after a store; a control clears it once
    // it asked the views to show their values again.
    bool HasFoundLinkedRecord() const { return m_bLinkedRecord != 0; }
    void ClearFoundLinkedRecord() { m_bLinkedRecord = 0; }

    // A data source that is being destroyed tells the layouts bound to it.
    void OnSourceGone(CQvDataSource* source);
    // Moves the layouts of the document that show the old record to the new one.
    static void ReplaceRecordInViews(CQvRecordDocument* document, CQvRecord* oldRecord, CQvRecord* newRecord,
                                     CQvRecord** slot);
    static void UpdateTreesForList(CQvRecordDocument* document, CQvRecordList* list, int kind);

    // The record and field of a cell; null when there is none.
    CQvRecord* GetRecordForCell(int column, int row, int& fieldId);
    CQvRecord* RecordAt(int column, int row);
    int GetFieldIdOfColumn(int column) const;
    CQvRecord* GetRowRecord(int column, int row, int& fieldId) const;
    CQvDataCell GetCell(int column, int row);
    CQvDataCell GetCellInBoundList(int column, int row) const;
    // The cell of the first row in which the column has a record.
    CQvDataCell GetCellOfOwner(int column);
    bool IsLinkedPtrColumn(int column, int row) const;
    bool IsListChoiceColumn(int column) const;
    // A list-choice column shows the chosen record in texts (the printout,
    // the dialogs) by this field of it, as its table shows it, instead of
    // by its position. The column is bound before.
    void SetChoiceNameField(int column, int nameField);
    // Whether the column's texts are the names of the chosen records.
    bool ShowsChoiceName(int column) const;
    // The column's linked source as a record list; null when it is none.
    CQvRecordList* GetColumnList(int column) const;
    // The field as the record shows it (a named list choice: the chosen
    // record's name, empty for none); empty and false without a record.
    bool FormatCell(CString& text, int column, int row, int flags, int baseId);
    // Tells the source which rows are selected, with this layout as sender.
    void SelectRange(int first, int count, bool option1, bool option2, bool option3);

    // Notification from the data sources.
    void OnCellChanged(CQvDataCell& cell, CQvDataDestination* sender, int column);
    void OnRecordInserted(CQvRecordRow& row);
    void OnRecordsRemoved(CQvRecordRange& range);
    void OnSelectionChanged(CQvSelectRange& selection);

private:
    struct PastedValue;
    using PastedRow = std::vector<PastedValue>;

    // The source whose field the column's values come from, and that field.
    CQvDataSource* ValueSource(const CQvSpreadInfoColData& data, int& fieldId) const;
    // Calls the function for every (source, field id) the column is
    // registered under.
    template <class Register>
    void ForEachRegistration(const CQvSpreadInfoColData& data, Register registerWith);
    void UnregisterColumn(const CQvSpreadInfoColData& data);
    void KeepSourceBinding();

    // Range texts by kind of field.
    void StringRangeText(int column, int firstRow, int baseId, bool idValues, CString& low, CString& high);
    void ChoiceNameRangeText(int column, int firstRow, CString& low, CString& high);
    // The shortest and longest of the texts the rows from the first give.
    void TextLengthRange(int column, int firstRow, CString& low, CString& high,
                         const std::function<CString(const CQvRecord&, int)>& textOf);
    // The name of the record a named list choice chooses; empty for none.
    CString ChoiceName(int column, const CQvRecord& record, int fieldId) const;
    void ValueRangeText(int column, int firstRow, int type, int flags, CString& low, CString& high);

    // Clipboard rows.
    void WriteValue(CArchive& ar, int column, CQvRecord* record, int fieldId, int type);
    // Reads the payload: every row, each value by the type of the record
    // that will receive it (or that would, for a dropped row).
    std::vector<PastedRow> ReadPayload(CArchive& ar, int existingRows);
    static PastedValue ReadValue(CArchive& ar, int type);
    // The type of the column's value for a row that has no record to say
    // it; -1 when nothing tells it.
    int ProbeColumnType(int column);
    // Sets the pasted values of one row through the records' setters.
    void SetRow(int row, const PastedRow& values);
    void SetPastedValue(CQvRecord* record, int fieldId, int column, const PastedValue& value, UINT flags);
    CQvRecord* PastedTarget(CQvRecord* record, int fieldId, int column, int position) const;

    IQvLayoutWindow* m_pWnd = nullptr;
    CQvDataSource* m_pSource = nullptr;
    CQvDataSource* m_pMainSource = nullptr;
    CQvDataDestination* m_pRowHandler = nullptr;
    int m_bLinkedRecord = 0;
    CMapWordToOb m_columns{10}; // column number -> CQvSpreadInfoColData
};
