// Documents without any window: made, saved, opened and closed through
// their template, the document manager and the application.
#include "platform/base/AppProfile.h"
#include "platform/base/CArchive.h"
#include "platform/app/AppMessageLoop.h"
#include "platform/app/CCmdUI.h"
#include "platform/app/CDocManager.h"
#include "platform/app/CDocument.h"
#include "platform/base/CFile.h"
#include "platform/window/CMenu.h"
#include "platform/app/CMultiDocTemplate.h"
#include "platform/app/CRecentFileList.h"
#include "platform/app/CWinApp.h"
#include "platform/base/SafeSaveFile.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/WindowsTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr UINT kNoteTemplate = 3;

// The parts of the text are divided by line feeds and read by position: window title (empty here),
// document name, name in the New list, filter name, filter extension, type id and type name.
const StringTableEntry kTexts[] = {
    {kNoteTemplate, "\nqvdok\nQvdok\nDokument (*.qv3)\n.qv3\nVkaloModul3\nQvBeam Dokument"},
};

// A document of one text and one number.
class CNoteDocument : public CDocument {
    // Lets the template make the document from its runtime class alone.
    DECLARE_DYNCREATE(CNoteDocument)
public:
    void Serialize(CArchive& ar) override
    {
        // Reading must take the fields in the order they were written, because the archive stores
        // no names or types for them.
        if (ar.IsStoring())
            ar << m_note << m_count;
        else
            ar >> m_note >> m_count;
        // Thrown after the fields have gone into the archive, so a save fails when it is already
        // under way and not before it has begun.
        if (m_foreignFailure)
            throw std::runtime_error("ikke plattformens egen");
    }
    // Brings the document back to its empty state, so that contents from before do not remain when
    // it is used for a new or another file.
    void DeleteContents() override
    {
        m_note.Empty();
        m_count = 0;
        ++m_deleted;
    }
    CString m_note;
    int m_count = 0;
    int m_deleted = 0;
    bool m_foreignFailure = false; // fails with an exception that is not the platform's
};

IMPLEMENT_DYNCREATE(CNoteDocument, CDocument)

class Documents : public testing::Test {
protected:
    Documents()
    {
        // Registered before the template is made, since the template finds its names and its
        // extension under its id.
        CStringTableRegistry::Register(kTexts);
        // The application takes the template over; m_template is only a way to reach it and is not
        // deleted here.
        m_app.AddDocTemplate(m_template = new CMultiDocTemplate(kNoteTemplate, RUNTIME_CLASS(CNoteDocument), nullptr, nullptr));
        // Makes the recent-file list, with room for four names.
        m_app.LoadStdProfileSettings(4);
        m_folder = MakeTestFolder();
    }
    ~Documents() override { CStringTableRegistry::Unregister(kTexts); }

    CNoteDocument* NewDocument()
    {
        // A null path asks the template for a new, empty document. The cast holds because the
        // template was given the runtime class of CNoteDocument.
        return static_cast<CNoteDocument*>(m_template->OpenDocumentFile(nullptr));
    }
    CString PathOf(LPCTSTR name) const { return m_folder + "/" + name; }

    CWinApp m_app{"Notater"};
    CMultiDocTemplate* m_template = nullptr;
    CString m_folder;
};

} // namespace

// Follows the title from the template's strings to the document: the name "qvdok" with a running
// number gives qvdok1 and qvdok2.
TEST_F(Documents, NewDocumentsAreNumberedFromTheDocumentName)
{
    CNoteDocument* first = NewDocument();
    CNoteDocument* second = NewDocument();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetTitle(), "qvdok1");
    EXPECT_EQ(second->GetTitle(), "qvdok2");
    EXPECT_TRUE(first->GetPathName().IsEmpty());
    EXPECT_FALSE(first->IsModified());
    EXPECT_EQ(first->GetDocTemplate(), m_template);
    EXPECT_EQ(m_app.GetOpenDocumentCount(), 2);

    // Pairs each index with the part of the resource text it must answer, so a shift by one
    // position in the splitting fails here.
    const struct {
        CDocTemplate::DocStringIndex index;
        const char* text;
    } strings[] = {{CDocTemplate::docName, "qvdok"},
                   {CDocTemplate::filterName, "Dokument (*.qv3)"},
                   {CDocTemplate::filterExt, ".qv3"},
                   {CDocTemplate::regFileTypeId, "VkaloModul3"},
                   {CDocTemplate::regFileTypeName, "QvBeam Dokument"}};
    for (const auto& entry : strings) {
        CString text;
        EXPECT_TRUE(m_template->GetDocString(text, entry.index));
        EXPECT_EQ(text, entry.text);
    }
    CString title;
    // The text starts with a line feed, so its first part is empty, and an empty part is answered
    // with FALSE.
    EXPECT_FALSE(m_template->GetDocString(title, CDocTemplate::windowTitle)); // empty part

    // Closing deletes the document, so the pointer must not be used afterwards.
    first->OnCloseDocument();
    second->OnCloseDocument();
    EXPECT_EQ(m_app.GetOpenDocumentCount(), 0);
}

TEST_F(Documents, WithoutADocumentNameNewDocumentsAreUntitled)
{
    // No string is registered under 999, so the template has no document name to number. It is a
    // local object outside the application's list, and its document is closed before it goes.
    CMultiDocTemplate nameless(999, RUNTIME_CLASS(CNoteDocument), nullptr, nullptr);
    CDocument* document = nameless.OpenDocumentFile(nullptr);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->GetTitle(), "Untitled");
    document->OnCloseDocument();
}

TEST_F(Documents, SavedDocumentOpensWithItsContentsPathAndTitle)
{
    CNoteDocument* document = NewDocument();
    document->m_note = "Bjelke på tre opplegg: æøå";
    document->m_count = 42;
    document->SetModifiedFlag();
    const CString path = PathOf("bjelke.qv3");
    ASSERT_TRUE(document->DoSave(path));
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(document->GetPathName(), path);
    EXPECT_EQ(document->GetTitle(), "bjelke.qv3");
    // The document must be closed before the file is opened below, or the application would answer
    // this same object and read nothing from disk.
    document->OnCloseDocument();

    // The file: the text with its length byte, then the number.
    const std::vector<unsigned char> bytes = ReadFileBytes(path);
    // One length byte, 26 characters of one byte each and a four-byte number make 31 bytes. In
    // UTF-8 the four Norwegian letters would take two bytes each.
    ASSERT_EQ(bytes.size(), 1u + 26u + 4u);
    EXPECT_EQ(bytes[0], 26);
    // The text starts at byte 1 and "å" is its ninth character, so it lies at byte 9.
    EXPECT_EQ(bytes[9], 0xE5); // "å" in Windows-1252
    // The text fills bytes 1 to 26, so the number starts at 27, lowest byte first.
    EXPECT_EQ(bytes[27], 42);

    CNoteDocument* opened = static_cast<CNoteDocument*>(m_app.OpenDocumentFile(path));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->m_note, "Bjelke på tre opplegg: æøå");
    EXPECT_EQ(opened->m_count, 42);
    EXPECT_EQ(opened->GetPathName(), path);
    EXPECT_FALSE(opened->IsModified());
    // The same file again is the document already open.
    EXPECT_EQ(m_app.OpenDocumentFile(path), opened);
    EXPECT_EQ(m_app.GetOpenDocumentCount(), 1);
    ASSERT_TRUE(m_app.m_pRecentFileList);
    EXPECT_EQ((*m_app.m_pRecentFileList)[0], path);
    opened->OnCloseDocument();
    EXPECT_EQ(TestResponder().Shown().size(), 0u);
}

TEST_F(Documents, FailedSaveKeepsThePreviousFileAndTheModifiedFlag)
{
    CNoteDocument* document = NewDocument();
    document->m_note = "første";
    const CString path = PathOf("notat.qv3");
    ASSERT_TRUE(document->DoSave(path));
    const std::vector<unsigned char> before = ReadFileBytes(path);

    // Far more than the 100 given as the limit below, so the write is certain to run into it.
    document->m_note = CString('x', 5000);
    document->SetModifiedFlag();
    CSafeSaveFile::FailWritesAfter(100);
    EXPECT_FALSE(document->DoFileSave());
    // The limit belongs to the class, not to one file, so it is lifted at once to keep it from
    // reaching later saves.
    CSafeSaveFile::FailWritesAfter(-1);

    // The bytes are the ones from the first save, so the failed save left nothing of its own in
    // the file.
    EXPECT_EQ(ReadFileBytes(path), before);
    // The flag must survive the failure, since it is what makes the program ask before the changes
    // are lost.
    EXPECT_TRUE(document->IsModified());
    ASSERT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_EQ(TestResponder().Shown()[0].text, "Disken er full.");
    document->OnCloseDocument();
}

TEST_F(Documents, FilesThatCannotBeReadAreReportedAndLeaveNoDocument)
{
    const CString truncated = PathOf("kort.qv3");
    {
        std::ofstream out(VkaloNativePath(truncated).c_str(), std::ios::binary);
        // The length byte is written apart from the letters because a, b and c are hexadecimal
        // digits, and "\x10abc" would be read as one long escape.
        out << '\x10' << "abc"; // a text of 16 bytes that ends after 3
    }
    EXPECT_EQ(m_app.OpenDocumentFile(truncated), nullptr);
    const CString missing = PathOf("finnes-ikke.qv3");
    EXPECT_EQ(m_app.OpenDocumentFile(missing), nullptr);

    // One message for each failed opening, in the order of the calls: a file that ends too early
    // and a file that does not exist are told apart.
    ASSERT_EQ(TestResponder().Shown().size(), 2u);
    EXPECT_EQ(TestResponder().Shown()[0].text, "Unexpected file format.");
    EXPECT_EQ(TestResponder().Shown()[1].text,
              "Finner ikke " + missing + ".\nKontroller at stien og filnavnet er riktige.");
    // The document made for the reading must be gone again after the failure.
    EXPECT_EQ(m_app.GetOpenDocumentCount(), 0);
}

// Tries the same folder for opening and for saving. Both must end in the message that names it as
// a folder, not in a general error of reading or writing.
TEST_F(Documents, AFolderGivenAsADocumentIsNamedAsAFolder)
{
    const CString folder = PathOf("Bjørvika");
    ASSERT_EQ(::mkdir(VkaloSystemPath(folder).c_str(), 0755), 0);
    EXPECT_EQ(m_app.OpenDocumentFile(folder), nullptr);
    CNoteDocument* document = NewDocument();
    EXPECT_FALSE(document->DoSave(folder));
    EXPECT_EQ(TestResponder().Texts(),
              (std::vector<CString>{folder + " er en mappe, ikke en fil.", folder + " er en mappe, ikke en fil."}));
    document->OnCloseDocument();
}

TEST_F(Documents, SaveRefusesAReadOnlyFileWithTheAccessMessage)
{
    CNoteDocument* document = NewDocument();
    document->m_note = "første";
    const CString path = PathOf("låst.qv3");
    ASSERT_TRUE(document->DoSave(path));
    const std::vector<unsigned char> before = ReadFileBytes(path);
    ::chmod(VkaloSystemPath(path).c_str(), 0444);

    document->m_note = "endret";
    document->SetModifiedFlag();
    // The document already has a path, so this saves to it without asking for a name, and the
    // file's mode 0444 denies the writing.
    EXPECT_FALSE(document->DoFileSave());
    EXPECT_EQ(TestResponder().Texts(),
              std::vector<CString>{"Kan ikke skrive til " + path +
                                   ": filen er skrivebeskyttet, åpen i et annet program, eller du mangler tilgang."});
    // MFC turns to the Save As dialog when the file is read-only. Here the message is all the user
    // gets, so no file dialog may have been shown.
    EXPECT_TRUE(TestFileDialogs().Shown().empty());
    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_TRUE(document->IsModified());
    document->OnCloseDocument();
}

TEST_F(Documents, AForeignExceptionWhileSavingLeavesNoNewFile)
{
    CNoteDocument* document = NewDocument();
    document->m_note = "første";
    const CString path = PathOf("notat.qv3");
    ASSERT_TRUE(document->DoSave(path));
    const std::vector<unsigned char> before = ReadFileBytes(path);

    document->m_note = "endret";
    // Set only after the first save has succeeded, so that there is an older file to protect.
    document->m_foreignFailure = true;
    // The exception is not one of the platform's, so it must come out of DoSave to the caller
    // instead of turning into a message.
    EXPECT_THROW(document->DoSave(path), std::runtime_error);
    EXPECT_EQ(ReadFileBytes(path), before);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(VkaloSystemPath(m_folder)))
        ++files;
    // The one file is the saved document. A temporary file left behind by the broken save would
    // make it two.
    EXPECT_EQ(files, 1u);
    document->m_foreignFailure = false;
    document->OnCloseDocument();
}

// Writing past the file size limit normally sends a process the signal SIGXFSZ, whose default
// action ends it. The test needs a process whose limit it can lower and whose end it can look at,
// so the save runs in a child.
TEST_F(Documents, ASaveBeyondTheFileSizeLimitEndsInItsMessageAndTheProgramGoesOn)
{
    CNoteDocument* document = NewDocument();
    document->m_note = "første";
    const CString path = PathOf("notat.qv3");
    ASSERT_TRUE(document->DoSave(path));
    const std::vector<unsigned char> before = ReadFileBytes(path);
    // Five times the limit the child sets, so the save cannot fit.
    document->m_note = CString('x', 100000);
    document->SetModifiedFlag();
    // Used by the child after its save and by the parent at the end: both must find one file,
    // without a temporary one beside it.
    const auto filesInFolder = [this] {
        int files = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(VkaloSystemPath(m_folder)))
            ++files;
        return files;
    };

    // A program of its own, started as every program starts, where files
    // may grow to 20 000 bytes: the save fails with its message, the old
    // file stays, the new one goes, and the program lives on.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        char name[] = "notater";
        char* argv[] = {name, nullptr};
        // Runs the program's normal start in the child, so that the save meets whatever that start
        // sets up, such as the handling of signals.
        AfxWinMain(1, argv);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered. The hard limit keeps the value just read from the
        // system.
        limit.rlim_cur = 20000;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // Drops messages from before the save, so that the list compared below holds only those of
        // the save.
        TestResponder().Reset();
        // A failed expectation in the child would not reach the parent's report, so each check
        // sets a bit of its own and the sum becomes the exit code. A save that wrongly succeeds
        // and clears the flag gives 1 + 2 = 3. The child leaves through _exit, which runs no
        // destructors and no further tests.
        int faults = 0;
        faults |= document->DoFileSave() ? 1 : 0;
        faults |= document->IsModified() ? 0 : 2;
        faults |= TestResponder().Texts() == std::vector<CString>{"Det oppstod en feil under skriving av " + path + "."}
                      ? 0
                      : 4;
        faults |= ReadFileBytes(path) == before ? 0 : 8;
        faults |= filesInFolder() == 1 ? 0 : 16;
        ::_exit(faults);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Comes before the exit code is read, since that code has a meaning only for a process that
    // ended by itself.
    ASSERT_FALSE(WIFSIGNALED(status)) << "the program ended with signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1 saved, 2 not modified, 4 another message, 8 old file changed, 16 files left";
    // Looks at the disk once more from the parent, after the child is gone and without its limit.
    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_EQ(filesInFolder(), 1);
    document->OnCloseDocument();
}

TEST_F(Documents, TheCommandLineAndTheRecentFilesNameTheFileWithItsLetters)
{
    const CString folder = PathOf("Bjørvika");
    ASSERT_EQ(::mkdir(VkaloSystemPath(folder).c_str(), 0755), 0);
    const CString path = folder + "/bjelke æøå.qv3";
    CNoteDocument* document = NewDocument();
    document->m_count = 11;
    ASSERT_TRUE(document->DoSave(path));
    // Closed so that the command line below has to open the file from disk.
    document->OnCloseDocument();

    // The system gives the program its arguments in UTF-8.
    std::string program = "qvdemo";
    std::string argument = VkaloSystemPath(path);
    // The arguments point into the two strings, so these must stay alive and unchanged while the
    // array is in use.
    char* argv[] = {program.data(), argument.data(), nullptr};
    m_app.SetCommandLine(2, argv);
    // The path came in as UTF-8 and must equal the Windows-1252 text the document was saved under.
    EXPECT_EQ(m_app.GetCommandLineText(), path);
    CCommandLineInfo info;
    m_app.ParseCommandLine(info);
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileOpen);
    EXPECT_EQ(info.m_strFileName, path);
    ASSERT_TRUE(m_app.ProcessShellCommand(info));
    ASSERT_EQ(m_app.GetOpenDocumentCount(), 1);
    m_app.CloseAllDocuments(FALSE);

    // The recent-file list keeps the name through the settings.
    m_app.SaveStdProfileSettings();
    // Reads the list again from the settings just written, so the name below has made the whole
    // way out and back.
    m_app.LoadStdProfileSettings(4);
    EXPECT_EQ((*m_app.m_pRecentFileList)[0], path);
    // The command id chooses the entry: the first id of the range stands for the newest file.
    EXPECT_TRUE(m_app.OnOpenRecentFile(ID_FILE_MRU_FILE1));
    EXPECT_EQ(m_app.GetOpenDocumentCount(), 1);
    m_app.CloseAllDocuments(FALSE);
    EXPECT_TRUE(TestResponder().Shown().empty());

    // A name Windows-1252 cannot hold is refused with a message, not opened
    // as another file.
    std::string foreign = VkaloSystemPath(folder) + "/bjelke \xC5\x82.qv3";
    char* foreignArgv[] = {program.data(), foreign.data(), nullptr};
    m_app.SetCommandLine(2, foreignArgv);
    // The argument is dropped entirely, so the parsing that follows sees a start without a file
    // and chooses FileNew.
    EXPECT_EQ(m_app.GetCommandLineText(), "");
    CCommandLineInfo none;
    m_app.ParseCommandLine(none);
    EXPECT_EQ(none.m_nShellCommand, CCommandLineInfo::FileNew);
    EXPECT_EQ(TestResponder().Texts(),
              std::vector<CString>{"Navnet " + folder +
                                   "/bjelke ?.qv3 har tegn som programmet ikke kan bruke i filnavn. Gi filen eller "
                                   "mappen et navn uten slike tegn."});
}

TEST(Settings, AFolderTheProgramsCannotNameIsReportedAtStart)
{
    const CString base = MakeTestFolder();
    // Copied into a string because the pointer from getenv may no longer be good once the variable
    // is changed.
    const std::string old = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    ::setenv("XDG_CONFIG_HOME", (VkaloSystemPath(base) + "/\xC5\x82ukasz").c_str(), 1);
    CWinApp app("Innstillinger");
    // The message comes from this call, before any document or setting is used. The variable is
    // put back right after it, ahead of the check.
    app.InitApplication();
    ::setenv("XDG_CONFIG_HOME", old.c_str(), 1);
    EXPECT_EQ(TestResponder().Texts(),
              std::vector<CString>{"Navnet " + base +
                                   "/?ukasz/vkalo har tegn som programmet ikke kan bruke i filnavn. Gi filen eller "
                                   "mappen et navn uten slike tegn."});
}

TEST_F(Documents, SaveModifiedAsksOnlyForAModifiedDocument)
{
    CNoteDocument* document = NewDocument();
    // Without changes the answer is TRUE at once, which means that the caller may go on and close.
    EXPECT_TRUE(document->SaveModified());
    EXPECT_TRUE(TestResponder().Shown().empty());

    document->SetModifiedFlag();
    // Answers are given ahead of the question. Cancel makes SaveModified answer FALSE, so closing
    // stops; No makes it answer TRUE without saving, and the document stays modified for the
    // questions that follow.
    TestResponder().Answer(IDCANCEL);
    EXPECT_FALSE(document->SaveModified());
    TestResponder().Answer(IDNO);
    EXPECT_TRUE(document->SaveModified());
    ASSERT_EQ(TestResponder().Shown().size(), 2u);
    EXPECT_EQ(TestResponder().Shown()[0].text, "Lagre endringer i qvdok1?");
    // The type also carries bits for the icon and the default button; the mask leaves only the set
    // of buttons.
    EXPECT_EQ(TestResponder().Shown()[0].type & MB_TYPEMASK, MB_YESNOCANCEL);

    // Yes on a new document asks for a name, proposing the title with the
    // template's extension; cancelling that keeps the document open.
    TestResponder().Answer(IDYES);
    // No answer was prepared for the file dialog, which then counts as cancelled, so Yes still
    // ends in FALSE.
    EXPECT_FALSE(document->SaveModified());
    ASSERT_EQ(TestFileDialogs().Shown().size(), 1u);
    const FileDialogRequest& request = TestFileDialogs().Shown()[0];
    EXPECT_FALSE(request.open);
    // The title qvdok1 joined with the template's extension .qv3; the default extension in the
    // next check is given without its dot.
    EXPECT_EQ(request.initialPath, "qvdok1.qv3");
    EXPECT_EQ(request.defaultExtension, "qv3");
    ASSERT_EQ(request.filters.size(), 2u);
    EXPECT_EQ(request.filters[0].name, "Dokument (*.qv3)");
    EXPECT_EQ(request.filters[0].pattern, "*.qv3");
    EXPECT_EQ(request.filters[1].name, "Alle filer (*.*)");

    // A name without an extension, to show that the dialog adds one: lagret becomes lagret.qv3.
    const CString path = PathOf("lagret");
    TestResponder().Answer(IDYES);
    TestFileDialogs().Answer(path);
    EXPECT_TRUE(document->SaveModified());
    EXPECT_EQ(document->GetPathName(), path + ".qv3"); // the dialog's extension is added
    EXPECT_TRUE(VkaloFileExists(path + ".qv3"));
    document->OnCloseDocument();
}

TEST_F(Documents, CommandsReachTheDocumentWithoutAWindow)
{
    CNoteDocument* document = NewDocument();
    document->m_note = "før lagring";
    document->SetModifiedFlag();
    const CString path = PathOf("kommando.qv3");
    // The document has no path yet, so the save command must ask for one, and the answer has to be
    // ready before the command is sent.
    TestFileDialogs().Answer(path);
    EXPECT_TRUE(document->OnCmdMsg(ID_FILE_SAVE, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(document->GetPathName(), path);
    EXPECT_FALSE(document->IsModified());
    // Close asks nothing for a saved document and deletes it.
    EXPECT_TRUE(document->OnCmdMsg(ID_FILE_CLOSE, CN_COMMAND, nullptr, nullptr));
    // Close has deleted the document, so the count is asked of the application and the pointer is
    // left alone.
    EXPECT_EQ(m_app.GetOpenDocumentCount(), 0);
    EXPECT_TRUE(TestResponder().Shown().empty());
}

TEST_F(Documents, OpenCommandOffersTheTemplatesFilterAndOpensTheChosenFile)
{
    CNoteDocument* document = NewDocument();
    // A new document has 0 here, so finding 7 at the end proves that the contents were read from
    // the chosen file.
    document->m_count = 7;
    const CString path = PathOf("valgt.qv3");
    ASSERT_TRUE(document->DoSave(path));
    document->OnCloseDocument();

    TestFileDialogs().Answer(path);
    m_app.OnFileOpen();
    ASSERT_EQ(TestFileDialogs().Shown().size(), 1u);
    EXPECT_TRUE(TestFileDialogs().Shown()[0].open);
    EXPECT_EQ(TestFileDialogs().Shown()[0].title, "Åpne");
    ASSERT_EQ(m_app.GetOpenDocumentCount(), 1);
    POSITION pos = m_template->GetFirstDocPosition();
    // GetNextDoc answers the document at the position and moves the position on; with one document
    // open, the first is the one just read.
    EXPECT_EQ(static_cast<CNoteDocument*>(m_template->GetNextDoc(pos))->m_count, 7);
    m_app.CloseAllDocuments(FALSE);
    EXPECT_EQ(m_app.GetOpenDocumentCount(), 0);
}

TEST(RecentFiles, ProgramKeepsThemInASectionOfItsOwn)
{
    CWinApp app("Notater");
    app.SetRegistryKey("KLN\\Test\\Notater");
    // Stored before the list exists, as if left by an earlier run. Only the second name is set, to
    // show that a gap in the numbers is kept.
    app.WriteProfileString("SisteFiler", "Fil2", "/prosjekt/b.qv3");
    // Must come before LoadStdProfileSettings, which makes the list with the section and the name
    // pattern in force at that time.
    app.SetRecentFileSection("SisteFiler", "Fil%d");
    app.LoadStdProfileSettings(4);
    ASSERT_TRUE(app.m_pRecentFileList);
    EXPECT_EQ((*app.m_pRecentFileList)[0], "");
    // The stored names count from 1 and the list from 0, so Fil2 is entry 1.
    EXPECT_EQ((*app.m_pRecentFileList)[1], "/prosjekt/b.qv3");

    app.AddToRecentFileList("/prosjekt/a.qv3");
    app.SaveStdProfileSettings();
    // The new file went to the front of the list and is therefore written under number 1.
    EXPECT_EQ(app.GetProfileString("SisteFiler", "Fil1"), "/prosjekt/a.qv3");
    // The usual section stays empty, so the names went only to the section the program chose.
    EXPECT_EQ(app.GetProfileString("Recent File List", "File1"), "");
}

TEST(RecentFiles, KeepTheNewestFourAndShowThemOnTheMenu)
{
    CRecentFileList list(0, "Recent File List", "File%d", 4);
    const CString folder = VkaloCurrentFolder();
    // Five names for four places: after the loop the list is e, d, c, b, and a has fallen out.
    for (const char* name : {"a.qv3", "b.qv3", "c.qv3", "d.qv3", "e.qv3"})
        list.Add(folder + "/" + name);
    list.Add("/andre/steder/b & c.qv3");
    // Adding "b & c" pushed b out and gave "b & c", e, d, c. Adding d again moves it from third
    // place to first without a second copy, so nothing else is lost.
    list.Add(folder + "/d.qv3"); // on the list already: moves up
    EXPECT_EQ(list[0], folder + "/d.qv3");
    EXPECT_EQ(list[1], "/andre/steder/b & c.qv3");
    EXPECT_EQ(list[2], folder + "/e.qv3");
    EXPECT_EQ(list[3], folder + "/c.qv3");

    list.WriteList();
    // A second list with the same section and pattern, which can know the names only from what
    // WriteList stored.
    CRecentFileList reread(0, "Recent File List", "File%d", 4);
    reread.ReadList();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(reread[i], list[i]);

    // The File menu: the placeholder item is replaced by the entries.
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, ID_FILE_OPEN, "&Åpne...\tCtrl+O");
    menu.AppendMenu(MF_STRING, ID_FILE_MRU_FILE1, "Siste fil");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, ID_APP_EXIT, "&Avslutt");
    CCmdUI state;
    state.m_pMenu = &menu;
    // The position of the placeholder in the menu, counted from 0, where the entries are to be put
    // in.
    state.m_nIndex = 1;
    state.m_nID = ID_FILE_MRU_FILE1;
    state.m_nIndexMax = menu.GetMenuItemCount();
    reread.UpdateMenu(&state);
    // Four items, less the placeholder, plus four entries makes seven.
    ASSERT_EQ(menu.GetMenuItemCount(), 7u);
    // A file in the current folder is shown by name alone, another by its full path. The digit
    // after the ampersand is the mnemonic, and an ampersand in the name is doubled so that it is
    // not taken for one.
    const char* expected[] = {"&1 d.qv3", "&2 /andre/steder/b && c.qv3", "&3 e.qv3", "&4 c.qv3"};
    for (int i = 0; i < 4; ++i) {
        CString text;
        menu.GetMenuString(static_cast<UINT>(1 + i), text, MF_BYPOSITION);
        EXPECT_EQ(text, expected[i]);
        // The entries take consecutive ids from the first one, the numbering by which
        // OnOpenRecentFile finds the file for a command.
        EXPECT_EQ(menu.GetMenuItemID(1 + i), ID_FILE_MRU_FILE1 + static_cast<UINT>(i));
    }
    // Open stands at 0, the entries at 1 to 4 and the separator at 5, so Exit has moved to 6.
    EXPECT_EQ(menu.GetMenuItemID(6), ID_APP_EXIT);

    // A removed entry leaves the rest in order; an empty list greys the item.
    CRecentFileList empty(0, "Tom liste", "File%d", 4);
    CMenu emptyMenu;
    emptyMenu.CreatePopupMenu();
    emptyMenu.AppendMenu(MF_STRING, ID_FILE_MRU_FILE1, "Siste fil");
    CCmdUI emptyState;
    emptyState.m_pMenu = &emptyMenu;
    emptyState.m_nID = ID_FILE_MRU_FILE1;
    emptyState.m_nIndexMax = 1;
    empty.UpdateMenu(&emptyState);
    // The placeholder stays, so the menu keeps its place for recent files, but greyed because
    // there is nothing to open.
    EXPECT_EQ(emptyMenu.GetMenuItemCount(), 1u);
    EXPECT_TRUE(emptyMenu.GetMenuState(0, MF_BYPOSITION) & MF_GRAYED);
}
