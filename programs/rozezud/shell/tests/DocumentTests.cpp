// rozezud's documents as the program starts: a file saved and named on the
// command line opens with its data and its project text, a file of another
// kind is refused there too, and the profile keeps four recent files.
#include "programs/rozezud/shell/tests/RozezudProgram.h"

#include "programs/rozezud/ui/RozezudIds.h"

#include "platform/app/CMultiDocTemplate.h"
#include "platform/app/CRecentFileList.h"
#include "platform/base/Registry.h"
#include "platform/base/StandardIds.h"
#include "platform/testsupport/TestSupport.h"

namespace {

CString RegistryText(LPCTSTR key, LPCTSTR value)
{
    HKEY handle = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, key, 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return CString("(none)");
    char text[512] = {};
    DWORD size = sizeof text;
    DWORD type = 0;
    const LONG result = RegQueryValueEx(handle, value, nullptr, &type, reinterpret_cast<BYTE*>(text), &size);
    RegCloseKey(handle);
    return result == ERROR_SUCCESS ? CString(text) : CString("(none)");
}


} // namespace

using RozezudDocument = RozezudProgram;

TEST_F(RozezudDocument, ADocumentSavedAndOpenedAgainKeepsItsData)
{
    ASSERT_TRUE(Start());
    Command(ID_NEW_CORBEL);
    CInputDoc* corbel = ActiveDocument();
    CDiskDoc& data = *corbel->GetDiskDoc();
    data.GetKonsDoc()->h = 640;
    data.GetKonsDoc()->Fb = 333;
    data.m_bTheoretical = 1;
    data.m_nMaxSections = 3;
    data.m_dLayerSpacing = 40;
    data.GetOptions().AnchorageType = 4;
    data.GetOptions().Cover = 30;
    data.GetMaterial().SetConcreteNS3473(45, 1.0, 1.0);
    data.GetMaterial().SetSteelNS3473(400, 1.0, 1.0);
    data.GetMaterial().Rmat.Name = "K400TE";
    data.GetMaterial().Exposure = 3;
    data.m_strProject = "Brygge æøå";
    data.m_strDoneBy = "ÆØÅ";
    const CString corbelPath = m_folder + "/konsoll æøå.vrz";
    ASSERT_TRUE(corbel->DoSave(corbelPath));
    EXPECT_FALSE(corbel->IsModified());
    EXPECT_EQ(corbel->GetTitle(), "konsoll æøå.vrz");
    EXPECT_EQ(data.m_strProject, "Brygge æøå");

    // A frame corner to BBK 94 with the grade whose strength follows the
    // bar diameter.
    Command(ID_NEW_FRAME_CORNER);
    CInputDoc* frame = ActiveDocument();
    CDiskDoc& frameData = *frame->GetDiskDoc();
    frameData.m_bNS3473 = 0;
    frameData.m_bBBK94 = 1;
    frameData.GetRammeDoc()->M1 = -150;
    frameData.GetMaterial().SetConcreteBBK94(40, 1.0, 1.0);
    frameData.GetMaterial().SetSteelBBK94(60, 1.0, 1.0, 20);
    frameData.GetMaterial().Rmat.Name = "Ks60S";
    frameData.GetMaterial().Exposure = -2;
    const CString framePath = m_folder + "/ramme.vrz";
    ASSERT_TRUE(frame->DoSave(framePath));
    Stop();

    // The command line holds the name as the system writes it (UTF-8).
    ASSERT_TRUE(Start({VkaloSystemPath(corbelPath)}));
    ASSERT_EQ(m_app->GetOpenDocumentCount(), 1); // the file alone
    CInputDoc* reopened = nullptr;
    for (POSITION pos = m_app->m_pDocTemplate->GetFirstDocPosition(); pos;) {
        auto* document = static_cast<CInputDoc*>(m_app->m_pDocTemplate->GetNextDoc(pos));
        if (document->GetPathName() == corbelPath)
            reopened = document;
    }
    ASSERT_NE(reopened, nullptr);
    EXPECT_FALSE(reopened->IsModified());
    const CDiskDoc& read = *reopened->GetDiskDoc();
    EXPECT_EQ(read.m_nElementType, ELEMENT_TYPE_CORBEL);
    EXPECT_EQ(read.GetKonsDoc()->h, 640);
    EXPECT_EQ(read.GetKonsDoc()->Fb, 333);
    EXPECT_EQ(read.m_bTheoretical, 1);
    EXPECT_EQ(read.m_nMaxSections, 3);
    EXPECT_EQ(read.m_dLayerSpacing, 40);
    EXPECT_EQ(read.GetOptions().AnchorageType, 4);
    EXPECT_EQ(read.GetOptions().Cover, 30);
    EXPECT_EQ(read.GetMaterial().Cmat.Class, 45);
    EXPECT_EQ(read.GetMaterial().Rmat.Grade, 400);
    EXPECT_EQ(read.GetMaterial().Rmat.Name, "K400TE");
    EXPECT_EQ(read.GetMaterial().Exposure, 3);
    EXPECT_EQ(read.m_strProject, "Brygge æøå");
    EXPECT_EQ(read.m_strDoneBy, "ÆØÅ");
    EXPECT_EQ(reopened->GetTitle(), "konsoll æøå.vrz");
    EXPECT_EQ(ActiveDocument(), reopened);
    CString caption;
    MainFrame()->GetWindowText(caption);
    EXPECT_EQ(caption, "V-KALO Design - konsoll æøå.vrz");
    // The first new frame corner is still number 1.
    Command(ID_FILE_NEW);
    EXPECT_EQ(ActiveDocument()->GetTitle(), "Rammeknute beregning 1");

    // The frame corner opened from the file keeps its standard and grade,
    // and the grade's strength still follows the bar diameter.
    CDocument* opened = m_app->OpenDocumentFile(framePath);
    ASSERT_NE(opened, nullptr);
    Process();
    const CDiskDoc& frameRead = *static_cast<CInputDoc*>(opened)->GetDiskDoc();
    EXPECT_EQ(frameRead.m_bBBK94, 1);
    EXPECT_EQ(frameRead.GetRammeDoc()->M1, -150);
    EXPECT_EQ(frameRead.GetMaterial().Rmat.Name, "Ks60S");
    EXPECT_EQ(frameRead.GetMaterial().Rmat.fsy, 590);
    EXPECT_FALSE(opened->IsModified());
    // Its results are made as it opens, with the warnings of its design.
    EXPECT_TRUE(static_cast<CInputDoc*>(opened)->HasCurrentResults());
    const std::vector<CString> warnings = TestResponder().Texts();
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0].Find("Nødvendig forankringslengde iht. aktuell standard for stor i bjelkesnitt"), 0);
    EXPECT_EQ(warnings[1].Find("Nødvendig forankringslengde iht. aktuell standard for stor i søylesnitt"), 0);
    TestResponder().Reset();
}

TEST_F(RozezudDocument, AReopenedDocumentKeepsItsNumberedProjectText)
{
    // The third new corbel is "Rozezud beregning 3"; saved and opened again
    // it is titled by its file and keeps the project text.
    ASSERT_TRUE(Start());
    for (int i = 0; i < 3; ++i)
        Command(ID_NEW_CORBEL);
    CInputDoc* corbel = ActiveDocument();
    EXPECT_EQ(corbel->GetTitle(), "Rozezud beregning 3");
    EXPECT_EQ(corbel->GetDiskDoc()->m_strProject, "Rozezud beregning 3");
    const CString path = m_folder + "/tredje.vrz";
    ASSERT_TRUE(corbel->DoSave(path));
    EXPECT_EQ(corbel->GetTitle(), "tredje.vrz");
    Stop();

    ASSERT_TRUE(Start({VkaloSystemPath(path)}));
    CInputDoc* reopened = nullptr;
    for (POSITION pos = m_app->m_pDocTemplate->GetFirstDocPosition(); pos;) {
        auto* document = static_cast<CInputDoc*>(m_app->m_pDocTemplate->GetNextDoc(pos));
        if (document->GetPathName() == path)
            reopened = document;
    }
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetTitle(), "tredje.vrz");
    EXPECT_EQ(reopened->GetDiskDoc()->m_strProject, "Rozezud beregning 3");
}

TEST_F(RozezudDocument, AFileOfAnotherKindIsRefusedAndNothingOpens)
{
    ASSERT_TRUE(Start());
    const CString foreign = m_folder + "/annet.vrz";
    ASSERT_TRUE(WriteFileBytes(foreign, {0x00, 0xF0, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}));
    const CString empty = m_folder + "/tom.vrz";
    ASSERT_TRUE(WriteFileBytes(empty, {}));
    for (const CString& path : {foreign, empty}) {
        TestResponder().Reset();
        EXPECT_EQ(m_app->OpenDocumentFile(path), nullptr);
        Process();
        EXPECT_EQ(TestResponder().Texts(),
                  (std::vector<CString>{"Dette er ikke en V-KALO Rozezud fil.", "Failed to open document."}))
            << path;
        for (const MessageBoxRequest& box : TestResponder().Shown())
            EXPECT_EQ(box.caption, "Design");
        EXPECT_EQ(m_app->GetOpenDocumentCount(), 1);
    }
    // A file named on the command line that cannot be opened says so, and
    // the program goes on without a document.
    Stop();
    TestResponder().Reset();
    EXPECT_TRUE(Start({foreign.str()}));
    EXPECT_EQ(TestResponder().Texts(),
              (std::vector<CString>{"Dette er ikke en V-KALO Rozezud fil.", "Failed to open document."}));
    ASSERT_NE(MainFrame(), nullptr);
    EXPECT_TRUE(MainFrame()->IsWindowVisible());
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 0);
    EXPECT_TRUE(CommandEnabled(ID_FILE_NEW));
    Command(ID_FILE_NEW);
    EXPECT_EQ(ActiveDocument()->GetTitle(), "Rammeknute beregning 1");
    TestResponder().Reset();
}

TEST_F(RozezudDocument, TheProfileKeepsFourRecentFiles)
{
    ASSERT_TRUE(Start());
    for (int i = 1; i <= 5; ++i) {
        CString path;
        path.Format("%s/fil%d.vrz", m_folder.c_str(), i);
        ASSERT_TRUE(ActiveDocument()->DoSave(path));
    }
    Stop();
    const CString key = "Software\\KLN\\VKALO\\KRNX\\Design\\Recent File List";
    EXPECT_EQ(RegistryText(key, "File1"), m_folder + "/fil5.vrz");
    EXPECT_EQ(RegistryText(key, "File4"), m_folder + "/fil2.vrz");
    EXPECT_EQ(RegistryText(key, "File5"), "(none)");
    ASSERT_TRUE(Start());
    ASSERT_NE(m_app->m_pRecentFileList, nullptr);
    EXPECT_EQ(m_app->m_pRecentFileList->GetSize(), 4);
    EXPECT_EQ((*m_app->m_pRecentFileList)[0], m_folder + "/fil5.vrz");
}
