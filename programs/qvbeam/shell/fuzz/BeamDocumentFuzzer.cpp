// Feeds arbitrary bytes to the concrete beam program's document (.qv3) as
// the program opens a file: the header, the calculation state and the
// record tree of the concrete beam's run record with the reading of older
// files, and what the program's document does after reading. A document
// that was read must write a file that reads back to the same file; it is
// then calculated as the calculation command runs it, in the steps its
// options choose (its pictures are the windows' and are not drawn here).
// Reading must end in the document or in a refusal, the calculation in
// results whose numbers are finite or in none; never in a crash, a hang, a
// leak or an allocation of a size taken from the bytes.
//
// With VKALO_WRITE_SEEDS=<folder> in the environment the target writes its
// seeds there, a new document of each model kind and the beam and the
// slab before and after their calculation, and ends.
#include "framework/app/testprogram/DocumentFuzzing.h"
#include "framework/model/testmodel/ModelWalk.h"
#include "programs/qvbeam/model/fuzz/BeamFuzzModels.h"
#include "programs/qvbeam/shell/BeamShellResources.h"
#include "programs/qvbeam/ui/CQvBeamDoc.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// A new document of the model kind, as the program makes it without its
// window.
void MakeNew(CQvBeamDoc& doc, int model)
{
    doc.CVrkDocument::OnNewDocument();
    doc.GetBeamRec()->ResetForKind(model);
}

void WriteSeeds(const char* folder)
{
    for (const int model : {QB_MODEL_STATICS, QB_MODEL_BEAM, QB_MODEL_SLAB}) {
        CQvBeamDoc doc;
        MakeNew(doc, model);
        WriteBytesFile(folder, "new-" + std::to_string(model), StoreSeedDocument(doc));
    }
    for (const int model : BeamFuzzModels::kModels) {
        CQvBeamDoc doc;
        MakeNew(doc, model);
        BeamFuzzModels::TypeModel(doc.GetBeamRec(), model);
        WriteBytesFile(folder, "model-" + std::to_string(model), StoreSeedDocument(doc));
        doc.AddCalcState(BeamFuzzModels::Calculate(doc.GetBeamRec()));
        WriteBytesFile(folder, "model-" + std::to_string(model) + "-calculated", StoreSeedDocument(doc));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartDocumentFuzzing(3, WriteSeeds, RegisterBeamStringTables); // the concrete beam program's module
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CQvBeamDoc doc;
    if (!ReadDocumentInput(doc, data, size))
        return 0;
    CBetBjelkeQvRec* run = doc.GetBeamRec();
    KeepCalculatedBits(doc, BeamFuzzModels::Calculate(run));
    return 0;
}
