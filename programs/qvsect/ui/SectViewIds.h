// The resource ids of the section program's views: the form templates,
// their grids and the information texts the help pane shows. The ids of the
// edits and combo boxes are the string ids of their descriptions (the short
// symbol two ids above, the unit three above).
#pragma once

#include "platform/base/WinTypes.h"

// Reinforcement groups and stirrups.
constexpr UINT IDD_QS_SLAB_BARS = 109;
constexpr UINT IDD_QS_BEAM_BARS = 112;
constexpr UINT IDD_QS_RECT_COLUMN_BARS = 180;
constexpr UINT IDD_QS_ROUND_COLUMN_BARS = 182;
constexpr UINT IDD_QS_FLANGE_BARS = 194;
constexpr UINT IDD_QS_DOUBLE_WALL_BARS = 199;
constexpr UINT IDD_QS_SINGLE_WALL_BARS = 201;
// General reinforcement data.
constexpr UINT IDD_QS_SLAB_DATA = 185;
constexpr UINT IDD_QS_BEAM_DATA = 187;
constexpr UINT IDD_QS_RECT_COLUMN_DATA = 188;
constexpr UINT IDD_QS_ROUND_COLUMN_DATA = 189;
constexpr UINT IDD_QS_T_BEAM_DATA = 191;
constexpr UINT IDD_QS_DOUBLE_WALL_DATA = 197;
constexpr UINT IDD_QS_SINGLE_WALL_DATA = 198;
// Geometries.
constexpr UINT IDD_QS_SLAB_GEOMETRY = 103;
constexpr UINT IDD_QS_RECT_BEAM_GEOMETRY = 104;
constexpr UINT IDD_QS_T_BEAM_GEOMETRY = 105;
constexpr UINT IDD_QS_ARBITRARY_GEOMETRY = 106;
constexpr UINT IDD_QS_RECT_COLUMN_GEOMETRY = 107;
constexpr UINT IDD_QS_ROUND_COLUMN_GEOMETRY = 108;
constexpr UINT IDD_QS_WALL_GEOMETRY = 196;
// Minimum reinforcement.
constexpr UINT IDD_QS_SLAB_MINIMUM = 114;
constexpr UINT IDD_QS_BEAM_MINIMUM = 115;
constexpr UINT IDD_QS_ROUND_COLUMN_MINIMUM = 116;
constexpr UINT IDD_QS_RECT_COLUMN_MINIMUM = 192;
constexpr UINT IDD_QS_T_BEAM_MINIMUM = 193;
constexpr UINT IDD_QS_DOUBLE_WALL_MINIMUM = 203;
constexpr UINT IDD_QS_SINGLE_WALL_MINIMUM = 204;
// Material.
constexpr UINT IDD_QS_MATERIAL = 102;
// Section forces and results (119 to 123 in SectUiIds.h).
constexpr UINT IDD_QS_CAPACITY_RESULTS = 117;
constexpr UINT IDD_QS_COLUMN_CAPACITY_RESULTS = 118;
constexpr UINT IDD_QS_WALL_CAPACITY_RESULTS = 205;
constexpr UINT IDD_QS_UNMET_MINIMUM = 207;

// The grids.
constexpr int IDC_QS_CORNERS = 2000;
constexpr int IDC_QS_GRID_2001 = 2001;
constexpr int IDC_QS_GRID_2002 = 2002;
constexpr int IDC_QS_GRID_2003 = 2003;
constexpr int IDC_QS_CAPACITY_GRID = 2004;
constexpr int IDC_QS_COLUMN_CAPACITY_GRID = 2005;
constexpr int IDC_QS_TORSION_GRID = 2006;
constexpr int IDC_QS_CRACK_GRID = 2007;
constexpr int IDC_QS_COLUMN_CRACK_GRID = 2008;
constexpr int IDC_QS_NM_GRID = 2009;
constexpr int IDC_QS_STIFFNESS_GRID = 2010;
constexpr int IDC_QS_UNMET_GRID = 2011;
constexpr int IDC_QS_LEFT_BARS = 2056;
constexpr int IDC_QS_RIGHT_BARS = 2057;
constexpr int IDC_QS_RING_BARS = 2058;
constexpr int IDC_QS_FLANGE_GRID = 2069;
constexpr int IDC_QS_WALL_CAPACITY_GRID = 2088;

// Stirrups.
constexpr int IDC_QS_STIRRUP_DIAMETER = 1232;
constexpr int IDC_QS_STIRRUP_COVER = 1236;
constexpr int IDC_QS_STIRRUP_SPACING = 1240;
// The T-beam's flange data.
constexpr int IDC_QS_FLANGE_DIAMETER = 1900;
constexpr int IDC_QS_FLANGE_COVER = 1904;
constexpr int IDC_QS_SPREAD_TOP_BARS = 1908;
constexpr int IDC_QS_FLANGE_BARS_WANTED = 1912;
constexpr int IDC_QS_FLANGE_IN_CRACKS = 1916;
// The material: the spin buttons of the yield strengths, the edition, and
// the labels of the controls that each edition shows.
constexpr int IDC_QS_FSK = 1020;
constexpr int IDC_QS_FSK_SPIN = 1021;
constexpr int IDC_QS_FSKB = 1024;
constexpr int IDC_QS_FSKB_SPIN = 1025;
constexpr int IDC_QS_DENSITY = 1016;
constexpr int IDC_QS_C_CLASS = 1012;
constexpr int IDC_QS_HUMIDITY = 1028;
constexpr int IDC_QS_ENVIRONMENT = 1040;
constexpr int IDC_QS_CORROSION = 1048;
constexpr int IDC_QS_STEEL = 1056;
constexpr int IDC_QS_SIXTH_EDITION = 1920;
constexpr int IDC_QS_B_CLASS = 1940;
constexpr int IDC_QS_EXPOSURE = 1944;
constexpr int IDC_QS_LIFE = 1968;
constexpr int IDC_QS_CRACK_WIDTH = 1700;
constexpr int IDC_QS_CRACK_FACTOR = 1704;
constexpr int IDC_QS_MINIMUM_COVER = 1708;
constexpr int IDC_QS_C_LABEL = 2071;
constexpr int IDC_QS_ENVIRONMENT_LABEL = 2072;
constexpr int IDC_QS_LIFE_LABEL = 2073;
constexpr int IDC_QS_B_LABEL = 2074;
constexpr int IDC_QS_LB_LABEL = 2075;
constexpr int IDC_QS_EXPOSURE_LABEL = 2076;
constexpr int IDC_QS_LIFE_UNIT = 2077;

// The information texts of the views.
constexpr UINT IDS_QS_INFO_GENERAL_DATA = 1649;
constexpr UINT IDS_QS_INFO_MATERIAL = 1650;
constexpr UINT IDS_QS_INFO_GEOMETRY = 1651;
constexpr UINT IDS_QS_INFO_BARS = 1652;
constexpr UINT IDS_QS_INFO_MINIMUM = 1653;
constexpr UINT IDS_QS_INFO_CAPACITY = 1654;
constexpr UINT IDS_QS_INFO_COLUMN_CAPACITY = 1655;
constexpr UINT IDS_QS_INFO_CRACK = 1656;
constexpr UINT IDS_QS_INFO_COLUMN_CRACK = 1657;
constexpr UINT IDS_QS_INFO_NM = 1658;
constexpr UINT IDS_QS_INFO_STIFFNESS = 1659;
constexpr UINT IDS_QS_INFO_TORSION = 1660;

// The texts of the project tree besides the model's.
constexpr UINT IDS_QS_FLANGE_BARS = 1245;      // "Flensarmering"
constexpr UINT IDS_QS_COLUMN_RESULTS = 1589;   // "Resultater for søyler"
constexpr UINT IDS_QS_GENERAL_DATA = 1590;     // "Generelle armeringsdata"

// Registers the views' form templates, and the view classes by name (the
// model names them); once.
void RegisterSectViews();
