// The spreadsheet grid ("SPR32X30_SpreadSheet") as an object: its
// properties read and written by number, its operations, its methods, and
// its events as virtual functions.
//
// The grid is virtual: it holds only the rows it shows. It asks for them
// with the row-data event (SSE_DATAFILL) after SSA_REFRESHROWS and whenever
// rows come into view, and the receiver writes the cells' texts and colours
// while it handles the event. Cell properties act on the cell addressed by
// SSP_COL and SSP_ROW (the whole block to SSP_COL2 and SSP_ROW2 in block
// mode; -1 addresses every column or row, 0 the headers).
//
// The grid's settings in a dialog template are its text: "MaxCols=4
// MaxRows=20" (4 columns and 20 rows without it).
//
// Events reach the container first (its OnCmdMsg with CN_EVENT and the
// SpreadEvent) and, when the container does not take them, this object,
// which passes each to its virtual function. Keys the grid does not use
// itself: Ctrl+C, Ctrl+X and Ctrl+V (and Ctrl+Ins, Shift+Del, Shift+Ins)
// come to the grid's window as the commands ID_EDIT_COPY, ID_EDIT_CUT and
// ID_EDIT_PASTE, which the grid carries out itself when the object leaves
// them to it: as text with TAB between cells and CR LF after each row,
// never into or out of a locked cell.
#pragma once

#include "platform/dialog/SpreadSheetIds.h"
#include "platform/window/CWnd.h"

class CSpreadSheet : public CWnd {
    DECLARE_DYNAMIC(CSpreadSheet)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Properties by number (0, 0.0 or "" without a grid window).
    long GetLongProperty(int property) const;
    void SetLongProperty(int property, long value);
    BOOL GetBoolProperty(int property) const { return GetLongProperty(property) != 0; }
    void SetBoolProperty(int property, BOOL value) { SetLongProperty(property, value ? TRUE : FALSE); }
    double GetRealProperty(int property) const;
    void SetRealProperty(int property, double value);
    CString GetStringProperty(int property) const;
    void SetStringProperty(int property, LPCTSTR value);

    // The properties the programs use most, by name.
    long GetCol() const { return GetLongProperty(SSP_COL); }
    void SetCol(long column) { SetLongProperty(SSP_COL, column); }
    long GetRow() const { return GetLongProperty(SSP_ROW); }
    void SetRow(long row) { SetLongProperty(SSP_ROW, row); }
    long GetCol2() const { return GetLongProperty(SSP_COL2); }
    void SetCol2(long column) { SetLongProperty(SSP_COL2, column); }
    long GetRow2() const { return GetLongProperty(SSP_ROW2); }
    void SetRow2(long row) { SetLongProperty(SSP_ROW2, row); }
    long GetActiveCol() const { return GetLongProperty(SSP_ACTIVECOL); }
    long GetActiveRow() const { return GetLongProperty(SSP_ACTIVEROW); }
    long GetMaxCols() const { return GetLongProperty(SSP_MAXCOLS); }
    void SetMaxCols(long count) { SetLongProperty(SSP_MAXCOLS, count); }
    long GetMaxRows() const { return GetLongProperty(SSP_MAXROWS); }
    void SetMaxRows(long count) { SetLongProperty(SSP_MAXROWS, count); }
    CString GetText() const { return GetStringProperty(SSP_TEXT); }
    void SetText(LPCTSTR text) { SetStringProperty(SSP_TEXT, text); }
    long GetCellType() const { return GetLongProperty(SSP_CELLTYPE); }
    void SetCellType(long type) { SetLongProperty(SSP_CELLTYPE, type); }
    BOOL GetEditMode() const { return GetBoolProperty(SSP_EDITMODE); }
    void SetEditMode(BOOL open) { SetBoolProperty(SSP_EDITMODE, open); }
    BOOL GetLock() const { return GetBoolProperty(SSP_LOCK); }
    void SetLock(BOOL locked) { SetBoolProperty(SSP_LOCK, locked); }
    COLORREF GetBackColour() const { return static_cast<COLORREF>(GetLongProperty(SSP_BACKCOLOUR)); }
    void SetBackColour(COLORREF colour) { SetLongProperty(SSP_BACKCOLOUR, static_cast<long>(colour)); }
    COLORREF GetForeColour() const { return static_cast<COLORREF>(GetLongProperty(SSP_FORECOLOUR)); }
    void SetForeColour(COLORREF colour) { SetLongProperty(SSP_FORECOLOUR, static_cast<long>(colour)); }
    // Puts an operation (SSA_) into the action property.
    void DoAction(long operation) { SetLongProperty(SSP_ACTION, operation); }
    // The addressed cell, or the text of a cell with the address put back.
    CString GetCellText(long column, long row);
    void SetCellText(long column, long row, LPCTSTR text);

    // Methods.
    void SetColWidth(long column, double characters);
    double GetMaxTextColWidth(long column);
    void SetRowHeight(long row, double points);

    // Where the grid shows a cell (column 0 and row 0 are the headers), in
    // the grid's client area; false when it is not in view.
    BOOL GetCellRect(long column, long row, CRect& rect) const;

    // Events: the container's event routing, then the virtual functions.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    // Passes the event to its virtual function; TRUE when it is one.
    virtual BOOL OnSpreadEvent(SpreadEvent& event);

    virtual void OnSheetAdvance(BOOL forward);
    virtual void OnSheetBlockSelected(long column, long row, long lastColumn, long lastRow);
    virtual void OnSheetChange(long column, long row);
    virtual void OnSheetClick(long column, long row);
    virtual void OnSheetDblClick(long column, long row);
    virtual void OnSheetEditMode(long column, long row, short mode, BOOL changeMade);
    virtual void OnSheetEnterRow(long row, BOOL isNew);
    virtual void OnSheetLeaveCell(long column, long row, long newColumn, long newRow, BOOL* cancel);
    virtual void OnSheetLeaveRow(long row, long newRow);
    virtual void OnSheetDataFill(long row, long rowsWanted, long* rowsDelivered, short direction, BOOL* atTop,
                                 BOOL* atBottom);
    virtual void OnSheetRightClick(short kind, long column, long row, long x, long y);
    virtual void OnSheetToolTip(long column, long row, CString& text, BOOL* show);
    virtual void OnSheetKeyDown(short* keyCode, short shift);
    virtual void OnSheetKeyPress(short* character);
};
