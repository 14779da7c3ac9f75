// A static splitter: a window divided into rows and columns of panes (each
// a view or a frame made in it), with bars the user drags. A pane smaller
// than its minimum collapses. Panes have the ids AFX_IDW_PANE_FIRST + 16 *
// row + column; one splitter divides in one direction (nest splitters for
// both).
#pragma once

#include "platform/window/CWnd.h"
#include "platform/base/StandardIds.h"

#include <vector>

class CFrameWnd;
class CView;
struct CCreateContext;

class CSplitterWnd : public CWnd {
    DECLARE_DYNAMIC(CSplitterWnd)
public:
    CSplitterWnd() = default;

    BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                      UINT nID = AFX_IDW_PANE_FIRST);
    // Makes a pane's view (or frame) from its class with the context's document.
    virtual BOOL CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext);

    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    void GetRowInfo(int row, int& cyCur, int& cyMin) const;
    void SetRowInfo(int row, int cyIdeal, int cyMin);
    void GetColumnInfo(int col, int& cxCur, int& cxMin) const;
    void SetColumnInfo(int col, int cxIdeal, int cxMin);
    CWnd* GetPane(int row, int col) const;
    BOOL IsChildPane(CWnd* pWnd, int* pRow, int* pCol);
    // Puts a child window (made with a pane id) in its place among the
    // panes, after it was made or took another pane's id.
    void PlacePane(CWnd* pane);
    int IdFromRowCol(int row, int col) const { return static_cast<int>(AFX_IDW_PANE_FIRST) + row * 16 + col; }
    // Places the panes at their ideal sizes (the minimum ones kept).
    virtual void RecalcLayout();
    // The frame's active view when it is a pane here, else the focused pane.
    virtual CWnd* GetActivePane(int* pRow = nullptr, int* pCol = nullptr);
    virtual void SetActivePane(int row, int col, CWnd* pWnd = nullptr);
    // The next (previous) pane among all the panes of this splitter and of
    // the splitters nested in it or around it, in pane order, after the
    // frame's active view; the last one is followed by the first.
    virtual BOOL CanActivateNext(BOOL bPrev = FALSE);
    virtual void ActivateNext(BOOL bPrev = FALSE);

protected:
    struct Info {
        int ideal = 0;
        int minimum = 10;
    };
    std::vector<Info> m_rows;
    std::vector<Info> m_columns;
};
