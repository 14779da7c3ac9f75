// The data-bound table over the spreadsheet grid: each grid column shows a
// column of a record layout, each grid row a record of the layout's list
// (with a blank last row to type a new record into while lines may be
// inserted). The grid asks for the rows it shows and the host serves them
// from the records, colouring read-only, locked and over-utilised cells.
// Every cell the user leaves with changed text is checked against the
// field's type and limits and stored into its record as one undo action
// "Skrive data"; line insert and delete, copy, cut and paste as TAB and
// CR LF text, the change-limits command and the context menu work on the
// records with undo. Change notices of the records reach the grid as the
// framework's messages and show the changed cells again.
//
// The object deletes itself when its window is destroyed.
#pragma once

#include "framework/model/QvCommandIds.h"
#include "framework/ui/CSpreadControlColData.h"
#include "platform/dialog/CSpreadSheet.h"

#include <vector>

class CCmdUI;
class CQvControlSource;
class CQvDataCell;
class CQvRecord;
class CQvRecordDocument;
class CQvRecordList;
class CQvSpreadInfo;
class CQvUndoList;

// Option bits of a grid host.
constexpr DWORD QV_GRID_EXACT_RESIZE = 0x01;
constexpr DWORD QV_GRID_LINE_EDITING = 0x04;
constexpr DWORD QV_GRID_READ_ONLY = 0x08;
constexpr DWORD QV_GRID_OPTION_16 = 0x10;
constexpr DWORD QV_GRID_SHOW_CLICKED = 0x20;

// The change flags of a grid's stores and line edits.
constexpr UINT QV_FROM_GRID_CELL = 0x83800;
constexpr UINT QV_FROM_GRID_LINE = 0x82000;

// The commands of the grid's lines and of the limits (ID_QV_INSERT_LINE
// and ID_QV_EDIT_LIMITS are the framework's).
constexpr UINT ID_QV_DELETE_LINES = 26016;

class CSpreadControl : public CSpreadSheet {
    DECLARE_DYNAMIC(CSpreadControl)
public:
    // Lines may be inserted and deleted; not read-only.
    CSpreadControl();
    ~CSpreadControl() override;

    // Takes over the grid of the id in the parent; true when attached.
    BOOL SubclassControl(UINT id, CWnd* parent);
    // One column data per grid column, the locale's decimal separator,
    // then the defaults.
    void InitColumns(BOOL option16);

    // Set-up by the owning view (columns from 1).
    void SetSpreadInfo(CQvSpreadInfo* layout);
    void SetColBinding(int column, int helpId, int layoutColumn);
    void SetColChoice(int column, BOOL on);
    void AddColChoice(int column, int value, UINT stringId);
    void AddColChoiceText(int column, int value, LPCTSTR text);
    void ApplyColChoices(int column);
    void ClearColChoices(int column);
    void SetColNoCharCheck(int column, BOOL on);
    void SetSheetFont(LPCTSTR face, float size, COLORREF colour, BOOL bold, BOOL italic, BOOL underline,
                      BOOL strikeOut);
    // Column -1: every column; a negative width: 1.2 times what the
    // column's longest text needs.
    void SetColWidthChars(int column, double width);
    // The column (0 the row headings) the width given, or as much wider as
    // its longest text, the heading's among them, needs (1.2 times it).
    void SetColWidthAtLeastText(int column, double width);
    void SetColCellType(long type, int column, BOOL keep);
    void SetCellTextId(UINT stringId, int column, int row);
    void SetCellTextPair(UINT firstId, UINT secondId, int column, int row);
    void SetCellString(LPCTSTR text, int column, int row);

    // Options.
    void SetOption(DWORD mask, BOOL on);
    BOOL TestOption(DWORD mask) const { return (m_dwOptions & mask) != 0; }
    void SetLineEditing(BOOL on) { SetOption(QV_GRID_LINE_EDITING, on); }
    void SetReadOnly(BOOL on) { SetOption(QV_GRID_READ_ONLY, on); }
    // The columns coloured again as input or as fields shown only, after
    // their cell types or the read-only state changed once they were set up.
    void UpdateColColors();
    void SetExactResize(BOOL on) { SetOption(QV_GRID_EXACT_RESIZE, on); }
    void SetOptionBit16(BOOL on) { SetOption(QV_GRID_OPTION_16, on); }
    void SetOptionBit32(BOOL on) { SetOption(QV_GRID_SHOW_CLICKED, on); }

    // Queries.
    BOOL IsBound() const;
    BOOL IsReadOnly() const { return TestOption(QV_GRID_READ_ONLY); }
    CQvSpreadInfo* GetSpreadInfo() const { return m_pSpreadInfo; }
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    CSpreadControlColData* GetColData(int index) const;
    CSpreadControlColData* GetActiveColData() const;
    CQvEditData* GetActiveEditData() const;
    long GetActiveColNumber() const { return GetActiveCol(); }
    long GetActiveRowNumber() const { return GetActiveRow(); }
    int GetActiveColIndex() const { return static_cast<int>(GetActiveCol()) - 1; }
    int GetActiveRowIndex() const { return static_cast<int>(GetActiveRow()) - 1; }
    CQvDataCell GetActiveCell();
    CString GetActiveCellText();
    void SetActiveCellText(LPCTSTR text);
    BOOL IsPastLastRecord(long row) const;
    int GetRecordCount() const;
    int GetNeededRowCount() const;
    // The height that shows the headings, a few rows and the scroll bar
    // under them.
    int GetLeastHeight() const;
    BOOL CanInsertLine(int rowIndex) const;
    BOOL CanDeleteLine(int rowIndex) const;
    int InsertLine(int column, int row);
    void ReloadSheet();
    void FullReload();
    void UpdateSheet() { DoAction(SSA_REFRESHROWS); }
    int GetLockCount() const { return m_nLockCount; }
    BOOL IsCellChanged() const { return m_bCellChanged; }
    void SetCellChanged(BOOL changed) { m_bCellChanged = changed; }
    DWORD GetCalcMasks() const { return m_dwCalcMasks; }
    long GetLockedCol() const { return m_nLockedCol; }
    long GetLockedRow() const { return m_nLockedRow; }

    // The active cell by the column's edit data.
    BOOL GetActiveCellInt(int& value);
    BOOL GetActiveCellLong(LONG& value);
    BOOL GetActiveCellFloat(float& value);
    BOOL GetActiveCellDouble(double& value);
    void SetActiveCellInt(int value);
    void SetActiveCellLong(LONG value);
    void SetActiveCellFloat(float value);
    void SetActiveCellDouble(double value);
    // 0 when the value lies within the active column's limits.
    int CheckIntValue(int value);
    int CheckLongValue(LONG value);
    int CheckFloatValue(float value);
    int CheckDoubleValue(double value);
    // The limits question for the active cell; 0 when the value is taken.
    int CheckActiveCellInt(int value);
    int CheckActiveCellLong(LONG value);
    int CheckActiveCellFloat(float value);
    int CheckActiveCellDouble(double value);

    // Virtual operations of the grid host.
    virtual BOOL HasRecordCell(int column, int row);
    virtual BOOL SelectRecord(CQvRecord* record);
    virtual void SetDefaults();
    virtual BOOL StoreCellValue(CQvDataCell& cell, int column, int row, UINT flags, CObject* destination);
    virtual void OnCellShown(int column, int row, CQvDataCell& cell);
    virtual void OnCellClicked(int column, int row);
    virtual void UnlockCell(long column, long row);
    virtual void LockCell(long column, long row);
    virtual void OnActiveRowLeaving(long oldRow, long newRow);
    virtual void OnActiveRowEntered(long oldRow, long newRow);
    virtual void ShowCellValue(CString& text, int column, int row, CQvDataCell& cell, BOOL& aboveOne);

    // The cell commit (cell leave, focus and advance rules).
    void LeaveCell(long column, long row, long newColumn, long newRow, BOOL* cancel);
    void StoreCell(long column, long row);
    // The cell shows what its record holds (nothing without a record).
    void ShowStoredValue(long column, long row);
    // TRUE when the active cell's text is acceptable (a value outside the
    // limits asks the limits question); reformat writes it back in its
    // canonical form. When it is not, the grid takes the focus.
    BOOL ValidateActiveCell(BOOL reformat);
    // Columns are set up once, at the first fill.
    void FillFromRecords();

    // The editing commands.
    void OnInsertLine();
    void OnDeleteLines();
    void OnCopy();
    void OnCut();
    // The clipboard's table into the cells from the active one on, rows
    // below the last record as new records, as one undo action. A cell
    // whose text cannot be read, or whose record refuses it, ends the paste
    // with its one message and takes back all the paste stored.
    void OnPaste();
    void EditLimits();

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    void PostNcDestroy() override;

    // Grid events.
    void OnSheetAdvance(BOOL forward) override;
    void OnSheetBlockSelected(long column, long row, long lastColumn, long lastRow) override;
    void OnSheetChange(long column, long row) override;
    void OnSheetClick(long column, long row) override;
    void OnSheetEditMode(long column, long row, short mode, BOOL changeMade) override;
    void OnSheetLeaveCell(long column, long row, long newColumn, long newRow, BOOL* cancel) override;
    void OnSheetDataFill(long row, long rowsWanted, long* rowsDelivered, short direction, BOOL* atTop,
                         BOOL* atBottom) override;
    void OnSheetRightClick(short kind, long column, long row, long x, long y) override;
    void OnSheetToolTip(long column, long row, CString& text, BOOL* show) override;
    void OnSheetKeyDown(short* keyCode, short shift) override;
    void OnSheetKeyPress(short* character) override;

    // Window messages.
    LRESULT OnBind(WPARAM wParam, LPARAM lParam);
    LRESULT OnReload(WPARAM wParam, LPARAM lParam);
    LRESULT OnRecordChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnStore(WPARAM wParam, LPARAM lParam);
    LRESULT OnRecordInserted(WPARAM wParam, LPARAM lParam);
    LRESULT OnRecordsRemoved(WPARAM wParam, LPARAM lParam);
    LRESULT OnSelectionChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnParentSized(WPARAM wParam, LPARAM lParam);
    LRESULT OnCommitQuery(WPARAM wParam, LPARAM lParam);
    LRESULT OnCalcStateChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanCut(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanCopy(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanPaste(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanInsertLine(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanDeleteLine(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanEditLimits(WPARAM wParam, LPARAM lParam);
    LRESULT OnSuspendUpdates(WPARAM wParam, LPARAM lParam);
    LRESULT OnResumeUpdates(WPARAM wParam, LPARAM lParam);
    LRESULT OnSourceNotify(WPARAM wParam, LPARAM lParam);
    LRESULT OnBeginChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnEndChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnUndoInput(WPARAM wParam, LPARAM lParam);
    LRESULT OnRedoInput(WPARAM wParam, LPARAM lParam);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    // Whether the focus, going to that window (none: the grid's window is
    // disabled or hidden), leaves the grid for another window.
    bool FocusGoesElsewhere(CWnd* newFocus) const;
    // Escape is the grid's while a cell holds typing not stored.
    UINT OnGetDlgCode();

    // The record a click on the cell shows: the column's, else that of
    // layout column 0 in the row; null outside the records.
    CQvRecord* ClickedRecord(int column, int row);
    // The value a choice column shows for the cell.
    int ChoiceValueOf(const CSpreadControlColData* data, const CQvDataCell& cell) const;
    // Whether the parent form view handles a change of the list itself.
    BOOL ViewHandlesListChange(CQvRecordList* list);

    // Helpers of the rows.
    CQvRecordDocument* GetDocument() const;
    CQvUndoList* GetUndoList() const;
    void SendToViews(UINT message, LPARAM kinds);
    // The layout's cell of a grid cell (columns and rows from 1).
    CQvDataCell GetCellAt(long column, long row) const;
    void ShowCell(long column, long row, CQvDataCell& cell);
    void ColourCell(long column, long row, BOOL aboveOne);
    void ApplyLockRule(long column, long row);
    void Lock();
    void Unlock();
    // The column's help text in the status line.
    void ShowColumnStatus(long column);
    // The grid's block, address and active cell are put back after a
    // change of the address.
    void RestoreAddress(long column, long row);
    // The paste's rows, cell by cell; false when a cell refused its text
    // (the paste then goes back whole).
    bool PasteRows(const std::vector<std::vector<CString>>& rows);
    enum class PasteResult { Stored, Skipped, Refused };
    PasteResult PasteCell(long column, long row, const CString& text);
    // After a paste taken back: the sheet as the records are, the cell
    // the paste began in active.
    void ShowRefusedPaste(long column, long row);
    // Whether the cell's type takes text: 1 to 3, or 8 taking typed text.
    BOOL IsTextCell(long column, long row);
    BOOL IsEditableCell(long column, long row);
    // Selected blocks, after operation 18.
    long EnumerateBlocks();
    void GetBlock(long index, long& column, long& row, long& lastColumn, long& lastRow);
    BOOL HasWholeRowBlock();
    void ShowContextMenu();

    // The commands' update handlers.
    void OnUpdateCut(CCmdUI* pCmdUI);
    void OnUpdateCopy(CCmdUI* pCmdUI);
    void OnUpdatePaste(CCmdUI* pCmdUI);
    void OnUpdateDeleteLines(CCmdUI* pCmdUI);
    void OnUpdateInsertLine(CCmdUI* pCmdUI);
    void OnUpdateEditLimits(CCmdUI* pCmdUI);

    DWORD m_dwOptions = QV_GRID_LINE_EDITING;
    std::vector<CSpreadControlColData*> m_columns; // owned
    int m_nLockCount = 0;
    long m_nEditCol = -1;
    long m_nEditRow = -1;
    long m_nLockedCol = -1;
    long m_nLockedRow = -1;
    COLORREF m_lockedColour;
    DWORD m_dwCalcMasks = 0;
    BOOL m_bCellChanged = FALSE;
    BOOL m_bSetUpPending = TRUE;
    BOOL m_bBlockEcho = FALSE;
    BOOL m_bInserting = FALSE;
    BOOL m_bCommitting = FALSE;
    BOOL m_bUndoRefresh = FALSE;
    BOOL m_bClickGuard = FALSE;
    CQvSpreadInfo* m_pSpreadInfo = nullptr;         // not owned
    CQvControlSource* m_pControlSource = nullptr;   // owned

    DECLARE_MESSAGE_MAP()
};
