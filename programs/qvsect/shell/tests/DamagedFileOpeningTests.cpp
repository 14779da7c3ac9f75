// Sections whose files hold numbers typing would refuse (an infinite crack
// cover, a minimum or a page margin that is no number): opened as the user
// opens them, each number takes its field's default, one message names what
// was found, and the document counts as changed.
#include "SectProgram.h"

#include "framework/app/testprogram/DamagedFileTest.h"

namespace {

class SectDamagedFiles : public DamagedFileTest<SectProgram, CQvSectDoc> {
protected:
    SectDamagedFiles() : DamagedFileTest("qvsect") {}
};

} // namespace

TEST_F(SectDamagedFiles, ANumberTypingWouldRefuseTakesItsDefaultAndIsToldOnce)
{
    const RepairedFile files[] = {
        {"sect-wall-cover-inf.qv1", "\nCRissdataQvRec, felt 2: uendelig"},
        {"sect-fuzz-crash1.qv1", "\nCMinArmDekRec, felt 6: ikke et tall"},
        {"sect-fuzz-crash2.qv1", "\nCZavudaa1QvRec, felt 2: ikke et tall"},
        {"sect-fuzz-crash3.qv1", "\nCZavudaa1QvRec, felt 1: ikke et tall"},
    };
    ExpectEachOpensMended(files);
}

// A file the fuzz target found: its crack data, made when the file is read,
// held zeros typing refuses, so that the file the program saved was mended
// when it was opened again.
TEST_F(SectDamagedFiles, AFileTheProgramSavedReadsBackWithNothingToMend)
{
    const char* const files[] = {"sect-fuzz-readback.qv1", "sect-wall-cover-inf.qv1"};
    ExpectEachSavedReadsBackUnmended(files);
}

// The documents the program made itself, designed and calculated where the
// name says so, and saved (the fuzz target's seeds): they open as they were
// saved. A value a calculation derives may lie beyond what typing allows.
TEST_F(SectDamagedFiles, ADocumentTheProgramDesignedAndSavedOpensAsSaved)
{
    const char* const files[] = {
        "programs/qvsect/shell/fuzz/corpus/SectDocumentFuzzer/kind-3",
        "programs/qvsect/shell/fuzz/corpus/SectDocumentFuzzer/kind-5",
        "programs/qvsect/shell/fuzz/corpus/SectDocumentFuzzer/kind-6",
        "programs/qvsect/shell/fuzz/corpus/SectDocumentFuzzer/kind-7",
        "programs/qvsect/shell/fuzz/corpus/SectDocumentFuzzer/kind-9",
        "programs/qvsect/shell/fuzz/corpus/SectDocumentFuzzer/kind-10",
        "programs/qvsect/shell/fuzz/corpus/SectDocumentFuzzer/kind-13",
        "programs/qvsect/shell/fuzz/corpus/SectDocumentFuzzer/kind-14",
    };
    ExpectEachOpensAsSaved(files);
}
