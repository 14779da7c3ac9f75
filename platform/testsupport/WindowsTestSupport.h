// What test programs of windows share besides the rest of the test support:
// the responders of the file, print and font dialogs and pictures of
// windows.
#pragma once

#include "platform/base/WinHandles.h"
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

// Saves what a window shows, with its frame's bars, as a PNG picture;
// answers whether it was saved.
bool SaveWindowPicture(HWND window, LPCTSTR path);

// The user's keys as the screen gives them to the window's widget: a key
// (a virtual-key code) pressed and released with the modifiers asked, and
// a text typed character by character. They pass the application's and
// the dialogs' key handling as real keys do.
void PressTestKey(HWND window, UINT virtualKey, bool shift = false, bool control = false, bool alt = false);
void TypeTestText(HWND window, LPCTSTR text);
// A key held down: the press, presses - 1 repeats, then the release.
void HoldTestKey(HWND window, UINT virtualKey, int presses);
// Runs the work once the next modal loop runs (a modal dialog that is
// about to be shown), before the user could do anything in it.
void WhenModalLoopRuns(std::function<void()> work);
// Lets the events waiting on the screen happen.
void ProcessTestEvents();
