// The user's keys for tests of windows, given to the widgets as the screen
// would give them.
#include "platform/testsupport/WindowsTestSupport.h"

#include "platform/qt/QtKeys.h"
#include "platform/window/WinMessages.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QPointer>
#include <QWidget>

using namespace vkalo::qt;

namespace {

// The widget that takes the window's keys.
QWidget* KeyWidget(HWND window)
{
    // A widget with a focus proxy hands its keys to the proxy, so they are sent there directly.
    QWidget* widget = QtWidgetOf(window);
    return widget && widget->focusProxy() ? widget->focusProxy() : widget;
}

// sendEvent delivers at once and does not look at the focus, so the widget gets the keys whether
// or not its window is active.
void SendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &release);
}

// The key of a typed character, as a keyboard gives it.
int KeyOfCharacter(char ch)
{
    // As unsigned, the bytes of a non-ASCII character lie above 127 and reach the default case.
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c >= '0' && c <= '9')
        return Qt::Key_0 + (c - '0');
    // Both cases of a letter give the same key: 'e' and 'E' are each Key_A + 4, which is Key_E.
    // The case is told by the text and the Shift modifier that TypeTestText sends along.
    if (c >= 'a' && c <= 'z')
        return Qt::Key_A + (c - 'a');
    if (c >= 'A' && c <= 'Z')
        return Qt::Key_A + (c - 'A');
    switch (c) {
    case '-':
        return Qt::Key_Minus;
    case '+':
        return Qt::Key_Plus;
    case '.':
        return Qt::Key_Period;
    case ',':
        return Qt::Key_Comma;
    case ' ':
        return Qt::Key_Space;
    default:
        // The character is not lost, as the key event still carries its text.
        return Qt::Key_unknown;
    }
}

} // namespace

void PressTestKey(HWND window, UINT virtualKey, bool shift, bool control, bool alt)
{
    QWidget* widget = KeyWidget(window);
    if (!widget)
        return;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (shift)
        modifiers |= Qt::ShiftModifier;
    if (control)
        modifiers |= Qt::ControlModifier;
    if (alt)
        modifiers |= Qt::AltModifier;
    int key = VirtualKeyToQtKey(virtualKey);
    // Qt reports Shift and Tab as a key of its own, and widgets that go back on it look for that
    // key. The Shift modifier stays set as well.
    if (virtualKey == VK_TAB && shift)
        key = Qt::Key_Backtab;
    // The text is empty, so a letter pressed this way acts as a key and brings no character to
    // insert; TypeTestText is for typing.
    SendKey(widget, key, modifiers, QString());
}

void HoldTestKey(HWND window, UINT virtualKey, int presses)
{
    QWidget* widget = KeyWidget(window);
    if (!widget)
        return;
    const int key = VirtualKeyToQtKey(virtualKey);
    for (int i = 0; i < presses; ++i) {
        // Every press after the first is marked as auto-repeat, as from a key held down: three
        // presses give one plain press, two repeats and a single release. Events run after each,
        // so the window can react between repeats.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), i > 0);
        QCoreApplication::sendEvent(widget, &press);
        QCoreApplication::processEvents();
    }
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString());
    QCoreApplication::sendEvent(widget, &release);
}

void TypeTestText(HWND window, LPCTSTR text)
{
    if (!text)
        return;
    for (const char* ch = text; *ch; ++ch) {
        // Each character goes where the keys go now: a character may open
        // an editor that takes the next ones.
        QWidget* widget = KeyWidget(window);
        // The window may lose its widget through a character already typed; the rest of the text
        // is then dropped.
        if (!widget)
            return;
        const char single[2] = {*ch, '\0'};
        // Only the letters A to Z bring Shift with them; a sign such as '+' is sent without it.
        const bool upper = *ch >= 'A' && *ch <= 'Z';
        SendKey(widget, KeyOfCharacter(*ch), upper ? Qt::ShiftModifier : Qt::NoModifier, ToQString(single));
    }
}

namespace {

// The widget at a point of the window's client area, and the point in it.
QWidget* MouseTarget(HWND window, POINT point, QPoint& local)
{
    QWidget* client = QtWidgetOf(window);
    if (!client)
        return nullptr;
    const QPoint at(point.x, point.y);
    // childAt finds the innermost visible child at the point and gives null where there is none,
    // in which case the window's own widget is the target. The point is then moved into the
    // target: for a child at (10, 20), the point (15, 25) becomes (5, 5).
    QWidget* target = client->childAt(at);
    if (!target)
        target = client;
    local = target->mapFrom(client, at);
    return target;
}

// A press from the screen gives the focus first, as the toolkit does for
// the events of the screen (and not for those sent): to the widget under
// the mouse or the nearest of its parents that takes the focus by a click.
void GiveClickFocus(QWidget* target)
{
    // The walk passes over disabled widgets and those that take no focus by a click, and ends at
    // the window, so a click in a dialog never gives the focus to the window that owns it.
    for (QWidget* widget = target; widget; widget = widget->parentWidget()) {
        if (widget->isEnabled() && (widget->focusPolicy() & Qt::ClickFocus)) {
            if (QApplication::focusWidget() != widget)
                widget->setFocus(Qt::MouseFocusReason);
            return;
        }
        if (widget->isWindow())
            return;
    }
}

void SendMouse(QWidget* target, QEvent::Type type, const QPoint& local, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    // Only a plain press moves the focus. This happens before the event is sent, so the press
    // handler already finds the focus in its new place.
    if (type == QEvent::MouseButtonPress)
        GiveClickFocus(target);
    const QPointF at(local);
    // The first button is the one that caused the event, the second set those held once it has
    // happened; a release therefore passes no held button.
    QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, modifiers);
    QCoreApplication::sendEvent(target, &event);
}

Qt::KeyboardModifiers Modifiers(bool shift, bool control)
{
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (shift)
        modifiers |= Qt::ShiftModifier;
    if (control)
        modifiers |= Qt::ControlModifier;
    return modifiers;
}

} // namespace

void ClickTestMouse(HWND window, POINT point, const TestClick& click)
{
    QPoint local;
    QWidget* target = MouseTarget(window, point, local);
    if (!target)
        return;
    const Qt::MouseButton button = click.right ? Qt::RightButton : Qt::LeftButton;
    const Qt::KeyboardModifiers modifiers = Modifiers(click.shift, click.control);
    // The press may destroy its target, for instance by closing a dialog. The guarded pointer then
    // turns null and no release is sent to it.
    QPointer<QWidget> alive(target);
    SendMouse(target, QEvent::MouseButtonPress, local, button, button, modifiers);
    // In steps, work posted by the press runs before the release comes, as it can between a real
    // user's press and release.
    if (click.inSteps)
        ProcessTestEvents();
    if (alive)
        SendMouse(target, QEvent::MouseButtonRelease, local, button, Qt::NoButton, modifiers);
    if (click.inSteps)
        ProcessTestEvents();
}

void DoubleClickTestMouse(HWND window, POINT point)
{
    QPoint local;
    QWidget* target = MouseTarget(window, point, local);
    if (!target)
        return;
    QPointer<QWidget> alive(target);
    // Qt's order for a double click is press, release, double click, release: the double click
    // takes the place of the second press. Any of them may destroy the target, so it is checked
    // before each later one.
    SendMouse(target, QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    if (alive)
        SendMouse(target, QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    if (alive)
        SendMouse(target, QEvent::MouseButtonDblClick, local, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    if (alive)
        SendMouse(target, QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
}

void DragTestMouse(HWND window, POINT from, POINT to, bool shift, bool control)
{
    QPoint start;
    QWidget* target = MouseTarget(window, from, start);
    if (!target)
        return;
    const Qt::KeyboardModifiers modifiers = Modifiers(shift, control);
    QPointer<QWidget> alive(target);
    SendMouse(target, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton, modifiers);
    // The whole drag goes to the widget pressed, as the mouse stays with it while a button is
    // down, even when the end lies outside it. From (10, 10) to (40, 15) with a start of (5, 5) in
    // the widget, the end is (35, 10).
    const QPoint end = start + QPoint(to.x - from.x, to.y - from.y);
    if (alive)
        SendMouse(target, QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton, modifiers);
    if (alive)
        SendMouse(target, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton, modifiers);
}

namespace {

// Whether the left button is down between a press and its release.
bool g_leftDown = false;

} // namespace

// Sends one mouse event to the window's own widget. Unlike ClickTestMouse it does not look for a
// child at the point and gives no focus. The state of the left button is kept between calls and
// shared by all windows, so a press must be followed by its release, or later moves count as
// dragging.
void SendTestMouse(HWND window, TestMouse action, POINT point, bool shift, bool control)
{
    QWidget* widget = QtWidgetOf(window);
    if (!widget)
        return;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (shift)
        modifiers |= Qt::ShiftModifier;
    if (control)
        modifiers |= Qt::ControlModifier;
    const QPointF local(point.x, point.y);
    const QPointF global = widget->mapToGlobal(local);
    QEvent::Type type = QEvent::MouseMove;
    Qt::MouseButton button = Qt::NoButton;
    switch (action) {
    case TestMouse::Press:
        type = QEvent::MouseButtonPress;
        button = Qt::LeftButton;
        g_leftDown = true;
        break;
    case TestMouse::DoubleClick:
        type = QEvent::MouseButtonDblClick;
        button = Qt::LeftButton;
        g_leftDown = true;
        break;
    case TestMouse::Release:
        type = QEvent::MouseButtonRelease;
        button = Qt::LeftButton;
        g_leftDown = false;
        break;
    case TestMouse::Move:
        break;
    }
    // Worked out after the switch, so a press already counts the button as held and a release no
    // longer does.
    const Qt::MouseButtons buttons = g_leftDown ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, local, local, global, button, buttons, modifiers);
    QCoreApplication::sendEvent(widget, &event);
}

void DragTestMouseInSteps(HWND window, POINT from, POINT to, int steps, bool shift, bool control)
{
    SendTestMouse(window, TestMouse::Press, from, shift, control);
    ProcessTestEvents();
    // Zero or fewer steps count as one, which also keeps the division below from dividing by zero.
    const int count = steps > 0 ? steps : 1;
    for (int i = 1; i <= count; ++i) {
        // Multiplying before dividing keeps the whole-number steps even and makes the last one
        // land on the end: from 0 to 10 in 4 steps gives 2, 5, 7 and 10.
        const POINT at{from.x + (to.x - from.x) * i / count, from.y + (to.y - from.y) * i / count};
        SendTestMouse(window, TestMouse::Move, at, shift, control);
    }
    ProcessTestEvents();
    SendTestMouse(window, TestMouse::Release, to, shift, control);
    ProcessTestEvents();
}

// The same order of events as DoubleClickTestMouse, but with the messages run after each one, so
// that what a click posts happens before the next begins.
void DoubleClickTestMouseInSteps(HWND window, POINT point, bool shift, bool control)
{
    SendTestMouse(window, TestMouse::Press, point, shift, control);
    ProcessTestEvents();
    SendTestMouse(window, TestMouse::Release, point, shift, control);
    ProcessTestEvents();
    SendTestMouse(window, TestMouse::DoubleClick, point, shift, control);
    ProcessTestEvents();
    SendTestMouse(window, TestMouse::Release, point, shift, control);
    ProcessTestEvents();
}

CString DesktopClipboardText()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText() ? FromQString(data->text()) : CString();
}

void SetDesktopClipboardText(LPCTSTR text)
{
    auto* data = new QMimeData;
    // A null text becomes an empty one. The clipboard takes ownership of the data object, so it is
    // not deleted here.
    data->setText(ToQString(text ? text : ""));
    QApplication::clipboard()->setMimeData(data);
}

void WhenModalLoopRuns(std::function<void()> work)
{
    // The work runs when events are next processed, by whichever loop does it first. Call this
    // directly before the code that opens the modal dialog; a ProcessTestEvents in between would
    // run the work too early.
    QTimer::singleShot(0, [work = std::move(work)]() { work(); });
}

void ProcessTestEvents()
{
    // Handling an event can post another, so one round may not be enough. The fixed number ends
    // the wait even when a window keeps posting events.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}
