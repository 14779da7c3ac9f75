// The popup menu that is open on the screen, as a test reads and closes it.
#include "platform/testsupport/WindowsTestSupport.h"

#include "platform/qt/QtText.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

using namespace vkalo::qt;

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
