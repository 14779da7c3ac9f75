// A view larger than its window: the window shows part of a total size
// given in logical units of a mapping mode, with scroll bars, line and page
// steps; or, scaled to fit, all of it at once. The device context of its
// painting gets the mapping mode and the scrolled origin (ViewPaint.h).
#pragma once

#include "platform/window/CView.h"
#include "platform/gdi/MapModes.h"

class CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)
public:
    CScrollView() = default;

    static const SIZE sizeDefault;

    // Total, page and line sizes in logical units (page and line default
    // to a tenth and a hundredth of the total).
    void SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage = sizeDefault,
                        const SIZE& sizeLine = sizeDefault);
    // Shows all of the total size in the window, without scroll bars.
    void SetScaleToFitSize(SIZE sizeTotal);
    BOOL IsScaleToFit() const { return m_bScaleToFit; }
    int GetMapMode() const { return m_nMapMode; }
    CSize GetTotalSize() const { return m_totalLog; }
    void GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const;
    // The logical point at the window's top left (y negative in the modes
    // whose y axis points up).
    CPoint GetScrollPosition() const;
    CPoint GetDeviceScrollPosition() const;
    void ScrollToPosition(POINT pt);
    // Makes the parent frame just large enough for the total size.
    void ResizeParentToFit(BOOL bShrinkOnly = TRUE);

    // Scrolls; nScrollCode holds the horizontal code in its low byte and
    // the vertical one in its high byte (0xFF: none).
    virtual BOOL OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll = TRUE);
    virtual BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE);
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;

    // Logical sizes to pixels and back in this view's mapping mode.
    CSize LogicalToDevice(CSize size) const;
    CSize DeviceToLogical(CSize size) const;

protected:
    void UpdateBars();
    void OnSize(UINT nType, int cx, int cy);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);

    int m_nMapMode = 0;
    CSize m_totalLog;
    CSize m_totalDev;
    CSize m_pageDev;
    CSize m_lineDev;
    BOOL m_bScaleToFit = FALSE;
    bool m_bInsideUpdate = false;

    DECLARE_MESSAGE_MAP()
};

// The screen's pixels per logical inch across and down.
CSize ScreenPixelsPerInch();
