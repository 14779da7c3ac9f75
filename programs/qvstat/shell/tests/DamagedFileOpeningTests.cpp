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

// The documents the program made itself, designed and calculated where the
// name says so, and saved (the fuzz target's seeds): they open as they were
// saved. A value a calculation derives may lie beyond what typing allows.
TEST_F(StatDamagedFiles, ADocumentTheProgramDesignedAndSavedOpensAsSaved)
{
    const char* const files[] = {
        "programs/qvstat/shell/fuzz/corpus/StaticsDocumentFuzzer/beam",
        "programs/qvstat/shell/fuzz/corpus/StaticsDocumentFuzzer/beam-calculated",
        "programs/qvstat/shell/fuzz/corpus/StaticsDocumentFuzzer/new",
    };
    ExpectEachOpensAsSaved(files);
}
