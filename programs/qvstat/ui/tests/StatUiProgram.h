// A small statics program for the tests of its document and windows: the
// statics application of the program's module with its document and
// project tree, and a main frame of the beam programs whose tool bars hold
// a few buttons of their own, so that no resource of the shell is needed.
#pragma once

#include "programs/qvstat/ui/tests/QvStatWorkspaceTest.h"
#include "statics/ui/CBjelkeApp.h"
#include "statics/ui/CBjelkeProgramFrame.h"

class CQvStatUiFrame : public CBjelkeProgramFrame {
    DECLARE_DYNAMIC(CQvStatUiFrame)
public:
    CQvStatUiFrame();

protected:
    BOOL CreateToolBar(CToolBar& bar, UINT id, UINT resource, UINT titleId) override;
};

class CQvStatUiApp : public CBjelkeApp {
public:
    // The program's texts, its windows' resources and two menus of its own.
    CQvStatUiApp();

    UINT GetMainTemplateId() const override;
    CRuntimeClass* GetDocumentClass() const override;
    CRuntimeClass* GetViewClass() const override;
    BOOL CreateMainFrame() override;
};

using QvStatProgram = QvStatWorkspaceTest<CQvStatUiApp, CQvStatUiFrame>;
