// The bridge: Qt events of the windows' widgets become their messages.
#include "platform/qt/QtInput.h"

#include "platform/qt/QtWindow.h"
#include "platform/qt/QtWindowWidgets.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QWidget>

using namespace vkalo::qt;

namespace vkalo::qt {
namespace {

// The input message being delivered, and whether the window class's
// default procedure got it (then Qt handles the event natively).
struct NativeDefault {
    HWND hWnd = nullptr;
    UINT message = 0;
    bool reached = false;
    WPARAM reachedWParam = 0;
};

// One record serves the whole back end. DeliverInput saves and restores it, so a message sent from
// inside a handler has a record of its own.
NativeDefault g_native;

// The rectangles are brought up to date on each call, but WM_SIZE goes out only when the client
// size has changed. A client of 640 by 480 in a normal window is sent as SIZE_RESTORED with 640 in
// the low word and 480 in the high word.
void OnClientResized(HWND hWnd)
{
    const CSize size(hWnd->widget->width(), hWnd->widget->height());
    if (hWnd->outer) {
        hWnd->rect = ToCRect(hWnd->outer->geometry());
        // While the window is maximised or minimised, normalRect keeps its last value, the place
        // to go back to.
        if (hWnd->showState == SW_SHOWNORMAL)
            hWnd->normalRect = hWnd->rect;
    }
    if (size == hWnd->lastClientSize)
        return;
    // Stored before the message goes out: a handler of WM_SIZE that causes another resize event of
    // the same size then gets no second message.
    hWnd->lastClientSize = size;
    const UINT kind = hWnd->showState == SW_SHOWMAXIMIZED   ? SIZE_MAXIMIZED
                      : hWnd->showState == SW_SHOWMINIMIZED ? SIZE_MINIMIZED
                                                            : SIZE_RESTORED;
    DeliverMessage(hWnd, WM_SIZE, kind, MAKELPARAM(size.cx, size.cy));
}

void OnMoved(HWND hWnd)
{
    hWnd->rect = ToCRect(hWnd->outer->geometry());
    if (hWnd->showState == SW_SHOWNORMAL)
        hWnd->normalRect = hWnd->rect;
}

// The frame around a window's client area: an MDI child's title bar,
// buttons and edges, the separators of a frame's bars. The mouse there is
// Qt's, as the non-client area is the system's on the desktop: it moves,
// sizes, minimises, maximises and closes the window.
bool IsFrameAroundClient(HWND hWnd, const QWidget* widget)
{
    // A window whose outer widget is its client has no such frame, so its mouse events do become
    // messages. So do those of a control's inner widgets, which are neither the outer widget nor
    // the main window.
    return widget != hWnd->widget && hWnd->outer != hWnd->widget &&
           (widget == hWnd->outer || widget == hWnd->mainWindow);
}

// Installed on the application, the filter sees an event before its receiver does. Answering true
// eats the event; answering false lets Qt carry on with it, which is why cases that only take note
// of something end in false.
class EventBridge : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The key press DeliverKeyEvent sends for a replaced character comes through here too.
        // Without this test it would become a WM_CHAR again and be translated a second time.
        if (TypingPassedOnCharacter() || !watched->isWidgetType())
            return false;
        QWidget* widget = static_cast<QWidget*>(watched);
        // Keys are taken before the window lookup below, because DeliverKeyEvent works out the
        // target window itself, and also for widgets that are not a window's own.
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return DeliverKeyEvent(widget, static_cast<QKeyEvent*>(event));
        case QEvent::ShortcutOverride:
            return false;
        default:
            break;
        }
        HWND hWnd = WindowOfOwnWidget(widget);
        if (!IsLiveWindow(hWnd))
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            if (IsFrameAroundClient(hWnd, widget))
                return false;
            return DeliverMouseEvent(hWnd, widget, static_cast<QMouseEvent*>(event));
        case QEvent::Wheel:
            return DeliverWheelEvent(hWnd, static_cast<QWheelEvent*>(event));
        case QEvent::FocusIn:
            // A control's focus may land on one of its inner widgets, so any of them counts. Other
            // windows count only with the client widget or its focus proxy.
            if (widget == hWnd->widget || IsControlWidget(hWnd) ||
                (hWnd->widget && widget == hWnd->widget->focusProxy()))
                NotifyFocusChanged(hWnd);
            return false;
        case QEvent::FocusOut: {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Opening a popup or switching to another top-level window is not reported as a loss
            // of focus here.
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                return false;
            HWND next = HwndOfWidget(QApplication::focusWidget());
            // When the focus only moves between two widgets of one window, the windows see no
            // change.
            if (next != hWnd)
                NotifyFocusChanged(next);
            return false;
        }
        case QEvent::Resize:
            if (widget == hWnd->widget)
                OnClientResized(hWnd);
            return false;
        case QEvent::Move:
            if (widget == hWnd->outer)
                OnMoved(hWnd);
            return false;
        case QEvent::Close:
            if (widget == hWnd->outer) {
                // Ignoring and eating the event keeps Qt from closing the widget by itself.
                // Whether the window goes is decided by whoever handles WM_CLOSE, and hWnd is not
                // touched after the delivery.
                event->ignore();
                DeliverMessage(hWnd, WM_CLOSE, 0, 0);
                return true;
            }
            return false;
        case QEvent::WindowStateChange:
            if (widget == hWnd->outer) {
                const Qt::WindowStates state = hWnd->outer->windowState();
                TakeShowStateFromScreen(hWnd, (state & Qt::WindowMaximized)   ? SW_SHOWMAXIMIZED
                                              : (state & Qt::WindowMinimized) ? SW_SHOWMINIMIZED
                                                                              : SW_SHOWNORMAL);
            }
            return false;
        case QEvent::Leave:
            if (widget == hWnd->widget)
                DeliverMessage(hWnd, WM_MOUSELEAVE, 0, 0);
            return false;
        case QEvent::ContextMenu: {
            auto* menuEvent = static_cast<QContextMenuEvent*>(event);
            // A menu asked for with the keyboard has no mouse position; WM_CONTEXTMENU marks that
            // with -1 for both coordinates.
            const QPoint global = menuEvent->reason() == QContextMenuEvent::Keyboard ? QPoint(-1, -1)
                                                                                      : menuEvent->globalPos();
            const bool native = DeliverInput(hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hWnd),
                                             MAKELPARAM(global.x(), global.y()));
            // Qt shows a control's own menu only if the message got as far as the default
            // procedure. For windows that are not controls the event is eaten either way.
            return !(native && IsControlWidget(hWnd));
        }
        case QEvent::Paint:
            // The filter runs ahead of the widget's own painting, so the colours are asked for
            // before the control is drawn.
            if (widget == hWnd->widget && IsControlWidget(hWnd))
                AskControlColours(hWnd);
            return false;
        case QEvent::ToolTip:
            return DeliverToolTip(hWnd, static_cast<QHelpEvent*>(event));
        case QEvent::DragEnter:
        case QEvent::DragMove:
            return AcceptFileDrag(hWnd, static_cast<QDropEvent*>(event));
        case QEvent::Drop:
            return DeliverFileDrop(hWnd, static_cast<QDropEvent*>(event));
        default:
            return false;
        }
    }
};

EventBridge* g_bridge = nullptr;

} // namespace

// DeliverMessage runs the handlers before it returns, and PeerNoteDefaultReached marks the record
// on the way. The value put in reachedWParam is meaningful only when the answer is true; otherwise
// it is 0.
bool DeliverInput(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, WPARAM* reachedWParam)
{
    const NativeDefault previous = g_native;
    g_native = NativeDefault{hWnd, message, false, 0};
    DeliverMessage(hWnd, message, wParam, lParam);
    const bool reached = g_native.reached;
    if (reachedWParam)
        *reachedWParam = g_native.reachedWParam;
    // Put back only after the results are copied out, so that an outer delivery still in progress
    // finds its own record again.
    g_native = previous;
    return reached;
}

// Kinds are excluded by name, so a new WidgetKind counts as a control until it is listed here. A
// window without a class is not one.
bool IsControlWidget(HWND hWnd)
{
    if (!hWnd->windowClass)
        return false;
    switch (hWnd->windowClass->kind) {
    case WidgetKind::Generic:
    case WidgetKind::Frame:
    case WidgetKind::MDIFrame:
    case WidgetKind::Dialog:
        return false;
    default:
        return true;
    }
}

// Needs the Qt application to exist: an earlier call does nothing and may be repeated later. Once
// the bridge is installed, further calls change nothing, so no event is delivered twice.
void InstallEventBridge()
{
    if (g_bridge || !QCoreApplication::instance())
        return;
    g_bridge = new EventBridge;
    g_bridge->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(g_bridge);
}

} // namespace vkalo::qt

namespace vkalo::peer {

// Window and message must both match, so the default handling of some other message sent meanwhile
// does not count. The wParam is read at this point because a handler may have changed it: if a
// comma (0x2C) was sent and a full stop (0x2E) arrives here, DeliverKeyEvent sees the difference
// and types the full stop.
void PeerNoteDefaultReached(HWND hWnd, UINT message)
{
    if (g_native.hWnd == hWnd && g_native.message == message) {
        g_native.reached = true;
        if (const MSG* current = CurrentMessageOf(hWnd))
            g_native.reachedWParam = current->wParam;
    }
}

} // namespace vkalo::peer
