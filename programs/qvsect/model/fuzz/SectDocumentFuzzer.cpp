// Feeds arbitrary bytes to the section program's document reader (.qv1):
// the header, the calculation state and the record tree of the section's
// run record with the reading of older files, as the program opens a
// document. A document that was read must write a file that reads back to
// the same file; it is then calculated in the steps its options choose,
// and its geometry and cross-section are drawn on a recording surface.
// Reading must end in the document or in a refusal, the calculation in
// results whose numbers are finite or in none; never in a crash, a hang, a
// leak or an allocation of a size taken from the bytes.
//
// With VKALO_WRITE_SEEDS=<folder> in the environment the target writes its
// seeds there, a calculated document of each element kind, and ends.
#include "SectFuzzModels.h"

#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CZavudaTverr.h"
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

CMessageBoxResponder* g_boxes = nullptr;
CProgramStartRecorder* g_starts = nullptr;

using CSectFuzzDoc = CRunDocument<CZavudaa1QvRec>;

void WriteSeeds(const char* folder)
{
    for (const int kind : SectFuzzModels::kKinds) {
        CSectFuzzDoc doc;
        doc.OnNewDocument();
        doc.GetRun()->SetUpModel(kind);
        SectFuzzModels::TypeModel(doc.GetRun(), kind);
        SectFuzzModels::Calculate(doc.GetRun());
        WriteBytesFile(folder, "kind-" + std::to_string(kind), StoreDocument(doc));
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
    ::setenv("XDG_CONFIG_HOME", "/tmp/vkalo-fuzz-config", 1);
    static CFileApp app(1); // the section program's module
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
    CSectFuzzDoc doc;
    if (!LoadDocument(doc, DocumentBytes(data, data + size)))
        return 0;
    const DocumentBytes written = StoreDocument(doc);
    {
        CSectFuzzDoc again;
        if (!LoadDocument(again, written))
            __builtin_trap(); // the program refuses what it wrote itself
        if (!SameFileButTimeOfSave(written, StoreDocument(again)))
            __builtin_trap(); // what it wrote reads back to another file
    }
    if (SectFuzzModels::Calculate(doc.GetRun()) != 0)
        TrapOnNonFiniteNumber(doc.GetRun()); // a calculation that reports results left a number that is none
    DrawModel(*doc.GetRun());
    return 0;
}
