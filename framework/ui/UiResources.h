// The resources of the framework's user interface: its texts and the
// templates of its dialogs.
#pragma once

#include "platform/WinTypes.h"

// Registers them (once; later calls do nothing).
void RegisterFrameworkUiResources();

// The calculation progress dialog: the text beside which the state of the
// calculation shows.
constexpr UINT IDD_QV_CALC_DIALOG = 917;
constexpr UINT IDC_QV_CALC_TEXT = 23248;
