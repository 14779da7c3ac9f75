// A window's styles, text and font, and its being shown and enabled.
#include "platform/window/CWnd.h"

#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

using namespace vkalo::peer;

// Styles, show state, id and user data live in the window's record. The free functions check the
// handle, change the record and tell the peer where the widget is concerned; most CWnd methods
// just pass their own handle to them. Text and font are not read from the record here but asked
// for and set by messages, so the window's procedure decides the answer. Being visible depends on
// the window and its chain of parents, while being enabled depends on the window's own style bit
// alone.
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
    // Nothing changes when the window is already in the wanted state: an enabled one (0) asked to
    // be enabled (!TRUE is 0) returns here, with no peer call and no WM_ENABLE.
    if (wasDisabled == !bEnable)
        return wasDisabled;
    if (bEnable)
        hWnd->style &= ~WS_DISABLED;
    else
        hWnd->style |= WS_DISABLED;
    PeerSetEnabled(hWnd);
    if (!bEnable) {
        // A window being disabled gives up the focus, also when one of its descendants has it,
        // before WM_ENABLE is sent.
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
    // The message goes out only on a real change and before the style bit is touched, so its
    // handler still sees the old state.
    if (show != static_cast<bool>(wasVisible))
        SendMessage(hWnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    // The handler may have destroyed the window, so the handle is checked again before the record
    // is used.
    if (!IsLiveWindow(hWnd))
        return wasVisible;
    // A handler of the message that showed or hid the window itself (with a
    // placement it keeps, say) has the last word.
    if (show != static_cast<bool>(wasVisible) && static_cast<bool>(hWnd->style & WS_VISIBLE) == show)
        return wasVisible;
    if (show)
        hWnd->style |= WS_VISIBLE;
    else
        hWnd->style &= ~WS_VISIBLE;
    // Commands not listed, SW_HIDE and SW_SHOW among them, keep the show state: a maximized window
    // that is hidden and shown again still counts as maximized.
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
        // The peer is told after the record has the new style, so the old one must be saved for it
        // to compare with.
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
    // Styles pass through DWORD so that bit 31 is not sign-extended: in a 64-bit LONG_PTR
    // 0x80000000 stays as it is instead of becoming 0xFFFFFFFF80000000. Other values, such as ids,
    // keep their sign.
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
    // One place is kept for the terminator: a name of 5 characters with nMaxCount 4 copies 3 and
    // returns 3.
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
    // Removing comes before adding, so a bit in both masks ends up set: style 5, remove 1, add 3
    // gives 7. When the result equals the old style the answer is FALSE, which therefore does not
    // always mean a dead window.
    const DWORD newStyle = (style & ~dwRemove) | dwAdd;
    if (style == newStyle)
        return FALSE;
    SetWindowLongPtr(hWnd, index, static_cast<LONG_PTR>(newStyle));
    // The zero position and size are ignored because of SWP_NOMOVE and SWP_NOSIZE; the call only
    // serves to apply the caller's extra flags.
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
    // The buffer holds 63 characters and the terminator; a longer class name is cut.
    char name[64] = {};
    ::GetClassName(m_hWnd, name, sizeof name);
    return CString(name);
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
    // WM_GETTEXT counts the terminator in its size, hence the extra place: a text of 5 needs 6.
    std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
    const int got = ::GetWindowText(m_hWnd, buffer.data(), length + 1);
    // Cutting to the copied count drops the terminator and any unused tail. A negative count is
    // taken as 0, since as a size_t it would be huge.
    buffer.resize(static_cast<std::size_t>(std::max(got, 0)));
    rString = CString(std::move(buffer));
}

int CWnd::GetWindowTextLength() const
{
    return static_cast<int>(::SendMessage(m_hWnd, WM_GETTEXTLENGTH, 0, 0));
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
    // This reads the state ShowWindow last recorded, so a minimized window that is then hidden
    // still answers TRUE.
    return IsLiveWindow(m_hWnd) && m_hWnd->showState == SW_SHOWMINIMIZED;
}

BOOL CWnd::IsZoomed() const
{
    return IsLiveWindow(m_hWnd) && m_hWnd->showState == SW_SHOWMAXIMIZED;
}

void CWnd::SetFontHandle(HFONT hFont, BOOL bRedraw)
{
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(hFont), MAKELPARAM(bRedraw, 0));
}

HFONT CWnd::GetFontHandle() const
{
    return reinterpret_cast<HFONT>(::SendMessage(m_hWnd, WM_GETFONT, 0, 0));
}
