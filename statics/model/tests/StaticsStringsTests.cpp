#include "platform/base/CString.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/TestSupport.h"
#include "statics/model/StaticsPrintStrings.h"
#include "statics/model/StaticsStrings.h"

#include <gtest/gtest.h>

// The texts whose id the statics model and its report chose themselves
// stand in the statics' block, and the program finds them there.
TEST(StaticsStrings, TheOwnTextsOfTheModelAndTheReportStandInTheStaticsBlockAndLoad)
{
    EXPECT_EQ(OwnTextsReport(kStaticsOwnIds, StaticsOwnStrings()), "");
    EXPECT_EQ(OwnTextsReport(kStaticsOwnIds, StaticsPrintOwnStrings()), "");
    EXPECT_EQ(StaticsPrintOwnStrings().size(), 55u);
    EXPECT_EQ(LoadStringText(IDS_SP_FORCE_GROUP + 3), CString("Mmin"));
    EXPECT_EQ(LoadStringText(IDS_SP_COLUMN_KIND + 2), CString("Vegg"));
}
