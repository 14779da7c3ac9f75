// The product picture of the About box (bitmap 108): "V-KALO" over a
// reinforced beam on two supports, on a blue ground.
#pragma once

#include "platform/base/WinTypes.h"

constexpr int kProductPictureWidth = 132;
constexpr int kProductPictureHeight = 56;

// Registers the bitmap under the id given (once).
void RegisterProductPicture(UINT id);
