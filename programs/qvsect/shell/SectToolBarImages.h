// The button images of the section program's two tool bars, drawn when the
// program starts: 16 x 15 pixels each, side by side in the order of the
// buttons, on the light grey the tool bars leave transparent.
#pragma once

#include "platform/base/WinTypes.h"

// The bitmaps of the main tool bar (2) and of "Geometri grafisk" (50).
void RegisterSectToolBarImages(UINT mainId, UINT graphicsId);
