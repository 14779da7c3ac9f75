// The bitmap of a tool bar's button pictures drawn in code: one picture of
// 16 x 15 pixels a button, side by side in the order of the buttons (a
// separator has none), on the colour the tool bar leaves transparent.
#pragma once

#include "framework/ui/PixelPicture.h"
#include "platform/base/WinTypes.h"

#include <functional>
#include <vector>

constexpr int kToolBarPictureWidth = 16;
constexpr int kToolBarPictureHeight = 15;

using DrawToolBarPicture = std::function<void(PixelPicture& picture, UINT command)>;

// The bytes of the bitmap file of the pictures of the count buttons; draw
// draws a command's picture, its boxes outlined in ink.
std::vector<unsigned char> ToolBarStripFile(const UINT* buttons, int count, PixelPicture::Colour clear,
                                            PixelPicture::Colour ink, const DrawToolBarPicture& draw);
