// The offscreen screen for benchmarks of windows.
#include "platform/testsupport/WindowsTestSupport.h"

#include "platform/app/AppMessageLoop.h"

#include <QApplication>

struct CTestScreen::Impl {
    Impl(int& argc, char** argv) : app(argc, argv) {}
    QApplication app;
};

CTestScreen::CTestScreen(int& argc, char** argv)
{
    // Comes before the QApplication is made, because Qt reads environment variables such as its
    // platform choice while the application is being constructed.
    PrepareTestEnvironment();
    m_impl = std::make_unique<Impl>(argc, argv);
    InstallDesktopServices();
}

CTestScreen::~CTestScreen() = default;
