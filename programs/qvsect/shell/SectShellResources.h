// The resources of the section program's shell: its texts, menus,
// accelerators, tool bars with their images, the "Nytt dokument" dialog
// and the icons of the program and of its documents.
#pragma once

#include "platform/base/WinTypes.h"

// The main window (its menu, keys, tool bar and icon), the documents' type
// (menu, keys and icon of a document window), the corner editor's window.
constexpr UINT IDR_QS_MAINFRAME = 2;
constexpr UINT IDR_QS_SECTTYPE = 3;
constexpr UINT IDR_QS_GEOMETRY_WINDOW = 13;
// The tool bar "Geometri grafisk" and the splash picture.
constexpr UINT IDR_QS_GRAPHICS_TOOLBAR = 50;
constexpr UINT IDB_QS_SPLASH = 51;

// The windows of the main frame's bars.
constexpr UINT IDW_QS_MAIN_TOOLBAR = 0xE800;
constexpr UINT IDW_QS_GRAPHICS_TOOLBAR = 59402;
constexpr UINT IDW_QS_HELP_PANE = 0xE820;

// Texts.
constexpr UINT IDS_QS_REGISTRY_KEY = 1587;      // "KLN\VKALO\Zavuda\QVSECT_32"
constexpr UINT IDS_QS_MAIN_TOOLBAR_STATE = 1588; // "MainToolBar"
constexpr UINT IDS_QS_PROGRAM_NAME = 1661;
constexpr UINT IDS_QS_GRAPHICS_TOOLBAR = 1662;  // "Geometri grafisk"

// The buttons of the two tool bars (0 for a gap).
extern const UINT kSectMainToolBar[31];
extern const UINT kSectGraphicsToolBar[7];

// Registers every string table the program loads, in order: the libraries'
// tables, then the program's own (the model's, the views', the shell's).
// The application calls it first thing at start-up; it is the only place
// of the program that registers string tables.
void RegisterSectStringTables();

// Registers the menus, keys, tool bars, templates and icons (once).
void RegisterSectShellResources();
