// The geotechnics program started as its main starts it, for the tests of
// its shell: the application, its main frame and the documents' windows.
#pragma once

#include "framework/ui/C3WaySplitterFrame.h"
#include "framework/ui/CTreeCtrlEx.h"
#include "platform/testsupport/OpenDialog.h"
#include "programs/qvsoil/shell/CMainFrame.h"
#include "programs/qvsoil/shell/CQvSoilApp.h"
#include "programs/qvsoil/ui/CQvSoilDoc.h"
#include "platform/testsupport/ProgramTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Saves the window's picture under the name (in the test output) and tells
// whether every text of its children fits.
void WindowPicture(CWnd* window, const char* name);

class CGeot3WaySplitter;
class CGeotTreeControlView;

class SoilProgram : public ProgramTest<CQvSoilApp> {
protected:
    SoilProgram();

    CMainFrame* MainFrame() const;
    CQvSoilDoc* ActiveDocument() const;
    CGeot3WaySplitter* ActiveWorkspace() const;
    CGeotTreeControlView* ActiveTree() const;
    // A command to the main frame, its effects processed.
    void Command(UINT id);
    // Whether the main frame's command is enabled (and checked) now.
    bool IsEnabled(UINT id, int* checked = nullptr) const;
    // The texts of the tree's items, depth first, indented by two per level.
    std::vector<std::string> TreeTexts() const;
};
