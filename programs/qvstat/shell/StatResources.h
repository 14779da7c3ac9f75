// The resources of the statics program: its ids, menus, keys, tool bars,
// bitmaps and icons (the ids its document, windows and texts use are the
// views').
#pragma once

#include "platform/base/WinTypes.h"
#include "programs/qvstat/ui/StatUiResources.h"

// Registers the menus, keys, tool bars, bitmaps and icons (once; later
// calls do nothing).
void RegisterQvStatResources();

// Menus, templates, tool bars, bitmaps and icons.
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

// The command ids of a tool bar's slots (0 a gap) and their count.
const UINT* QvStatToolBarSlots(UINT toolBarId, int& count);
