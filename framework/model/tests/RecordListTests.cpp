// Record lists: insertion kinds, the position cache, removal, searching,
// stable sorting and unique names.
#include "framework/model/testmodel/TestModel.h"

#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Every test gets its own fresh model from gtest, so records and registrations never carry over
// from one test to the next. Fill sets up a known starting order, and Names reads the current
// order back as one string, so with one-letter names a single comparison checks the order and the
// number of records together.
class RecordLists : public testing::Test {
protected:
    // Items with the values and names given, in this order.
    void Fill(std::initializer_list<std::pair<int, LPCTSTR>> items)
    {
        for (const auto& [value, name] : items) {
            CTestItem* item = model.AddItem();
            // The item is already in the list when its value and name are put, so whatever the
            // model gave it on creation is overwritten here.
            item->PutInt(value, kValue);
            item->PutString(name, kName);
        }
    }

    std::string Names()
    {
        std::string names;
        // GetNextRecord moves pos on as it returns the record, and a null pos ends the loop; an
        // empty list gives an empty string.
        for (POSITION pos = model.Items().GetHeadPosition(); pos;)
            names += static_cast<CTestItem*>(model.Items().GetNextRecord(pos))->m_name.c_str();
        return names;
    }

    TestModel model;
};

} // namespace

TEST_F(RecordLists, InsertingAtIndexZeroOfAnEmptyListAppends)
{
    CQvSpreadInfo rows;
    rows.SetSource(&model.Items());
    auto* handler = new CCountingDestination;
    rows.SetRowHandler(handler);
    // Index 0 equals the count here, so there is no record to insert in front of. The null record
    // makes the list create one itself, which is why an item can be read back below.
    const POSITION pos = model.Items().InsertAtIndex(0, nullptr);
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(model.Items().GetCount(), 1);
    // The whole vector is compared, so a second notice for the same insertion would fail as well.
    EXPECT_EQ(handler->inserted, std::vector<int>{1});
    // A new record put in this way is attached like any other.
    EXPECT_EQ(model.Item(0)->m_name, "A");
    EXPECT_EQ(model.Item(0)->GetDocument(), &model.doc);
}

TEST_F(RecordLists, PositionCacheFindsEveryIndexInAnyOrder)
{
    Fill({{0, "a"}, {1, "b"}, {2, "c"}, {3, "d"}, {4, "e"}, {5, "f"}});
    CQvRecordList& list = model.Items();
    // The indexes jump forwards and backwards and ask for 2 twice running. Each value equals its
    // index, so a position that is off by one shows up as a wrong value.
    for (int index : {3, 5, 0, 4, 1, 2, 2, 5, 3}) {
        ASSERT_NE(list.FindIndex(index), nullptr);
        EXPECT_EQ(model.Item(index)->m_value, index);
    }
    // 6 is the count, one past the last index; both ends must give null rather than the nearest
    // record.
    EXPECT_EQ(list.FindIndex(6), nullptr);
    EXPECT_EQ(list.FindIndex(-1), nullptr);
    EXPECT_EQ(list.GetAt(-1), nullptr);

    // Removing the record at the cached position starts the cache again at the head.
    list.FindIndex(3);
    list.RemoveAtIndex(3);
    EXPECT_EQ(Names(), "abcef");
    for (int index : {4, 0, 3, 1, 2})
        EXPECT_EQ(model.Item(index)->m_name, std::string("abcef").substr(index, 1).c_str());
    // A removal before the cached index moves it down.
    list.FindIndex(3);
    // The cache stands on "e" at index 3 of "abcef". With "a" gone the list is "bcef" and "e" is
    // at 2; a cached index left at 3 would make later lookups one record out.
    list.RemoveAtIndex(0);
    EXPECT_EQ(model.Item(2)->m_name, "e");
    EXPECT_EQ(list.IndexOfPosition(list.FindIndex(3)), 3);
    EXPECT_EQ(list.IndexOf(model.Item(1)), 1);
    // The last record asked for after the first: the places counted from
    // it stay right.
    CQvRecord* last = model.Item(3);
    list.FindIndex(0);
    EXPECT_EQ(list.IndexOf(last), 3);
    for (int index : {2, 3, 0, 1})
        EXPECT_EQ(model.Item(index)->m_name, std::string("bcef").substr(index, 1).c_str());
}

TEST_F(RecordLists, SortingIsStableAndDescendingThenAscendingRestoresTheOrder)
{
    Fill({{3, "a"}, {1, "b"}, {2, "c"}, {1, "d"}, {3, "e"}});
    model.Items().SortByField(kValue, true);
    EXPECT_EQ(Names(), "bdcae");
    // Equal values keep the order they had, so this is not the ascending result reversed: from
    // "bdcae" the 3s stay a, e and the 1s stay b, d, giving "aecbd" and not "eacdb".
    model.Items().SortByField(kValue, false);
    EXPECT_EQ(Names(), "aecbd");
    model.Items().SortByField(kValue, true);
    EXPECT_EQ(Names(), "bdcae");
    model.Items().SortByField(kName, false);
    EXPECT_EQ(Names(), "edcba");

    CWordArray keys;
    keys.Add(kValue);
    keys.Add(kName);
    CByteArray ascending;
    ascending.Add(1);
    ascending.Add(0);
    // The two arrays run in parallel and the first key weighs most. Values rise, and names fall
    // within equal values: d, b for 1, then c for 2, then e, a for 3.
    model.Items().SortByFields(keys, ascending);
    EXPECT_EQ(Names(), "dbcea");
    // The cache still knows where each index is.
    EXPECT_EQ(model.Item(3)->m_name, "e");
}

TEST_F(RecordLists, SortingByAPointerFollowsTheTargetsPositions)
{
    Fill({{0, "a"}, {0, "b"}, {0, "c"}});
    CQvRecordList& list = model.Items();
    CTestItem* a = model.Item(0);
    CTestItem* b = model.Item(1);
    CTestItem* c = model.Item(2);
    a->PutRecordPtr(c, kLink);
    c->PutRecordPtr(b, kLink);
    // Before the sort, a points at c in place 2, c points at b in place 1, and b points at
    // nothing. The values are all 0, so only the links can decide the order.
    list.SortByField(kLink, true);
    EXPECT_EQ(Names(), "bca"); // none, then the target at 1, then the target at 2
    EXPECT_EQ(CQvRecordList::CompareByField(a, a, kLink), 0);
}

TEST_F(RecordLists, SortingTellsTheBoundLayoutsToReload)
{
    // The records are added before the handler is set and stand in the wrong order, so the one
    // notice expected below is the sort's, for the whole reordering and not per record.
    Fill({{2, "a"}, {1, "b"}});
    CQvSpreadInfo rows;
    rows.SetSource(&model.Items());
    auto* handler = new CCountingDestination;
    rows.SetRowHandler(handler);
    model.Items().SortByField(kValue, true);
    EXPECT_EQ(handler->notices, 1);
}

TEST_F(RecordLists, NameIsUniqueUnlessAnotherRecordHasIt)
{
    Fill({{0, "B1"}, {0, "B2"}});
    TestResponder().Reset();
    // Item 1 holds "B2" itself; the record being checked is left out of the comparison, or no
    // record could keep its own name.
    EXPECT_TRUE(model.Items().IsNameUnique(model.Item(1), kName, "B2"));
    EXPECT_TRUE(model.Items().IsNameUnique(model.Item(0), kName, "B3"));
    EXPECT_TRUE(TestResponder().Shown().empty());
    // Here item 1 holds the name, so the check fails and also shows exactly one message; the two
    // unique cases above showed none.
    EXPECT_FALSE(model.Items().IsNameUnique(model.Item(0), kName, "B2"));
    ASSERT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_EQ(TestResponder().Shown()[0].text, "Dette navnet er allerede i bruk");
    EXPECT_TRUE(model.Items().IsNameUnique(model.Item(0), kName, "b2")); // exact comparison
}

TEST_F(RecordLists, SearchesByIntTextAndPointer)
{
    Fill({{5, "Last"}, {7, "last"}, {5, "Egen"}});
    CQvRecordList& list = model.Items();
    POSITION first = list.FindNextPosByInt(kValue, 5, nullptr);
    EXPECT_EQ(list.GetRecordAt(first), model.Item(0));
    // The search goes on after the position passed in. If it included that position, it would find
    // item 0 again.
    EXPECT_EQ(list.GetRecordAt(list.FindNextPosByInt(kValue, 5, first)), model.Item(2));

    POSITION pos = list.GetHeadPosition();
    std::vector<CQvRecord*> found;
    // This form takes pos by reference and moves it past each hit, so the same variable carries
    // the search on until null comes back.
    while (CQvRecord* record = list.FindNextByInt(kValue, 5, pos))
        found.push_back(record);
    EXPECT_EQ(found, (std::vector<CQvRecord*>{model.Item(0), model.Item(2)}));

    // The last argument asks for matching case: with true "last" skips "Last" and finds item 1,
    // with false it stops at item 0.
    EXPECT_EQ(list.GetRecordAt(list.FindPosByText(kName, "last", nullptr, true)), model.Item(1));
    EXPECT_EQ(list.GetRecordAt(list.FindPosByText(kName, "last", nullptr, false)), model.Item(0));
    EXPECT_EQ(list.FindPosByText(kName, "Ingen", nullptr, false), nullptr);

    model.Item(1)->PutRecordPtr(model.Item(0), kLink);
    EXPECT_EQ(list.GetRecordAt(list.FindPosByRecordPtr(kLink, model.Item(0), nullptr)), model.Item(1));
    pos = list.GetHeadPosition();
    // Searching for a null pointer finds the records that link to nothing, so item 1 is passed
    // over.
    EXPECT_EQ(list.FindNextByRecordPtr(kLink, nullptr, pos), model.Item(0));
    EXPECT_EQ(list.FindNextByRecordPtr(kLink, nullptr, pos), model.Item(2));
}

TEST_F(RecordLists, RemovingRangesAndEverything)
{
    Fill({{0, "a"}, {1, "b"}, {2, "c"}, {3, "d"}, {4, "e"}});
    CQvRecordList& list = model.Items();
    CTestItem* b = model.Item(1);
    CTestItem* c = model.Item(2);
    list.RemoveRangeAtIndex(1, 2);
    EXPECT_EQ(Names(), "ade");
    (void)b;
    (void)c;
    // The second argument is a count, not a last index: two records from 0 leave "e", whereas 0 to
    // 2 inclusive would empty the list. The call above cannot tell the two apart.
    list.RemoveRangeAtIndex(0, 2);
    EXPECT_EQ(Names(), "e");
    list.RemoveAll();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.FindIndex(0), nullptr);
}

TEST_F(RecordLists, RemoveAllEndsWhenARecordRefuses)
{
    Fill({{0, "a"}, {1, "b"}, {2, "c"}});
    model.Item(1)->m_refuseRemoval = true;
    // The refusing record stays but does not stop the run: "c" after it is removed too.
    model.Items().RemoveAll();
    EXPECT_EQ(Names(), "b");
    // "b" has moved to index 0 by now. One entry in its flags means it was asked only once.
    const auto& flags = model.Item(0)->m_removalFlags;
    ASSERT_EQ(flags.size(), 1u);
    EXPECT_EQ(flags[0], QV_CHANGE_MORE_FOLLOW); // a record followed it
}

TEST_F(RecordLists, RemovalWithinARunTellsWhetherMoreFollow)
{
    Fill({{0, "a"}, {1, "b"}, {2, "c"}});
    std::vector<CTestItem*> items = {model.Item(0), model.Item(1), model.Item(2)};
    for (CTestItem* item : items)
        item->m_refuseRemoval = true; // keep them alive to look at the flags
    model.Items().RemoveAll();
    EXPECT_EQ(items[0]->m_removalFlags.back(), QV_CHANGE_MORE_FOLLOW);
    EXPECT_EQ(items[1]->m_removalFlags.back(), QV_CHANGE_MORE_FOLLOW);
    // Nothing comes after the last record, so its flags are 0 even though the earlier ones refused
    // and are still in the list.
    EXPECT_EQ(items[2]->m_removalFlags.back(), 0u);
    EXPECT_EQ(model.Items().GetCount(), 3);
}

TEST_F(RecordLists, NotifyAllFieldsTellsOnlyTheDeclaredFields)
{
    auto* child = static_cast<CTestChild*>(
        model.root->m_children->GetRecordAt(model.root->m_children->AddTail(nullptr)));
    CQvSpreadInfo layout;
    layout.SetSource(model.root->m_children);
    layout.SetColumn(0, 0);
    auto* all = new CCountingDestination;
    layout.SetColumnDestination(0, all);
    // The same layout column is now registered twice, once for field 0 by SetColumn and once for
    // all fields.
    model.root->m_children->AddDestination(QV_ALL_FIELDS, &layout, 0);
    // Notices from the setup are dropped so that only those of NotifyAllFields are compared.
    all->changes.clear();
    model.root->m_children->NotifyAllFields(child, model.root->m_children->GetHeadPosition(), 0, nullptr);
    // Field 5 has no column of its own and arrives once, through the all-fields entry.
    EXPECT_EQ(all->changes, (std::vector<int>{0, 0, 5})); // field 0 also through its own entry
}

TEST_F(RecordLists, ListChangesMarkTheDocumentAndLowerItsState)
{
    // State and flag are set to the opposite of what is expected, so the checks prove that AddItem
    // changed them.
    model.doc.SetCalcState(0x6);
    model.doc.SetModifiedFlag(false);
    model.AddItem();
    EXPECT_TRUE(model.doc.IsModified());
    EXPECT_EQ(model.doc.GetCalcState(), 0);

    // While change tracking is off nothing is marked or told.
    model.doc.SetCalcState(0x6);
    model.doc.SetModifiedFlag(false);
    // The count runs on from the first AddItem, so it is noted here and compared instead of being
    // expected to be 0.
    const int refreshes = model.doc.CountOf(WM_QV_REFRESHTREE);
    {
        // The inner block ends the life of this object before the checks run.
        CQvChangeTrackingOff off;
        model.AddItem();
    }
    EXPECT_FALSE(model.doc.IsModified());
    EXPECT_EQ(model.doc.GetCalcState(), 0x6);
    EXPECT_EQ(model.doc.CountOf(WM_QV_REFRESHTREE), refreshes);
}

// A caller that kept a list's records tells by the change count whether
// they still are the list's: every change of the records or of their order
// counts, and looking does not.
TEST_F(RecordLists, EveryChangeOfTheRecordsOrTheirOrderCounts)
{
    Fill({{2, "b"}, {1, "a"}, {3, "c"}});
    CQvRecordList& list = model.Items();
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"appended", [&] { model.AddItem(); }},
        {"inserted at an index", [&] { list.InsertAtIndex(1, nullptr); }},
        {"removed", [&] { list.RemoveAtIndex(0); }},
        {"sorted", [&] { list.SortByField(kValue, true); }},
        {"removed every one", [&] { list.RemoveAll(); }},
    };
    // The changes run in turn on the same list, each on what the one before left: 3 records become
    // 4, 5, then 4 for the sort, and RemoveAll comes last because it leaves nothing to change.
    for (const auto& change : changes) {
        SCOPED_TRACE(change.change);
        const unsigned before = list.GetChangeCount();
        for (POSITION pos = list.GetHeadPosition(); pos;)
            list.GetNextRecord(pos);
        list.GetAt(0);
        EXPECT_EQ(list.GetChangeCount(), before);
        change.make();
        // Only a difference is required, as one change may raise the count by more than one.
        EXPECT_NE(list.GetChangeCount(), before);
    }
}
