// rozezud's start: the profile, the first document, the numbering of new
// documents per element type and the check marks of the new-document
// buttons, and a document named on the command line.
#include "programs/rozezud/shell/tests/RozezudProgram.h"

#include "programs/rozezud/ui/RozezudIds.h"

#include "platform/app/CMultiDocTemplate.h"
#include "platform/app/CRecentFileList.h"
#include "platform/app/DesktopRegistration.h"
#include "platform/base/Registry.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTableConflicts.h"
#include "platform/testsupport/DesktopChecks.h"
#include "platform/testsupport/ProgramStringTablesTests.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/rozezud/model/RozezudStrings.h"
#include "programs/rozezud/ui/RozezudResources.h"
#include "programs/rozezud/ui/RozezudStringTables.h"

#include <filesystem>

namespace {

std::vector<CString> DocumentTitles(CRozezudApp& app)
{
    std::vector<CString> titles;
    for (POSITION pos = app.m_pDocTemplate->GetFirstDocPosition(); pos;)
        titles.push_back(app.m_pDocTemplate->GetNextDoc(pos)->GetTitle());
    return titles;
}

// A main frame whose window is refused before it is made; it deletes itself
// with its window as frames do, or keeps itself. Its deletions are counted.
class CRefusedFrame : public CMainFrame {
public:
    explicit CRefusedFrame(bool deletesItself) : m_deletesItself(deletesItself) {}
    ~CRefusedFrame() override { ++s_deleted; }
    BOOL PreCreateWindow(CREATESTRUCT&) override { return FALSE; }
    void PostNcDestroy() override
    {
        if (m_deletesItself)
            CMainFrame::PostNcDestroy();
    }

    static int s_deleted;

private:
    bool m_deletesItself;
};

int CRefusedFrame::s_deleted = 0;

class CRefusingApp : public CRozezudApp {
public:
    explicit CRefusingApp(bool deletesItself) : m_deletesItself(deletesItself) {}

protected:
    CMainFrame* NewMainFrame() override { return new CRefusedFrame(m_deletesItself); }

private:
    bool m_deletesItself;
};

} // namespace

using RozezudStart = RozezudProgram;

TEST_F(RozezudStart, AStartWithoutArgumentsOpensTheFirstFrameCorner)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(MainFrame(), nullptr);
    EXPECT_TRUE(MainFrame()->IsWindowVisible());
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 1);
    CInputDoc* document = ActiveDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetTitle(), "Rammeknute beregning 1");
    EXPECT_EQ(document->GetDiskDoc()->m_nElementType, ELEMENT_TYPE_FRAME_CORNER);
    EXPECT_EQ(document->GetDiskDoc()->m_strProject, "Rammeknute beregning 1");
    EXPECT_FALSE(document->IsModified());
    EXPECT_TRUE(CommandChecked(ID_NEW_FRAME_CORNER));
    EXPECT_FALSE(CommandChecked(ID_NEW_CORBEL));
    CString caption;
    MainFrame()->GetWindowText(caption);
    EXPECT_EQ(caption, "V-KALO Design - Rammeknute beregning 1");
    EXPECT_TRUE(TestResponder().Shown().empty());
}

// The desktop opens .vrz files with the program: their file type with the
// documents' drawn icon, and the program's entry with its own, as SVG.
TEST_F(RozezudStart, TheDesktopOpensItsFilesWithTheProgramAndShowsItsIcons)
{
    ASSERT_TRUE(Start());
    EXPECT_TRUE(WindowShowsIcon(MainFrame()->GetSafeHwnd(), IDR_MAINFRAME));
    ExpectOnTheDesktop({"rozezud", "V-KALO Design", "rozezud.document", "vrz"});
    const std::filesystem::path data = DesktopDataFolder();
    const std::string entry = FileText(data / "applications" / "vkalo-rozezud.desktop");
    EXPECT_NE(entry.find("\" %f\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("MimeType=application/x-rozezud.document;\n"), std::string::npos) << entry;
    const std::string mime = FileText(data / "mime" / "packages" / "vkalo-rozezud.document.xml");
    EXPECT_NE(mime.find("<comment>Konsol Document</comment>"), std::string::npos);
    // No picture of the program in another form.
    EXPECT_FALSE(std::filesystem::exists(data / "icons" / "hicolor" / "48x48"));
    for (const UINT id : {IDR_MAINFRAME, IDR_ROZEZUD_TYPE}) {
        const CString picture = TestOutputFolder() + (id == IDR_MAINFRAME ? "/rozezud-ikon.png" : "/rozezud-dokumentikon.png");
        EXPECT_TRUE(SaveIconPicture(id, 64, picture));
    }
}

TEST_F(RozezudStart, NewDocumentsAreNumberedPerElementType)
{
    ASSERT_TRUE(Start());
    Command(ID_NEW_CORBEL);
    EXPECT_EQ(ActiveDocument()->GetTitle(), "Rozezud beregning 1");
    EXPECT_EQ(ActiveDocument()->GetDiskDoc()->m_nElementType, ELEMENT_TYPE_CORBEL);
    EXPECT_TRUE(CommandChecked(ID_NEW_CORBEL));
    EXPECT_FALSE(CommandChecked(ID_NEW_FRAME_CORNER));
    Command(ID_NEW_CORBEL);
    EXPECT_EQ(ActiveDocument()->GetTitle(), "Rozezud beregning 2");
    EXPECT_EQ(ActiveDocument()->GetDiskDoc()->m_strProject, "Rozezud beregning 2");
    Command(ID_FILE_NEW);
    EXPECT_EQ(ActiveDocument()->GetTitle(), "Rammeknute beregning 2");
    EXPECT_EQ(ActiveDocument()->GetDiskDoc()->m_nElementType, ELEMENT_TYPE_FRAME_CORNER);
    EXPECT_TRUE(CommandChecked(ID_NEW_FRAME_CORNER));
    EXPECT_FALSE(CommandChecked(ID_NEW_CORBEL));
    const std::vector<CString> expected{"Rammeknute beregning 1", "Rozezud beregning 1", "Rozezud beregning 2",
                                        "Rammeknute beregning 2"};
    EXPECT_EQ(DocumentTitles(*m_app), expected);
}

// A main frame that fails to load is gone afterwards, deleted once, whether
// it deleted itself with its window or not, and the program does not start.
TEST_F(RozezudStart, AMainFrameThatFailsToLoadIsDeletedOnce)
{
    for (const bool deletesItself : {true, false}) {
        SCOPED_TRACE(deletesItself ? "deletes itself" : "keeps itself");
        CRefusedFrame::s_deleted = 0;
        EXPECT_FALSE(StartApp(std::make_unique<CRefusingApp>(deletesItself)));
        EXPECT_EQ(m_app->m_pMainWnd, nullptr);
        EXPECT_EQ(CRefusedFrame::s_deleted, 1);
        Stop();
    }
}

TEST_F(RozezudStart, MainWindowWithACorbelAndAFrameCorner)
{
    ASSERT_TRUE(Start());
    Command(ID_NEW_CORBEL);
    MainFrame()->MoveWindow(0, 0, 1200, 900);
    Command(ID_WINDOW_TILE_VERT);
    m_app->RunIdle();
    Process();
    Picture(MainFrame(), "rozezud-main-window");
}

namespace {

struct RozezudTables : RozezudProgram {
    // The program's own tables and the calculation's, both in its start-up
    // list.
    static void RegisterEveryTable() { RegisterRozezudStrings(); }
    static std::set<UINT> IdsWithTwoTexts() { return {}; }
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Rozezud, ProgramStringTables, RozezudTables);

// The program's start-up list registers every string table it loads:
// neither starting the program nor the calculation's, the windows' or the
// program's own registration called after the list adds a table.
TEST_F(RozezudStart, ItsStartUpListRegistersEveryStringTableItLoads)
{
    RegisterRozezudStringTables();
    const std::size_t registered = RegisteredStringTableCount();
    ASSERT_TRUE(Start());
    EXPECT_EQ(RegisteredStringTableCount(), registered) << "starting the program";
    EXPECT_EQ(TablesAddedBy({
                  {"calculation", RegisterRozezudStrings},
                  {"windows", RegisterRozezudTexts},
                  {"program", RegisterRozezudStringTables},
              }),
              "");
}
