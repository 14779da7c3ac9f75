// Work a window's first picture does not need: left until that picture is
// on the screen, so that a program's main window shows before its start is
// finished.
#pragma once

#include "platform/base/WinHandles.h"

#include <functional>

// Calls the work from the event loop once the top-level window of the
// window has painted for the first time, at the turn of the loop after that
// paint (at the next turn when it has painted already). Nothing is called
// when the window goes before then; false when there is no such window.
bool CallAfterFirstPaint(HWND window, std::function<void()> work);
