// Menus on Qt (platform's Qt sources and tests only).
#pragma once

#include "platform/base/WinHandles.h"

class QMenu;
class QMenuBar;

namespace vkalo::qt {

// Fills a Qt menu with the items of a menu; chosen items send WM_COMMAND to
// the owner.
void FillQtMenu(QMenu* target, HMENU menu, HWND owner);
// What opening a popup does: WM_INITMENUPOPUP to the owner (its update
// handlers), then the popup built afresh.
void PrepareQtPopup(QMenu* popup, HWND owner, UINT index);
// The menu bar of a frame, or null.
QMenuBar* QtMenuBarOf(HWND hWnd);

} // namespace vkalo::qt
