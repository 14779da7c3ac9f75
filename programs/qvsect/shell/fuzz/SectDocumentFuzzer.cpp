// Feeds arbitrary bytes to the section program's document (.qv1) as the
// program opens a file: the header, the calculation state and the record
// tree of the section's run record with the reading of older files, and
// what the program's document does after reading (the counts typing would
// refuse refused). A document that was read must write a file that reads
// back to the same file; it is then calculated in the steps its options
// choose, and its geometry and cross-section are drawn on a recording
// surface. Reading must end in the document or in a refusal, the
// calculation in results whose numbers are finite or in none; never in a
// crash, a hang, a leak or an allocation of a size taken from the bytes.
//
// With VKALO_WRITE_SEEDS=<folder> in the environment the target writes its
// seeds there, a calculated document of each element kind, and ends.
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CZavudaTverr.h"
#include "framework/app/testprogram/DocumentFuzzing.h"
#include "framework/model/testmodel/CRecordingDrawing.h"
#include "framework/model/testmodel/ModelWalk.h"
#include "programs/qvsect/model/fuzz/SectFuzzModels.h"
#include "programs/qvsect/shell/SectShellResources.h"
#include "programs/qvsect/ui/CQvSectDoc.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

void WriteSeeds(const char* folder)
{
    for (const int kind : SectFuzzModels::kKinds) {
        CQvSectDoc doc;
        doc.CVrkDocument::OnNewDocument();
        doc.GetRunRecord()->SetUpModel(kind);
        SectFuzzModels::TypeModel(doc.GetRunRecord(), kind);
        SectFuzzModels::Calculate(doc.GetRunRecord());
        WriteBytesFile(folder, "kind-" + std::to_string(kind), StoreSeedDocument(doc));
    }
}

void DrawModel(CZavudaa1QvRec& run)
{
    CRecordingDrawing drawing;
    if (CBetTGQvRec* geometry = run.GetGeometry()) {
        geometry->BeginFigure(drawing, 0);
        geometry->DrawFigure(drawing, false);
        if (CZavudaTverr* section = run.GetCrossSection()) {
            geometry->BeginFigure(drawing, 1);
            section->DrawSection(drawing, 1);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartDocumentFuzzing(1, WriteSeeds, RegisterSectStringTables); // the section program's module
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CQvSectDoc doc;
    if (!ReadDocumentInput(doc, data, size))
        return 0;
    CZavudaa1QvRec* run = doc.GetRunRecord();
    KeepCalculatedBits(doc, SectFuzzModels::Calculate(run));
    DrawModel(*run);
    return 0;
}
