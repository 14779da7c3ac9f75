// The button images of the geotechnics program's tool bar, drawn when the
// program starts: 16 x 15 pixels each, side by side in the order of the
// buttons (none for a gap), on the light grey the tool bar leaves
// transparent.
#pragma once

#include "platform/base/WinTypes.h"

// Registers the bitmap of the given id with one image for each button of
// the list that is not ID_SEPARATOR; a command without a picture of its
// own gets an empty image.
void RegisterSoilToolBarImages(UINT bitmapId, const UINT* buttons, int count);
