// The tool bar pictures of the statics' commands and drawing tools, the
// same in every program that shows them, drawn on a picture of 16 x 15
// pixels whose ink is that of the standard pictures.
#pragma once

#include "framework/ui/PixelPicture.h"
#include "platform/base/WinTypes.h"

// Draws the picture of the command; false, drawing nothing, for a command
// that has none here.
bool DrawStaticsToolBarPicture(PixelPicture& p, UINT command);

// A curve of results over the beam's axis in the colour given.
void DrawStaticsCurvePicture(PixelPicture& p, PixelPicture::Colour colour);
