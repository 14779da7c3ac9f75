// Where a window is: its rectangles, moving it and its place in the
// z-order, its placement, and points between its client area and the
// screen.
#include "platform/window/CWnd.h"

#include "platform/app/CWinApp.h"
#include "platform/window/PlacementOnScreen.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"

#include <algorithm>
#include <vector>

using namespace vkalo::peer;

// Answers where a window is and moves it, working on the rectangles kept in the window record.
// Questions about screen and client positions go to the peer first, and the record is the
// fallback. MoveWindow, CenterWindow, SetWindowPlacement and BringWindowToTop all end in the
// global SetWindowPos, which updates the record, passes the change to the peer and sends the
// position messages around it. Conversions between client area and screen rest on
// ClientOriginOnScreen.
CPoint ClientOriginOnScreen(HWND hWnd)
{
    CPoint origin;
    if (PeerClientOrigin(hWnd, origin))
        return origin;
    origin = CPoint(0, 0);
    // Without the peer, the offsets are added up to and including the first window that is not a
    // child. A child at (10, 20) in a top-level window at (100, 50) gives (110, 70); borders are
    // not counted.
    for (HWND h = hWnd; h; h = IsChildStyle(h->style) ? h->parent : nullptr)
        origin.Offset(h->rect.left, h->rect.top);
    return origin;
}

void CWnd::BringWindowToTop()
{
    // Null is not a live window, so the global function puts this one in front of its siblings.
    // The zeros are ignored because of the two flags.
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void CWnd::GetWindowRect(LPRECT lpRect) const
{
    if (!lpRect)
        return;
    CRect rect;
    if (!IsLiveWindow(m_hWnd)) {
        *lpRect = rect;
        return;
    }
    if (!PeerWindowRect(m_hWnd, rect)) {
        rect = m_hWnd->rect;
        // A child's rectangle is relative to its parent's client area, while a top-level one is in
        // screen coordinates already.
        if (IsChildStyle(m_hWnd->style) && m_hWnd->parent)
            rect.OffsetRect(ClientOriginOnScreen(m_hWnd->parent));
    }
    *lpRect = rect;
}

void CWnd::GetClientRect(LPRECT lpRect) const
{
    if (!lpRect)
        return;
    CRect rect;
    // The fallback treats the whole window as client area, with its corner at (0, 0).
    if (IsLiveWindow(m_hWnd) && !PeerClientRect(m_hWnd, rect))
        rect = CRect(0, 0, m_hWnd->rect.Width(), m_hWnd->rect.Height());
    *lpRect = rect;
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    SetWindowPos(nullptr, x, y, nWidth, nHeight, SWP_NOZORDER | SWP_NOACTIVATE | (bRepaint ? 0 : SWP_NOREDRAW));
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}

BOOL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    if (!IsWindow(hWnd))
        return FALSE;
    WINDOWPOS pos{hWnd, hWndInsertAfter, x, y, cx, cy, nFlags};
    // The handler gets a pointer to pos and may change position, size or flags, so the steps below
    // read pos and not the arguments.
    if (!(nFlags & SWP_NOSENDCHANGING))
        SendMessage(hWnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    // The handler may have destroyed the window, so it is checked again before the record is read.
    if (!IsWindow(hWnd))
        return FALSE;
    CRect rect = hWnd->rect;
    // The move keeps the size, and the resize below then keeps the new corner. From (10, 10, 110,
    // 60), a move to (30, 40) gives (30, 40, 130, 90); a size of 50 by -5 then gives (30, 40, 80,
    // 40), as negative extents count as 0.
    if (!(pos.flags & SWP_NOMOVE))
        rect = CRect(pos.x, pos.y, pos.x + rect.Width(), pos.y + rect.Height());
    if (!(pos.flags & SWP_NOSIZE))
        rect = CRect(rect.left, rect.top, rect.left + std::max(pos.cx, 0), rect.top + std::max(pos.cy, 0));
    const bool geometryChanged = rect != hWnd->rect;
    hWnd->rect = rect;
    // A maximised or minimised rectangle must not replace the one to restore to.
    if (hWnd->showState == SW_SHOWNORMAL)
        hWnd->normalRect = rect;
    if (geometryChanged)
        PeerSetGeometry(hWnd);
    if (!(pos.flags & SWP_NOZORDER)) {
        // The list of top-level windows is reordered in place, so its order can differ from the
        // order of creation.
        auto& siblings = hWnd->parent ? hWnd->parent->children : const_cast<std::vector<HWND>&>(TopLevelWindows());
        // Taking the window out first keeps it from being listed twice. With A, B, C and C placed
        // after A, the list becomes A, B and then A, C, B. An insert-after window that is live but
        // no sibling sends it to the end.
        siblings.erase(std::remove(siblings.begin(), siblings.end(), hWnd), siblings.end());
        if (pos.hwndInsertAfter == HWND_BOTTOM) {
            siblings.push_back(hWnd);
        } else if (pos.hwndInsertAfter == HWND_TOP || pos.hwndInsertAfter == HWND_TOPMOST ||
                   pos.hwndInsertAfter == HWND_NOTOPMOST || !IsLiveWindow(pos.hwndInsertAfter)) {
            siblings.insert(siblings.begin(), hWnd);
        } else {
            const auto after = std::find(siblings.begin(), siblings.end(), pos.hwndInsertAfter);
            siblings.insert(after == siblings.end() ? siblings.end() : after + 1, hWnd);
        }
        PeerRaise(hWnd, pos.hwndInsertAfter != HWND_BOTTOM);
    }
    if (pos.flags & SWP_SHOWWINDOW)
        ShowWindowWithoutPosMessages(hWnd, SW_SHOWNA);
    if (pos.flags & SWP_HIDEWINDOW)
        ShowWindowWithoutPosMessages(hWnd, SW_HIDE);
    if (pos.flags & SWP_FRAMECHANGED)
        PeerInvalidate(hWnd, nullptr);
    // Sent even if nothing moved, with pos as the WM_WINDOWPOSCHANGING handler left it.
    SendMessage(hWnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    return TRUE;
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    HWND insertAfter = pWndInsertAfter ? pWndInsertAfter->m_hWnd : nullptr;
    if (pWndInsertAfter == reinterpret_cast<const CWnd*>(HWND_BOTTOM))
        insertAfter = HWND_BOTTOM;
    else if (pWndInsertAfter == reinterpret_cast<const CWnd*>(HWND_TOPMOST))
        insertAfter = HWND_TOPMOST;
    else if (pWndInsertAfter == reinterpret_cast<const CWnd*>(HWND_NOTOPMOST))
        insertAfter = HWND_NOTOPMOST;
    return ::SetWindowPos(m_hWnd, insertAfter, x, y, cx, cy, nFlags);
}

void CWnd::ClientToScreen(LPPOINT lpPoint) const
{
    const CPoint origin = ClientOriginOnScreen(m_hWnd);
    lpPoint->x += origin.x;
    lpPoint->y += origin.y;
}

void CWnd::ClientToScreen(LPRECT lpRect) const
{
    const CPoint origin = ClientOriginOnScreen(m_hWnd);
    static_cast<CRect*>(lpRect)->OffsetRect(origin);
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const
{
    const CPoint origin = ClientOriginOnScreen(m_hWnd);
    lpPoint->x -= origin.x;
    lpPoint->y -= origin.y;
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    const CPoint origin = ClientOriginOnScreen(m_hWnd);
    static_cast<CRect*>(lpRect)->OffsetRect(-origin.x, -origin.y);
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const
{
    const CPoint from = ClientOriginOnScreen(m_hWnd);
    const CPoint to = pwndTo ? ClientOriginOnScreen(pwndTo->m_hWnd) : CPoint(0, 0);
    for (UINT i = 0; i < nCount; ++i) {
        // With origins (100, 50) and (30, 20), the point (5, 5) becomes (75, 35). A null target
        // means screen coordinates.
        lpPoint[i].x += from.x - to.x;
        lpPoint[i].y += from.y - to.y;
    }
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const
{
    // Reads the rectangle as two points in a row, left-top and right-bottom, and so depends on
    // that layout of RECT.
    MapWindowPoints(pwndTo, reinterpret_cast<LPPOINT>(lpRect), 2);
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const
{
    // A window being destroyed still answers, so a WM_DESTROY handler can read its placement;
    // SetWindowPlacement refuses by then.
    if (!IsLiveWindow(m_hWnd) || !lpwndpl)
        return FALSE;
    lpwndpl->length = sizeof(WINDOWPLACEMENT);
    lpwndpl->flags = 0;
    lpwndpl->showCmd = !(m_hWnd->style & WS_VISIBLE) ? SW_HIDE : static_cast<UINT>(m_hWnd->showState);
    lpwndpl->ptMinPosition = POINT{-1, -1};
    lpwndpl->ptMaxPosition = POINT{-1, -1};
    lpwndpl->rcNormalPosition = m_hWnd->showState == SW_SHOWNORMAL ? m_hWnd->rect : m_hWnd->normalRect;
    return TRUE;
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl)
{
    if (!IsWindow(m_hWnd) || !lpwndpl)
        return FALSE;
    // A placement from an earlier run may lie anywhere, or be of any size.
    const CRect normal = FitWindowRect(lpwndpl->rcNormalPosition, IsChildStyle(m_hWnd->style) ? m_hWnd->parent : nullptr);
    // An empty rectangle leaves the geometry alone. For a maximised or minimised window only the
    // stored normal rectangle changes, and the window itself does not move.
    if (!normal.IsRectEmpty()) {
        m_hWnd->normalRect = normal;
        if (m_hWnd->showState == SW_SHOWNORMAL)
            MoveWindow(normal.left, normal.top, normal.Width(), normal.Height());
    }
    if (lpwndpl->showCmd != SW_HIDE || IsWindowVisible())
        ShowWindow(static_cast<int>(lpwndpl->showCmd));
    return TRUE;
}

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    if (!IsWindow(m_hWnd))
        return;
    CWnd* center = pAlternateOwner;
    const bool child = IsChildStyle(m_hWnd->style);
    if (!center)
        center = child ? GetParent() : FromHandle(m_hWnd->owner);
    if (!center && !child && AfxGetApp() && AfxGetApp()->m_pMainWnd != this)
        center = AfxGetApp()->m_pMainWnd;
    // A top-level window is centred on the screen if its owner is hidden, but a child keeps its
    // hidden parent as the target.
    if (center && !center->IsWindowVisible() && !child)
        center = nullptr;
    CRect target;
    if (center)
        center->GetWindowRect(&target);
    else
        target = PeerScreenRect();
    CRect own;
    GetWindowRect(&own);
    int left = target.left + (target.Width() - own.Width()) / 2;
    int top = target.top + (target.Height() - own.Height()) / 2;
    if (!child) {
        // Keep a top-level window on the screen.
        const CRect screen = PeerScreenRect();
        // The outer max lets the left edge win when the window is wider than the screen: at width
        // 1000 on a screen from 0 to 800, min gives at most -200 and max brings it back to 0.
        left = std::max(screen.left, std::min(left, screen.right - own.Width()));
        top = std::max(screen.top, std::min(top, screen.bottom - own.Height()));
    } else {
        CPoint topLeft(left, top);
        // The target was measured on the screen, but a child is positioned in its parent's client
        // coordinates.
        GetParent()->ScreenToClient(&topLeft);
        left = topLeft.x;
        top = topLeft.y;
    }
    SetWindowPos(nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
