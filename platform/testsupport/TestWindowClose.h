// The desktop closing a program's window, for tests of windows.
#pragma once

#include "platform/base/WinHandles.h"

// The desktop asks a top-level window to close (its close box on the
// desktop's title bar, or Alt+F4), as the window manager asks it: through
// the window's own window on the screen. The events that follow are run.
void CloseTestWindowFromDesktop(HWND window);
