// A running calculation with its progress window: every field store of the
// document's records lets one pending message through, and a cancel request
// unwinds the calculation at the next store.
#include "framework/model/testmodel/TestModel.h"

#include "framework/model/CQvCalcProgress.h"
#include "framework/model/CQvUndoAction.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "platform/base/CException.h"
#include "platform/base/MessagePump.h"

#include <gtest/gtest.h>

namespace {

int g_pumped = 0;
int g_cancelAtPump = -1; // the pump that brings the user's cancel
CQvCalcProgress* g_progress = nullptr;

bool CountingPump()
{
    ++g_pumped;
    if (g_pumped == g_cancelAtPump)
        g_progress->RequestCancel(); // the user pressed "Avbryt"
    return true;
}

class CalcCancel : public testing::Test {
protected:
    CalcCancel()
    {
        g_pumped = 0;
        g_cancelAtPump = -1;
        g_progress = &progress;
        previous = SetPendingMessagePump(&CountingPump);
        item = model.AddItem();
    }
    ~CalcCancel() override
    {
        model.doc.SetCalcProgress(nullptr);
        SetPendingMessagePump(previous);
        g_progress = nullptr;
    }

    PendingMessagePump previous = nullptr;
    TestModel model;
    CTestItem* item = nullptr;
    CQvCalcProgress progress; // stands for the progress dialog
};

} // namespace

TEST_F(CalcCancel, StoresPumpOnlyWhileAProgressWindowIsRegistered)
{
    item->PutInt(1, kValue);
    EXPECT_EQ(g_pumped, 0);
    model.doc.SetCalcProgress(&progress);
    item->PutInt(2, kValue);
    item->PutFloat(1.0f, kLength);
    EXPECT_EQ(g_pumped, 2);
    model.doc.SetCalcProgress(nullptr);
    item->PutInt(3, kValue);
    EXPECT_EQ(g_pumped, 2);
}

TEST_F(CalcCancel, CancelUnwindsWithTheSilentExceptionAndLeavesNoHalfMadeAction)
{
    item->PutInt(10, kValue);
    item->PutString("før", kName);
    model.doc.SetCalcProgress(&progress);
    g_cancelAtPump = 2;
    int stores = 0;
    try {
        CQvUndoActionScope action(model.doc.GetUndoList(), IDS_QV_ACTION_WRITE_DATA);
        item->SetInt(20, 0, nullptr, kValue);
        ++stores;
        item->SetString("etter", 0, nullptr, kName); // the user cancels while this store pumps
        ++stores;
        item->SetInt(30, 0, nullptr, kValue);
        ++stores;
        action.Commit();
        FAIL() << "the calculation was not cancelled";
    } catch (const CUserException&) {
    }
    EXPECT_EQ(stores, 1);
    EXPECT_FALSE(model.Undo().IsActionOpen());
    EXPECT_EQ(model.Undo().GetUndoCount(), 0);
    EXPECT_EQ(model.Undo().GetState(), CQvUndoList::kIdle);
    // The action's changes were rolled back, without a new cancel on the way.
    EXPECT_EQ(item->m_value, 10);
    EXPECT_EQ(item->m_name, "før");
    EXPECT_TRUE(progress.IsCancelRequested());

    // Registering the next calculation clears the request.
    model.doc.SetCalcProgress(&progress);
    EXPECT_FALSE(progress.IsCancelRequested());
    item->PutInt(5, kValue);
    EXPECT_EQ(item->m_value, 5);
}

TEST_F(CalcCancel, OnlyTheCalculatingDocumentsRecordsPump)
{
    TestModel other;
    CTestItem* elsewhere = other.AddItem();
    model.doc.SetCalcProgress(&progress);
    elsewhere->PutInt(1, kValue);
    EXPECT_EQ(g_pumped, 0);
    item->PutInt(1, kValue);
    EXPECT_EQ(g_pumped, 1);
}

TEST_F(CalcCancel, SuspendedRecordingLeavesNothingBehindAndEndsItsSuspension)
{
    model.doc.SetCalcProgress(&progress);
    g_cancelAtPump = 1;
    try {
        CQvUndoSuspend suspended(model.doc.GetUndoList());
        item->PutInt(20, kValue);
        FAIL() << "the calculation was not cancelled";
    } catch (const CUserException&) {
    }
    EXPECT_FALSE(model.Undo().IsSuspended());
    EXPECT_EQ(item->m_value, 20); // a calculation is not rolled back
}

TEST_F(CalcCancel, FloatsStoredTogetherPumpOnceAndACancelKeepsThem)
{
    model.doc.SetCalcProgress(&progress);
    const float values[] = {2.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.75f};
    item->PutFloats(values, kLength, 8);
    EXPECT_EQ(g_pumped, 1);

    g_cancelAtPump = 2;
    const float next[] = {3.5f};
    EXPECT_THROW(item->PutFloats(next, kLength, 1), CUserException);
    EXPECT_EQ(item->m_length, 3.5f); // a calculation is not rolled back
}
