// The bitmaps of the concrete beam design program, drawn when it starts:
// the images of its two tool bars (16 x 15 each, light grey transparent,
// one per button that is not a gap, in button order), the project tree's
// 90 pictures as bitmap 338 (16 x 16 on the mask colour 0x808000: the
// statics' pictures, then those of the reinforcement and the design
// results) and the splash picture.
#pragma once

#include "platform/base/WinTypes.h"

void RegisterBeamBitmaps(const UINT* mainSlots, int mainCount, const UINT* graphicsSlots, int graphicsCount);
