// A beam whose file holds an infinite page margin: opened as the user opens
// it, the margin takes its default, one message names it, and the document
// counts as changed.
#include "QvStatProgram.h"

#include "framework/app/testprogram/DamagedFileTest.h"

namespace {

class StatDamagedFiles : public DamagedFileTest<QvStatProgram, CQvStatDoc> {
protected:
    StatDamagedFiles() : DamagedFileTest("qvstat") {}
};

} // namespace

TEST_F(StatDamagedFiles, ANumberTypingWouldRefuseTakesItsDefaultAndIsToldOnce)
{
    const RepairedFile files[] = {
        {"stat-runrecord-field3-inf.qv2", "\nCStatBjelkQvRec, felt 3: uendelig"},
    };
    ExpectEachOpensMended(files);
}
