// The user's mouse for tests of windows, given to the widgets as the screen
// would give it: a left click on a window, on a tab of a tab control, on an
// item of a combo box's opened list, on a window's scroll bar, the wheel,
// and the mouse resting on a tool bar button.
#include "platform/testsupport/WindowsTestSupport.h"

#include "platform/qt/QtText.h"
#include "platform/qt/QtWindow.h"
#include "platform/window/WinMessages.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStyleOptionTitleBar>
#include <QTabBar>
#include <QToolBar>
#include <QWheelEvent>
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

void SendButton(QWidget* widget, QEvent::Type type, const QPoint& at)
{
    const QPointF local(at);
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, widget->mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// The scroll bar of the window's box in the orientation, when it is shown.
QScrollBar* ScrollBarOf(HWND window, int bar)
{
    QWidget* client = QtWidgetOf(window);
    QWidget* box = client ? client->parentWidget() : nullptr;
    if (!box)
        return nullptr;
    const Qt::Orientation orientation = bar == SB_VERT ? Qt::Vertical : Qt::Horizontal;
    for (QScrollBar* scrollBar : box->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
        if (scrollBar->orientation() == orientation && scrollBar->isVisibleTo(box))
            return scrollBar;
    }
    return nullptr;
}

// Where a part of the scroll bar is drawn.
QRect ScrollBarPart(QScrollBar* bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

} // namespace

bool ClickTestScrollBar(HWND window, int bar, TestScrollPart part)
{
    QScrollBar* scrollBar = ScrollBarOf(window, bar);
    if (!scrollBar)
        return false;
    QPoint at;
    switch (part) {
    case TestScrollPart::LineUp: at = ScrollBarPart(scrollBar, QStyle::SC_ScrollBarSubLine).center(); break;
    case TestScrollPart::LineDown: at = ScrollBarPart(scrollBar, QStyle::SC_ScrollBarAddLine).center(); break;
    case TestScrollPart::PageUp: at = ScrollBarPart(scrollBar, QStyle::SC_ScrollBarSubPage).center(); break;
    case TestScrollPart::PageDown: at = ScrollBarPart(scrollBar, QStyle::SC_ScrollBarAddPage).center(); break;
    }
    SendButton(scrollBar, QEvent::MouseButtonPress, at);
    SendButton(scrollBar, QEvent::MouseButtonRelease, at);
    return true;
}

bool DragTestScrollThumb(HWND window, int bar, int pixels)
{
    QScrollBar* scrollBar = ScrollBarOf(window, bar);
    if (!scrollBar)
        return false;
    const QPoint from = ScrollBarPart(scrollBar, QStyle::SC_ScrollBarSlider).center();
    const QPoint step = bar == SB_VERT ? QPoint(0, pixels) : QPoint(pixels, 0);
    SendButton(scrollBar, QEvent::MouseButtonPress, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(from + step / 2), scrollBar->mapToGlobal(QPointF(from + step / 2)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(scrollBar, &move);
    QMouseEvent end(QEvent::MouseMove, QPointF(from + step), scrollBar->mapToGlobal(QPointF(from + step)),
                    Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(scrollBar, &end);
    SendButton(scrollBar, QEvent::MouseButtonRelease, from + step);
    return true;
}

namespace {

// The button of a command on a tool bar, and its action.
QWidget* ToolBarButton(HWND toolBar, UINT id, QAction** found)
{
    auto* bar = qobject_cast<QToolBar*>(QtWidgetOf(toolBar));
    if (!bar)
        return nullptr;
    for (QAction* action : bar->actions()) {
        if (action->data().toUInt() == id) {
            *found = action;
            return bar->widgetForAction(action);
        }
    }
    return nullptr;
}

} // namespace

CString HoverTestToolBarButton(HWND toolBar, UINT id)
{
    QAction* action = nullptr;
    QWidget* button = ToolBarButton(toolBar, id, &action);
    if (!button)
        return CString();
    const QPointF centre(button->rect().center());
    QEnterEvent enter(centre, centre, button->mapToGlobal(centre));
    QCoreApplication::sendEvent(button, &enter);
    return FromQString(action->toolTip());
}

void LeaveTestToolBarButton(HWND toolBar, UINT id)
{
    QAction* action = nullptr;
    if (QWidget* button = ToolBarButton(toolBar, id, &action)) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(button, &leave);
    }
}

void TurnTestWheel(HWND window, POINT point, int notches)
{
    QWidget* widget = QtWidgetOf(window);
    if (!widget)
        return;
    const QPointF local(point.x, point.y);
    QWheelEvent event(local, widget->mapToGlobal(local), QPoint(), QPoint(0, notches * 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &event);
}

void ClickTestWindow(HWND window)
{
    if (QWidget* widget = QtWidgetOf(window))
        SendClick(widget, widget->rect().center());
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
    const QModelIndex wanted = list->model()->index(index, box->modelColumn());
    // The part of the item the popup shows: an item may be wider than a
    // narrow popup.
    const QRect item = list->visualRect(wanted).intersected(list->viewport()->rect());
    if (!item.isValid()) {
        box->hidePopup();
        return false;
    }
    SendClick(list->viewport(), item.center());
    if (list->isVisible())
        box->hidePopup();
    return true;
}

namespace {

// The title bar of an MDI child's frame, as its style lays it out.
QStyleOptionTitleBar TitleBarOption(QMdiSubWindow* frame)
{
    QStyleOptionTitleBar option;
    option.initFrom(frame);
    option.subControls = QStyle::SC_All;
    option.titleBarFlags = frame->windowFlags();
    option.titleBarState = frame->windowState();
    option.text = frame->windowTitle();
    // Inside the frame's border, as high as the style's title bar.
    const int border = 4;
    const int height = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, frame);
    option.rect = QRect(border, border, frame->width() - 2 * border, height);
    return option;
}

// Where a part of a document window's frame is on the screen: a widget
// and a point of it.
struct FrameSpot {
    QPointer<QWidget> widget;
    QPoint at;
};

FrameSpot SpotOf(HWND window, TestFramePart part)
{
    auto* frame = qobject_cast<QMdiSubWindow*>(QtOuterWidgetOf(window));
    if (!frame)
        return {};
    if (part == TestFramePart::BottomRightCorner)
        return {frame, QPoint(frame->width() - 2, frame->height() - 2)};
    QWidget* boxes = frame->maximizedButtonsWidget();
    if (frame->isMaximized() && boxes && boxes->isVisible() && part != TestFramePart::Caption) {
        QStyleOptionComplex option;
        option.initFrom(boxes);
        option.subControls = QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
        const QStyle::SubControl control = part == TestFramePart::MinimizeBox ? QStyle::SC_MdiMinButton
                                           : part == TestFramePart::CloseBox  ? QStyle::SC_MdiCloseButton
                                                                              : QStyle::SC_MdiNormalButton;
        return {boxes, boxes->style()->subControlRect(QStyle::CC_MdiControls, &option, control, boxes).center()};
    }
    QStyle::SubControl control = QStyle::SC_TitleBarLabel;
    switch (part) {
    case TestFramePart::MinimizeBox: control = QStyle::SC_TitleBarMinButton; break;
    case TestFramePart::MaximizeBox: control = QStyle::SC_TitleBarMaxButton; break;
    case TestFramePart::RestoreBox: control = QStyle::SC_TitleBarNormalButton; break;
    case TestFramePart::CloseBox: control = QStyle::SC_TitleBarCloseButton; break;
    default: break;
    }
    const QStyleOptionTitleBar option = TitleBarOption(frame);
    return {frame, frame->style()->subControlRect(QStyle::CC_TitleBar, &option, control, frame).center()};
}

void SendFrameMouse(const FrameSpot& spot, QEvent::Type type, const QPoint& onScreen, Qt::MouseButton button,
                    Qt::MouseButtons buttons)
{
    if (!spot.widget)
        return;
    const QPointF local(spot.widget->mapFromGlobal(onScreen));
    QMouseEvent event(type, local, QPointF(onScreen), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(spot.widget, &event);
}

// The mouse comes over the point, as a real one does, in steps within the
// part: the frame sees where it is before the button goes down.
void HoverFrame(const FrameSpot& spot, const QPoint& onScreen)
{
    for (const int dx : {2, 1, 0})
        SendFrameMouse(spot, QEvent::MouseMove, onScreen + QPoint(dx, 0), Qt::NoButton, Qt::NoButton);
}

} // namespace

void ClickTestFrame(HWND window, TestFramePart part)
{
    const FrameSpot spot = SpotOf(window, part);
    if (!spot.widget)
        return;
    const QPoint onScreen = spot.widget->mapToGlobal(spot.at);
    HoverFrame(spot, onScreen);
    SendFrameMouse(spot, QEvent::MouseButtonPress, onScreen, Qt::LeftButton, Qt::LeftButton);
    SendFrameMouse(spot, QEvent::MouseButtonRelease, onScreen, Qt::LeftButton, Qt::NoButton);
}

void DoubleClickTestFrame(HWND window, TestFramePart part)
{
    const FrameSpot spot = SpotOf(window, part);
    if (!spot.widget)
        return;
    const QPoint onScreen = spot.widget->mapToGlobal(spot.at);
    HoverFrame(spot, onScreen);
    SendFrameMouse(spot, QEvent::MouseButtonPress, onScreen, Qt::LeftButton, Qt::LeftButton);
    SendFrameMouse(spot, QEvent::MouseButtonRelease, onScreen, Qt::LeftButton, Qt::NoButton);
    SendFrameMouse(spot, QEvent::MouseButtonDblClick, onScreen, Qt::LeftButton, Qt::LeftButton);
    SendFrameMouse(spot, QEvent::MouseButtonRelease, onScreen, Qt::LeftButton, Qt::NoButton);
}

void DragTestFrame(HWND window, TestFramePart part, SIZE by)
{
    const FrameSpot spot = SpotOf(window, part);
    if (!spot.widget)
        return;
    // The frame moves under the mouse: the mouse's place on the screen
    // goes to it in its coordinates of the moment.
    const QPoint start = spot.widget->mapToGlobal(spot.at);
    const QPoint end = start + QPoint(by.cx, by.cy);
    HoverFrame(spot, start);
    SendFrameMouse(spot, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step)
        SendFrameMouse(spot, QEvent::MouseMove, start + (end - start) * step / 4, Qt::NoButton, Qt::LeftButton);
    SendFrameMouse(spot, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
    // The frame settles in its new place and size (the user's next click
    // comes later): it finds its boxes anew a moment after a change.
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}
