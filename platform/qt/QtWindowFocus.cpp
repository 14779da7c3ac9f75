// The focus, the mouse capture and the active window on the screen.
#include "platform/qt/QtWindowWidgets.h"

#include "platform/qt/QtWindow.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

using namespace vkalo::qt;

namespace vkalo::peer {

// Moves the focus, the mouse grab and the activation between windows' widgets and finds the active
// window from Qt's. Each function starts from the widgets kept in the window's handle, and a
// window without them is passed over. Raising and grabbing depend on RealScreen.
void PeerSetFocus(HWND hWnd)
{
    if (hWnd->widget && hWnd->widget->isEnabled()) {
        QWidget* target = hWnd->widget->focusProxy() ? hWnd->widget->focusProxy() : hWnd->widget;
        if (target->focusPolicy() == Qt::NoFocus)
            target->setFocusPolicy(Qt::ClickFocus);
        target->setFocus(Qt::OtherFocusReason);
    }
}

void PeerSetCapture(HWND hWnd)
{
    if (hWnd->widget && hWnd->widget->isVisible() && RealScreen())
        hWnd->widget->grabMouse();
}

void PeerReleaseCapture(HWND hWnd)
{
    // Another window may have taken the mouse since; its grab stays.
    if (hWnd->widget && QWidget::mouseGrabber() == hWnd->widget)
        hWnd->widget->releaseMouse();
}

void PeerActivate(HWND hWnd)
{
    if (!IsLiveWindow(hWnd) || !hWnd->outer)
        return;
    // An MDI child becomes active within its area, and the top-level window is left as it is.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(hWnd->outer)) {
        if (QMdiArea* area = sub->mdiArea())
            area->setActiveSubWindow(sub);
        return;
    }
    QWidget* window = hWnd->outer->window();
    if (RealScreen())
        window->raise();
    window->activateWindow();
}

HWND PeerActiveWindow()
{
    if (!PeerHaveScreen())
        return nullptr;
    QWidget* active = QApplication::activeWindow();
    // The widget may belong to a child window, so the loop climbs to the top-level one.
    HWND hWnd = HwndOfWidget(active);
    while (IsLiveWindow(hWnd) && IsChildStyle(hWnd->style) && hWnd->parent)
        hWnd = hWnd->parent;
    return hWnd;
}

} // namespace vkalo::peer
