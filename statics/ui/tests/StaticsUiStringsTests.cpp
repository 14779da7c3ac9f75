#include "platform/base/CString.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/TestSupport.h"
#include "statics/model/StaticsStrings.h"
#include "statics/ui/StaticsEditorResources.h"
#include "statics/ui/StaticsTableIds.h"

#include <gtest/gtest.h>

// The texts whose id the statics' tables and editor chose themselves stand
// in the statics' block, and the program finds them there.
TEST(StaticsUiStrings, TheOwnTextsOfTheTablesAndTheEditorStandInTheStaticsBlockAndLoad)
{
    RegisterStaticsTableResources();
    RegisterStaticsEditorResources();
    EXPECT_EQ(OwnTextsReport(kStaticsOwnIds, StaticsTableOwnStrings()), "");
    EXPECT_EQ(OwnTextsReport(kStaticsOwnIds, StaticsEditorOwnStrings()), "");
    EXPECT_EQ(LoadStringText(IDS_BJ_LOAD_SIZE_LABEL + 1), CString("Lastens størrelse (kN)"));
}
