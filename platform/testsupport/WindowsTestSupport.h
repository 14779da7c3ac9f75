// What test programs of windows share besides the rest of the test support:
// the responders of the file, print and font dialogs and pictures of
// windows.
#pragma once

#include "platform/base/WinHandles.h"
#include "platform/dialog/CColorDialog.h"
#include "platform/dialog/CFileDialog.h"
#include "platform/dialog/CFontDialog.h"
#include "platform/dialog/CPrintDialog.h"
#include "platform/testsupport/TestSupport.h"

#include <functional>

// The responders installed for the file, print and font dialogs; reset
// for each test.
CFileDialogResponder& TestFileDialogs();
CPrintDialogResponder& TestPrintDialogs();
CFontDialogResponder& TestFontDialogs();
// The responder installed for the colour dialogs; reset for each test.
CColorDialogResponder& TestColorDialogs();

// Saves what a window shows, with its frame's bars, as a PNG picture;
// answers whether it was saved.
bool SaveWindowPicture(HWND window, LPCTSTR path);

// The user's keys as the screen gives them to the window's widget: a key
// (a virtual-key code) pressed and released with the modifiers asked, and
// a text typed character by character. They pass the application's and
// the dialogs' key handling as real keys do.
void PressTestKey(HWND window, UINT virtualKey, bool shift = false, bool control = false, bool alt = false);
void TypeTestText(HWND window, LPCTSTR text);
// The user's mouse on a window's client area (client pixels), as the screen
// gives it to the window's widget: the left button pressed, moved with,
// released, double-clicked (the second press of a double click), and the
// mouse moved without a button. The button stays down from a press to its
// release, so moves between them drag.
enum class TestMouse { Press, Move, Release, DoubleClick };
void SendTestMouse(HWND window, TestMouse action, POINT point, bool shift = false, bool control = false);
// A press and a release at the point.
void ClickTestMouse(HWND window, POINT point, bool shift = false, bool control = false);
// A press at from, moves in the given number of steps, a release at to.
void DragTestMouse(HWND window, POINT from, POINT to, int steps = 4, bool shift = false, bool control = false);
// A double click: press, release, the double click, release.
void DoubleClickTestMouse(HWND window, POINT point, bool shift = false, bool control = false);
// Runs the work once the next modal loop runs (a modal dialog that is
// about to be shown), before the user could do anything in it.
void WhenModalLoopRuns(std::function<void()> work);
// Lets the events waiting on the screen happen.
void ProcessTestEvents();
