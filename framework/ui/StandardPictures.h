// The pictures of the standard commands that the programs' tool bars
// share, drawn on a tool bar picture of 16 x 15 pixels in the picture's
// ink and the colours of the tool bars.
#pragma once

#include "framework/ui/PixelPicture.h"
#include "platform/base/WinTypes.h"

namespace standard_pictures {

constexpr PixelPicture::Colour kPaper = 0xFFFFFF;
constexpr PixelPicture::Colour kYellow = 0xF0C830;
constexpr PixelPicture::Colour kBlue = 0x1E5AB4;
constexpr PixelPicture::Colour kGrey = 0x8C8C8C;
constexpr PixelPicture::Colour kGreen = 0x208020;

} // namespace standard_pictures

// A blank page (new).
void DrawPagePicture(PixelPicture& p);
// An open folder (open).
void DrawOpenPicture(PixelPicture& p);
// A disk (save).
void DrawSavePicture(PixelPicture& p);
// A printer with its paper (print).
void DrawPrintPicture(PixelPicture& p);
// Scissors (cut), two pages (copy) and a page on a clipboard (paste).
void DrawCutPicture(PixelPicture& p);
void DrawCopyPicture(PixelPicture& p);
void DrawPastePicture(PixelPicture& p);
// An arrow turning back to the left (undo) or on to the right (redo).
void DrawUndoPicture(PixelPicture& p);
void DrawRedoPicture(PixelPicture& p);
// A pocket calculator (calculate).
void DrawCalculatorPicture(PixelPicture& p);
// A table with its heading in the colour given.
void DrawTablePicture(PixelPicture& p, PixelPicture::Colour heading);
// The glass and handle of a magnifier, without a sign.
void DrawMagnifierPicture(PixelPicture& p);
// A yellow page with a question mark (help), with the pointer at its corner
// for the help on what is clicked next.
void DrawHelpPicture(PixelPicture& p, bool pointer);

// The picture of a standard command the tool bars share: new, open, save,
// print, preview, cut, copy, paste, undo, redo, calculate, the help and the
// help on what is clicked next. False, drawing nothing, for another command.
bool DrawStandardCommandPicture(PixelPicture& p, UINT command);
