// The growable memory store of the print spool.
#include "framework/model/CQvPrintFile.h"
#include "framework/ui/CQvLargeMemFile.h"
#include "platform/base/AppProfile.h"

#include <gtest/gtest.h>

// Opens a print spool in memory with a block size taken from the profile, then checks the store's
// class, growth step and rewound position.
TEST(LargeMemFile, HoldsTheSpoolOfAMemoryPrintFileInBlocksOfTheConfiguredSize)
{
    CQvLargeMemFile::UseForPrintSpool();
    // The 4096 after the comma is what GetGrowBytes returns below, so the entry is written before
    // Open.
    CAppProfile::Instance().WriteProfileString("Oppsett", "Mellomfil", "2,4096");
    {
        CQvPrintFile spool;
        ASSERT_TRUE(spool.Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE));
        ASSERT_TRUE(spool.GetFile()->IsKindOf(RUNTIME_CLASS(CQvLargeMemFile)));
        auto* store = static_cast<CQvLargeMemFile*>(spool.GetFile());
        EXPECT_EQ(store->GetGrowBytes(), 4096u);
        spool.WriteText("abc");
        spool.WriteEnd();
        EXPECT_EQ(store->GetPosition(), 0u);
        EXPECT_GT(store->GetLength(), 20u);
    }
    // The spool's scope has closed; the profile entry and maker outlive it and are reset.
    CAppProfile::Instance().WriteProfileString("Oppsett", "Mellomfil", nullptr);
    CQvPrintFile::SetLargeStoreMaker(nullptr);
}
