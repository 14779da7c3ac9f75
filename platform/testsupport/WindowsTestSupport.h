// What test programs of windows share besides the rest of the test support:
// the responder of the file dialogs and pictures of windows.
#pragma once

#include "platform/base/WinHandles.h"
#include "platform/dialog/CFileDialog.h"
#include "platform/testsupport/TestSupport.h"

// The responder installed for the file dialogs; reset for each test.
CFileDialogResponder& TestFileDialogs();

// Saves what a window shows, with its frame's bars, as a PNG picture;
// answers whether it was saved.
bool SaveWindowPicture(HWND window, LPCTSTR path);
