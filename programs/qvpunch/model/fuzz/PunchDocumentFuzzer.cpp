// Feeds arbitrary bytes to the punching program's document reader (.qv4):
// the header, the calculation state and the record tree of the punching
// run record, as the program opens a document. A document that was read
// must write a file that reads back to the same file; it is then
// calculated as the calculation command runs it, and its geometry is drawn
// with the results on a recording surface. Reading must end in the
// document or in a refusal, the calculation in results whose numbers are
// finite or in none; never in a crash, a hang, a leak or an allocation of
// a size taken from the bytes.
//
// With VKALO_WRITE_SEEDS=<folder> in the environment the target writes its
// seeds there, a new document and the calculated columns, and ends.
#include "PunchFuzzModels.h"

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

using CPunchFuzzDoc = CRunDocument<CQvGjennomKjor>;

CMessageBoxResponder* g_boxes = nullptr;
CProgramStartRecorder* g_starts = nullptr;

void WriteSeeds(const char* folder)
{
    {
        CPunchFuzzDoc doc;
        doc.OnNewDocument();
        doc.GetRun()->CreateDefaultRecords();
        WriteBytesFile(folder, "new", StoreDocument(doc));
    }
    for (int column = 0; column < PunchFuzzModels::kColumns; ++column) {
        CPunchFuzzDoc doc;
        doc.OnNewDocument();
        doc.GetRun()->CreateDefaultRecords();
        PunchFuzzModels::TypeColumn(doc.GetRun(), column);
        doc.SetCalcState(PunchFuzzModels::Calculate(doc.GetRun()) ? QP_CALC_PUNCHING : 0);
        WriteBytesFile(folder, "column-" + std::to_string(column), StoreDocument(doc));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ::setenv("XDG_CONFIG_HOME", "/tmp/vkalo-fuzz-config", 1);
    static CFileApp app(4); // the punching program's module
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
    CPunchFuzzDoc doc;
    if (!LoadDocument(doc, DocumentBytes(data, data + size)))
        return 0;
    const DocumentBytes written = StoreDocument(doc);
    {
        CPunchFuzzDoc again;
        if (!LoadDocument(again, written))
            __builtin_trap(); // the program refuses what it wrote itself
        if (!SameFileButTimeOfSave(written, StoreDocument(again)))
            __builtin_trap(); // what it wrote reads back to another file
    }
    CQvGjennomKjor* run = doc.GetRun();
    const bool done = PunchFuzzModels::Calculate(run);
    if (done)
        TrapOnNonFiniteNumber(run); // a calculation that reports results left a number that is none
    if (CStatGjenPlate* model = run->GetPlateModel()) {
        CRecordingDrawing drawing;
        model->DrawGeometry(drawing, done, -1);
    }
    return 0;
}
