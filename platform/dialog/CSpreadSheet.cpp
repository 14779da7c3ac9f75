/*
 * Drives a grid window by message and turns its notifications into virtual calls. Outgoing calls
 * fill a small structure on the stack and pass its address with SendMessage, which returns after
 * the grid has handled it, so the structure outlives its use. Incoming events arrive at OnCmdMsg,
 * which checks the sender and hands them to OnSpreadEvent; that unpacks the argument array, calls
 * the matching handler and writes changed values back for the sender. The cell address in SSP_COL
 * and SSP_ROW is state shared by the cell calls, so code that moves it has to put it back.
 */
#include "platform/dialog/CSpreadSheet.h"

IMPLEMENT_DYNAMIC(CSpreadSheet, CWnd)

BOOL CSpreadSheet::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(SPREADSHEET_CLASS, nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

long CSpreadSheet::GetLongProperty(int property) const
{
    SpreadValue value;
    if (m_hWnd)
        ::SendMessage(m_hWnd, SSM_GETPROPERTY, static_cast<WPARAM>(property), reinterpret_cast<LPARAM>(&value));
    return value.number;
}

void CSpreadSheet::SetLongProperty(int property, long value)
{
    // Both numeric fields are filled, so the value reads the same whichever of them is used for
    // the property.
    SpreadValue put;
    put.number = value;
    put.real = value;
    if (m_hWnd)
        ::SendMessage(m_hWnd, SSM_SETPROPERTY, static_cast<WPARAM>(property), reinterpret_cast<LPARAM>(&put));
}

double CSpreadSheet::GetRealProperty(int property) const
{
    SpreadValue value;
    if (m_hWnd)
        ::SendMessage(m_hWnd, SSM_GETPROPERTY, static_cast<WPARAM>(property), reinterpret_cast<LPARAM>(&value));
    return value.real;
}

void CSpreadSheet::SetRealProperty(int property, double value)
{
    SpreadValue put;
    put.real = value;
    // The whole-number copy drops the fraction toward zero: 12.75 gives 12 and -2.9 gives -2. The
    // value therefore has to fit in a long.
    put.number = static_cast<long>(value);
    if (m_hWnd)
        ::SendMessage(m_hWnd, SSM_SETPROPERTY, static_cast<WPARAM>(property), reinterpret_cast<LPARAM>(&put));
}

CString CSpreadSheet::GetStringProperty(int property) const
{
    SpreadValue value;
    if (m_hWnd)
        ::SendMessage(m_hWnd, SSM_GETPROPERTY, static_cast<WPARAM>(property), reinterpret_cast<LPARAM>(&value));
    return value.text;
}

void CSpreadSheet::SetStringProperty(int property, LPCTSTR value)
{
    SpreadValue put;
    // A null pointer is stored as empty text, so SetText(nullptr) and SetText("") send the same
    // thing.
    put.text = value ? value : "";
    if (m_hWnd)
        ::SendMessage(m_hWnd, SSM_SETPROPERTY, static_cast<WPARAM>(property), reinterpret_cast<LPARAM>(&put));
}

// Reads through the shared cell address: saves it, moves it, reads the text and restores it.
// SSP_COL2 and SSP_ROW2 are neither saved nor changed. The method is not const because it moves
// the address for a moment.
CString CSpreadSheet::GetCellText(long column, long row)
{
    const long oldColumn = GetCol();
    const long oldRow = GetRow();
    SetCol(column);
    SetRow(row);
    // The text has to be fetched before the address goes back, since GetText reads whichever cell
    // is addressed at that time.
    CString text = GetText();
    SetCol(oldColumn);
    SetRow(oldRow);
    return text;
}

// Works like GetCellText, with a write in the middle. With cell (2, 5) addressed, writing to (3,
// 7) sets the address to (3, 7), stores the text and returns to (2, 5), so a caller looping over
// its own address is not disturbed.
void CSpreadSheet::SetCellText(long column, long row, LPCTSTR text)
{
    const long oldColumn = GetCol();
    const long oldRow = GetRow();
    SetCol(column);
    SetRow(row);
    SetText(text);
    SetCol(oldColumn);
    SetRow(oldRow);
}

void CSpreadSheet::SetColWidth(long column, double characters)
{
    SpreadMethodCall call;
    call.column = column;
    call.value = characters;
    if (m_hWnd)
        ::SendMessage(m_hWnd, SSM_CALLMETHOD, SSX_SETCOLWIDTH, reinterpret_cast<LPARAM>(&call));
}

double CSpreadSheet::GetMaxTextColWidth(long column)
{
    SpreadMethodCall call;
    call.column = column;
    if (m_hWnd)
        ::SendMessage(m_hWnd, SSM_CALLMETHOD, SSX_MAXTEXTCOLWIDTH, reinterpret_cast<LPARAM>(&call));
    return call.result;
}

void CSpreadSheet::SetRowHeight(long row, double points)
{
    SpreadMethodCall call;
    // This call carries the row number in the field named column.
    call.column = row;
    call.value = points;
    if (m_hWnd)
        ::SendMessage(m_hWnd, SSM_CALLMETHOD, SSX_SETROWHEIGHT, reinterpret_cast<LPARAM>(&call));
}

// Passes the cell inside the request, so the shared address in SSP_COL and SSP_ROW is not moved.
// Without a window rect stays untouched; with one it is overwritten even when the answer is FALSE,
// so check the result before using it.
BOOL CSpreadSheet::GetCellRect(long column, long row, CRect& rect) const
{
    if (!m_hWnd)
        return FALSE;
    SpreadCellRect cell;
    cell.column = column;
    cell.row = row;
    const BOOL shown =
        static_cast<BOOL>(::SendMessage(m_hWnd, SSM_GETCELLRECT, 0, reinterpret_cast<LPARAM>(&cell)));
    rect = cell.rect;
    return shown;
}

BOOL CSpreadSheet::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // A non-null pHandlerInfo asks who would handle the command without running it, so such
    // queries go to the base class. With CN_EVENT, pExtra is cast unchecked and must point to a
    // SpreadEvent.
    if (nCode == CN_EVENT && pExtra && !pHandlerInfo) {
        auto* event = static_cast<SpreadEvent*>(pExtra);
        // Events of another grid are passed on to the base class. For this grid the answer of
        // OnSpreadEvent is final, even FALSE, and CWnd::OnCmdMsg is not tried.
        if (event->sender == m_hWnd)
            return OnSpreadEvent(*event);
    }
    return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// TRUE means that the event number is known, not that a handler did something, as the default
// handlers are empty. The meaning of each argument slot depends on the event, so the indexes here
// must match the order in which the sender fills them.
BOOL CSpreadSheet::OnSpreadEvent(SpreadEvent& event)
{
    long* a = event.args;
    switch (event.id) {
    case SSE_ADVANCE:
        OnSheetAdvance(static_cast<BOOL>(a[0]));
        return TRUE;
    case SSE_BLOCKSELECTED:
        OnSheetBlockSelected(a[0], a[1], a[2], a[3]);
        return TRUE;
    case SSE_CHANGE:
        OnSheetChange(a[0], a[1]);
        return TRUE;
    case SSE_CLICK:
        OnSheetClick(a[0], a[1]);
        return TRUE;
    case SSE_DBLCLICK:
        OnSheetDblClick(a[0], a[1]);
        return TRUE;
    case SSE_EDITMODE:
        OnSheetEditMode(a[0], a[1], static_cast<short>(a[2]), static_cast<BOOL>(a[3]));
        return TRUE;
    case SSE_ENTERROW:
        OnSheetEnterRow(a[0], static_cast<BOOL>(a[1]));
        return TRUE;
    case SSE_LEAVECELL: {
        // The slot is a long and the handler takes a BOOL pointer, so a local copy goes between
        // them. It starts with the sender's value, so a handler that leaves it alone changes
        // nothing; one that sets TRUE makes a[4] 1.
        BOOL cancel = static_cast<BOOL>(a[4]);
        OnSheetLeaveCell(a[0], a[1], a[2], a[3], &cancel);
        a[4] = cancel;
        return TRUE;
    }
    case SSE_LEAVEROW:
        OnSheetLeaveRow(a[0], a[1]);
        return TRUE;
    case SSE_DATAFILL: {
        BOOL atTop = static_cast<BOOL>(a[4]);
        BOOL atBottom = static_cast<BOOL>(a[5]);
        // The delivered-row count is already a long, so the handler writes straight into a[2]; the
        // two flags need copies that are written back afterwards.
        OnSheetDataFill(a[0], a[1], &a[2], static_cast<short>(a[3]), &atTop, &atBottom);
        a[4] = atTop;
        a[5] = atBottom;
        return TRUE;
    }
    case SSE_RIGHTCLICK:
        OnSheetRightClick(static_cast<short>(a[0]), a[1], a[2], a[3], a[4]);
        return TRUE;
    case SSE_TOOLTIP: {
        BOOL show = static_cast<BOOL>(a[4]);
        // The text is handed over by reference, so a change by the handler lands in the event
        // itself and needs no copying back.
        OnSheetToolTip(a[0], a[1], event.text, &show);
        a[4] = show;
        return TRUE;
    }
    case SSE_KEYDOWN: {
        short key = static_cast<short>(a[0]);
        OnSheetKeyDown(&key, static_cast<short>(a[1]));
        // Returns the key to the sender, so a handler can replace it: setting it to 0 leaves 0 in
        // a[0]. The shift state goes in by value and is not returned.
        a[0] = key;
        return TRUE;
    }
    case SSE_KEYPRESS: {
        short character = static_cast<short>(a[0]);
        OnSheetKeyPress(&character);
        a[0] = character;
        return TRUE;
    }
    default:
        return FALSE;
    }
}

// The defaults do nothing, so a derived class overrides just the events it needs. Values passed by
// pointer or reference keep what the sender put in them.
void CSpreadSheet::OnSheetAdvance(BOOL) {}
void CSpreadSheet::OnSheetBlockSelected(long, long, long, long) {}
void CSpreadSheet::OnSheetChange(long, long) {}
void CSpreadSheet::OnSheetClick(long, long) {}
void CSpreadSheet::OnSheetDblClick(long, long) {}
void CSpreadSheet::OnSheetEditMode(long, long, short, BOOL) {}
void CSpreadSheet::OnSheetEnterRow(long, BOOL) {}
void CSpreadSheet::OnSheetLeaveCell(long, long, long, long, BOOL*) {}
void CSpreadSheet::OnSheetLeaveRow(long, long) {}
void CSpreadSheet::OnSheetDataFill(long, long, long*, short, BOOL*, BOOL*) {}
void CSpreadSheet::OnSheetRightClick(short, long, long, long, long) {}
void CSpreadSheet::OnSheetToolTip(long, long, CString&, BOOL*) {}
void CSpreadSheet::OnSheetKeyDown(short*, short) {}
void CSpreadSheet::OnSheetKeyPress(short*) {}
