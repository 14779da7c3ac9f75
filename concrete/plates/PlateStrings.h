// The texts of the column and plate library, by string-table id. The
// engines answer these ids as their status; the callers show them.
#pragma once

#include "platform/base/WinTypes.h"

// Registers the library's string table (and the concrete member library's,
// whose ids the column engine answers too); later calls do nothing.
void RegisterPlateStrings();

constexpr UINT IDS_CP_LOAD_SLENDERNESS = 20056;    // the load-dependent slenderness above 45
constexpr UINT IDS_CP_GEOMETRIC_SLENDERNESS = 20057; // the geometric slenderness too high
constexpr UINT IDS_CP_OPPOSITE_SIGNS = 20058;      // permanent and variable loads of opposite signs
constexpr UINT IDS_CP_INNER_DIAMETER = 20060;      // an inner diameter not below the outer one
