// The bitmaps of the section program's windows, made when the program
// starts: the pictures of the items of the print-contents tree (three for
// each part: the picture, a spare, the picture selected) and of their check
// states (none, not checked, checked), 16 pixels wide, on the mask colour
// 0x808000.
#pragma once

#include "platform/base/WinTypes.h"

// The mask colour of the pictures.
constexpr COLORREF QS_PICTURE_MASK = 0x808000;
constexpr int QS_PICTURE_SIZE = 16;
constexpr int QS_PRINT_ITEM_PICTURES = 36;
constexpr int QS_PRINT_STATE_PICTURES = 3;

// Registers the bitmap resources 176 and 190 (once).
void RegisterSectBitmaps();
