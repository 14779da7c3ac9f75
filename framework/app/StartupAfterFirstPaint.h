// The part of a program's start that its first picture does not need, left
// until the main window is on the screen: the user sees the window sooner,
// and the program is ready a moment later, as it was.
#pragma once

#include <functional>

// Does the work once the application's main window has painted for the
// first time, from the event loop; at once when there is no main window.
// Work left when the window goes before it paints is not done.
void DoAfterMainWindowPainted(std::function<void()> work);

// The application's document types registered with the desktop
// (CWinApp::RegisterShellFileTypes) once the main window has painted.
void RegisterShellFileTypesAfterMainWindowPainted();
