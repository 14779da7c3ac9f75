#include "platform/app/AppMessageLoop.h"
#include "platform/qt/QtBackEnd.h"

void InstallDesktopServices()
{
    vkalo::qt::InstallScreenMessageBoxes();
    vkalo::qt::InstallDesktopClipboard();
    vkalo::qt::InstallNorwegianQtTexts();
}
