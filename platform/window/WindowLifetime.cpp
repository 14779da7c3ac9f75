// Creating a window, and destroying it with the windows it owns and its
// children.
#include "platform/window/CWnd.h"

#include "platform/app/CWinApp.h"
#include "platform/window/CMenu.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"

#include <cstdint>
#include <vector>

using namespace vkalo::peer;

// Takes windows from creation to their end. CreateEx fills a record, links and attaches it, and
// sends the first messages; a failure on the way leads to PostNcDestroy or DestroyWindow.
// Destruction takes owned windows first, then sends WM_DESTROY from the window down to its
// children, then frees from the children up with WM_NCDESTROY. The destroying flag makes a window
// invalid for IsWindow from the start of this, while its handle stays live and still receives
// messages.
BOOL IsWindow(HWND hWnd)
{
    return IsLiveWindow(hWnd) && !hWnd->destroying;
}

namespace {

void SendDestroyMessages(HWND hWnd)
{
    // The window first, then its children, while all of them still exist.
    SendMessage(hWnd, WM_DESTROY, 0, 0);
    // A copy, because handlers may add or remove children during the loop.
    const std::vector<HWND> children = hWnd->children;
    for (HWND child : children) {
        if (IsLiveWindow(child) && !child->destroying) {
            // Set before the child's handlers run, so a DestroyWindow call on it from one of them
            // does nothing.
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
    // Each freed child unlinks itself from the list, so the loop needs a copy.
    const std::vector<HWND> children = hWnd->children;
    for (HWND child : children) {
        if (IsLiveWindow(child))
            FreeWindowTree(child);
    }
    // Done while the handle is live, so the window still gets its WM_KILLFOCUS.
    if (GetFocus() == hWnd)
        NotifyFocusChanged(nullptr);
    // Sent while both record and widget exist, since the class procedure frees its own data on
    // this message.
    SendMessage(hWnd, WM_NCDESTROY, 0, 0);
    PeerDestroy(hWnd);
    UnlinkChild(hWnd);
    for (HWND top : TopLevelWindows()) {
        // An owner left set would point to a freed record.
        if (top->owner == hWnd)
            top->owner = nullptr;
    }
    // A window's menu is destroyed with it.
    if (HMENU menu = hWnd->menu) {
        hWnd->menu = nullptr;
        ::DestroyMenu(menu);
    }
    CWnd* wnd = hWnd->wnd;
    const bool ownedByPlatform = hWnd->objectOwnedByPlatform;
    // An object that has let go of this window, or holds another, is not touched.
    const bool attached = wnd && wnd->m_hWnd == hWnd;
    hWnd->wnd = nullptr;
    FreeWindowHandle(hWnd);
    if (attached) {
        // Cleared before the object is told, so that it does not reach for the freed record.
        // PostNcDestroy may delete the object, so nothing uses it afterwards.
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
    // Destroying one owned window may free others in the copy, so each is checked before its owner
    // is read.
    for (HWND top : tops) {
        if (top != hWnd && IsLiveWindow(top) && top->owner == hWnd)
            DestroyWindowTree(top);
    }
    // The capture is given up while the tree is whole, so its holder still hears of the change.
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
    // Worked out beforehand, because the main window's object may be deleted along with its
    // window.
    const bool mainWindow = app && app->m_pMainWnd && app->m_pMainWnd->m_hWnd == hWnd;
    DestroyWindowTree(hWnd);
    if (mainWindow) {
        app->m_pMainWnd = nullptr;
        app->OnMainWindowDestroyed();
    }
    return TRUE;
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
    // An object that already has a window is refused without PostNcDestroy, and so stays as it is.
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
    // The override may change any field, so from here on cs is read and not the arguments.
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    const DWORD style = static_cast<DWORD>(cs.style);
    const bool child = IsChildStyle(style);
    // Whatever step fails, a window that deletes itself with its window
    // (a frame, a view) is gone afterwards, as when its OnCreate fails: its
    // maker must not touch it again.
    if (child && !IsWindow(cs.hwndParent)) {
        PostNcDestroy();
        return FALSE;
    }
    const WindowClass* windowClass = FindWindowClass(cs.lpszClass && *cs.lpszClass ? cs.lpszClass : "AfxWnd");
    if (!windowClass) {
        PostNcDestroy();
        return FALSE;
    }

    HWND hWnd = NewWindowHandle();
    hWnd->windowClass = windowClass;
    // The window stays hidden until it has had its creation and size messages; ShowWindow at the
    // end shows it.
    hWnd->style = style & ~WS_VISIBLE;
    hWnd->exStyle = cs.dwExStyle;
    hWnd->text = cs.lpszName ? cs.lpszName : "";
    // The same field carries the control id of a child and the menu of a top-level window.
    hWnd->id = child ? static_cast<int>(reinterpret_cast<std::uintptr_t>(cs.hMenu)) : 0;
    hWnd->menu = child ? nullptr : cs.hMenu;
    if (!child && cs.hwndParent) {
        HWND owner = cs.hwndParent;
        // An owner must not be a child: a dialog given a view inside a frame is owned by the
        // frame.
        while (owner && IsChildStyle(owner->style))
            owner = owner->parent;
        hWnd->owner = owner;
    }
    // The default is three quarters of the screen, centred: 1600 by 1200 at (0, 0) gives 1200 by
    // 900 at (200, 150). The height follows cx and the top follows x, so CW_USEDEFAULT in cy or y
    // alone is not recognised.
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

    // An escaped CException counts as refusal too, as DeliverMessage then returns 0, or -1 for
    // WM_CREATE.
    if (!::SendMessage(hWnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) ||
        ::SendMessage(hWnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        if (IsWindow(hWnd))
            ::DestroyWindow(hWnd);
        return FALSE;
    }
    // Tests the local handle, as the object may have deleted itself with its window.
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

// Does nothing here, so the object outlives its window. An override that deletes the object must
// expect the call from a failed CreateEx too, when there was no window.
void CWnd::PostNcDestroy()
{
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    return ::DestroyWindow(m_hWnd);
}
