/*
 * Drives the running qvsoil program from a test. Commands go to the main frame as WM_COMMAND
 * messages, and the queries walk from the application to its main window, the active MDI child and
 * that child's tree. The lookups give null when a link of that chain is absent, so a test can
 * check them before use. Command has no such check and needs a main frame.
 */
#include "SoilProgram.h"

#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/TreeItemPath.h"
#include "platform/testsupport/UpdateHandlerState.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/CMDIChildWnd.h"
#include "programs/qvsoil/ui/CGeot3WaySplitter.h"
#include "programs/qvsoil/ui/CGeotTreeControlView.h"

SoilProgram::SoilProgram() : ProgramTest("qvsoil")
{
    TestResponder().Reset();
}

CMainFrame* SoilProgram::MainFrame() const
{
    return m_app ? DynamicDowncast<CMainFrame>(m_app->m_pMainWnd) : nullptr;
}

CQvSoilDoc* SoilProgram::ActiveDocument() const
{
    return m_app ? DynamicDowncast<CQvSoilDoc>(m_app->GetActiveDocument()) : nullptr;
}

CGeot3WaySplitter* SoilProgram::ActiveWorkspace() const
{
    return MainFrame() ? DynamicDowncast<CGeot3WaySplitter>(MainFrame()->MDIGetActive()) : nullptr;
}

CGeotTreeControlView* SoilProgram::ActiveTree() const
{
    CGeot3WaySplitter* workspace = ActiveWorkspace();
    return workspace ? dynamic_cast<CGeotTreeControlView*>(workspace->GetTreeView()) : nullptr;
}

void SoilProgram::Command(UINT id)
{
    // SendMessage returns after the frame has handled the command; the Process call after it lets
    // posted messages run before the test looks at the result.
    MainFrame()->SendMessage(WM_COMMAND, id);
    Process();
}

bool SoilProgram::IsEnabled(UINT id, int* checked) const
{
    const UpdateHandlerState state = UpdateHandlerStateOf(MainFrame(), id);
    if (checked)
        *checked = state.checked;
    return state.enabled;
}

std::vector<std::string> SoilProgram::TreeTexts() const
{
    CGeotTreeControlView* tree = ActiveTree();
    return tree ? IndentedTextsOf(tree->GetTreeCtrlEx().GetRootItem()) : std::vector<std::string>{};
}

void WindowPicture(CWnd* window, const char* name)
{
    window->UpdateWindow();
    ProcessTestEvents();
    EXPECT_TRUE(SaveWindowPicture(window->m_hWnd, TestOutputFolder() + "/" + name + ".png"));
    // Goes through the direct children only, not their children. A child with no text has nothing
    // to measure.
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
