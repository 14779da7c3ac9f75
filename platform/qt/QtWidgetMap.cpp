// Which window each widget stands for: a window's client and outer widgets,
// and the parts of controls.
#include "platform/qt/QtWindow.h"
#include "platform/qt/QtWindowWidgets.h"

#include "platform/window/CWnd.h"
#include "platform/window/WindowHandle.h"

#include <QHash>
#include <QWidget>

namespace vkalo::qt {
namespace {

QHash<const QObject*, HWND>& WidgetWindows()
{
    // The keys are bare addresses and own nothing. Entries must go with their widgets, or a new
    // widget at the same address would answer for the old window.
    static QHash<const QObject*, HWND> map;
    return map;
}

} // namespace

QWidget* QtWidgetOf(HWND hWnd)
{
    return IsLiveWindow(hWnd) ? hWnd->widget : nullptr;
}

QWidget* QtWidgetOf(const CWnd* wnd)
{
    return wnd ? QtWidgetOf(wnd->GetSafeHwnd()) : nullptr;
}

QWidget* QtOuterWidgetOf(HWND hWnd)
{
    return IsLiveWindow(hWnd) ? hWnd->outer : nullptr;
}

// Climbs from the widget through its parents to the first one mapped, so unmapped inner parts
// answer for the control around them. Null when none is mapped.
HWND HwndOfWidget(const QWidget* widget)
{
    const auto& map = WidgetWindows();
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const auto it = map.constFind(w);
        if (it != map.constEnd())
            return it.value();
    }
    return nullptr;
}

// A widget stands for one window at a time: mapping it again replaces the former one.
void MapWidgetToWindow(QWidget* widget, HWND hWnd)
{
    if (widget)
        WidgetWindows().insert(widget, hWnd);
}

// Looks up this widget alone, without its parents; null when it is not mapped itself.
HWND WindowOfOwnWidget(const QObject* widget)
{
    return WidgetWindows().value(widget);
}

// One window can have several entries, so the whole map is searched.
void ForgetWidgetsOf(HWND hWnd)
{
    auto& map = WidgetWindows();
    for (auto it = map.begin(); it != map.end();) {
        if (it.value() == hWnd)
            it = map.erase(it);
        else
            ++it;
    }
}

} // namespace vkalo::qt
