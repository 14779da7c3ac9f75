// Feeds arbitrary bytes to the geotechnics program's document (.qv8) as
// the program opens a file: the header, the calculation state and the
// record tree of the geotechnics run record with the conversion of older
// files, and what the program's document does after reading. A document
// that was read must write a file that reads back to the same file; it is
// then calculated as the calculation command runs it, and the model's
// figures are drawn on a recording surface. Reading must end in the
// document or in a refusal, the calculation in results whose numbers are
// finite or in none; never in a crash, a hang, a leak or an allocation of
// a size taken from the bytes.
//
// With VKALO_WRITE_SEEDS=<folder> in the environment the target writes its
// seeds there, a document without a model and a calculated document of
// each model, and ends.
#include "framework/app/testprogram/DocumentFuzzing.h"
#include "framework/model/testmodel/CRecordingDrawing.h"
#include "framework/model/testmodel/ModelWalk.h"
#include "programs/qvsoil/model/fuzz/SoilFuzzModels.h"
#include "programs/qvsoil/ui/CQvSoilDoc.h"
#include "programs/qvsoil/ui/SoilStringTables.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

void WriteSeeds(const char* folder)
{
    {
        CQvSoilDoc doc;
        doc.CVrkDocument::OnNewDocument();
        WriteBytesFile(folder, "new", StoreSeedDocument(doc));
    }
    for (const int model : SoilFuzzModels::kModels) {
        CQvSoilDoc doc;
        doc.CVrkDocument::OnNewDocument();
        SoilFuzzModels::TypeModel(doc.GetRunRecord(), model);
        doc.AddCalcState(SoilFuzzModels::Calculate(doc.GetRunRecord()));
        WriteBytesFile(folder, "model-" + std::to_string(model), StoreSeedDocument(doc));
    }
}

// Every figure of the model: the geometry, the punching, the capacity and
// the cracks, and the effective area of each stability result.
void DrawFigures(CQvGeotekKjor& run)
{
    CGeotekProblem* problem = run.GetProblem();
    if (!problem)
        return;
    CRecordingDrawing drawing;
    for (const int figure : {0, 1, 3, 4})
        problem->DrawFigure(drawing, figure, nullptr);
    const CQvRecordList* combinations = problem->GetCombinations();
    for (POSITION pos = combinations ? combinations->GetHeadPosition() : nullptr; pos;)
        problem->DrawFigure(drawing, 6,
                            problem->FindStabilityResult(dynamic_cast<CKombQvRec*>(combinations->GetNextRecord(pos))));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartDocumentFuzzing(8, WriteSeeds, RegisterSoilStringTables); // the geotechnics program's module
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CQvSoilDoc doc;
    if (!ReadDocumentInput(doc, data, size))
        return 0;
    CQvGeotekKjor* run = doc.GetRunRecord();
    KeepCalculatedBits(doc, SoilFuzzModels::Calculate(run));
    DrawFigures(*run);
    return 0;
}
