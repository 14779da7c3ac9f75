// The resources of the graphic windows of the beam statics: the ids of the
// captions of the result curves and of the texts of the editor's tools and
// status panes (their table: StaticsUiStrings.h), the tools' cursors, and the templates and controls of the section dialog and
// of the property pages of loads, spans and supports.
#pragma once

#include "platform/base/WinTypes.h"
#include "statics/ui/StaticsTableIds.h"

#include <span>

// Registers them (once; later calls do nothing).
void RegisterStaticsEditorResources();
// The editor's own texts (in the statics' block of ids, from 40810).
std::span<const StringTableEntry> StaticsEditorOwnStrings();

// The captions of the result curves.
constexpr UINT IDS_BJ_ULS_MOMENT_CURVES = 1840;    // "Moment fra bruddgrensekombinasjoner"
constexpr UINT IDS_BJ_ULS_SHEAR_CURVES = 1841;     // "Skjær fra bruddgrensekombinasjoner"
constexpr UINT IDS_BJ_SLS_DISPLACEMENT_CURVES = 1842; // "Forskyvning fra bruksgrensekombinasjoner"
constexpr UINT IDS_BJ_SLS_MOMENT_CURVES = 1843;    // "Moment fra bruksgrensekombinasjoner"
constexpr UINT IDS_BJ_SLS_SHEAR_CURVES = 1844;     // "Skjær fra bruksgrensekombinasjoner"
constexpr UINT IDS_BJ_MOMENT_CURVES = 1845;        // "Kurver for momenter"
constexpr UINT IDS_BJ_SHEAR_CURVES = 1846;         // "Kurver for skjærkrefter"
constexpr UINT IDS_BJ_DISPLACEMENT_CURVES = 1847;  // "Kurver for forskyvninger"

// The tools of the main-geometry window (commands and tool ids).
constexpr UINT ID_BJ_TOOL_SELECT = 2016;
constexpr UINT ID_BJ_TOOL_CANTILEVER = 2017;
constexpr UINT ID_BJ_TOOL_SIMPLE = 2018;
constexpr UINT ID_BJ_TOOL_FIXED = 2019;
constexpr UINT ID_BJ_TOOL_COLUMN_BELOW = 2020;
constexpr UINT ID_BJ_TOOL_COLUMN_ABOVE = 2021;
constexpr UINT ID_BJ_TOOL_COLUMN_BOTH = 2022;
constexpr UINT ID_BJ_TOOL_SECTION = 2023;
constexpr UINT ID_BJ_TOOL_POINT_LOAD = 2028;
constexpr UINT ID_BJ_TOOL_MOMENT_LOAD = 2029;
constexpr UINT ID_BJ_TOOL_UNIFORM_LOAD = 2030;
constexpr UINT ID_BJ_TOOL_TRAPEZOID_LOAD = 2031;

// The panes of the status bars: labels and values.
constexpr UINT ID_BJ_PANE_SPAN_LABEL = 5136;   // "Feltplassering:"
constexpr UINT ID_BJ_PANE_SPAN_X = 5137;
constexpr UINT ID_BJ_PANE_BEAM_LABEL = 5138;   // "Bjelkeplassering:"
constexpr UINT ID_BJ_PANE_BEAM_X = 5139;
constexpr UINT ID_BJ_PANE_EXTENT_LABEL = 5140; // "Utbredelse:"
constexpr UINT ID_BJ_PANE_EXTENT = 5141;

// The cursors of the tools: the support types 0, 1, 6, 3, 4, 5, the
// standard section, and the loads.
constexpr UINT IDC_BJ_CANTILEVER = 150;
constexpr UINT IDC_BJ_SIMPLE = 151;
constexpr UINT IDC_BJ_FIXED = 152;
constexpr UINT IDC_BJ_COLUMN_BELOW = 153;
constexpr UINT IDC_BJ_COLUMN_ABOVE = 154;
constexpr UINT IDC_BJ_COLUMN_BOTH = 155;
constexpr UINT IDC_BJ_POINT_LOAD = 161;
constexpr UINT IDC_BJ_MOMENT_LOAD = 162;
constexpr UINT IDC_BJ_UNIFORM_LOAD = 163;
constexpr UINT IDC_BJ_TRAPEZOID_LOAD = 164;
constexpr UINT IDC_BJ_STANDARD_SECTION = 165;

// "Snittkrefter": the section forces and displacements of one station.
constexpr UINT IDD_BJ_STATION = 219;
constexpr int IDC_BJ_STATION_SPAN = 1480;
constexpr int IDC_BJ_STATION_DISTANCE = 1490;
constexpr int IDC_BJ_STATION_MAX_MOMENT = 1498;
constexpr int IDC_BJ_STATION_MIN_MOMENT = 1506;
constexpr int IDC_BJ_STATION_MAX_SHEAR = 1510;
constexpr int IDC_BJ_STATION_MIN_SHEAR = 1518;
constexpr int IDC_BJ_STATION_MAX_DISPLACEMENT = 1264;
constexpr int IDC_BJ_STATION_MIN_DISPLACEMENT = 1268;

// "Last egenskaper".
constexpr UINT IDD_BJ_LOAD_PROPERTIES = 228;
constexpr int IDC_BJ_LOAD_TYPE = 1124;
constexpr int IDC_BJ_LOAD_SPAN = 1120;
constexpr int IDC_BJ_LOAD_X1 = 1132;
constexpr int IDC_BJ_LOAD_Q1 = 1136;
constexpr int IDC_BJ_LOAD_EXTENT = 1144;
constexpr int IDC_BJ_LOAD_Q2 = 1148;
constexpr UINT IDS_BJ_LOAD_TYPE_TEXT = 1127; // + load type 0 .. 3
constexpr UINT IDS_BJ_LOAD_SIZE_LABEL = 40810; // + load type 0 .. 3: the label of the intensity

// "Felt egenskaper".
constexpr UINT IDD_BJ_SPAN_PROPERTIES = 229;
// The length: IDC_BJ_SPAN_LENGTH (1036), as in the span's table.
constexpr int IDC_BJ_SPAN_AXIS_DISTANCE = 1084;
constexpr int IDC_BJ_SPAN_SECTION = 1694;

// "Opplegg egenskaper".
constexpr UINT IDD_BJ_SUPPORT_PROPERTIES = 230;
constexpr int IDC_BJ_SUPPORT_TYPE = 1040;
constexpr int IDC_BJ_SUPPORT_COLUMN_BELOW = 1096;
constexpr int IDC_BJ_SUPPORT_COLUMN_ABOVE = 1100;
constexpr int IDC_BJ_SUPPORT_WIDTH = 1056;
constexpr int IDC_BJ_SUPPORT_OFFSET = 1060;
