// The platform's record of a menu behind each HMENU (platform sources
// only).
#pragma once

#include "platform/base/CString.h"
#include "platform/base/WinHandles.h"

#include <cstdint>
#include <vector>

class CMenu;

struct MenuItem {
    UINT flags = 0;          // MF_ bits
    UINT id = 0;
    HMENU popup = nullptr;   // with MF_POPUP
    CString text;
    bool radio = false;      // a radio mark instead of a check mark
};

struct HMENU__ {
    std::vector<MenuItem> items;
    bool popup = false;
    CMenu* wrapper = nullptr; // the object FromHandle gives, owned by the menu
    std::uint64_t version = 0;
};

namespace vkalo::peer {

// Shows a popup menu at a screen point with the owner's update handlers
// run when it opens; answers the chosen command, 0 when none.
UINT PeerTrackPopupMenu(HMENU menu, int x, int y, HWND owner);

} // namespace vkalo::peer
