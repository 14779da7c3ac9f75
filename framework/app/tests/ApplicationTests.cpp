// The application object of a framework program: module ids and the
// document strings made of them, the start-up steps (directories, user
// settings, the recent files that still exist), the program directory, the
// user's initials and the help file, opening documents, colours and idle
// time.
#include "framework/app/testprogram/FileProgram.h"

#include "framework/model/CQvDeletedRecords.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CAppUserFile.h"
#include "framework/model/CVkaloCfgFile.h"
#include "framework/model/QvProgram.h"
#include "platform/base/CFile.h"
#include "platform/app/CRecentFileList.h"
#include "platform/base/Registry.h"
#include "platform/base/StandardIds.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/CMDIFrameWnd.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

// The application of a program with a colour table.
class CColorApp : public CFileApp {
public:
    explicit CColorApp(int moduleId = 3) : CFileApp(moduleId) { m_nColorCount = 3; }
    COLORREF GetDefaultColor(int index) const override { return RGB(10 * (index + 1), 0, 0); }
};

class Application : public testing::Test {
protected:
    Application() : m_folder(MakeTestFolder())
    {
        RegDeleteKey(HKEY_CURRENT_USER, "Software\\KLN");
        for (const char* name : {"VKALODIR", "VKALOUSER"})
            unsetenv(name);
        m_app.SetRegistryKey("KLN\\VKALO\\Zavuda\\QVTEST_32");
        m_app.InitApplication();
    }
    ~Application() override
    {
        m_app.CloseAllDocuments(FALSE);
        if (m_app.m_pMainWnd)
            m_app.m_pMainWnd->DestroyWindow();
        RegDeleteKey(HKEY_CURRENT_USER, "Software\\KLN");
        for (const char* name : {"VKALODIR", "VKALOUSER"})
            unsetenv(name);
    }

    CString MakeFile(LPCTSTR name) const
    {
        const CString path = m_folder + "/" + name;
        std::ofstream(VkaloNativePath(path).c_str()) << "x";
        return path;
    }
    CString SaveDocument(LPCTSTR name)
    {
        CFileDoc* doc = m_app.NewDocument();
        const CString path = m_folder + "/" + name;
        EXPECT_TRUE(doc->DoSave(path));
        doc->OnCloseDocument();
        return path;
    }

    CString m_folder;
    CColorApp m_app;
};

// A main frame whose loading fails: in its creation, when it deletes itself
// with its window, or after its window was made, when it does not.
class CFailingFrame : public CMDIFrameWnd {
public:
    explicit CFailingFrame(bool inCreation) : m_inCreation(inCreation) { ++s_alive; }
    ~CFailingFrame() override { --s_alive; }
    BOOL LoadFrame(UINT id, DWORD style, CWnd* parent, CCreateContext* context) override
    {
        // Whether or not the window was made, a step after it fails.
        CMDIFrameWnd::LoadFrame(id, style, parent, context);
        return FALSE;
    }
    BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) override
    {
        return !m_inCreation && CMDIFrameWnd::OnCreateClient(cs, context);
    }

    static int s_alive;

private:
    bool m_inCreation;
};

int CFailingFrame::s_alive = 0;

class CFailingFrameApp : public CFileApp {
public:
    explicit CFailingFrameApp(bool inCreation) : m_inCreation(inCreation) {}
    BOOL CreateMainFrame() override { return LoadMainFrame(new CFailingFrame(m_inCreation), kMainFrame, 0); }
    void OnStarted() override { m_started = true; }

    bool m_started = false;

private:
    bool m_inCreation;
};

} // namespace

TEST(ApplicationStrings, ModuleIdsGiveTheExtensionFilterAndFileType)
{
    const struct {
        int moduleId;
        const char* extension;
        const char* filter;
        const char* key;
    } cases[] = {
        {3, ".qv3", "Dokument (*.qv3)", "VkaloModul3"},
        {8, ".qv8", "Dokument (*.qv8)", "VkaloModul8"},
        {12, ".qvc", "Dokument (*.qvc)", "VkaloModul12"},
        {35, ".qvz", "Dokument (*.qvz)", "VkaloModul35"},
        {36, ".qv", "Dokument (*.qv)", "VkaloModul36"},
    };
    for (const auto& c : cases) {
        CFileApp app(c.moduleId);
        CString text;
        app.GetModuleCode(text, true);
        EXPECT_EQ(text, c.extension) << c.moduleId;
        app.GetFileFilter(text, true);
        EXPECT_EQ(text, c.filter) << c.moduleId;
        app.GetModuleKey(text);
        EXPECT_EQ(text, c.key) << c.moduleId;
        // Every module's documents, as File Open lists them.
        app.GetFileFilter(text, false);
        EXPECT_EQ(text, "Dokument (*.qv?)");
        app.GetModuleCode(text, false);
        EXPECT_EQ(text, ".qv?");
    }
}

TEST_F(Application, FileOpenListsTheDocumentsOfEveryModule)
{
    CString filter;
    m_app.Template()->GetDocString(filter, CDocTemplate::filterName);
    EXPECT_EQ(filter, "Dokument (*.qv3)");
    TestFileDialogs().Answer(nullptr); // the user cancels
    m_app.OnCmdMsg(ID_FILE_OPEN, CN_COMMAND, nullptr, nullptr);
    ASSERT_EQ(TestFileDialogs().Shown().size(), 1u);
    ASSERT_FALSE(TestFileDialogs().Shown()[0].filters.empty());
    EXPECT_EQ(TestFileDialogs().Shown()[0].filters[0].name, "Dokument (*.qv?)");
    EXPECT_FALSE(m_app.IsOpenCommandRunning());
}

TEST_F(Application, StartUpFindsItsDirectoriesAndReadsTheUserSettings)
{
    CAppUserFile settings;
    settings.SetCancelMode(2);
    // The framework's part of the start-up.
    ASSERT_TRUE(m_app.CQvWinApp::InitInstance());
    EXPECT_EQ(m_app.GetStartDirectory(), VkaloCurrentFolder());
    EXPECT_FALSE(m_app.GetModuleDirectory().IsEmpty());
    EXPECT_EQ(CString(m_app.m_pszHelpFilePath).Left(m_app.GetModuleDirectory().GetLength() + 1),
              m_app.GetModuleDirectory() + "/");
    EXPECT_EQ(m_app.GetCancelMode(), 2);
    EXPECT_NE(m_app.GetClipboardFormat(), 0u);
    EXPECT_EQ(m_app.GetOutOfMemoryText(), "Insufficient memory to perform operation.");
    EXPECT_TRUE(TestResponder().Shown().empty());

    // Without the user's setting a calculation has a dialog without Cancel.
    settings.DeleteValue("Oppsett", "AvbrytBeregning");
    ASSERT_TRUE(m_app.ReadUserSettings());
    EXPECT_EQ(m_app.GetCancelMode(), 1);
}

TEST_F(Application, StartUpEndsWithoutTheProgramsFolder)
{
    CFileApp app;
    app.InitApplication();
    app.m_pszHelpFilePath = "qvbeam.hlp"; // no folder in it
    EXPECT_FALSE(app.InitInstance());
    ASSERT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_EQ(TestResponder().Shown()[0].text, "Finner ikke modul-katalogen.\nProgrammet avbrytes.");
    EXPECT_EQ(TestResponder().Shown()[0].type & MB_ICONMASK, MB_ICONERROR);
}

TEST_F(Application, AMainFrameThatFailsToLoadIsGoneAndEndsTheStart)
{
    for (const bool inCreation : {true, false}) {
        SCOPED_TRACE(inCreation);
        CFailingFrameApp app(inCreation);
        app.InitApplication();
        EXPECT_FALSE(app.InitInstance());
        EXPECT_EQ(app.m_pMainWnd, nullptr);
        EXPECT_EQ(CFailingFrame::s_alive, 0);
        EXPECT_FALSE(app.m_started);
        EXPECT_TRUE(TestResponder().Shown().empty());
    }
}

TEST_F(Application, RecentFilesThatAreGoneAreDroppedAndTheOthersMoveUp)
{
    CAppUserFile settings;
    settings.WriteRecentFile(0, m_folder + "/borte.qv3");
    settings.WriteRecentFile(1, MakeFile("andre.qv3"));
    settings.WriteRecentFile(2, MakeFile("tredje.qv3"));
    m_app.LoadStdProfileSettings(4);
    // The framework's part of the start-up.
    ASSERT_TRUE(m_app.CQvWinApp::InitInstance());
    const CRecentFileList& list = *m_app.m_pRecentFileList;
    EXPECT_EQ(list[0], m_folder + "/andre.qv3");
    EXPECT_EQ(list[1], m_folder + "/tredje.qv3");
    EXPECT_EQ(list[2], "");
    EXPECT_EQ(list[3], "");

    // At the end the list goes back where the suite keeps it.
    m_app.AddToRecentFileList(m_folder + "/ny.qv3");
    m_app.ExitInstance();
    EXPECT_EQ(settings.ReadRecentFile(0), m_folder + "/ny.qv3");
    EXPECT_EQ(settings.ReadRecentFile(1), m_folder + "/andre.qv3");
    EXPECT_EQ(settings.ReadRecentFile(2), m_folder + "/tredje.qv3");
    EXPECT_EQ(settings.ReadRecentFile(3), "");
}

TEST_F(Application, ProgramDirectoryUserAndHelpFileComeFromTheEnvironment)
{
    const struct {
        const char* directory;
        const char* user;
        const char* programDirectory;
        const char* initials;
    } cases[] = {
        {"/opt/vkalo", "ABCDEF", "/opt/vkalo\\", "ABC"},
        {"/opt/vkalo/", "AB", "/opt/vkalo/", "AB"},
        {"C:\\VKALO\\", "KLN", "C:\\VKALO\\", "KLN"},
    };
    for (const auto& c : cases) {
        setenv("VKALODIR", c.directory, 1);
        setenv("VKALOUSER", c.user, 1);
        m_app.InitHelpAndDirectories();
        EXPECT_EQ(m_app.GetProgramDirectory(), c.programDirectory);
        EXPECT_EQ(m_app.GetUserInitials(), c.initials);
        EXPECT_EQ(m_app.GetHelpFilePath(), CString(c.programDirectory) + "VKALO.HLP");
        EXPECT_EQ(CString(m_app.m_pszHelpFilePath), m_app.GetHelpFilePath());
    }
    // The suite's configuration comes before the environment.
    CVkaloCfgFile().SetUserName("Zorro");
    m_app.InitHelpAndDirectories();
    EXPECT_EQ(m_app.GetUserInitials(), "Zor");
}

TEST_F(Application, DocumentsOpenOnceAndWithoutTheirQuotes)
{
    const CString path = SaveDocument("bjelke.qv3");
    CDocument* opened = m_app.OpenDocumentFile("\"" + path + "\"");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetPathName(), path);
    EXPECT_EQ(m_app.OpenDocumentFile(path), opened);
    EXPECT_EQ(m_app.GetOpenDocumentCount(), 1);
    opened->OnCloseDocument();

    // A name that ends in a quote keeps it when it does not start with one.
    const CString quoted = SaveDocument("bjelke 12\".qv3\"");
    opened = m_app.OpenDocumentFile(quoted);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetPathName(), quoted);
    EXPECT_TRUE(TestResponder().Shown().empty());

    // A document of another module is offered to its program, not opened.
    opened->OnCloseDocument();
    CFileApp statics(2);
    statics.InitApplication();
    TestResponder().Answer(IDNO);
    EXPECT_EQ(statics.OpenDocumentFile(path), nullptr);
    ASSERT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_EQ(TestResponder().Shown()[0].text, "Denne filen er generert av QvBeam. Vil du starte denne modulen?");
    EXPECT_EQ(statics.GetOpenDocumentCount(), 0);
}

TEST_F(Application, ARecentFileThatCannotBeOpenedLeavesTheList)
{
    m_app.LoadStdProfileSettings(4);
    const CString kept = SaveDocument("beholdes.qv3");
    const CString gone = SaveDocument("borte.qv3");
    CFile::Remove(gone);
    // The list now reads: borte, beholdes.
    ASSERT_EQ((*m_app.m_pRecentFileList)[0], gone);
    m_app.OnCmdMsg(ID_FILE_MRU_FILE1, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ((*m_app.m_pRecentFileList)[0], kept);
    EXPECT_EQ(m_app.GetOpenDocumentCount(), 0);
    EXPECT_EQ(TestResponder().Shown().size(), 1u); // the file is reported missing

    // With no command line the program starts with the most recent file.
    CDocument* started = m_app.OpenStartDocument();
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(started->GetPathName(), kept);
}

TEST_F(Application, ColoursAreTheUsersElseTheDefaults)
{
    CAppUserFile().WriteColor(1, RGB(1, 2, 3));
    ASSERT_TRUE(m_app.InitInstance());
    ASSERT_EQ(m_app.GetColors().GetSize(), 3);
    EXPECT_EQ(m_app.GetTableColor(0), RGB(10, 0, 0));
    EXPECT_EQ(m_app.GetTableColor(1), RGB(1, 2, 3));
    EXPECT_EQ(m_app.GetTableColor(2), RGB(30, 0, 0));
    EXPECT_EQ(m_app.GetColor(7), RGB(10, 0, 0));
    // The model's drawings ask the running program for the same colours.
    EXPECT_EQ(QvDrawingColor(7), RGB(10, 0, 0));

    m_app.SetTableColor(2, RGB(9, 9, 9));
    m_app.SaveColors();
    EXPECT_EQ(CAppUserFile().ReadColor(2, 0), RGB(9, 9, 9));
}

TEST_F(Application, IdleTimeDeletesTheRecordsPutAside)
{
    CQvDeletedRecords::Instance().Add(new CFileSpan); // replaced without an undo item to hold it
    EXPECT_TRUE(m_app.OnIdle(0)); // the class library's idle work first
    EXPECT_EQ(CQvDeletedRecords::Instance().GetCount(), 1);
    EXPECT_FALSE(m_app.OnIdle(1));
    EXPECT_EQ(CQvDeletedRecords::Instance().GetCount(), 0);
}
