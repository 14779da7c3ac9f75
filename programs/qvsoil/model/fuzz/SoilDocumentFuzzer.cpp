// Feeds arbitrary bytes to the geotechnics program's document reader
// (.qv8): the header, the calculation state and the record tree of the
// geotechnics run record with the conversion of older files, as the
// program opens a document. A document that was read must write a file
// that reads back to the same file; it is then calculated as the
// calculation command runs it, and the model's figures are drawn on a
// recording surface. Reading must end in the
// document or in a refusal, the calculation in results whose numbers are
// finite or in none; never in a crash, a hang, a leak or an allocation of
// a size taken from the bytes.
//
// With VKALO_WRITE_SEEDS=<folder> in the environment the target writes its
// seeds there, a document without a model and a calculated document of
// each model, and ends.
#include "SoilFuzzModels.h"

#include "framework/app/testprogram/DocumentBytes.h"
#include "framework/app/testprogram/FileProgram.h"
#include "framework/model/testmodel/CRecordingDrawing.h"
#include "framework/model/testmodel/ModelWalk.h"
#include "platform/base/MessageBox.h"
#include "platform/base/ProgramStarter.h"
#include "platform/offscreen/CheckedTypes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using CSoilFuzzDoc = CRunDocument<CQvGeotekKjor>;

CMessageBoxResponder* g_boxes = nullptr;
CProgramStartRecorder* g_starts = nullptr;

void WriteSeeds(const char* folder)
{
    {
        CSoilFuzzDoc doc;
        doc.OnNewDocument();
        WriteBytesFile(folder, "new", StoreDocument(doc));
    }
    for (const int model : SoilFuzzModels::kModels) {
        CSoilFuzzDoc doc;
        doc.OnNewDocument();
        SoilFuzzModels::TypeModel(doc.GetRun(), model);
        doc.AddCalcState(SoilFuzzModels::Calculate(doc.GetRun()));
        WriteBytesFile(folder, "model-" + std::to_string(model), StoreDocument(doc));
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
    ::setenv("XDG_CONFIG_HOME", "/tmp/vkalo-fuzz-config", 1);
    static CFileApp app(8); // the geotechnics program's module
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
    CSoilFuzzDoc doc;
    if (!LoadDocument(doc, DocumentBytes(data, data + size)))
        return 0;
    const DocumentBytes written = StoreDocument(doc);
    {
        CSoilFuzzDoc again;
        if (!LoadDocument(again, written))
            __builtin_trap(); // the program refuses what it wrote itself
        if (!SameFileButTimeOfSave(written, StoreDocument(again)))
            __builtin_trap(); // what it wrote reads back to another file
    }
    CQvGeotekKjor* run = doc.GetRun();
    const int bits = SoilFuzzModels::Calculate(run);
    doc.AddCalcState(bits);
    if (bits != 0)
        TrapOnNonFiniteNumber(run); // a calculation that reports results left a number that is none
    DrawFigures(*run);
    return 0;
}
