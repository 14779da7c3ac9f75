// A window's scroll bars, and scrolling its client area.
#include "platform/window/CWnd.h"

#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"

#include <algorithm>

using namespace vkalo::peer;

namespace {

// Each window's record holds one scroll state per bar, indexed by SB_HORZ or SB_VERT, and the
// methods here read or change it through a lookup that gives null for a dead window or another bar
// number. Setters store the values, bring the position back into range, keep the style bit in step
// with whether the bar is shown, and then tell the peer. Scrolling the client area is separate: it
// moves the child windows and the canvas but leaves the stored positions alone.
ScrollBarState* ScrollStateOf(HWND hWnd, int nBar)
{
    if (!IsLiveWindow(hWnd) || (nBar != static_cast<int>(SB_HORZ) && nBar != static_cast<int>(SB_VERT)))
        return nullptr;
    return &hWnd->scroll[nBar];
}

int ClampScrollPos(const ScrollBarState& state, int pos)
{
    // The last position leaves a full page in view: with max 99 and page 10 it is 99 - 9 = 90.
    // Pages of 0 and 1 both leave it at max.
    const int limit = state.max - std::max(static_cast<int>(state.page) - 1, 0);
    // A page larger than the range puts the limit below min, so min wins: min 0, max 5 and page 10
    // give a limit of -4, and the position becomes 0.
    return std::max(state.min, std::min(pos, std::max(limit, state.min)));
}

} // namespace

int CWnd::SetScrollPos(int nBar, int nPos, BOOL)
{
    ScrollBarState* state = ScrollStateOf(m_hWnd, nBar);
    if (!state)
        return 0;
    const int old = state->pos;
    state->pos = ClampScrollPos(*state, nPos);
    PeerScrollBarsChanged(m_hWnd);
    return old;
}

int CWnd::GetScrollPos(int nBar) const
{
    const ScrollBarState* state = ScrollStateOf(m_hWnd, nBar);
    return state ? state->pos : 0;
}

void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL)
{
    ScrollBarState* state = ScrollStateOf(m_hWnd, nBar);
    if (!state)
        return;
    state->min = nMinPos;
    state->max = nMaxPos;
    // The new range may leave out the old position, so it is clamped again.
    state->pos = ClampScrollPos(*state, state->pos);
    const bool show = nMaxPos > nMinPos;
    const DWORD bit = nBar == static_cast<int>(SB_HORZ) ? WS_HSCROLL : WS_VSCROLL;
    state->shown = show;
    if (show)
        m_hWnd->style |= bit;
    else
        m_hWnd->style &= ~bit;
    PeerScrollBarsChanged(m_hWnd);
}

void CWnd::GetScrollRange(int nBar, int* lpMinPos, int* lpMaxPos) const
{
    const ScrollBarState* state = ScrollStateOf(m_hWnd, nBar);
    if (lpMinPos)
        *lpMinPos = state ? state->min : 0;
    if (lpMaxPos)
        *lpMaxPos = state ? state->max : 0;
}

BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL)
{
    ScrollBarState* state = ScrollStateOf(m_hWnd, nBar);
    if (!state || !lpScrollInfo)
        return FALSE;
    if (lpScrollInfo->fMask & SIF_RANGE) {
        state->min = lpScrollInfo->nMin;
        state->max = lpScrollInfo->nMax;
    }
    if (lpScrollInfo->fMask & SIF_PAGE)
        state->page = lpScrollInfo->nPage;
    if (lpScrollInfo->fMask & SIF_POS)
        state->pos = lpScrollInfo->nPos;
    // Clamping waits until every masked field is stored, so the position is held to the new range
    // and page even when SIF_POS is not given.
    state->pos = ClampScrollPos(*state, state->pos);
    // Both ends count: 0 to 99 is 100 positions, so a page of 99 shows the bar and a page of 100
    // hides it, unless SIF_DISABLENOSCROLL keeps it.
    const int range = state->max - state->min + 1;
    const bool show = state->max > state->min && (state->page == 0 || static_cast<int>(state->page) < range);
    state->shown = show || (lpScrollInfo->fMask & SIF_DISABLENOSCROLL);
    const DWORD bit = nBar == static_cast<int>(SB_HORZ) ? WS_HSCROLL : WS_VSCROLL;
    if (state->shown)
        m_hWnd->style |= bit;
    else
        m_hWnd->style &= ~bit;
    PeerScrollBarsChanged(m_hWnd);
    return TRUE;
}

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask)
{
    const ScrollBarState* state = ScrollStateOf(m_hWnd, nBar);
    if (!state || !lpScrollInfo)
        return FALSE;
    lpScrollInfo->fMask = nMask;
    lpScrollInfo->nMin = state->min;
    lpScrollInfo->nMax = state->max;
    lpScrollInfo->nPage = state->page;
    lpScrollInfo->nPos = state->pos;
    lpScrollInfo->nTrackPos = state->pos;
    return TRUE;
}

int CWnd::GetScrollLimit(int nBar)
{
    const ScrollBarState* state = ScrollStateOf(m_hWnd, nBar);
    if (!state)
        return 0;
    return std::max(state->max - std::max(static_cast<int>(state->page) - 1, 0), 0);
}

void CWnd::ShowScrollBar(UINT nBar, BOOL bShow)
{
    if (!IsLiveWindow(m_hWnd))
        return;
    for (UINT bar : {SB_HORZ, SB_VERT}) {
        if (nBar != bar && nBar != SB_BOTH)
            continue;
        m_hWnd->scroll[bar].shown = bShow != FALSE;
        const DWORD bit = bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
        if (bShow)
            m_hWnd->style |= bit;
        else
            m_hWnd->style &= ~bit;
    }
    PeerScrollBarsChanged(m_hWnd);
}

void CWnd::EnableScrollBarCtrl(int nBar, BOOL bEnable)
{
    ShowScrollBar(static_cast<UINT>(nBar), bEnable);
}

CScrollBar* CWnd::GetScrollBarCtrl(int) const
{
    return nullptr;
}

void CWnd::ScrollWindow(int xAmount, int yAmount, LPCRECT, LPCRECT)
{
    if (!IsLiveWindow(m_hWnd))
        return;
    for (HWND child : m_hWnd->children) {
        // The record changes first, because PeerSetGeometry moves the widget to the record's
        // rectangle.
        child->rect.OffsetRect(xAmount, yAmount);
        PeerSetGeometry(child);
    }
    PeerScroll(m_hWnd, xAmount, yAmount);
}
