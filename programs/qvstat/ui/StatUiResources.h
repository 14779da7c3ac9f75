// The ids of the statics program's resources that its document and windows
// use: the program's module and version, the project tree's pictures and
// context menu and the print-contents dialog's check boxes, the data
// version from which a file keeps its results, and the ids of the
// program's texts (StatStringTables.h registers them).
#pragma once

#include "platform/base/WinTypes.h"

// Registers the tree's context menu, the tree's pictures and the print
// contents' check boxes, with the statics' windows' resources (once; later
// calls do nothing).
void RegisterQvStatUiResources();

// The program's module (documents ".qv2"), design code, flags and the
// version of its documents.
constexpr int QST_MODULE_ID = 2;
constexpr int QST_NORM_ID = 1;
constexpr int QST_APP_FLAGS = 4;
constexpr int QST_PROGRAM_VERSION = 622;

// Files older than this keep no calculated results.
constexpr int QST_FIRST_VERSION_WITH_RESULTS = 611;

// The tree's pictures and context menu, the print contents' check boxes.
constexpr UINT IDR_TREE_MENU = 172;        // "Tremenu"
constexpr UINT IDB_TREE_IMAGES = 171;      // 16 x 16, mask colour 0x808000
constexpr UINT IDB_CHECK_IMAGES = 174;     // the print-contents tree's check boxes
constexpr COLORREF QST_IMAGE_MASK = 0x808000;
constexpr int QST_IMAGE_SIZE = 16;
constexpr int QST_IMAGE_GROWTH = 4;

// The main frame's and the main template's resources.
constexpr UINT IDR_MAINFRAME = 2;    // menu without a document; the main frame, its icon and tool bar
constexpr UINT IDR_QVSTATTYPE = 3;   // the main template; menu with a document; the documents' icon

// Texts.
constexpr UINT IDS_QST_MAIN_TOOLBAR_TITLE = 1868;     // "Kontinuerlig bjelke"
constexpr UINT IDS_QST_GRAPHICS_TOOLBAR_TITLE = 1869; // "Grafiske inndata"
constexpr UINT IDS_QST_PROGRAM_NAME = 27008;
constexpr UINT IDS_QST_PROGRAM_VERSION = 27009;
constexpr UINT IDS_QST_DESCRIPTION = 27010;           // "Beregning av statikk for kontinuerlig bjelke"

// Commands of the class library that only this program's menus carry.
constexpr UINT ID_FILE_SEND_MAIL = 57612; // "Send som E&-mail..."
