// Footings, strips and walls whose files hold numbers typing would refuse
// (a column size or a load that is no number, an infinite factor) or a
// calculation state with a bit no step has: opened as the user opens them,
// each number takes its field's default, the state keeps only the steps'
// bits, one message names what was found, and the document counts as
// changed. A wall whose slab width is a huge negative number that typing
// takes opens as it was.
#include "SoilViewProgram.h"

#include "framework/app/testprogram/DamagedFileTest.h"

namespace {

class SoilDamagedFiles : public DamagedFileTest<SoilProgram, CQvSoilDoc> {
protected:
    SoilDamagedFiles() : DamagedFileTest("qvsoil", "ui") {}
};

} // namespace

TEST_F(SoilDamagedFiles, ANumberTypingWouldRefuseTakesItsDefaultAndIsToldOnce)
{
    const RepairedFile files[] = {
        {"soil-f002945-300-nan.qv8", "\nCBRSoyTGQvRec, felt 11: ikke et tall"},
        {"soil-f001614-850-nan.qv8", "\nCBDekkeTverr, felt 0: ikke et tall"},
        {"soil-hang-f002945-inf.qv8", "\nCBRSoyTGQvRec, felt 11: uendelig"},
        {"soil-strip-f002577-inf.qv8", "\nCEnkKombQvRec, felt 3: uendelig"},
        {"soil-fuzz-crash1.qv8", nullptr},
        {"soil-fuzz-crash-38f6.qv8", "\nCJevnLastGeoRec, felt 4: ikke et tall\nCJevnLastGeoRec, felt 5: ikke et tall"},
        {"soil-fuzz-crash-bc0c.qv8", "\nCGeoRissBDResult, felt 4: ikke et tall"},
    };
    ExpectEachOpensMended(files);
}

// The documents the program made itself, designed and calculated where the
// name says so, and saved (the fuzz target's seeds): they open as they were
// saved. A value a calculation derives may lie beyond what typing allows.
TEST_F(SoilDamagedFiles, ADocumentTheProgramDesignedAndSavedOpensAsSaved)
{
    const char* const files[] = {
        "programs/qvsoil/shell/fuzz/corpus/SoilDocumentFuzzer/model-0",
        "programs/qvsoil/shell/fuzz/corpus/SoilDocumentFuzzer/model-1",
        "programs/qvsoil/shell/fuzz/corpus/SoilDocumentFuzzer/model-2",
        "programs/qvsoil/shell/fuzz/corpus/SoilDocumentFuzzer/new",
    };
    ExpectEachOpensAsSaved(files);
}
