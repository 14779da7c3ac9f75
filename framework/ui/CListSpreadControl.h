// The grid host of list-like grids: its parent hears when a row is entered
// and left, and of every cell shown again after a change notice.
#pragma once

#include "framework/ui/CSpreadControl.h"

class CListSpreadControl : public CSpreadControl {
    DECLARE_DYNAMIC(CListSpreadControl)
public:
    void SetDefaults() override;
    // WM_QV_CELLSHOWN with the cell to the parent.
    void OnCellShown(int column, int row, CQvDataCell& cell) override;

protected:
    void OnSheetEnterRow(long row, BOOL isNew) override;
    void OnSheetLeaveRow(long row, long newRow) override;
    void OnSheetLeaveCell(long column, long row, long newColumn, long newRow, BOOL* cancel) override;
};
