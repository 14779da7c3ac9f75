// A running calculation with its progress window: every field store lets one
// pending message through, and a cancel request unwinds the calculation at
// the next store.
#include "TestModel.h"

#include "framework/model/CQvUndoAction.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "platform/base/CException.h"
#include "platform/base/MessagePump.h"

#include <gtest/gtest.h>

namespace {

int g_pumped = 0;
int g_cancelAtPump = -1; // the pump that brings the user's cancel

bool CountingPump()
{
    ++g_pumped;
    if (g_pumped == g_cancelAtPump)
        CQvRecord::RequestCalcCancel(); // the user pressed "Avbryt"
    return true;
}

class CalcCancel : public testing::Test {
protected:
    CalcCancel()
    {
        g_pumped = 0;
        g_cancelAtPump = -1;
        previous = SetPendingMessagePump(&CountingPump);
        item = model.AddItem();
    }
    ~CalcCancel() override
    {
        CQvRecord::SetCalcProgress(nullptr);
        SetPendingMessagePump(previous);
    }

    PendingMessagePump previous = nullptr;
    TestModel model;
    CTestItem* item = nullptr;
    CQvDocument progressWindow; // stands for the progress dialog
};

} // namespace

TEST_F(CalcCancel, StoresPumpOnlyWhileAProgressWindowIsRegistered)
{
    item->PutInt(1, kValue);
    EXPECT_EQ(g_pumped, 0);
    CQvRecord::SetCalcProgress(&progressWindow);
    item->PutInt(2, kValue);
    item->PutFloat(1.0f, kLength);
    EXPECT_EQ(g_pumped, 2);
    CQvRecord::SetCalcProgress(nullptr);
    item->PutInt(3, kValue);
    EXPECT_EQ(g_pumped, 2);
}

TEST_F(CalcCancel, CancelUnwindsWithTheSilentExceptionAndLeavesNoHalfMadeAction)
{
    item->PutInt(10, kValue);
    item->PutString("før", kName);
    CQvRecord::SetCalcProgress(&progressWindow);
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
    EXPECT_TRUE(CQvRecord::IsCalcCancelRequested());

    // Registering the next calculation clears the request.
    CQvRecord::SetCalcProgress(&progressWindow);
    EXPECT_FALSE(CQvRecord::IsCalcCancelRequested());
    item->PutInt(5, kValue);
    EXPECT_EQ(item->m_value, 5);
}

TEST_F(CalcCancel, SuspendedRecordingLeavesNothingBehindAndEndsItsSuspension)
{
    CQvRecord::SetCalcProgress(&progressWindow);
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
