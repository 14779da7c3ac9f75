// A program of its own that runs without the user's settings or screen (a
// test program, a benchmark or a fuzz target): the settings, data and
// runtime folders of the desktop are fresh temporary folders, the time
// zone is fixed, message boxes are answered by a responder and no program
// is started.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/MessageBox.h"
#include "platform/base/ProgramStarter.h"

// Points the desktop's folders at fresh temporary folders, selects the
// offscreen screen and fixes the time zone.
void PrepareOffscreenEnvironment();

// A fresh temporary folder whose name starts as given.
CString MakeTemporaryFolder(const char* name = "vkalo-test");
// Removes the temporary folders made so far, with what they hold.
void RemoveTemporaryFolders();

// The responder that answers the program's message boxes and keeps their
// texts, and the recorder of program starts: what the program installs.
CMessageBoxResponder& OffscreenResponder();
CProgramStartRecorder& OffscreenProgramStarts();
