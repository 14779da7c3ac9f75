// The resources of the graphic windows: the templates of the graphics colour
// and option dialogs and of the point dialog, the cursors, and their classes
// that are made by name; and the ids of their texts (their table:
// FrameworkUiStrings.h).
#pragma once

#include "platform/base/WinTypes.h"

// Registers them (once; later calls do nothing).
void RegisterDrawUiResources();
// Registers the names of the colour slots of the beam programs' graphics
// (26, from IDS_QV_FIRST_COLOR_NAME on; again: no effect), at the start-up
// of a program whose colours they name: the other programs give those ids
// texts of their own.
void RegisterGraphicsColourNames();

// "Grafikk alternativer".
constexpr UINT IDD_QV_GRAPHICS_OPTIONS = 909;
constexpr int IDC_QV_SHOW_TOOLBAR = 23169;
constexpr int IDC_QV_SHOW_STATUSBAR = 23170;
constexpr int IDC_QV_SHOW_RULERS = 23171;
constexpr int IDC_QV_SHOW_CROSSHAIR = 23172;
constexpr int IDC_QV_SHOW_GRID = 23173;
constexpr int IDC_QV_SNAP_TO_GRID = 23174;
constexpr int IDC_QV_GRID_STEP = 23175;
constexpr int IDC_QV_ZOOM = 23176;

// "Grafikk farger".
constexpr UINT IDD_QV_GRAPHICS_COLOURS = 910;
constexpr int IDC_QV_COLOUR_LIST = 23184;
constexpr int IDC_QV_COLOUR_SAMPLE = 23185;
constexpr int IDC_QV_COLOUR_EDIT = 23186;

// "Koordinat egenskaper".
constexpr UINT IDD_QV_POINT = 916;
constexpr int IDC_QV_POINT_X = 23232;
constexpr int IDC_QV_POINT_Y = 23233;

// Texts.
constexpr UINT IDS_QV_CLICK_POINT_FIRST = 27424; // "Vennligst klikk på det punktet ..."
constexpr UINT IDS_QV_OPTIONS_ITEM = 27444;      // "Alternativer..."
constexpr UINT IDS_QV_COLOURS_ITEM = 27445;      // "Farger..."
constexpr UINT IDS_QV_INSERT_ITEM = 27440;       // "Sett inn"
constexpr UINT IDS_QV_DELETE_ITEM = 27442;       // "Slett markerte objekter"
constexpr UINT IDS_QV_PROPERTIES_ITEM = 27443;   // "Egenskaper..."
