/*
 * Divides a window into a fixed grid of panes and moves the activation among them. CreateStatic
 * sets up the size tables and the window and must come before CreateView, which fills a cell and
 * lays the splitter out again. Panes are found by control id, which encodes row and column, and
 * not through a list of their own. Wanted and minimum sizes live in the tables, while current
 * sizes are read from the peer. ActivateNext treats nested splitters as one ring of panes.
 */
#include "platform/window/CSplitterWnd.h"

#include "platform/app/CCreateContext.h"
#include "platform/window/CFrameWnd.h"
#include "platform/window/CView.h"
#include "platform/window/SplitterPeer.h"
#include "platform/window/WindowHandle.h"

#include <algorithm>
#include <vector>

using namespace vkalo::peer;

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID)
{
    if (nRows < 1 || nCols < 1 || !pParentWnd)
        return FALSE;
    // Every row and column starts with default sizes; CreateView and the size setters index these
    // tables.
    m_rows.assign(static_cast<std::size_t>(nRows), Info{});
    m_columns.assign(static_cast<std::size_t>(nCols), Info{});
    if (!CreateEx(0, "AfxSplitter", nullptr, dwStyle | WS_CHILD, CRect(0, 0, 0, 0), pParentWnd, nID))
        return FALSE;
    PeerSetupSplitter(m_hWnd, nRows, nCols);
    return TRUE;
}

BOOL CSplitterWnd::CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext)
{
    // A cell takes one pane, so a second CreateView for the same row and column fails and leaves
    // the first in place.
    if (row < 0 || row >= GetRowCount() || col < 0 || col >= GetColumnCount() || !pViewClass || GetPane(row, col))
        return FALSE;
    CObject* object = pViewClass->CreateObject();
    CWnd* pane = DynamicDowncast<CWnd>(object);
    // The class may create an object that is not a window; it was never attached to anything, so
    // it is deleted here.
    if (!pane) {
        delete object;
        return FALSE;
    }
    // A size set earlier wins over sizeInit: after SetColumnInfo(0, 200, 10), a pane created with
    // a width of 150 leaves the ideal at 200. With a single column there is nothing to divide, and
    // the width is not recorded.
    if (GetColumnCount() > 1 && sizeInit.cx > 0 && m_columns[static_cast<std::size_t>(col)].ideal == 0)
        m_columns[static_cast<std::size_t>(col)].ideal = sizeInit.cx;
    if (GetRowCount() > 1 && sizeInit.cy > 0 && m_rows[static_cast<std::size_t>(row)].ideal == 0)
        m_rows[static_cast<std::size_t>(row)].ideal = sizeInit.cy;
    const CRect rect(0, 0, sizeInit.cx, sizeInit.cy);
    const UINT id = static_cast<UINT>(IdFromRowCol(row, col));
    // A view deletes itself when its creation fails.
    if (!pane->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW & ~WS_BORDER, rect, this, id, pContext))
        return FALSE;
    // The pane must be in the splitter before RecalcLayout deals out the sizes.
    PeerPlacePane(m_hWnd, pane->m_hWnd);
    RecalcLayout();
    return TRUE;
}

void CSplitterWnd::PlacePane(CWnd* pane)
{
    if (pane && pane->GetSafeHwnd())
        PeerPlacePane(m_hWnd, pane->m_hWnd);
}

void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const
{
    if (row < 0 || row >= GetRowCount())
        return;
    cyMin = m_rows[static_cast<std::size_t>(row)].minimum;
    // A single row has no division to measure, so its height is that of the whole splitter. For a
    // row out of range both outputs stay as the caller set them.
    cyCur = GetRowCount() > 1 ? PeerSplitterPaneSize(m_hWnd, row) : PeerSplitterLength(m_hWnd, true);
}

void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin)
{
    if (row < 0 || row >= GetRowCount())
        return;
    // Just stored; the panes change size at the next RecalcLayout. The same holds for
    // SetColumnInfo.
    m_rows[static_cast<std::size_t>(row)] = Info{cyIdeal, cyMin};
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const
{
    if (col < 0 || col >= GetColumnCount())
        return;
    cxMin = m_columns[static_cast<std::size_t>(col)].minimum;
    cxCur = GetColumnCount() > 1 ? PeerSplitterPaneSize(m_hWnd, col) : PeerSplitterLength(m_hWnd, false);
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin)
{
    if (col < 0 || col >= GetColumnCount())
        return;
    m_columns[static_cast<std::size_t>(col)] = Info{cxIdeal, cxMin};
}

CWnd* CSplitterWnd::GetPane(int row, int col) const
{
    return GetDlgItem(IdFromRowCol(row, col));
}

BOOL CSplitterWnd::IsChildPane(CWnd* pWnd, int* pRow, int* pCol)
{
    if (!pWnd || pWnd->GetParent() != this)
        return FALSE;
    // The id counts from the first pane id, with 16 to a row: an offset of 18 is row 1, column 2.
    // Ids below the first one come out negative and are refused, and pRow and pCol are written on
    // success alone.
    const int id = pWnd->GetDlgCtrlID() - static_cast<int>(AFX_IDW_PANE_FIRST);
    const int row = id / 16;
    const int col = id % 16;
    if (id < 0 || row >= GetRowCount() || col >= GetColumnCount())
        return FALSE;
    if (pRow)
        *pRow = row;
    if (pCol)
        *pCol = col;
    return TRUE;
}

void CSplitterWnd::RecalcLayout()
{
    // Sizes go to the peer for one direction: the columns when there are several, otherwise the
    // rows.
    const bool horizontal = GetColumnCount() > 1;
    const std::vector<Info>& infos = horizontal ? m_columns : m_rows;
    std::vector<int> ideal;
    std::vector<int> minimum;
    for (const Info& info : infos) {
        ideal.push_back(info.ideal);
        minimum.push_back(info.minimum);
    }
    PeerLayOutSplitter(m_hWnd, ideal, minimum);
}

CWnd* CSplitterWnd::GetActivePane(int* pRow, int* pCol)
{
    // The frame's active view, or without one the focus; either must be a
    // pane of this splitter.
    CWnd* pane = nullptr;
    if (CFrameWnd* frame = GetParentFrame())
        pane = frame->GetActiveView();
    // The focus is asked when there is no active view at all. An active view outside this splitter
    // gives null, even if one of its panes has the focus.
    if (!pane)
        pane = CWnd::GetFocus();
    return pane && IsChildPane(pane, pRow, pCol) ? pane : nullptr;
}

void CSplitterWnd::SetActivePane(int row, int col, CWnd* pWnd)
{
    CWnd* pane = pWnd ? pWnd : GetPane(row, col);
    if (!pane)
        return;
    CFrameWnd* frame = GetParentFrame();
    // A view is activated through the frame, so that GetActivePane and ActivateNext find it there
    // afterwards; any other pane simply takes the focus.
    if (CView* view = DynamicDowncast<CView>(pane); view && frame)
        frame->SetActiveView(view);
    else
        pane->SetFocus();
}

namespace {

// The outermost splitter of nested ones.
CSplitterWnd* OutermostSplitter(CSplitterWnd* splitter)
{
    // Stops at the first parent that is not a splitter, so splitters separated by another window
    // form separate groups.
    while (auto* parent = DynamicDowncast<CSplitterWnd>(splitter->GetParent()))
        splitter = parent;
    return splitter;
}

// The panes that are not splitters themselves, in pane order, depth first.
void CollectPanes(CSplitterWnd* splitter, std::vector<CWnd*>& panes)
{
    for (int row = 0; row < splitter->GetRowCount(); ++row) {
        for (int col = 0; col < splitter->GetColumnCount(); ++col) {
            CWnd* pane = splitter->GetPane(row, col);
            // A nested splitter is replaced by its own panes at its place in the order, and an
            // empty cell adds nothing.
            if (auto* nested = DynamicDowncast<CSplitterWnd>(pane))
                CollectPanes(nested, panes);
            else if (pane)
                panes.push_back(pane);
        }
    }
}

} // namespace

BOOL CSplitterWnd::CanActivateNext(BOOL)
{
    std::vector<CWnd*> panes;
    CollectPanes(OutermostSplitter(this), panes);
    return panes.size() > 1;
}

void CSplitterWnd::ActivateNext(BOOL bPrev)
{
    std::vector<CWnd*> panes;
    CollectPanes(OutermostSplitter(this), panes);
    if (panes.size() < 2)
        return;
    CWnd* active = nullptr;
    if (CFrameWnd* frame = GetParentFrame())
        active = frame->GetActiveView();
    if (!active)
        active = CWnd::GetFocus();
    const auto it = std::find(panes.begin(), panes.end(), active);
    const auto count = static_cast<std::ptrdiff_t>(panes.size());
    // When the active window is not among the panes, the start is chosen so that the step lands on
    // the first pane going forward (-1 + 1 = 0) and on the last going back (0 + count - 1).
    std::ptrdiff_t index = it == panes.end() ? (bPrev ? 0 : -1) : it - panes.begin();
    // Going back adds count - 1 instead of subtracting 1, which keeps the remainder from being
    // negative. With 3 panes, forward from 2 gives 0 and back from 0 gives 2.
    index = (index + (bPrev ? count - 1 : 1)) % count;
    CWnd* next = panes[static_cast<std::size_t>(index)];
    // The next pane may lie in another splitter than this one, and its row and column mean
    // something only in its direct parent.
    auto* splitter = DynamicDowncast<CSplitterWnd>(next->GetParent());
    int row = 0;
    int col = 0;
    if (splitter && splitter->IsChildPane(next, &row, &col))
        splitter->SetActivePane(row, col, next);
}
