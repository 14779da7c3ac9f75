#include "platform/offscreen/OffscreenScreen.h"

#include "platform/app/AppMessageLoop.h"
#include "platform/offscreen/OffscreenEnvironment.h"

#include <QApplication>

#include <cstdlib>

struct COffscreenScreen::Data {
    Data(int& argc, char** argv) : app(argc, argv) {}
    QApplication app;
};

COffscreenScreen::COffscreenScreen(int& argc, char** argv)
{
    PrepareOffscreenEnvironment();
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    m_data = std::make_unique<Data>(argc, argv);
    InstallDesktopServices();
}

COffscreenScreen::~COffscreenScreen() = default;
