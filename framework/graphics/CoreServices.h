// Services of the framework core that drawing and printing use: rounding,
// temporary file names, the spool-store setting, the decimal separator of
// the country settings and the operating-system code of the application.
#pragma once

#include "platform/CString.h"

// The nearest integer, halves rounded upward (saturated at the int range;
// 0 for a value that is not a number).
int RoundNearest(double value);

// A new, unique file name in the system's temporary folder, beginning with
// "~qv" (the file is created empty, so the name stays unique).
CString MakeTempFileName();

// The user setting [Oppsett] "Mellomfil": the storage mode of the print
// spool (0 when missing or not a number) and, for mode 2 only, a size
// (0..65535; 0 otherwise).
int GetIntermediateFileMode(int& size);

// The decimal separator of the country settings (the framework core sets
// it from the regional settings; ',' until then).
char GetLocaleDecimalSeparator();
void SetLocaleDecimalSeparator(char separator);

// The application's operating-system code: 2 Windows 95, 3 Windows 98, 0
// on Linux. Settable for the framework core and for tests.
int GetOperatingSystemCode();
void SetOperatingSystemCode(int code);
