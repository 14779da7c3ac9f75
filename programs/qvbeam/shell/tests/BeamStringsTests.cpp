#include "platform/base/CString.h"
#include "platform/base/StringTable.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/ui/CBeamReport.h"

#include <gtest/gtest.h>

#include <span>

// The texts whose id qvbeam chose itself, the model's and the report's,
// stand in its block; the model's load from there (the report's heading is
// found in the printout by ReportTests).
TEST(BeamStrings, TheProgramsOwnTextsStandInItsBlockAndLoad)
{
    RegisterBeamStrings();
    const std::span<const StringTableEntry> tables[] = {BeamOwnStrings(), CBeamReport::OwnTexts()};
    for (const auto& table : tables) {
        ASSERT_FALSE(table.empty());
        EXPECT_TRUE(kQvBeamOwnIds.HoldsEvery(table));
    }
    for (const StringTableEntry& entry : BeamOwnStrings())
        EXPECT_EQ(LoadStringText(entry.id), CString(entry.text)) << entry.id;
    EXPECT_GT(BeamOwnStrings().size(), 150u);
    EXPECT_TRUE(kQvBeamOwnIds.Holds(IDS_QB_REPORT_EXTREMES));
}
