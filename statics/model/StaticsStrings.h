// The texts of the statics model, by string-table id.
#pragma once

#include "platform/base/StringIdRange.h"
#include "platform/base/WinTypes.h"

#include <span>

// Registers the statics model's string table (again: no effect), at a
// program's start-up.
void RegisterStaticsStrings();
// The model's own texts (in the statics' block of ids).
std::span<const StringTableEntry> StaticsOwnStrings();

// The block of the ids the statics (model and windows) chose themselves:
// the report's from 40500, the model's from 40560, the windows' from 40800.
constexpr StringIdRange kStaticsOwnIds = OwnStringIds::kStatics;

constexpr UINT IDS_ST_NO_MATERIAL = 1800;        // the input holds no material
constexpr UINT IDS_ST_NO_GEOMETRY = 1801;        // the input holds no section geometry
constexpr UINT IDS_ST_NO_SPANS = 1802;           // the input holds no supports or spans
constexpr UINT IDS_ST_NO_LOAD_CASES = 1803;      // the input holds no load case
constexpr UINT IDS_ST_NO_COMBINATIONS = 1804;    // the input holds no combination
constexpr UINT IDS_ST_MISSING_NODE = 1805;        // a span lacks its start or end node
constexpr UINT IDS_ST_MISSING_MATERIAL = 1806;    // a span lacks its material
constexpr UINT IDS_ST_MISSING_GEOMETRY = 1807;    // a span lacks its section geometry
constexpr UINT IDS_ST_LOAD_SPAN_MISSING = 1810;   // a load lies on a span that was removed
constexpr UINT IDS_ST_LOAD_OUTSIDE_SPAN = 1811;   // a load lies beyond the end of its span
constexpr UINT IDS_ST_TRAPEZOID_BEYOND_BEAM = 1812; // a trapezoid ends beyond the end of the beam
constexpr UINT IDS_ST_COMBINATION_FAULTS = 1813;  // combinations with removed load cases or contrary factors
constexpr UINT IDS_ST_UNSTABLE = 1814;            // fewer than two restraints
constexpr UINT IDS_ST_SUPPORTS_OVERLAP = 1815;    // supports overlap
constexpr UINT IDS_ST_ZERO_LENGTH = 40560;        // a span of length 0
constexpr UINT IDS_ST_SPAN_LENGTH_ZERO = 1821;    // a span length of 0 typed
constexpr UINT IDS_ST_LOAD_SIZE = 1818;           // a load intensity that no field allows
constexpr UINT IDS_ST_SUPPORT_VALUES = 40561;     // a support or its column with values no field allows
constexpr UINT IDS_ST_KIND_TEXT = 1170;          // + 0 "Brudd" .. 4 "Bruks", 1169 "Beregnes ikke"
constexpr UINT IDS_ST_DOMINANT_SELF_WEIGHT = 1890; // a permanent load case marked dominant
constexpr UINT IDS_ST_CATEGORY_TEXT = 2551;      // + load category 0 .. 12
constexpr UINT IDS_ST_IS_DOMINANT = 2572;        // " er dominerende"
constexpr UINT IDS_ST_QUASI_PERMANENT = 2573;    // "Tilnærmet permanent"
constexpr UINT IDS_ST_CHARACTERISTIC = 2574;     // " er dominerende. Karakteristisk"
constexpr UINT IDS_ST_FREQUENT = 2575;           // " er dominerende. Ofte forekommende."
constexpr UINT IDS_ST_CASE_IN_COMBINATIONS = 2578; // a load case that combinations hold is removed
constexpr UINT IDS_ST_COMBINATIONS_HEADING = 5185; // "Lastkombinasjoner"
constexpr UINT IDS_ST_NO_ULS_COMBINATIONS = 1854; // statics computed from serviceability combinations only
constexpr UINT IDS_ST_NO_SLS_COMBINATIONS = 1855; // no serviceability combination: no displacements
constexpr UINT IDS_ST_STATICS_OUTDATED = 1858;   // displacements asked while the statics are not valid
constexpr UINT IDS_ST_ZERO_PIVOT = 1860;          // inversion: a pivot is zero
constexpr UINT IDS_ST_NEARLY_SINGULAR = 1861;     // inversion: nearly singular
constexpr UINT IDS_ST_GEOMETRY_NAME = 1871;       // the default name of a section geometry
constexpr UINT IDS_ST_SELF_WEIGHT_NAME = 1874;    // the name of the self-weight load case
constexpr UINT IDS_ST_SECTION_KIND_GENERAL = 1900; // the section kind of the statics
constexpr UINT IDS_ST_SUPPORT_TYPE = 1043;        // + support type 0 .. 6
constexpr UINT IDS_ST_GEOMETRY_IN_USE = 2576;     // a section geometry that spans use is removed
constexpr UINT IDS_ST_SPAN_HAS_LOADS = 2577;      // a span that carries loads is removed
constexpr UINT IDS_ST_COLUMN_IN_USE = 2582;       // a column geometry that supports use is removed
constexpr UINT IDS_ST_NO_SPAN_RIGHT = 1808;       // a node lacks the span to its right
constexpr UINT IDS_ST_MISSING_COLUMN = 1809;      // a column support lacks its column
constexpr UINT IDS_ST_END_TYPE_INSIDE = 5171;     // a cantilever end or fixed support inside the beam
