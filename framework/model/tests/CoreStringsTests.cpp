#include "framework/model/CoreStrings.h"
#include "platform/base/CString.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

// The texts whose id the framework chose itself stand in its block, and the
// program finds them there.
TEST(CoreStrings, TheFrameworksOwnTextsStandInItsBlockAndLoad)
{
    RegisterCoreStrings();
    EXPECT_EQ(OwnTextsReport(kFrameworkOwnIds, CoreOwnStrings()), "");
    EXPECT_TRUE(kFrameworkOwnIds.Holds(IDS_QV_INPUT_NOT_ALLOWED));
    EXPECT_TRUE(kFrameworkOwnIds.Holds(IDS_QV_RESULTS_NOT_NUMBERS));
}
