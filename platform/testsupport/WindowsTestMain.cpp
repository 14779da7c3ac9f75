// The main of test programs of windows: a QApplication on the offscreen
// screen, and the file-dialog responder besides the other responders.
#include "platform/testsupport/WindowsTestSupport.h"

#include "platform/app/AppMessageLoop.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindow.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include <cstdio>

using namespace vkalo::qt;

namespace {

// The test screen says what it cannot do (raise windows, size hints); that
// is no news to the tests.
void QuietOffscreen(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    if (type == QtFatalMsg)
        std::abort();
}

void ResetFileDialogs()
{
    TestFileDialogs().Reset();
    TestPrintDialogs().Reset();
    TestFontDialogs().Reset();
}

} // namespace

CFileDialogResponder& TestFileDialogs()
{
    static CFileDialogResponder responder;
    return responder;
}

CPrintDialogResponder& TestPrintDialogs()
{
    static CPrintDialogResponder responder;
    return responder;
}

CFontDialogResponder& TestFontDialogs()
{
    static CFontDialogResponder responder;
    return responder;
}

bool SaveWindowPicture(HWND window, LPCTSTR path)
{
    QWidget* widget = QtOuterWidgetOf(window);
    return widget && widget->grab().save(ToQString(path), "PNG");
}

int main(int argc, char** argv)
{
    PrepareTestEnvironment();
    qInstallMessageHandler(&QuietOffscreen);
    QApplication app(argc, argv);
    InstallDesktopServices();
    SetFileDialogPresenter(&TestFileDialogs());
    SetPrintDialogPresenter(&TestPrintDialogs());
    SetFontDialogPresenter(&TestFontDialogs());
    const int result = RunTestProgram(argc, argv, &ResetFileDialogs);
    SetFontDialogPresenter(nullptr);
    SetPrintDialogPresenter(nullptr);
    SetFileDialogPresenter(nullptr);
    return result;
}
