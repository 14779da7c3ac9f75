// Feeds arbitrary bytes to the statics program's document (.qv2) as the
// program opens a file: the header, the calculation state and the record
// tree of the beam's run record with the reading of older files, and what
// the program's document does after reading. A document that was read must
// write a file that reads back to the same file; it is then calculated as
// the calculation command runs it (its pictures are the windows' and are
// not drawn here). Reading must end in the document or in a refusal, the
// calculation in results whose numbers are finite or in none; never in a
// crash, a hang, a leak or an allocation of a size taken from the bytes.
//
// With VKALO_WRITE_SEEDS=<folder> in the environment the target writes its
// seeds there, a new document and the beam of the statics targets before
// and after its calculation, and ends.
#include "framework/app/testprogram/DocumentFuzzing.h"
#include "framework/model/testmodel/ModelWalk.h"
#include "programs/qvstat/ui/CQvStatDoc.h"
#include "programs/qvstat/ui/StatStringTables.h"
#include "statics/model/fuzz/StaticsFuzzModel.h"

#include <cstddef>
#include <cstdint>

namespace {

// A new document of the statics (model kind 0), as the program makes it
// without its window.
void MakeNew(CQvStatDoc& doc)
{
    doc.CVrkDocument::OnNewDocument();
    doc.GetStatBjelkRec()->ResetForKind(0);
}

void WriteSeeds(const char* folder)
{
    {
        CQvStatDoc doc;
        MakeNew(doc);
        WriteBytesFile(folder, "new", StoreSeedDocument(doc));
    }
    CQvStatDoc doc;
    MakeNew(doc);
    StaticsFuzzModel::TypeBeam(doc.GetStatBjelkRec());
    WriteBytesFile(folder, "beam", StoreSeedDocument(doc));
    doc.AddCalcState(StaticsFuzzModel::Calculate(doc.GetStatBjelkRec()));
    WriteBytesFile(folder, "beam-calculated", StoreSeedDocument(doc));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartDocumentFuzzing(2, WriteSeeds, RegisterQvStatStringTables); // the statics program's module
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CQvStatDoc doc;
    if (!ReadDocumentInput(doc, data, size))
        return 0;
    CStatBjelkQvRec* run = doc.GetStatBjelkRec();
    KeepCalculatedBits(doc, StaticsFuzzModel::Calculate(run));
    return 0;
}
