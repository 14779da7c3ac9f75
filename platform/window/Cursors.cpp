/*
 * Stores a standard cursor's number directly in the handle, so there is no cursor object to
 * allocate or free. Program ids map to such numbers in one shared table, which has to be filled
 * before LoadCursor can find them. SetCursor records the handle, then turns it back into a number
 * for the peer.
 */
#include "platform/window/Cursors.h"

#include "platform/window/CWnd.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"

#include <cstdint>
#include <map>

using namespace vkalo::peer;

namespace {

constexpr UINT kFirstStandard = 32512;
constexpr UINT kLastStandard = 32649;

std::map<UINT, UINT>& ProgramCursors()
{
    // Built on first use, so registrations made during static initialisation elsewhere find it
    // ready.
    static std::map<UINT, UINT> cursors;
    return cursors;
}

HCURSOR g_current = nullptr;

HCURSOR HandleOf(UINT standard)
{
    return reinterpret_cast<HCURSOR>(static_cast<std::uintptr_t>(standard));
}

UINT NumberOf(LPCTSTR name)
{
    return IS_INTRESOURCE(name) ? static_cast<UINT>(reinterpret_cast<std::uintptr_t>(name)) : 0;
}

// The window that shows the cursor now: the one whose mouse message is
// being handled, else the one with the capture.
HWND CursorWindow()
{
    if (const MSG* current = CWnd::GetCurrentMessage()) {
        const UINT message = current->message;
        if (message == WM_SETCURSOR || (message >= WM_MOUSEMOVE && message <= WM_MOUSEWHEEL))
            return current->hwnd;
    }
    return ::GetCapture();
}

} // namespace

void RegisterCursorResource(UINT id, LPCTSTR standardCursor)
{
    ProgramCursors()[id] = NumberOf(standardCursor);
}

HCURSOR LoadCursor(HINSTANCE, LPCTSTR lpCursorName)
{
    const UINT number = NumberOf(lpCursorName);
    // The range is tested before the table, so a program id registered inside it would be ignored.
    if (number >= kFirstStandard && number <= kLastStandard)
        return HandleOf(number);
    const auto found = ProgramCursors().find(number);
    return found != ProgramCursors().end() ? HandleOf(found->second) : nullptr;
}

HCURSOR SetCursor(HCURSOR hCursor)
{
    const HCURSOR previous = g_current;
    g_current = hCursor;
    // The handle is remembered even when no window can show it; null reaches the peer as 0.
    if (HWND window = CursorWindow())
        PeerSetCursor(window, StandardCursorOf(hCursor));
    return previous;
}

HCURSOR GetCursor()
{
    return g_current;
}

UINT StandardCursorOf(HCURSOR hCursor)
{
    const auto number = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(hCursor));
    return number >= kFirstStandard && number <= kLastStandard ? number : 0;
}
