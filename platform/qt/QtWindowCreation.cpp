// Making the widgets of a window just created, and dropping them when it is
// destroyed.
#include "platform/qt/QtWindowWidgets.h"

#include "platform/base/StandardIds.h"
#include "platform/qt/ControlSupport.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindow.h"
#include "platform/window/SplitterPeer.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinStyles.h"

#include <QApplication>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSplitter>
#include <QPixmap>
#include <QWidget>
#include <QWindow>

using namespace vkalo::qt;

namespace vkalo::qt {
namespace {

void KeepAboveOwner(HWND hWnd)
{
    if (!hWnd->owner || !hWnd->owner->outer || !hWnd->outer)
        return;
    hWnd->outer->winId();
    QWidget* owner = hWnd->owner->outer->window();
    owner->winId();
    if (hWnd->outer->windowHandle() && owner->windowHandle())
        hWnd->outer->windowHandle()->setTransientParent(owner->windowHandle());
}

} // namespace

QWidget* ParentWidgetFor(HWND hWnd)
{
    if (IsChildStyle(hWnd->style) && hWnd->parent)
        return hWnd->parent->widget;
    return nullptr;
}

bool HasFixedFrame(HWND hWnd)
{
    return (hWnd->style & WS_CAPTION) == WS_CAPTION && !(hWnd->style & WS_THICKFRAME) &&
           !(hWnd->style & WS_MAXIMIZEBOX);
}

void SetTopLevelFlags(QWidget* outer, HWND hWnd)
{
    Qt::WindowFlags flags = Qt::Window;
    if (!(hWnd->style & WS_CAPTION)) {
        flags |= Qt::FramelessWindowHint;
    } else if (HasFixedFrame(hWnd)) {
        // The frame of a dialog: the title's buttons are those its styles
        // ask for (no maximise box), and the desktop is told it does not
        // size (PeerSetGeometry fixes the size), so it draws no sizing
        // border or grips.
        flags |= Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (hWnd->style & WS_SYSMENU)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (hWnd->style & WS_MINIMIZEBOX)
            flags |= Qt::WindowMinimizeButtonHint;
    }
    if (hWnd->exStyle & WS_EX_TOPMOST)
        flags |= Qt::WindowStaysOnTopHint;
    outer->setWindowFlags(flags);
}

} // namespace vkalo::qt

namespace vkalo::peer {

bool PeerHaveScreen()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

void PeerCreate(HWND hWnd)
{
    if (!PeerHaveScreen() || hWnd->widget)
        return;
    InstallEventBridge();
    if (QWidget* adopted = TakeAdoptedWidget()) {
        // A part of another control stands for this window.
        hWnd->adopted = true;
        hWnd->widget = adopted;
        hWnd->outer = adopted;
        MapWidgetToWindow(adopted, hWnd);
        // Its owner may delete the part at any time (a tree deletes the
        // editor of a label with its item): the window then shows nothing.
        QObject::connect(adopted, &QObject::destroyed, [hWnd, serial = hWnd->serial] {
            if (!IsSameLiveWindow(hWnd, serial))
                return;
            ForgetWidgetsOf(hWnd);
            hWnd->widget = nullptr;
            hWnd->outer = nullptr;
        });
        const QRect geometry = adopted->geometry();
        hWnd->rect = ToCRect(geometry);
        if (adopted->isVisibleTo(adopted->parentWidget()))
            hWnd->style |= WS_VISIBLE;
        return;
    }
    const WindowClass* windowClass = hWnd->windowClass;
    const WidgetKind kind = windowClass ? windowClass->kind : WidgetKind::Generic;
    QWidget* parent = ParentWidgetFor(hWnd);
    const bool inMDIArea = IsChildStyle(hWnd->style) && hWnd->parent && hWnd->parent->windowClass &&
                           hWnd->parent->windowClass->kind == WidgetKind::MDIClient;

    if (windowClass && windowClass->createWidget) {
        hWnd->widget = windowClass->createWidget(hWnd, inMDIArea ? nullptr : parent);
        hWnd->outer = hWnd->mainWindow ? hWnd->mainWindow : hWnd->widget;
        if (hWnd->outer != hWnd->widget && hWnd->outer->parentWidget() != parent && !inMDIArea)
            hWnd->outer->setParent(parent);
    } else {
        MakeWindowBox(hWnd, parent);
    }
    if (!hWnd->widget) {
        hWnd->outer = nullptr;
        return;
    }
    MapWidgetToWindow(hWnd->widget, hWnd);
    MapWidgetToWindow(hWnd->outer, hWnd);
    if (hWnd->mainWindow)
        MapWidgetToWindow(hWnd->mainWindow, hWnd);

    if (inMDIArea) {
        auto* area = qobject_cast<QMdiArea*>(hWnd->parent->widget);
        QMdiSubWindow* sub = area ? area->addSubWindow(hWnd->outer) : nullptr;
        if (sub) {
            sub->setAttribute(Qt::WA_DeleteOnClose, false);
            // The program's icon, or none (not the toolkit's).
            QPixmap blank(16, 16);
            blank.fill(Qt::transparent);
            sub->setWindowIcon(QApplication::windowIcon().isNull() ? QIcon(blank) : QApplication::windowIcon());
            hWnd->outer = sub;
            MapWidgetToWindow(sub, hWnd);
        }
    } else if (!IsChildStyle(hWnd->style)) {
        SetTopLevelFlags(hWnd->outer, hWnd);
    } else if (kind == WidgetKind::Frame || kind == WidgetKind::MDIFrame) {
        hWnd->outer->setWindowFlags(Qt::Widget);
    }
    hWnd->outer->setAttribute(Qt::WA_DontShowOnScreen, false);
    hWnd->outer->hide();
    if (!hWnd->text.IsEmpty() && (!IsChildStyle(hWnd->style) || inMDIArea))
        hWnd->outer->setWindowTitle(ToQString(hWnd->text));
    if (hWnd->style & WS_DISABLED)
        hWnd->outer->setEnabled(false);
    PeerSetGeometry(hWnd);
    if (!IsChildStyle(hWnd->style))
        KeepAboveOwner(hWnd);
    if (hWnd->menu)
        PeerMenuChanged(hWnd);
    if (IsChildStyle(hWnd->style) && hWnd->parent && hWnd->parent->windowClass &&
        hWnd->parent->windowClass->kind == WidgetKind::Splitter)
        PeerPlacePane(hWnd->parent, hWnd);
    if (IsChildStyle(hWnd->style) && hWnd->id == static_cast<int>(AFX_IDW_PANE_FIRST) && hWnd->parent &&
        hWnd->parent->windowClass &&
        (hWnd->parent->windowClass->kind == WidgetKind::Frame || hWnd->parent->windowClass->kind == WidgetKind::MDIFrame))
        LayOutFrameClient(hWnd->parent);
}

void PeerDestroy(HWND hWnd)
{
    if (!hWnd->outer && !hWnd->widget)
        return;
    ForgetWidgetsOf(hWnd);
    QWidget* outer = hWnd->outer ? hWnd->outer : hWnd->widget;
    hWnd->widget = nullptr;
    hWnd->outer = nullptr;
    hWnd->mainWindow = nullptr;
    if (hWnd->adopted)
        return; // the widget is its owner's
    if (QWidget::mouseGrabber() && outer->isAncestorOf(QWidget::mouseGrabber()))
        QWidget::mouseGrabber()->releaseMouse();
    outer->hide();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(outer)) {
        if (QMdiArea* area = sub->mdiArea())
            area->removeSubWindow(sub);
    }
    // A pane of a splitter goes behind the other panes at once: until it is
    // deleted it would still hold a place among them and shift them.
    if (auto* splitter = qobject_cast<QSplitter*>(outer->parentWidget()))
        splitter->insertWidget(splitter->count() - 1, outer);
    // Children still in the widget tree go with it; nothing of it is
    // reached any more through the map.
    outer->deleteLater();
}

} // namespace vkalo::peer
