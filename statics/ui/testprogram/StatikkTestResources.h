// The resources of the statics test program: its texts, menus, keys and
// icons.
#pragma once

#include "platform/base/WinTypes.h"

// Registers every string table the program loads, the libraries' first and
// then its own: what the program does first at start-up.
void RegisterStatikkTestStringTables();
// Registers its menus, keys and icons, and the statics user interface's
// resources (once; later calls do nothing).
void RegisterStatikkTestResources();

// The module of the program's documents (the statics program's ".qv2").
constexpr int STATIKK_MODULE_ID = 2;

constexpr UINT IDR_MAINFRAME = 2;
constexpr UINT IDR_STATIKKTYPE = 3;
// The main tool bar.
constexpr UINT IDW_STATIKK_TOOLBAR = 0xE800;
constexpr UINT IDW_STATIKK_HELP_PANE = 0xE820;
