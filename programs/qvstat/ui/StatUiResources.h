// The ids of the statics program's resources that its document and windows
// use: the project tree's pictures and context menu and the print-contents
// dialog's check boxes (the shell registers them), and the data version
// from which a file keeps its results.
#pragma once

#include "platform/base/WinTypes.h"

// Files older than this keep no calculated results.
constexpr int QST_FIRST_VERSION_WITH_RESULTS = 611;

// The tree's pictures and context menu, the print contents' check boxes.
constexpr UINT IDR_TREE_MENU = 172;        // "Tremenu"
constexpr UINT IDB_TREE_IMAGES = 171;      // 16 x 16, mask colour 0x808000
constexpr UINT IDB_CHECK_IMAGES = 174;     // the print-contents tree's check boxes
constexpr COLORREF QST_IMAGE_MASK = 0x808000;
constexpr int QST_IMAGE_SIZE = 16;
constexpr int QST_IMAGE_GROWTH = 4;
