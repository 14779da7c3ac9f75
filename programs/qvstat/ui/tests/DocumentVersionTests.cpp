// The statics program's document: which files keep their calculation state
// when opened, by the data version of the file read.
#include "programs/qvstat/ui/CQvStatDoc.h"

#include <gtest/gtest.h>

TEST(QvStatDocumentVersion, FilesBeforeDataVersion611OpenWithoutCalculatedResults)
{
    // The rule by the data version of the file read (0: the old format).
    const struct {
        int version;
        bool keeps;
    } versions[] = {{0, false}, {600, false}, {610, false}, {611, true}, {617, true}, {622, true}};
    for (const auto& v : versions)
        EXPECT_EQ(CQvStatDoc::KeepsCalculation(v.version), v.keeps) << v.version;
}
