// The default window procedure: what the system does with a message that
// no handler took.
#include "platform/window/CWnd.h"

#include "platform/gdi/CBrush.h"
#include "platform/gdi/CPaintDC.h"
#include "platform/gdi/SysColorBrush.h"
#include "platform/window/Cursors.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"

#include <algorithm>
#include <cstring>

using namespace vkalo::peer;

namespace {

// Fills what the context paints with the window class's background brush,
// or for a dialog with the brush it answers to WM_CTLCOLORDLG; answers 1
// when erased, 0 when there is no background.
LRESULT EraseWithClassBackground(HWND hWnd, CDC* dc)
{
    // A dialog's own answer to WM_CTLCOLORDLG comes first; the class brush is used only when that
    // answer is null.
    HBRUSH handle = nullptr;
    if (dc && hWnd->windowClass && hWnd->windowClass->kind == WidgetKind::Dialog)
        handle = reinterpret_cast<HBRUSH>(
            SendMessage(hWnd, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hWnd)));
    // Sending the message runs handlers that may destroy the window, so it is checked again before
    // its class is read.
    if (!handle && IsLiveWindow(hWnd))
        handle = ClassBackgroundBrush(hWnd->windowClass);
    CBrush* brush = CBrush::FromHandle(handle);
    if (!dc || !brush)
        return 0;
    // Only the clip box is filled, which keeps erasing to the part being painted.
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
    // The text background set here and the brush returned below are chosen by the same two tests.
    // Change them together, or text would sit on patches of another colour than the control.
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
        // The window record holds the text that WM_GETTEXT and WM_GETTEXTLENGTH read, so it is
        // updated before the peer is told. A null pointer clears it.
        hWnd->text = lParam ? reinterpret_cast<LPCTSTR>(lParam) : "";
        PeerSetText(hWnd);
        return TRUE;
    case WM_GETTEXT: {
        if (wParam == 0 || !lParam)
            return 0;
        // wParam counts the terminator too: with the text "Save" and wParam 3, count is min(4, 2)
        // = 2, the buffer gets "Sa" and a zero, and the answer is 2.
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
        // The low word of lParam is the redraw flag; without it the new font shows only at the
        // next paint.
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
        // Here wParam carries a CDC pointer, not a device context handle, and whoever sends this
        // or a WM_CTLCOLOR message must pass the same.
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
        // The parent is asked before the child decides, and through its own default handling the
        // question climbs further. The first nonzero answer wins, so an ancestor can refuse
        // activation for a click in a child.
        if (IsChildStyle(hWnd->style) && hWnd->parent) {
            const LRESULT answer = SendMessage(hWnd->parent, message, wParam, lParam);
            if (answer)
                return answer;
        }
        return MA_ACTIVATE;
    case WM_SETCURSOR:
        // Ancestors get the first chance to choose the cursor; TRUE from one of them ends the
        // matter and leaves the child's cursor unset.
        if (IsChildStyle(hWnd->style) && hWnd->parent && SendMessage(hWnd->parent, message, wParam, lParam))
            return TRUE;
        // A plain window over its client area shows its class's cursor.
        if (LOWORD(lParam) == HTCLIENT && reinterpret_cast<HWND>(wParam) == hWnd && hWnd->windowClass &&
            hWnd->windowClass->kind == WidgetKind::Generic)
            ::SetCursor(hWnd->windowClass->cursor ? hWnd->windowClass->cursor : ::LoadCursor(nullptr, IDC_ARROW));
        // FALSE even when the class cursor was just set: to a child that asked, it means the
        // parent did not decide, so the child goes on with its own cursor.
        return FALSE;
    case WM_CONTEXTMENU:
    case WM_HELP:
        if (IsChildStyle(hWnd->style) && hWnd->parent)
            SendMessage(hWnd->parent, message, wParam, lParam);
        return 0;
    // WM_MOVE and WM_SIZE are derived here, so a window that handles this message without passing
    // it on gets neither of them from this procedure.
    case WM_WINDOWPOSCHANGED: {
        const WINDOWPOS* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
        if (pos && !(pos->flags & SWP_NOMOVE))
            SendMessage(hWnd, WM_MOVE, 0, MAKELPARAM(hWnd->rect.left, hWnd->rect.top));
        if (pos && !(pos->flags & SWP_NOSIZE)) {
            CRect client;
            CWnd::FromHandle(hWnd)->GetClientRect(&client);
            if (client.Size() != hWnd->lastClientSize) {
                // Stored before WM_SIZE is sent, so a handler that repositions the window without
                // changing its client size does not cause a second WM_SIZE.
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
    // Reached only by messages without a case above; the peer learns that no handler took them.
    PeerNoteDefaultReached(hWnd, message);
    return 0;
}
