// What the programs share with the desktop: the clipboard with registered
// formats, registering document types, help, starting a sibling program,
// the application's message loop with its idle time, window placement.
#include "platform/base/CArchive.h"
#include "platform/app/CDocManager.h"
#include "platform/app/CDocument.h"
#include "platform/base/CFile.h"
#include "platform/base/CMemFile.h"
#include "platform/app/CMultiDocTemplate.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/COleDataSource.h"
#include "platform/app/CWinApp.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/window/CWnd.h"
#include "platform/base/Clipboard.h"
#include "platform/app/DesktopRegistration.h"
#include "platform/app/IconResource.h"
#include "platform/app/HelpFile.h"
#include "platform/base/MessageBox.h"
#include "platform/base/MessagePump.h"
#include "platform/app/ShellOpen.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/WindowsTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QThread>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

// Takes one value through the clipboard in a registered format and then one as plain text. The
// second half empties the clipboard first, so it also shows that the earlier format is gone.
TEST(Clipboard, RegisteredFormatsCountFromC000AndCarryArchiveBytes)
{
    const UINT first = RegisterClipboardFormat("CF_QV_DATAGROUP");
    const UINT second = RegisterClipboardFormat("VRKS DozeRovez GenArmering");
    EXPECT_GE(first, 0xC000u);
    // Ids are handed out in sequence, so this holds only while both names are new to the process
    // when the test begins.
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(RegisterClipboardFormat("cf_qv_datagroup"), first); // the same name, the same id
    char name[64] = {};
    GetClipboardFormatName(second, name, sizeof name);
    EXPECT_STREQ(name, "VRKS DozeRovez GenArmering");

    // Copy: an archive over a shared memory file, cached under the format.
    CSharedFile store;
    {
        CArchive archive(&store, CArchive::store);
        archive << CString("Søyle S2") << 7350.5;
        // Closing flushes the archive's buffer into the shared file. Detach below would otherwise
        // hand over a block that lacks the last bytes.
        archive.Close();
    }
    auto* source = new COleDataSource;
    // Detach takes the memory block out of the file, so the data lives on in the source when the
    // file object is destroyed.
    source->CacheGlobalData(static_cast<CLIPFORMAT>(first), store.Detach());
    source->SetClipboard();
    EXPECT_EQ(COleDataSource::GetClipboardOwner(), source);

    // Paste: the same bytes back through a memory file.
    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    EXPECT_TRUE(data.IsDataAvailable(static_cast<CLIPFORMAT>(first)));
    // The second name is registered but nothing was cached under it: a known format is not the
    // same as an available one.
    EXPECT_FALSE(data.IsDataAvailable(static_cast<CLIPFORMAT>(second)));
    std::unique_ptr<CFile> file(data.GetFileData(static_cast<CLIPFORMAT>(first)));
    ASSERT_TRUE(file);
    CArchive load(file.get(), CArchive::load);
    CString text;
    double value = 0;
    load >> text >> value;
    EXPECT_EQ(text, "Søyle S2");
    // Exact comparison is right here: 7350.5 has an exact binary form and its bytes pass through
    // unchanged.
    EXPECT_EQ(value, 7350.5);

    // Text crosses as Unicode and comes back as the same bytes.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    const char words[] = "Bøyeliste: ø12 c/c 150";
    // The size of the array counts the closing zero, which CF_TEXT needs and which the string
    // comparison at the end relies on.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof words);
    std::memcpy(GlobalLock(block), words, sizeof words);
    GlobalUnlock(block);
    // The clipboard owns the block from here on, as in Windows, so the test neither frees it nor
    // writes to it again.
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Bøyeliste: ø12 c/c 150"));
    EXPECT_FALSE(IsClipboardFormatAvailable(first));
    HGLOBAL back = GetClipboardData(CF_TEXT);
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(back)), words);
    GlobalUnlock(back);
}

namespace {

// A document without contents: registering a file type needs only a runtime class for the
// template, never a document.
class CEmptyDocument : public CDocument {
    DECLARE_DYNCREATE(CEmptyDocument)
};
IMPLEMENT_DYNCREATE(CEmptyDocument, CDocument)

const StringTableEntry kDocumentStrings[] = {
    {3, "\nqvdok\nQvdok\nDokument (*.qv3)\n.qv3\nVkaloModul3\nQvBeam \"Dokument\" & <bjelke>"},
};

} // namespace

TEST(Desktop, DocumentTypesAreRegisteredBelowTheUsersDataFolder)
{
    // The strings must be in place before the template with id 3 is made and stay until the types
    // are registered, since the extension, type id and type name come from them.
    CStringTableRegistry::Register(kDocumentStrings);
    CWinApp app("Betongbjelke");
    app.m_pszExeName = "qvbeam";
    app.AddDocTemplate(new CMultiDocTemplate(3, RUNTIME_CLASS(CEmptyDocument), nullptr, nullptr));
    app.RegisterShellFileTypes(TRUE);
    CStringTableRegistry::Unregister(kDocumentStrings);

    const std::filesystem::path data = DesktopDataFolder();
    // XDG_DATA_HOME must be set when the test runs, because a string cannot be made from a null
    // pointer.
    EXPECT_EQ(data.string(), std::string(std::getenv("XDG_DATA_HOME")));
    const std::string mime = FileText(data / "mime" / "packages" / "vkalo-vkalomodul3.xml");
    // The type id VkaloModul3 appears in lower case in the MIME type as well as in the name of the
    // package file.
    EXPECT_NE(mime.find("type=\"application/x-vkalomodul3\""), std::string::npos);
    EXPECT_NE(mime.find("<glob pattern=\"*.qv3\"/>"), std::string::npos);
    // The type name holds quotes, an ampersand and angle brackets on purpose: written unescaped,
    // they would break the XML.
    EXPECT_NE(mime.find("QvBeam &quot;Dokument&quot; &amp; &lt;bjelke&gt;"), std::string::npos);
    const std::string entry = FileText(data / "applications" / "vkalo-qvbeam.desktop");
    EXPECT_NE(entry.find("Name=Betongbjelke\n"), std::string::npos);
    EXPECT_NE(entry.find("MimeType=application/x-vkalomodul3;\n"), std::string::npos);
    EXPECT_NE(entry.find("Exec=\""), std::string::npos);
    // The quote closes before the field code. The desktop replaces %f with the file only when it
    // stands outside the quotes.
    EXPECT_NE(entry.find("\" %f\n"), std::string::npos);
}

namespace {

// Sets PATH for one test and puts it back afterwards.
class ScopedPath {
public:
    // The old value is copied into the member before the body changes PATH. The given folder comes
    // first, so its tools are found ahead of the system's tools of the same name.
    explicit ScopedPath(const std::string& first) : m_old(std::getenv("PATH") ? std::getenv("PATH") : "")
    {
        ::setenv("PATH", (first + ":" + m_old).c_str(), 1);
    }
    ~ScopedPath() { ::setenv("PATH", m_old.c_str(), 1); }
    // A copy would put PATH back a second time, when the copy is destroyed.
    ScopedPath(const ScopedPath&) = delete;
    ScopedPath& operator=(const ScopedPath&) = delete;

private:
    std::string m_old;
};

// The left, top, right and bottom of a square: from 4 to 44 gives the width and height of 40 that
// the SVG is checked for.
const float kIconSquare[] = {4, 4, 44, 44};
const IconShape kTestIcon[] = {{IconShape::Rectangle, RGB(30, 90, 160), CLR_INVALID, 0, kIconSquare, 4, 6}};

} // namespace

TEST(Desktop, IconsOfTheProgramAndItsDocumentsAndTheDesktopsCaches)
{
    // The desktop's tools, as stand-ins that note how they were run.
    const CString tools = MakeTestFolder();
    const std::string ran = VkaloSystemPath(tools + "/kjort.txt");
    for (const char* tool : {"update-mime-database", "update-desktop-database"}) {
        const std::string path = VkaloSystemPath(tools + "/" + tool);
        // The script prints its own name without the folder and then each argument on a line of
        // its own. It appends, so a tool run twice would show up twice.
        std::ofstream(path) << "#!/bin/sh\nprintf '%s\\n' \"${0##*/}\" \"$@\" >> '" << ran << "'\n";
        ::chmod(path.c_str(), 0755);
    }
    // Must come before the registration, which finds the tools through PATH, and stays in force
    // until the test ends.
    const ScopedPath path(VkaloSystemPath(tools));
    RegisterIconResource(900, kTestIcon);
    RegisterIconResource(901, kTestIcon);

    const DocumentType type{".qv3", "VkaloModul3", "QvBeam-dokument", 901};
    ASSERT_TRUE(RegisterDocumentTypes({type}, DesktopProgram{"qvbeam", "Betongbjelke", "/opt/vkalo/qvbeam", 900}));
    const std::filesystem::path data = DesktopDataFolder();
    const std::string programIcon = FileText(data / "icons" / "hicolor" / "scalable" / "apps" / "vkalo-qvbeam.svg");
    EXPECT_NE(programIcon.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
    // The colour is RGB(30, 90, 160) in hexadecimal: 30 is 1e, 90 is 5a and 160 is a0. The 6 that
    // ends the shape becomes the corner radius.
    EXPECT_NE(programIcon.find("<rect x=\"4\" y=\"4\" width=\"40\" height=\"40\" rx=\"6\" fill=\"#1e5aa0\""),
              std::string::npos);
    // Icons 900 and 901 were registered with the same shapes, so the program's picture and the
    // document type's must be the same text.
    EXPECT_EQ(FileText(data / "icons" / "hicolor" / "scalable" / "mimetypes" / "application-x-vkalomodul3.svg"),
              programIcon);
    const std::string mime = FileText(data / "mime" / "packages" / "vkalo-vkalomodul3.xml");
    EXPECT_NE(mime.find("<comment>QvBeam-dokument</comment>"), std::string::npos);
    EXPECT_NE(mime.find("<icon name=\"application-x-vkalomodul3\"/>"), std::string::npos);
    const std::string entry = FileText(data / "applications" / "vkalo-qvbeam.desktop");
    EXPECT_NE(entry.find("Icon=vkalo-qvbeam\n"), std::string::npos);
    EXPECT_NE(entry.find("Exec=\"/opt/vkalo/qvbeam\" %f\n"), std::string::npos);
    // Desktops use this line to tie an open window to its entry, and so to its icon.
    EXPECT_NE(entry.find("StartupWMClass=qvbeam\n"), std::string::npos);
    EXPECT_EQ(DesktopEntryName("QvBeam"), "vkalo-qvbeam");

    // The caches are refreshed once, each tool given its folder.
    EXPECT_EQ(FileText(ran), "update-mime-database\n" + (data / "mime").string() + "\nupdate-desktop-database\n-q\n" +
                                 (data / "applications").string() + "\n");
    // When nothing changed, nothing is run again.
    std::filesystem::remove(ran);
    // The arguments are the same as before, so the files already hold what would be written. The
    // record was removed first, and only a tool that runs can bring it back.
    ASSERT_TRUE(RegisterDocumentTypes({type}, DesktopProgram{"qvbeam", "Betongbjelke", "/opt/vkalo/qvbeam", 900}));
    EXPECT_FALSE(std::filesystem::exists(ran));

    // A look at the icons of the suite's own pictures.
    EXPECT_TRUE(SaveIconPicture(900, 64, TestOutputFolder() + "/icon-test.png"));
}

namespace {

// The opener is a plain function pointer and cannot capture anything, so the paths it is given are
// kept in this static list.
std::vector<CString>& Opened()
{
    static std::vector<CString> opened;
    return opened;
}

// Stands in for the real opener: it notes the path and answers that the file was opened, so no
// viewer starts.
bool RecordOpening(LPCTSTR path)
{
    Opened().emplace_back(path);
    return true;
}

} // namespace

TEST(Desktop, HelpOpensTheHelpFileOrSaysItCannotBeFound)
{
    // The list outlives a single test and may hold paths from an earlier run in the same process.
    Opened().clear();
    const HelpFileOpener previous = SetHelpFileOpener(&RecordOpening);
    CWinApp app("Hjelp");
    const CString folder = MakeTestFolder();
    const CString missing = folder + "/VKALO.HLP";
    app.m_pszHelpFilePath = missing;
    app.WinHelp(0, HELP_FINDER);
    ASSERT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_EQ(TestResponder().Shown()[0].text, "Finner ikke hjelpefilen " + missing + ".");
    EXPECT_TRUE(Opened().empty());

    // The stream is a temporary and closes at the end of the statement, so the file exists when
    // help is asked for again.
    std::ofstream(VkaloNativePath(missing).c_str()) << "hjelp";
    // The same path now leads to the opener instead of the message, which shows that the file is
    // looked for at each request.
    app.WinHelp(0x20004, HELP_CONTEXT);
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_EQ(Opened()[0], missing);
    SetHelpFileOpener(previous);
}

TEST(Desktop, ASiblingProgramStartsWithTheDocumentAsItsOneArgument)
{
    const CString sibling = SiblingProgramPath("../qvstat");
    EXPECT_EQ(VkaloFileName(sibling), "qvstat"); // a name only, never a path
    EXPECT_EQ(VkaloFolderOf(sibling), VkaloFolderOf(SiblingProgramPath("vkalo")));

    const CString folder = MakeTestFolder();
    const CString program = folder + "/skriv-argument";
    const CString result = folder + "/argument.txt";
    const CString done = folder + "/argument.ferdig";
    {
        // The script writes what it got, then a marker that it is done.
        std::ofstream script(VkaloSystemPath(program));
        // The marker is touched only after the result is written, so a reader that waits for it
        // cannot see half a result. The stream closes with the block, before the script is
        // started.
        script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << VkaloSystemPath(result) << "'\ntouch '"
               << VkaloSystemPath(done) << "'\n";
    }
    ::chmod(VkaloSystemPath(program).c_str(), 0700);
    // Spaces, a semicolon and a command substitution would split the name or run something if a
    // shell ever parsed it; the letters test the conversion to the system's encoding.
    const CString document = folder + "/bjelke med mellomrom; $(rm -rf x) æøå.qv3";
    ASSERT_TRUE(StartProgramWithDocument(program, document));
    // Up to 30 seconds: a loaded machine, or one running the sanitizers,
    // may take a while to start the script.
    for (int i = 0; i < 3000 && !VkaloFileExists(done); ++i)
        QThread::msleep(10);
    // The 1 is the number of arguments the script received: the whole path arrived as one, in the
    // system's encoding.
    EXPECT_EQ(FileText(VkaloSystemPath(result)), "1|" + VkaloSystemPath(document));
    // A program that does not exist must be reported by the call itself.
    EXPECT_FALSE(StartProgramWithDocument(folder + "/finnes-ikke", document));
}

namespace {

// Notes the count of each idle call and then lets the base class do its work, whose answer decides
// whether another call follows.
class CIdleApp : public CWinApp {
public:
    CIdleApp() : CWinApp("Tomgang") {}
    std::vector<LONG> m_counts;
    BOOL OnIdle(LONG lCount) override
    {
        m_counts.push_back(lCount);
        return CWinApp::OnIdle(lCount);
    }
};

} // namespace

TEST(Application, MessageLoopRunsIdleTimeAndEndsWithTheMainWindow)
{
    CIdleApp app;
    auto* main = new CWnd;
    ASSERT_TRUE(main->CreateEx(0, nullptr, "Hovedvindu", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 100),
                               nullptr, 0));
    app.m_pMainWnd = main;
    // Queued before Run, which does not return until the loop ends. After 50 ms the window is
    // destroyed from inside the loop, and that must end it.
    QTimer::singleShot(50, [main]() { main->DestroyWindow(); });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    ASSERT_GE(app.m_counts.size(), 2u);
    EXPECT_EQ(app.m_counts[0], 0);
    EXPECT_EQ(app.m_counts[1], 1); // the second call asks for no more
    // DestroyWindow ends the window but not this C++ object, which the test made and must delete.
    delete main;
}

TEST(Application, WindowPlacementKeepsTheNormalRectangleOfAMaximisedWindow)
{
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "Plassering", WS_OVERLAPPEDWINDOW, CRect(40, 50, 640, 450), nullptr, 0));
    WINDOWPLACEMENT placement{};
    window.ShowWindow(SW_SHOW);
    window.ShowWindow(SW_SHOWMAXIMIZED);
    ASSERT_TRUE(window.GetWindowPlacement(&placement));
    EXPECT_EQ(placement.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
    // The normal rectangle is still the one given at creation, 600 by 400 at (40, 50), not the
    // size of the screen.
    EXPECT_EQ(CRect(placement.rcNormalPosition), CRect(40, 50, 640, 450));
    EXPECT_TRUE(window.IsZoomed());

    placement.showCmd = SW_SHOWNORMAL;
    placement.rcNormalPosition = CRect(10, 20, 410, 320);
    // One call both ends the maximised state and moves the window to the new normal rectangle, 400
    // by 300 at (10, 20).
    ASSERT_TRUE(window.SetWindowPlacement(&placement));
    EXPECT_FALSE(window.IsZoomed());
    ASSERT_TRUE(window.GetWindowPlacement(&placement));
    EXPECT_EQ(CRect(placement.rcNormalPosition), CRect(10, 20, 410, 320));
    window.DestroyWindow();
}

namespace {

// Counts one private message and passes every other message on, so that creating and destroying
// the window work as usual.
class CCountingWnd : public CWnd
{
public:
    int m_userMessages = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_USER + 7) {
            ++m_userMessages;
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

} // namespace

TEST(Application, PendingMessagePumpIsTheApplicationsWhileItLives)
{
    // Setting a pump answers the one before it, which is the way this test reads the current pump:
    // put in null, keep the answer, put it back at once.
    const PendingMessagePump before = SetPendingMessagePump(nullptr);
    SetPendingMessagePump(before);
    {
        CWinApp app("Pumpe");
        CCountingWnd window;
        ASSERT_TRUE(window.CreateEx(0, nullptr, "Vindu", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
        // Two messages are posted so that a pump handling just one message a call would leave the
        // count at 1.
        window.PostMessage(WM_USER + 7);
        window.PostMessage(WM_USER + 7);
        EXPECT_TRUE(PumpPendingMessage()); // one round: what was pending when it began
        EXPECT_EQ(window.m_userMessages, 2);
        // The window goes while the application still lives; the application itself ends at the
        // close of the block.
        window.DestroyWindow();
    }
    // the application's end gives the pump back
    const PendingMessagePump after = SetPendingMessagePump(nullptr);
    SetPendingMessagePump(after);
    EXPECT_EQ(after, before);
}
