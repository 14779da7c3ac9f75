// The framework's own commands, on the menus of every framework program.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT ID_QV_DOCUMENT_INFO = 26000;  // "Doku&mentinformasjon..."
constexpr UINT ID_QV_PRINT_CONTENTS = 26001; // "&Innhold utskrift..."
constexpr UINT ID_QV_COMPANY_DATA = 26005;   // "&Firmaopplysninger"
constexpr UINT ID_QV_COLORS = 26074;         // "&Farger..."
constexpr UINT ID_QV_CALCULATE = 26080;      // "B&eregning..."
constexpr UINT ID_QV_DELETE_LINE = 26016;    // delete the selected lines of a table
constexpr UINT ID_QV_INSERT_LINE = 26017;    // insert a line into a table
constexpr UINT ID_QV_EDIT_LIMITS = 26018;    // change the limits of the focused field
constexpr UINT ID_QV_HELP_PANE = 26020;      // "&Hjelpevindu"
// The navigation bar of list and item views.
constexpr UINT ID_QV_NAV_PREVIOUS = 26040;   // "Forrige"
constexpr UINT ID_QV_NAV_OVERVIEW = 26041;   // "Oversikt"
constexpr UINT ID_QV_NAV_NEW = 26042;        // "Ny"
constexpr UINT ID_QV_NAV_EDIT = 26043;       // "Editere"
constexpr UINT ID_QV_NAV_DELETE = 26044;     // "Slette"
constexpr UINT ID_QV_NAV_NEXT = 26045;       // "Neste"
// Keys sent to the project tree from a record pane.
constexpr UINT ID_QV_TREE_PAGE_UP = 26032;
constexpr UINT ID_QV_TREE_DOWN = 26039;
// The help menu.
constexpr UINT ID_QV_HELP_SEARCH = 26048;    // "&Søk etter hjelp om..."
constexpr UINT ID_QV_HELP_USING = 26050;     // how the program is used
constexpr UINT ID_QV_HELP_SUITE = 26051;     // "&V-KALO"
