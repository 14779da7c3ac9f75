/*
 * Runs a program that is one window with a centred title: it registers itself with the desktop
 * under its file name, takes its icon from the resources and stays in the event loop, whose exit
 * code it returns.
 */
#include "platform/app/TitleWindow.h"

#include "platform/app/DesktopRegistration.h"
#include "platform/app/IconResource.h"
#include "platform/base/CFile.h"
#include "platform/qt/QtBackEnd.h"
#include "platform/qt/QtText.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>

#include <clocale>

using namespace vkalo::qt;

int RunTitleWindow(int argc, char** argv, LPCTSTR title, UINT iconId)
{
    VkaloLetWritesFailAtTheFileSizeLimit();
    QApplication app(argc, argv);
    // Must follow QApplication, which on Unix takes the locale from the environment; numbers then
    // keep the decimal point.
    std::setlocale(LC_NUMERIC, "C");
    CString name = argc > 0 ? VkaloFileName(VkaloPathForMessage(argv[0])) : CString("vkalo");
    RegisterDocumentTypes({}, DesktopProgram{name, title, nullptr, iconId});
    QGuiApplication::setDesktopFileName(QString::fromStdString(DesktopEntryName(name)));
    if (const IconResource* icon = FindIconResource(iconId))
        QApplication::setWindowIcon(IconOf(*icon));
    QLabel window(ToQString(title));
    window.setWindowTitle(ToQString(title));
    window.setAlignment(Qt::AlignCenter);
    QFont font = window.font();
    font.setPointSize(18);
    window.setFont(font);
    window.resize(640, 240);
    window.show();
    return QApplication::exec();
}
