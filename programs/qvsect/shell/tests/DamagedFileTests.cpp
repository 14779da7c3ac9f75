// Damaged documents of the section program opened and calculated as the
// calculation command runs: none ends with a step valid that holds a number
// that is none, and a number that is none in what the calculation reads is
// refused before the run, with its value named. The damage is also put back
// into the opened document in memory, as a file may hold it whatever
// opening mends.
#include "SectProgram.h"

#include "framework/app/testprogram/DamagedFileTest.h"

namespace {

class SectDamagedFile : public DamagedFileTest<SectProgram, CQvSectDoc> {
protected:
    SectDamagedFile() : DamagedFileTest("qvsect") {}
};

} // namespace

TEST_F(SectDamagedFile, NoneCalculatesToAValidStepWithANumberThatIsNone)
{
    const char* const files[] = {"sect-fuzz-crash1.qv1", "sect-fuzz-crash2.qv1", "sect-fuzz-crash3.qv1", "sect-wall-cover-inf.qv1"};
    ExpectNoneCalculatesToAValidStepWithANumberThatIsNone(files);
}

TEST_F(SectDamagedFile, ANumberThatIsNoneInWhatTheRunReadsIsRefusedBeforeIt)
{
    const NumberPutBack cases[] = {
        {"sect-wall-cover-inf.qv1", "CRissdataQvRec", 2, kInf, "uendelig"},
        {"sect-fuzz-crash1.qv1", "CMinArmDekRec", 6, kNaN, "ikke et tall"},
        {"sect-fuzz-crash2.qv1", "CZavudaa1QvRec", 2, kNaN, "ikke et tall"},
    };
    ExpectEachRefusedBeforeTheRun(cases);
}
