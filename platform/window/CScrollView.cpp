/*
 * Maps a view's logical total size to pixels and moves the window over it with the scroll bars.
 * SetScrollSizes converts the sizes once, and from then on the bars, steps and positions are all
 * in pixels; logical units return in GetScrollPosition and ScrollToPosition. The bar positions
 * themselves are the scroll state, with no copy in a member. Bar messages pass through OnScroll to
 * OnScrollBy, which the wheel and ScrollToPosition call directly and which keeps the position in
 * range. UpdateBars refits the bars after a change of window or total size.
 */
#include "platform/window/CScrollView.h"

#include "platform/window/CFrameWnd.h"
#include "platform/window/ViewPaint.h"
#include "platform/window/WindowPeer.h"

#include <algorithm>
#include <cstdlib>

using namespace vkalo::peer;

IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

const SIZE CScrollView::sizeDefault = {0, 0};

namespace {

// n * numerator / denominator, rounded as MulDiv rounds (half away from zero).
int MulDivRounded(int n, int numerator, int denominator)
{
    if (denominator == 0)
        return 0;
    // The product is taken in 64 bits so that it cannot overflow before the division. Half the
    // denominator is added away from zero: 5 * 1 / 2 gives (5 + 1) / 2 = 3, and -5 gives -3.
    const long long product = static_cast<long long>(n) * numerator;
    const long long half = std::llabs(static_cast<long long>(denominator)) / 2;
    const long long rounded = product >= 0 ? (product + half) / denominator : (product - half) / denominator;
    return static_cast<int>(rounded);
}

} // namespace

CSize CScrollView::LogicalToDevice(CSize size) const
{
    const int unitsPerInch = LogicalUnitsPerInch(m_nMapMode);
    // A mode without fixed units has no conversion, and sizes pass through as pixels. Otherwise,
    // with 100 units and 96 pixels to the inch, 250 units become 250 * 96 / 100 = 240 pixels.
    if (unitsPerInch == 0)
        return size;
    const CSize dpi = ScreenPixelsPerInch();
    return CSize(MulDivRounded(size.cx, dpi.cx, unitsPerInch), MulDivRounded(size.cy, dpi.cy, unitsPerInch));
}

CSize CScrollView::DeviceToLogical(CSize size) const
{
    const int unitsPerInch = LogicalUnitsPerInch(m_nMapMode);
    if (unitsPerInch == 0)
        return size;
    const CSize dpi = ScreenPixelsPerInch();
    return CSize(MulDivRounded(size.cx, unitsPerInch, dpi.cx), MulDivRounded(size.cy, unitsPerInch, dpi.cy));
}

void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine)
{
    m_nMapMode = nMapMode;
    m_bScaleToFit = FALSE;
    m_totalLog = sizeTotal;
    // Heights may come in negative for modes whose y axis points up; the pixel sizes are kept
    // positive, while m_totalLog keeps the sign.
    m_totalDev = LogicalToDevice(CSize(std::abs(sizeTotal.cx), std::abs(sizeTotal.cy)));
    m_pageDev = LogicalToDevice(CSize(std::abs(sizePage.cx), std::abs(sizePage.cy)));
    m_lineDev = LogicalToDevice(CSize(std::abs(sizeLine.cx), std::abs(sizeLine.cy)));
    // Missing steps are derived in pixels, the page before the line because the line is a tenth of
    // it: a total of 1000 gives a page of 100 and a line of 10.
    if (m_pageDev.cx == 0)
        m_pageDev.cx = m_totalDev.cx / 10;
    if (m_pageDev.cy == 0)
        m_pageDev.cy = m_totalDev.cy / 10;
    if (m_lineDev.cx == 0)
        m_lineDev.cx = m_pageDev.cx / 10;
    if (m_lineDev.cy == 0)
        m_lineDev.cy = m_pageDev.cy / 10;
    if (m_hWnd) {
        UpdateBars();
        Invalidate();
    }
}

void CScrollView::SetScaleToFitSize(SIZE sizeTotal)
{
    m_totalLog = sizeTotal;
    // Set before the bars are hidden, so that a size message raised by hiding them finds
    // UpdateBars switched off and does not bring them back.
    m_bScaleToFit = TRUE;
    if (m_hWnd) {
        ShowScrollBar(SB_BOTH, FALSE);
        SetScrollPos(SB_HORZ, 0);
        SetScrollPos(SB_VERT, 0);
        Invalidate();
    }
}

void CScrollView::GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const
{
    nMapMode = m_nMapMode;
    sizeTotal = m_totalDev;
    sizePage = m_pageDev;
    sizeLine = m_lineDev;
}

CPoint CScrollView::GetDeviceScrollPosition() const
{
    return CPoint(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT));
}

CPoint CScrollView::GetScrollPosition() const
{
    const CPoint device = GetDeviceScrollPosition();
    if (m_bScaleToFit)
        return CPoint(0, 0);
    const CSize logical = DeviceToLogical(CSize(device.x, device.y));
    // In the modes of fixed units the y axis points up.
    const bool yUp = LogicalUnitsPerInch(m_nMapMode) != 0;
    // Bar positions grow downwards, so the sign is turned where y points up: 240 pixels down, at
    // 100 units and 96 pixels to the inch, is y = -250.
    return CPoint(logical.cx, yUp ? -logical.cy : logical.cy);
}

void CScrollView::ScrollToPosition(POINT pt)
{
    const bool yUp = LogicalUnitsPerInch(m_nMapMode) != 0;
    const CSize device = LogicalToDevice(CSize(pt.x, yUp ? -pt.y : pt.y));
    const CPoint current = GetDeviceScrollPosition();
    // Passed on as a distance from the current position, so a target outside the range ends at its
    // nearest edge.
    OnScrollBy(CSize(device.cx - current.x, device.cy - current.y), TRUE);
}

void CScrollView::ResizeParentToFit(BOOL bShrinkOnly)
{
    CFrameWnd* frame = GetParentFrame();
    if (!frame || m_bScaleToFit)
        return;
    CRect client;
    GetClientRect(&client);
    CRect frameRect;
    frame->GetWindowRect(&frameRect);
    // The frame's outer size changes by what the client area lacks or has too much, which leaves
    // room for borders and menus: a frame of 500 with a client of 460 and a total of 300 becomes
    // 340.
    int width = frameRect.Width() + m_totalDev.cx - client.Width();
    int height = frameRect.Height() + m_totalDev.cy - client.Height();
    if (bShrinkOnly) {
        width = std::min(width, frameRect.Width());
        height = std::min(height, frameRect.Height());
    }
    frame->SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CScrollView::UpdateBars()
{
    // Changing the bars can resize the client area and come back here through OnSize, which
    // m_bInsideUpdate stops. Mode 0 means that no scroll sizes were set yet.
    if (m_bInsideUpdate || !m_hWnd || m_bScaleToFit || m_nMapMode == 0)
        return;
    m_bInsideUpdate = true;
    const CPoint before = GetDeviceScrollPosition();
    CRect client;
    GetClientRect(&client);
    // Bars take room: a bar is needed when the total does not fit.
    for (int pass = 0; pass < 2; ++pass) {
        // The second pass sees the client area the first one left. A total of 100 by 300 in a 100
        // by 100 window needs just the vertical bar at first; that bar narrows the client, and
        // then the horizontal one is needed too.
        const bool needHorz = m_totalDev.cx > client.Width();
        const bool needVert = m_totalDev.cy > client.Height();
        for (int bar : {static_cast<int>(SB_HORZ), static_cast<int>(SB_VERT)}) {
            const bool needed = bar == static_cast<int>(SB_HORZ) ? needHorz : needVert;
            const int total = bar == static_cast<int>(SB_HORZ) ? m_totalDev.cx : m_totalDev.cy;
            const int page = bar == static_cast<int>(SB_HORZ) ? client.Width() : client.Height();
            SCROLLINFO info{};
            info.cbSize = sizeof info;
            info.fMask = SIF_PAGE | SIF_RANGE;
            info.nMin = 0;
            // The range is inclusive and the page is the visible part, so a total of 300 with 100
            // visible runs from 0 to 299 and scrolls at most to 200. An unneeded bar gets an empty
            // range.
            info.nMax = needed ? total - 1 : 0;
            info.nPage = needed ? static_cast<UINT>(std::max(page, 1)) : 0;
            SetScrollInfo(bar, &info, TRUE);
            if (!needed)
                SetScrollPos(bar, 0);
        }
        GetClientRect(&client);
    }
    m_bInsideUpdate = false;
    // A position the new range no longer holds was moved by the bars: the
    // picture painted at the old one goes.
    if (GetDeviceScrollPosition() != before)
        Invalidate();
}

BOOL CScrollView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll)
{
    const CPoint old = GetDeviceScrollPosition();
    // The lower bound is applied last, so the result is never negative, whatever the limit is.
    const int x = std::max(0, std::min(old.x + sizeScroll.cx, GetScrollLimit(SB_HORZ)));
    const int y = std::max(0, std::min(old.y + sizeScroll.cy, GetScrollLimit(SB_VERT)));
    if (x == old.x && y == old.y)
        return FALSE;
    if (bDoScroll) {
        // The picture moves against the position: going from 0 to 30 shifts it up by 30. With
        // bDoScroll FALSE nothing moves, and the result just tells whether it would.
        ScrollWindow(old.x - x, old.y - y);
        if (x != old.x)
            SetScrollPos(SB_HORZ, x);
        if (y != old.y)
            SetScrollPos(SB_VERT, y);
    }
    return TRUE;
}

BOOL CScrollView::OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll)
{
    const CPoint position = GetDeviceScrollPosition();
    // Turns a scroll code into a distance from the current position. The thumb's nPos is an
    // absolute position, hence the subtraction; codes not listed give 0 and move nothing.
    auto delta = [&](UINT code, int current, int page, int line, int limit) {
        switch (code) {
        case SB_TOP: return -current;
        case SB_BOTTOM: return limit - current;
        case SB_LINEUP: return -line;
        case SB_LINEDOWN: return line;
        case SB_PAGEUP: return -page;
        case SB_PAGEDOWN: return page;
        case SB_THUMBTRACK: return static_cast<int>(nPos) - current;
        default: return 0;
        }
    };
    const UINT horizontal = LOBYTE(nScrollCode);
    const UINT vertical = HIBYTE(nScrollCode);
    const int dx = horizontal == 0xFF ? 0
                                      : delta(horizontal, position.x, m_pageDev.cx, m_lineDev.cx, GetScrollLimit(SB_HORZ));
    const int dy = vertical == 0xFF ? 0
                                    : delta(vertical, position.y, m_pageDev.cy, m_lineDev.cy, GetScrollLimit(SB_VERT));
    return OnScrollBy(CSize(dx, dy), bDoScroll);
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    PrepareScrollViewDC(this, pDC, pInfo);
}

void CScrollView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    UpdateBars();
}

void CScrollView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    // 0xFF in the high byte leaves the vertical position alone; OnVScroll does the same for the
    // horizontal one.
    OnScroll(MAKEWORD(nSBCode, 0xFF), nPos);
}

void CScrollView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    OnScroll(MAKEWORD(0xFF, nSBCode), nPos);
}

BOOL CScrollView::OnMouseWheel(UINT, short zDelta, CPoint)
{
    if (m_bScaleToFit || GetScrollLimit(SB_VERT) == 0)
        return FALSE;
    // Three lines a notch, as the system scrolls.
    const int lines = -zDelta / 120 * 3;
    // Turning the wheel towards the user gives a negative zDelta and scrolls down: -120 with a
    // line of 10 pixels moves 30. A line step that came out as 0 counts as one pixel.
    return OnScrollBy(CSize(0, lines * std::max<LONG>(m_lineDev.cy, 1)), TRUE);
}

CSize ScreenPixelsPerInch()
{
    return PeerScreenPixelsPerInch();
}
