// Damaged documents of the statics program opened and calculated as the
// calculation command runs: none ends with a step valid that holds a number
// that is none, and a number that is none in what the calculation reads is
// refused before the run, with its value named. The damage is also put back
// into the opened document in memory, as a file may hold it whatever
// opening mends.
#include "QvStatProgram.h"

#include "framework/app/testprogram/DamagedFileTest.h"

namespace {

class StatDamagedFile : public DamagedFileTest<QvStatProgram, CQvStatDoc> {
protected:
    StatDamagedFile() : DamagedFileTest("qvstat") {}
};

} // namespace

TEST_F(StatDamagedFile, NoneCalculatesToAValidStepWithANumberThatIsNone)
{
    const char* const files[] = {"stat-runrecord-field3-inf.qv2"};
    ExpectNoneCalculatesToAValidStepWithANumberThatIsNone(files);
}

TEST_F(StatDamagedFile, ANumberThatIsNoneInWhatTheRunReadsIsRefusedBeforeIt)
{
    const NumberPutBack cases[] = {
        {"stat-runrecord-field3-inf.qv2", "CStatBjelkQvRec", 3, kInf, "uendelig"},
    };
    ExpectEachRefusedBeforeTheRun(cases);
}
