#include "concrete/plates/PlateStrings.h"
#include "platform/base/CString.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

// The status texts the column and plate library numbered itself stand in
// its block, past the concrete engines' documented status texts, and the
// program finds them there.
TEST(PlateStrings, TheLibrarysOwnTextsStandInItsBlockAndLoad)
{
    RegisterPlateStrings();
    EXPECT_EQ(OwnTextsReport(kPlateOwnIds, PlateOwnStrings()), "");
    EXPECT_EQ(PlateOwnStrings().size(), 3u);
    EXPECT_EQ(LoadStringText(IDS_CP_PUNCHING_ANGLE), CString("Skjærarmeringens vinkel må være større enn 0 grader."));
}
