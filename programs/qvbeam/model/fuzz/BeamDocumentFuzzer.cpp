// Feeds arbitrary bytes to the concrete beam program's document reader
// (.qv3): the header, the calculation state and the record tree of the
// concrete beam's run record with the reading of older files, as the
// program opens a document.
// A document that was read must write a file that reads back to the same
// file; it is then calculated as the calculation command runs it, in the
// steps its options choose (its pictures are the windows' and are not
// drawn here). Reading must end in the
// document or in a refusal, the calculation in results whose numbers are
// finite or in none; never in a crash, a hang, a leak or an allocation of
// a size taken from the bytes.
//
// With VKALO_WRITE_SEEDS=<folder> in the environment the target writes its
// seeds there, a new document of each model kind and the beam and the
// slab before and after their calculation, and ends.
#include "BeamFuzzModels.h"

#include "framework/app/testprogram/DocumentBytes.h"
#include "framework/app/testprogram/FileProgram.h"
#include "framework/model/testmodel/ModelWalk.h"
#include "platform/base/MessageBox.h"
#include "platform/base/ProgramStarter.h"
#include "platform/offscreen/CheckedTypes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using CBeamFuzzDoc = CRunDocument<CBetBjelkeQvRec>;

CMessageBoxResponder* g_boxes = nullptr;
CProgramStartRecorder* g_starts = nullptr;

// A new document of the model kind, as the program makes it.
void MakeNew(CBeamFuzzDoc& doc, int model)
{
    doc.OnNewDocument();
    doc.GetRun()->ResetForKind(model);
}

void WriteSeeds(const char* folder)
{
    for (const int model : {QB_MODEL_STATICS, QB_MODEL_BEAM, QB_MODEL_SLAB}) {
        CBeamFuzzDoc doc;
        MakeNew(doc, model);
        WriteBytesFile(folder, "new-" + std::to_string(model), StoreDocument(doc));
    }
    for (const int model : BeamFuzzModels::kModels) {
        CBeamFuzzDoc doc;
        MakeNew(doc, model);
        BeamFuzzModels::TypeModel(doc.GetRun(), model);
        WriteBytesFile(folder, "model-" + std::to_string(model), StoreDocument(doc));
        doc.AddCalcState(BeamFuzzModels::Calculate(doc.GetRun()));
        WriteBytesFile(folder, "model-" + std::to_string(model) + "-calculated", StoreDocument(doc));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ::setenv("XDG_CONFIG_HOME", "/tmp/vkalo-fuzz-config", 1);
    static CFileApp app(3); // the concrete beam program's module
    static CMessageBoxResponder boxes;
    static CProgramStartRecorder starts;
    g_boxes = &boxes;
    g_starts = &starts;
    SetMessageBoxPresenter(&boxes);
    SetProgramStarter(&starts);
    if (const char* folder = std::getenv("VKALO_WRITE_SEEDS")) {
        WriteSeeds(folder);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ForgetCheckedTypes();
    g_boxes->Reset();
    g_starts->Reset();
    CBeamFuzzDoc doc;
    if (!LoadDocument(doc, DocumentBytes(data, data + size)))
        return 0;
    const DocumentBytes written = StoreDocument(doc);
    {
        CBeamFuzzDoc again;
        if (!LoadDocument(again, written))
            __builtin_trap(); // the program refuses what it wrote itself
        if (!SameFileButTimeOfSave(written, StoreDocument(again)))
            __builtin_trap(); // what it wrote reads back to another file
    }
    CBetBjelkeQvRec* run = doc.GetRun();
    const int bits = BeamFuzzModels::Calculate(run);
    doc.AddCalcState(bits);
    if (bits != 0)
        TrapOnNonFiniteNumber(run); // a calculation that reports results left a number that is none
    return 0;
}
