// A window that shows one title: what a program shows before it has more.
#pragma once

#include "platform/base/WinTypes.h"

// Runs a window with the title, and the icon resource of that id, until the
// user closes it; answers the exit code. The program's desktop entry (with
// its icon) is written first, so that the desktop can start it.
int RunTitleWindow(int argc, char** argv, LPCTSTR title, UINT iconId = 0);
