// One entry of a data source's destination list: a layout and one of its
// columns, which hears of changes of the field it is registered for.
#pragma once

#include "platform/base/CObject.h"

class CQvDataCell;
class CQvDataDestination;
class CQvSpreadInfo;

class CQvSpreadInfoCol : public CObject {
    DECLARE_DYNAMIC(CQvSpreadInfoCol)
public:
    CQvSpreadInfoCol(CQvSpreadInfo* layout, int column) : m_pLayout(layout), m_nColumn(column) {}

    // Passes the change to the layout's column; a layout that shows a single
    // record ignores changes of records other than the one the column shows.
    void OnFieldChanged(CQvDataCell& cell, CQvDataDestination* skip);

    CQvSpreadInfo* m_pLayout;
    int m_nColumn;
};

class CQvSpreadInfoCell : public CQvSpreadInfoCol {
    DECLARE_DYNAMIC(CQvSpreadInfoCell)
public:
    CQvSpreadInfoCell(CQvSpreadInfo* layout, int column, int row = 0) : CQvSpreadInfoCol(layout, column), m_nRow(row) {}

    int m_nRow;
};
