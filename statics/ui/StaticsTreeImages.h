// The pictures of the statics project tree: three per kind of item, the
// item's own picture marked complete (green), the same marked incomplete
// or not calculated (red), and the picture of the selected item.
#pragma once

#include "platform/base/WinTypes.h"

#include <cstdint>
#include <vector>

class CImageList;

// The 48 pictures of 16 x 16 pixels; FALSE when they could not be made.
BOOL CreateStaticsTreeImages(CImageList& images);

// The check boxes of a tree of choices: no box (0), unchecked (1) and
// checked (2), 16 x 16 pixels; FALSE when they could not be made.
BOOL CreateStaticsCheckImages(CImageList& images);

// The counts of pictures of the two strips.
constexpr int STATICS_TREE_IMAGE_COUNT = 48;
constexpr int STATICS_CHECK_IMAGE_COUNT = 3;

// The same pictures side by side as pixels 0xRRGGBB, the top row first,
// their clear pixels in the colour given: for a program that keeps them
// as bitmaps of its own.
std::vector<std::uint32_t> StaticsTreeImageStrip(std::uint32_t clear);
std::vector<std::uint32_t> StaticsCheckImageStrip(std::uint32_t clear);
