// Mouse events of the windows' widgets as the mouse messages.
#include "platform/qt/QtInput.h"

#include "platform/qt/QtWindowWidgets.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowHandle.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

using namespace vkalo::qt;

namespace vkalo::qt {
namespace {

UINT MouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    UINT flags = 0;
    if (buttons & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        flags |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

// All three states are written at each event, so a release that was missed is put right by the
// next mouse event.
void NoteButtons(Qt::MouseButtons buttons)
{
    SetKeyDown(VK_LBUTTON, (buttons & Qt::LeftButton) != 0);
    SetKeyDown(VK_RBUTTON, (buttons & Qt::RightButton) != 0);
    SetKeyDown(VK_MBUTTON, (buttons & Qt::MiddleButton) != 0);
}

// Climbs while the window has the child style and a parent. A popup or frame ends the climb even
// if it has a parent of its own.
HWND TopLevelOf(HWND hWnd)
{
    while (IsLiveWindow(hWnd) && IsChildStyle(hWnd->style) && hWnd->parent)
        hWnd = hWnd->parent;
    return hWnd;
}

} // namespace

// Returns true when the event is used up and false when the widget shall still have it. Modifiers
// and buttons are noted first, so that message handlers find the key state of this event.
bool DeliverMouseEvent(HWND hWnd, QWidget* widget, QMouseEvent* event)
{
    NoteModifiers(event->modifiers());
    NoteButtons(event->buttons());
    // HTNOWHERE is 0, so the branch is taken only for a hit on a scroll bar beside the client
    // widget.
    if (const int hit = widget != hWnd->widget ? WindowBoxScrollBarHit(widget) : HTNOWHERE) {
        // A window's own scroll bar is not its client area: the bar takes
        // the mouse and tells the window with WM_VSCROLL or WM_HSCROLL; a
        // press activates the window as a click on a scroll bar does.
        if (event->type() == QEvent::MouseButtonPress)
            DeliverMessage(hWnd, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(TopLevelOf(hWnd)),
                           MAKELPARAM(hit, WM_LBUTTONDOWN));
        return false;
    }
    // The event may have come to an inner part of a control, so the point goes by way of the
    // screen into the client widget's coordinates. It can be negative or beyond the client area
    // while the mouse is dragged.
    QWidget* client = hWnd->widget ? hWnd->widget : widget;
    const QPoint local = client->mapFromGlobal(event->globalPosition().toPoint());
    const LPARAM position = MAKELPARAM(local.x(), local.y());
    UINT message = WM_MOUSEMOVE;
    const bool control = IsControlWidget(hWnd);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // Without CS_DBLCLKS in its class, a window gets the second press as another button-down
        // message. Controls and windows without a class get the double click. WM_MOUSEACTIVATE is
        // not sent for either form.
        const bool dbl = event->type() == QEvent::MouseButtonDblClick &&
                         (!hWnd->windowClass || (hWnd->windowClass->style & CS_DBLCLKS) || control);
        switch (event->button()) {
        case Qt::LeftButton: message = dbl ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN; break;
        case Qt::RightButton: message = dbl ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN; break;
        case Qt::MiddleButton: message = dbl ? WM_MBUTTONDBLCLK : WM_MBUTTONDOWN; break;
        default: return false;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            const LRESULT activate =
                DeliverMessage(hWnd, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(TopLevelOf(hWnd)),
                               MAKELPARAM(HTCLIENT, message));
            // The handler may have destroyed the window; nothing more may be delivered to it then.
            if (!IsLiveWindow(hWnd))
                return true;
            // These two answers swallow the press: the window never sees the button message.
            if (activate == MA_ACTIVATEANDEAT || activate == MA_NOACTIVATEANDEAT)
                return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        switch (event->button()) {
        case Qt::LeftButton: message = WM_LBUTTONUP; break;
        case Qt::RightButton: message = WM_RBUTTONUP; break;
        case Qt::MiddleButton: message = WM_MBUTTONUP; break;
        default: return false;
        }
        break;
    default:
        // The cursor is set before the move is delivered, and not while a window has captured the
        // mouse.
        if (!GetCapture())
            DeliverMessage(hWnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        if (!IsLiveWindow(hWnd))
            return true;
        break;
    }
    // The flags tell the state after the event: a left press with Shift gives MK_LBUTTON |
    // MK_SHIFT, its release only MK_SHIFT.
    const bool native = DeliverInput(hWnd, message, MouseKeyFlags(event->buttons(), event->modifiers()), position);
    // Only a control that left the message to native handling passes the event on to its toolkit
    // widget. For other windows the event ends here.
    return !(native && control);
}

// Unlike the other mouse messages, the wheel carries its position in screen coordinates. Qt and
// Windows both count 120 for one notch, so the delta needs no scaling; a purely sideways turn
// arrives as 0.
bool DeliverWheelEvent(HWND hWnd, QWheelEvent* event)
{
    NoteModifiers(event->modifiers());
    const QPoint global = event->globalPosition().toPoint();
    const int delta = event->angleDelta().y();
    const bool native =
        DeliverInput(hWnd, WM_MOUSEWHEEL, MAKEWPARAM(MouseKeyFlags(event->buttons(), event->modifiers()), delta),
                     MAKELPARAM(global.x(), global.y()));
    return !(native && IsControlWidget(hWnd));
}

} // namespace vkalo::qt
