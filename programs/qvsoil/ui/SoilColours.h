// The geotechnics program's 18 colours (0x00BBGGRR) by default, in the
// order of their names (IDS_QVSOIL_FIRST_COLOR on): the grid lines first,
// the exceedances 8, the highlighting 14, the help window 16 and the fields
// with results 17.
#pragma once

#include "platform/base/WinTypes.h"

constexpr int QVSOIL_COLOUR_COUNT = 18;

inline constexpr COLORREF kSoilDefaultColours[QVSOIL_COLOUR_COUNT] = {
    0xC0C0C0, 0x0080FF, 0xC0C0C0, 0x800000, 0x800080, 0x000000, 0x004080, 0x808080, 0x8080FF,
    0x000000, 0x000000, 0x808080, 0x808080, 0x004080, 0x0000FF, 0x0000FF, 0x80FFFF, 0x80FFFF,
};

// The default colour of the entry; 0 outside the table.
constexpr COLORREF SoilDefaultColour(int index)
{
    return index >= 0 && index < QVSOIL_COLOUR_COUNT ? kSoilDefaultColours[index] : 0;
}
