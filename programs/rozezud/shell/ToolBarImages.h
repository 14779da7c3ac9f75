// The images of the tool bar buttons: one strip of 16 x 15 images, one for
// each command a tool bar may show.
#pragma once

#include "platform/base/WinTypes.h"

// The bitmap resource of the strip.
constexpr UINT IDB_TOOLBAR_IMAGES = 20001;

// Registers the strip (once).
void RegisterToolBarImages();
// The place of a command's image in the strip; -1 for a command without one.
int ToolBarImageIndex(UINT command);
