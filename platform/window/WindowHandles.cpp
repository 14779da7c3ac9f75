// The handles of windows, their classes, and the state the system keeps
// for all windows of the program: focus, capture and keys.
#include "platform/window/WindowHandle.h"

#include "platform/window/CWnd.h"
#include "platform/window/WindowPeer.h"

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_set>

using namespace vkalo::peer;

namespace {

std::unordered_set<HWND>& LiveWindows()
{
    static std::unordered_set<HWND> live;
    return live;
}

std::uint64_t g_nextSerial = 1;

std::vector<HWND>& TopLevels()
{
    static std::vector<HWND> windows;
    return windows;
}

struct NoCase {
    bool operator()(const CString& a, const CString& b) const { return a.CompareNoCase(b) < 0; }
};

std::map<CString, std::unique_ptr<WindowClass>, NoCase>& Classes()
{
    static std::map<CString, std::unique_ptr<WindowClass>, NoCase> classes;
    return classes;
}

HWND g_focus = nullptr;
HWND g_capture = nullptr;
bool g_keyDown[256] = {};

} // namespace

HWND NewWindowHandle()
{
    HWND hWnd = new HWND__;
    hWnd->serial = g_nextSerial++;
    LiveWindows().insert(hWnd);
    return hWnd;
}

void FreeWindowHandle(HWND hWnd)
{
    LiveWindows().erase(hWnd);
    auto& tops = TopLevels();
    tops.erase(std::remove(tops.begin(), tops.end(), hWnd), tops.end());
    if (g_focus == hWnd)
        g_focus = nullptr;
    if (g_capture == hWnd)
        g_capture = nullptr;
    delete hWnd;
}

void AddTopLevelWindow(HWND hWnd)
{
    TopLevels().push_back(hWnd);
}

void RemoveTopLevelWindow(HWND hWnd)
{
    auto& tops = TopLevels();
    tops.erase(std::remove(tops.begin(), tops.end(), hWnd), tops.end());
}

bool IsLiveWindow(HWND hWnd)
{
    return hWnd && LiveWindows().count(hWnd) != 0;
}

bool IsSameLiveWindow(HWND hWnd, std::uint64_t serial)
{
    return IsLiveWindow(hWnd) && hWnd->serial == serial;
}

const std::vector<HWND>& TopLevelWindows()
{
    return TopLevels();
}

const WindowClass* FindWindowClass(LPCTSTR name)
{
    static const bool builtIn = (RegisterBuiltInWindowClasses(), true);
    (void)builtIn;
    auto& classes = Classes();
    const auto it = classes.find(CString(name ? name : ""));
    return it == classes.end() ? nullptr : it->second.get();
}

void RegisterWindowClass(const WindowClass& windowClass)
{
    auto& slot = Classes()[windowClass.name];
    if (!slot)
        slot = std::make_unique<WindowClass>(windowClass);
}

LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    CString name;
    name.Format("Afx:%x:%p:%p:%p", nClassStyle, static_cast<void*>(hCursor), static_cast<void*>(hbrBackground),
                static_cast<void*>(hIcon));
    WindowClass windowClass;
    windowClass.name = name;
    windowClass.style = nClassStyle;
    windowClass.proc = ::DefWindowProc;
    windowClass.background = hbrBackground;
    RegisterWindowClass(windowClass);
    return FindWindowClass(name)->name.c_str();
}

BOOL AfxRegisterClass(LPCTSTR lpszClassName, UINT nClassStyle, WNDPROC lpfnWndProc)
{
    if (!lpszClassName || !*lpszClassName)
        return FALSE;
    WindowClass windowClass;
    windowClass.name = lpszClassName;
    windowClass.style = nClassStyle;
    windowClass.proc = lpfnWndProc ? lpfnWndProc : ::DefWindowProc;
    RegisterWindowClass(windowClass);
    return TRUE;
}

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
    if (hWnd)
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

void SetKeyDown(UINT virtualKey, bool down)
{
    if (virtualKey < 256)
        g_keyDown[virtualKey] = down;
}

SHORT GetKeyState(int nVirtKey)
{
    if (nVirtKey < 0 || nVirtKey >= 256)
        return 0;
    return g_keyDown[nVirtKey] ? static_cast<SHORT>(0x8000) : 0;
}

SHORT GetAsyncKeyState(int nVirtKey)
{
    return GetKeyState(nVirtKey);
}
