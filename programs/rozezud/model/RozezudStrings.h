// The texts of rozezud, by string-table id.
#pragma once

#include "platform/base/WinTypes.h"

// Registers the program's string table (once; later calls do nothing).
void RegisterRozezudStrings();

constexpr UINT IDS_RZ_NOT_A_ROZEZUD_FILE = 1001;
