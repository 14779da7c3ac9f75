// The pictures of a project tree drawn in code: 16 x 16 pixels each, three
// a kind of item side by side, its picture marked complete (green) and
// incomplete or not calculated (red) at the lower right corner, and its
// picture framed as selected.
#pragma once

#include "framework/ui/PixelPicture.h"
#include "platform/base/WinTypes.h"

#include <functional>
#include <vector>

class CImageList;

constexpr int kTreePictureSize = 16;

// Draws the picture of the kind of item named by the index of its first
// picture.
using DrawTreeKind = std::function<void(PixelPicture& picture, int kind)>;

// The count pictures as pixels 0xRRGGBB, the top row first, on the clear
// colour; a box is outlined in ink.
std::vector<PixelPicture::Colour> TreePictureStrip(int count, PixelPicture::Colour clear, PixelPicture::Colour ink,
                                                   const DrawTreeKind& draw);

// Makes the images of the list the count pictures of the strip, its clear
// pixels magenta (0xFF00FF), the list to grow by the number given; FALSE
// when they could not be made.
BOOL CreateTreeImageList(CImageList& images, const std::vector<PixelPicture::Colour>& strip, int count, int grow);
