// The size of a logical unit of each mapping mode (what a scroll view
// needs without a device context); the modes' numbers are the device
// contexts' own.
#pragma once

#include "platform/base/GdiTypes.h"

// Logical units per inch of a fixed mapping mode; 0 for MM_TEXT (pixels)
// and the scaled modes.
constexpr int LogicalUnitsPerInch(int mapMode)
{
    switch (mapMode) {
    case MM_LOMETRIC: return 254;
    case MM_HIMETRIC: return 2540;
    case MM_LOENGLISH: return 100;
    case MM_HIENGLISH: return 1000;
    case MM_TWIPS: return 1440;
    default: return 0;
    }
}
