// The texts of the statics report: headings, status texts, the column
// texts of the printed tables and the sign conventions, by string-table id.
#pragma once

#include "platform/base/StringIdRange.h"
#include "platform/base/WinTypes.h"

#include <span>

// Registers the report's string table (again: no effect), at a program's
// start-up.
void RegisterStaticsPrintStrings();
// The report's own texts (in the statics' block of ids).
std::span<const StringTableEntry> StaticsPrintOwnStrings();

// Headings.
constexpr UINT IDS_SP_MATERIAL = 1000;            // "Materialdata"
constexpr UINT IDS_SP_GEOMETRY = 1024;            // "Geometri"
constexpr UINT IDS_SP_MAIN_GEOMETRY = 1025;       // "Hovedgeometri"
constexpr UINT IDS_SP_LOADS = 1104;               // "Laster"
constexpr UINT IDS_SP_SUPPORT_FORCES = 1301;      // "Oppleggskrefter"
constexpr UINT IDS_SP_LOAD_CASES = 5184;          // "Lasttilfeller"
constexpr UINT IDS_SP_COMBINATIONS = 5185;        // "Lastkombinasjoner"
constexpr UINT IDS_SP_GENERAL_SECTION = 5186;     // "Generelt tverrsnitt"
constexpr UINT IDS_SP_SECTION_GEOMETRIES = 5187;  // "Tverrsnittsgeometrier"
constexpr UINT IDS_SP_COLUMN_GEOMETRIES = 5188;   // "Søylegeometrier"
constexpr UINT IDS_SP_INPUT_GRAPHICS = 5189;      // "Grafisk presentasjon av inndata"
constexpr UINT IDS_SP_RESULT_GRAPHICS = 5190;     // "Grafisk presentasjon av snittkrefter og nedbøyninger"
constexpr UINT IDS_SP_TERM = 5193;                // "%1 eksklusive lastfaktor %2"
constexpr UINT IDS_SP_COMBINATION_RESULTS = 5194; // "Resultater for kombinasjon: %s (%s)"
constexpr UINT IDS_SP_FORCE_GRAPHICS = 5195;      // "Grafisk presentasjon av snittkrefter"
constexpr UINT IDS_SP_SIGN_CONVENTIONS = 1824;    // "Fortegnsregler"; the seven rules follow
constexpr UINT IDS_SP_FIRST_SIGN_RULE = 1825;
constexpr int SP_SIGN_RULE_COUNT = 7;

// Status texts while the report is written.
constexpr UINT IDS_SP_PRINTING_MATERIAL = 5024;
constexpr UINT IDS_SP_PRINTING_GEOMETRY = 5025;
constexpr UINT IDS_SP_PRINTING_LOAD_CASES = 5026;
constexpr UINT IDS_SP_PRINTING_COMBINATIONS = 5027;
constexpr UINT IDS_SP_PRINTING_DISPLACEMENTS = 5028;
constexpr UINT IDS_SP_PRINTING_FORCES = 5030;
constexpr UINT IDS_SP_PRINTING_SUPPORT_FORCES = 5031;

// Result table titles.
constexpr UINT IDS_SP_DISPLACEMENTS = 1614;       // one combination
constexpr UINT IDS_SP_SLS_DISPLACEMENTS = 1255;   // all serviceability combinations
constexpr UINT IDS_SP_ULS_SPAN_FORCES = 1400;
constexpr UINT IDS_SP_SLS_SPAN_FORCES = 1401;
constexpr UINT IDS_SP_SPAN_FORCES = 1622;
constexpr UINT IDS_SP_SECTION_FORCES = 1626;
constexpr UINT IDS_SP_ULS_SECTION_FORCES = 1460;
constexpr UINT IDS_SP_SLS_SECTION_FORCES = 1461;
constexpr UINT IDS_SP_ULS_EXTREMES = 1310;        // "Ekstremverdier fra alle bruddkombinasjoner"
constexpr UINT IDS_SP_SLS_EXTREMES = 1314;        // "Ekstremverdier fra alle brukskombinasjoner"
constexpr UINT IDS_SP_SPAN_NUMBER = 40500;        // "Feltnummer"

// Texts of values printed by a choice: the text of id base + value.
constexpr UINT IDS_SP_SUPPORT_TYPE = 1043;        // + support type
constexpr UINT IDS_SP_LOAD_TYPE = 1127;           // + load type 0 .. 3
constexpr UINT IDS_SP_CRITERION = 40501;          // + criterion 0 .. 2
constexpr UINT IDS_SP_COLUMN_KIND_TITLE = 40504;  // + column kind 0 .. 3
constexpr UINT IDS_SP_COLUMN_KIND = 40508;        // + column kind 0 .. 3

// Labels, symbols and units of the record groups.
constexpr UINT IDS_SP_E_LABEL = 40512;
constexpr UINT IDS_SP_E_SYMBOL = 40513;
constexpr UINT IDS_SP_RHO_LABEL = 40514;
constexpr UINT IDS_SP_RHO_SYMBOL = 40515;
constexpr UINT IDS_SP_UNIT_MPA = 40516;
constexpr UINT IDS_SP_UNIT_KG_M3 = 40517;
constexpr UINT IDS_SP_AREA_LABEL = 40518;
constexpr UINT IDS_SP_AREA_SYMBOL = 40519;
constexpr UINT IDS_SP_UNIT_MM2 = 40520;
constexpr UINT IDS_SP_INERTIA_LABEL = 40521;
constexpr UINT IDS_SP_INERTIA_SYMBOL = 40522;
constexpr UINT IDS_SP_UNIT_MM4 = 40523;
constexpr UINT IDS_SP_UNIT_MM = 40524;
constexpr UINT IDS_SP_COLUMN_KIND_LABEL = 40525;
constexpr UINT IDS_SP_COLUMN_KIND_SYMBOL = 40526;
constexpr UINT IDS_SP_COLUMN_LENGTH_LABEL = 40527;
constexpr UINT IDS_SP_COLUMN_LENGTH_SYMBOL = 40528;
constexpr UINT IDS_SP_COLUMN_INERTIA_LABEL = 40529;
constexpr UINT IDS_SP_COLUMN_INERTIA_SYMBOL = 40530;
constexpr UINT IDS_SP_COLUMN_FIXITY_LABEL = 40531;
constexpr UINT IDS_SP_COLUMN_FIXITY_SYMBOL = 40532;
constexpr UINT IDS_SP_COLUMN_E_LABEL = 40533;
constexpr UINT IDS_SP_COLUMN_E_SYMBOL = 40534;
constexpr UINT IDS_SP_COLUMN_DEPTH_LABEL = 40535;
constexpr UINT IDS_SP_COLUMN_DEPTH_SYMBOL = 40536;
constexpr UINT IDS_SP_COLUMN_WIDTH_LABEL = 40537;
constexpr UINT IDS_SP_COLUMN_WIDTH_SYMBOL = 40538;
constexpr UINT IDS_SP_COLUMN_OUTER_LABEL = 40539;
constexpr UINT IDS_SP_COLUMN_OUTER_SYMBOL = 40540;
constexpr UINT IDS_SP_COLUMN_INNER_LABEL = 40541;
constexpr UINT IDS_SP_COLUMN_INNER_SYMBOL = 40542;
// Column texts of the node table without an id of their own.
constexpr UINT IDS_SP_INERTIA_COLUMN = 40548; // + 1 its heading
constexpr UINT IDS_SP_AREA_COLUMN = 40550;   // + 1 its heading
constexpr UINT IDS_SP_FORCE_GROUP = 40544;   // + 0 .. 3 "Nmax", "Nmin", "Mmax", "Mmin"
// Column texts of a load case's own row: explanation, then heading.
constexpr UINT IDS_SP_CATEGORY_COLUMN = 40552; // + 1 its heading
constexpr UINT IDS_SP_DOMINANT_COLUMN = 40554; // + 1 its heading
