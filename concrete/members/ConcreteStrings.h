// The texts of the concrete member library, by string-table id. The
// engines answer these ids as their status; the callers show them.
#pragma once

#include "platform/base/WinTypes.h"

// Registers the library's string table (once; later calls do nothing).
void RegisterConcreteStrings();

constexpr UINT IDS_CM_CONCRETE_STRAIN = 20000;     // a concrete strain beyond the ultimate strain
constexpr UINT IDS_CM_STEEL_STRAIN = 20001;        // a steel strain beyond the ultimate steel strain
constexpr UINT IDS_CM_LIGHTWEIGHT_CLASS = 20044;   // a strength class too high for the concrete's density
