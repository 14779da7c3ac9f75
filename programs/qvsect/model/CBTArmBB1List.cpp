/*
 * Prints the first stirrup record of the section below the file's run record as one titled block,
 * read through a temporary CBTArmBB1Info.
 */
#include "programs/qvsect/model/CBTArmBB1List.h"

#include "concrete/members/CBTArmBQvRec.h"
#include "framework/model/CKjoringRecord.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvPrintHelpers.h"
#include "programs/qvsect/model/CBTArmBB1Info.h"
#include "programs/qvsect/model/SectStrings.h"

IMPLEMENT_SERIAL(CBTArmBB1List, CBTArmBoyleRec, 510 | VERSIONABLE_SCHEMA)

void CBTArmBB1List::PrintStirrups(CVrkPrintFile& file)
{
    CBTArmBB1Info layout;
    layout.SetMainSource(file.GetRunRecord());
    // Each row begins with a field number that is also its column in the layout, so the two must
    // change together.
    const std::vector<QvPrintBlockRow> rows = {
        {BQ_DIAMETER, 1232, 1234, 1235},
        {BQ_COVER, 1236, 1238, 1239},
        {BQ_SPACING, 1240, 1242, 1243},
    };
    QvPrintRecordBlock(file, layout, IDS_QS_STIRRUPS, rows);
}
