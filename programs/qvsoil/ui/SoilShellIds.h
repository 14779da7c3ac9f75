// The resource and command ids of the geotechnics program: its
// application, document, dialogs, workspace frame, project tree and main
// frame.
#pragma once

#include "platform/base/WinTypes.h"

// The program.
constexpr int QVSOIL_MODULE_ID = 8;
constexpr int QVSOIL_VERSION = 622;
constexpr UINT IDR_QVSOIL_MAINFRAME = 2;   // main menu, icon, tool bar
constexpr UINT IDR_QVSOIL_TYPE = 3;        // the document template
constexpr UINT IDB_QVSOIL_SPLASH = 50;
constexpr UINT IDB_QVSOIL_TREE = 234;      // the tree's pictures
constexpr UINT IDR_QVSOIL_TREE_MENU = 235; // "Tremenu"

// Strings.
constexpr UINT IDS_QVSOIL_MODEL_BASE = 1136;      // + model: "Støttemur", "Rektangulært fundament", "Stripefundament"
constexpr UINT IDS_QVSOIL_MODEL_OTHER = 1139;     // "Geoteknikk"
constexpr UINT IDS_QVSOIL_REGISTRY_KEY = 3450;    // "KLN\VKALO\Zavuda\QVSOIL_32"
constexpr UINT IDS_QVSOIL_MAIN_TOOLBAR = 3451;    // "MainToolBar"
constexpr UINT IDS_QVSOIL_TOOLBAR_TITLE = 3455;   // "Geoteknikk"
constexpr UINT IDS_QVSOIL_FIRST_COLOR = 5056;     // the names of the 18 colours
constexpr UINT IDS_QVSOIL_ACTION_INSERT = 27440;  // "Sett inn"
constexpr UINT IDS_QVSOIL_ACTION_CUT = 27458;     // "Klipp ut"

// Dialogs.
constexpr UINT IDD_QVSOIL_MODEL = 189;
constexpr UINT IDD_QVSOIL_CALC = 187;
constexpr UINT IDD_QVSOIL_CALC_FOOTING = 231;

// The model dialog.
constexpr int IDC_MODEL_WALL = 2120;
constexpr int IDC_MODEL_FOOTING = 2121;
constexpr int IDC_MODEL_STRIP = 2122;
constexpr int IDC_MODEL_TITLE = 2123;

// The calculation dialogs.
constexpr int IDC_CALC_COMPUTE = 2218;
constexpr int IDC_CALC_CHECK = 2219;
constexpr int IDC_CALC_STATICS = 2220;
constexpr int IDC_CALC_STABILITY = 1864;
constexpr int IDC_CALC_BEARING = 1884;
constexpr int IDC_CALC_CAPACITY = 1872;
constexpr int IDC_CALC_CRACKS = 1888;
constexpr int IDC_CALC_COLUMN = 1876;
constexpr int IDC_CALC_PUNCHING = 1880;
constexpr int IDC_MARK_STABILITY = 2124;
constexpr int IDC_MARK_BEARING = 2227;
constexpr int IDC_MARK_CAPACITY = 2126;
constexpr int IDC_MARK_CAPACITY_FOOTING = 2187;
constexpr int IDC_MARK_CRACKS = 2128;
constexpr int IDC_MARK_COLUMN = 2127;
constexpr int IDC_MARK_PUNCHING = 2129;

// Commands of the application.
constexpr UINT ID_QVSOIL_MODEL_WALL = 32794;
constexpr UINT ID_QVSOIL_MODEL_FOOTING = 32795;
constexpr UINT ID_QVSOIL_MODEL_STRIP = 32796;

// Commands of the workspace ("&Data" and "R&esultater").
constexpr UINT ID_GT_MATERIAL = 32771;
constexpr UINT ID_GT_LOAD_CASES = 32776;
constexpr UINT ID_GT_GEOMETRY = 32797;
constexpr UINT ID_GT_GENERAL_BARS = 32798;
constexpr UINT ID_GT_EXTRA_BARS = 32800;
constexpr UINT ID_GT_COMBINATIONS = 32801;
constexpr UINT ID_GT_SOIL = 32802;
constexpr UINT ID_GT_MINIMUM = 32803;
constexpr UINT ID_GT_STABILITY = 32804;
constexpr UINT ID_GT_CAPACITY = 32805;
constexpr UINT ID_GT_PUNCHING = 32806;
constexpr UINT ID_GT_COLUMN = 32809;
constexpr UINT ID_GT_TENSION_ACROSS = 32821;
constexpr UINT ID_GT_TENSION_ALONG = 32822;
constexpr UINT ID_GT_BEARING = 32827;
constexpr UINT ID_GT_CRACKS = 32828;

// Commands of the tree.
constexpr UINT ID_GT_NEW_LOAD_CASE = 32811;
constexpr UINT ID_GT_NEW_COMBINATION = 32812;
constexpr UINT ID_GT_DELETE_ITEM = 32813;

// The main frame's bars.
constexpr UINT IDW_QVSOIL_TOOLBAR = 59392;
constexpr UINT IDW_QVSOIL_STATUSBAR = 59393;
constexpr UINT IDW_QVSOIL_HELP_PANE = 0xE820;
constexpr int QVSOIL_HELP_PANE_WIDTH = 160;
