// The MDI area of an MDI main frame: child frames are its sub-windows, and
// activating one tells the children (WM_MDIACTIVATE).
#include "platform/window/CWnd.h"
#include "platform/qt/QtWindow.h"
#include "platform/window/WindowHandle.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStyle>

#include <algorithm>

using namespace vkalo::qt;

namespace vkalo::qt {
namespace {

class MdiArea : public QMdiArea {
public:
    explicit MdiArea(QWidget* parent) : QMdiArea(parent)
    {
        setActivationOrder(QMdiArea::ActivationHistoryOrder);
        QObject::connect(this, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) { OnActivated(sub); });
    }

    HWND active = nullptr;

private:
    void OnActivated(QMdiSubWindow* sub)
    {
        HWND now = sub ? HwndOfWidget(sub) : nullptr;
        if (now && !IsWindow(now))
            now = nullptr;
        if (!now)
            return; // the area lost the focus to another window: the active child stays
        HWND before = IsWindow(active) ? active : nullptr;
        if (now == before)
            return;
        active = now;
        if (before)
            DeliverMessage(before, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(before), reinterpret_cast<LPARAM>(now));
        if (IsWindow(now))
            DeliverMessage(now, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(before), reinterpret_cast<LPARAM>(now));
    }
};

// Cascades the document windows as the system does: from the top left of
// the area, each a title bar lower and further right than the one behind it,
// all of one size that keeps the stack inside the area (at least two thirds
// of it; a deeper stack starts again at the top left). Maximized windows come
// back to this size; the active window stays on top.
void Cascade(QMdiArea& area)
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* sub : area.subWindowList(QMdiArea::StackingOrder)) {
        if (sub->isVisible() && !sub->isMinimized())
            windows << sub;
    }
    if (windows.isEmpty())
        return;
    const QSize room = area.viewport()->size();
    QStyle* style = windows.first()->style();
    const int step = std::max(8, style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.first()) +
                                     style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, windows.first()));
    const int least = std::min(room.width(), room.height()) / 3;
    const int perStack = std::max(1, least / step + 1);
    const int stacked = std::min(static_cast<int>(windows.size()), perStack);
    const QSize size(room.width() - step * (stacked - 1), room.height() - step * (stacked - 1));
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* sub = windows[i];
        if (sub->isMaximized())
            sub->showNormal();
        const int at = step * (i % perStack);
        sub->setGeometry(QRect(QPoint(at, at), size));
    }
}

} // namespace
} // namespace vkalo::qt

namespace vkalo::peer {

QWidget* CreateMDIClientWidget(HWND, QWidget* parent)
{
    return new MdiArea(parent);
}

HWND MDIActiveChild(HWND mdiClient)
{
    if (!IsLiveWindow(mdiClient))
        return nullptr;
    auto* area = dynamic_cast<MdiArea*>(mdiClient->widget);
    if (!area)
        return nullptr;
    if (!IsWindow(area->active))
        area->active = nullptr;
    return area->active;
}

void MDISetActiveChild(HWND mdiClient, HWND child)
{
    if (!IsLiveWindow(mdiClient))
        return;
    auto* area = dynamic_cast<MdiArea*>(mdiClient->widget);
    if (!area || !IsLiveWindow(child))
        return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(child->outer))
        area->setActiveSubWindow(sub);
}

void MDIArrange(HWND mdiClient, UINT message)
{
    if (!IsLiveWindow(mdiClient))
        return;
    auto* area = qobject_cast<QMdiArea*>(mdiClient->widget);
    if (!area)
        return;
    switch (message) {
    case WM_MDICASCADE: Cascade(*area); break;
    case WM_MDITILE: area->tileSubWindows(); break;
    default: break;
    }
}

std::vector<HWND> MDIChildrenBottomToTop(HWND mdiClient)
{
    std::vector<HWND> children;
    if (!IsLiveWindow(mdiClient))
        return children;
    auto* area = qobject_cast<QMdiArea*>(mdiClient->widget);
    if (!area)
        return children;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::StackingOrder))
        for (HWND child : mdiClient->children)
            if (child->outer == sub)
                children.push_back(child);
    return children;
}

} // namespace vkalo::peer
