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
