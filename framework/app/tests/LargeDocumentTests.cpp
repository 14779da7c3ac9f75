// Documents whose records point to each other along the whole model: the
// file nests one record inside the record that points to it, so a chain of
// 100 000 records nests 100 000 deep. Every such document must save and open
// again.
#include "framework/app/CQvMultiDocTemplate.h"
#include "framework/app/CVrkDocument.h"
#include "framework/app/CVrkWinApp.h"
#include "framework/model/CKjoringRecord.h"
#include "framework/model/CQvRecordList.h"
#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/CMemFile.h"
#include "platform/base/LargeStack.h"
#include "platform/testsupport/WindowsTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

enum NodeField : int { kNodeNext = 0, kNodeX = 1 };
enum MemberField : int { kMemberStart = 0, kMemberEnd = 1 };

// A node of a model that may point to another node.
class CChainNode : public CQvRecord {
    DECLARE_SERIAL(CChainNode)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override
    {
        CQvRecord::DefineFields(dx);
        DefinePtrField(dx, m_next, kNodeNext, 0);
        DefineFloatField(dx, m_x, kNodeX, 0, 0, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    }
    CQvRecordPtr m_next;
    float m_x = 0.0f;
};
IMPLEMENT_SERIAL(CChainNode, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CChainNode)

// A member between two nodes.
class CChainMember : public CQvRecord {
    DECLARE_SERIAL(CChainMember)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override
    {
        CQvRecord::DefineFields(dx);
        DefinePtrField(dx, m_start, kMemberStart, 0);
        DefinePtrField(dx, m_end, kMemberEnd, 0);
    }
    CQvRecordPtr m_start;
    CQvRecordPtr m_end;
};
IMPLEMENT_SERIAL(CChainMember, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CChainMember)

class CChainRun : public CKjoringRecord {
    DECLARE_DYNCREATE(CChainRun)
public:
    void Initialize() override
    {
        CKjoringRecord::Initialize();
        m_members = new CQvRecordList;
        m_members->SetOwned(true);
        AddChildList(m_members);
        m_nodes = new CQvRecordList;
        m_nodes->SetOwned(true);
        AddChildList(m_nodes);
    }
    CQvRecord* CreateChild(CQvRecordList* list, int, int) override
    {
        if (list == m_nodes)
            return new CChainNode;
        if (list == m_members)
            return new CChainMember;
        return nullptr;
    }
    CChainNode* AddNode(float x)
    {
        auto* node = static_cast<CChainNode*>(m_nodes->GetRecordAt(m_nodes->AddTail(nullptr)));
        node->PutFloat(x, kNodeX);
        return node;
    }
    CChainMember* AddMember(CChainNode* start, CChainNode* end)
    {
        auto* member = static_cast<CChainMember*>(m_members->GetRecordAt(m_members->AddTail(nullptr)));
        member->PutRecordPtr(start, kMemberStart);
        member->PutRecordPtr(end, kMemberEnd);
        return member;
    }
    // The records of a list in its order.
    static std::vector<CQvRecord*> Records(CQvRecordList& list)
    {
        std::vector<CQvRecord*> records;
        for (POSITION pos = list.GetHeadPosition(); pos;)
            records.push_back(list.GetNextRecord(pos));
        return records;
    }

    CQvRecordList* m_members = nullptr;
    CQvRecordList* m_nodes = nullptr;
};
IMPLEMENT_DYNCREATE(CChainRun, CKjoringRecord)

class CChainDoc : public CVrkDocument {
    DECLARE_DYNCREATE(CChainDoc)
public:
    CChainDoc()
    {
        auto* run = new CChainRun;
        run->SetDocument(this);
        run->Initialize();
        SetRootRecord(run);
    }
    CChainRun* Run() { return static_cast<CChainRun*>(GetRootRecord()); }
};
IMPLEMENT_DYNCREATE(CChainDoc, CVrkDocument)

class CChainApp : public CVrkWinApp {
public:
    CChainApp() : CVrkWinApp(3, 1, 4)
    {
        SetUserInitials("KLNX");
        m_pTemplate = new CQvMultiDocTemplate(3, RUNTIME_CLASS(CChainDoc), nullptr, nullptr);
        AddDocTemplate(m_pTemplate);
    }
    CChainDoc* NewDocument() { return static_cast<CChainDoc*>(m_pTemplate->OpenDocumentFile(nullptr)); }

private:
    CQvMultiDocTemplate* m_pTemplate;
};

constexpr int kRecords = 100000;

class LargeDocument : public testing::Test {
protected:
    LargeDocument() : m_folder(MakeTestFolder()) {}
    ~LargeDocument() override { m_app.CloseAllDocuments(FALSE); }

    // Saves the document, closes it and opens the file again.
    CChainDoc* SaveAndOpen(CChainDoc* doc, LPCTSTR name)
    {
        const CString path = m_folder + "/" + name;
        EXPECT_TRUE(doc->DoSave(path));
        doc->OnCloseDocument();
        EXPECT_TRUE(TestResponder().Texts().empty());
        return static_cast<CChainDoc*>(m_app.OpenDocumentFile(path));
    }

    CChainApp m_app;
    CString m_folder;
};

} // namespace

TEST_F(LargeDocument, ChainOfNodesEachPointingToTheNextSavesAndOpens)
{
    CChainDoc* doc = m_app.NewDocument();
    std::vector<CChainNode*> nodes;
    for (int i = 0; i < kRecords; ++i)
        nodes.push_back(doc->Run()->AddNode(float(i)));
    for (int i = 0; i + 1 < kRecords; ++i)
        nodes[i]->PutRecordPtr(nodes[i + 1], kNodeNext);

    doc = SaveAndOpen(doc, "kjede.qv3");
    ASSERT_NE(doc, nullptr);
    const std::vector<CQvRecord*> read = CChainRun::Records(*doc->Run()->m_nodes);
    ASSERT_EQ(read.size(), std::size_t(kRecords));
    for (int i = 0; i < kRecords; ++i) {
        ASSERT_EQ(read[i]->GetFloat(kNodeX), float(i));
        ASSERT_EQ(read[i]->GetRecordPtr(kNodeNext), i + 1 < kRecords ? read[i + 1] : nullptr);
    }
}

TEST_F(LargeDocument, ChainOfNodesEachPointingToThePreviousSavesAndOpens)
{
    // The file nests each node in the back-reference of the one before.
    CChainDoc* doc = m_app.NewDocument();
    std::vector<CChainNode*> nodes;
    for (int i = 0; i < kRecords; ++i)
        nodes.push_back(doc->Run()->AddNode(float(i)));
    for (int i = 1; i < kRecords; ++i)
        nodes[i]->PutRecordPtr(nodes[i - 1], kNodeNext);

    doc = SaveAndOpen(doc, "bakover.qv3");
    ASSERT_NE(doc, nullptr);
    const std::vector<CQvRecord*> read = CChainRun::Records(*doc->Run()->m_nodes);
    ASSERT_EQ(read.size(), std::size_t(kRecords));
    for (int i = 0; i < kRecords; ++i) {
        ASSERT_EQ(read[i]->GetFloat(kNodeX), float(i));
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
    CChainDoc* doc = m_app.NewDocument();
    std::vector<CChainNode*> nodes;
    for (int i = 0; i < kNodes; ++i)
        nodes.push_back(doc->Run()->AddNode(float(i)));
    for (int i = 0; i + 1 < kNodes; ++i)
        doc->Run()->AddMember(nodes[i], nodes[i + 1]);

    doc = SaveAndOpen(doc, "bjelke.qv3");
    ASSERT_NE(doc, nullptr);
    const std::vector<CQvRecord*> readNodes = CChainRun::Records(*doc->Run()->m_nodes);
    const std::vector<CQvRecord*> readMembers = CChainRun::Records(*doc->Run()->m_members);
    ASSERT_EQ(readNodes.size(), std::size_t(kNodes));
    ASSERT_EQ(readMembers.size(), std::size_t(kNodes - 1));
    for (int i = 0; i + 1 < kNodes; ++i) {
        ASSERT_EQ(readMembers[i]->GetRecordPtr(kMemberStart), readNodes[i]);
        ASSERT_EQ(readMembers[i]->GetRecordPtr(kMemberEnd), readNodes[i + 1]);
    }
    for (int i = 0; i < kNodes; ++i) {
        const CObList* refs = readNodes[i]->GetBackReferences();
        ASSERT_EQ(refs ? refs->GetCount() : 0, (i == 0 || i + 1 == kNodes) ? 1 : 2);
        ASSERT_EQ(readNodes[i]->GetFloat(kNodeX), float(i));
    }
}

TEST_F(LargeDocument, ModelDeeperThanTheStackFailsToSaveAndKeepsTheOldFile)
{
    // On a stack of 16 MB a chain of 100 000 records does not fit: the save
    // is refused with a message and the file saved before stays as it was.
    CChainDoc* doc = m_app.NewDocument();
    std::vector<CChainNode*> nodes;
    for (int i = 0; i < kRecords; ++i)
        nodes.push_back(doc->Run()->AddNode(float(i)));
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
