// The resources of the reinforcement window: its tools, the titles of its
// figures, the property dialogs of the bars, the stirrup zones and the
// reinforcement sections with their controls, and the tools' cursors.
#pragma once

#include "platform/base/WinTypes.h"
#include "programs/qvbeam/ui/SectionMarkResources.h"

// Registers the templates and cursors once (RegisterBeamUiResources does).
void RegisterArmGrafResources();
// Registers the texts (the program's list does).
void RegisterArmGrafTexts();

// The tools of the window (the selection tool is the statics' 2016).
constexpr UINT ID_QB_TOOL_BARS = 2096;    // "Legg inn hovedarmering"
constexpr UINT ID_QB_TOOL_SECTION = 2097; // "Plasser nytt snitt"
constexpr UINT ID_QB_TOOL_AUTO = 2098;    // "Automatisk beregning"

// The tool modes of the window.
constexpr int QB_TOOL_NONE = 0;
constexpr int QB_TOOL_EDIT = 1;
constexpr int QB_TOOL_BARS = 15;
constexpr int QB_TOOL_SECTION = 16;

// The figures' titles.
constexpr UINT IDS_QB_MAIN_BARS_TITLE = 3261; // "Hovedarmering"
// The label of the count or spacing of the bar dialog.
constexpr UINT IDS_QB_BAR_SPACING_LABEL = 3303; // "Senteravstand"
constexpr UINT IDS_QB_BAR_COUNT_LABEL = 3304;   // "Antall jern"
// The caption of a section drawing.
constexpr UINT IDS_QB_SECTION_CAPTION = IDS_QB_MARK_NAME; // "Snitt"

// Cursors of the tools.
constexpr UINT IDC_QB_BAR_TOOL = 69;
constexpr UINT IDC_QB_SECTION_TOOL = 366;

// "Hovedarmering egenskaper".
constexpr UINT IDD_QB_BAR_PROPERTIES = 330;
constexpr int IDC_QB_BAR_COUNT_LABEL = 2099;
constexpr int IDC_QB_BAR_DIAMETER = 3268;
constexpr int IDC_QB_BAR_COUNT = 3272;
constexpr int IDC_QB_BAR_COUNT_HELP = 3276;
constexpr int IDC_QB_BAR_DEPTH = 3280;
constexpr int IDC_QB_BAR_START = 3284;
constexpr int IDC_QB_BAR_LENGTH = 3292;
constexpr int IDC_QB_BAR_FACTOR_1 = 3296;
constexpr int IDC_QB_BAR_FACTOR_2 = 3300;

// "Bøylearmering egenskaper".
constexpr UINT IDD_QB_STIRRUP_PROPERTIES = 331;
constexpr int IDC_QB_ZONE_DIAMETER = 3320;
constexpr int IDC_QB_ZONE_LEGS = 3328;
constexpr int IDC_QB_ZONE_SPACING = 3332;
constexpr int IDC_QB_ZONE_COVER = 3336;
constexpr int IDC_QB_ZONE_START = 3340;
constexpr int IDC_QB_ZONE_END = 3344;

// The table of the reinforcement sections, whose rows select a marker.
constexpr int IDC_QB_DRAWN_SECTION_GRID = IDC_QB_MARK_GRID; // the sections' table

// "Armeringssnitt".
constexpr UINT IDD_QB_SECTION_PROPERTIES = 367;
constexpr int IDC_QB_SECTION_NAME_EDIT = 4452;
constexpr int IDC_QB_SECTION_SPAN = 1480;
constexpr int IDC_QB_SECTION_STATION = 4448;
constexpr int IDC_QB_SECTION_SPIN = 4449;
constexpr int IDC_QB_SECTION_DISTANCE = 1490;
constexpr int IDC_QB_SECTION_DRAWN = 4456;
constexpr int IDC_QB_SECTION_PREVIEW = 2146;
constexpr int IDC_QB_SECTION_MISSING = 2147;
