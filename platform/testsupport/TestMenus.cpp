// The popup menu that is open on the screen, as a test reads and closes it,
// and the menu bar's mnemonics as the user's keys reach them.
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/testsupport/ScreenTestChecks.h"

#include "platform/qt/QtText.h"
#include "platform/qt/QtWindow.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>
#include <QWindow>

using namespace vkalo::qt;

// The toolkit's own door for a key to its shortcut map, as the screen uses
// it before a key reaches a widget.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text = QString(), bool autorep = false,
                                               ushort count = 1);

namespace {

QMenu* OpenMenu()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

} // namespace

std::vector<TestMenuItem> OpenTestMenuItems()
{
    std::vector<TestMenuItem> items;
    QMenu* menu = OpenMenu();
    if (!menu)
        return items;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        items.push_back(TestMenuItem{action->data().toUInt(), FromQString(action->text()), action->isEnabled()});
    }
    return items;
}

void CloseTestMenu(UINT chosenId)
{
    QMenu* menu = OpenMenu();
    if (!menu)
        return;
    if (chosenId != 0) {
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && action->data().toUInt() == chosenId) {
                // The item made current and taken with Enter, as by the keyboard.
                menu->setActiveAction(action);
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QCoreApplication::sendEvent(menu, &enter);
                return;
            }
        }
    }
    menu->close();
}

void PressTestMnemonic(HWND window, char letter)
{
    QWidget* widget = QtWidgetOf(window);
    if (!widget)
        return;
    if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == widget->window())
        widget = focus;
    const char upper = static_cast<char>(letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter);
    const int key = Qt::Key_A + (upper - 'A');
    const QString text(QChar::fromLatin1(letter));
    if (qt_sendShortcutOverrideEvent(widget, 0, key, Qt::AltModifier, text)) {
        QCoreApplication::processEvents();
        return;
    }
    QKeyEvent press(QEvent::KeyPress, key, Qt::AltModifier, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::AltModifier, text);
    QCoreApplication::sendEvent(widget, &release);
    QCoreApplication::processEvents();
}

CString OpenTestMenuTitle()
{
    QMenu* menu = OpenMenu();
    return menu ? FromQString(menu->menuAction()->text()) : CString();
}
