// Undo and redo of user actions: the stacks, the removal and replacement of
// records, the document's state, the Edit menu texts, and the store of
// deleted records.
#include "framework/model/testmodel/TestModel.h"
#include "framework/model/testmodel/UndoReplay.h"

#include "framework/model/CQvDeletedRecords.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"

#include <gtest/gtest.h>

namespace {

// Googletest builds a new fixture for each test, so model and its undo list start empty. The store
// of deleted records is one instance for the whole program, and the test that counts its records
// empties it first.
class Undo : public testing::Test {
protected:
    CQvUndoList& List() { return model.Undo(); }

    // One user action that sets the value of an item.
    void SetValue(CTestItem* item, int value)
    {
        // The change lies between BeginAction and EndAction, so a call adds at most one entry to
        // the undo stack, and none when the item already has the value.
        List().BeginAction(IDS_QV_ACTION_WRITE_DATA);
        item->SetInt(value, QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK, nullptr, kValue);
        List().EndAction();
    }

    TestModel model;
};

} // namespace

// Undo and redo are run to their ends to show both the depth of the stack and what becomes of the
// values at its far end.
TEST_F(Undo, TheUndoStackKeepsTheLastHundredActions)
{
    CTestItem* item = model.AddItem();
    // One action more than the stack holds. The action that set 0 to 1 drops off, so a hundred
    // undos lead from 101 back to 1 and not to 0.
    for (int value = 1; value <= 101; ++value)
        SetValue(item, value);
    EXPECT_EQ(List().GetUndoCount(), 100);
    while (List().GetUndoCount() > 0)
        List().Undo();
    EXPECT_EQ(item->m_value, 1); // the first action can no longer be undone
    EXPECT_EQ(List().GetRedoCount(), 100);
    while (List().GetRedoCount() > 0)
        List().Redo();
    EXPECT_EQ(item->m_value, 101);
    EXPECT_EQ(List().GetUndoCount(), 100);
}

TEST_F(Undo, TheActionThatDropsTheOldestLeavesNoStepOnTheRecordsThatGoWithIt)
{
    // The oldest action removed a record that points to another; the newest
    // removes that other, which clears the removed record's pointer (a step
    // on it). With the depth reached, the oldest goes, and the record with
    // it: no undo may reach it. Short of the depth nothing goes.
    for (const int fillers : {98, 99}) {
        // With 98 fillers the two removals make 100 actions and all stay. With 99 they make 101,
        // and the removal at the bottom of the stack goes.
        SCOPED_TRACE(fillers);
        // This model hides the fixture's, so both rounds start with an empty undo list.
        TestModel model;
        CQvUndoList& list = model.Undo();
        CTestItem* target = model.AddItem();
        CTestItem* removed = model.AddItem();
        CTestItem* typed = model.AddItem();
        // Set outside any action, so the pointer itself adds no entry and the count of 100 below
        // holds.
        removed->PutRecordPtr(target, kLink);
        list.BeginAction(IDS_QV_ACTION_DELETE);
        // Index 1 is removed. After this target stands at index 0 and typed at index 1.
        model.Items().RemoveAtIndex(1);
        list.EndAction();
        for (int value = 1; value <= fillers; ++value) {
            list.BeginAction(IDS_QV_ACTION_WRITE_DATA);
            typed->SetInt(value, 0, nullptr, kValue);
            list.EndAction();
        }
        list.BeginAction(IDS_QV_ACTION_DELETE);
        model.Items().RemoveAtIndex(0);
        list.EndAction();
        ASSERT_EQ(list.GetUndoCount(), 100);

        // The undo of the newest action brings target back before typed. It must also cope with
        // the step on removed, which in the round of 99 no longer exists.
        list.Undo();
        ASSERT_EQ(model.Items().GetCount(), 2);
        EXPECT_EQ(model.Item(0), target);
        while (list.GetUndoCount() > 0)
            list.Undo();
        EXPECT_EQ(typed->m_value, 0);
        const bool dropped = fillers == 99;
        // With 98 fillers the last undo brings removed back, which makes three records. With 99
        // that removal can no longer be undone, and two remain.
        ASSERT_EQ(model.Items().GetCount(), dropped ? 2 : 3);
        if (!dropped) {
            EXPECT_EQ(model.Item(1), removed);
            EXPECT_EQ(removed->GetRecordPtr(kLink), target);
        }
        // Only removed ever pointed to target, so target has a back reference just when removed is
        // in the model again.
        EXPECT_EQ(target->GetBackReferences() != nullptr, !dropped);
        while (list.GetRedoCount() > 0)
            list.Redo();
        // Both rounds end with typed alone: redo takes out target, and in the round of 98 removed
        // before it.
        EXPECT_EQ(model.Items().GetCount(), 1);
        EXPECT_EQ(typed->m_value, fillers);
    }
}

// The plain model is the yardstick. The other two reach the same visible content by way of an
// action, and their undo lists still hold a record outside the model when the bytes are compared.
TEST(UndoFile, RecordsThatUndoStepsHoldAreNoPartOfTheFile)
{
    // A removed record that points into the model, and a record that a kind
    // change made and its undo took out again: the file holds the model as
    // if they had never been, byte for byte.
    const auto bytesOf = [](TestModel& model) { return UndoReplay::TreeBytes(*model.root, &model.doc); };
    TestModel plain;
    plain.AddItem();
    plain.AddItem()->PutRecordPtr(plain.Item(0), kLink);
    plain.AddItem()->PutInt(3, kValue);

    TestModel removed;
    removed.AddItem();
    removed.AddItem()->PutRecordPtr(removed.Item(0), kLink);
    removed.AddItem()->PutRecordPtr(removed.Item(0), kLink);
    removed.AddItem()->PutInt(3, kValue);
    removed.Undo().BeginAction(IDS_QV_ACTION_DELETE);
    // Index 2 is the second of two like records that point to item 0. What remains matches plain
    // in order, links and values.
    removed.Items().RemoveAtIndex(2);
    removed.Undo().EndAction();
    EXPECT_EQ(bytesOf(removed), bytesOf(plain));

    TestModel changedBack;
    changedBack.AddItem();
    changedBack.AddItem()->PutRecordPtr(changedBack.Item(0), kLink);
    changedBack.AddItem()->PutInt(3, kValue);
    changedBack.Undo().BeginAction(IDS_QV_ACTION_WRITE_DATA);
    changedBack.Item(1)->SetInt(1, 0, nullptr, kKind);
    changedBack.Undo().EndAction();
    // Makes sure that the kind change really put in another record. Otherwise the comparison below
    // could pass with nothing having been replaced.
    ASSERT_NE(dynamic_cast<CTestItemB*>(changedBack.Item(1)), nullptr);
    // The CTestItemB leaves the model here but is kept for a redo, and neither it nor its pointer
    // to item 0 may show in the bytes.
    changedBack.Undo().Undo();
    EXPECT_EQ(bytesOf(changedBack), bytesOf(plain));
}

// Two ways to change nothing are tried: a value equal to the present one, and an action with no
// change between its begin and its end.
TEST_F(Undo, AnActionThatChangesNothingLeavesNoEntry)
{
    CTestItem* item = model.AddItem();
    SetValue(item, 4);
    SetValue(item, 4); // typed again unchanged
    EXPECT_EQ(List().GetUndoCount(), 1);
    List().BeginAction(IDS_QV_ACTION_INSERT);
    List().EndAction();
    EXPECT_EQ(List().GetUndoCount(), 1);
    // The empty insert action must not leave its name behind either: the name offered for undo is
    // still that of the first write.
    EXPECT_EQ(List().GetUndoNameId(), static_cast<int>(IDS_QV_ACTION_WRITE_DATA));
}

TEST_F(Undo, ANewActionAfterAnUndoEmptiesTheRedoStack)
{
    CTestItem* item = model.AddItem();
    SetValue(item, 1);
    SetValue(item, 2);
    List().Undo();
    EXPECT_EQ(List().GetRedoCount(), 1);
    // The undone step to 2 could not be redone on top of 3, so it is dropped. The two entries left
    // are those that set 1 and 3.
    SetValue(item, 3);
    EXPECT_EQ(List().GetRedoCount(), 0);
    EXPECT_EQ(List().GetUndoCount(), 2);
}

TEST_F(Undo, UndoingARemovalBringsBackTheSameRecordAndThePointersToIt)
{
    CTestItem* first = model.AddItem();
    CTestItem* removed = model.AddItem();
    CTestItem* last = model.AddItem();
    // Pointers run both ways, to the removed record from either side and from it to last, so that
    // undo has to restore incoming and outgoing ones.
    first->PutRecordPtr(removed, kLink);
    last->PutRecordPtr(removed, kLink);
    removed->PutRecordPtr(last, kLink);
    removed->PutInt(42, kValue);

    List().BeginAction(IDS_QV_ACTION_DELETE);
    model.Items().RemoveAtIndex(1);
    List().EndAction();
    EXPECT_EQ(model.Items().GetCount(), 2);
    // The removal clears the pointers to the record, since they would otherwise lead to something
    // that is no longer in the model.
    EXPECT_EQ(first->GetRecordPtr(kLink), nullptr);
    EXPECT_EQ(last->GetRecordPtr(kLink), nullptr);

    List().Undo();
    ASSERT_EQ(model.Items().GetCount(), 3);
    // The address is compared, not the content: undo puts the very same object back, so that older
    // steps that refer to it still fit.
    EXPECT_EQ(model.Item(1), removed);
    EXPECT_EQ(removed->m_value, 42);
    EXPECT_EQ(removed->GetOwnerList(), &model.Items());
    EXPECT_EQ(first->GetRecordPtr(kLink), removed);
    EXPECT_EQ(last->GetRecordPtr(kLink), removed);
    EXPECT_EQ(removed->GetRecordPtr(kLink), last);
    // The other direction is restored too: the record knows again that first points to it through
    // kLink.
    EXPECT_NE(removed->FindReference(first, kLink), nullptr);

    // Redo removes it again; a second undo inserts it again.
    List().Redo();
    EXPECT_EQ(model.Items().GetCount(), 2);
    EXPECT_EQ(first->GetRecordPtr(kLink), nullptr);
    List().Undo();
    EXPECT_EQ(model.Item(1), removed);
    EXPECT_EQ(first->GetRecordPtr(kLink), removed);
}

// Undo takes the inserted record out, redo puts it in again, and a further undo takes it out once
// more.
TEST_F(Undo, RedoingAnInsertionRemovesTheRecordAgain)
{
    model.AddItem();
    List().BeginAction(IDS_QV_ACTION_INSERT);
    // The new record lands behind the one at index 0, so it is Item(1) that is looked at after the
    // redo.
    CTestItem* inserted = static_cast<CTestItem*>(model.Items().InsertAtIndex(0, false, 0, nullptr));
    inserted->SetInt(9, 0, nullptr, kValue);
    List().EndAction();
    ASSERT_EQ(model.Items().GetCount(), 2);
    List().Undo();
    EXPECT_EQ(model.Items().GetCount(), 1);
    List().Redo();
    ASSERT_EQ(model.Items().GetCount(), 2);
    // The value was set in the same action as the insertion, so one redo brings back both the
    // record and its 9.
    EXPECT_EQ(model.Item(1)->m_value, 9);
    List().Undo();
    EXPECT_EQ(model.Items().GetCount(), 1);
}

TEST_F(Undo, UndoingGivesBackTheCalculationStateAndTheModifiedFlag)
{
    CTestItem* item = model.AddItem();
    // Values other than those an edit leaves behind, so that a restored state can be told from one
    // that was merely left alone.
    model.doc.SetCalcState(0x46);
    model.doc.SetModifiedFlag(false);
    SetValue(item, 5);
    // The edit itself resets the calculation state to 0 and sets the modified flag. Undo and redo
    // then switch between the state before the action and the state after it.
    EXPECT_EQ(model.doc.GetCalcState(), 0);
    EXPECT_TRUE(model.doc.IsModified());
    List().Undo();
    EXPECT_EQ(model.doc.GetCalcState(), 0x46);
    EXPECT_FALSE(model.doc.IsModified());
    List().Redo();
    EXPECT_EQ(model.doc.GetCalcState(), 0);
    EXPECT_TRUE(model.doc.IsModified());
}

TEST_F(Undo, BeginningAnActionRollsBackTheOneStillOpen)
{
    CTestItem* item = model.AddItem();
    List().BeginAction(IDS_QV_ACTION_WRITE_DATA);
    item->SetInt(8, 0, nullptr, kValue);
    model.AddItem();
    // The first action has not been ended, so it is rolled back before the new one opens: the 8
    // becomes 0 again and the added record goes.
    List().BeginAction(IDS_QV_ACTION_INSERT);
    EXPECT_EQ(item->m_value, 0);
    EXPECT_EQ(model.Items().GetCount(), 1);
    List().EndAction();
    // The rolled-back action leaves no entry, and the second one changed nothing, so the stack
    // stays empty.
    EXPECT_EQ(List().GetUndoCount(), 0);

    List().BeginAction(IDS_QV_ACTION_WRITE_DATA);
    item->SetInt(8, 0, nullptr, kValue);
    // Cancelling undoes the changes in the same way but opens no new action afterwards.
    List().CancelAction();
    EXPECT_EQ(item->m_value, 0);
    EXPECT_FALSE(List().IsActionOpen());
}

TEST_F(Undo, ADialogJoinsTheActionsOfItsInnerCommands)
{
    CTestItem* item = model.AddItem();
    EXPECT_EQ(List().BeginAction(IDS_QV_ACTION_PROPERTIES), 1);
    // Without the raised nesting the next BeginAction would roll back the dialog's action instead
    // of joining it. The raise needs its matching LowerNesting before the outer EndAction.
    List().RaiseNesting();
    SetValue(item, 1); // an inner command with its own action
    List().BeginAction(IDS_QV_ACTION_INSERT);
    model.AddItem();
    List().EndAction();
    List().LowerNesting();
    List().EndAction();
    EXPECT_EQ(List().GetUndoCount(), 1);
    // The joined entry bears the name of the outer action, not of the commands inside it.
    EXPECT_EQ(List().GetUndoNameId(), static_cast<int>(IDS_QV_ACTION_PROPERTIES));
    List().Undo();
    EXPECT_EQ(item->m_value, 0);
    EXPECT_EQ(model.Items().GetCount(), 1);
}

TEST_F(Undo, ChangesOutsideAnActionAreNotUndoable)
{
    CTestItem* item = model.AddItem();
    item->SetInt(3, 0, nullptr, kValue);
    EXPECT_EQ(List().GetUndoCount(), 0);
    EXPECT_FALSE(List().IsActionOpen());
    // While suspended even an open action takes nothing.
    List().BeginAction(IDS_QV_ACTION_WRITE_DATA);
    {
        // The inner block ends the suspension before EndAction is called, so the action closes in
        // the normal way but has nothing to keep.
        CQvUndoSuspend suspended(&List());
        item->SetInt(4, 0, nullptr, kValue);
    }
    List().EndAction();
    EXPECT_EQ(List().GetUndoCount(), 0);
}

TEST_F(Undo, ARecordGoneOutsideAnyActionIsNeverReachedByUndo)
{
    CTestItem* keep = model.AddItem();
    CTestItem* gone = model.AddItem();
    List().BeginAction(IDS_QV_ACTION_WRITE_DATA);
    // The action holds three kinds of step: one on the record that will go, one on a record that
    // stays, and one that sets a pointer to the one that will go.
    gone->SetInt(5, 0, nullptr, kValue);
    keep->SetInt(6, 0, nullptr, kValue);
    keep->SetRecordPtr(gone, 0, nullptr, kLink);
    List().EndAction();
    model.Items().RemoveAtIndex(1); // outside any action: deleted at once
    EXPECT_EQ(keep->GetRecordPtr(kLink), nullptr);
    List().Undo(); // must not touch the deleted record
    // The rest of the action is still undone: the 6 of the surviving record goes back to 0, though
    // its neighbour in the same action is gone.
    EXPECT_EQ(keep->m_value, 0);
    EXPECT_EQ(keep->GetRecordPtr(kLink), nullptr);
    EXPECT_EQ(model.Items().GetCount(), 1);
}

TEST_F(Undo, AKindChangeReplacesTheRecordAndUndoPutsTheOldOneBack)
{
    model.AddItem();
    CTestItem* old = model.AddItem();
    CTestItem* referrer = model.AddItem();
    old->PutInt(17, kValue);
    old->PutString("Spenn", kName);
    referrer->PutRecordPtr(old, kLink);
    // A form bound to the old record shows whether the replacement reaches users of the record
    // that are not records themselves.
    CQvSpreadInfo form;
    form.SetMainSource(old);
    form.SetSource(old);
    form.SetColumn(0, kValue);
    form.SetColumnDestination(0, new CCountingDestination);
    model.doc.messages.clear();

    List().BeginAction(IDS_QV_ACTION_WRITE_DATA);
    // A new kind needs another class, so the call swaps the object it is made on. The old pointer
    // stays usable below because the undo step keeps the record.
    EXPECT_TRUE(old->SetInt(1, QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK, nullptr, kKind));
    List().EndAction();
    CTestItem* replacement = model.Item(1);
    ASSERT_NE(replacement, old);
    EXPECT_TRUE(replacement->IsKindOf(RUNTIME_CLASS(CTestItemB)));
    EXPECT_EQ(replacement->m_kind, 1);
    EXPECT_EQ(replacement->m_value, 17); // taken over from the old record
    EXPECT_EQ(replacement->m_name, "Spenn");
    EXPECT_EQ(static_cast<CTestItemB*>(replacement)->m_extra, 7);
    EXPECT_EQ(referrer->GetRecordPtr(kLink), replacement);
    EXPECT_EQ(form.GetSource(), replacement); // the form shows the new record
    // While the undo step holds it, the old record belongs to no list.
    EXPECT_EQ(old->GetOwnerList(), nullptr);
    // The whole replacement is announced as one change, with one begin and one end, although the
    // list, the pointers and the form all alter.
    EXPECT_EQ(model.doc.CountOf(WM_QV_BEGINCHANGE), 1);
    EXPECT_EQ(model.doc.CountOf(WM_QV_ENDCHANGE), 1);

    List().Undo();
    EXPECT_EQ(model.Item(1), old);
    EXPECT_EQ(old->m_kind, 0);
    EXPECT_EQ(old->GetOwnerList(), &model.Items());
    EXPECT_EQ(referrer->GetRecordPtr(kLink), old);
    EXPECT_EQ(form.GetSource(), old);
    List().Redo();
    // Redo brings back the object made the first time and does not build another, which the
    // comparison of addresses shows.
    EXPECT_EQ(model.Item(1), replacement);
    EXPECT_EQ(referrer->GetRecordPtr(kLink), replacement);
}

TEST_F(Undo, AReplacementThatUndoDoesNotTakeGoesToTheStoreOfDeletedRecords)
{
    CTestItem* old = model.AddItem();
    // Emptied first, so that the single record counted below can only come from this test.
    CQvDeletedRecords::Instance().DeleteAll();
    // With no action open there is no step to hold the old record. It goes to the store, which
    // keeps it until DeleteAll.
    old->SetInt(1, 0, nullptr, kKind); // no action open
    EXPECT_NE(model.Item(0), old);
    EXPECT_EQ(model.Item(0)->m_kind, 1);
    ASSERT_EQ(CQvDeletedRecords::Instance().GetCount(), 1);
    EXPECT_EQ(CQvDeletedRecords::Instance().GetHead(), old);
    CQvDeletedRecords::Instance().DeleteAll();
    EXPECT_TRUE(CQvDeletedRecords::Instance().IsEmpty());

    // A document that goes away takes its records out of the store.
    {
        TestModel other;
        CTestItem* record = other.AddItem();
        // This puts a record of the inner model into the store. The end of the block destroys that
        // model, and the store must not be left holding its record.
        record->SetInt(1, 0, nullptr, kKind);
        EXPECT_EQ(CQvDeletedRecords::Instance().GetCount(), 1);
    }
    EXPECT_TRUE(CQvDeletedRecords::Instance().IsEmpty());
}

TEST_F(Undo, ExchangedChildListsChangeBackOnUndo)
{
    CTestItem* other = model.AddItem();
    auto* spare = new CQvRecordList;
    spare->SetOwned(true);
    // The spare list belongs to other before the exchange, so the action can hand the present
    // children of the root to other in return.
    other->AddChildList(spare);
    spare->AddTail(new CTestChild);
    CQvRecordList* before = model.root->m_children;

    List().BeginAction(IDS_QV_ACTION_PASTE);
    model.root->ReplaceChildList(before, spare, &model.root->m_children, other, nullptr);
    List().EndAction();
    EXPECT_EQ(model.root->m_children, spare);
    EXPECT_EQ(spare->GetOwnerRecord(), model.root);
    // The lists change places in ownership as well as in the member: other now has the former list
    // of the root among its child lists.
    EXPECT_EQ(before->GetOwnerRecord(), other);
    EXPECT_EQ(other->GetChildLists()->GetHead(), before);

    List().Undo();
    EXPECT_EQ(model.root->m_children, before);
    EXPECT_EQ(before->GetOwnerRecord(), model.root);
    EXPECT_EQ(spare->GetOwnerRecord(), other);
    EXPECT_EQ(other->GetChildLists()->GetHead(), spare);
}

TEST_F(Undo, ClearingEmptiesBothStacks)
{
    CTestItem* item = model.AddItem();
    SetValue(item, 1);
    SetValue(item, 2);
    // One undo leaves one entry on either stack, so Clear has something to empty on both.
    List().Undo();
    List().Clear();
    EXPECT_EQ(List().GetUndoCount(), 0);
    EXPECT_EQ(List().GetRedoCount(), 0);
    EXPECT_EQ(List().GetState(), CQvUndoList::kIdle);
    EXPECT_FALSE(List().IsSuspended());
}
