// A control bar: a window along a side of a frame (tool bar, status bar,
// ruler, a docking pane). Its buttons and panes ask the frame's update
// handlers for their state at idle time. On the screen a bar that docks is
// a Qt dock widget (or tool bar) of the frame's main window.
#pragma once

#include "platform/window/CWnd.h"
#include "platform/base/StandardIds.h"

class CFrameWnd;

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
public:
    CControlBar() = default;
    ~CControlBar() override;

    // CBRS_ bits of the bar (alignment, borders, tool tips, fly-by).
    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }
    // The sides the bar may dock at (CBRS_ALIGN_ bits); 0: fixed where it is.
    void EnableDocking(DWORD dwDockStyle);
    DWORD GetDockingStyle() const { return m_dwDockStyle; }
    BOOL IsFloating() const;
    BOOL IsVisible() const { return IsWindowVisible(); }
    CFrameWnd* GetDockingFrame() const;
    void SetBorders(int cxLeft = 0, int cyTop = 0, int cxRight = 0, int cyBottom = 0);

    // The size the bar wants along a side (horizontal: its height counts).
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    virtual CSize CalcDynamicLayout(int nLength, DWORD nMode);
    // Asks the target's update handlers for the state of the bar's items.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler);
    // Paints the bar's own contents (rulers).
    virtual void DoPaint(CDC* pDC);
    // Called when the frame puts the bar at a side.
    virtual void OnBarStyleChange(DWORD dwOldStyle, DWORD dwNewStyle);

    void PostNcDestroy() override;

    CFrameWnd* m_pDockSite = nullptr;
    BOOL m_bAutoDelete = FALSE;
    int m_cxLeftBorder = 0;
    int m_cxRightBorder = 0;
    int m_cyTopBorder = 0;
    int m_cyBottomBorder = 0;

protected:
    // Creates the bar's window as a child of the frame and tells the frame.
    BOOL CreateBar(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, CWnd* pParentWnd, UINT nID);
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    void OnPaint();
    void OnDestroy();

    DWORD m_dwStyle = 0;
    DWORD m_dwDockStyle = 0;

    DECLARE_MESSAGE_MAP()
};

// Bar styles that are kept in the bar, not in its window style.
constexpr DWORD CBRS_ALL_BAR_BITS = 0x0040FFFF;
