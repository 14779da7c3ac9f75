// The resources of the geotechnics program's application, main frame,
// document and dialogs: its texts, menus, keys, dialogs, icons and the
// buttons of its tool bar.
#pragma once

#include "platform/base/WinTypes.h"

// Registers them (once), with the resources of the views below them; the
// string tables are the start-up list's (SoilStringTables.h).
void RegisterSoilShellResources();
// Registers the shell's own texts: the program's start-up list calls it.
void RegisterSoilShellTexts();

// The tool bar "Geoteknikk": its 36 entries (ID_SEPARATOR for a gap), a
// drawn picture for each button.
constexpr int QVSOIL_TOOLBAR_ENTRIES = 36;
extern const UINT kSoilToolBarButtons[QVSOIL_TOOLBAR_ENTRIES];
