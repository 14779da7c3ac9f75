// The user's mouse for tests of windows, given to the widgets as the screen
// would give it: a left click on a window, on a tab of a tab control, on an
// item of a combo box's opened list.
#include "platform/testsupport/WindowsTestSupport.h"

#include "platform/qt/QtWindow.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTabBar>
#include <QWidget>

using namespace vkalo::qt;

namespace {

void SendClick(QWidget* widget, const QPoint& at)
{
    const QPointF local(at);
    const QPointF global(widget->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

} // namespace

void ClickTestWindow(HWND window)
{
    if (QWidget* widget = QtWidgetOf(window))
        SendClick(widget, widget->rect().center());
}

void ClickTestWindowAt(HWND window, POINT point)
{
    if (QWidget* widget = QtWidgetOf(window))
        SendClick(widget, QPoint(point.x, point.y));
}

bool ClickTestTab(HWND tabControl, int index)
{
    auto* tabs = qobject_cast<QTabBar*>(QtWidgetOf(tabControl));
    if (!tabs || index < 0 || index >= tabs->count())
        return false;
    SendClick(tabs, tabs->tabRect(index).center());
    return true;
}

bool ChooseTestComboItem(HWND combo, int index)
{
    auto* box = qobject_cast<QComboBox*>(QtWidgetOf(combo));
    if (!box || index < 0 || index >= box->count())
        return false;
    box->showPopup();
    QAbstractItemView* list = box->view();
    const QRect item = list->visualRect(list->model()->index(index, box->modelColumn()));
    if (!item.isValid()) {
        box->hidePopup();
        return false;
    }
    SendClick(list->viewport(), item.center());
    if (list->isVisible())
        box->hidePopup();
    return true;
}
