// The resources of the concrete beam design program: its ids, texts,
// menus, keys, tool bars, the tree's context menu, pictures and icons (the
// ids of the document and its windows are the views').
#pragma once

#include "platform/base/WinTypes.h"
#include "programs/qvbeam/ui/BeamDocumentResources.h"

// Registers every string table the program loads, in order: the libraries'
// tables, then the program's own (the model's, the views', the shell's).
// The application calls it first thing at start-up; it is the only place
// of the program that registers string tables.
void RegisterBeamStringTables();

// Registers the menus, keys, tool bars, templates, pictures and icons
// (once, after the resources of the views and of the statics they stand
// on).
void RegisterBeamShellResources();

// Menus, templates, tool bars, bitmaps and icons.
constexpr UINT IDR_QVB_MAINFRAME = 2;      // menu without a document; the main frame, its icon and tool bar
constexpr UINT IDR_QVB_DOCTYPE = 3;        // the main template; menu with a document; the documents' icon
constexpr UINT IDR_QVB_REINFORCEMENT = 54; // the reinforcement drawing's template
constexpr UINT IDR_QVB_SECTION_EDITOR = 58; // the arbitrary section's editor
constexpr UINT IDR_QVB_SUMMARY = 60;       // the summary graphic
constexpr UINT IDB_QVB_SPLASH = 71;
constexpr UINT IDR_QVB_GRAPHICS_TOOLBAR = 340;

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

// Texts.
constexpr UINT IDS_QVB_MAIN_TOOLBAR_TITLE = 1868;     // "Kontinuerlig bjelke"
constexpr UINT IDS_QVB_GRAPHICS_TOOLBAR_TITLE = 1869; // "Grafiske inndata"
constexpr UINT IDS_QVB_PROGRAM_NAME = 27008;
constexpr UINT IDS_QVB_PROGRAM_VERSION = 27009;
constexpr UINT IDS_QVB_DESCRIPTION = 27010;

// Commands of the application.
constexpr UINT ID_QVB_MODEL_BEAM = 32785;     // "Zavuda&bjelke"
constexpr UINT ID_QVB_MODEL_SLAB = 32786;     // "Zavuda&dekke"
constexpr UINT ID_QVB_MODEL_DRAWINGS = 32787; // working drawings; no menu item

// The command ids of a tool bar's slots (ID_SEPARATOR a gap) and their
// count.
const UINT* BeamToolBarSlots(UINT toolBarId, int& count);
