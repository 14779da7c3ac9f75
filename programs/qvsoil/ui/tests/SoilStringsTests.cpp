#include "platform/base/CString.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "programs/qvsoil/ui/GeoMemberViewResources.h"

#include <gtest/gtest.h>

// The texts whose id qvsoil chose itself, the model's and the member
// views', stand in its block, and the program finds them there.
TEST(SoilStrings, TheProgramsOwnTextsStandInItsBlockAndLoad)
{
    RegisterGeoMemberViewResources();
    EXPECT_EQ(OwnTextsReport(kQvSoilOwnIds, SoilOwnStrings()), "");
    EXPECT_EQ(OwnTextsReport(kQvSoilOwnIds, GeoMemberViewOwnTexts()), "");
    EXPECT_EQ(LoadStringText(IDS_GT_NO_CAPACITY),
              CString("Grunnbruddsberegningen konvergerer ikke for disse jordparametrene."));
    EXPECT_EQ(LoadStringText(IDS_GT_HEAD_Z3), CString("Z3 (mm)"));
}
