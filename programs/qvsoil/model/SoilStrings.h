// The texts of the geotechnics program's model, by string-table id: the
// material and soil printouts, the load cases and single loads, the
// calculated load cases, the combination kinds, the crack table and the
// messages of the input checks.
#pragma once

#include "platform/base/StringIdRange.h"
#include "platform/base/WinTypes.h"

#include <span>

// The model's list of string tables: the core's, the report's, the
// concrete's and the plates', then the model's own (with the printout's
// progress texts). The program's start-up list calls it, as do the model's
// tests, fuzz targets and benchmarks before they run; a table registered
// again is left as it is.
void RegisterSoilStrings();
// The model's own texts (in the program's block of ids).
std::span<const StringTableEntry> SoilOwnStrings();

// The block of the ids qvsoil chose itself: the views' column texts from
// 24100, the model's printed column texts from 24300, its messages from
// 24400.
constexpr StringIdRange kQvSoilOwnIds = OwnStringIds::kQvSoil;
constexpr UINT IDS_GT_NO_CAPACITY = 24400; // "Grunnbruddsberegningen konvergerer ikke ..."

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
// The reinforcement tables.
constexpr UINT IDS_GT_TITLE_BASE_BOTTOM = 1303;  // "Armering i underkant såle"
constexpr UINT IDS_GT_TITLE_BASE_TOP = 1304;     // "Armering i overkant såle"
constexpr UINT IDS_GT_TITLE_STEM_BACK = 1305;    // "Armering i bakkant mur"
constexpr UINT IDS_GT_TITLE_STEM_FRONT = 1306;   // "Armering i forkant mur"
constexpr UINT IDS_GT_TITLE_BOTTOM_X = 1307;     // "Armering i underkant bredderetningen"
constexpr UINT IDS_GT_TITLE_TOP_X = 1308;        // "Armering i overkant bredderetningen"
constexpr UINT IDS_GT_TITLE_BOTTOM_Z = 1309;     // "Armering i underkant lengderetningen"
constexpr UINT IDS_GT_TITLE_TOP_Z = 1310;        // "Armering i overkant lengderetningen "
constexpr UINT IDS_GT_TITLE_COLUMN_SIDES = 1313; // "Søylearmering på venstre og høyre side"
constexpr UINT IDS_GT_TITLE_COLUMN_ENDS = 1314;  // "Søylearmering på øvre og nedre side"
constexpr UINT IDS_GT_TITLE_ROUND_COLUMN = 1315; // "Armering i sirkulær søyle"
constexpr UINT IDS_GT_TEXT_DIAMETER = 24300;     // "Diameter for jern"
constexpr UINT IDS_GT_HEAD_DIAMETER = 24301;     // "Ø (mm)"
constexpr UINT IDS_GT_TEXT_SPACING = 24302;      // "Senteravstand for jern"
constexpr UINT IDS_GT_HEAD_SPACING = 24303;      // "cc (mm)"
constexpr UINT IDS_GT_TEXT_COVER = 24304;        // "Overdekning for jern"
constexpr UINT IDS_GT_HEAD_COVER = 24305;        // "c (mm)"
constexpr UINT IDS_GT_TEXT_START = 24306;        // "Startpunkt for armeringen"
constexpr UINT IDS_GT_TEXT_END = 24307;          // "Sluttpunkt for armeringen"
constexpr UINT IDS_GT_TEXT_LENGTH = 24308;       // "Armeringslengde"
constexpr UINT IDS_GT_TEXT_START_FACTOR = 24309; // "Forankringsfaktor i startpunkt"
constexpr UINT IDS_GT_HEAD_START_FACTOR = 24310; // "F1"
constexpr UINT IDS_GT_TEXT_END_FACTOR = 24311;   // "Forankringsfaktor i sluttpunkt"
constexpr UINT IDS_GT_HEAD_END_FACTOR = 24312;   // "F2"
constexpr UINT IDS_GT_TEXT_LATERAL_START = 24313; // "Startpunkt tvers armeringen"
constexpr UINT IDS_GT_TEXT_LATERAL_END = 24314;  // "Sluttpunkt tvers armeringen"
constexpr UINT IDS_GT_TEXT_COUNT = 24315;        // "Antall jern"
constexpr UINT IDS_GT_HEAD_COUNT = 24316;        // "n (stk)"
constexpr UINT IDS_GT_HEAD_X1 = 24320;           // "X1 (mm)", then X2, X3
constexpr UINT IDS_GT_HEAD_X2 = 24321;
constexpr UINT IDS_GT_HEAD_X3 = 24322;
constexpr UINT IDS_GT_HEAD_Y1 = 24323;           // "Y1 (mm)", then Y2, Y3
constexpr UINT IDS_GT_HEAD_Y2 = 24324;
constexpr UINT IDS_GT_HEAD_Y3 = 24325;
constexpr UINT IDS_GT_HEAD_Z1 = 24326;           // "Z1 (mm)", then Z2, Z3
constexpr UINT IDS_GT_HEAD_Z2 = 24327;
constexpr UINT IDS_GT_HEAD_Z3 = 24328;
// The names of the parts.
constexpr UINT IDS_GT_PART_STEM = 1407;        // "Mur"
constexpr UINT IDS_GT_PART_BASE = 1408;        // "Såle"
constexpr UINT IDS_GT_PART_WALL = 1409;        // "Vegg"
constexpr UINT IDS_GT_PART_X = 1415;           // "X"
constexpr UINT IDS_GT_PART_Z = 1416;           // "Z"
constexpr UINT IDS_GT_SOIL = 1600;              // "JORDPARAMETRE"
constexpr UINT IDS_GT_LOAD_KIND_BASE = 3127;    // + kind: "Jevn last", "Punktlast", ...
constexpr UINT IDS_GT_DIRECTION_BASE = 3135;    // + direction - 1: "X", "Y", "Z"
// The choices of a combination term's criterion and of a column's shape.
constexpr UINT IDS_GT_CRITERION_PERMANENT = 1576; // "Permanent"
constexpr UINT IDS_GT_CRITERION_VARIABLE = 1577;  // "Variabel total"
constexpr UINT IDS_GT_COLUMN_RECTANGULAR = 1256;  // "Rektangulær"
constexpr UINT IDS_GT_COLUMN_CIRCULAR = 1257;     // "Sirkulær"
constexpr UINT IDS_GT_CRACK_CONTROL = 3243;     // "RISSKONTROLL"
constexpr UINT IDS_GT_NO_LOAD_CASES = 3409;     // "Det er ikke gitt inn noen lasttilfeller."
constexpr UINT IDS_GT_NO_COMBINATIONS = 3410;   // "Det er ikke gitt inn noen kombinasjoner."
constexpr UINT IDS_GT_LOST_LOAD_CASES = 3411;   // "Noen lasttilfeller som inngår i kombinasjoner er blitt slettet."
constexpr UINT IDS_GT_FACTOR_NOT_POSITIVE = 24401; // "Materialkoeffisienten må være større enn 0."
// The message of the checks chosen that the run cannot make: its heading,
// a line for a check without a combination of its kind ("%s: ... \"%s\"."
// with the check and the kind), the bearing check of a wall on rock, and
// the names of the checks.
constexpr UINT IDS_GB_CHECKS_NOT_RUN = 24420;
constexpr UINT IDS_GB_CHECK_WITHOUT_KIND = 24421;
constexpr UINT IDS_GB_NO_BEARING_ON_ROCK = 24422;
constexpr UINT IDS_GB_CHECK_STABILITY = 24423;
constexpr UINT IDS_GB_CHECK_BEARING = 24424;
constexpr UINT IDS_GB_CHECK_CAPACITY = 24425;
constexpr UINT IDS_GB_CHECK_REINFORCEMENT = 24426;
constexpr UINT IDS_GB_CHECK_CRACKS = 24427;
constexpr UINT IDS_GB_CHECK_COLUMN = 24428;
constexpr UINT IDS_GB_CHECK_PUNCHING = 24429;
