// Menus on Qt (platform's Qt sources and tests only).
#pragma once

#include "platform/base/WinHandles.h"

#include <functional>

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
// While set, a popup menu a window opens with TrackPopupMenu is prepared as
// for the screen and handed to the reader instead of shown; nothing is
// chosen from it. Null shows popups again.
using PopupMenuReader = std::function<void(QMenu& popup, HWND owner)>;
void SetPopupMenuReader(PopupMenuReader reader);

} // namespace vkalo::qt
