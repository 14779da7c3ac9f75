// A program started in a test as its main starts it: its application made,
// given the command line and initialised, and at the end its main window
// closed without saving and the application ended. Each program's test
// harness derives from ProgramTest<its application class> and adds what
// its tests do with its windows and documents.
#pragma once

#include "platform/app/CDocument.h"
#include "platform/app/CWinApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The messages waiting, and those they cause, processed: five rounds.
void PumpMessages();

class ProgramTestBase : public testing::Test {
protected:
    // A test folder of its own and none of the user's settings.
    explicit ProgramTestBase(const char* programName);
    ~ProgramTestBase() override;

    // The application started with the program's name and the arguments;
    // whether it initialised.
    bool StartApplication(CWinApp& app, const std::vector<std::string>& arguments);
    // The user closes the main window, saving nothing, and the application
    // ends.
    void StopApplication(CWinApp& app);
    // Once the application initialised, before its first idle time.
    virtual void OnStarted() {}
    // Closes the main window without saving: answers "No" to the question
    // for each open document.
    virtual void CloseUnsaved(CWinApp& app);
    // The messages waiting, and those they cause, processed.
    static void Process() { PumpMessages(); }
    // The path of a file in the test folder.
    CString TestFile(LPCTSTR name) const { return m_folder + "/" + name; }
    // The document saved in the test folder under the name, then closed;
    // the file's path.
    CString SaveAndClose(CDocument& document, LPCTSTR name)
    {
        const CString path = TestFile(name);
        EXPECT_TRUE(document.DoSave(path));
        document.OnCloseDocument();
        Process();
        return path;
    }

    CString m_folder;
    std::vector<std::string> m_arguments;
    std::vector<char*> m_argv;

private:
    const char* m_programName;
};

template <class App>
class ProgramTest : public ProgramTestBase {
protected:
    explicit ProgramTest(const char* programName) : ProgramTestBase(programName) {}
    // A harness that overrides CloseUnsaved stops the program in its own
    // destructor: here it would no longer be called.
    ~ProgramTest() override { Stop(); }

    // The program as its main starts it, with the arguments given; the
    // application may be of a class derived for the test.
    bool Start(std::vector<std::string> arguments = {}) { return StartApp(std::make_unique<App>(), arguments); }
    bool StartApp(std::unique_ptr<App> app, std::vector<std::string> arguments = {})
    {
        m_app = std::move(app);
        return StartApplication(*m_app, arguments);
    }
    // The user closes the main window (saving nothing), and the program ends.
    void Stop()
    {
        if (!m_app)
            return;
        StopApplication(*m_app);
        m_app.reset();
    }

    // The file opened as the user opens it; its document, or none.
    CDocument* OpenFile(const CString& path)
    {
        CDocument* document = m_app->OpenDocumentFile(path);
        Process();
        return document;
    }

    std::unique_ptr<App> m_app;
};
