/*
 * Passes a cell change on to the window, with the row replaced when this destination has one.
 */
#include "framework/ui/CQvSpreadDestination.h"

#include "framework/model/CQvDataCell.h"

IMPLEMENT_DYNAMIC(CQvSpreadDestination, CQvWndDestination)

void CQvSpreadDestination::OnChange(CQvDataCell& cell)
{
    if (m_nRow < 0) {
        CQvWndDestination::OnChange(cell);
        return;
    }
    // A new cell carries the row; the caller's cell stays as it came.
    CQvDataCell inRow(cell.GetSource(), cell.GetFieldId(), m_nRow);
    CQvWndDestination::OnChange(inRow);
}
