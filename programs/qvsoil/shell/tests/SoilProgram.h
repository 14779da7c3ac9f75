// The geotechnics program started as its main starts it, for the tests of
// its shell: the application, its main frame and the documents' windows.
#pragma once

#include "programs/qvsoil/shell/CMainFrame.h"
#include "programs/qvsoil/shell/CQvSoilApp.h"
#include "programs/qvsoil/ui/tests/SoilWorkspaceTest.h"

using SoilProgram = SoilWorkspaceTest<CQvSoilApp, CMainFrame>;
