/*
 * Installs the Qt message boxes, clipboard, drag and drop and Norwegian texts in one call.
 */
#include "platform/app/AppMessageLoop.h"
#include "platform/qt/QtBackEnd.h"
#include "platform/qt/QtDragDrop.h"

void InstallDesktopServices()
{
    vkalo::qt::InstallScreenMessageBoxes();
    vkalo::qt::InstallDesktopClipboard();
    vkalo::qt::InstallDesktopDragDrop();
    vkalo::qt::InstallNorwegianQtTexts();
}
