// The concrete beam design program started as its main starts it, with its
// own application and main frame.
#pragma once

#include "programs/qvbeam/shell/CMainFrame.h"
#include "programs/qvbeam/shell/CQvBeamApp.h"
#include "programs/qvbeam/ui/tests/BeamWorkspaceTest.h"

using BeamProgram = BeamWorkspaceTest<CQvBeamApp, CMainFrame>;
