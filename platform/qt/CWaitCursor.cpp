/*
 * Counts nested wait-cursor requests: a positive code enters, a negative one leaves, and 0 sets
 * the cursor again while the count is above zero. Only the outermost pair sets and restores Qt's
 * override cursor.
 */
#include "platform/window/CWaitCursor.h"

#include <QApplication>
#include <QCursor>

namespace vkalo::qt {
namespace {

int g_depth = 0;

bool HaveScreen()
{
    // The cast also fails for a plain QCoreApplication, which has no cursor; the depth is counted
    // all the same.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace
} // namespace vkalo::qt

using namespace vkalo::qt;

void AfxDoWaitCursor(int code)
{
    if (code > 0) {
        if (g_depth++ == 0 && HaveScreen())
            QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else if (code < 0) {
        if (g_depth > 0 && --g_depth == 0 && HaveScreen())
            QApplication::restoreOverrideCursor();
    } else if (g_depth > 0 && HaveScreen()) {
        QApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
    }
}

int AfxWaitCursorDepth()
{
    return g_depth;
}
