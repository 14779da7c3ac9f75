// The resources of the beam statics user interface that the statics
// programs share: the dialog templates, the tree's context menu and the ids
// of the commands, controls and texts (their tables: StaticsUiStrings.h);
// and the registration of what the
// statics model names by class name (views, windows, tree nodes) and asks
// through interfaces (the choice of a section kind).
#pragma once

#include "platform/base/WinTypes.h"

// Registers it all (once; later calls do nothing).
void RegisterStaticsUi();

// Texts.
constexpr UINT IDS_BJ_MODEL_NAME = 5073;       // + model kind: the name of a model
constexpr UINT IDS_BJ_FIRST_COLOR_NAME = 5088; // + colour slot: its name
constexpr UINT IDS_BJ_SPAN_NUMBER = 1248;      // "Feltnummer: %i"
// Each program's own registry key ("KLN\VKALO\Zavuda\...").
constexpr UINT IDS_BJ_REGISTRY_KEY = 1866;
constexpr UINT IDS_BJ_MAIN_TOOLBAR = 1867;     // "MainToolBar"
// The titles of the graphic templates.
constexpr UINT IDR_BJ_MAIN_GEOMETRY_GRAPHICS = 6;
constexpr UINT IDR_BJ_SECTION_FORCE_GRAPHICS = 19;

// The colour slots of the statics programs.
constexpr int BJ_COLOR_COUNT = 26;
constexpr int BJ_COLOR_GRID = 0;
constexpr int BJ_COLOR_HELP_LINES = 1;
constexpr int BJ_COLOR_DIMENSION_LINES = 2;
constexpr int BJ_COLOR_DIMENSION_TEXT = 3;
constexpr int BJ_COLOR_OUTLINE = 8;
constexpr int BJ_COLOR_SPAN = 9;
constexpr int BJ_COLOR_SUPPORT = 10;
constexpr int BJ_COLOR_POINT_LOAD = 11;
constexpr int BJ_COLOR_MOMENT_LOAD = 12;
constexpr int BJ_COLOR_UNIFORM_LOAD = 13;
constexpr int BJ_COLOR_TRAPEZOID_LOAD = 14;
constexpr int BJ_COLOR_EXCEEDANCE = 19;
constexpr int BJ_COLOR_GREATEST = 20;
constexpr int BJ_COLOR_SMALLEST = 21;
constexpr int BJ_COLOR_TEXT = 22;
constexpr int BJ_COLOR_MARKED_OBJECT = 23;
constexpr int BJ_COLOR_HELP_WINDOW = 24;
constexpr int BJ_COLOR_RESULT_FIELD = 25;
// The entry of the first registered clipboard format behind the colours.
constexpr int BJ_FIRST_FORMAT_ENTRY = 26;
constexpr int BJ_FORMAT_COUNT = 10;

// Commands of the application.
constexpr UINT ID_BJ_STATICS_MODULE = 32784; // "&Statikk"
// Commands of the project tree ("&Rediger" and the context menu).
constexpr UINT ID_BJ_NEW_SECTION = 32793;     // "Nytt &tverrsnitt"
constexpr UINT ID_BJ_NEW_COLUMN = 32794;      // "Ny &søyle"
constexpr UINT ID_BJ_NEW_LOAD_CASE = 32795;   // "&Nytt lasttilfelle"
constexpr UINT ID_BJ_NEW_COMBINATION = 32796; // "Ny &kombinasjon"
constexpr UINT ID_BJ_DELETE_GROUP = 32797;    // "&Slett datagruppe"
// Commands of the workspace ("Data" and "Resultater").
constexpr UINT ID_BJ_MATERIAL = 32800;         // "&Materialdata"
constexpr UINT ID_BJ_MAIN_GEOMETRY = 32801;    // "&Hovedgeometri"
constexpr UINT ID_BJ_SECTIONS = 32802;         // "&Tverrsnittsgeometri..."
constexpr UINT ID_BJ_COLUMNS = 32803;          // "&Søyledata..."
constexpr UINT ID_BJ_OPENINGS = 32804;         // no menu item
constexpr UINT ID_BJ_LOAD_CASES = 32805;       // "&Lasttilfeller"
constexpr UINT ID_BJ_COMBINATIONS = 32806;     // "Last&kombinasjoner"
constexpr UINT ID_BJ_SECTION_DIVISION = 32811; // "Snittinn&deling..."
constexpr UINT ID_BJ_SPAN_FORCES = 32824;      // "Sammendrag s&nittkrefter"
constexpr UINT ID_BJ_DISPLACEMENTS = 32828;    // "&Forskyvninger"
constexpr UINT ID_BJ_SUPPORT_FORCES = 32829;   // "&Oppleggskrefter"
constexpr UINT ID_BJ_MOMENT_SHEAR = 32830;     // "&Moment/skjær"
constexpr UINT ID_BJ_QUANTITIES = 32831;       // a command of the beam design program
// The tool commands and status panes of the main-geometry window.
constexpr UINT ID_BJ_FIRST_TOOL = 2016;
constexpr UINT ID_BJ_LAST_TOOL_A = 2023;
constexpr UINT ID_BJ_FIRST_TOOL_B = 2028;
constexpr UINT ID_BJ_LAST_TOOL = 2031;
constexpr UINT ID_BJ_FIRST_STATUS_PANE = 5136;
constexpr UINT ID_BJ_LAST_STATUS_PANE = 5141;

// The tree's context menu "Tremenu".
constexpr UINT IDR_BJ_TREE_MENU = 339;

// Dialogs and their controls.
constexpr UINT IDD_BJ_CALCULATIONS = 220; // "Beregninger"
constexpr int IDC_BJ_CALC_STATICS = 1664;
constexpr int IDC_BJ_CALC_DISPLACEMENTS = 1668;
constexpr int IDC_BJ_MARK_STATICS = 2158;
constexpr int IDC_BJ_MARK_DISPLACEMENTS = 2159;
constexpr UINT IDD_BJ_SECTION_DIVISION = 212; // "Snittinndeling"
constexpr int IDC_BJ_ALL_SECTIONS = 1220;
constexpr int IDC_BJ_EVERY_SECOND = 1224;
constexpr int IDC_BJ_EVERY_SECOND_EXTRA = 1230;
constexpr UINT IDD_BJ_SECTION_KIND = 227; // "Velg tverrsnittstype"
constexpr int IDC_BJ_KIND_SLAB = 2048;
constexpr int IDC_BJ_KIND_RECTANGLE = 2049;
constexpr int IDC_BJ_KIND_T_BEAM = 2050;
constexpr int IDC_BJ_KIND_ANY = 2051;
constexpr int IDC_BJ_KIND_GENERAL = 2052;
constexpr UINT IDD_BJ_GENERATE_COMBINATIONS = 180; // "Generering kombinasjoner"
constexpr UINT IDD_BJ_PRINT_CONTENTS = 221; // "Utskrift"
constexpr int IDC_BJ_PRINT_FULL = 1142;
constexpr int IDC_BJ_PRINT_SMALL = 1143;
constexpr int IDC_BJ_PRINT_NONE = 1144;
constexpr int IDC_BJ_PRINT_HUGE = 1145;
constexpr int IDC_BJ_PRINT_TREE = 1147;
constexpr int IDC_BJ_MAKE_ULS = 1971;
constexpr int IDC_BJ_MAKE_SLS = 1972;
constexpr int IDC_BJ_RELIABILITY_CLASS = 2568;
constexpr int IDC_BJ_RELIABILITY_SPIN = 2569;
constexpr int IDC_BJ_LOAD_CASE_GRID = 23235;
// The help texts and headers of the generation grid.
constexpr UINT IDS_BJ_LOAD_CASE_NAME_HELP = 1108;
constexpr UINT IDS_BJ_LOAD_CASE_NAME_HEADER = 1110;
constexpr UINT IDS_BJ_CATEGORY_HELP = 2548;
constexpr UINT IDS_BJ_CATEGORY_HEADER = 2550;
constexpr UINT IDS_BJ_DOMINANT_HELP = 2564;
constexpr UINT IDS_BJ_DOMINANT_HEADER = 2566;
