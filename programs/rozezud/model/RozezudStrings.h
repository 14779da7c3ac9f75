// The texts of rozezud, by string-table id.
#pragma once

#include "platform/base/WinTypes.h"

// Registers the calculation's string table: the program's start-up list
// calls it, and so do the calculation's tests and the fuzz target; code
// that loads a text does not (registering it again does nothing).
void RegisterRozezudStrings();

constexpr UINT IDS_RZ_NOT_A_ROZEZUD_FILE = 1001;
