// Opening a help file. The desktop's viewer shows it; a missing file gives
// the message "Finner ikke hjelpefilen <path>." and a file the desktop
// cannot open "Failed to launch help.".
#pragma once

#include "platform/base/WinTypes.h"

// Answers whether the file was opened.
bool ShowHelpFile(LPCTSTR path);

// For tests: what opens the file (answers whether it could).
using HelpFileOpener = bool (*)(LPCTSTR path);
HelpFileOpener SetHelpFileOpener(HelpFileOpener opener);
