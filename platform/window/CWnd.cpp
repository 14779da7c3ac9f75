// The window object: the window behind its handle, attaching and detaching
// it, and the default handlers of its messages.
#include "platform/window/CWnd.h"

#include "platform/app/CWinApp.h"
#include "platform/base/MessageBox.h"
#include "platform/window/WindowHandle.h"

// Keeps a window and its object linked in both directions: m_hWnd names the window, and the
// handle's wnd field names the object. FromHandlePermanent supplies a missing object, Attach puts
// this object in place of the present one, and Detach cuts the link; the subclassing calls are
// built on these three. The message map adds no entries, and the handlers at the end simply hand
// over to Default.
IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    if (m_hWnd && IsLiveWindow(m_hWnd)) {
        HWND hWnd = m_hWnd;
        // Both links are cut before the window is destroyed, so that messages sent on the way down
        // cannot find this dying object through the handle.
        m_hWnd = nullptr;
        hWnd->wnd = nullptr;
        ::DestroyWindow(hWnd);
    }
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    return FromHandlePermanent(hWnd);
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    // Null for a dead handle; for a live one the answer is an object even if none existed before
    // the call.
    if (!IsLiveWindow(hWnd))
        return nullptr;
    if (!hWnd->wnd) {
        // A window without an object (its object went away first) gets one
        // that the platform owns.
        CWnd* wnd = new CWnd;
        wnd->m_hWnd = hWnd;
        hWnd->wnd = wnd;
        hWnd->objectOwnedByPlatform = true;
    }
    return hWnd->wnd;
}

BOOL CWnd::Attach(HWND hWnd)
{
    // An object holds one window at a time, so it must be detached before it can take another.
    if (!IsLiveWindow(hWnd) || m_hWnd)
        return FALSE;
    if (hWnd->wnd && hWnd->objectOwnedByPlatform) {
        CWnd* old = hWnd->wnd;
        // The destructor destroys a live window it still holds, so the handle is cleared first to
        // keep the window alive through the delete.
        old->m_hWnd = nullptr;
        delete old;
    } else if (hWnd->wnd) {
        // An object the platform does not own is only unlinked; deleting it stays with its owner.
        hWnd->wnd->m_hWnd = nullptr;
    }
    hWnd->wnd = this;
    hWnd->objectOwnedByPlatform = false;
    m_hWnd = hWnd;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    // The back link is cleared only if it is still this object's own.
    if (IsLiveWindow(hWnd) && hWnd->wnd == this)
        hWnd->wnd = nullptr;
    m_hWnd = nullptr;
    return hWnd;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    return Attach(hWnd);
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    if (!pParent)
        return FALSE;
    HWND control = ::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID));
    return control ? SubclassWindow(control) : FALSE;
}

HWND CWnd::UnsubclassWindow()
{
    HWND hWnd = Detach();
    // Detach left the window without an object, so it gets a plain platform-owned CWnd at once. An
    // object that Attach displaced earlier is not restored.
    if (IsLiveWindow(hWnd))
        FromHandlePermanent(hWnd);
    return hWnd;
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    // Only a null caption selects the default; an empty string is kept as given.
    const CString caption = lpszCaption ? CString(lpszCaption) : GetMessageBoxCaption();
    return ShowMessageBoxOwned(m_hWnd, lpszText, caption, nType);
}

void CWnd::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    if (CWinApp* app = AfxGetApp())
        app->WinHelp(dwData, nCmd);
}

void CWnd::DoDataExchange(CDataExchange*)
{
}

// The default handlers: each passes its message to the class procedure.
int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
// Default takes no arguments, so changed values passed to these base handlers do not reach it.
void CWnd::OnDestroy() { Default(); }
void CWnd::OnNcDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
void CWnd::OnMouseLeave() { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) { return static_cast<int>(Default()); }
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return reinterpret_cast<HBRUSH>(Default()); }
// The map macro sign-extends the 16-bit position: 0xFFFB arrives as a UINT that reads as -5 when
// cast to int.
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
// The pointer is the message's own lParam, so edits to the structure made before this call are
// visible to the class procedure.
void CWnd::OnWindowPosChanging(WINDOWPOS*) { Default(); }
void CWnd::OnWindowPosChanged(WINDOWPOS*) { Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
void CWnd::OnCancelMode() { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnDropFiles(HDROP) { Default(); }
void CWnd::OnWinIniChange(LPCTSTR) { Default(); }
void CWnd::OnSettingChange(UINT, LPCTSTR) { Default(); }
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
void CWnd::OnMenuSelect(UINT, UINT, HMENU) { Default(); }
UINT CWnd::OnGetDlgCode() { return static_cast<UINT>(Default()); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnParentNotify(UINT, LPARAM) { Default(); }
// The map macro sets the first argument to TRUE when lParam, the child gaining activation, is this
// window.
void CWnd::OnMDIActivate(BOOL, CWnd*, CWnd*) { Default(); }
