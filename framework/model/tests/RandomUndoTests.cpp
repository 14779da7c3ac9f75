// Random editing: many actions of inserts, removals, field changes and kind
// changes; undoing them all gives back the starting model, redoing them all
// the final one, and each step writes the bytes the model wrote when it
// stood there before.
#include "framework/model/testmodel/TestModel.h"
#include "framework/model/testmodel/UndoReplay.h"

#include "framework/model/CQvRecordRef.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// What the model holds, record by record in list order.
struct ItemState {
    const CObject* identity;
    std::string className;
    int value;
    float length;
    std::string name;
    int kind;
    int count;
    int active;
    int moment;
    int extra;
    int link; // index of the target in the list, -1 for none

    bool operator==(const ItemState&) const = default;
};

std::vector<ItemState> Snapshot(TestModel& model)
{
    std::vector<ItemState> states;
    CQvRecordList& list = model.Items();
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        auto* item = static_cast<CTestItem*>(list.GetNextRecord(pos));
        const CQvRecord* target = item->m_link.m_pTarget;
        const auto* b = dynamic_cast<const CTestItemB*>(item);
        states.push_back({item, item->GetRuntimeClass()->m_lpszClassName, item->m_value, item->m_length,
                          item->m_name.c_str(), item->m_kind, item->m_count, item->m_active, item->m_moment,
                          b ? b->m_extra : -1, target ? list.IndexOf(target) : -1});
    }
    return states;
}

// Every pointer in the model is in the list and known to its target.
void ExpectConsistentPointers(TestModel& model)
{
    CQvRecordList& list = model.Items();
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        auto* item = static_cast<CTestItem*>(list.GetNextRecord(pos));
        EXPECT_EQ(item->GetOwnerList(), &list);
        if (CQvRecord* target = item->m_link.m_pTarget) {
            EXPECT_GE(list.IndexOf(target), 0);
            EXPECT_NE(target->FindReference(item, kLink), nullptr);
        }
        if (const CObList* refs = item->GetBackReferences()) {
            for (POSITION at = refs->GetHeadPosition(); at;) {
                const auto* ref = static_cast<const CQvRecordRef*>(refs->GetNext(at));
                EXPECT_EQ(static_cast<CTestItem*>(ref->m_pRecord)->m_link.m_pTarget, item);
            }
        }
    }
}

class RandomEditor {
public:
    RandomEditor(TestModel& model, unsigned seed) : m_model(model), m_random(seed) {}

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

    CTestItem* AnyItem()
    {
        const int count = m_model.Items().GetCount();
        return count ? m_model.Item(Pick(count)) : nullptr;
    }

    void Edit()
    {
        CQvRecordList& list = m_model.Items();
        const int count = list.GetCount();
        switch (Pick(count == 0 ? 2 : 11)) {
        case 0:
            list.AddTail(nullptr);
            break;
        case 1:
            list.InsertAtIndex(Pick(count + 1), nullptr);
            break;
        case 2:
            list.InsertBeforeIndex(Pick(count), nullptr);
            break;
        case 3:
            list.RemoveAtIndex(Pick(count));
            break;
        case 4:
            list.RemoveRangeAtIndex(Pick(count), 2);
            break;
        case 5:
            AnyItem()->SetInt(Pick(1000), QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK, nullptr, kValue);
            break;
        case 6:
            AnyItem()->SetFloat(static_cast<float>(Pick(100)) / 4.0f, 0, nullptr, kLength);
            break;
        case 7:
            AnyItem()->SetString(("N" + std::to_string(Pick(50))).c_str(), 0, nullptr, kName);
            break;
        case 8:
            AnyItem()->SetRecordPtr(Pick(4) == 0 ? nullptr : AnyItem(), 0, nullptr, kLink);
            break;
        case 9: {
            CTestItem* item = AnyItem();
            const int kind = Pick(3);
            if (kind != item->m_kind)
                ++m_kindChanges;
            item->SetInt(kind, QV_CHANGE_VALIDATE, nullptr, kKind);
            break;
        }
        default:
            AnyItem()->SetInt(Pick(50), QV_CHANGE_ECHO, nullptr, kMoment);
            break;
        }
    }

    int KindChanges() const { return m_kindChanges; }

private:
    TestModel& m_model;
    std::mt19937 m_random;
    int m_kindChanges = 0;
};

} // namespace

class RandomUndo : public testing::TestWithParam<unsigned> {};

TEST_P(RandomUndo, UndoAllGivesTheStartAndRedoAllTheEnd)
{
    TestModel model;
    RandomEditor editor(model, GetParam());
    for (int i = 0; i < 6; ++i)
        editor.Edit(); // a starting model, made outside any action
    for (int i = 0; i < 6; ++i)
        model.AddItem()->PutRecordPtr(editor.AnyItem(), kLink);
    const std::vector<ItemState> start = Snapshot(model);
    CQvUndoList& undo = model.Undo();

    int edits = 0;
    for (int action = 0; action < 95; ++action) {
        undo.BeginAction(IDS_QV_ACTION_WRITE_DATA);
        const int steps = 1 + editor.Pick(6);
        for (int step = 0; step < steps; ++step)
            editor.Edit();
        edits += steps;
        undo.EndAction();
    }
    ASSERT_GE(edits, 200);
    const std::vector<ItemState> end = Snapshot(model);
    // The run replaced records by records of another kind on the way.
    EXPECT_GE(editor.KindChanges(), 5);
    ExpectConsistentPointers(model);

    const int actions = undo.GetUndoCount();
    for (int i = 0; i < actions; ++i)
        undo.Undo();
    EXPECT_EQ(undo.GetUndoCount(), 0);
    EXPECT_TRUE(Snapshot(model) == start);
    ExpectConsistentPointers(model);

    while (undo.GetRedoCount() > 0)
        undo.Redo();
    EXPECT_TRUE(Snapshot(model) == end);
    ExpectConsistentPointers(model);

    // And back once more.
    while (undo.GetUndoCount() > 0)
        undo.Undo();
    EXPECT_TRUE(Snapshot(model) == start);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUndo, testing::Values(1u, 7u, 42u, 2009u, 31337u));

TEST_P(RandomUndo, EveryStepOfUndoAndRedoWritesTheBytesOfTheModelItGivesBack)
{
    // One edit an action, more actions than the undo stack keeps: the
    // oldest go on the way, with the records they held.
    TestModel model;
    RandomEditor editor(model, GetParam());
    for (int i = 0; i < 8; ++i)
        model.AddItem()->PutRecordPtr(editor.AnyItem(), kLink);
    UndoReplay replay(model.Undo(), [&] { return UndoReplay::TreeBytes(*model.root, &model.doc); });
    EXPECT_EQ(replay.EditThenUndoAndRedo(130, [&] { editor.Edit(); }), "");
    EXPECT_GE(editor.KindChanges(), 3);
    ExpectConsistentPointers(model);
}
