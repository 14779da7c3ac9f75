// The templates, controls and texts of the statics table views: the input
// tables (material, main geometry, section and column geometries, load
// cases and their loads, combinations and their entries) and the result
// tables (span forces, one span's sections, displacements, support forces).
// A control's id is also the id of the text the help pane shows for it.
#pragma once

#include "platform/base/StringTable.h"
#include "platform/base/WinTypes.h"

#include <span>

// Registers the templates (once); the texts are StaticsUiStrings.h's.
void RegisterStaticsTableResources();
// The tables' own texts (in the statics' block of ids, from 40800).
std::span<const StringTableEntry> StaticsTableOwnStrings();

// Templates.
constexpr UINT IDD_BJ_COMBINATION_LIST = 178;
constexpr UINT IDD_BJ_MATERIAL = 200;
constexpr UINT IDD_BJ_MAIN_GEOMETRY = 201;
constexpr UINT IDD_BJ_SECTION = 202;
constexpr UINT IDD_BJ_COLUMN = 203;
constexpr UINT IDD_BJ_LOAD_CASE = 208;
constexpr UINT IDD_BJ_COMBINATION = 210;
constexpr UINT IDD_BJ_DISPLACEMENTS = 213;
constexpr UINT IDD_BJ_SUPPORT_FORCES = 214;
constexpr UINT IDD_BJ_SPAN_FORCES = 216;
constexpr UINT IDD_BJ_SPAN_SECTIONS = 217;
constexpr UINT IDD_BJ_COLUMN_LIST = 232;
constexpr UINT IDD_BJ_LOAD_CASE_LIST = 233;
constexpr UINT IDD_BJ_SECTION_LIST = 234;

// The help-pane texts of the views (a tab, the title, then the text).
constexpr UINT IDS_BJ_HELP_MATERIAL = 1875;
constexpr UINT IDS_BJ_HELP_MAIN_GEOMETRY = 1876;
constexpr UINT IDS_BJ_HELP_SECTION_LIST = 1877;
constexpr UINT IDS_BJ_HELP_SECTION = 1878;
constexpr UINT IDS_BJ_HELP_COLUMN_LIST = 1879;
constexpr UINT IDS_BJ_HELP_COLUMN = 1880;
constexpr UINT IDS_BJ_HELP_LOAD_CASE_LIST = 1881;
constexpr UINT IDS_BJ_HELP_LOAD_CASE = 1882;
constexpr UINT IDS_BJ_HELP_COMBINATION_LIST = 1883;
constexpr UINT IDS_BJ_HELP_COMBINATION = 1884;
constexpr UINT IDS_BJ_HELP_SPAN_FORCES = 1885;
constexpr UINT IDS_BJ_HELP_SPAN_SECTIONS = 1886;
constexpr UINT IDS_BJ_HELP_DISPLACEMENTS = 1887;
constexpr UINT IDS_BJ_HELP_SUPPORT_FORCES = 1888;

// The help contexts of the views in the program's help file.
constexpr UINT HID_BJ_MATERIAL = 0x20004;
constexpr UINT HID_BJ_MAIN_GEOMETRY = 0x20005;
constexpr UINT HID_BJ_COLUMN = 0x20007;
constexpr UINT HID_BJ_LOAD_CASE = 0x2000A;
constexpr UINT HID_BJ_COMBINATION = 0x2000C;
constexpr UINT HID_BJ_DISPLACEMENTS = 0x2000F;
constexpr UINT HID_BJ_SUPPORT_FORCES = 0x20010;
constexpr UINT HID_BJ_SPAN_FORCES = 0x20011;
constexpr UINT HID_BJ_SPAN_SECTIONS = 0x20012;
constexpr UINT HID_BJ_SECTION = 0x20014;
constexpr UINT HID_BJ_SECTION_LIST = 0x20015;
constexpr UINT HID_BJ_COLUMN_LIST = 0x20016;
constexpr UINT HID_BJ_LOAD_CASE_LIST = 0x20017;
constexpr UINT HID_BJ_COMBINATION_LIST = 0x20018;

// The material.
constexpr int IDC_BJ_MATERIAL_E = 1008;
constexpr int IDC_BJ_MATERIAL_RHO = 1004;

// The grids.
constexpr int IDC_BJ_SUPPORT_GRID = 2000;
constexpr int IDC_BJ_SPAN_GRID = 2001;
constexpr int IDC_BJ_TERM_GRID = 2002;
constexpr int IDC_BJ_DISPLACEMENT_GRID = 2003;
constexpr int IDC_BJ_SUPPORT_FORCE_GRID = 2004;
constexpr int IDC_BJ_SPAN_FORCE_GRID = 2005;
constexpr int IDC_BJ_SECTION_FORCE_GRID = 2006;
constexpr int IDC_BJ_LOAD_GRID = 2012;

// One load case, one combination, and the buttons of their lists.
constexpr int IDC_BJ_LOAD_CASE_NAME = 1108;
constexpr int IDC_BJ_COMBINATION_NAME = 1160;
constexpr int IDC_BJ_COMBINATION_KIND = 1164;
constexpr int IDC_BJ_SELF_WEIGHT = 1145;
constexpr int IDC_BJ_GENERATE = 1970;

// One section geometry.
constexpr int IDC_BJ_SECTION_NAME = 1871;
constexpr int IDC_BJ_SECTION_INERTIA = 1088;
constexpr int IDC_BJ_SECTION_AREA = 1092;
constexpr int IDC_BJ_SECTION_STANDARD = 1772;

// One column geometry: its fields, and the labels and units shown with the
// dimensions of its type.
constexpr int IDC_BJ_COLUMN_NAME = 1870;
constexpr int IDC_BJ_COLUMN_KIND = 1698;
constexpr int IDC_BJ_COLUMN_LENGTH = 1706;
constexpr int IDC_BJ_COLUMN_INERTIA = 1088;
constexpr int IDC_BJ_COLUMN_FIXITY = 1710;
constexpr int IDC_BJ_COLUMN_E = 1714;
constexpr int IDC_BJ_COLUMN_DEPTH = 1718;
constexpr int IDC_BJ_COLUMN_WIDTH = 1722;
constexpr int IDC_BJ_COLUMN_OUTER = 1730;
constexpr int IDC_BJ_COLUMN_INNER = 1734;
constexpr int IDC_BJ_COLUMN_DEPTH_LABEL = 2008;
constexpr int IDC_BJ_COLUMN_DEPTH_UNIT = 2009;
constexpr int IDC_BJ_COLUMN_WIDTH_LABEL = 2010;
constexpr int IDC_BJ_COLUMN_WIDTH_UNIT = 2011;
constexpr int IDC_BJ_COLUMN_INNER_LABEL = 2014;
constexpr int IDC_BJ_COLUMN_OUTER_LABEL = 2015;

// The result tables: the title, and one span's number and length.
constexpr int IDC_BJ_RESULT_TITLE = 1141;
constexpr int IDC_BJ_SPAN_NUMBER = 1032;
constexpr int IDC_BJ_SPAN_LENGTH = 1036;

// Texts.
constexpr UINT IDS_BJ_CALCULATE_SELF_WEIGHT = 1872; // "Beregne egenvekt"
constexpr UINT IDS_BJ_DELETE_SELF_WEIGHT = 1873;    // "Slett egenvekt"
constexpr UINT IDS_BJ_SELF_WEIGHT_FAILED = 40800;   // why no self-weight case could be made
constexpr UINT IDS_BJ_ULS_EXTREMES = 1310;          // "Ekstremverdier fra alle bruddkombinasjoner"
constexpr UINT IDS_BJ_SLS_EXTREMES = 1314;          // "Ekstremverdier fra alle brukskombinasjoner"

// The header row heights of the grids (points).
constexpr double BJ_HEADER_HEIGHT = 12.5;
constexpr double BJ_SPAN_HEADER_HEIGHT = 18.75;
constexpr double BJ_TERM_HEADER_HEIGHT = 21.0;
