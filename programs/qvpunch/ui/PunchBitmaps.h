// The bitmaps of the punching program, drawn by the program as small
// pictures: the images of the two tool bars (16 x 15 each, light grey
// transparent), the images of the project tree (bitmap 188, 16 x 16 on the
// mask colour) and the check boxes of the print dialog's tree (bitmap
// 202).
#pragma once

#include "platform/base/WinTypes.h"

// Registers the bitmaps: the tool bars' strips under their tool bar ids,
// an image per button that is not a gap, in button order.
void RegisterPunchBitmaps(const UINT* mainButtons, int mainCount, const UINT* graphicsButtons, int graphicsCount);

// The images of the project tree, by index (each item shows a pair: the
// closed and the open or valid picture).
constexpr int QP_TREE_IMAGE_COUNT = 24;
// The images of the print tree: 0 none, 1 not checked, 2 checked.
constexpr int QP_CHECK_IMAGE_COUNT = 3;
