// The resources of the concrete beam design program: its ids, texts,
// menus, keys, tool bars, the model dialog's template, the tree's context
// menu, pictures and icons.
#pragma once

#include "platform/base/WinTypes.h"

// Registers every string table the program loads, in order: the libraries'
// tables, then the program's own (the model's, the views', the shell's).
// The application calls it first thing at start-up; it is the only place
// of the program that registers string tables.
void RegisterBeamStringTables();

// Registers the menus, keys, tool bars, templates, pictures and icons
// (once, after the resources of the views and of the statics they stand
// on).
void RegisterBeamShellResources();

// The program's module (documents ".qv3"), design code, flags and the
// version of its documents.
constexpr int QVB_MODULE_ID = 3;
constexpr int QVB_NORM_ID = 1;
constexpr int QVB_APP_FLAGS = 4;
constexpr int QVB_PROGRAM_VERSION = 622;
// Files up to this data version keep no minimum-reinforcement results.
constexpr int QVB_LAST_VERSION_WITHOUT_MINIMUM = 612;

// Menus, templates, tool bars, bitmaps and icons.
constexpr UINT IDR_QVB_MAINFRAME = 2;      // menu without a document; the main frame, its icon and tool bar
constexpr UINT IDR_QVB_DOCTYPE = 3;        // the main template; menu with a document; the documents' icon
constexpr UINT IDR_QVB_REINFORCEMENT = 54; // the reinforcement drawing's template
constexpr UINT IDR_QVB_SECTION_EDITOR = 58; // the arbitrary section's editor
constexpr UINT IDR_QVB_SUMMARY = 60;       // the summary graphic
constexpr UINT IDB_QVB_SPLASH = 71;
constexpr UINT IDB_QVB_TREE_IMAGES = 338;  // 16 x 16, mask colour 0x808000
constexpr UINT IDR_QVB_TREE_MENU = 339;    // "Tremenu"
constexpr UINT IDR_QVB_GRAPHICS_TOOLBAR = 340;
constexpr COLORREF QVB_IMAGE_MASK = 0x808000;
constexpr int QVB_IMAGE_SIZE = 16;
constexpr int QVB_IMAGE_GROWTH = 4;
constexpr int QVB_TREE_IMAGE_COUNT = 90;

// Bars of the main frame.
constexpr UINT IDW_QVB_MAIN_TOOLBAR = 59392;
constexpr UINT IDW_QVB_GRAPHICS_TOOLBAR = 59402;
constexpr UINT IDW_QVB_STATUS_BAR = 59393;
constexpr UINT IDW_QVB_HELP_PANE = 0xE820;
constexpr DWORD QVB_TOOLBAR_STYLE = 0x50002834;
constexpr DWORD QVB_STATUS_BAR_STYLE = 0x50008200;
constexpr int QVB_MAIN_TOOLBAR_SLOTS = 33;
constexpr int QVB_GRAPHICS_TOOLBAR_SLOTS = 24;
constexpr int QVB_HELP_PANE_WIDTH = 160;
constexpr DWORD QVB_MAIN_FRAME_STYLE = 0xCF8000;

// The model dialog "Beregningsmodell".
constexpr UINT IDD_QVB_MODEL = 231;
constexpr int IDC_QVB_MODEL_STATICS = 2154;
constexpr int IDC_QVB_MODEL_BEAM = 2155;
constexpr int IDC_QVB_MODEL_SLAB = 2156;
constexpr int IDC_QVB_MODEL_CONTENT = 23222;

// Texts.
constexpr UINT IDS_QVB_MAIN_TOOLBAR_TITLE = 1868;     // "Kontinuerlig bjelke"
constexpr UINT IDS_QVB_GRAPHICS_TOOLBAR_TITLE = 1869; // "Grafiske inndata"
constexpr UINT IDS_QVB_REINFORCEMENT = 3260;          // "Armering"
constexpr UINT IDS_QVB_STIRRUPS = 3262;
constexpr UINT IDS_QVB_BOTTOM_BARS = 3263;
constexpr UINT IDS_QVB_TOP_BARS = 3264;
constexpr UINT IDS_QVB_GENERAL_DATA = 3265;
constexpr UINT IDS_QVB_FLANGE_BARS = 3266;
constexpr UINT IDS_QVB_MINIMUM_BARS = 3401;
constexpr UINT IDS_QVB_MINIMUM_STIRRUPS = 3402;
constexpr UINT IDS_QVB_ALL_SECTIONS = 1220;
constexpr UINT IDS_QVB_CAPACITY_CHECK = 3540;          // "Kapasitetskontroll"
constexpr UINT IDS_QVB_REQUIRED = 3360;
constexpr UINT IDS_QVB_CAPACITY_SUMMARY = 3541;
constexpr UINT IDS_QVB_MOMENT_CHECK = 3640;
constexpr UINT IDS_QVB_SHEAR_CHECK = 3641;
constexpr UINT IDS_QVB_CRACK_CHECK = 3680;
constexpr UINT IDS_QVB_UNMET = 3500;
constexpr UINT IDS_QVB_FLANGE_WIDTHS = 3248;
constexpr UINT IDS_QVB_QUANTITIES = 3760;
constexpr UINT IDS_QVB_PROGRAM_NAME = 27008;
constexpr UINT IDS_QVB_PROGRAM_VERSION = 27009;
constexpr UINT IDS_QVB_DESCRIPTION = 27010;

// Commands of the application and the document.
constexpr UINT ID_QVB_MODEL_BEAM = 32785;     // "Zavuda&bjelke"
constexpr UINT ID_QVB_MODEL_SLAB = 32786;     // "Zavuda&dekke"
constexpr UINT ID_QVB_MODEL_DRAWINGS = 32787; // working drawings; no menu item
constexpr UINT ID_QVB_BENDING_SCHEDULE = 32798; // "Generer &Bøyeliste"
// Commands of the document window ("Data" and "Resultater").
constexpr UINT ID_QVB_GENERAL_DATA = 32807;
constexpr UINT ID_QVB_BOTTOM_BARS = 32808;
constexpr UINT ID_QVB_TOP_BARS = 32809;
constexpr UINT ID_QVB_STIRRUPS = 32810;
constexpr UINT ID_QVB_DRAWN_SECTIONS = 32813;
constexpr UINT ID_QVB_FLANGE_WIDTHS = 32816;
constexpr UINT ID_QVB_REQUIRED = 32817;
constexpr UINT ID_QVB_MINIMUM_MAIN = 32819;
constexpr UINT ID_QVB_MINIMUM_STIRRUPS = 32820;
constexpr UINT ID_QVB_UNMET = 32821;
constexpr UINT ID_QVB_SUMMARY_1 = 32822;
constexpr UINT ID_QVB_SUMMARY_2 = 32823;
constexpr UINT ID_QVB_MOMENT_CHECK = 32825;
constexpr UINT ID_QVB_SHEAR_CHECK = 32826;
constexpr UINT ID_QVB_CRACK_CHECK = 32827;
// The tree's command.
constexpr UINT ID_QVB_NEW_DRAWN_SECTION = 32899; // "Nytt a&rmeringssnitt"
// The tools of the graphic windows.
constexpr UINT ID_QVB_TOOL_BARS = 2096;         // "Legg inn hovedarmering"
constexpr UINT ID_QVB_TOOL_SECTION = 2097;      // "Plasser nytt snitt"
constexpr UINT ID_QVB_TOOL_AUTO = 2098;         // "Automatisk beregning"
constexpr UINT ID_QVB_TOOL_NEW_POINT = 2100;    // "Sett inn nytt hjørnepunkt"

// The command ids of a tool bar's slots (ID_SEPARATOR a gap) and their
// count.
const UINT* BeamToolBarSlots(UINT toolBarId, int& count);
