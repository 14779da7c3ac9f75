#include "platform/base/CString.h"
#include "platform/base/StringTable.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "programs/qvsoil/ui/GeoMemberViewResources.h"

#include <gtest/gtest.h>

#include <span>

// The texts whose id qvsoil chose itself, the model's and the member
// views', stand in its block, and the program finds them there.
TEST(SoilStrings, TheProgramsOwnTextsStandInItsBlockAndLoad)
{
    RegisterGeoMemberViewResources();
    const std::span<const StringTableEntry> tables[] = {SoilOwnStrings(), GeoMemberViewOwnTexts()};
    for (const auto& table : tables) {
        ASSERT_FALSE(table.empty());
        EXPECT_TRUE(kQvSoilOwnIds.HoldsEvery(table));
        for (const StringTableEntry& entry : table)
            EXPECT_EQ(LoadStringText(entry.id), CString(entry.text)) << entry.id;
    }
    EXPECT_EQ(LoadStringText(IDS_GT_NO_CAPACITY),
              CString("Grunnbruddsberegningen konvergerer ikke for disse jordparametrene."));
    EXPECT_EQ(LoadStringText(IDS_GT_HEAD_Z3), CString("Z3 (mm)"));
}
