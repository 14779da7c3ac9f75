// What a picture static shows, for tests of dialogs with bitmap and icon
// statics.
#pragma once

#include "platform/base/WinHandles.h"

// Whether the picture static shows the registered icon of that id (drawn
// at the size the static shows it), or the registered bitmap of that id.
bool StaticShowsIcon(HWND control, UINT iconId);
bool StaticShowsBitmap(HWND control, UINT bitmapId);
