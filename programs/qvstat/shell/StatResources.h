// The resources of the statics program: its ids, texts, menus, keys, tool
// bars, bitmaps and icons (the ids its document and windows use are the
// views').
#pragma once

#include "platform/base/WinTypes.h"
#include "programs/qvstat/ui/StatUiResources.h"

// Registers every string table the program loads, in order: the libraries'
// tables (the framework's and the statics'), then the program's own. The
// application calls it first thing at start-up; it is the only place of
// the program that registers string tables.
void RegisterQvStatStringTables();

// Registers the menus, keys, tool bars, bitmaps and icons (once; later
// calls do nothing).
void RegisterQvStatResources();

// The program's module (documents ".qv2"), design code, flags and the
// version of its documents.
constexpr int QST_MODULE_ID = 2;
constexpr int QST_NORM_ID = 1;
constexpr int QST_APP_FLAGS = 4;
constexpr int QST_PROGRAM_VERSION = 622;

// Menus, templates, tool bars, bitmaps and icons.
constexpr UINT IDR_MAINFRAME = 2;    // menu without a document; the main frame, its icon and tool bar
constexpr UINT IDR_QVSTATTYPE = 3;   // the main template; menu with a document; the documents' icon
constexpr UINT IDB_SPLASH = 4;
constexpr UINT IDR_GRAPHICS_TOOLBAR = 100; // the tools of the graphic beam and load editor

// Bars of the main frame.
constexpr UINT IDW_QST_MAIN_TOOLBAR = 0xE800;
constexpr UINT IDW_QST_GRAPHICS_TOOLBAR = 59402;
constexpr UINT IDW_QST_STATUS_BAR = 59393;
constexpr UINT IDW_QST_HELP_PANE = 0xE820;
constexpr DWORD QST_TOOLBAR_STYLE = 0x50002834;
constexpr DWORD QST_STATUS_BAR_STYLE = 0x50008200;
constexpr int QST_MAIN_TOOLBAR_SLOTS = 26;
constexpr int QST_GRAPHICS_TOOLBAR_SLOTS = 21;
// The main frame: an overlapped window with the document's name in its
// title.
constexpr DWORD QST_MAIN_FRAME_STYLE = 0xCF8000;

// Texts.
constexpr UINT IDS_QST_MAIN_TOOLBAR_TITLE = 1868;     // "Kontinuerlig bjelke"
constexpr UINT IDS_QST_GRAPHICS_TOOLBAR_TITLE = 1869; // "Grafiske inndata"
constexpr UINT IDS_QST_PROGRAM_NAME = 27008;
constexpr UINT IDS_QST_PROGRAM_VERSION = 27009;
constexpr UINT IDS_QST_DESCRIPTION = 27010;           // "Beregning av statikk for kontinuerlig bjelke"

// Commands of the class library that only this program's menus carry.
constexpr UINT ID_FILE_SEND_MAIL = 57612; // "Send som E&-mail..."

// The command ids of a tool bar's slots (0 a gap) and their count.
const UINT* QvStatToolBarSlots(UINT toolBarId, int& count);
