// The destination of one grid column: a window destination that knows the
// row its cell stands in and writes it into a changed cell before the
// window hears of it (-1: the window works the row out from the record's
// place in its list). A grid stores its cells with one as the sender, so
// that it is not told of its own change.
#pragma once

#include "framework/ui/CQvWndDestination.h"

class CQvSpreadDestination : public CQvWndDestination {
    DECLARE_DYNAMIC(CQvSpreadDestination)
public:
    CQvSpreadDestination(CWnd* window, int column, int row) : CQvWndDestination(window, column), m_nRow(row) {}

    int GetRow() const { return m_nRow; }
    void OnChange(CQvDataCell& cell) override;

private:
    int m_nRow;
};
