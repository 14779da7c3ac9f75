#include "platform/base/CString.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/BeamTableTexts.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "programs/qvbeam/ui/CBeamReport.h"

#include <gtest/gtest.h>

// The texts whose id qvbeam chose itself, the model's, the tables' column
// texts numbered from IDS_QB_COLUMN_TEXTS on, the report's and the material
// view's help text, stand in its block, the column texts below the report's;
// the model's load from there (the report's heading is found in the printout
// by ReportTests, the help text on screen by ApplicationTests).
TEST(BeamStrings, TheProgramsOwnTextsStandInItsBlockAndLoad)
{
    RegisterBeamStrings();
    EXPECT_EQ(OwnTextsReport(kQvBeamOwnIds, BeamOwnStrings()), "");
    EXPECT_TRUE(kQvBeamOwnIds.HoldsEvery(CBeamReport::OwnTexts()));
    EXPECT_GT(BeamOwnStrings().size(), 150u);
    int columnTexts = 0;
    const int last = static_cast<int>(BeamTable::kUnmet);
    for (int table = static_cast<int>(BeamTable::kDisplacements); table <= last; ++table)
        for (const BeamTableColumn& column : BeamTableColumns(static_cast<BeamTable>(table)))
            for (const UINT id : {column.explanation, column.heading, column.heading2, column.gridHeading2}) {
                if (id == 0)
                    continue;
                EXPECT_TRUE(kQvBeamOwnIds.Holds(id) && id >= IDS_QB_COLUMN_TEXTS && id < IDS_QB_REPORT_EXTREMES) << id;
                ++columnTexts;
            }
    EXPECT_GT(columnTexts, 50);
    EXPECT_TRUE(kQvBeamOwnIds.Holds(IDS_QB_REPORT_EXTREMES));
    EXPECT_TRUE(kQvBeamOwnIds.Holds(IDS_QB_HELP_MATERIAL));
    EXPECT_NE(IDS_QB_HELP_MATERIAL, IDS_QB_REPORT_EXTREMES);
}
