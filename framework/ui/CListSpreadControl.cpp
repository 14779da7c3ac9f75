/*
 * Passes grid events on to the parent window as messages, with the row or the cell in wParam and
 * this grid in lParam, so that a parent with several grids can tell them apart. Row changes are
 * reported both from the row events and from a cell move that crosses rows.
 */
#include "framework/ui/CListSpreadControl.h"

#include "framework/model/QvWindowMessages.h"

IMPLEMENT_DYNAMIC(CListSpreadControl, CSpreadControl)

void CListSpreadControl::SetDefaults()
{
    CSpreadControl::SetDefaults();
    // Set after the base defaults, which could otherwise overwrite these values.
    SetLongProperty(116, 0);
    SetBoolProperty(6, FALSE);
}

void CListSpreadControl::OnCellShown(int, int, CQvDataCell& cell)
{
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_QV_CELLSHOWN, reinterpret_cast<WPARAM>(&cell), reinterpret_cast<LPARAM>(this));
}

void CListSpreadControl::OnSheetEnterRow(long row, BOOL)
{
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_QV_ROWENTER, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(this));
}

void CListSpreadControl::OnSheetLeaveRow(long row, long)
{
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_QV_ROWLEAVE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(this));
}

void CListSpreadControl::OnSheetLeaveCell(long column, long row, long newColumn, long newRow, BOOL* cancel)
{
    // A move within one row is not reported. From row 3 to 4 the parent hears leave 3, then enter
    // 4; -1 stands for no row, so a move from 3 to -1 sends just the leave.
    if (newRow != row) {
        if (CWnd* parent = GetParent()) {
            if (row != -1)
                parent->SendMessage(WM_QV_ROWLEAVE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(this));
            if (newRow != -1)
                parent->SendMessage(WM_QV_ROWENTER, static_cast<WPARAM>(newRow), reinterpret_cast<LPARAM>(this));
        }
    }
    CSpreadControl::OnSheetLeaveCell(column, row, newColumn, newRow, cancel);
}
