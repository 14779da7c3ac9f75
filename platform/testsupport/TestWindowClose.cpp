#include "platform/testsupport/TestWindowClose.h"

#include "platform/qt/QtWindow.h"
#include "platform/testsupport/WindowsTestSupport.h"

#include <QWidget>
#include <QWindow>

using namespace vkalo::qt;

void CloseTestWindowFromDesktop(HWND window)
{
    // The screen's window gets the close, as from the window manager; the
    // window lives on when it refuses.
    QWidget* outer = QtOuterWidgetOf(window);
    QWindow* handle = outer ? outer->window()->windowHandle() : nullptr;
    if (handle)
        handle->close();
    ProcessTestEvents();
}
