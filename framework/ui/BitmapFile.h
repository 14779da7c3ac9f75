// The bytes of a bitmap file (24 bits a pixel, as the bitmap resources of
// the original programs are) for pictures the framework draws itself and
// registers as bitmap resources.
#pragma once

#include "platform/base/WinTypes.h"

#include <vector>

// The pixels are given row by row from the top, width by height of them;
// a missing pixel is black.
std::vector<unsigned char> BitmapFileBytes(int width, int height, const std::vector<COLORREF>& pixels);
