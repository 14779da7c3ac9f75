// Change notification: the destinations registered per field id and for all
// fields, the layouts bound to sources, and the project-tree descriptors.
#include "framework/model/testmodel/TestModel.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/CQvSpreadInfoCol.h"
#include "framework/model/QvWindowMessages.h"
#include "platform/base/CList.h"

#include <gtest/gtest.h>

namespace {

int EntriesUnder(const CQvDataSource& source, int fieldId)
{
    const CObList* list = source.FindDestinations(fieldId);
    // A null list means nothing is registered under the field, which counts as zero entries.
    return list ? list->GetCount() : 0;
}

// Stores the code of each tree update instead of passing it to the base class, so a test needs no
// tree to see what a record sent.
class CCountingChangeView : public CQvChangeView {
public:
    void UpdateTreeNodes(int code) override { codes.push_back(code); }
    std::vector<int> codes;
};

} // namespace

// The layout is registered twice on the same item, once under kMoment through its column and once
// under QV_ALL_FIELDS. A change of kMoment matches both entries and is heard twice; a change of
// kUtil matches only the second and is heard once.
TEST(Notification, DestinationOfAFieldAndOfAllFieldsHearsTwiceAndOnce)
{
    TestModel model;
    CTestItem* item = model.AddItem();
    CQvSpreadInfo layout;
    layout.SetMainSource(item);
    layout.SetSource(item);
    layout.SetColumn(0, kMoment);
    auto* destination = new CCountingDestination;
    layout.SetColumnDestination(0, destination); // registered for field 7
    item->AddDestination(QV_ALL_FIELDS, &layout, 0);

    item->SetInt(3, 0, nullptr, kMoment);
    EXPECT_EQ(destination->changes, (std::vector<int>{kMoment, kMoment}));
    destination->changes.clear();
    item->SetFloat(3.0f, 0, nullptr, kUtil);
    EXPECT_EQ(destination->changes, std::vector<int>{kUtil});
}

// The map and the binding exist only while an entry needs them. Removing the single entry of field
// 7 frees both, and the later registration under field 8 has to build the map anew.
TEST(Notification, RemovingTheLastEntryFreesTheMapAndTheBinding)
{
    CTestItem record;
    CQvSpreadInfo layout;
    record.AddDestination(7, &layout, 0);
    ASSERT_TRUE(record.HasDestinationMap());
    ASSERT_NE(record.GetSpreadBindings(), nullptr);
    record.RemoveDestination(7, &layout);
    EXPECT_FALSE(record.HasDestinationMap());
    EXPECT_EQ(record.GetSpreadBindings(), nullptr);
    record.AddDestination(8, &layout, 1);
    EXPECT_TRUE(record.HasDestinationMap());
    EXPECT_TRUE(record.HasDestinationFor(&layout));
    record.RemoveDestination(8, &layout);
}

// The single-entry variant compares the last argument as well as field and layout. With (7,
// layout, 0) present it adds nothing, the plain call makes a second equal entry, and argument 1
// counts as different and makes the third.
TEST(Notification, AddDestinationOnceAddsNoSecondEntry)
{
    CTestItem record;
    CQvSpreadInfo layout;
    record.AddDestination(7, &layout, 0);
    record.AddDestinationOnce(7, &layout, 0);
    EXPECT_EQ(EntriesUnder(record, 7), 1);
    record.AddDestination(7, &layout, 0);
    EXPECT_EQ(EntriesUnder(record, 7), 2);
    record.AddDestinationOnce(7, &layout, 1);
    EXPECT_EQ(EntriesUnder(record, 7), 3);
    record.ClearDestinations();
    EXPECT_FALSE(record.HasDestinationMap());
    // Clearing the destinations empties the map; the layout's binding is taken off by a call of
    // its own.
    record.RemoveSpreadBinding(&layout);
}

// Both entries, under fields 1 and 2, must arrive at the target under the same ids, together with
// the binding.
TEST(Notification, MovingABindingTakesEveryEntryToTheTarget)
{
    CTestItem first;
    CTestItem second;
    CQvSpreadInfo layout;
    first.AddDestination(1, &layout, 0);
    first.AddDestination(2, &layout, 1);
    first.MoveBinding(&layout, &second);
    EXPECT_FALSE(first.HasDestinationMap());
    EXPECT_EQ(EntriesUnder(second, 1), 1);
    EXPECT_EQ(EntriesUnder(second, 2), 1);
    EXPECT_TRUE(second.GetSpreadBindings()->Find(&layout) != nullptr);
    // With no target the entries are dropped instead of moved.
    second.MoveBinding(&layout, nullptr);
    EXPECT_FALSE(second.HasDestinationMap());
}

// Index -1 appends, so the first two views take slots 0 and 1. Asking for slot 5 with false
// creates a view there and leaves slots 2 to 4 empty, which gives a count of 6; asking with true
// only looks.
TEST(Notification, ChangeViewsGrowWithEmptySlots)
{
    CTestItem record;
    record.SetChangeView(new CQvChangeView, -1);
    record.SetChangeView(new CQvChangeView, -1);
    CQvChangeView* fifth = record.GetChangeView(5, false);
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(fifth->GetSource(), &record);
    EXPECT_EQ(record.GetChangeViewCount(), 6);
    for (int slot = 2; slot <= 4; ++slot)
        EXPECT_EQ(record.GetChangeView(slot, true), nullptr);
    // Asked again to show that the lookups in the loop created nothing in the slot.
    EXPECT_EQ(record.GetChangeView(3, true), nullptr);
    EXPECT_EQ(fifth->GetIndexInSource(), 5);

    CQvChangeView foreign;
    EXPECT_FALSE(record.RemoveChangeView(&foreign, false));
    record.RemoveAllChangeViews(true);
    EXPECT_EQ(record.GetChangeViewCount(), 0);
}

// Queries, removals and moves must all work on a source that has no descriptors and no
// destinations.
TEST(Notification, ASourceShownNowhereAnswersAsEmpty)
{
    CTestItem record;
    CTestItem other;
    CQvChangeView foreign;
    CQvSpreadInfo layout;
    EXPECT_EQ(record.GetChangeViewCount(), 0);
    EXPECT_EQ(record.GetChangeView(0, true), nullptr);
    EXPECT_EQ(record.IndexOfChangeView(&foreign), -1);
    EXPECT_FALSE(record.RemoveChangeView(&foreign, false));
    // Removing all of none succeeds, while removing one unknown view answers false.
    EXPECT_TRUE(record.RemoveAllChangeViews(true));
    record.NotifyChangeViews(1);
    record.MoveChangeViews(&other);
    EXPECT_EQ(other.GetChangeViewCount(), 0);

    EXPECT_FALSE(record.HasDestinationMap());
    EXPECT_EQ(record.GetSpreadBindings(), nullptr);
    EXPECT_EQ(record.FindDestinations(QV_ALL_FIELDS), nullptr);
    EXPECT_FALSE(record.HasDestinationFor(&layout));
    record.RemoveDestination(7, &layout);
    record.ClearDestinations();
    record.DetachSpreadBindings();
    // The removing calls above must not have created a map or a binding on their way.
    EXPECT_FALSE(record.HasDestinationMap());
    EXPECT_EQ(record.GetSpreadBindings(), nullptr);
}

// Setting kKind swaps the record in the list for another object. The descriptors move over as the
// same objects in the same slots, with the gap at slot 1 kept, and their source pointer now names
// the replacement.
TEST(Notification, AReplacedRecordHandsItsDescriptorsOnInTheirSlots)
{
    TestModel model;
    CTestItem* item = model.AddItem();
    CQvChangeView* first = item->GetChangeView(0, false);
    CQvChangeView* third = item->GetChangeView(2, false);
    item->SetInt(1, 0, nullptr, kKind); // a record of the other kind takes the item's place
    CQvRecord* replacement = model.Items().GetAt(0);
    ASSERT_NE(replacement, item);
    // The replaced record is still read here, so it has to outlive the change that took it out of
    // the list.
    EXPECT_EQ(item->GetChangeViewCount(), 0);
    EXPECT_EQ(replacement->GetChangeViewCount(), 3);
    EXPECT_EQ(replacement->GetChangeView(0, true), first);
    EXPECT_EQ(replacement->GetChangeView(1, true), nullptr);
    EXPECT_EQ(replacement->GetChangeView(2, true), third);
    EXPECT_EQ(first->GetSource(), replacement);
    EXPECT_EQ(third->GetIndexInSource(), 2);
}

TEST(Notification, RecordsThatUpdateTheTreePassCodeOneToTheirDescriptors)
{
    class CTreeItem : public CTestItem {
    public:
        bool UpdatesTreeOnChange() const override { return true; }
    };
    CQvSpreadInfo layout;
    CTreeItem record;
    auto* view = new CCountingChangeView;
    record.SetChangeView(view, 0);
    record.AddDestination(kValue, &layout, 0);
    record.Notify(&record, 0, nullptr, kValue, -1, 0);
    // The codes are read before the views are removed below, since the raw pointer must not be
    // used after that.
    EXPECT_EQ(view->codes, std::vector<int>{1});
    record.RemoveAllChangeViews(true);
    record.RemoveDestination(kValue, &layout);
}

// A layout whose source is the list hears a field change in a row without being registered with
// that row by the test. A second layout takes the row events through its row handler.
TEST(Notification, ATableLayoutHearsChangesOfEveryRowAndInsertedRows)
{
    TestModel model;
    model.AddItem();
    model.AddItem();
    CTestItem* third = model.AddItem();
    CQvSpreadInfo table;
    table.SetMainSource(model.root);
    table.SetSource(&model.Items());
    table.SetColumn(0, kValue);
    auto* column = new CCountingDestination;
    table.SetColumnDestination(0, column);
    third->SetInt(9, 0, nullptr, kValue);
    EXPECT_EQ(column->changes, std::vector<int>{kValue});

    CQvSpreadInfo rows;
    rows.SetSource(&model.Items());
    auto* handler = new CCountingDestination;
    rows.SetRowHandler(handler);
    model.Items().AddTail(nullptr);
    model.Items().AddHead(nullptr);
    model.Items().InsertBeforeIndex(1, nullptr);
    model.Items().InsertAfterIndex(1, nullptr);
    model.Items().InsertAtIndex(100, nullptr);
    // These are kinds of insertion, not positions: 1 for the tail, 0 for the head, 2 before and 3
    // after an index. Index 100 lies past the end and is reported like an addition at the tail.
    EXPECT_EQ(handler->inserted, (std::vector<int>{1, 0, 2, 3, 1}));
    model.Items().RemoveAtIndex(0);
    EXPECT_EQ(handler->removed, std::vector<int>{1});
    model.Items().NotifySelection(0, 2, true, false, true, nullptr);
    // One call covering rows 0 to 2 reaches the handler once, not once for each row.
    EXPECT_EQ(handler->selections, 1);
    EXPECT_GT(model.doc.CountOf(WM_QV_REFRESHTREE), 0);
}

TEST(Notification, ALayoutOfOneRecordIgnoresOtherRecordsOfItsLinkedColumn)
{
    TestModel model;
    CTestItem* shown = model.AddItem();
    CTestItem* fixed = model.AddItem();
    CTestItem* other = model.AddItem();
    CQvSpreadInfo form;
    form.SetMainSource(shown);
    form.SetSource(shown);
    // Column 0 takes its value from a record of its own, not from the one the form shows.
    form.SetColumnInSource(0, kValue, fixed);
    auto* column = new CCountingDestination;
    form.SetColumnDestination(0, column);
    fixed->SetInt(4, 0, nullptr, kValue);
    EXPECT_EQ(column->changes.size(), 1u);
    // The same layout column registered with another record hears nothing of it.
    other->AddDestination(kValue, &form, 0);
    other->SetInt(4, 0, nullptr, kValue);
    EXPECT_EQ(column->changes.size(), 1u);
    other->RemoveDestination(kValue, &form);
}

TEST(Notification, ASourceThatGoesAwayLeavesItsLayouts)
{
    CQvSpreadInfo layout;
    {
        CTestItem record;
        layout.SetSource(&record);
        layout.SetColumn(0, kValue);
        layout.SetColumnDestination(0, new CCountingDestination);
        // Shows that the record knew the layout before its destruction, so the check after the
        // block tests a real detachment.
        EXPECT_TRUE(record.HasDestinationFor(&layout));
    }
    // The layout outlives its source, so the source's destruction must clear this pointer or it
    // would dangle.
    EXPECT_EQ(layout.GetSource(), nullptr);
}
