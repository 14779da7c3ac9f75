#include "platform/base/CString.h"
#include "platform/base/StringTable.h"
#include "statics/model/StaticsStrings.h"
#include "statics/ui/StaticsEditorResources.h"
#include "statics/ui/StaticsTableIds.h"

#include <gtest/gtest.h>

#include <span>

// The texts whose id the statics' tables and editor chose themselves stand
// in the statics' block, and the program finds them there.
TEST(StaticsUiStrings, TheOwnTextsOfTheTablesAndTheEditorStandInTheStaticsBlockAndLoad)
{
    RegisterStaticsTableResources();
    RegisterStaticsEditorResources();
    const std::span<const StringTableEntry> tables[] = {StaticsTableOwnStrings(), StaticsEditorOwnStrings()};
    for (const auto& table : tables) {
        ASSERT_FALSE(table.empty());
        EXPECT_TRUE(kStaticsOwnIds.HoldsEvery(table));
        for (const StringTableEntry& entry : table)
            EXPECT_EQ(LoadStringText(entry.id), CString(entry.text)) << entry.id;
    }
    EXPECT_EQ(LoadStringText(IDS_BJ_LOAD_SIZE_LABEL + 1), CString("Lastens størrelse (kN)"));
}
