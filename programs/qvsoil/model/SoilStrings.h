// The texts of the geotechnics program's model, by string-table id: the
// material and soil printouts, the load cases and single loads, the
// calculated load cases, the combination kinds, the crack table and the
// messages of the input checks.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

// Registers the program's table (once; later calls do nothing), after the
// libraries' tables, so that the program's texts win where ids meet.
void RegisterSoilStrings();
// The text of the id, with the table registered.
CString LoadSoilText(UINT id);

constexpr UINT IDS_GT_MATERIAL_DATA = 1000;     // "Materialdata"
constexpr UINT IDS_GT_GEOMETRY = 1140;          // "GEOMETRI"
constexpr UINT IDS_GT_GEOMETRY_FIGURE = 1144;   // "Figur over geometrien"
constexpr UINT IDS_GT_LOADS = 1500;             // "LASTER"
constexpr UINT IDS_GT_LOAD_CASES = 1501;        // "Lasttilfeller"
constexpr UINT IDS_GT_CALCULATED_CASES = 1502;  // "Beregnete lasttilfeller"
constexpr UINT IDS_GT_LOAD_CASE_NAME = 1504;    // "Navn på lasttilfelle"
constexpr UINT IDS_GT_TERM_FAULT = 1550;        // "Lastkombinasjoner": a combination's faulty term
constexpr UINT IDS_GT_COMBINATION_NAME = 1552;  // "Navn på lastkombinasjon"
constexpr UINT IDS_GT_COMBINATION_KIND_BASE = 1583; // + kind: the kind's text
constexpr UINT IDS_GT_PART_STEM = 1407;        // "Mur"
constexpr UINT IDS_GT_PART_BASE = 1408;        // "Såle"
constexpr UINT IDS_GT_PART_WALL = 1409;        // "Vegg"
constexpr UINT IDS_GT_PART_X = 1415;           // "X"
constexpr UINT IDS_GT_PART_Z = 1416;           // "Z"
constexpr UINT IDS_GT_SOIL = 1600;              // "JORDPARAMETRE"
constexpr UINT IDS_GT_LOAD_KIND_BASE = 3127;    // + kind: "Jevn last", "Punktlast", ...
constexpr UINT IDS_GT_DIRECTION_BASE = 3135;    // + direction - 1: "X", "Y", "Z"
constexpr UINT IDS_GT_CRACK_CONTROL = 3243;     // "RISSKONTROLL"
constexpr UINT IDS_GT_NO_LOAD_CASES = 3409;     // "Det er ikke gitt inn noen lasttilfeller."
constexpr UINT IDS_GT_NO_COMBINATIONS = 3410;   // "Det er ikke gitt inn noen kombinasjoner."
constexpr UINT IDS_GT_LOST_LOAD_CASES = 3411;   // "Noen lasttilfeller som inngår i kombinasjoner er blitt slettet."
constexpr UINT IDS_GT_FACTOR_NOT_POSITIVE = 3699; // "Materialkoeffisienten må være større enn 0."
