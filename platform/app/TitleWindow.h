// A window that shows one title: what a program shows before it has more.
#pragma once

#include "platform/base/WinTypes.h"

// Runs a window with the title until the user closes it; answers the exit code.
int RunTitleWindow(int argc, char** argv, LPCTSTR title);
