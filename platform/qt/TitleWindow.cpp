#include "platform/app/TitleWindow.h"

#include "platform/qt/QtText.h"

#include <QApplication>
#include <QLabel>

#include <clocale>

using namespace vkalo::qt;

int RunTitleWindow(int argc, char** argv, LPCTSTR title)
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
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
