// Showing, enabling, titling, moving and re-parenting the widgets of
// windows, and their rectangles.
#include "platform/qt/QtWindowWidgets.h"

#include "platform/base/StandardIds.h"
#include "platform/qt/QtText.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinStyles.h"

#include <QDockWidget>
#include <QLayout>
#include <QMdiSubWindow>
#include <QToolBar>
#include <QWidget>

using namespace vkalo::qt;

namespace vkalo::peer {

void PeerSetText(HWND hWnd)
{
    if (!hWnd->outer)
        return;
    // Top-level windows, MDI children and bars (shown when floating) have titles.
    const bool titled = !IsChildStyle(hWnd->style) || qobject_cast<QMdiSubWindow*>(hWnd->outer) ||
                        qobject_cast<QDockWidget*>(hWnd->outer) || qobject_cast<QToolBar*>(hWnd->outer);
    if (titled)
        hWnd->outer->setWindowTitle(ToQString(hWnd->text));
}

void PeerShow(HWND hWnd, int nCmdShow)
{
    QWidget* outer = hWnd->outer;
    if (!outer || hWnd->adopted)
        return;
    switch (nCmdShow) {
    case SW_HIDE: outer->hide(); break;
    case SW_SHOWMAXIMIZED: outer->showMaximized(); break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE: outer->showMinimized(); break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
        if (outer->isMaximized() || outer->isMinimized()) {
            // back to the normal rectangle the window keeps, which a
            // placement may have changed meanwhile
            const QRect normal = ToQRect(hWnd->normalRect);
            outer->showNormal();
            if (!IsChildStyle(hWnd->style) && !normal.isEmpty() && outer->geometry() != normal)
                outer->setGeometry(normal);
        } else
            outer->show();
        break;
    default: outer->show(); break;
    }
    if (nCmdShow != SW_HIDE && nCmdShow != SW_SHOWNA && nCmdShow != SW_SHOWNOACTIVATE && !IsChildStyle(hWnd->style) && RealScreen())
        outer->raise();
    if (nCmdShow != SW_HIDE && IsChildStyle(hWnd->style) && hWnd->parent && hWnd->id == static_cast<int>(AFX_IDW_PANE_FIRST))
        LayOutFrameClient(hWnd->parent);
}

void PeerSetEnabled(HWND hWnd)
{
    if (hWnd->outer)
        hWnd->outer->setEnabled(!(hWnd->style & WS_DISABLED));
}

void PeerStyleChanged(HWND hWnd, DWORD oldStyle)
{
    const DWORD changed = oldStyle ^ hWnd->style;
    if (changed & WS_VISIBLE)
        PeerShow(hWnd, (hWnd->style & WS_VISIBLE) ? SW_SHOWNA : SW_HIDE);
    if (changed & WS_DISABLED)
        PeerSetEnabled(hWnd);
    if (changed & (WS_HSCROLL | WS_VSCROLL))
        PeerScrollBarsChanged(hWnd);
    constexpr DWORD frameStyles = WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    if ((changed & frameStyles) && hWnd->outer && !hWnd->adopted && !IsChildStyle(hWnd->style) &&
        hWnd->outer->isWindow()) {
        // New flags hide a window: it shows again as it was.
        const bool visible = hWnd->outer->isVisible();
        SetTopLevelFlags(hWnd->outer, hWnd);
        if (!HasFixedFrame(hWnd)) {
            hWnd->outer->setMinimumSize(0, 0);
            hWnd->outer->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        PeerSetGeometry(hWnd);
        if (visible)
            hWnd->outer->show();
    }
}

void PeerSetGeometry(HWND hWnd)
{
    QWidget* outer = hWnd->outer;
    if (!outer || hWnd->adopted)
        return;
    const QRect rect = ToQRect(hWnd->rect);
    // A top-level window's rectangle is that of its Qt window without the
    // frame the desktop draws around it, whose size is known only once it
    // is shown: a saved placement comes back to the same place.
    // A frame without a sizing border keeps the size the program gives it.
    if (!IsChildStyle(hWnd->style) && outer->isWindow() && HasFixedFrame(hWnd) &&
        (outer->minimumSize() != rect.size() || outer->maximumSize() != rect.size()))
        outer->setFixedSize(rect.size());
    if (outer->geometry() != rect)
        outer->setGeometry(rect);
    // A hidden window lays out its parts at once, so that its client size
    // is right before it is shown.
    if (!ArrangeWindowBox(outer) && outer->layout()) {
        outer->layout()->invalidate();
        outer->layout()->activate();
    }
}

bool PeerWindowRect(HWND hWnd, CRect& onScreen)
{
    QWidget* outer = hWnd->outer;
    if (!outer)
        return false;
    if (!IsChildStyle(hWnd->style) && outer->isWindow()) {
        onScreen = ToCRect(outer->geometry()); // without the desktop's frame, as MoveWindow takes it
        return true;
    }
    const QPoint origin = outer->mapToGlobal(QPoint(0, 0));
    onScreen = ToCRect(QRect(origin, outer->size()));
    return true;
}

bool PeerClientRect(HWND hWnd, CRect& client)
{
    if (!hWnd->widget)
        return false;
    client = CRect(0, 0, hWnd->widget->width(), hWnd->widget->height());
    return true;
}

bool PeerClientOrigin(HWND hWnd, CPoint& onScreen)
{
    if (!hWnd->widget)
        return false;
    const QPoint origin = hWnd->widget->mapToGlobal(QPoint(0, 0));
    onScreen = CPoint(origin.x(), origin.y());
    return true;
}

bool PeerIsVisible(HWND hWnd, bool& visible)
{
    if (!hWnd->outer)
        return false;
    visible = hWnd->outer->isVisible();
    return true;
}

void PeerSetParent(HWND hWnd)
{
    if (!hWnd->outer)
        return;
    const bool visible = (hWnd->style & WS_VISIBLE) != 0;
    hWnd->outer->setParent(ParentWidgetFor(hWnd));
    if (!IsChildStyle(hWnd->style))
        SetTopLevelFlags(hWnd->outer, hWnd);
    PeerSetGeometry(hWnd);
    hWnd->outer->setVisible(visible);
}

void PeerRaise(HWND hWnd, bool toTop)
{
    if (!hWnd->outer || (!IsChildStyle(hWnd->style) && !RealScreen()))
        return;
    if (toTop)
        hWnd->outer->raise();
    else
        hWnd->outer->lower();
}

} // namespace vkalo::peer
