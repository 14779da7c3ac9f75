// The result record of a load case or combination in a list of its owner:
// the first record of the list that points to it, found without walking a
// long list, whatever was added, removed or relinked before, and also when
// the pointer is still held as an index.
#include "framework/model/testmodel/LinkedModel.h"
#include "framework/model/testmodel/TestModel.h"
#include "statics/model/StaticsLinks.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Members pointing to nodes by field 0, as result records point to their
// load cases: nodes stand for the targets, members for the result records.
class LinkedRecords : public testing::Test {
protected:
    LinkedRecords() : run(new CLinkedRun)
    {
        run->SetDocument(&doc);
        run->Initialize();
        doc.SetRootRecord(run);
        for (int i = 0; i < 300; ++i)
            nodes.push_back(run->AddNode());
    }

    CQvRecordList& Members() { return *run->m_members; }

    // What a walk of the list answers.
    CQvRecord* Walked(const CQvRecord* target)
    {
        POSITION pos = Members().GetHeadPosition();
        return Members().FindNextByRecordPtr(kMemberStart, target, pos);
    }

    CTestDocument doc;
    CLinkedRun* run;
    std::vector<CLinkedNode*> nodes;
};

} // namespace

TEST_F(LinkedRecords, TheFirstRecordOfEachTargetWhateverTheListsLength)
{
    EXPECT_EQ(FindLinkedRecord(&Members(), nodes[0]), nullptr);
    EXPECT_EQ(FindLinkedRecord(&Members(), nullptr), nullptr);
    EXPECT_EQ(FindLinkedRecord(nullptr, nodes[0]), nullptr);
    // Records in reverse order of the targets, beyond the quick path's
    // lists; then a second record of some targets after the first.
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node)
        run->AddMember(*node, nullptr);
    for (size_t i = 0; i < nodes.size(); i += 7)
        run->AddMember(nodes[i], nullptr);
    for (size_t i = 0; i < nodes.size(); ++i)
        ASSERT_EQ(FindLinkedRecord(&Members(), nodes[i]), Members().GetAt(static_cast<int>(nodes.size() - 1 - i)))
            << i;
}

TEST_F(LinkedRecords, RandomChangesAreFoundAsAWalkFindsThem)
{
    // Records inserted anywhere, removed, relinked and unlinked, with
    // targets linked more than once, through a list of some hundreds.
    for (const unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 random(seed);
        const auto anyNode = [&]() -> CLinkedNode* {
            const size_t pick = random() % (nodes.size() + 10);
            return pick < nodes.size() ? nodes[pick] : nullptr;
        };
        for (int step = 0; step < 2000; ++step) {
            const int count = Members().GetCount();
            const unsigned action = random() % 10;
            if (action < (step % 1000 < 700 ? 6u : 2u)) {
                const int at = static_cast<int>(random() % static_cast<unsigned>(count + 1));
                CQvRecord* member = Members().GetRecordAt(Members().InsertBeforeIndex(at, nullptr));
                member->PutRecordPtr(anyNode(), kMemberStart);
            } else if (action < 8u && count > 0) {
                Members().RemoveAtIndex(static_cast<int>(random() % static_cast<unsigned>(count)));
            } else if (count > 0) {
                Members().GetAt(static_cast<int>(random() % static_cast<unsigned>(count)))
                    ->PutRecordPtr(anyNode(), kMemberStart);
            }
            if (step % 50 != 0)
                continue;
            for (CLinkedNode* node : nodes)
                ASSERT_EQ(FindLinkedRecord(&Members(), node), Walked(node)) << "seed " << seed << ", step " << step;
        }
    }
}

TEST_F(LinkedRecords, ARemovedTargetLeavesNoRecordLinkedToIt)
{
    for (CLinkedNode* node : nodes)
        run->AddMember(node, nullptr);
    CQvRecord* member = FindLinkedRecord(&Members(), nodes[280]);
    ASSERT_EQ(member, Members().GetAt(280));
    run->m_nodes->RemoveAtIndex(280);
    EXPECT_EQ(member->GetRecordPtr(kMemberStart), nullptr);
    EXPECT_EQ(FindLinkedRecord(&Members(), nodes[281]), Members().GetAt(281));
}
