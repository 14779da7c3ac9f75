// Settings of the running program that drawing and printing use: the
// spool-store setting and the operating-system code of the application.
#pragma once

#include "platform/CString.h"

// The user setting [Oppsett] "Mellomfil": the storage mode of the print
// spool (0 when missing or not a number) and, for mode 2 only, a size
// (0..65535; 0 otherwise).
int GetIntermediateFileMode(int& size);

// The application's operating-system code: 2 Windows 95, 3 Windows 98, 0
// on Linux. Settable for the framework core and for tests.
int GetOperatingSystemCode();
void SetOperatingSystemCode(int code);
