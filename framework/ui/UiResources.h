// The resources of the framework's user interface: its texts, the templates
// of its dialogs, and its classes that the model names by class name.
#pragma once

#include "platform/base/WinTypes.h"

// Registers them (once; later calls do nothing).
void RegisterFrameworkUiResources();

// The calculation progress dialog: the text beside which the state of the
// calculation shows.
constexpr UINT IDD_QV_CALC_DIALOG = 917;
constexpr UINT IDC_QV_CALC_TEXT = 23248;
