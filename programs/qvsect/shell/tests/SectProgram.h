// The section program as its main starts it, for the tests of its shell
// (SectWorkspaceTest.h): its own application, whose Modell commands make
// new documents of a kind.
#pragma once

#include "programs/qvsect/shell/CQvSectApp.h"
#include "programs/qvsect/ui/tests/SectWorkspaceTest.h"

class SectProgram : public SectWorkspaceTest<CQvSectApp> {
protected:
    // A new document of the kind through its Modell command.
    CQvSectDoc* NewDocument(int kind)
    {
        Command(CQvSectApp::ModelCommandOf(kind));
        return ActiveDocument();
    }
};
