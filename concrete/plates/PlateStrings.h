// The texts of the column and plate library, by string-table id. The
// engines answer these ids as their status; the callers show them.
#pragma once

#include "platform/base/StringIdRange.h"
#include "platform/base/WinTypes.h"

#include <span>

// Registers the library's string table (again: no effect), at a program's
// start-up. The column engine loads texts of the concrete member library
// too: its table is registered by RegisterConcreteStrings.
void RegisterPlateStrings();
// The library's own texts, in its block of ids.
std::span<const StringTableEntry> PlateOwnStrings();
constexpr StringIdRange kPlateOwnIds = OwnStringIds::kPlates;

constexpr UINT IDS_CP_NO_TENSION_BARS_GIVEN = 20009;   // no tension bars given in a direction
constexpr UINT IDS_CP_COMPRESSION_EXCEEDED = 20021;    // the compression capacity at the load area is exceeded (the concrete table's text)
constexpr UINT IDS_CP_NO_PUNCHING = 20050;             // no control perimeter can be formed
constexpr UINT IDS_CP_LOAD_AREA_OUTSIDE = 20051;       // a load area outside the plate edges
constexpr UINT IDS_CP_OPENING_OUTSIDE = 20052;         // an opening outside the plate edges
constexpr UINT IDS_CP_OPENINGS_OVERLAP = 20053;        // two openings overlap
constexpr UINT IDS_CP_LOAD_AREA_ON_OPENING = 20054;    // a load area overlaps an opening
constexpr UINT IDS_CP_CONFLICTING_COVERS = 20055;      // the covers of the two directions conflict
constexpr UINT IDS_CP_LOAD_SLENDERNESS = 20056;    // the load-dependent slenderness above 45
constexpr UINT IDS_CP_GEOMETRIC_SLENDERNESS = 20057; // the geometric slenderness too high
constexpr UINT IDS_CP_OPPOSITE_SIGNS = 20058;      // permanent and variable loads of opposite signs
// The distance texts of the perimeters at 0, 1, 2 and 3 times d, and the
// texts of the sides 0 to 4 (right, top, left, bottom, diagonal).
constexpr UINT IDS_CP_DISTANCE_0D = 20078;
constexpr UINT IDS_CP_SIDE_RIGHT = 20082;
// The library's own status texts.
constexpr UINT IDS_CP_INNER_DIAMETER = 41500;     // an inner diameter not below the outer one
constexpr UINT IDS_CP_PUNCHING_ANGLE = 41501;     // punching reinforcement at an angle not above 0
constexpr UINT IDS_CP_NO_CENTRE_SECTIONS = 41502; // no X or Z section at the centre of a load area
