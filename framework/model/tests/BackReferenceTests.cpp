// The back-references of a record: a record that many others point to keeps
// its list of referrers in the order they came (the order its file holds),
// and finds and drops one of them by referrer and field, also once the list
// is long enough to be searched through an index, also when a referrer's
// field stands in it twice.
#include "framework/model/testmodel/TestModel.h"

#include "framework/model/CQvRecordRef.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <utility>
#include <vector>

namespace {

using Ref = std::pair<const CQvRecord*, WORD>;

std::vector<Ref> ListOf(const CQvRecord& target)
{
    std::vector<Ref> refs;
    if (const CObList* list = target.GetBackReferences()) {
        for (POSITION pos = list->GetHeadPosition(); pos;) {
            const auto* ref = static_cast<const CQvRecordRef*>(list->GetNext(pos));
            refs.emplace_back(ref->m_pRecord, ref->m_wFieldId);
        }
    }
    return refs;
}

// What the record must answer: the first reference of the referrer's field
// in list order.
const CQvRecordRef* ExpectedFind(const CQvRecord& target, const CQvRecord* referrer, WORD fieldId)
{
    if (const CObList* list = target.GetBackReferences()) {
        for (POSITION pos = list->GetHeadPosition(); pos;) {
            const auto* ref = static_cast<const CQvRecordRef*>(list->GetNext(pos));
            if (ref->m_pRecord == referrer && ref->m_wFieldId == fieldId)
                return ref;
        }
    }
    return nullptr;
}

} // namespace

TEST(BackReferences, ManyAddsAndRemovalsKeepTheOrderAndFindTheRightReference)
{
    // Random adds and removals against a plain list of what must be there,
    // through short and long lists, removals from the head, the middle and
    // the tail, and a few fields that stand twice.
    std::array<CTestItem, 300> referrers;
    for (const unsigned seed : {1u, 2u, 3u}) {
        CTestItem target;
        std::vector<Ref> expected;
        std::mt19937 random(seed);
        for (int step = 0; step < 6000; ++step) {
            const auto* referrer = &referrers[random() % referrers.size()];
            const auto field = static_cast<WORD>(random() % 3);
            const unsigned action = random() % 10;
            // The list grows to some hundreds, then shrinks to nothing again.
            const bool growing = step % 2000 < 1300;
            if (action < (growing ? 6u : 2u)) {
                // A field already in the list stands twice now and then.
                if (ExpectedFind(target, referrer, field) && random() % 8 != 0)
                    continue;
                target.AddReference(const_cast<CTestItem*>(referrer), field);
                expected.emplace_back(referrer, field);
            } else if (!expected.empty()) {
                const Ref removed = action == 9 ? expected.front() : expected[random() % expected.size()];
                target.RemoveReference(removed.first, removed.second);
                expected.erase(std::find(expected.begin(), expected.end(), removed));
            }
            ASSERT_EQ(ListOf(target), expected) << "seed " << seed << ", step " << step;
            for (int probe = 0; probe < 3; ++probe) {
                const auto* asked = &referrers[random() % referrers.size()];
                const auto askedField = static_cast<WORD>(random() % 3);
                ASSERT_EQ(target.FindReference(asked, askedField), ExpectedFind(target, asked, askedField))
                    << "seed " << seed << ", step " << step;
            }
        }
        while (!expected.empty()) {
            target.RemoveReference(expected.back().first, expected.back().second);
            expected.pop_back();
        }
        EXPECT_EQ(target.GetBackReferences(), nullptr);
    }
}

// The references that point to the target, sorted.
std::vector<Ref> PointingTo(TestModel& model, const CQvRecord* target)
{
    std::vector<Ref> pointing;
    for (POSITION pos = model.Items().GetHeadPosition(); pos;) {
        CQvRecord* item = model.Items().GetNextRecord(pos);
        if (item->GetRecordPtr(kLink) == target)
            pointing.emplace_back(item, static_cast<WORD>(kLink));
    }
    std::sort(pointing.begin(), pointing.end());
    return pointing;
}

std::vector<Ref> SortedListOf(const CQvRecord& target)
{
    std::vector<Ref> listed = ListOf(target);
    std::sort(listed.begin(), listed.end());
    return listed;
}

TEST(BackReferences, PointersOfManyRecordsToOneTargetComeAndGoWithUndo)
{
    // Many items point to one; a stretch of them is pointed elsewhere in one
    // action, which is undone and redone: the target lists exactly those
    // that point to it, and finds each.
    TestModel model;
    CTestItem* target = model.AddItem();
    CTestItem* other = model.AddItem();
    for (int i = 0; i < 60; ++i)
        model.AddItem()->PutRecordPtr(target, kLink);
    for (int i = 2; i < 62; i += 4)
        model.Item(i)->PutRecordPtr(other, kLink);
    const std::vector<Ref> before = PointingTo(model, target);
    EXPECT_EQ(before.size(), 45u);
    EXPECT_EQ(SortedListOf(*target), before);

    model.Undo().BeginAction(IDS_QV_ACTION_WRITE_DATA);
    for (int i = 20; i < 50; ++i)
        model.Item(i)->PutRecordPtr(i % 2 ? other : nullptr, kLink);
    model.Undo().EndAction();
    const std::vector<Ref> after = PointingTo(model, target);
    EXPECT_EQ(after.size(), 22u);

    const auto check = [&](const std::vector<Ref>& expected, bool item21Points) {
        EXPECT_EQ(SortedListOf(*target), expected);
        EXPECT_EQ(PointingTo(model, target), expected);
        for (const Ref& ref : expected)
            EXPECT_NE(target->FindReference(ref.first, kLink), nullptr);
        EXPECT_EQ(target->FindReference(model.Item(21), kLink) != nullptr, item21Points);
    };
    check(after, false);
    model.Undo().Undo();
    check(before, true);
    model.Undo().Redo();
    check(after, false);
}

TEST(BackReferences, ATargetThatGoesLeavesNoPointerToItAndUndoBringsThemBack)
{
    // A target with a few referrers (its list walked) and with many (its
    // list indexed) goes, once with undo recorded and once without: every
    // pointer to it is cleared, the references to another target stay, and
    // the undo points the same referrers at it again.
    const struct {
        int referrers;
        bool undo;
    } cases[] = {{3, true}, {3, false}, {40, true}, {40, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.referrers << (c.undo ? " with undo" : " without undo"));
        TestModel model;
        CTestItem* target = model.AddItem();
        CTestItem* other = model.AddItem();
        for (int i = 0; i < c.referrers; ++i) {
            model.AddItem()->PutRecordPtr(target, kLink);
            model.AddItem()->PutRecordPtr(other, kLink);
        }
        // One of them is looked up, so that a long list has its index.
        EXPECT_NE(target->FindReference(model.Item(2), kLink), nullptr);
        const std::vector<Ref> toTarget = PointingTo(model, target);
        const std::vector<Ref> toOther = PointingTo(model, other);
        ASSERT_EQ(toTarget.size(), static_cast<size_t>(c.referrers));

        if (c.undo)
            model.Undo().BeginAction(IDS_QV_ACTION_WRITE_DATA);
        else
            model.Undo().Suspend();
        model.Items().Remove(model.Items().GetHeadPosition());
        if (c.undo)
            model.Undo().EndAction();
        else
            model.Undo().Resume();
        EXPECT_EQ(model.Items().GetCount(), 1 + 2 * c.referrers);
        EXPECT_TRUE(PointingTo(model, target).empty());
        EXPECT_EQ(PointingTo(model, other), toOther);
        EXPECT_EQ(SortedListOf(*other), toOther);
        if (!c.undo)
            continue;
        model.Undo().Undo();
        ASSERT_EQ(model.Item(0), target);
        EXPECT_EQ(PointingTo(model, target), toTarget);
        EXPECT_EQ(SortedListOf(*target), toTarget);
        for (const Ref& ref : toTarget)
            EXPECT_NE(target->FindReference(ref.first, kLink), nullptr);
        EXPECT_EQ(SortedListOf(*other), toOther);
    }
}

TEST(BackReferences, APointerPutAgainToItsTargetLeavesItsReferenceWhereItStands)
{
    // A short list (walked) and a long one (indexed), the pointer put again
    // the first, one in the middle and the last of them: the list keeps its
    // order, each referrer is found, the document is marked modified, and
    // the undo of a later change of the pointer puts it back where it stood.
    const struct {
        int referrers;
        int again;
    } cases[] = {{4, 0}, {4, 2}, {4, 3}, {30, 0}, {30, 17}, {30, 29}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.referrers << " referrers, again " << c.again);
        TestModel model;
        CTestItem* target = model.AddItem();
        std::vector<CTestItem*> items;
        for (int i = 0; i < c.referrers; ++i) {
            items.push_back(model.AddItem());
            items.back()->PutRecordPtr(target, kLink);
        }
        // One of them is looked up, so that a long list has its index.
        EXPECT_NE(target->FindReference(items[1], kLink), nullptr);
        std::vector<Ref> expected = ListOf(*target);
        const Ref again = expected[static_cast<size_t>(c.again)];
        const auto check = [&] {
            EXPECT_EQ(ListOf(*target), expected);
            for (const Ref& ref : expected)
                EXPECT_EQ(target->FindReference(ref.first, ref.second), ExpectedFind(*target, ref.first, ref.second));
        };

        model.doc.SetModifiedFlag(false);
        items[static_cast<size_t>(c.again)]->PutRecordPtr(target, kLink);
        check();
        EXPECT_TRUE(model.doc.IsModified());
        EXPECT_EQ(items[static_cast<size_t>(c.again)]->GetRecordPtr(kLink), target);

        model.Undo().BeginAction(IDS_QV_ACTION_WRITE_DATA);
        items[static_cast<size_t>(c.again)]->PutRecordPtr(nullptr, kLink);
        model.Undo().EndAction();
        expected.erase(expected.begin() + c.again);
        check();
        model.Undo().Undo();
        expected.insert(expected.begin() + c.again, again);
        check();
        EXPECT_EQ(items[static_cast<size_t>(c.again)]->GetRecordPtr(kLink), target);
    }
}

TEST(BackReferences, UndoAndRedoGiveTheListsBackInTheirOrder)
{
    // Referrers of two targets interleaved; each edit is one action, undone
    // and redone: both lists read exactly as before and after, whether
    // walked (few referrers) or indexed (many).
    const struct {
        const char* edit;
        void (*run)(TestModel& model, CTestItem* target, CTestItem* other);
    } edits[] = {
        {"a referrer in the middle points elsewhere",
         [](TestModel& model, CTestItem*, CTestItem* other) { model.Item(4)->SetRecordPtr(other, 0, nullptr, kLink); }},
        {"the first referrer points nowhere",
         [](TestModel& model, CTestItem*, CTestItem*) { model.Item(2)->SetRecordPtr(nullptr, 0, nullptr, kLink); }},
        {"three referrers point elsewhere",
         [](TestModel& model, CTestItem* target, CTestItem* other) {
             for (const int i : {7, 3, 5})
                 model.Item(i)->SetRecordPtr(model.Item(i)->m_link.m_pTarget == target ? other : target, 0, nullptr,
                                             kLink);
         }},
        {"the target goes", [](TestModel& model, CTestItem*, CTestItem*) { model.Items().RemoveAtIndex(0); }},
        {"a referrer changes its kind",
         [](TestModel& model, CTestItem*, CTestItem*) { model.Item(4)->SetInt(1, 0, nullptr, kKind); }},
    };
    for (const int referrers : {4, 30}) {
        for (const auto& e : edits) {
            SCOPED_TRACE(testing::Message() << referrers << " referrers: " << e.edit);
            TestModel model;
            CTestItem* target = model.AddItem();
            CTestItem* other = model.AddItem();
            for (int i = 0; i < 2 * referrers; ++i)
                model.AddItem()->PutRecordPtr(i % 2 ? other : target, kLink);
            // Referrers that came later in another order than their rows.
            for (const int i : {5, 2, 9})
                model.Item(i)->PutRecordPtr(model.Item(i)->m_link.m_pTarget == target ? other : target, kLink);
            EXPECT_NE(target->FindReference(model.Item(4), kLink), nullptr); // a long list has its index
            const std::vector<Ref> before[] = {ListOf(*target), ListOf(*other)};

            model.Undo().BeginAction(IDS_QV_ACTION_WRITE_DATA);
            e.run(model, target, other);
            model.Undo().EndAction();
            ASSERT_EQ(model.Undo().GetUndoCount(), 1);
            const std::vector<Ref> after[] = {ListOf(*target), ListOf(*other)};

            model.Undo().Undo();
            EXPECT_EQ(ListOf(*target), before[0]);
            EXPECT_EQ(ListOf(*other), before[1]);
            model.Undo().Redo();
            EXPECT_EQ(ListOf(*target), after[0]);
            EXPECT_EQ(ListOf(*other), after[1]);
            model.Undo().Undo();
            EXPECT_EQ(ListOf(*target), before[0]);
            EXPECT_EQ(ListOf(*other), before[1]);
            for (const CTestItem* item : {target, other}) {
                for (const Ref& ref : ListOf(*item))
                    EXPECT_EQ(item->FindReference(ref.first, ref.second), ExpectedFind(*item, ref.first, ref.second));
            }
        }
    }
}
