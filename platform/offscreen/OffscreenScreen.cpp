/*
 * Prepares the environment before it makes the application, because Qt reads the platform variable
 * while the application is being constructed.
 */
#include "platform/offscreen/OffscreenScreen.h"

#include "platform/app/AppMessageLoop.h"
#include "platform/offscreen/OffscreenEnvironment.h"

#include <cstdlib>

COffscreenScreen::COffscreenScreen(int& argc, char** argv)
{
    PrepareOffscreenEnvironment();
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    m_application = std::make_unique<CToolkitApplication>(argc, argv);
}

COffscreenScreen::~COffscreenScreen() = default;
