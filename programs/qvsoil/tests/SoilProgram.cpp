/*
 * Runs the program inside the test process. Start builds the argument vector, creates and
 * initialises the application and pumps its messages; Command and the lookups then work on that
 * instance until Stop closes and releases it. The destructor calls Stop, so a test need not.
 * Before Start and after Stop the lookups give null, but Command needs a main frame.
 */
#include "SoilProgram.h"

#include "platform/app/AppMessageLoop.h"
#include "platform/app/CCmdUI.h"
#include "platform/base/Registry.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/CMDIChildWnd.h"
#include "programs/qvsoil/CGeot3WaySplitter.h"
#include "programs/qvsoil/CGeotTreeControlView.h"

SoilProgram::SoilProgram() : m_folder(MakeTestFolder())
{
    RegDeleteKey(HKEY_CURRENT_USER, "Software\\KLN");
    TestResponder().Reset();
}

SoilProgram::~SoilProgram()
{
    Stop();
    // Comes after Stop, since a key removed earlier could be written again while the program
    // closes.
    RegDeleteKey(HKEY_CURRENT_USER, "Software\\KLN");
}

bool SoilProgram::Start(std::vector<std::string> arguments)
{
    m_arguments = {"qvsoil"};
    m_arguments.insert(m_arguments.end(), arguments.begin(), arguments.end());
    // m_argv points into the strings of m_arguments, so it is filled only when that vector has its
    // final size; adding an argument later could leave the pointers dangling.
    m_argv.clear();
    for (std::string& argument : m_arguments)
        m_argv.push_back(argument.data());
    m_app = std::make_unique<CQvSoilApp>();
    m_app->SetCommandLine(static_cast<int>(m_argv.size()), m_argv.data());
    // InitInstance runs only if InitApplication succeeded. After a failure m_app stays set, so
    // Stop still has an application to end.
    const bool started = m_app->InitApplication() && m_app->InitInstance();
    m_app->RunIdle();
    Process();
    return started;
}

void SoilProgram::Stop()
{
    if (!m_app)
        return;
    if (m_app->m_pMainWnd) {
        // Gives one No for each open document, so that questions about unsaved changes do not hold
        // up the closing: three open documents give three answers, even if fewer of them ask.
        for (int i = 0; i < m_app->GetOpenDocumentCount(); ++i)
            TestResponder().Answer(IDNO);
        m_app->m_pMainWnd->SendMessage(WM_CLOSE);
    }
    m_app->ExitInstance();
    Process();
    // Released last, after the messages left by the closing have run. A second Stop then returns
    // at the null check.
    m_app.reset();
}

void SoilProgram::Process()
{
    // Several rounds, as handling one message may post another. Five is a fixed bound, not a wait
    // for an empty queue.
    for (int i = 0; i < 5; ++i)
        PumpOneRoundOfMessages();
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
    MainFrame()->SendMessage(WM_COMMAND, id);
    Process();
}

namespace {

// The state an update handler gives a command.
class ProbeCmdUI : public CCmdUI {
public:
    void Enable(BOOL on) override
    {
        enabled = on != FALSE;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int check) override { checked = check; }
    void SetRadio(BOOL on) override { checked = on ? 1 : 0; }

    // Stays false when no handler calls Enable, so such a command counts as disabled.
    bool enabled = false;
    // Stays -1 when no handler sets a mark, which tells that apart from 0, unchecked.
    int checked = -1;
};

// Lists a parent before its children with two spaces for each level: a root item has none, an item
// at depth 2 has four.
void Walk(CTreeItemRef item, int depth, std::vector<std::string>& texts)
{
    for (; !item.IsNull(); item = item.GetNextSibling()) {
        texts.push_back(std::string(static_cast<std::size_t>(depth) * 2, ' ') +
                        static_cast<LPCTSTR>(item.GetText()));
        Walk(item.GetChild(), depth + 1, texts);
    }
}

} // namespace

bool SoilProgram::IsEnabled(UINT id, int* checked) const
{
    ProbeCmdUI probe;
    probe.m_nID = id;
    // FALSE asks DoUpdate not to disable a command for want of a handler, so the probe keeps its
    // starting values then.
    probe.DoUpdate(MainFrame(), FALSE);
    if (checked)
        *checked = probe.checked;
    return probe.enabled;
}

std::vector<std::string> SoilProgram::TreeTexts() const
{
    std::vector<std::string> texts;
    CGeotTreeControlView* tree = ActiveTree();
    if (tree)
        Walk(tree->GetTreeCtrlEx().GetRootItem(), 0, texts);
    return texts;
}

void WindowPicture(CWnd* window, const char* name)
{
    window->UpdateWindow();
    // Lets pending events run after the repaint, before the window is captured.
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
