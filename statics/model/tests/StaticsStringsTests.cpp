#include "platform/base/CString.h"
#include "platform/base/StringTable.h"
#include "statics/model/StaticsPrintStrings.h"
#include "statics/model/StaticsStrings.h"

#include <gtest/gtest.h>

#include <span>

// The texts whose id the statics model and its report chose themselves
// stand in the statics' block, and the program finds them there.
TEST(StaticsStrings, TheOwnTextsOfTheModelAndTheReportStandInTheStaticsBlockAndLoad)
{
    const std::span<const StringTableEntry> tables[] = {StaticsOwnStrings(), StaticsPrintOwnStrings()};
    for (const auto& table : tables) {
        ASSERT_FALSE(table.empty());
        EXPECT_TRUE(kStaticsOwnIds.HoldsEvery(table));
        for (const StringTableEntry& entry : table)
            EXPECT_EQ(LoadStringText(entry.id), CString(entry.text)) << entry.id;
    }
    EXPECT_EQ(StaticsPrintOwnStrings().size(), 55u);
    EXPECT_EQ(LoadStringText(IDS_SP_FORCE_GROUP + 3), CString("Mmin"));
    EXPECT_EQ(LoadStringText(IDS_SP_COLUMN_KIND + 2), CString("Vegg"));
}
