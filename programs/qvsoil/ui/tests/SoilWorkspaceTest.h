// The geotechnics program started in a test, with what its tests do with
// it: the main frame, the active document, its workspace and project tree,
// commands through the main window and their states, the tree's texts and
// pictures of windows. App is the application started, Frame its main
// frame: the program's own in the program's tests, small ones in the tests
// of its windows.
#pragma once

#include "framework/ui/C3WaySplitterFrame.h"
#include "framework/ui/CTreeCtrlEx.h"
#include "platform/testsupport/OpenDialog.h"
#include "platform/testsupport/ProgramTest.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/TreeItemPath.h"
#include "platform/testsupport/UpdateHandlerState.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/CMDIChildWnd.h"
#include "programs/qvsoil/ui/CGeot3WaySplitter.h"
#include "programs/qvsoil/ui/CGeotTreeControlView.h"
#include "programs/qvsoil/ui/CQvSoilDoc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Saves the window's picture under the name (in the test output) and tells
// whether every text of its children fits.
inline void WindowPicture(CWnd* window, const char* name)
{
    window->UpdateWindow();
    ProcessTestEvents();
    EXPECT_TRUE(SaveWindowPicture(window->m_hWnd, TestOutputFolder() + "/" + name + ".png"));
    for (CWnd* child = window->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        if (child->GetDlgCtrlID() == IDOK || child->GetDlgCtrlID() == IDCANCEL)
            continue;
        CString text;
        child->GetWindowText(text);
        if (!text.IsEmpty()) {
            EXPECT_TRUE(TestTextFits(child->m_hWnd)) << text.c_str();
        }
    }
}

template <class App, class Frame>
class SoilWorkspaceTest : public ProgramTest<App> {
protected:
    SoilWorkspaceTest() : ProgramTest<App>("qvsoil") { TestResponder().Reset(); }

    Frame* MainFrame() const { return this->m_app ? DynamicDowncast<Frame>(this->m_app->m_pMainWnd) : nullptr; }
    CQvSoilDoc* ActiveDocument() const
    {
        return this->m_app ? DynamicDowncast<CQvSoilDoc>(this->m_app->GetActiveDocument()) : nullptr;
    }
    CGeot3WaySplitter* ActiveWorkspace() const
    {
        return MainFrame() ? DynamicDowncast<CGeot3WaySplitter>(MainFrame()->MDIGetActive()) : nullptr;
    }
    CGeotTreeControlView* ActiveTree() const
    {
        CGeot3WaySplitter* workspace = ActiveWorkspace();
        return workspace ? dynamic_cast<CGeotTreeControlView*>(workspace->GetTreeView()) : nullptr;
    }
    // A command to the main frame, its effects processed.
    void Command(UINT id)
    {
        MainFrame()->SendMessage(WM_COMMAND, id);
        this->Process();
    }
    // Whether the main frame's command is enabled (and checked) now.
    bool IsEnabled(UINT id, int* checked = nullptr) const
    {
        const UpdateHandlerState state = UpdateHandlerStateOf(MainFrame(), id);
        if (checked)
            *checked = state.checked;
        return state.enabled;
    }
    // The texts of the tree's items, depth first, indented by two per level.
    std::vector<std::string> TreeTexts() const
    {
        CGeotTreeControlView* tree = ActiveTree();
        return tree ? IndentedTextsOf(tree->GetTreeCtrlEx().GetRootItem()) : std::vector<std::string>{};
    }
};
