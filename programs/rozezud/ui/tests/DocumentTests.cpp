// rozezud's document: its file, the update hints it passes to the views, the
// calculation and project commands, the pages of the element a file holds,
// a file with values typing would refuse, and a save that fails.
#include "programs/rozezud/ui/tests/RozezudProgram.h"

#include "programs/rozezud/ui/CInputPage.h"
#include "programs/rozezud/ui/CPlotView.h"
#include "programs/rozezud/ui/CTableView.h"
#include "programs/rozezud/ui/RozezudIds.h"

#include "platform/app/CMultiDocTemplate.h"
#include "platform/base/CFile.h"
#include "platform/base/SafeSaveFile.h"
#include "platform/base/StandardIds.h"
#include "platform/base/UserName.h"
#include "platform/testsupport/TestSupport.h"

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
    ASSERT_TRUE(WriteFileBytes(cutPath, std::vector<unsigned char>(bytes.begin(), bytes.end() - 4)));
    // The options end the file: the anchorage type, two diameters, the cover.
    const std::size_t anchorage = bytes.size() - 8 - 3 * 4;
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(anchorage),
              bytes.begin() + static_cast<std::ptrdiff_t>(anchorage) + 4, 0);
    ASSERT_TRUE(WriteFileBytes(badPath, bytes));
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
