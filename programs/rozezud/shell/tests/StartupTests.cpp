// rozezud's start: the profile, the first document, the numbering of new
// documents per element type and the check marks of the new-document
// buttons, and a document named on the command line.
#include "programs/rozezud/shell/tests/RozezudProgram.h"

#include "programs/rozezud/shell/RozezudIcon.h"
#include "programs/rozezud/shell/RozezudIds.h"

#include "platform/app/CMultiDocTemplate.h"
#include "platform/app/CRecentFileList.h"
#include "platform/app/DesktopRegistration.h"
#include "platform/app/ProgramIcon.h"
#include "platform/base/Registry.h"
#include "platform/base/StandardIds.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

std::vector<CString> DocumentTitles(CRozezudApp& app)
{
    std::vector<CString> titles;
    for (POSITION pos = app.m_pDocTemplate->GetFirstDocPosition(); pos;)
        titles.push_back(app.m_pDocTemplate->GetNextDoc(pos)->GetTitle());
    return titles;
}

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

TEST_F(RozezudStart, TheProgramsIconIsOnItsWindowsAndItsDesktopEntry)
{
    ASSERT_TRUE(Start());
    std::size_t size = 0;
    ASSERT_NE(GetProgramIcon(&size), nullptr);
    EXPECT_EQ(size, RozezudIconFile().size());
    const std::filesystem::path data = DesktopDataFolder();
    std::ifstream entryFile(data / "applications" / "vkalo-rozezud.desktop");
    const std::string entry((std::istreambuf_iterator<char>(entryFile)), std::istreambuf_iterator<char>());
    EXPECT_NE(entry.find("Name=V-KALO Design\n"), std::string::npos);
    EXPECT_NE(entry.find("Icon=vkalo-rozezud\n"), std::string::npos);
    // The start registers no file types.
    EXPECT_EQ(entry.find("MimeType="), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(data / "icons" / "hicolor" / "48x48" / "apps" / "vkalo-rozezud.png"));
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
