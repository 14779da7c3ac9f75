// The resources of the geotechnics program's load, geometry and
// combination views: their dialog templates, the ids of their controls and
// their texts.
#pragma once

#include "platform/base/WinTypes.h"

// Registers the templates (once) and keeps the view classes in the
// program, so that the model's tree entries find them by name.
void RegisterInputViewResources();
// Registers the views' texts: the program's start-up list calls it.
void RegisterInputViewTexts();

// Dialog templates.
constexpr UINT IDD_LOAD_WALL = 192;
constexpr UINT IDD_LOAD_FOOTING = 193;
constexpr UINT IDD_LOAD_STRIP = 194;
constexpr UINT IDD_LOAD_CALCULATED = 261;
constexpr UINT IDD_GEOMETRY_FOOTING = 190;
constexpr UINT IDD_GEOMETRY_WALL = 103;
constexpr UINT IDD_GEOMETRY_STRIP = 191;
constexpr UINT IDD_COMBINATION = 195;
constexpr UINT IDD_COMBINATION_RESULT = 197;
constexpr UINT IDD_PRINT_CONTENTS = 114;
constexpr UINT IDD_GEO_LIST = 236; // the list views: the bar and the list grid (23235)

// The print contents: the tree and the buttons of the three printouts.
constexpr int IDC_PRINT_TREE = 2233;
constexpr int IDC_PRINT_NONE = 3;
constexpr int IDC_PRINT_SMALL = 4;
constexpr int IDC_PRINT_FULL = 5;

// The load case: its name and its values.
constexpr int IDC_LOAD_NAME = 1504;
constexpr int IDC_LOAD_WALL_N = 1508;
constexpr int IDC_LOAD_WALL_M = 1512;
constexpr int IDC_LOAD_WALL_H = 1516;
constexpr int IDC_LOAD_WALL_P = 1520;
constexpr int IDC_LOAD_N = 1524;
constexpr int IDC_LOAD_MX = 1528;
constexpr int IDC_LOAD_MZ = 1532;
constexpr int IDC_LOAD_HX = 1536;
constexpr int IDC_LOAD_HZ = 1540;
// The single loads of a calculated case.
constexpr int IDC_LOAD_GRID = 23235;

// The footing's geometry.
constexpr int IDC_FOOTING_B = 1200;
constexpr int IDC_FOOTING_L = 1204;
constexpr int IDC_FOOTING_BX = 1208;
constexpr int IDC_FOOTING_BZ = 1216;
constexpr int IDC_FOOTING_COLUMN_KIND = 1220;
constexpr int IDC_FOOTING_COLUMN_B = 1224;
constexpr int IDC_FOOTING_COLUMN_L = 1232;
constexpr int IDC_FOOTING_COLUMN_D = 1236;
constexpr int IDC_FOOTING_LK = 1240;
constexpr int IDC_FOOTING_D = 1244;
constexpr int IDC_FOOTING_T = 1248;
constexpr int IDC_FOOTING_DW = 1252;
// The labels of the column's sizes: b, l and d.
constexpr int IDC_FOOTING_COLUMN_B_LABEL = 2130;
constexpr int IDC_FOOTING_COLUMN_B_UNIT = 2131;
constexpr int IDC_FOOTING_COLUMN_L_LABEL = 2132;
constexpr int IDC_FOOTING_COLUMN_L_UNIT = 2133;
constexpr int IDC_FOOTING_COLUMN_D_LABEL = 2134;
constexpr int IDC_FOOTING_COLUMN_D_UNIT = 2135;

// The wall's geometry: H, D, hw, B, b, c, ct, t, tan beta at 1148 + 4 i.
// The strip footing's geometry.
constexpr int IDC_STRIP_B = 1200;
constexpr int IDC_STRIP_BX = 1212;
constexpr int IDC_STRIP_WALL_B = 1228;
constexpr int IDC_STRIP_D = 1244;
constexpr int IDC_STRIP_T = 1248;
constexpr int IDC_STRIP_DW = 1252;

constexpr int IDC_WALL_FIRST = 1148;
constexpr int WALL_GEOMETRY_FIELDS = 9;

// A combination.
constexpr int IDC_COMBINATION_NAME = 1552;
constexpr int IDC_COMBINATION_KIND = 1580;
constexpr int IDC_COMBINATION_GRID = 2003;

// Help texts.
constexpr UINT IDS_GT_LOAD_LIST_HELP = 3359;
constexpr UINT IDS_GT_COMBINATION_LIST_HELP = 3360;
constexpr UINT IDS_GT_LOAD_HELP = 3361;         // the wall's: earth pressure, soil and concrete weight
constexpr UINT IDS_GT_FOOTING_LOAD_HELP = 3384; // the footings': soil and concrete weight
constexpr UINT IDS_GT_CALCULATED_LOAD_HELP = 3381;
constexpr UINT IDS_GT_GEOMETRY_HELP = 3352;
constexpr UINT IDS_GT_COMBINATION_HELP = 3362;
constexpr UINT IDS_GT_COMBINATION_RESULT_HELP = 3382;
