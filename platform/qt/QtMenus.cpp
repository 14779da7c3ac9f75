// Menus on the screen: a frame's menu bar and the popups, built from the
// menus each time a popup opens, after the owner's update handlers ran
// (WM_INITMENUPOPUP). A chosen item sends its command to the owner.
#include "platform/qt/QtMenus.h"

#include "platform/window/CMenu.h"
#include "platform/window/CWnd.h"
#include "platform/window/MenuHandle.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindow.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"

#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <utility>

using namespace vkalo::qt;

namespace vkalo::qt {
namespace {

// The menu's handle is kept as an integer under this property, on a popup and on a menu bar. A
// popup without it reads back as 0, a null handle.
const char* const kMenuProperty = "vkaloMenu";

HMENU MenuOfQMenu(const QMenu* menu)
{
    return reinterpret_cast<HMENU>(menu->property(kMenuProperty).value<quintptr>());
}

// Declared ahead because the two functions need each other: FillQtMenu connects each submenu, and
// opening a connected submenu fills it again.
void ConnectPopup(QMenu* popup, HMENU menu, HWND owner, UINT index);

// True only while popup.exec runs in PeerTrackPopupMenu. SendCommandLater drops the commands
// meanwhile, so a choice is not both returned and posted.
bool g_tracking = false; // a popup answers its choice to TrackPopupMenu

PopupMenuReader& PopupReader()
{
    static PopupMenuReader reader;
    return reader;
}

// Posts the command instead of sending it, so its handler does not run inside the menu's own
// signal. An item with id 0 sends nothing.
void SendCommandLater(HWND owner, UINT id)
{
    if (!g_tracking && IsWindow(owner) && id)
        ::PostMessage(owner, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

} // namespace

// Copies the menu's present state into the Qt menu. The signal connections have the action itself
// as context and so end when the action is deleted. A handle that is no menu leaves the target
// empty.
void FillQtMenu(QMenu* target, HMENU menu, HWND owner)
{
    target->clear();
    if (!IsMenu(menu))
        return;
    // The position i counts separators too, and becomes the index a submenu reports when it opens.
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItem& item = menu->items[i];
        if (item.flags & MF_SEPARATOR) {
            target->addSeparator();
            continue;
        }
        const bool enabled = !(item.flags & (MF_GRAYED | MF_DISABLED));
        // An item flagged MF_POPUP but without a popup handle goes on below as an ordinary item.
        if ((item.flags & MF_POPUP) && item.popup) {
            QMenu* sub = target->addMenu(ToQString(item.text));
            sub->setEnabled(enabled);
            // The submenu gets no items here. They come through PrepareQtPopup when it is about to
            // show, so deeper levels are built one opening at a time.
            ConnectPopup(sub, item.popup, owner, static_cast<UINT>(i));
            continue;
        }
        QAction* action = target->addAction(ToQString(item.text));
        action->setEnabled(enabled);
        // PeerTrackPopupMenu reads the id back from here when the action is chosen.
        action->setData(item.id);
        // Qt flips a checkable action when it is clicked. The next filling sets the mark from the
        // item's flags again, so the menu's state decides and not the click.
        if (item.flags & MF_CHECKED || item.radio) {
            action->setCheckable(true);
            action->setChecked((item.flags & MF_CHECKED) != 0);
            if (item.radio) {
                // An exclusive group of one makes Qt treat the item as a radio choice: a click
                // cannot take its mark away. The group is the action's child and is deleted with
                // it.
                auto* group = new QActionGroup(action);
                group->setExclusive(true);
                group->addAction(action);
            }
        }
        // The id is copied for the handler, since the item reference may no longer hold when the
        // action is triggered.
        const UINT id = item.id;
        QObject::connect(action, &QAction::triggered, action, [owner, id]() { SendCommandLater(owner, id); });
        QObject::connect(action, &QAction::hovered, action, [owner, id, menu]() {
            if (IsWindow(owner))
                ::SendMessage(owner, WM_MENUSELECT, MAKEWPARAM(id, 0), reinterpret_cast<LPARAM>(menu));
        });
    }
}

// The order matters: the owner's handler may check, grey, add or remove items, and only a filling
// after it shows the result. FillQtMenu tests the handle once more, as the handler may also have
// destroyed the menu.
void PrepareQtPopup(QMenu* popup, HWND owner, UINT index)
{
    HMENU menu = MenuOfQMenu(popup);
    if (!IsMenu(menu))
        return;
    if (IsWindow(owner))
        ::SendMessage(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(index, FALSE));
    FillQtMenu(popup, menu, owner);
}

namespace {

void ConnectPopup(QMenu* popup, HMENU menu, HWND owner, UINT index)
{
    popup->setProperty(kMenuProperty, QVariant::fromValue(reinterpret_cast<quintptr>(menu)));
    QObject::connect(popup, &QMenu::aboutToShow, popup, [popup, owner, index]() { PrepareQtPopup(popup, owner, index); });
    // In WM_MENUSELECT, flags of 0xFFFF with a null menu say that the menu has closed.
    QObject::connect(popup, &QMenu::aboutToHide, popup, [owner]() {
        if (IsWindow(owner))
            ::SendMessage(owner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    });
}

} // namespace
} // namespace vkalo::qt

namespace vkalo::peer {

// Brings a frame's menu bar in line with its menu. Windows without a main window have no bar and
// are left alone.
void PeerMenuChanged(HWND hWnd)
{
    if (!IsLiveWindow(hWnd) || !hWnd->mainWindow)
        return;
    auto* main = static_cast<QMainWindow*>(hWnd->mainWindow);
    HMENU menu = hWnd->menu;
    if (!IsMenu(menu)) {
        // menuBar() creates a bar when there is none, so menuWidget() is asked first.
        if (main->menuWidget())
            main->menuBar()->clear();
        return;
    }
    QMenuBar* bar = main->menuBar();
    // The bar is rebuilt only when the menu or its items changed.
    const quintptr shown = bar->property(kMenuProperty).value<quintptr>();
    const qulonglong version = bar->property("vkaloMenuVersion").value<qulonglong>();
    // With version 5 noted on the bar, a call at version 5 returns here and one at version 6
    // rebuilds. An empty bar is rebuilt in either case.
    if (shown == reinterpret_cast<quintptr>(menu) && version == menu->version && !bar->actions().isEmpty())
        return;
    bar->clear();
    bar->setProperty(kMenuProperty, QVariant::fromValue(reinterpret_cast<quintptr>(menu)));
    bar->setProperty("vkaloMenuVersion", QVariant::fromValue(static_cast<qulonglong>(menu->version)));
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItem& item = menu->items[i];
        // The bar shows no separators, but they still count in i: after a popup and a separator,
        // the next popup reports index 2.
        if (item.flags & MF_SEPARATOR)
            continue;
        if ((item.flags & MF_POPUP) && item.popup) {
            QMenu* popup = bar->addMenu(ToQString(item.text));
            ConnectPopup(popup, item.popup, hWnd, static_cast<UINT>(i));
            // The items are there before the first opening, for the keyboard.
            FillQtMenu(popup, item.popup, hWnd);
        } else {
            QAction* action = bar->addAction(ToQString(item.text));
            action->setData(item.id);
            const UINT id = item.id;
            QObject::connect(action, &QAction::triggered, action, [hWnd, id]() { SendCommandLater(hWnd, id); });
        }
    }
}

} // namespace vkalo::peer

namespace vkalo::qt {

// Tests menuWidget() first, so that asking for the bar does not create one.
QMenuBar* QtMenuBarOf(HWND hWnd)
{
    if (!IsLiveWindow(hWnd) || !hWnd->mainWindow)
        return nullptr;
    auto* main = static_cast<QMainWindow*>(hWnd->mainWindow);
    return main->menuWidget() ? main->menuBar() : nullptr;
}

// An empty reader makes PeerTrackPopupMenu show popups again.
void SetPopupMenuReader(PopupMenuReader reader)
{
    PopupReader() = std::move(reader);
}

} // namespace vkalo::qt

namespace vkalo::peer {

// Blocks until the popup closes and returns the chosen item's id. The answer is 0 when nothing was
// chosen, when there is no screen or menu, or when a reader took the popup.
UINT PeerTrackPopupMenu(HMENU menu, int x, int y, HWND owner)
{
    if (!PeerHaveScreen() || !IsMenu(menu))
        return 0;
    QMenu popup(QtWidgetOf(owner));
    popup.setProperty(kMenuProperty, QVariant::fromValue(reinterpret_cast<quintptr>(menu)));
    // The top popup is prepared directly, not through ConnectPopup, so the owner gets one
    // WM_INITMENUPOPUP for it. For the same reason the closing WM_MENUSELECT is sent by hand
    // below.
    PrepareQtPopup(&popup, owner, 0);
    if (PopupReader()) {
        PopupReader()(popup, owner);
        return 0;
    }
    // The items do not send their commands themselves here: the caller
    // gets the chosen one.
    g_tracking = true;
    QAction* chosen = popup.exec(QPoint(x, y));
    g_tracking = false;
    // exec ran an event loop in which the owner may have been destroyed, so it is tested anew.
    if (IsWindow(owner))
        ::SendMessage(owner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    return chosen ? chosen->data().toUInt() : 0;
}

} // namespace vkalo::peer
