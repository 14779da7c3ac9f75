#include "platform/base/CString.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvpunch/model/PunchStrings.h"
#include "programs/qvpunch/ui/PunchResources.h"

#include <gtest/gtest.h>

// The texts whose id qvpunch chose itself, the model's and the shell's,
// stand in its block, and the program finds them there.
TEST(PunchStrings, TheProgramsOwnTextsStandInItsBlockAndLoad)
{
    RegisterPunchResources();
    EXPECT_EQ(OwnTextsReport(kQvPunchOwnIds, PunchOwnStrings()), "");
    EXPECT_EQ(OwnTextsReport(kQvPunchOwnIds, PunchShellOwnStrings()), "");
    EXPECT_EQ(PunchOwnStrings().size(), 28u);
    EXPECT_EQ(LoadStringText(IDS_QP_SHEAR_CAPTION_OBLIQUE), CString("Skjærarmering for skrå bruddlinje"));
}
