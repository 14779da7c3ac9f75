#include "platform/base/CString.h"
#include "platform/base/StringTable.h"
#include "programs/qvpunch/model/PunchStrings.h"
#include "programs/qvpunch/ui/PunchResources.h"

#include <gtest/gtest.h>

#include <span>

// The texts whose id qvpunch chose itself, the model's and the shell's,
// stand in its block, and the program finds them there.
TEST(PunchStrings, TheProgramsOwnTextsStandInItsBlockAndLoad)
{
    RegisterPunchResources();
    const std::span<const StringTableEntry> tables[] = {PunchOwnStrings(), PunchShellOwnStrings()};
    for (const auto& table : tables) {
        ASSERT_FALSE(table.empty());
        EXPECT_TRUE(kQvPunchOwnIds.HoldsEvery(table));
        for (const StringTableEntry& entry : table)
            EXPECT_EQ(LoadStringText(entry.id), CString(entry.text)) << entry.id;
    }
    EXPECT_EQ(PunchOwnStrings().size(), 23u);
    EXPECT_EQ(LoadStringText(IDS_QP_SHEAR_CAPTION_OBLIQUE), CString("Skjærarmering for skrå bruddlinje"));
}
