/*
 * Takes an application through the start and end of a program within a test, with the settings key
 * deleted before and after. StartApplication sets the command line, initialises, and lets idle
 * work and messages run; StopApplication closes the main window, if there is one, before
 * ExitInstance.
 */
#include "platform/testsupport/ProgramTest.h"

#include "platform/app/AppMessageLoop.h"
#include "platform/base/Registry.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/window/CWnd.h"
#include "platform/window/WinMessages.h"

void PumpMessages()
{
    for (int i = 0; i < 5; ++i)
        PumpOneRoundOfMessages();
}

ProgramTestBase::ProgramTestBase(const char* programName) : m_folder(MakeTestFolder()), m_programName(programName)
{
    RegDeleteKey(HKEY_CURRENT_USER, "Software\\KLN");
}

ProgramTestBase::~ProgramTestBase()
{
    RegDeleteKey(HKEY_CURRENT_USER, "Software\\KLN");
}

bool ProgramTestBase::StartApplication(CWinApp& app, const std::vector<std::string>& arguments)
{
    // The argv entries point into the strings of m_arguments, so that list is complete before any
    // pointer is taken and must not change while the application may read them.
    m_arguments = {m_programName};
    m_arguments.insert(m_arguments.end(), arguments.begin(), arguments.end());
    m_argv.clear();
    for (std::string& argument : m_arguments)
        m_argv.push_back(argument.data());
    app.SetCommandLine(static_cast<int>(m_argv.size()), m_argv.data());
    const bool started = app.InitApplication() && app.InitInstance();
    if (started)
        OnStarted();
    app.RunIdle();
    Process();
    return started;
}

void ProgramTestBase::StopApplication(CWinApp& app)
{
    if (app.m_pMainWnd)
        CloseUnsaved(app);
    app.ExitInstance();
    Process();
}

void ProgramTestBase::CloseUnsaved(CWinApp& app)
{
    // The answers are queued first because SendMessage returns only after the close, with its
    // questions, has been handled.
    for (int i = 0; i < app.GetOpenDocumentCount(); ++i)
        TestResponder().Answer(IDNO);
    app.m_pMainWnd->SendMessage(WM_CLOSE);
}
