// The resources of the reinforcement and result views of walls, footings
// and strips: their dialog templates, the ids of their controls, and the
// help texts, labels and column heads they show.
#pragma once

#include "platform/base/StringTable.h"
#include "platform/base/WinTypes.h"

#include <span>

// Registers the templates and the view classes by name (once).
void RegisterGeoMemberViewResources();
// Registers the views' texts: the program's start-up list calls it.
void RegisterGeoMemberViewTexts();
// The views' own texts (in the program's block of ids, from 24100).
std::span<const StringTableEntry> GeoMemberViewOwnTexts();

// Dialog templates.
constexpr UINT IDD_GEO_GENERAL_WALL = 206;
constexpr UINT IDD_GEO_GENERAL_FOOTING = 207;
constexpr UINT IDD_GEO_GENERAL_STRIP = 208;
constexpr UINT IDD_GEO_TENSION_STEM = 209;
constexpr UINT IDD_GEO_TENSION_FOOTING_WIDTH = 211;
constexpr UINT IDD_GEO_TENSION_STRIP = 213;
constexpr UINT IDD_GEO_SPLICE = 215;
constexpr UINT IDD_GEO_COLUMN_RESULTS = 219;
constexpr UINT IDD_GEO_MINIMUM_WALL = 221;
constexpr UINT IDD_GEO_MINIMUM_FOOTING = 223;
constexpr UINT IDD_GEO_CAPACITY = 225;
constexpr UINT IDD_GEO_PUNCHING = 229;
constexpr UINT IDD_GEO_TENSION_FOOTING_LENGTH = 237;
constexpr UINT IDD_GEO_TENSION_BASE = 238;
constexpr UINT IDD_GEO_CRACKS = 268;
constexpr UINT IDD_GEO_STABILITY_WALL = 202;
constexpr UINT IDD_GEO_STABILITY_FOOTING = 204;
constexpr UINT IDD_GEO_BEARING_WALL = 264;
constexpr UINT IDD_GEO_BEARING_FOOTING = 265;

// The general reinforcement data: the control's id is its help text, the
// id two above its label and three above its unit.
constexpr int IDC_GA_WALL_D_BASE_BOTTOM = 3000;
constexpr int IDC_GA_WALL_D_BASE_TOP = 3004;
constexpr int IDC_GA_WALL_D_STEM_BACK = 3008;
constexpr int IDC_GA_WALL_D_STEM_FRONT = 3012;
constexpr int IDC_GA_WALL_C_BASE_BOTTOM = 3016;
constexpr int IDC_GA_WALL_C_BASE_TOP = 3020;
constexpr int IDC_GA_WALL_C_STEM_BACK = 3024;
constexpr int IDC_GA_WALL_C_STEM_FRONT = 3028;
constexpr int IDC_GA_D_BOTTOM_LENGTH = 3040;
constexpr int IDC_GA_D_TOP_LENGTH = 3044;
constexpr int IDC_GA_D_BOTTOM_WIDTH = 3048;
constexpr int IDC_GA_D_TOP_WIDTH = 3052;
constexpr int IDC_GA_D_SHEAR_LENGTH = 3056;
constexpr int IDC_GA_D_SHEAR_WIDTH = 3060;
constexpr int IDC_GA_D_COLUMN = 3064;
constexpr int IDC_GA_C_BOTTOM_LENGTH = 3068;
constexpr int IDC_GA_C_TOP_LENGTH = 3072;
constexpr int IDC_GA_C_BOTTOM_WIDTH = 3076;
constexpr int IDC_GA_C_TOP_WIDTH = 3080;
constexpr int IDC_GA_C_COLUMN = 3084;
constexpr int IDC_GA_ANGLE_LENGTH = 3096;
constexpr int IDC_GA_ANGLE_WIDTH = 3100;
constexpr int IDC_GA_TYPE_LENGTH = 3104;
constexpr int IDC_GA_TYPE_WIDTH = 3108;
// The shear types: stirrups (value 0) and bent-up bars (1).
constexpr UINT IDS_GA_STIRRUPS = 3112;
constexpr UINT IDS_GA_BENT_BARS = 3113;

// Grids.
constexpr int IDC_GEO_GRID_BASE_UPPER = 2004;
constexpr int IDC_GEO_GRID_BASE_LOWER = 2006;
constexpr int IDC_GEO_GRID_STEM_UPPER = 2008;
constexpr int IDC_GEO_GRID_STEM_LOWER = 2010;
constexpr int IDC_GEO_GRID_FOOTING_LENGTH_UPPER = 2170;
constexpr int IDC_GEO_GRID_FOOTING_LENGTH_LOWER = 2171;
constexpr int IDC_GEO_GRID_SPLICE_FIRST = 2172;
constexpr int IDC_GEO_GRID_FOOTING_WIDTH_UPPER = 2173;
constexpr int IDC_GEO_GRID_SPLICE_SECOND = 2174;
constexpr int IDC_GEO_GRID_FOOTING_WIDTH_LOWER = 2175;
constexpr int IDC_GEO_GRID_COLUMN = 2178;
constexpr int IDC_GEO_GRID_MINIMUM_WALL = 2180;
constexpr int IDC_GEO_GRID_MINIMUM_FOOTING = 2181;
constexpr int IDC_GEO_GRID_CAPACITY = 2182;
constexpr int IDC_GEO_GRID_PUNCHING_SECTIONS = 2184;
constexpr int IDC_GEO_GRID_PUNCHING_COMMON = 2185;
constexpr int IDC_GEO_GRID_CRACKS = 2231;
constexpr int IDC_GEO_GRID_STABILITY_FOOTING = 2157;
constexpr int IDC_GEO_GRID_STABILITY_WALL = 2158;
constexpr int IDC_GEO_GRID_BEARING_WALL = 2225;
constexpr int IDC_GEO_GRID_BEARING_FOOTING = 2226;
// Labels.
constexpr int IDC_GEO_SPLICE_SIDES = 2188;
constexpr int IDC_GEO_SPLICE_ENDS = 2189;
constexpr int IDC_GEO_SPLICE_ROUND = 2190;
constexpr int IDC_GEO_PUNCHING_DIRECTION = 2232;

// Help texts of the views (titles of the help pane).
constexpr UINT IDS_GEO_HELP_GENERAL = 3354;
constexpr UINT IDS_GEO_HELP_TENSION = 3355;
constexpr UINT IDS_GEO_HELP_SPLICE = 3356;
constexpr UINT IDS_GEO_HELP_TENSION_FOOTING = 3357;
constexpr UINT IDS_GEO_HELP_MINIMUM = 3358;
constexpr UINT IDS_GEO_HELP_CAPACITY = 3364;
constexpr UINT IDS_GEO_HELP_COLUMN = 3365;
constexpr UINT IDS_GEO_HELP_PUNCHING = 3366;
constexpr UINT IDS_GEO_HELP_CRACKS = 3380;
constexpr UINT IDS_GEO_HELP_STABILITY = 3363;
constexpr UINT IDS_GEO_HELP_BEARING = 3379;
// The punching form's label by direction.
constexpr UINT IDS_GEO_PUNCHING_X = 1891;
constexpr UINT IDS_GEO_PUNCHING_Z = 1892;

// The first column of the minimum and result tables by model (help; head).
constexpr UINT IDS_GEO_PART_HELP = 1784;      // "Mur resp. såle"
constexpr UINT IDS_GEO_PART_HEAD = 1786;      // "Del"
constexpr UINT IDS_GEO_DIRECTION_HELP = 1792; // "Armeringsretning. X= Bredderetn, Z= Lengderetn"
constexpr UINT IDS_GEO_DIRECTION_HEAD = 1794; // "Retning"
constexpr UINT IDS_GEO_MIN_PART_HELP = 1404;
constexpr UINT IDS_GEO_MIN_DIRECTION_HELP = 1412;

// The columns of the grids: help texts and heads.
constexpr UINT IDS_GC_DIAMETER = 24100;
constexpr UINT IDS_GC_DIAMETER_HEAD = 24101;
constexpr UINT IDS_GC_SPACING = 24102;
constexpr UINT IDS_GC_SPACING_HEAD = 24103;
constexpr UINT IDS_GC_COVER = 24104;
constexpr UINT IDS_GC_COVER_HEAD = 24105;
constexpr UINT IDS_GC_START = 24106;
constexpr UINT IDS_GC_END = 24107;
constexpr UINT IDS_GC_LENGTH = 24108;
constexpr UINT IDS_GC_X1_HEAD = 24110; // X1, X2, X3, Y1, Y2, Y3, Z1, Z2, Z3 (mm)
constexpr UINT IDS_GC_Y1_HEAD = 24113;
constexpr UINT IDS_GC_Z1_HEAD = 24116;
constexpr UINT IDS_GC_START_FACTOR = 24120;
constexpr UINT IDS_GC_START_FACTOR_HEAD = 24121;
constexpr UINT IDS_GC_END_FACTOR = 24122;
constexpr UINT IDS_GC_END_FACTOR_HEAD = 24123;
constexpr UINT IDS_GC_LATERAL_START = 24124;
constexpr UINT IDS_GC_LATERAL_END = 24125;
constexpr UINT IDS_GC_COUNT = 24126;
constexpr UINT IDS_GC_COUNT_HEAD = 24127;
