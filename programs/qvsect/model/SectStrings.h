// The texts of the section program's model, by string-table id: the names
// of the element kinds, the rows and heads of the printed tables of the
// material, the geometries and the reinforcement, and the unmet minimum
// requirements.
#pragma once

#include "platform/base/StringIdRange.h"
#include "platform/base/WinTypes.h"

#include <span>

// Registers every string table the model loads, in order: the tables of the
// libraries it stands on, then its own. The program's start-up list calls
// it, and so do the model's tests, fuzz targets and benchmarks; code that
// loads a text does not (registering a table again does nothing).
void RegisterSectStrings();
// The program's own texts of the model (in its block of ids).
std::span<const StringTableEntry> SectOwnStrings();

// The block of the ids qvsect chose itself: the titles of the reinforcement
// groups from 42000, the descriptions and heads of the result columns from
// 42099.
constexpr StringIdRange kQvSectOwnIds = OwnStringIds::kQvSect;

// Titles of printed tables and blocks.
constexpr UINT IDS_QS_MATERIAL = 1000;       // "Materialdata"
constexpr UINT IDS_QS_GEOMETRY = 1120;       // "Geometri"
constexpr UINT IDS_QS_GROUP_ROW = 1208;      // "Arm.grp."
constexpr UINT IDS_QS_UNMET_DEFAULT = 1821;  // "Minimumskrav som ikke er oppfylt"
constexpr UINT IDS_QS_SLAB_BOTTOM = 42000;   // "Dekkearmering i underkant"
constexpr UINT IDS_QS_SLAB_TOP = 42001;
constexpr UINT IDS_QS_BEAM_BOTTOM = 42002;
constexpr UINT IDS_QS_BEAM_TOP = 42003;
constexpr UINT IDS_QS_COLUMN_LEFT = 42004;
constexpr UINT IDS_QS_COLUMN_RIGHT = 42005;
constexpr UINT IDS_QS_WALL_LEFT = 42006;
constexpr UINT IDS_QS_WALL_RIGHT = 42007;
constexpr UINT IDS_QS_WALL_CENTRE = 42008;  // "Veggarmering i senter vegg"
constexpr UINT IDS_QS_ROUND_COLUMN = 42009; // "Sirkulær søylearmering"
constexpr UINT IDS_QS_FLANGE = 42010;       // "Flensarmering"
constexpr UINT IDS_QS_STIRRUPS = 42011;     // "Bøylearmering"
// The warning of a check of the given bars whose covers lie below the
// minimum: the heading, and a line for each cover ("%s: minst %.0f mm.").
constexpr UINT IDS_QS_COVERS_BELOW_MINIMUM = 42012;
constexpr UINT IDS_QS_COVER_AT_LEAST = 42013;
// What a check of the given bars needs, by kind, and that a design
// replaces the bars given.
constexpr UINT IDS_QS_CHECK_NEEDS_BOTTOM = 42014;
constexpr UINT IDS_QS_CHECK_NEEDS_FACES = 42015;
constexpr UINT IDS_QS_CHECK_NEEDS_EDGES = 42016;
constexpr UINT IDS_QS_CHECK_NEEDS_RING = 42017;
constexpr UINT IDS_QS_CHECK_NEEDS_SIDES = 42018;
constexpr UINT IDS_QS_CHECK_NEEDS_WALL = 42019;
constexpr UINT IDS_QS_DESIGN_REPLACES_BARS = 42020;

// Titles of the results and of the report's parts.
constexpr UINT IDS_QS_REINFORCEMENT = 1244;  // "Armering"
constexpr UINT IDS_QS_MINIMUM = 1248;        // "Minimumsarmering"
constexpr UINT IDS_QS_CAPACITY = 1312;       // "Kapasitetskontroll"
constexpr UINT IDS_QS_CASE_ROW = 1313;       // "Tilf."
constexpr UINT IDS_QS_TORSION = 1408;        // "Torsjonskontroll"
constexpr UINT IDS_QS_CRACK = 1452;          // "Risskontroll"
constexpr UINT IDS_QS_NM_DIAGRAM = 1520;     // "N/M-diagram"
constexpr UINT IDS_QS_STIFFNESS = 1560;      // "Søylestivheter"
constexpr UINT IDS_QS_UNMET_TITLE = 1820;    // "Minimumskrav til armering som ikke er oppfylt"
// The rows of the unmet minimum requirements (list 331 stores the id of
// each row): the stirrups', then per face its cover, its conflict with the
// stirrups, its spacing, its area and its number of bars, for the faces of
// the beams (bottom, top), of the columns and double walls (left, right)
// and the one layer of the round column and the single wall.
constexpr UINT IDS_QS_UNMET_STIRRUP_SPACING = 1852;
constexpr UINT IDS_QS_UNMET_STIRRUP_AREA = 1853;
constexpr UINT IDS_QS_UNMET_STIRRUP_COVER = 1854;
constexpr UINT IDS_QS_UNMET_LEFT_COVER = 1855;
constexpr UINT IDS_QS_UNMET_BOTTOM_COVER = 1856;
constexpr UINT IDS_QS_UNMET_RIGHT_COVER = 1857;
constexpr UINT IDS_QS_UNMET_TOP_COVER = 1858;
constexpr UINT IDS_QS_UNMET_MAIN_COVER = 1859;
constexpr UINT IDS_QS_UNMET_LEFT_CONFLICT = 1860;
constexpr UINT IDS_QS_UNMET_BOTTOM_CONFLICT = 1861;
constexpr UINT IDS_QS_UNMET_RIGHT_CONFLICT = 1862;
constexpr UINT IDS_QS_UNMET_TOP_CONFLICT = 1863;
constexpr UINT IDS_QS_UNMET_MAIN_CONFLICT = 1864;
constexpr UINT IDS_QS_UNMET_FLANGE_COVER = 1865;
constexpr UINT IDS_QS_UNMET_FLANGE_AREA = 1866;
constexpr UINT IDS_QS_UNMET_BOTTOM_SPACING = 1867;
constexpr UINT IDS_QS_UNMET_TOP_SPACING = 1868;
constexpr UINT IDS_QS_UNMET_LEFT_SPACING = 1869;
constexpr UINT IDS_QS_UNMET_RIGHT_SPACING = 1870;
constexpr UINT IDS_QS_UNMET_MAIN_SPACING = 1871;
constexpr UINT IDS_QS_UNMET_BOTTOM_AREA = 1872;
constexpr UINT IDS_QS_UNMET_TOP_AREA = 1873;
constexpr UINT IDS_QS_UNMET_LEFT_AREA = 1874;
constexpr UINT IDS_QS_UNMET_RIGHT_AREA = 1875;
constexpr UINT IDS_QS_UNMET_MAIN_AREA = 1876;
constexpr UINT IDS_QS_UNMET_BOTTOM_BARS = 1877;
constexpr UINT IDS_QS_UNMET_TOP_BARS = 1878;
constexpr UINT IDS_QS_UNMET_LEFT_BARS = 1879;
constexpr UINT IDS_QS_UNMET_RIGHT_BARS = 1880;
constexpr UINT IDS_QS_UNMET_MAIN_BARS = 1881;
constexpr UINT IDS_QS_UNMET_MAIN_DIAMETER = 1882;
// The items of the print contents, by field (1665 to 1670 the fields 0 to
// 5), and the branch of the results.
constexpr UINT IDS_QS_PRINT_FIRST_ITEM = 1665; // "Materiadata inndata"
constexpr UINT IDS_QS_PRINT_NM_DRAWING = 1671; // "NM-diagram grafisk"
constexpr UINT IDS_QS_PRINT_RESULTS = 1672;    // "Resultater"
constexpr UINT IDS_QS_PRINT_UNMET = 1673;      // "Minimumsarmering ikke oppfylt."
// The status texts of the report, 5024 to 5034 in the order of its parts.
constexpr UINT IDS_QS_STATUS_MATERIAL = 5024;
constexpr UINT IDS_QS_STATUS_GEOMETRY = 5025;
constexpr UINT IDS_QS_STATUS_GEOMETRY_DRAWING = 5026;
constexpr UINT IDS_QS_STATUS_REINFORCEMENT = 5027;
constexpr UINT IDS_QS_STATUS_MINIMUM = 5028;
constexpr UINT IDS_QS_STATUS_CAPACITY = 5029;
constexpr UINT IDS_QS_STATUS_TORSION = 5030;
constexpr UINT IDS_QS_STATUS_CRACK = 5031;
constexpr UINT IDS_QS_STATUS_NM = 5032;
constexpr UINT IDS_QS_STATUS_NM_DRAWING = 5033;
constexpr UINT IDS_QS_STATUS_STIFFNESS = 5034;
constexpr UINT IDS_QS_AXIS_N = 5104;          // "N"
constexpr UINT IDS_QS_AXIS_M = 5105;          // "M"
// The messages of the section engines; the capacity warnings 20021-20026
// stand in the concrete library's table.
constexpr UINT IDS_QS_MOMENT_EXCEEDED = 20022;
constexpr UINT IDS_QS_SHEAR_EXCEEDED = 20023;
constexpr UINT IDS_QS_CRACK_EXCEEDED = 20024;
constexpr UINT IDS_QS_SAME_SIGN = 20026;
constexpr UINT IDS_QS_TENSION_NO_SHEAR = 20027;
constexpr UINT IDS_QS_WALL_SLENDER = 20028;     // "Lastavhengig slankhet > 10. Må regnes som søyle."
constexpr UINT IDS_QS_WALL_STIRRUPS = 20029;    // "Vegger kan ikke ha bøylearmering..."
constexpr UINT IDS_QS_WALL_COMPRESSION = 20030; // "Programmet forutsetter trykk i hele tverrsnittet ..."
constexpr UINT IDS_QS_LARGER_COMPRESSION_BARS = 20043;
// The heads of the result tables: the description at the id, the head at
// id + 2 (as SectTextRow).
constexpr UINT IDS_QS_RESULT_HEADS = 42100;

// A row of a printed block or a column of a printed table: the description
// at the id, its symbol at id + 2 and its unit at id + 3.
struct SectTextRow {
    UINT id;
    UINT Symbol() const { return id + 2; }
    UINT Unit() const { return id + 3; }
};
