// The bitmaps of the statics program, drawn when it starts: the images of
// its two tool bars (16 x 15 each, light grey transparent, one per button
// that is not a gap, in button order) and the splash picture (the tree's
// pictures are its windows').
#pragma once

#include "platform/base/WinTypes.h"

void RegisterQvStatBitmaps(const UINT* mainSlots, int mainCount, const UINT* graphicsSlots, int graphicsCount);
