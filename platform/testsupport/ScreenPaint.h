// Waiting for a window's first picture on the screen, and a main window of
// the toolkit alone to compare a program's start with: what start-up
// benchmarks measure.
#pragma once

#include "platform/base/WinHandles.h"

// Lets the screen's events happen until the window (or a window inside it)
// has painted once, at most the milliseconds given; whether it painted.
bool WaitUntilPainted(HWND window, int milliseconds = 10000);

// A bare main window of the toolkit, with a menu bar of one menu, a tool bar
// of one button, a status bar and an empty client area, shown at the size
// given and kept until it has painted once, then closed; whether it
// painted.
bool ShowBareMainWindowUntilPainted(int width, int height);
