// The read-only list grid that a view puts beside a form or a graphic to
// list the records of one list: every cell is static text, and a double
// click on a row selects that record's item in the project tree (the item
// of the grid's change-view index), which shows the record in the upper
// record pane. Records inserted and removed show at once.
#pragma once

#include "framework/ui/CListSpreadControl.h"

// The grid property that keeps the number of records the grid lists.
constexpr int QV_GRID_RECORD_COUNT = 68;

class CNodeListControlStatic : public CListSpreadControl {
    DECLARE_DYNAMIC(CNodeListControlStatic)
public:
    CNodeListControlStatic() = default;
    explicit CNodeListControlStatic(int changeViewIndex) : m_nChangeViewIndex(changeViewIndex) {}

    int GetChangeViewIndex() const { return m_nChangeViewIndex; }
    void SetChangeViewIndex(int index) { m_nChangeViewIndex = index; }

    // The list grid's defaults, then property 76 = 3, the default face at 8
    // points, static text in every column; a grid that lists records
    // already tells its parent that row 1 is entered.
    void SetDefaults() override;

protected:
    // The record of layout column (column - 1) in the row (layout column 0
    // for the row-header column) shown through the tree.
    void OnSheetDblClick(long column, long row) override;
    LRESULT OnListChanged(WPARAM wParam, LPARAM lParam);

    int m_nChangeViewIndex = 0;

    DECLARE_MESSAGE_MAP()
};
