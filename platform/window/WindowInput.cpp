// Where input goes, as the system keeps it for all windows of the program:
// the focus, the mouse capture, the active window and the keys held down.
#include "platform/window/CWnd.h"

#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"

using namespace vkalo::peer;

namespace {

// Keeps one record of focus, capture and held keys for all windows, and turns changes to the first
// two into messages. SetFocus goes through NotifyFocusChanged and then tells the peer, while
// capture changes update the record before the peer and the old holder hear of them. Because
// handlers run in the middle of a change, the record is always set first and looked at again
// afterwards.
HWND g_focus = nullptr;
HWND g_capture = nullptr;
bool g_keyDown[256] = {};

} // namespace

HWND GetFocus()
{
    return IsLiveWindow(g_focus) ? g_focus : nullptr;
}

void NotifyFocusChanged(HWND newFocus)
{
    if (newFocus && !IsLiveWindow(newFocus))
        newFocus = nullptr;
    HWND old = GetFocus();
    if (old == newFocus)
        return;
    // Set before WM_KILLFOCUS, so that a handler can move the focus again. If A loses it to B and
    // takes it back in that handler, the nested call sends A its WM_SETFOCUS and the test below
    // then skips B.
    g_focus = newFocus;
    if (old)
        DeliverMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(newFocus), 0);
    if (newFocus && g_focus == newFocus)
        DeliverMessage(newFocus, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
}

HWND SetFocus(HWND hWnd)
{
    HWND old = GetFocus();
    if (hWnd && !IsLiveWindow(hWnd))
        return old;
    NotifyFocusChanged(hWnd);
    // The window that lost the focus may have taken it back (a field that
    // keeps the focus until its text is valid): then the focus stays there.
    if (hWnd && GetFocus() == hWnd)
        PeerSetFocus(hWnd);
    return old;
}

HWND GetCapture()
{
    return IsLiveWindow(g_capture) ? g_capture : nullptr;
}

HWND SetCapture(HWND hWnd)
{
    HWND old = GetCapture();
    if (!IsLiveWindow(hWnd) || old == hWnd)
        return old;
    // With the record already changed, a NotifyCaptureLost for the old window during the release
    // is ignored, and it gets WM_CAPTURECHANGED once.
    g_capture = hWnd;
    if (old) {
        PeerReleaseCapture(old);
        DeliverMessage(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hWnd));
    }
    PeerSetCapture(hWnd);
    return old;
}

BOOL ReleaseCapture()
{
    HWND old = GetCapture();
    // Cleared before the peer releases, for the same reason as in SetCapture.
    g_capture = nullptr;
    if (old) {
        PeerReleaseCapture(old);
        DeliverMessage(old, WM_CAPTURECHANGED, 0, 0);
    }
    return TRUE;
}

void NotifyCaptureLost(HWND lost)
{
    if (lost && lost == GetCapture()) {
        g_capture = nullptr;
        DeliverMessage(lost, WM_CAPTURECHANGED, 0, 0);
    }
}

void ForgetFocusAndCapture(HWND hWnd)
{
    if (g_focus == hWnd)
        g_focus = nullptr;
    if (g_capture == hWnd)
        g_capture = nullptr;
}

void SetKeyDown(UINT virtualKey, bool down)
{
    if (virtualKey < 256)
        g_keyDown[virtualKey] = down;
}

SHORT GetKeyState(int nVirtKey)
{
    if (nVirtKey < 0 || nVirtKey >= 256)
        return 0;
    // A held key sets the top bit, which makes the result negative. The low toggle bit is not
    // reported, so a key such as Caps Lock shows only whether it is held.
    return g_keyDown[nVirtKey] ? static_cast<SHORT>(0x8000) : 0;
}

SHORT GetAsyncKeyState(int nVirtKey)
{
    // Reads the kept key state, which changes only through SetKeyDown.
    return GetKeyState(nVirtKey);
}

HWND GetActiveWindow()
{
    return PeerActiveWindow();
}

BOOL GetCursorPos(LPPOINT lpPoint)
{
    POINT point{0, 0};
    PeerCursorPos(point);
    if (lpPoint)
        *lpPoint = point;
    return TRUE;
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
    // Read before the activation, which may change the answer.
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
