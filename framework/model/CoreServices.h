// What drawing and printing know of the running application: its
// operating-system code.
#pragma once

// The application's operating-system code: 2 Windows 95, 3 Windows 98, 0
// on Linux. Settable for the framework core and for tests.
int GetOperatingSystemCode();
void SetOperatingSystemCode(int code);
