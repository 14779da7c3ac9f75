// The MDI area of an MDI main frame: child frames are its sub-windows, and
// activating one tells the children (WM_MDIACTIVATE). The area scrolls to
// a child that runs past its edges.
#include "platform/window/CWnd.h"
#include "platform/qt/QtWindow.h"
#include "platform/window/WindowHandle.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <vector>

using namespace vkalo::qt;

namespace vkalo::qt {
namespace {

class MdiArea : public QMdiArea {
public:
    explicit MdiArea(QWidget* parent) : QMdiArea(parent)
    {
        setActivationOrder(QMdiArea::ActivationHistoryOrder);
        // A window past the area's edge can be scrolled to.
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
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

void MDITile(HWND mdiClient)
{
    if (!IsLiveWindow(mdiClient))
        return;
    if (auto* area = qobject_cast<QMdiArea*>(mdiClient->widget))
        area->tileSubWindows();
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
