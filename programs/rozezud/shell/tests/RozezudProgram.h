// rozezud started in a test as its main starts it, with its own application
// and main frame.
#pragma once

#include "programs/rozezud/shell/CMainFrame.h"
#include "programs/rozezud/shell/CRozezudApp.h"
#include "programs/rozezud/ui/tests/RozezudWindowsTest.h"

using RozezudProgram = RozezudWindowsTest<CRozezudApp, CMainFrame>;
