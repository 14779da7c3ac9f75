// The resources of the geotechnics program's shell: its strings, menus,
// keys, dialogs, icons and the buttons of its tool bar.
#pragma once

#include "platform/base/WinTypes.h"

// Registers them (once), with the resources of the views below them.
void RegisterSoilShellResources();

// The tool bar "Geoteknikk": its 36 entries (ID_SEPARATOR for a gap), a
// drawn picture for each button.
constexpr int QVSOIL_TOOLBAR_ENTRIES = 36;
extern const UINT kSoilToolBarButtons[QVSOIL_TOOLBAR_ENTRIES];
