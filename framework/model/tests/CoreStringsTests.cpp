#include "framework/model/CoreStrings.h"
#include "platform/base/CString.h"
#include "platform/base/StringTable.h"

#include <gtest/gtest.h>

// The texts whose id the framework chose itself stand in its block, and the
// program finds them there.
TEST(CoreStrings, TheFrameworksOwnTextsStandInItsBlockAndLoad)
{
    RegisterCoreStrings();
    ASSERT_FALSE(CoreOwnStrings().empty());
    EXPECT_TRUE(kFrameworkOwnIds.HoldsEvery(CoreOwnStrings()));
    for (const StringTableEntry& entry : CoreOwnStrings())
        EXPECT_EQ(LoadStringText(entry.id), CString(entry.text)) << entry.id;
    EXPECT_TRUE(kFrameworkOwnIds.Holds(IDS_QV_INPUT_NOT_ALLOWED));
    EXPECT_TRUE(kFrameworkOwnIds.Holds(IDS_QV_RESULTS_NOT_NUMBERS));
}
