// The bitmaps of the statics program, drawn when it starts: the images of
// its two tool bars (16 x 15 each, light grey transparent, one per button
// that is not a gap, in button order), the statics tree's pictures as
// bitmap 171 and the check boxes of the print-contents tree as bitmap 174
// (16 x 16 on the mask colour 0x808000), and the splash picture.
#pragma once

#include "platform/base/WinTypes.h"

void RegisterQvStatBitmaps(const UINT* mainSlots, int mainCount, const UINT* graphicsSlots, int graphicsCount);
