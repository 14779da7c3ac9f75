// A window: a handle (HWND) kept by the platform with the window's class
// name, style bits, text, control id, parent, owner and children in z-order,
// and the object that handles its messages. Messages reach the object's
// WindowProc, which offers them to the message map and passes what is left
// to the window class's default procedure (Default, DefWindowProc).
//
// A window created while the program has a screen has a Qt widget behind
// it; the widget's events arrive as the window's messages (paint, mouse,
// keys, focus, size, show, close, destroy). Platform code reaches the widget
// through QtWindow.h. Without a screen a window still exists with all its
// state, so that code using windows can be tested without one.
#pragma once

#include "platform/app/CCmdTarget.h"
#include "platform/base/CRect.h"
#include "platform/base/CString.h"
#include "platform/base/MessageBox.h"
#include "platform/base/WinHandles.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinStyles.h"

#include <cstdint>

class CDC;
class CMenu;

// The position or size a new top-level window takes when it has none.
constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);
// The width or height of a rectangle as the system takes it when a window is
// made: the difference in 32-bit arithmetic that wraps, so that the default
// rectangle (from CW_USEDEFAULT to 0) gives the default size, CW_USEDEFAULT.
constexpr int CreateExtent(LONG from, LONG to)
{
    return static_cast<int>(static_cast<std::uint32_t>(to) - static_cast<std::uint32_t>(from));
}
class CFrameWnd;
class CScrollBar;
class CDataExchange;
struct CCreateContext;

class CWnd : public CCmdTarget {
    DECLARE_DYNCREATE(CWnd)
public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return GetSafeHwnd(); }
    // The object of a handle: its own object, or null for a null handle.
    static CWnd* FromHandle(HWND hWnd);
    static CWnd* FromHandlePermanent(HWND hWnd);
    // Makes this object the handler of an existing window.
    BOOL Attach(HWND hWnd);
    HWND Detach();
    // Takes over an existing window (a dialog's control, say) so that its
    // messages come to this object; the window's class procedure still does
    // what this object leaves to Default.
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    HWND UnsubclassWindow();

    // Creation and destruction.
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                  const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
    // nIDorHMenu: the control id of a child window, the menu of a top-level one.
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                  int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = nullptr);
    virtual BOOL DestroyWindow();
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // Called after the window is gone; views and frames delete themselves.
    virtual void PostNcDestroy();

    // Messages.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE);
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Passes the message being handled to the window class's procedure.
    LRESULT Default();
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // A notification this window sent to its parent, offered back to it.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Keys and mouse messages before they are handled; answers TRUE to eat
    // the message (accelerators, dialog keys).
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Offers a message to PreTranslateMessage of the window it is for and
    // its parents up to (not past) hWndStop.
    static BOOL WalkPreTranslateTree(HWND hWndStop, MSG* pMsg);
    // The message being handled.
    static const MSG* GetCurrentMessage();

    // Identity and relations.
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int nID);
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    CString GetClassName() const;
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* pWndNewParent);
    CWnd* GetOwner() const;
    void SetOwner(CWnd* pOwnerWnd);
    // The parent, or the owner of a top-level window.
    CWnd* GetParentOwner() const;
    CWnd* GetTopLevelParent() const;
    CWnd* GetTopLevelOwner() const;
    CFrameWnd* GetParentFrame() const;
    CFrameWnd* GetTopLevelFrame() const;
    CWnd* GetDlgItem(int nID) const;
    // A child or deeper descendant with the id (direct children first).
    CWnd* GetDescendantWindow(int nID, BOOL bOnlyPerm = FALSE) const;
    CWnd* GetWindow(UINT nCmd) const;
    CWnd* GetTopWindow() const;
    CWnd* GetNextWindow(UINT nFlag = GW_HWNDNEXT) const;
    CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    CWnd* GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    CWnd* ChildWindowFromPoint(POINT point) const;
    BOOL IsChild(const CWnd* pWnd) const;
    virtual BOOL IsFrameWnd() const { return FALSE; }
    static CWnd* GetDesktopWindow();

    // Text.
    void SetWindowText(LPCTSTR lpszString);
    int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const;
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const;
    void SetDlgItemText(int nID, LPCTSTR lpszString);
    int GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const;
    int GetDlgItemText(int nID, CString& rString) const;
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
    UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
    int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton);

    // State.
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* SetCapture();
    static CWnd* GetCapture();
    CWnd* SetActiveWindow();
    static CWnd* GetActiveWindow();
    BOOL SetForegroundWindow();
    static CWnd* GetForegroundWindow();
    void BringWindowToTop();

    // Geometry: a window rectangle is in screen coordinates; a child keeps
    // its place in its parent's client area.
    void GetWindowRect(LPRECT lpRect) const;
    void GetClientRect(LPRECT lpRect) const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    void ClientToScreen(LPPOINT lpPoint) const;
    void ClientToScreen(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const;
    void ScreenToClient(LPRECT lpRect) const;
    void MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const;
    void MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const;
    BOOL GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl);
    // Centres over the owner (or the given window), else the parent, else
    // the main window, else the screen.
    void CenterWindow(CWnd* pAlternateOwner = nullptr);

    // Painting.
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void ValidateRect(LPCRECT lpRect);
    // Paints what is invalid at once (a visible window).
    void UpdateWindow();
    // A client-area device context (CClientDC) until ReleaseDC; GetWindowDC
    // one of the whole window (CWindowDC). ReleaseDC answers 1 when it
    // released a context of GetDC or GetWindowDC, 0 otherwise.
    CDC* GetDC();
    CDC* GetWindowDC();
    int ReleaseDC(CDC* pDC);
    void SetRedraw(BOOL bRedraw = TRUE);
    BOOL GetUpdateRect(LPRECT lpRect, BOOL bErase = FALSE);

    // Scroll bars of the window (WS_HSCROLL, WS_VSCROLL).
    int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE);
    int GetScrollPos(int nBar) const;
    void SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    void GetScrollRange(int nBar, int* lpMinPos, int* lpMaxPos) const;
    BOOL SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
    BOOL GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL);
    int GetScrollLimit(int nBar);
    void ShowScrollBar(UINT nBar, BOOL bShow = TRUE);
    void EnableScrollBarCtrl(int nBar, BOOL bEnable = TRUE);
    virtual CScrollBar* GetScrollBarCtrl(int nBar) const;
    void ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect = nullptr, LPCRECT lpClipRect = nullptr);

    // Menus of top-level windows.
    CMenu* GetMenu() const;
    BOOL SetMenu(CMenu* pMenu);
    void DrawMenuBar();

    // Timers: WM_TIMER every nElapse milliseconds.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* lpfnTimer = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);

    // A message box owned by this window (caption: the program's title).
    int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = nullptr, UINT nType = MB_OK);
    void DragAcceptFiles(BOOL bAccept = TRUE);
    // The window's child controls show tool tips: when the mouse rests on
    // one, the window is asked for the text with WM_NOTIFY TTN_NEEDTEXT
    // (the tool named by its window handle, TTF_IDISHWND).
    void EnableToolTips(BOOL bEnable = TRUE);
    // Help for this window's program (HELP_CONTEXT and friends).
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);

    // Dialog data exchange between member variables and the controls.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX);
    // Asks the update handlers of pTarget for every child control whose id
    // is a command (dialog bars, tool bars).
    void UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

    // Keeps a font handle for the window (WM_SETFONT).
    void SetFontHandle(HFONT hFont, BOOL bRedraw = TRUE);
    HFONT GetFontHandle() const;

protected:
    // Handlers of the window messages. Each one passes the message to the
    // window class's procedure; a class overrides the ones its map lists.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnNcDestroy();
    void OnClose();
    void OnSize(UINT nType, int cx, int cy);
    void OnMove(int x, int y);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnEnable(BOOL bEnable);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnRButtonDblClk(UINT nFlags, CPoint point);
    void OnMButtonDown(UINT nFlags, CPoint point);
    void OnMButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnMouseLeave();
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnTimer(UINT_PTR nIDEvent);
    void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    void OnCaptureChanged(CWnd* pWnd);
    void OnCancelMode();
    void OnContextMenu(CWnd* pWnd, CPoint pos);
    void OnDropFiles(HDROP hDropInfo);
    void OnWinIniChange(LPCTSTR lpszSection);
    void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    UINT OnGetDlgCode();
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnParentNotify(UINT message, LPARAM lParam);
    void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);

    // Offers the message being handled (a notification from hWndChild) to
    // the child's OnChildNotify; answers whether the child took it.
    static BOOL ReflectLastMsg(HWND hWndChild, LRESULT* pResult = nullptr);
    BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()
};

// The global forms of the window functions, on handles.
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
LRESULT DefWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WNDPROC proc, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL IsWindow(HWND hWnd);
BOOL IsWindowVisible(HWND hWnd);
BOOL IsWindowEnabled(HWND hWnd);
BOOL EnableWindow(HWND hWnd, BOOL bEnable);
BOOL ShowWindow(HWND hWnd, int nCmdShow);
BOOL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
BOOL DestroyWindow(HWND hWnd);
HWND GetParent(HWND hWnd);
HWND GetWindow(HWND hWnd, UINT nCmd);
HWND GetDlgItem(HWND hDlg, int nID);
int GetDlgCtrlID(HWND hWnd);
HWND GetFocus();
HWND SetFocus(HWND hWnd);
HWND GetCapture();
HWND SetCapture(HWND hWnd);
BOOL ReleaseCapture();
HWND GetActiveWindow();
HWND GetDesktopWindow();
LONG_PTR GetWindowLongPtr(HWND hWnd, int nIndex);
LONG_PTR SetWindowLongPtr(HWND hWnd, int nIndex, LONG_PTR dwNewLong);
LONG GetWindowLong(HWND hWnd, int nIndex);
LONG SetWindowLong(HWND hWnd, int nIndex, LONG dwNewLong);
int GetClassName(HWND hWnd, LPTSTR lpClassName, int nMaxCount);
int GetWindowText(HWND hWnd, LPTSTR lpString, int nMaxCount);
BOOL SetWindowText(HWND hWnd, LPCTSTR lpString);
BOOL IsChild(HWND hWndParent, HWND hWnd);
BOOL GetCursorPos(LPPOINT lpPoint);
// The state of a key when the message being handled was sent: the high bit
// (the answer is negative) while the key is down.
SHORT GetKeyState(int nVirtKey);
SHORT GetAsyncKeyState(int nVirtKey);
// The windows of the program, top-level, in z-order.
using WNDENUMPROC = BOOL (*)(HWND, LPARAM);
BOOL EnumWindows(WNDENUMPROC lpEnumFunc, LPARAM lParam);
BOOL EnumChildWindows(HWND hWndParent, WNDENUMPROC lpEnumFunc, LPARAM lParam);

// Window classes. A class registered here gets generic windows; the
// built-in control classes ("Edit", "Button", ...) are always known.
LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr, HBRUSH hbrBackground = nullptr,
                            HICON hIcon = nullptr);
BOOL AfxRegisterClass(LPCTSTR lpszClassName, UINT nClassStyle, WNDPROC lpfnWndProc);

// The window-message entries of message maps. The handler names are fixed,
// as the class library has them.
#define ON_WM_CREATE()                                                                               \
    {WM_CREATE, 0, 0, 0, VKALO_HANDLER(vkaloCall.result = VKALO_THIS->OnCreate(                       \
                                           reinterpret_cast<LPCREATESTRUCT>(vkaloCall.lParam));       \
                                       return TRUE;)},
#define ON_WM_DESTROY() {WM_DESTROY, 0, 0, 0, VKALO_HANDLER(VKALO_THIS->OnDestroy(); return TRUE;)},
#define ON_WM_NCDESTROY() {WM_NCDESTROY, 0, 0, 0, VKALO_HANDLER(VKALO_THIS->OnNcDestroy(); return TRUE;)},
#define ON_WM_CLOSE() {WM_CLOSE, 0, 0, 0, VKALO_HANDLER(VKALO_THIS->OnClose(); return TRUE;)},
#define ON_WM_SIZE()                                                                                 \
    {WM_SIZE, 0, 0, 0,                                                                               \
     VKALO_HANDLER(VKALO_THIS->OnSize(static_cast<UINT>(vkaloCall.wParam),                            \
                                      static_cast<short>(LOWORD(vkaloCall.lParam)),                   \
                                      static_cast<short>(HIWORD(vkaloCall.lParam)));                  \
                   return TRUE;)},
#define ON_WM_MOVE()                                                                                 \
    {WM_MOVE, 0, 0, 0,                                                                               \
     VKALO_HANDLER(VKALO_THIS->OnMove(GET_X_LPARAM(vkaloCall.lParam), GET_Y_LPARAM(vkaloCall.lParam)); \
                   return TRUE;)},
#define ON_WM_PAINT() {WM_PAINT, 0, 0, 0, VKALO_HANDLER(VKALO_THIS->OnPaint(); return TRUE;)},
// WM_ERASEBKGND and WM_CTLCOLOR carry the device context as a CDC* in wParam.
#define ON_WM_ERASEBKGND()                                                                           \
    {WM_ERASEBKGND, 0, 0, 0,                                                                         \
     VKALO_HANDLER(vkaloCall.result = VKALO_THIS->OnEraseBkgnd(reinterpret_cast<CDC*>(vkaloCall.wParam)); \
                   return TRUE;)},
#define ON_WM_SHOWWINDOW()                                                                           \
    {WM_SHOWWINDOW, 0, 0, 0,                                                                         \
     VKALO_HANDLER(VKALO_THIS->OnShowWindow(static_cast<BOOL>(vkaloCall.wParam),                      \
                                            static_cast<UINT>(vkaloCall.lParam));                     \
                   return TRUE;)},
#define ON_WM_SETFOCUS()                                                                             \
    {WM_SETFOCUS, 0, 0, 0,                                                                           \
     VKALO_HANDLER(VKALO_THIS->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(vkaloCall.wParam))); \
                   return TRUE;)},
#define ON_WM_KILLFOCUS()                                                                            \
    {WM_KILLFOCUS, 0, 0, 0,                                                                          \
     VKALO_HANDLER(VKALO_THIS->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(vkaloCall.wParam))); \
                   return TRUE;)},
#define ON_WM_ENABLE()                                                                               \
    {WM_ENABLE, 0, 0, 0,                                                                             \
     VKALO_HANDLER(VKALO_THIS->OnEnable(static_cast<BOOL>(vkaloCall.wParam)); return TRUE;)},
#define VKALO_ON_KEY(message, memberFxn)                                                             \
    {message, 0, 0, 0,                                                                               \
     VKALO_HANDLER(VKALO_THIS->memberFxn(static_cast<UINT>(vkaloCall.wParam),                         \
                                         LOWORD(vkaloCall.lParam), HIWORD(vkaloCall.lParam));         \
                   return TRUE;)},
#define ON_WM_KEYDOWN() VKALO_ON_KEY(WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() VKALO_ON_KEY(WM_KEYUP, OnKeyUp)
#define ON_WM_CHAR() VKALO_ON_KEY(WM_CHAR, OnChar)
#define ON_WM_SYSKEYDOWN() VKALO_ON_KEY(WM_SYSKEYDOWN, OnSysKeyDown)
#define VKALO_ON_MOUSE(message, memberFxn)                                                           \
    {message, 0, 0, 0,                                                                               \
     VKALO_HANDLER(VKALO_THIS->memberFxn(static_cast<UINT>(vkaloCall.wParam),                         \
                                         CPoint(GET_X_LPARAM(vkaloCall.lParam),                       \
                                                GET_Y_LPARAM(vkaloCall.lParam)));                     \
                   return TRUE;)},
#define ON_WM_LBUTTONDOWN() VKALO_ON_MOUSE(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() VKALO_ON_MOUSE(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() VKALO_ON_MOUSE(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() VKALO_ON_MOUSE(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() VKALO_ON_MOUSE(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() VKALO_ON_MOUSE(WM_RBUTTONDBLCLK, OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() VKALO_ON_MOUSE(WM_MBUTTONDOWN, OnMButtonDown)
#define ON_WM_MBUTTONUP() VKALO_ON_MOUSE(WM_MBUTTONUP, OnMButtonUp)
#define ON_WM_MOUSEMOVE() VKALO_ON_MOUSE(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_MOUSEWHEEL()                                                                           \
    {WM_MOUSEWHEEL, 0, 0, 0,                                                                         \
     VKALO_HANDLER(vkaloCall.result = VKALO_THIS->OnMouseWheel(                                       \
                       LOWORD(vkaloCall.wParam), static_cast<short>(HIWORD(vkaloCall.wParam)),        \
                       CPoint(GET_X_LPARAM(vkaloCall.lParam), GET_Y_LPARAM(vkaloCall.lParam)));       \
                   return TRUE;)},
#define ON_WM_MOUSELEAVE() {WM_MOUSELEAVE, 0, 0, 0, VKALO_HANDLER(VKALO_THIS->OnMouseLeave(); return TRUE;)},
#define ON_WM_SETCURSOR()                                                                            \
    {WM_SETCURSOR, 0, 0, 0,                                                                          \
     VKALO_HANDLER(vkaloCall.result = VKALO_THIS->OnSetCursor(                                        \
                       CWnd::FromHandle(reinterpret_cast<HWND>(vkaloCall.wParam)),                    \
                       LOWORD(vkaloCall.lParam), HIWORD(vkaloCall.lParam));                           \
                   return TRUE;)},
#define ON_WM_MOUSEACTIVATE()                                                                        \
    {WM_MOUSEACTIVATE, 0, 0, 0,                                                                      \
     VKALO_HANDLER(vkaloCall.result = VKALO_THIS->OnMouseActivate(                                    \
                       CWnd::FromHandle(reinterpret_cast<HWND>(vkaloCall.wParam)),                    \
                       LOWORD(vkaloCall.lParam), HIWORD(vkaloCall.lParam));                           \
                   return TRUE;)},
#define VKALO_ON_CTLCOLOR(message, kind)                                                             \
    {message, 0, 0, 0,                                                                               \
     VKALO_HANDLER(vkaloCall.result = reinterpret_cast<LRESULT>(VKALO_THIS->OnCtlColor(               \
                       reinterpret_cast<CDC*>(vkaloCall.wParam),                                      \
                       CWnd::FromHandle(reinterpret_cast<HWND>(vkaloCall.lParam)), kind));            \
                   return TRUE;)},
#define ON_WM_CTLCOLOR()                                                                             \
    VKALO_ON_CTLCOLOR(WM_CTLCOLOREDIT, CTLCOLOR_EDIT)                                                \
    VKALO_ON_CTLCOLOR(WM_CTLCOLORLISTBOX, CTLCOLOR_LISTBOX)                                          \
    VKALO_ON_CTLCOLOR(WM_CTLCOLORBTN, CTLCOLOR_BTN)                                                  \
    VKALO_ON_CTLCOLOR(WM_CTLCOLORDLG, CTLCOLOR_DLG)                                                  \
    VKALO_ON_CTLCOLOR(WM_CTLCOLORSCROLLBAR, CTLCOLOR_SCROLLBAR)                                      \
    VKALO_ON_CTLCOLOR(WM_CTLCOLORSTATIC, CTLCOLOR_STATIC)
#define VKALO_ON_SCROLL(message, memberFxn)                                                          \
    {message, 0, 0, 0,                                                                               \
     VKALO_HANDLER(VKALO_THIS->memberFxn(LOWORD(vkaloCall.wParam),                                    \
                                         static_cast<UINT>(static_cast<short>(HIWORD(vkaloCall.wParam))), \
                                         reinterpret_cast<CScrollBar*>(                               \
                                             CWnd::FromHandle(reinterpret_cast<HWND>(vkaloCall.lParam)))); \
                   return TRUE;)},
#define ON_WM_HSCROLL() VKALO_ON_SCROLL(WM_HSCROLL, OnHScroll)
#define ON_WM_VSCROLL() VKALO_ON_SCROLL(WM_VSCROLL, OnVScroll)
#define ON_WM_TIMER()                                                                                \
    {WM_TIMER, 0, 0, 0,                                                                              \
     VKALO_HANDLER(VKALO_THIS->OnTimer(static_cast<UINT_PTR>(vkaloCall.wParam)); return TRUE;)},
#define ON_WM_WINDOWPOSCHANGING()                                                                    \
    {WM_WINDOWPOSCHANGING, 0, 0, 0,                                                                  \
     VKALO_HANDLER(VKALO_THIS->OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(vkaloCall.lParam));   \
                   return TRUE;)},
#define ON_WM_WINDOWPOSCHANGED()                                                                     \
    {WM_WINDOWPOSCHANGED, 0, 0, 0,                                                                   \
     VKALO_HANDLER(VKALO_THIS->OnWindowPosChanged(reinterpret_cast<WINDOWPOS*>(vkaloCall.lParam));    \
                   return TRUE;)},
#define ON_WM_GETMINMAXINFO()                                                                        \
    {WM_GETMINMAXINFO, 0, 0, 0,                                                                      \
     VKALO_HANDLER(VKALO_THIS->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(vkaloCall.lParam));      \
                   return TRUE;)},
#define ON_WM_CAPTURECHANGED()                                                                       \
    {WM_CAPTURECHANGED, 0, 0, 0,                                                                     \
     VKALO_HANDLER(VKALO_THIS->OnCaptureChanged(CWnd::FromHandle(reinterpret_cast<HWND>(vkaloCall.lParam))); \
                   return TRUE;)},
#define ON_WM_CANCELMODE() {WM_CANCELMODE, 0, 0, 0, VKALO_HANDLER(VKALO_THIS->OnCancelMode(); return TRUE;)},
#define ON_WM_CONTEXTMENU()                                                                          \
    {WM_CONTEXTMENU, 0, 0, 0,                                                                        \
     VKALO_HANDLER(VKALO_THIS->OnContextMenu(CWnd::FromHandle(reinterpret_cast<HWND>(vkaloCall.wParam)), \
                                             CPoint(GET_X_LPARAM(vkaloCall.lParam),                   \
                                                    GET_Y_LPARAM(vkaloCall.lParam)));                 \
                   return TRUE;)},
#define ON_WM_DROPFILES()                                                                            \
    {WM_DROPFILES, 0, 0, 0,                                                                          \
     VKALO_HANDLER(VKALO_THIS->OnDropFiles(reinterpret_cast<HDROP>(vkaloCall.wParam)); return TRUE;)},
#define ON_WM_WININICHANGE()                                                                         \
    {WM_WININICHANGE, 0, 0, 0,                                                                       \
     VKALO_HANDLER(VKALO_THIS->OnWinIniChange(reinterpret_cast<LPCTSTR>(vkaloCall.lParam)); return TRUE;)},
#define ON_WM_SETTINGCHANGE()                                                                        \
    {WM_SETTINGCHANGE, 0, 0, 0,                                                                      \
     VKALO_HANDLER(VKALO_THIS->OnSettingChange(static_cast<UINT>(vkaloCall.wParam),                   \
                                               reinterpret_cast<LPCTSTR>(vkaloCall.lParam));          \
                   return TRUE;)},
#define ON_WM_INITMENUPOPUP()                                                                        \
    {WM_INITMENUPOPUP, 0, 0, 0,                                                                      \
     VKALO_HANDLER(VKALO_THIS->OnInitMenuPopup(CMenu::FromHandle(reinterpret_cast<HMENU>(vkaloCall.wParam)), \
                                               LOWORD(vkaloCall.lParam), HIWORD(vkaloCall.lParam));   \
                   return TRUE;)},
#define ON_WM_MENUSELECT()                                                                           \
    {WM_MENUSELECT, 0, 0, 0,                                                                         \
     VKALO_HANDLER(VKALO_THIS->OnMenuSelect(LOWORD(vkaloCall.wParam), HIWORD(vkaloCall.wParam),       \
                                            reinterpret_cast<HMENU>(vkaloCall.lParam));               \
                   return TRUE;)},
#define ON_WM_GETDLGCODE()                                                                           \
    {WM_GETDLGCODE, 0, 0, 0, VKALO_HANDLER(vkaloCall.result = VKALO_THIS->OnGetDlgCode(); return TRUE;)},
#define ON_WM_ACTIVATE()                                                                             \
    {WM_ACTIVATE, 0, 0, 0,                                                                           \
     VKALO_HANDLER(VKALO_THIS->OnActivate(LOWORD(vkaloCall.wParam),                                   \
                                          CWnd::FromHandle(reinterpret_cast<HWND>(vkaloCall.lParam)), \
                                          HIWORD(vkaloCall.wParam));                                  \
                   return TRUE;)},
#define ON_WM_SYSCOMMAND()                                                                           \
    {WM_SYSCOMMAND, 0, 0, 0,                                                                         \
     VKALO_HANDLER(VKALO_THIS->OnSysCommand(static_cast<UINT>(vkaloCall.wParam), vkaloCall.lParam);   \
                   return TRUE;)},
// WM_MDIACTIVATE: wParam the child losing activation, lParam the one getting it.
#define ON_WM_MDIACTIVATE()                                                                          \
    {WM_MDIACTIVATE, 0, 0, 0,                                                                        \
     VKALO_HANDLER(VKALO_THIS->OnMDIActivate(                                                         \
                       reinterpret_cast<HWND>(vkaloCall.lParam) == VKALO_THIS->m_hWnd,                \
                       CWnd::FromHandle(reinterpret_cast<HWND>(vkaloCall.lParam)),                    \
                       CWnd::FromHandle(reinterpret_cast<HWND>(vkaloCall.wParam)));                   \
                   return TRUE;)},
#define ON_WM_PARENTNOTIFY()                                                                         \
    {WM_PARENTNOTIFY, 0, 0, 0,                                                                       \
     VKALO_HANDLER(VKALO_THIS->OnParentNotify(LOWORD(vkaloCall.wParam), vkaloCall.lParam); return TRUE;)},

// Notifications reflected back to the control that sent them:
// ON_CONTROL_REFLECT void f(), ON_NOTIFY_REFLECT void f(NMHDR*, LRESULT*);
// the _EX forms answer whether the parent should still see it (FALSE) or
// not (TRUE).
#define ON_CONTROL_REFLECT(code, memberFxn)                                                          \
    {WM_REFLECT_BASE + WM_COMMAND, static_cast<UINT>(code), 0, 0,                                    \
     VKALO_HANDLER(VKALO_THIS->memberFxn(); return TRUE;)},
#define ON_CONTROL_REFLECT_EX(code, memberFxn)                                                       \
    {WM_REFLECT_BASE + WM_COMMAND, static_cast<UINT>(code), 0, 0,                                    \
     VKALO_HANDLER(return VKALO_THIS->memberFxn() ? TRUE : FALSE;)},
#define ON_NOTIFY_REFLECT(code, memberFxn)                                                           \
    {WM_REFLECT_BASE + WM_NOTIFY, static_cast<UINT>(code), 0, 0,                                     \
     VKALO_HANDLER(AFX_NOTIFY* n = static_cast<AFX_NOTIFY*>(vkaloCall.pExtra);                        \
                   VKALO_THIS->memberFxn(n->pNMHDR, n->pResult); return TRUE;)},
#define ON_NOTIFY_REFLECT_EX(code, memberFxn)                                                        \
    {WM_REFLECT_BASE + WM_NOTIFY, static_cast<UINT>(code), 0, 0,                                     \
     VKALO_HANDLER(AFX_NOTIFY* n = static_cast<AFX_NOTIFY*>(vkaloCall.pExtra);                        \
                   return VKALO_THIS->memberFxn(n->pNMHDR, n->pResult) ? TRUE : FALSE;)},
