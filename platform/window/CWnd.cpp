#include "platform/window/CWnd.h"

#include "platform/gdi/CBrush.h"
#include "platform/gdi/CClientDC.h"
#include "platform/app/CCmdUI.h"
#include "platform/dialog/CDataExchange.h"
#include "platform/base/CException.h"
#include "platform/window/CFrameWnd.h"
#include "platform/gdi/CPaintDC.h"
#include "platform/app/CWinApp.h"
#include "platform/base/StandardIds.h"
#include "platform/gdi/SysColorBrush.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

namespace {

CurrentMessage* g_currentMessage = nullptr;

class MessageScope {
public:
    MessageScope(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        m_frame.msg = MSG{hWnd, message, wParam, lParam, 0, POINT{0, 0}};
        m_frame.previous = g_currentMessage;
        g_currentMessage = &m_frame;
    }
    ~MessageScope() { g_currentMessage = m_frame.previous; }
    MessageScope(const MessageScope&) = delete;
    MessageScope& operator=(const MessageScope&) = delete;

private:
    CurrentMessage m_frame;
};

// Reports an exception a message handler let escape, as the class library
// does: the silent user exception shows nothing.
void ReportHandlerException(const CException& e)
{
    if (e.IsKindOf(RUNTIME_CLASS(CUserException)))
        return;
    char text[512] = {};
    if (e.GetErrorMessage(text, sizeof text) && text[0])
        AfxMessageBox(text, MB_ICONEXCLAMATION);
    else
        AfxMessageBox(AFX_IDP_INTERNAL_FAILURE, MB_ICONEXCLAMATION);
}

LRESULT ResultAfterException(UINT message)
{
    return message == WM_CREATE ? -1 : 0;
}

// The update state of a command before it runs: enabled unless an update
// handler disables it.
class CTestCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override
    {
        m_bEnabled = bOn;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCTSTR) override {}
    BOOL m_bEnabled = TRUE;
};

void LinkChild(HWND parent, HWND child)
{
    child->parent = parent;
    if (parent)
        parent->children.push_back(child);
    else
        AddTopLevelWindow(child);
}

void UnlinkChild(HWND child)
{
    if (child->parent) {
        auto& siblings = child->parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), child), siblings.end());
        child->parent = nullptr;
    } else {
        RemoveTopLevelWindow(child);
    }
}

const std::vector<HWND>& SiblingsOf(HWND hWnd)
{
    return hWnd->parent ? hWnd->parent->children : TopLevelWindows();
}

void DestroyWindowTree(HWND hWnd);

bool IsChildStyle(DWORD style)
{
    return (style & WS_CHILD) != 0;
}

} // namespace

const MSG* CurrentMessageOf(HWND hWnd)
{
    for (CurrentMessage* frame = g_currentMessage; frame; frame = frame->previous) {
        if (frame->msg.hwnd == hWnd)
            return &frame->msg;
    }
    return nullptr;
}

LRESULT DeliverMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsLiveWindow(hWnd))
        return 0;
    MessageScope scope(hWnd, message, wParam, lParam);
    try {
        CWnd* wnd = hWnd->wnd;
        if (wnd)
            return wnd->WindowProc(message, wParam, lParam);
        return CallWindowProc(hWnd->windowClass ? hWnd->windowClass->proc : nullptr, hWnd, message, wParam, lParam);
    } catch (const CException& e) {
        ReportHandlerException(e);
        return ResultAfterException(message);
    }
}

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DeliverMessage(hWnd, message, wParam, lParam);
}

LRESULT CallWindowProc(WNDPROC proc, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return proc ? proc(hWnd, message, wParam, lParam) : DefWindowProc(hWnd, message, wParam, lParam);
}

void PeerNoteDefaultReached(HWND hWnd, UINT message);

namespace {

// Fills what the context paints with the window class's background brush,
// or for a dialog with the brush it answers to WM_CTLCOLORDLG; answers 1
// when erased, 0 when there is no background.
LRESULT EraseWithClassBackground(HWND hWnd, CDC* dc)
{
    HBRUSH handle = nullptr;
    if (dc && hWnd->windowClass && hWnd->windowClass->kind == WidgetKind::Dialog)
        handle = reinterpret_cast<HBRUSH>(
            SendMessage(hWnd, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hWnd)));
    if (!handle && IsLiveWindow(hWnd))
        handle = ClassBackgroundBrush(hWnd->windowClass);
    CBrush* brush = CBrush::FromHandle(handle);
    if (!dc || !brush)
        return 0;
    CRect area;
    dc->GetClipBox(&area);
    dc->FillRect(&area, brush);
    return 1;
}

// The colours the system gives a control: window text on the window colour
// for edits and lists, on the face of dialogs for the others.
LRESULT DefaultControlColours(UINT message, CDC* dc)
{
    const bool field = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
    const bool scrollBar = message == WM_CTLCOLORSCROLLBAR;
    const COLORREF background = field ? GetSysColor(COLOR_WINDOW)
                                : scrollBar ? GetSysColor(COLOR_SCROLLBAR)
                                            : PeerFaceColour();
    if (dc) {
        dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        dc->SetBkColor(background);
    }
    const HBRUSH brush = field ? GetSysColorBrush(COLOR_WINDOW) : scrollBar ? GetSysColorBrush(COLOR_SCROLLBAR) : PeerFaceBrush();
    return reinterpret_cast<LRESULT>(brush);
}

} // namespace

LRESULT DefWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsLiveWindow(hWnd))
        return 0;
    switch (message) {
    case WM_NCCREATE:
        return TRUE;
    case WM_SETTEXT:
        hWnd->text = lParam ? reinterpret_cast<LPCTSTR>(lParam) : "";
        PeerSetText(hWnd);
        return TRUE;
    case WM_GETTEXT: {
        if (wParam == 0 || !lParam)
            return 0;
        const int count = std::min(hWnd->text.GetLength(), static_cast<int>(wParam) - 1);
        std::memcpy(reinterpret_cast<char*>(lParam), hWnd->text.c_str(), static_cast<std::size_t>(count));
        reinterpret_cast<char*>(lParam)[count] = '\0';
        return count;
    }
    case WM_GETTEXTLENGTH:
        return hWnd->text.GetLength();
    case WM_CLOSE:
        DestroyWindow(hWnd);
        return 0;
    case WM_SETFONT:
        hWnd->font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam))
            PeerInvalidate(hWnd, nullptr);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(hWnd->font);
    case WM_PAINT: {
        // Begins and ends painting: the background is erased, the window valid.
        CPaintDC dc(CWnd::FromHandle(hWnd));
        return 0;
    }
    case WM_ERASEBKGND:
        return EraseWithClassBackground(hWnd, reinterpret_cast<CDC*>(wParam));
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return DefaultControlColours(message, reinterpret_cast<CDC*>(wParam));
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_MOUSEACTIVATE:
        if (IsChildStyle(hWnd->style) && hWnd->parent) {
            const LRESULT answer = SendMessage(hWnd->parent, message, wParam, lParam);
            if (answer)
                return answer;
        }
        return MA_ACTIVATE;
    case WM_SETCURSOR:
        if (IsChildStyle(hWnd->style) && hWnd->parent && SendMessage(hWnd->parent, message, wParam, lParam))
            return TRUE;
        return FALSE;
    case WM_CONTEXTMENU:
    case WM_HELP:
        if (IsChildStyle(hWnd->style) && hWnd->parent)
            SendMessage(hWnd->parent, message, wParam, lParam);
        return 0;
    case WM_WINDOWPOSCHANGED: {
        const WINDOWPOS* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
        if (pos && !(pos->flags & SWP_NOMOVE))
            SendMessage(hWnd, WM_MOVE, 0, MAKELPARAM(hWnd->rect.left, hWnd->rect.top));
        if (pos && !(pos->flags & SWP_NOSIZE)) {
            CRect client;
            CWnd::FromHandle(hWnd)->GetClientRect(&client);
            if (client.Size() != hWnd->lastClientSize) {
                hWnd->lastClientSize = client.Size();
                const UINT kind = hWnd->showState == SW_SHOWMAXIMIZED   ? SIZE_MAXIMIZED
                                  : hWnd->showState == SW_SHOWMINIMIZED ? SIZE_MINIMIZED
                                                                        : SIZE_RESTORED;
                SendMessage(hWnd, WM_SIZE, kind, MAKELPARAM(client.Width(), client.Height()));
            }
        }
        return 0;
    }
    default:
        break;
    }
    PeerNoteDefaultReached(hWnd, message);
    return 0;
}

BOOL IsWindow(HWND hWnd)
{
    return IsLiveWindow(hWnd) && !hWnd->destroying;
}

namespace {

void SendDestroyMessages(HWND hWnd)
{
    // The window first, then its children, while all of them still exist.
    SendMessage(hWnd, WM_DESTROY, 0, 0);
    const std::vector<HWND> children = hWnd->children;
    for (HWND child : children) {
        if (IsLiveWindow(child) && !child->destroying) {
            child->destroying = true;
            PeerKillAllTimers(child);
            SendDestroyMessages(child);
        }
    }
}

// Frees the window after its children: WM_NCDESTROY, then the object's
// PostNcDestroy (where views and frames delete themselves).
void FreeWindowTree(HWND hWnd)
{
    const std::vector<HWND> children = hWnd->children;
    for (HWND child : children) {
        if (IsLiveWindow(child))
            FreeWindowTree(child);
    }
    if (GetFocus() == hWnd)
        NotifyFocusChanged(nullptr);
    SendMessage(hWnd, WM_NCDESTROY, 0, 0);
    PeerDestroy(hWnd);
    UnlinkChild(hWnd);
    for (HWND top : TopLevelWindows()) {
        if (top->owner == hWnd)
            top->owner = nullptr;
    }
    CWnd* wnd = hWnd->wnd;
    const bool ownedByPlatform = hWnd->objectOwnedByPlatform;
    const bool attached = wnd && wnd->m_hWnd == hWnd;
    hWnd->wnd = nullptr;
    FreeWindowHandle(hWnd);
    if (attached) {
        wnd->m_hWnd = nullptr;
        if (ownedByPlatform)
            delete wnd;
        else
            wnd->PostNcDestroy();
    }
}

void DestroyWindowTree(HWND hWnd)
{
    if (!IsLiveWindow(hWnd) || hWnd->destroying)
        return;
    hWnd->destroying = true;
    // Windows it owns go first (a modeless dialog of a frame, say).
    const std::vector<HWND> tops = TopLevelWindows();
    for (HWND top : tops) {
        if (top != hWnd && IsLiveWindow(top) && top->owner == hWnd)
            DestroyWindowTree(top);
    }
    HWND capture = GetCapture();
    if (capture && (capture == hWnd || IsChild(hWnd, capture)))
        ReleaseCapture();
    PeerKillAllTimers(hWnd);
    SendDestroyMessages(hWnd);
    FreeWindowTree(hWnd);
}

} // namespace

BOOL DestroyWindow(HWND hWnd)
{
    if (!IsWindow(hWnd))
        return FALSE;
    CWinApp* app = AfxGetApp();
    const bool mainWindow = app && app->m_pMainWnd && app->m_pMainWnd->m_hWnd == hWnd;
    DestroyWindowTree(hWnd);
    if (mainWindow) {
        app->m_pMainWnd = nullptr;
        app->OnMainWindowDestroyed();
    }
    return TRUE;
}

HWND GetParent(HWND hWnd)
{
    if (!IsLiveWindow(hWnd))
        return nullptr;
    return IsChildStyle(hWnd->style) ? hWnd->parent : hWnd->owner;
}

HWND GetWindow(HWND hWnd, UINT nCmd)
{
    if (!IsLiveWindow(hWnd))
        return nullptr;
    if (nCmd == GW_CHILD)
        return hWnd->children.empty() ? nullptr : hWnd->children.front();
    if (nCmd == GW_OWNER)
        return hWnd->owner;
    const std::vector<HWND>& siblings = SiblingsOf(hWnd);
    const auto it = std::find(siblings.begin(), siblings.end(), hWnd);
    switch (nCmd) {
    case GW_HWNDFIRST: return siblings.empty() ? nullptr : siblings.front();
    case GW_HWNDLAST: return siblings.empty() ? nullptr : siblings.back();
    case GW_HWNDNEXT: return it == siblings.end() || it + 1 == siblings.end() ? nullptr : *(it + 1);
    case GW_HWNDPREV: return it == siblings.end() || it == siblings.begin() ? nullptr : *(it - 1);
    default: return nullptr;
    }
}

HWND GetDlgItem(HWND hDlg, int nID)
{
    if (!IsLiveWindow(hDlg))
        return nullptr;
    for (HWND child : hDlg->children) {
        if (child->id == nID)
            return child;
    }
    return nullptr;
}

int GetDlgCtrlID(HWND hWnd)
{
    return IsLiveWindow(hWnd) ? hWnd->id : 0;
}

BOOL IsWindowVisible(HWND hWnd)
{
    for (HWND h = hWnd; h; h = IsChildStyle(h->style) ? h->parent : nullptr) {
        if (!IsLiveWindow(h) || !(h->style & WS_VISIBLE))
            return FALSE;
    }
    return hWnd != nullptr;
}

BOOL IsWindowEnabled(HWND hWnd)
{
    return IsLiveWindow(hWnd) && !(hWnd->style & WS_DISABLED);
}

BOOL EnableWindow(HWND hWnd, BOOL bEnable)
{
    if (!IsLiveWindow(hWnd))
        return FALSE;
    const BOOL wasDisabled = (hWnd->style & WS_DISABLED) != 0;
    if (wasDisabled == !bEnable)
        return wasDisabled;
    if (bEnable)
        hWnd->style &= ~WS_DISABLED;
    else
        hWnd->style |= WS_DISABLED;
    PeerSetEnabled(hWnd);
    if (!bEnable) {
        HWND focus = GetFocus();
        if (focus && (focus == hWnd || IsChild(hWnd, focus)))
            NotifyFocusChanged(nullptr);
    }
    SendMessage(hWnd, WM_ENABLE, bEnable ? TRUE : FALSE, 0);
    return wasDisabled;
}

BOOL ShowWindow(HWND hWnd, int nCmdShow)
{
    if (!IsLiveWindow(hWnd))
        return FALSE;
    const BOOL wasVisible = (hWnd->style & WS_VISIBLE) != 0;
    const bool show = nCmdShow != SW_HIDE;
    if (show != static_cast<bool>(wasVisible))
        SendMessage(hWnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    if (!IsLiveWindow(hWnd))
        return wasVisible;
    if (show)
        hWnd->style |= WS_VISIBLE;
    else
        hWnd->style &= ~WS_VISIBLE;
    switch (nCmdShow) {
    case SW_SHOWMAXIMIZED: hWnd->showState = SW_SHOWMAXIMIZED; break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE: hWnd->showState = SW_SHOWMINIMIZED; break;
    case SW_RESTORE:
    case SW_SHOWNORMAL: hWnd->showState = SW_SHOWNORMAL; break;
    default: break;
    }
    PeerShow(hWnd, nCmdShow);
    if (!show) {
        HWND focus = GetFocus();
        if (focus && (focus == hWnd || IsChild(hWnd, focus)))
            NotifyFocusChanged(nullptr);
    }
    return wasVisible;
}

BOOL IsChild(HWND hWndParent, HWND hWnd)
{
    if (!IsLiveWindow(hWndParent) || !IsLiveWindow(hWnd))
        return FALSE;
    for (HWND h = hWnd; h && IsChildStyle(h->style); h = h->parent) {
        if (h->parent == hWndParent)
            return TRUE;
    }
    return FALSE;
}

HWND GetActiveWindow()
{
    return PeerActiveWindow();
}

HWND GetDesktopWindow()
{
    return nullptr;
}

LONG_PTR GetWindowLongPtr(HWND hWnd, int nIndex)
{
    if (!IsLiveWindow(hWnd))
        return 0;
    switch (nIndex) {
    case GWL_STYLE: return static_cast<LONG_PTR>(hWnd->style);
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(hWnd->exStyle);
    case GWL_ID: return hWnd->id;
    case GWL_USERDATA: return hWnd->userData;
    case GWL_HWNDPARENT: return reinterpret_cast<LONG_PTR>(GetParent(hWnd));
    default: return 0;
    }
}

LONG_PTR SetWindowLongPtr(HWND hWnd, int nIndex, LONG_PTR dwNewLong)
{
    if (!IsLiveWindow(hWnd))
        return 0;
    const LONG_PTR old = GetWindowLongPtr(hWnd, nIndex);
    switch (nIndex) {
    case GWL_STYLE: {
        const DWORD oldStyle = hWnd->style;
        hWnd->style = static_cast<DWORD>(dwNewLong);
        PeerStyleChanged(hWnd, oldStyle);
        break;
    }
    case GWL_EXSTYLE: hWnd->exStyle = static_cast<DWORD>(dwNewLong); break;
    case GWL_ID: hWnd->id = static_cast<int>(dwNewLong); break;
    case GWL_USERDATA: hWnd->userData = dwNewLong; break;
    default: break;
    }
    return old;
}

LONG GetWindowLong(HWND hWnd, int nIndex)
{
    return static_cast<LONG>(GetWindowLongPtr(hWnd, nIndex));
}

LONG SetWindowLong(HWND hWnd, int nIndex, LONG dwNewLong)
{
    const LONG_PTR value = nIndex == GWL_STYLE || nIndex == GWL_EXSTYLE
                               ? static_cast<LONG_PTR>(static_cast<DWORD>(dwNewLong))
                               : static_cast<LONG_PTR>(dwNewLong);
    return static_cast<LONG>(SetWindowLongPtr(hWnd, nIndex, value));
}

int GetClassName(HWND hWnd, LPTSTR lpClassName, int nMaxCount)
{
    if (!IsLiveWindow(hWnd) || !lpClassName || nMaxCount <= 0)
        return 0;
    const CString& name = hWnd->windowClass ? hWnd->windowClass->name : CString();
    const int count = std::min(name.GetLength(), nMaxCount - 1);
    std::memcpy(lpClassName, name.c_str(), static_cast<std::size_t>(count));
    lpClassName[count] = '\0';
    return count;
}

int GetWindowText(HWND hWnd, LPTSTR lpString, int nMaxCount)
{
    return static_cast<int>(SendMessage(hWnd, WM_GETTEXT, static_cast<WPARAM>(nMaxCount), reinterpret_cast<LPARAM>(lpString)));
}

BOOL SetWindowText(HWND hWnd, LPCTSTR lpString)
{
    return SendMessage(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString)) != 0;
}

BOOL GetCursorPos(LPPOINT lpPoint)
{
    POINT point{0, 0};
    PeerCursorPos(point);
    if (lpPoint)
        *lpPoint = point;
    return TRUE;
}

BOOL EnumWindows(WNDENUMPROC lpEnumFunc, LPARAM lParam)
{
    const std::vector<HWND> tops = TopLevelWindows();
    for (HWND top : tops) {
        if (IsWindow(top) && !lpEnumFunc(top, lParam))
            return FALSE;
    }
    return TRUE;
}

namespace {

bool EnumChildren(HWND parent, WNDENUMPROC lpEnumFunc, LPARAM lParam)
{
    const std::vector<HWND> children = parent->children;
    for (HWND child : children) {
        if (!IsWindow(child))
            continue;
        if (!lpEnumFunc(child, lParam))
            return false;
        if (!EnumChildren(child, lpEnumFunc, lParam))
            return false;
    }
    return true;
}

} // namespace

BOOL EnumChildWindows(HWND hWndParent, WNDENUMPROC lpEnumFunc, LPARAM lParam)
{
    if (!IsWindow(hWndParent))
        return FALSE;
    return EnumChildren(hWndParent, lpEnumFunc, lParam) ? TRUE : FALSE;
}

CPoint ClientOriginOnScreen(HWND hWnd)
{
    CPoint origin;
    if (PeerClientOrigin(hWnd, origin))
        return origin;
    origin = CPoint(0, 0);
    for (HWND h = hWnd; h; h = IsChildStyle(h->style) ? h->parent : nullptr)
        origin.Offset(h->rect.left, h->rect.top);
    return origin;
}

// CWnd

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    if (m_hWnd && IsLiveWindow(m_hWnd)) {
        HWND hWnd = m_hWnd;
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
    if (!IsLiveWindow(hWnd) || m_hWnd)
        return FALSE;
    if (hWnd->wnd && hWnd->objectOwnedByPlatform) {
        CWnd* old = hWnd->wnd;
        old->m_hWnd = nullptr;
        delete old;
    } else if (hWnd->wnd) {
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
    if (IsLiveWindow(hWnd))
        FromHandlePermanent(hWnd);
    return hWnd;
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, CCreateContext* pContext)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    CreateExtent(rect.left, rect.right), CreateExtent(rect.top, rect.bottom),
                    pParentWnd ? pParentWnd->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(nID)), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    if (m_hWnd)
        return FALSE;
    CREATESTRUCT cs{};
    cs.lpCreateParams = lpParam;
    cs.hMenu = nIDorHMenu;
    cs.hwndParent = hWndParent;
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.style = static_cast<LONG>(dwStyle);
    cs.lpszName = lpszWindowName;
    cs.lpszClass = lpszClassName;
    cs.dwExStyle = dwExStyle;
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    const DWORD style = static_cast<DWORD>(cs.style);
    const bool child = IsChildStyle(style);
    if (child && !IsWindow(cs.hwndParent))
        return FALSE;
    const WindowClass* windowClass = FindWindowClass(cs.lpszClass && *cs.lpszClass ? cs.lpszClass : "AfxWnd");
    if (!windowClass)
        return FALSE;

    HWND hWnd = NewWindowHandle();
    hWnd->windowClass = windowClass;
    hWnd->style = style & ~WS_VISIBLE;
    hWnd->exStyle = cs.dwExStyle;
    hWnd->text = cs.lpszName ? cs.lpszName : "";
    hWnd->id = child ? static_cast<int>(reinterpret_cast<std::uintptr_t>(cs.hMenu)) : 0;
    hWnd->menu = child ? nullptr : cs.hMenu;
    if (!child && cs.hwndParent) {
        HWND owner = cs.hwndParent;
        while (owner && IsChildStyle(owner->style))
            owner = owner->parent;
        hWnd->owner = owner;
    }
    if (cs.x == CW_USEDEFAULT || cs.cx == CW_USEDEFAULT) {
        const CRect screen = PeerScreenRect();
        const int width = cs.cx == CW_USEDEFAULT ? screen.Width() * 3 / 4 : cs.cx;
        const int height = cs.cx == CW_USEDEFAULT ? screen.Height() * 3 / 4 : cs.cy;
        const int left = cs.x == CW_USEDEFAULT ? screen.left + screen.Width() / 8 : cs.x;
        const int top = cs.x == CW_USEDEFAULT ? screen.top + screen.Height() / 8 : cs.y;
        hWnd->rect = CRect(left, top, left + width, top + height);
    } else {
        hWnd->rect = CRect(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy);
    }
    hWnd->normalRect = hWnd->rect;
    LinkChild(child ? cs.hwndParent : nullptr, hWnd);
    Attach(hWnd);
    PeerCreate(hWnd);

    if (!::SendMessage(hWnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) ||
        ::SendMessage(hWnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        if (IsWindow(hWnd))
            ::DestroyWindow(hWnd);
        return FALSE;
    }
    if (!IsWindow(hWnd))
        return FALSE;
    CRect client;
    GetClientRect(&client);
    hWnd->lastClientSize = client.Size();
    ::SendMessage(hWnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
    ::SendMessage(hWnd, WM_MOVE, 0, MAKELPARAM(hWnd->rect.left, hWnd->rect.top));
    if (IsWindow(hWnd) && (style & WS_VISIBLE))
        ::ShowWindow(hWnd, (style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOW);
    return IsWindow(hWnd);
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&)
{
    return TRUE;
}

void CWnd::PostNcDestroy()
{
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    return ::DestroyWindow(m_hWnd);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep)
{
    if (!IsWindow(m_hWnd))
        return;
    const std::vector<HWND> children = m_hWnd->children;
    for (HWND child : children) {
        if (!IsWindow(child))
            continue;
        ::SendMessage(child, message, wParam, lParam);
        if (bDeep && IsWindow(child))
            FromHandle(child)->SendMessageToDescendants(message, wParam, lParam, TRUE);
    }
}

LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessage(::GetDlgItem(m_hWnd, nID), message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT result = 0;
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        result = 1;
    } else if (message == WM_NOTIFY) {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        if (!header || !OnNotify(wParam, lParam, &result))
            return FALSE;
    } else {
        const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message, 0, 0);
        if (!entry)
            return FALSE;
        AFX_MSGCALL call;
        call.message = message;
        call.wParam = wParam;
        call.lParam = lParam;
        if (!entry->pfn(this, call))
            return FALSE;
        result = call.result;
    }
    if (pResult)
        *pResult = result;
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsLiveWindow(m_hWnd))
        return 0;
    return CallWindowProc(m_hWnd->windowClass ? m_hWnd->windowClass->proc : nullptr, m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    const MSG* msg = CurrentMessageOf(m_hWnd);
    return msg ? DefWindowProc(msg->message, msg->wParam, msg->lParam) : 0;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    HWND control = reinterpret_cast<HWND>(lParam);
    int nCode = HIWORD(wParam);
    if (!control) {
        // A menu item or an accelerator: it runs only while its update
        // handler leaves it enabled.
        if (nID == 0)
            return FALSE;
        CTestCmdUI state;
        state.m_nID = nID;
        OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr);
        if (!state.m_bEnabled)
            return TRUE;
        nCode = CN_COMMAND;
    } else {
        // While a window's data are exchanged its controls' notifications
        // are not the user's doing.
        if (AfxLockoutNotifyWindow() == m_hWnd)
            return TRUE;
        if (ReflectLastMsg(control))
            return TRUE;
        if (nID == 0)
            return FALSE;
        // A notification code is a 16-bit value in the message.
        nCode = static_cast<int>(static_cast<WORD>(nCode));
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
    if (AfxLockoutNotifyWindow() == m_hWnd)
        return TRUE;
    if (ReflectLastMsg(header->hwndFrom, pResult))
        return TRUE;
    AFX_NOTIFY notify{pResult, header};
    return OnCmdMsg(static_cast<UINT>(header->idFrom), VkaloNotifyCode(header->code), &notify, nullptr);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT local = 0;
    if (!pResult)
        pResult = &local;
    if (message == WM_COMMAND) {
        const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_REFLECT_BASE + WM_COMMAND, HIWORD(wParam), 0);
        if (!entry)
            return FALSE;
        AFX_MSGCALL call;
        call.message = message;
        call.wParam = wParam;
        call.lParam = lParam;
        return entry->pfn(this, call);
    }
    if (message == WM_NOTIFY) {
        NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
        const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_REFLECT_BASE + WM_NOTIFY, header->code, 0);
        if (!entry)
            return FALSE;
        AFX_NOTIFY notify{pResult, header};
        AFX_MSGCALL call;
        call.message = message;
        call.wParam = wParam;
        call.lParam = lParam;
        call.pExtra = &notify;
        return entry->pfn(this, call);
    }
    return FALSE;
}

BOOL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult)
{
    if (!IsWindow(hWndChild) || !hWndChild->wnd || !g_currentMessage)
        return FALSE;
    const MSG& msg = g_currentMessage->msg;
    return hWndChild->wnd->OnChildNotify(msg.message, msg.wParam, msg.lParam, pResult);
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    for (HWND hWnd = pMsg->hwnd; IsWindow(hWnd); hWnd = ::GetParent(hWnd)) {
        CWnd* wnd = hWnd->wnd;
        if (wnd && wnd->PreTranslateMessage(pMsg))
            return TRUE;
        if (hWnd == hWndStop || !IsChildStyle(hWnd->style))
            break;
    }
    return FALSE;
}

const MSG* CWnd::GetCurrentMessage()
{
    return g_currentMessage ? &g_currentMessage->msg : nullptr;
}

int CWnd::GetDlgCtrlID() const
{
    return ::GetDlgCtrlID(m_hWnd);
}

int CWnd::SetDlgCtrlID(int nID)
{
    return static_cast<int>(::SetWindowLongPtr(m_hWnd, GWL_ID, nID));
}

DWORD CWnd::GetStyle() const
{
    return IsLiveWindow(m_hWnd) ? m_hWnd->style : 0;
}

DWORD CWnd::GetExStyle() const
{
    return IsLiveWindow(m_hWnd) ? m_hWnd->exStyle : 0;
}

namespace {

BOOL ModifyStyleOf(HWND hWnd, int index, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    if (!IsLiveWindow(hWnd))
        return FALSE;
    const DWORD style = static_cast<DWORD>(GetWindowLongPtr(hWnd, index));
    const DWORD newStyle = (style & ~dwRemove) | dwAdd;
    if (style == newStyle)
        return FALSE;
    SetWindowLongPtr(hWnd, index, static_cast<LONG_PTR>(newStyle));
    if (nFlags != 0)
        SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

} // namespace

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyStyleOf(m_hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyStyleOf(m_hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

CString CWnd::GetClassName() const
{
    char name[64] = {};
    ::GetClassName(m_hWnd, name, sizeof name);
    return CString(name);
}

CWnd* CWnd::GetParent() const
{
    return FromHandle(::GetParent(m_hWnd));
}

CWnd* CWnd::SetParent(CWnd* pWndNewParent)
{
    if (!IsLiveWindow(m_hWnd))
        return nullptr;
    CWnd* old = FromHandle(m_hWnd->parent);
    UnlinkChild(m_hWnd);
    LinkChild(pWndNewParent ? pWndNewParent->m_hWnd : nullptr, m_hWnd);
    PeerSetParent(m_hWnd);
    return old;
}

CWnd* CWnd::GetOwner() const
{
    if (!IsLiveWindow(m_hWnd))
        return nullptr;
    return m_hWnd->owner ? FromHandle(m_hWnd->owner) : GetParent();
}

void CWnd::SetOwner(CWnd* pOwnerWnd)
{
    if (IsLiveWindow(m_hWnd))
        m_hWnd->owner = pOwnerWnd ? pOwnerWnd->m_hWnd : nullptr;
}

CWnd* CWnd::GetParentOwner() const
{
    if (!IsLiveWindow(m_hWnd))
        return nullptr;
    return FromHandle(IsChildStyle(m_hWnd->style) ? m_hWnd->parent : m_hWnd->owner);
}

CWnd* CWnd::GetTopLevelParent() const
{
    if (!IsLiveWindow(m_hWnd))
        return nullptr;
    HWND top = m_hWnd;
    while (IsChildStyle(top->style) && top->parent)
        top = top->parent;
    return FromHandle(top);
}

CWnd* CWnd::GetTopLevelOwner() const
{
    if (!IsLiveWindow(m_hWnd))
        return nullptr;
    HWND top = GetTopLevelParent()->m_hWnd;
    while (top->owner)
        top = top->owner;
    return FromHandle(top);
}

CFrameWnd* CWnd::GetParentFrame() const
{
    for (CWnd* parent = GetParent(); parent; parent = parent->GetParent()) {
        if (parent->IsFrameWnd())
            return static_cast<CFrameWnd*>(parent);
    }
    return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const
{
    CFrameWnd* frame = IsFrameWnd() ? static_cast<CFrameWnd*>(const_cast<CWnd*>(this)) : GetParentFrame();
    while (frame) {
        CFrameWnd* outer = frame->GetParentFrame();
        if (!outer)
            break;
        frame = outer;
    }
    return frame;
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    return FromHandle(::GetDlgItem(m_hWnd, nID));
}

namespace {

HWND FindDescendant(HWND parent, int nID)
{
    for (HWND child : parent->children) {
        if (child->id == nID)
            return child;
    }
    for (HWND child : parent->children) {
        if (HWND found = FindDescendant(child, nID))
            return found;
    }
    return nullptr;
}

} // namespace

CWnd* CWnd::GetDescendantWindow(int nID, BOOL) const
{
    return IsLiveWindow(m_hWnd) ? FromHandle(FindDescendant(m_hWnd, nID)) : nullptr;
}

CWnd* CWnd::GetWindow(UINT nCmd) const
{
    return FromHandle(::GetWindow(m_hWnd, nCmd));
}

CWnd* CWnd::GetTopWindow() const
{
    return GetWindow(GW_CHILD);
}

CWnd* CWnd::GetNextWindow(UINT nFlag) const
{
    return GetWindow(nFlag);
}

namespace {

// A control of a dialog can take the focus when it is shown and enabled
// itself (the dialog may not be shown yet).
bool CanTakeFocus(HWND hWnd)
{
    return (hWnd->style & WS_VISIBLE) && !(hWnd->style & WS_DISABLED);
}

} // namespace

CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    if (!IsLiveWindow(m_hWnd) || m_hWnd->children.empty())
        return nullptr;
    const std::vector<HWND>& controls = m_hWnd->children;
    const int count = static_cast<int>(controls.size());
    int start = 0;
    if (pWndCtl) {
        const auto it = std::find(controls.begin(), controls.end(), pWndCtl->m_hWnd);
        start = it == controls.end() ? 0 : static_cast<int>(it - controls.begin());
    } else {
        start = bPrevious ? 0 : count - 1;
    }
    for (int step = 1; step <= count; ++step) {
        const int index = ((bPrevious ? start - step : start + step) % count + count) % count;
        HWND candidate = controls[static_cast<std::size_t>(index)];
        if ((candidate->style & WS_TABSTOP) && CanTakeFocus(candidate))
            return FromHandle(candidate);
    }
    return pWndCtl;
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    if (!IsLiveWindow(m_hWnd) || !pWndCtl)
        return nullptr;
    const std::vector<HWND>& controls = m_hWnd->children;
    const auto it = std::find(controls.begin(), controls.end(), pWndCtl->m_hWnd);
    if (it == controls.end())
        return nullptr;
    // The group: from the nearest control with WS_GROUP at or before the
    // control, up to the next one with WS_GROUP.
    auto first = it;
    while (first != controls.begin() && !((*first)->style & WS_GROUP))
        --first;
    auto last = it + 1;
    while (last != controls.end() && !((*last)->style & WS_GROUP))
        ++last;
    const std::vector<HWND> group(first, last);
    const int count = static_cast<int>(group.size());
    const int start = static_cast<int>(it - first);
    for (int step = 1; step < count; ++step) {
        const int index = ((bPrevious ? start - step : start + step) % count + count) % count;
        if (CanTakeFocus(group[static_cast<std::size_t>(index)]))
            return FromHandle(group[static_cast<std::size_t>(index)]);
    }
    return pWndCtl;
}

CWnd* CWnd::ChildWindowFromPoint(POINT point) const
{
    if (!IsLiveWindow(m_hWnd))
        return nullptr;
    for (HWND child : m_hWnd->children) {
        if (child->rect.PtInRect(point))
            return FromHandle(child);
    }
    CRect client;
    GetClientRect(&client);
    return client.PtInRect(point) ? const_cast<CWnd*>(this) : nullptr;
}

BOOL CWnd::IsChild(const CWnd* pWnd) const
{
    return pWnd && ::IsChild(m_hWnd, pWnd->m_hWnd);
}

CWnd* CWnd::GetDesktopWindow()
{
    return nullptr;
}

void CWnd::SetWindowText(LPCTSTR lpszString)
{
    ::SetWindowText(m_hWnd, lpszString);
}

int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const
{
    return ::GetWindowText(m_hWnd, lpszStringBuf, nMaxCount);
}

void CWnd::GetWindowText(CString& rString) const
{
    const int length = GetWindowTextLength();
    std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
    const int got = ::GetWindowText(m_hWnd, buffer.data(), length + 1);
    buffer.resize(static_cast<std::size_t>(std::max(got, 0)));
    rString = CString(std::move(buffer));
}

int CWnd::GetWindowTextLength() const
{
    return static_cast<int>(::SendMessage(m_hWnd, WM_GETTEXTLENGTH, 0, 0));
}

void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString)
{
    ::SetWindowText(::GetDlgItem(m_hWnd, nID), lpszString);
}

int CWnd::GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const
{
    return ::GetWindowText(::GetDlgItem(m_hWnd, nID), lpStr, nMaxCount);
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    CWnd* item = GetDlgItem(nID);
    if (!item) {
        rString.Empty();
        return 0;
    }
    item->GetWindowText(rString);
    return rString.GetLength();
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned)
{
    CString text;
    if (bSigned)
        text.Format("%d", static_cast<int>(nValue));
    else
        text.Format("%u", nValue);
    SetDlgItemText(nID, text);
}

UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const
{
    CString text;
    GetDlgItemText(nID, text);
    text.TrimLeft();
    text.TrimRight();
    const char* p = text.c_str();
    bool negative = false;
    if (bSigned && *p == '-') {
        negative = true;
        ++p;
    }
    long long value = 0;
    bool digits = false;
    while (*p >= '0' && *p <= '9') {
        value = value * 10 + (*p - '0');
        digits = true;
        if (value > 0xFFFFFFFFLL)
            break;
        ++p;
    }
    const bool ok = digits && *p == '\0' &&
                    (bSigned ? value <= (negative ? 2147483648LL : 2147483647LL) : value <= 0xFFFFFFFFLL);
    if (lpTrans)
        *lpTrans = ok;
    if (!ok)
        return 0;
    return negative ? static_cast<UINT>(-value) : static_cast<UINT>(value);
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck)
{
    SendDlgItemMessage(nIDButton, BM_SETCHECK, nCheck, 0);
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const
{
    return static_cast<UINT>(::SendMessage(::GetDlgItem(m_hWnd, nIDButton), BM_GETCHECK, 0, 0));
}

void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
        CheckDlgButton(id, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED);
}

int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton)
{
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id) {
        if (IsDlgButtonChecked(id))
            return id;
    }
    return 0;
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    return ::ShowWindow(m_hWnd, nCmdShow);
}

BOOL CWnd::IsWindowVisible() const
{
    return ::IsWindowVisible(m_hWnd);
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    return ::EnableWindow(m_hWnd, bEnable);
}

BOOL CWnd::IsWindowEnabled() const
{
    return ::IsWindowEnabled(m_hWnd);
}

BOOL CWnd::IsIconic() const
{
    return IsLiveWindow(m_hWnd) && m_hWnd->showState == SW_SHOWMINIMIZED;
}

BOOL CWnd::IsZoomed() const
{
    return IsLiveWindow(m_hWnd) && m_hWnd->showState == SW_SHOWMAXIMIZED;
}

CWnd* CWnd::SetFocus()
{
    return FromHandle(::SetFocus(m_hWnd));
}

CWnd* CWnd::GetFocus()
{
    return FromHandle(::GetFocus());
}

CWnd* CWnd::SetCapture()
{
    return FromHandle(::SetCapture(m_hWnd));
}

CWnd* CWnd::GetCapture()
{
    return FromHandle(::GetCapture());
}

CWnd* CWnd::SetActiveWindow()
{
    CWnd* old = GetActiveWindow();
    PeerActivate(m_hWnd);
    return old;
}

CWnd* CWnd::GetActiveWindow()
{
    return FromHandle(::GetActiveWindow());
}

BOOL CWnd::SetForegroundWindow()
{
    PeerActivate(m_hWnd);
    return TRUE;
}

CWnd* CWnd::GetForegroundWindow()
{
    return GetActiveWindow();
}

void CWnd::BringWindowToTop()
{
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
    if (!(nFlags & SWP_NOSENDCHANGING))
        SendMessage(hWnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    if (!IsWindow(hWnd))
        return FALSE;
    CRect rect = hWnd->rect;
    if (!(pos.flags & SWP_NOMOVE))
        rect = CRect(pos.x, pos.y, pos.x + rect.Width(), pos.y + rect.Height());
    if (!(pos.flags & SWP_NOSIZE))
        rect = CRect(rect.left, rect.top, rect.left + std::max(pos.cx, 0), rect.top + std::max(pos.cy, 0));
    const bool geometryChanged = rect != hWnd->rect;
    hWnd->rect = rect;
    if (hWnd->showState == SW_SHOWNORMAL)
        hWnd->normalRect = rect;
    if (geometryChanged)
        PeerSetGeometry(hWnd);
    if (!(pos.flags & SWP_NOZORDER)) {
        auto& siblings = hWnd->parent ? hWnd->parent->children : const_cast<std::vector<HWND>&>(TopLevelWindows());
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
        ShowWindow(hWnd, SW_SHOWNA);
    if (pos.flags & SWP_HIDEWINDOW)
        ShowWindow(hWnd, SW_HIDE);
    if (pos.flags & SWP_FRAMECHANGED)
        PeerInvalidate(hWnd, nullptr);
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
        lpPoint[i].x += from.x - to.x;
        lpPoint[i].y += from.y - to.y;
    }
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const
{
    MapWindowPoints(pwndTo, reinterpret_cast<LPPOINT>(lpRect), 2);
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const
{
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
    const CRect normal(lpwndpl->rcNormalPosition);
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
        left = std::max(screen.left, std::min(left, screen.right - own.Width()));
        top = std::max(screen.top, std::min(top, screen.bottom - own.Height()));
    } else {
        CPoint topLeft(left, top);
        GetParent()->ScreenToClient(&topLeft);
        left = topLeft.x;
        top = topLeft.y;
    }
    SetWindowPos(nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::Invalidate(BOOL bErase)
{
    if (IsLiveWindow(m_hWnd))
        PeerInvalidate(m_hWnd, nullptr, bErase != FALSE);
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase)
{
    if (IsLiveWindow(m_hWnd))
        PeerInvalidate(m_hWnd, lpRect, bErase != FALSE);
}

void CWnd::ValidateRect(LPCRECT lpRect)
{
    if (IsLiveWindow(m_hWnd))
        PeerValidate(m_hWnd, lpRect);
}

void CWnd::UpdateWindow()
{
    if (IsLiveWindow(m_hWnd))
        PeerUpdate(m_hWnd);
}

void CWnd::SetRedraw(BOOL bRedraw)
{
    if (IsLiveWindow(m_hWnd)) {
        m_hWnd->redraw = bRedraw != FALSE;
        if (bRedraw)
            PeerInvalidate(m_hWnd, nullptr);
    }
}

BOOL CWnd::GetUpdateRect(LPRECT lpRect, BOOL)
{
    CRect invalid;
    const bool any = IsLiveWindow(m_hWnd) && PeerUpdateRect(m_hWnd, invalid);
    if (lpRect)
        *lpRect = invalid;
    return any ? TRUE : FALSE;
}

namespace {

// The contexts GetDC and GetWindowDC handed out, until ReleaseDC.
std::unordered_set<CDC*>& WindowContexts()
{
    static std::unordered_set<CDC*> contexts;
    return contexts;
}

CDC* KeepWindowContext(CDC* dc)
{
    WindowContexts().insert(dc);
    return dc;
}

} // namespace

CDC* CWnd::GetDC()
{
    return KeepWindowContext(new CClientDC(this));
}

CDC* CWnd::GetWindowDC()
{
    return KeepWindowContext(new CWindowDC(this));
}

int CWnd::ReleaseDC(CDC* pDC)
{
    if (!WindowContexts().erase(pDC))
        return 0;
    delete pDC;
    return 1;
}

namespace {

ScrollBarState* ScrollStateOf(HWND hWnd, int nBar)
{
    if (!IsLiveWindow(hWnd) || (nBar != static_cast<int>(SB_HORZ) && nBar != static_cast<int>(SB_VERT)))
        return nullptr;
    return &hWnd->scroll[nBar];
}

int ClampScrollPos(const ScrollBarState& state, int pos)
{
    const int limit = state.max - std::max(static_cast<int>(state.page) - 1, 0);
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
    state->pos = ClampScrollPos(*state, state->pos);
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
        child->rect.OffsetRect(xAmount, yAmount);
        PeerSetGeometry(child);
    }
    PeerScroll(m_hWnd, xAmount, yAmount);
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void*)
{
    if (!IsWindow(m_hWnd))
        return 0;
    PeerSetTimer(m_hWnd, nIDEvent, nElapse);
    return nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    return PeerKillTimer(m_hWnd, nIDEvent);
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    const CString caption = lpszCaption ? CString(lpszCaption) : GetMessageBoxCaption();
    return ShowMessageBoxOwned(m_hWnd, lpszText, caption, nType);
}

void CWnd::DragAcceptFiles(BOOL bAccept)
{
    if (!IsLiveWindow(m_hWnd))
        return;
    m_hWnd->acceptsFiles = bAccept != FALSE;
    if (bAccept)
        m_hWnd->exStyle |= WS_EX_ACCEPTFILES;
    else
        m_hWnd->exStyle &= ~WS_EX_ACCEPTFILES;
    PeerAcceptFiles(m_hWnd);
}

void CWnd::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    if (CWinApp* app = AfxGetApp())
        app->WinHelp(dwData, nCmd);
}

void CWnd::DoDataExchange(CDataExchange*)
{
}

void CWnd::UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    if (!IsWindow(m_hWnd) || !pTarget)
        return;
    const std::vector<HWND> children = m_hWnd->children;
    for (HWND child : children) {
        if (!IsWindow(child) || child->id <= 0)
            continue;
        CCmdUI state;
        state.m_nID = static_cast<UINT>(child->id);
        state.m_pOther = FromHandle(child);
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

void CWnd::SetFontHandle(HFONT hFont, BOOL bRedraw)
{
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(hFont), MAKELPARAM(bRedraw, 0));
}

HFONT CWnd::GetFontHandle() const
{
    return reinterpret_cast<HFONT>(::SendMessage(m_hWnd, WM_GETFONT, 0, 0));
}

// The default handlers: each passes its message to the class procedure.
int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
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
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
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
void CWnd::OnMDIActivate(BOOL, CWnd*, CWnd*) { Default(); }
