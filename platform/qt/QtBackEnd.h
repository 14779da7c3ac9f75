// The services the back end gives the platform's base (platform sources
// only).
#pragma once

namespace vkalo::qt {

void InstallScreenMessageBoxes();
void InstallDesktopClipboard();
void InstallNorwegianQtTexts();

} // namespace vkalo::qt
