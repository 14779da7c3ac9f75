// The punching program started as its main starts it, with its own
// application and main frame.
#pragma once

#include "programs/qvpunch/shell/CMainFrame.h"
#include "programs/qvpunch/shell/CQvPunchApp.h"
#include "programs/qvpunch/ui/tests/PunchWorkspaceTest.h"

using PunchProgram = PunchWorkspaceTest<CQvPunchApp, CMainFrame>;
