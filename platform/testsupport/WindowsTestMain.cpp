// The main of test programs of windows: a QApplication on the offscreen
// screen, and the file-dialog responder besides the other responders.
#include "platform/testsupport/WindowsTestSupport.h"

#include "platform/app/AppMessageLoop.h"
#include "platform/app/IconResource.h"
#include "platform/qt/QtBackEnd.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindow.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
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

// Handed to RunTestProgram as its reset hook, so that planned answers and recorded dialogs of one
// test do not reach another.
void ResetDialogs()
{
    TestFileDialogs().Reset();
    TestColorDialogs().Reset();
    TestPrintDialogs().Reset();
    TestFontDialogs().Reset();
    TestDragDrops().Reset();
    SetLastFileDialogFolder(""); // each test starts as a program just started
}

} // namespace

CFileDialogResponder& TestFileDialogs()
{
    // Built on the first call and kept until the program exits, so the address given to the
    // presenter stays valid throughout the tests. The other responders here work the same way.
    static CFileDialogResponder responder;
    return responder;
}

CColorDialogResponder& TestColorDialogs()
{
    static CColorDialogResponder responder;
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
    if (!widget)
        return false;
    QPixmap picture = widget->grab();
    // A list or menu open over the window is a window of its own.
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    // Each popup is painted at its offset from the window: one at (130, 90) over a window at (100,
    // 50) lands at (30, 40). What reaches beyond the window is cut, as the picture keeps the
    // window's size.
    QPainter painter(&picture);
    for (QWidget* popup : QApplication::topLevelWidgets()) {
        // Qt::Popup contains the bit of Qt::Window, so testing for a nonzero result would take in
        // every top-level window; all its bits must be set.
        if (popup->isVisible() && (popup->windowFlags() & Qt::Popup) == Qt::Popup)
            painter.drawPixmap(popup->mapToGlobal(QPoint(0, 0)) - origin, popup->grab());
    }
    // The painter has to let go of the pixmap before it is saved.
    painter.end();
    return picture.save(ToQString(path), "PNG");
}

bool SaveIconPicture(UINT iconId, int size, LPCTSTR path)
{
    const IconResource* icon = FindIconResource(iconId);
    // An unknown id answers false before anything is drawn.
    return icon && vkalo::qt::IconImage(*icon, size).save(ToQString(path), "PNG");
}

bool WindowShowsIcon(HWND window, UINT iconId)
{
    const IconResource* icon = FindIconResource(iconId);
    QWidget* widget = QtOuterWidgetOf(window);
    if (!icon || !widget || widget->windowIcon().isNull())
        return false;
    // QImage compares format as well as pixels, so the shown icon is converted first. Both sides
    // are taken at 32 pixels.
    const QImage shown = widget->windowIcon().pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return shown == vkalo::qt::IconImage(*icon, 32);
}

int main(int argc, char** argv)
{
    PrepareTestEnvironment();
    // Installed before the application is built, so that messages from its start pass the filter
    // too.
    qInstallMessageHandler(&QuietOffscreen);
    QApplication app(argc, argv);
    InstallDesktopServices();
    SetFileDialogPresenter(&TestFileDialogs());
    SetColorDialogPresenter(&TestColorDialogs());
    SetPrintDialogPresenter(&TestPrintDialogs());
    SetFontDialogPresenter(&TestFontDialogs());
    // The service in use until now is kept, to be put back after the run; the dialog presenters
    // are set back to null instead.
    IDragDropService* screenDrag = SetDragDropService(&TestDragDrops());
    const int result = RunTestProgram(argc, argv, &ResetDialogs);
    SetDragDropService(screenDrag);
    // The presenters are cleared while the responders still exist, since those are destroyed only
    // after main returns.
    SetFontDialogPresenter(nullptr);
    SetPrintDialogPresenter(nullptr);
    SetColorDialogPresenter(nullptr);
    SetFileDialogPresenter(nullptr);
    return result;
}
