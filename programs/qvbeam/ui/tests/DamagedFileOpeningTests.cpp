// Beams whose files hold numbers typing would refuse (a crack cover that is
// no number, an infinite crack factor): opened as the user opens them, each
// number takes its field's default, one message names what was found, and
// the document counts as changed, so that nothing but finite numbers is
// calculated or saved.
#include "BeamProgram.h"

#include "framework/app/testprogram/DamagedFileTest.h"
#include "programs/qvbeam/ui/CQvBeamDoc.h"

namespace {

class BeamDamagedFiles : public DamagedFileTest<BeamProgram, CQvBeamDoc> {
protected:
    BeamDamagedFiles() : DamagedFileTest("qvbeam", "ui") {}
};

} // namespace

TEST_F(BeamDamagedFiles, ANumberTypingWouldRefuseTakesItsDefaultAndIsToldOnce)
{
    const RepairedFile files[] = {
        {"beam-slab-crackcover-nan.qv3", "\nCRissdataQvRec, felt 2: ikke et tall"},
        {"beam-slab-crackcover-inf.qv3", "\nCRissdataQvRec, felt 2: uendelig"},
        {"beam-slab-crackfactor-inf.qv3", "\nCRissdataQvRec, felt 4: uendelig"},
        {"beam-slab-f028295-nan.qv3", "\nCBoyeListeKonvRec, felt 4: ikke et tall"},
    };
    ExpectEachOpensMended(files);
}

// A file the fuzz target found, whose saved file was mended when it was
// opened again: what reading it made must be held to the rule at once.
TEST_F(BeamDamagedFiles, AFileTheProgramSavedReadsBackWithNothingToMend)
{
    const char* const files[] = {"beam-fuzz-readback.qv3", "beam-slab-crackcover-nan.qv3"};
    ExpectEachSavedReadsBackUnmended(files);
}

// The documents the program made itself, designed and calculated where the
// name says so, and saved (the fuzz target's seeds): they open as they were
// saved. A value a calculation derives may lie beyond what typing allows.
TEST_F(BeamDamagedFiles, ADocumentTheProgramDesignedAndSavedOpensAsSaved)
{
    const char* const files[] = {
        "programs/qvbeam/shell/fuzz/corpus/BeamDocumentFuzzer/model-1",
        "programs/qvbeam/shell/fuzz/corpus/BeamDocumentFuzzer/model-1-calculated",
        "programs/qvbeam/shell/fuzz/corpus/BeamDocumentFuzzer/model-2",
        "programs/qvbeam/shell/fuzz/corpus/BeamDocumentFuzzer/model-2-calculated",
        "programs/qvbeam/shell/fuzz/corpus/BeamDocumentFuzzer/new-0",
        "programs/qvbeam/shell/fuzz/corpus/BeamDocumentFuzzer/new-1",
        "programs/qvbeam/shell/fuzz/corpus/BeamDocumentFuzzer/new-2",
    };
    ExpectEachOpensAsSaved(files);
}
