// The bytes of a bitmap file (24 bits a pixel, as the bitmap resources of
// the original programs are) for pictures the framework draws itself and
// registers as bitmap resources.
#pragma once

#include "platform/base/WinTypes.h"

#include <cstdint>
#include <vector>

// The pixels are given row by row from the top, width by height of them;
// a missing pixel is black.
std::vector<unsigned char> BitmapFileBytes(int width, int height, const std::vector<COLORREF>& pixels);

// The same for pixels 0xRRGGBB, the file giving the resolution in dots a
// metre (the programs' tool bar and tree pictures give none, 0).
std::vector<unsigned char> RgbBitmapFileBytes(int width, int height, const std::vector<std::uint32_t>& pixels,
                                              std::uint32_t dotsPerMetre);

// Registers the file as the bitmap resource id, keeping its bytes for the
// life of the program (the resources hold them by pointer).
void RegisterBitmapFile(UINT id, std::vector<unsigned char> bytes);
