// Damaged documents of the geotechnics program opened and calculated as the
// calculation command runs: none ends with a step valid that holds a number
// that is none, and a number that is none in what the calculation reads is
// refused before the run, with its value named. The damage is also put back
// into the opened document in memory, as a file may hold it whatever
// opening mends.
#include "SoilViewProgram.h"

#include "framework/app/testprogram/DamagedFileTest.h"

namespace {

class SoilDamagedFile : public DamagedFileTest<SoilProgram, CQvSoilDoc> {
protected:
    SoilDamagedFile() : DamagedFileTest("qvsoil", "ui") {}
};

} // namespace

TEST_F(SoilDamagedFile, NoneCalculatesToAValidStepWithANumberThatIsNone)
{
    const char* const files[] = {"soil-f001614-850-nan.qv8",  "soil-f002945-300-nan.qv8", "soil-fuzz-crash-38f6.qv8",
                                 "soil-fuzz-crash-bc0c.qv8",  "soil-fuzz-crash1.qv8",     "soil-hang-f002945-inf.qv8",
                                 "soil-strip-f002577-inf.qv8"};
    ExpectNoneCalculatesToAValidStepWithANumberThatIsNone(files);
}

TEST_F(SoilDamagedFile, ANumberThatIsNoneInWhatTheRunReadsIsRefusedBeforeIt)
{
    const NumberPutBack cases[] = {
        {"soil-f002945-300-nan.qv8", "CBRSoyTGQvRec", 2, kNaN, "ikke et tall"},  // the column's section
        {"soil-hang-f002945-inf.qv8", "CBRSoyTGQvRec", 2, kInf, "uendelig"},
        {"soil-f001614-850-nan.qv8", "CBDekkeTverr", 0, kNaN, "ikke et tall"},    // the slab's section
        {"soil-strip-f002577-inf.qv8", "CEnkKombQvRec", 3, kInf, "uendelig"},    // a factor of a term
    };
    ExpectEachRefusedBeforeTheRun(cases);
}

TEST_F(SoilDamagedFile, ARunThatMakesANumberThatIsNoneLeavesNoStepValidAndSaysSo)
{
    // A wall whose file holds a size of -2.5e35 (no number that is none):
    // its run divides its way to results that are none.
    ASSERT_TRUE(Start({DamagedFile("soil-fuzz-crash1.qv8")}));
    CQvSoilDoc* doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_NE(doc->GetCalcState(), 0);
    Calculate(*doc);
    // (Unless opening has set the size within its limits.)
    if (FindNonFiniteNumbers(*doc->GetRootRecord()).Any()) {
        EXPECT_EQ(ShownStarting(kNotNumbers), 1);
        EXPECT_EQ(doc->GetCalcState(), 0);
    }
    EXPECT_EQ(NumberThatIsNoneInAValidStep(*doc->GetRootRecord(), doc->GetCalcState()), "");
}
