// The services the back end gives the platform's base, and the icons of
// the programs' resources on the screen (platform sources only).
#pragma once

#include "platform/base/WinTypes.h"

#include <QIcon>
#include <QImage>

#include <vector>

struct IconResource;

namespace vkalo::qt {

void InstallScreenMessageBoxes();
// The texts of a message box's buttons (type MB_OK, MB_YESNOCANCEL ...), in
// the order the box shows them.
std::vector<const char*> MessageBoxButtonTexts(UINT type);
void InstallDesktopClipboard();
void InstallNorwegianQtTexts();

// An icon resource drawn at a size in pixels, and at every size a window
// or the desktop may ask for.
QImage IconImage(const IconResource& icon, int size);
QIcon IconOf(const IconResource& icon);

} // namespace vkalo::qt
