// The statics program started as its main starts it, with what its tests
// do with it (QvStatWorkspaceTest.h): its own application and main frame.
#pragma once

#include "programs/qvstat/shell/CMainFrame.h"
#include "programs/qvstat/shell/CQvStatApp.h"
#include "programs/qvstat/ui/tests/QvStatWorkspaceTest.h"

using QvStatProgram = QvStatWorkspaceTest<CQvStatApp, CMainFrame>;
