// The user's keys for tests of windows, given to the widgets as the screen
// would give them.
#include "platform/testsupport/WindowsTestSupport.h"

#include "platform/qt/QtKeys.h"
#include "platform/window/WinMessages.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindow.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

using namespace vkalo::qt;

namespace {

// The widget that takes the window's keys.
QWidget* KeyWidget(HWND window)
{
    QWidget* widget = QtWidgetOf(window);
    return widget && widget->focusProxy() ? widget->focusProxy() : widget;
}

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
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c >= '0' && c <= '9')
        return Qt::Key_0 + (c - '0');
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
    if (virtualKey == VK_TAB && shift)
        key = Qt::Key_Backtab;
    SendKey(widget, key, modifiers, QString());
}

void HoldTestKey(HWND window, UINT virtualKey, int presses)
{
    QWidget* widget = KeyWidget(window);
    if (!widget)
        return;
    const int key = VirtualKeyToQtKey(virtualKey);
    for (int i = 0; i < presses; ++i) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), i > 0);
        QCoreApplication::sendEvent(widget, &press);
        QCoreApplication::processEvents();
    }
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString());
    QCoreApplication::sendEvent(widget, &release);
}

void TypeTestText(HWND window, LPCTSTR text)
{
    QWidget* widget = KeyWidget(window);
    if (!widget || !text)
        return;
    for (const char* ch = text; *ch; ++ch) {
        const char single[2] = {*ch, '\0'};
        const bool upper = *ch >= 'A' && *ch <= 'Z';
        SendKey(widget, KeyOfCharacter(*ch), upper ? Qt::ShiftModifier : Qt::NoModifier, ToQString(single));
    }
}

void WhenModalLoopRuns(std::function<void()> work)
{
    QTimer::singleShot(0, [work = std::move(work)]() { work(); });
}

void ProcessTestEvents()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}
