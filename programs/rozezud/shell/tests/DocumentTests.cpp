// rozezud's document: its file, the update hints it passes to the views, the
// calculation and project commands, the recent files, and a document named
// on the command line.
#include "programs/rozezud/shell/tests/RozezudProgram.h"

#include "programs/rozezud/ui/CInputPage.h"
#include "programs/rozezud/ui/CPlotView.h"
#include "programs/rozezud/ui/CTableView.h"
#include "programs/rozezud/ui/RozezudIds.h"

#include "platform/app/CMultiDocTemplate.h"
#include "platform/app/CRecentFileList.h"
#include "platform/base/CFile.h"
#include "platform/base/Registry.h"
#include "platform/base/SafeSaveFile.h"
#include "platform/base/StandardIds.h"
#include "platform/base/UserName.h"

namespace {

// A view without a window that writes down the hints it hears.
class CHintLog : public CView {
public:
    void OnUpdate(CView* pSender, LPARAM lHint, CObject*) override
    {
        senders.push_back(pSender);
        hints.push_back(lHint);
    }
    void OnDraw(CDC*) override {}

    std::vector<CView*> senders;
    std::vector<LPARAM> hints;
};

void WriteBytes(LPCTSTR path, const std::vector<unsigned char>& bytes)
{
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
    if (!bytes.empty())
        file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.Close();
}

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

std::vector<unsigned char> ReadBytes(LPCTSTR path)
{
    std::vector<unsigned char> bytes;
    CFile file;
    if (!file.Open(path, CFile::modeRead))
        return bytes;
    bytes.resize(static_cast<std::size_t>(file.GetLength()));
    if (!bytes.empty())
        bytes.resize(file.Read(bytes.data(), static_cast<UINT>(bytes.size())));
    return bytes;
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
    WriteBytes(foreign, {0x00, 0xF0, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00});
    const CString empty = m_folder + "/tom.vrz";
    WriteBytes(empty, {});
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

TEST_F(RozezudDocument, ChangesReachEveryViewButTheSender)
{
    ASSERT_TRUE(Start());
    CInputDoc* document = ActiveDocument();
    CHintLog sender;
    CHintLog other;
    document->AddView(&sender);
    document->AddView(&other);
    EXPECT_FALSE(document->IsModified());
    document->ModifyAndUpdate(&sender, HINT_LOADS);
    EXPECT_TRUE(document->IsModified());
    EXPECT_TRUE(sender.hints.empty());
    EXPECT_EQ(other.hints, std::vector<LPARAM>{HINT_LOADS});
    EXPECT_EQ(other.senders, std::vector<CView*>{&sender});
    document->RemoveView(&sender);
    document->RemoveView(&other);
}

TEST_F(RozezudDocument, CalculateRunsTheDesignOfTheElementAndTellsTheViews)
{
    ASSERT_TRUE(Start());
    CInputDoc* frame = ActiveDocument();
    CHintLog log;
    frame->AddView(&log);
    EXPECT_EQ(frame->GetDiskDoc()->GetRammeRes()->Itres.PolygonCount, 0);
    Command(ID_CALCULATE);
    EXPECT_GT(frame->GetDiskDoc()->GetRammeRes()->Itres.PolygonCount, 0);
    EXPECT_EQ(log.hints, std::vector<LPARAM>{HINT_CALCULATED});
    EXPECT_TRUE(frame->IsModified());
    frame->RemoveView(&log);

    Command(ID_NEW_CORBEL);
    CInputDoc* corbel = ActiveDocument();
    corbel->AddView(&log);
    log.hints.clear();
    Command(ID_CALCULATE);
    EXPECT_GT(corbel->GetDiskDoc()->GetKonsRes()->LayerCount, 0);
    EXPECT_GT(corbel->GetDiskDoc()->GetKonsRes()->AsTot, 0);
    Command(ID_CALCULATE);
    EXPECT_EQ(log.hints, (std::vector<LPARAM>{HINT_CALCULATED, HINT_CALCULATED}));
    corbel->RemoveView(&log);
    // The frame corner's results stay as they were.
    EXPECT_GT(frame->GetDiskDoc()->GetRammeRes()->Itres.PolygonCount, 0);
}

TEST_F(RozezudDocument, NewDocumentsAreDoneByTheUser)
{
    char name[64] = {};
    DWORD size = sizeof name;
    ASSERT_TRUE(GetUserName(name, &size));
    ASSERT_TRUE(Start());
    if (size <= 30) {
        EXPECT_EQ(ActiveDocument()->GetDiskDoc()->m_strDoneBy, name);
    }
    else
        EXPECT_TRUE(ActiveDocument()->GetDiskDoc()->m_strDoneBy.IsEmpty());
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

TEST_F(RozezudDocument, AFileGetsThePagesOfTheElementItHolds)
{
    ASSERT_TRUE(Start());
    Command(ID_NEW_CORBEL);
    const CString path = m_folder + "/konsoll.vrz";
    ASSERT_TRUE(ActiveDocument()->DoSave(path));
    Command(ID_FILE_NEW); // the next new document is a frame corner again
    ASSERT_NE(m_app->OpenDocumentFile(path), nullptr);
    Process();
    ASSERT_EQ(ActiveDocument()->GetPathName(), path);
    EXPECT_EQ(ActiveInputView()->GetPageElementType(), ELEMENT_TYPE_CORBEL);
    EXPECT_EQ(ActiveSheet()->GetPage(0)->GetCaption(), "Geometri");
}

// A file that ends early is refused and nothing opens; one that holds what
// typing would refuse (here a corbel anchored by a type the program does not
// know, which once divided by zero) opens with the anchorage of a new
// document, says so once, and counts as changed.
TEST_F(RozezudDocument, AFileWithValuesTypingWouldRefuseOpensWithANewDocumentsValues)
{
    ASSERT_TRUE(Start());
    Command(ID_NEW_CORBEL);
    CInputDoc* corbel = ActiveDocument();
    const CString goodPath = m_folder + "/konsoll.vrz";
    const CString cutPath = m_folder + "/avkuttet.vrz";
    const CString badPath = m_folder + "/forankring 0.vrz";
    ASSERT_TRUE(corbel->DoSave(goodPath));
    CFile saved;
    ASSERT_TRUE(saved.Open(goodPath, CFile::modeRead));
    std::vector<unsigned char> bytes(static_cast<std::size_t>(saved.GetLength()));
    saved.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    saved.Close();
    WriteBytes(cutPath, std::vector<unsigned char>(bytes.begin(), bytes.end() - 4));
    // The options end the file: the anchorage type, two diameters, the cover.
    const std::size_t anchorage = bytes.size() - 8 - 3 * 4;
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(anchorage),
              bytes.begin() + static_cast<std::ptrdiff_t>(anchorage) + 4, 0);
    WriteBytes(badPath, bytes);
    const int open = m_app->GetOpenDocumentCount();

    TestResponder().Reset();
    EXPECT_EQ(m_app->OpenDocumentFile(cutPath), nullptr);
    Process();
    const std::vector<CString> damaged = TestResponder().Texts();
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(m_app->GetOpenDocumentCount(), open);
    TestResponder().Reset();
    auto* opened = dynamic_cast<CInputDoc*>(m_app->OpenDocumentFile(badPath));
    Process();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetDiskDoc()->GetOptions().AnchorageType, 2);
    EXPECT_TRUE(opened->IsModified());
    EXPECT_EQ(TestResponder().Texts(),
              std::vector<CString>{"Dokumentet inneholdt verdier som ikke er gyldige tall eller ligger utenfor "
                                   "grensene. De er satt til standardverdien:\nArmering, forankring: 0"});
    EXPECT_EQ(m_app->GetOpenDocumentCount(), open + 1);
}

TEST_F(RozezudDocument, AFailedSaveKeepsTheChangesForCloseToAskAbout)
{
    ASSERT_TRUE(Start());
    CInputDoc* document = ActiveDocument();
    const CString path = m_folder + "/ramme.vrz";
    ASSERT_TRUE(document->DoSave(path));
    const std::vector<unsigned char> saved = ReadBytes(path);
    ASSERT_FALSE(saved.empty());

    // The disk fills up with the last bytes of the file, which go out once
    // the whole document has been stored.
    document->GetDiskDoc()->GetRammeDoc()->M1 = -220;
    document->ModifyAndUpdate(nullptr, HINT_LOADS);
    CSafeSaveFile::FailWritesAfter(static_cast<long>(saved.size()) - 1);
    Command(ID_FILE_SAVE);
    CSafeSaveFile::FailWritesAfter(-1);
    EXPECT_EQ(TestResponder().Texts(), std::vector<CString>{"Disken er full."});
    EXPECT_EQ(ReadBytes(path), saved);
    EXPECT_TRUE(document->IsModified());

    // Close asks; the user cancels and keeps the document.
    TestResponder().Reset();
    TestResponder().Answer(IDCANCEL);
    Command(ID_FILE_CLOSE);
    EXPECT_EQ(TestResponder().Texts(), std::vector<CString>{"Lagre endringer i " + path + "?"});
    ASSERT_EQ(ActiveDocument(), document);
    EXPECT_EQ(document->GetDiskDoc()->GetRammeDoc()->M1, -220);

    // Saved with room on the disk, the document closes without a question.
    TestResponder().Reset();
    Command(ID_FILE_SAVE);
    EXPECT_FALSE(document->IsModified());
    EXPECT_NE(ReadBytes(path), saved);
    Command(ID_FILE_CLOSE);
    EXPECT_TRUE(TestResponder().Shown().empty());
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 0);
}
