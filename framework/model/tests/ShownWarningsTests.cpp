// The warnings a document shows once: a warning of a bit and index shows
// the first time only, until the record of shown warnings is forgotten
// (as a new calculation does); with warnings off nothing shows and nothing
// is recorded or forgotten.
#include "framework/model/testmodel/TestModel.h"

#include "framework/model/CoreStrings.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// A document whose warning of bit 4 is the text "Ja".
class CWarningDocument : public CTestDocument {
public:
    int GetCalcStepText(int bit, int) override { return bit == 4 ? static_cast<int>(IDS_QV_ANSWER_YES) : 0; }
};

} // namespace

TEST(ShownWarnings, AWarningShowsOnceUntilTheShownOnesAreForgotten)
{
    CWarningDocument doc;
    const struct {
        bool forget;
        size_t shown;
    } steps[] = {{false, 1}, {false, 1}, {true, 2}, {false, 2}};
    TestResponder().Reset();
    for (const auto& step : steps) {
        if (step.forget)
            doc.ForgetShownWarnings();
        doc.WarnOnce(4, false, 0);
        EXPECT_EQ(TestResponder().Shown().size(), step.shown);
    }
    EXPECT_EQ(doc.GetShownWarnings(0), 4u);
    doc.ForgetShownWarnings();
    EXPECT_EQ(doc.GetShownWarnings(0), 0u);
}

TEST(ShownWarnings, WithWarningsOffTheRecordStaysAsItIs)
{
    CWarningDocument doc;
    TestResponder().Reset();
    doc.WarnOnce(4, false, 1);
    doc.EnableWarnings(false);
    doc.ForgetShownWarnings();
    EXPECT_EQ(doc.GetShownWarnings(1), 4u);
    doc.WarnOnce(4, false, 2);
    EXPECT_EQ(TestResponder().Shown().size(), 1u);
}
