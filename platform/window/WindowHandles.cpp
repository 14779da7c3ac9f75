// The handles of windows and their classes.
#include "platform/window/WindowHandle.h"

#include "platform/window/CWnd.h"

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_set>

namespace {

// Keeps the set of live handles, the list of top-level windows and the table of window classes,
// each made on first use. A handle enters the set in NewWindowHandle and leaves it in
// FreeWindowHandle, and the validity checks look only there. Classes are added by name and not
// removed here, so pointers to them stay good while windows use them.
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

} // namespace

HWND NewWindowHandle()
{
    HWND hWnd = new HWND__;
    // Serials are not reused, so a new record at the address of a freed one can still be told
    // apart.
    hWnd->serial = g_nextSerial++;
    LiveWindows().insert(hWnd);
    return hWnd;
}

void FreeWindowHandle(HWND hWnd)
{
    // The parent's list of children is not touched here, so the caller must unlink the window
    // first.
    LiveWindows().erase(hWnd);
    auto& tops = TopLevels();
    tops.erase(std::remove(tops.begin(), tops.end(), hWnd), tops.end());
    ForgetFocusAndCapture(hWnd);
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
    // Looks up the pointer value without reading through it, so a stale handle may be asked about.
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
    // The initialiser runs once, at the first lookup. The registration must not call this
    // function, since it would re-enter the initialiser.
    static const bool builtIn = (RegisterBuiltInWindowClasses(), true);
    (void)builtIn;
    auto& classes = Classes();
    const auto it = classes.find(CString(name ? name : ""));
    return it == classes.end() ? nullptr : it->second.get();
}

void RegisterWindowClass(const WindowClass& windowClass)
{
    auto& slot = Classes()[windowClass.name];
    // The first registration of a name wins, so existing windows keep their class unchanged.
    if (!slot)
        slot = std::make_unique<WindowClass>(windowClass);
}

LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    CString name;
    // The same arguments give the same name, and so share one class.
    name.Format("Afx:%x:%p:%p:%p", nClassStyle, static_cast<void*>(hCursor), static_cast<void*>(hbrBackground),
                static_cast<void*>(hIcon));
    WindowClass windowClass;
    windowClass.name = name;
    windowClass.style = nClassStyle;
    windowClass.proc = ::DefWindowProc;
    windowClass.background = hbrBackground;
    windowClass.cursor = hCursor;
    RegisterWindowClass(windowClass);
    // Points into the stored class, as the local name dies on return.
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
