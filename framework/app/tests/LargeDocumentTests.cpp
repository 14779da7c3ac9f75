// Documents whose records point to each other along the whole model: the
// file nests one record inside the record that points to it, so a chain of
// 100 000 records nests 100 000 deep. Every such document must save and open
// again.
#include "framework/app/testprogram/FileProgram.h"
#include "framework/model/CQvRecordList.h"
#include "platform/base/LargeStack.h"
#include "platform/base/SmallBlockPool.h"
#include "platform/testsupport/WindowsTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A program whose documents hold the linked model: nodes, and members
// between them.
class CLinkedApp : public CVrkWinApp {
public:
    CLinkedApp() : CVrkWinApp(3, 1, 4)
    {
        SetUserInitials("KLNX");
        m_pTemplate = new CQvMultiDocTemplate(3, RUNTIME_CLASS(CLinkedDoc), nullptr, nullptr);
        AddDocTemplate(m_pTemplate);
    }
    CLinkedDoc* NewDocument() { return static_cast<CLinkedDoc*>(m_pTemplate->OpenDocumentFile(nullptr)); }

private:
    CQvMultiDocTemplate* m_pTemplate;
};

// The records of a list in its order.
std::vector<CQvRecord*> Records(const CQvRecordList& list)
{
    std::vector<CQvRecord*> records;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        records.push_back(list.GetNextRecord(pos));
    return records;
}

// Nodes numbered from 0 in their field.
std::vector<CLinkedNode*> AddNodes(CLinkedRun* run, int count)
{
    std::vector<CLinkedNode*> nodes;
    for (int i = 0; i < count; ++i) {
        nodes.push_back(run->AddNode());
        nodes.back()->PutInt(i, kNodeInt);
    }
    return nodes;
}

constexpr int kRecords = 100000;

class LargeDocument : public testing::Test {
protected:
    LargeDocument() : m_folder(MakeTestFolder()) {}
    ~LargeDocument() override { m_app.CloseAllDocuments(FALSE); }

    // Saves the document, closes it and opens the file again.
    CLinkedDoc* SaveAndOpen(CLinkedDoc* doc, LPCTSTR name)
    {
        const CString path = m_folder + "/" + name;
        EXPECT_TRUE(doc->DoSave(path));
        doc->OnCloseDocument();
        EXPECT_TRUE(TestResponder().Texts().empty());
        return static_cast<CLinkedDoc*>(m_app.OpenDocumentFile(path));
    }

    CLinkedApp m_app;
    CString m_folder;
};

} // namespace

TEST_F(LargeDocument, ChainOfNodesEachPointingToTheNextSavesAndOpens)
{
    CLinkedDoc* doc = m_app.NewDocument();
    const std::vector<CLinkedNode*> nodes = AddNodes(doc->Run(), kRecords);
    for (int i = 0; i + 1 < kRecords; ++i)
        nodes[i]->PutRecordPtr(nodes[i + 1], kNodeNext);

    doc = SaveAndOpen(doc, "kjede.qv3");
    ASSERT_NE(doc, nullptr);
    const std::vector<CQvRecord*> read = Records(*doc->Run()->m_nodes);
    ASSERT_EQ(read.size(), std::size_t(kRecords));
    for (int i = 0; i < kRecords; ++i) {
        ASSERT_EQ(read[i]->GetInt(kNodeInt), i);
        ASSERT_EQ(read[i]->GetRecordPtr(kNodeNext), i + 1 < kRecords ? read[i + 1] : nullptr);
    }
}

TEST_F(LargeDocument, ChainOfNodesEachPointingToThePreviousSavesAndOpens)
{
    // The file nests each node in the back-reference of the one before.
    CLinkedDoc* doc = m_app.NewDocument();
    const std::vector<CLinkedNode*> nodes = AddNodes(doc->Run(), kRecords);
    for (int i = 1; i < kRecords; ++i)
        nodes[i]->PutRecordPtr(nodes[i - 1], kNodeNext);

    doc = SaveAndOpen(doc, "bakover.qv3");
    ASSERT_NE(doc, nullptr);
    const std::vector<CQvRecord*> read = Records(*doc->Run()->m_nodes);
    ASSERT_EQ(read.size(), std::size_t(kRecords));
    for (int i = 0; i < kRecords; ++i) {
        ASSERT_EQ(read[i]->GetInt(kNodeInt), i);
        ASSERT_EQ(read[i]->GetRecordPtr(kNodeNext), i > 0 ? read[i - 1] : nullptr);
        const CObList* refs = read[i]->GetBackReferences();
        ASSERT_EQ(refs ? refs->GetCount() : 0, i + 1 < kRecords ? 1 : 0);
    }
}

TEST_F(LargeDocument, MembersBetweenNodesWithTheirBackReferencesSaveAndOpen)
{
    // A continuous beam of 50 000 spans: each member points to its two
    // nodes, and each node refers back to the members at it.
    constexpr int kNodes = kRecords / 2;
    CLinkedDoc* doc = m_app.NewDocument();
    const std::vector<CLinkedNode*> nodes = AddNodes(doc->Run(), kNodes);
    for (int i = 0; i + 1 < kNodes; ++i)
        doc->Run()->AddMember(nodes[i], nodes[i + 1]);

    doc = SaveAndOpen(doc, "bjelke.qv3");
    ASSERT_NE(doc, nullptr);
    const std::vector<CQvRecord*> readNodes = Records(*doc->Run()->m_nodes);
    const std::vector<CQvRecord*> readMembers = Records(*doc->Run()->m_members);
    ASSERT_EQ(readNodes.size(), std::size_t(kNodes));
    ASSERT_EQ(readMembers.size(), std::size_t(kNodes - 1));
    for (int i = 0; i + 1 < kNodes; ++i) {
        ASSERT_EQ(readMembers[i]->GetRecordPtr(kMemberStart), readNodes[i]);
        ASSERT_EQ(readMembers[i]->GetRecordPtr(kMemberEnd), readNodes[i + 1]);
    }
    for (int i = 0; i < kNodes; ++i) {
        const CObList* refs = readNodes[i]->GetBackReferences();
        ASSERT_EQ(refs ? refs->GetCount() : 0, (i == 0 || i + 1 == kNodes) ? 1 : 2);
        ASSERT_EQ(readNodes[i]->GetInt(kNodeInt), i);
    }
}

// A document closed and opened again, as a user goes from one document to
// the next: the records, back-references and list entries read the second
// time take the memory the first model's left behind, none new.
TEST_F(LargeDocument, ModelOpenedAgainTakesTheMemoryTheClosedOneLeft)
{
#if !VKALO_POOLED_OBJECTS
    GTEST_SKIP() << "objects take their memory from the heap in this build";
#else
    constexpr int kNodes = 20000;
    CLinkedDoc* doc = m_app.NewDocument();
    const std::vector<CLinkedNode*> nodes = AddNodes(doc->Run(), kNodes);
    for (int i = 0; i + 1 < kNodes; ++i) {
        nodes[i]->PutRecordPtr(nodes[i + 1], kNodeNext);
        doc->Run()->AddMember(nodes[i], nodes[i + 1]);
    }
    doc = SaveAndOpen(doc, "gjenåpnet søyle.qv3");
    ASSERT_NE(doc, nullptr);
    const CString path = doc->GetPathName();
    doc->OnCloseDocument();

    const std::size_t chunkBytes = SmallBlockPool::ChunkBytes();
    for (int round = 0; round < 3; ++round) {
        doc = static_cast<CLinkedDoc*>(m_app.OpenDocumentFile(path));
        ASSERT_NE(doc, nullptr);
        ASSERT_EQ(Records(*doc->Run()->m_nodes).size(), std::size_t(kNodes));
        ASSERT_EQ(Records(*doc->Run()->m_members).size(), std::size_t(kNodes - 1));
        doc->OnCloseDocument();
    }
    EXPECT_EQ(SmallBlockPool::ChunkBytes(), chunkBytes);
#endif
}

TEST_F(LargeDocument, ModelDeeperThanTheStackFailsToSaveAndKeepsTheOldFile)
{
    // On a stack of 16 MB a chain of 100 000 records does not fit: the save
    // is refused with a message and the file saved before stays as it was.
    CLinkedDoc* doc = m_app.NewDocument();
    const std::vector<CLinkedNode*> nodes = AddNodes(doc->Run(), kRecords);
    const CString path = m_folder + "/dyp.qv3";
    ASSERT_TRUE(doc->DoSave(path));
    const std::vector<unsigned char> before = ReadFileBytes(path);
    for (int i = 0; i + 1 < kRecords; ++i)
        nodes[i]->PutRecordPtr(nodes[i + 1], kNodeNext);

    const std::size_t size = VkaloSetLargeStackSize(std::size_t(16) << 20);
    const BOOL saved = doc->DoSave(path);
    VkaloSetLargeStackSize(size);
    EXPECT_FALSE(saved);
    EXPECT_EQ(TestResponder().Texts(), std::vector<CString>{"Kunne ikke lagre dokumentet."});
    EXPECT_EQ(ReadFileBytes(path), before);
}

TEST_F(LargeDocument, TheDeepestModelThatSavesOpensAgain)
{
    // On a stack of 16 MB: the longest chain the program saves, found by
    // halving, opens again on the same stack.
    const std::size_t size = VkaloSetLargeStackSize(std::size_t(16) << 20);
    const CString path = m_folder + "/grense.qv3";
    auto saves = [&](int records) {
        CLinkedDoc* doc = m_app.NewDocument();
        const std::vector<CLinkedNode*> nodes = AddNodes(doc->Run(), records);
        for (int i = 0; i + 1 < records; ++i)
            nodes[i]->PutRecordPtr(nodes[i + 1], kNodeNext);
        const BOOL saved = doc->DoSave(path);
        doc->OnCloseDocument();
        TestResponder().Reset();
        return saved != FALSE;
    };
    int saved = 1000;
    int refused = 200000;
    ASSERT_TRUE(saves(saved));
    ASSERT_FALSE(saves(refused));
    while (refused - saved > 1) {
        const int middle = saved + (refused - saved) / 2;
        (saves(middle) ? saved : refused) = middle;
    }
    ASSERT_TRUE(saves(saved));
    CLinkedDoc* doc = static_cast<CLinkedDoc*>(m_app.OpenDocumentFile(path));
    VkaloSetLargeStackSize(size);
    ASSERT_NE(doc, nullptr) << saved << " records saved but did not open";
    EXPECT_EQ(doc->Run()->m_nodes->GetCount(), saved);
    EXPECT_TRUE(TestResponder().Texts().empty());
}
