// What every test program shares: the responder that answers message boxes,
// the recorder of program starts, and the folder for pictures that tests save to be looked at.
#pragma once

#include "platform/CFileDialog.h"
#include "platform/CString.h"
#include "platform/MessageBox.h"
#include "platform/ProgramStarter.h"

// The responder installed for the whole test program; each test starts with
// it reset.
CMessageBoxResponder& TestResponder();
// The responder installed for the file dialogs; reset for each test too.
CFileDialogResponder& TestFileDialogs();

// The recorder installed for program starts: no test starts a program
// through it; reset for each test too.
CProgramStartRecorder& TestProgramStarts();

// $XDG_CONFIG_HOME of the test program: a fresh temporary folder.
CString TestConfigFolder();

// A fresh temporary folder for one test's files (removed at exit).
CString MakeTestFolder();

// The folder where tests save pictures (created on demand).
CString TestOutputFolder();

// The whole contents of a file as bytes.
std::vector<unsigned char> ReadFileBytes(LPCTSTR path);
