// Feeds arbitrary bytes to the statics program's document reader (.qv2):
// the header, the calculation state and the record tree of the beam's run
// record with the reading of older files, as the program opens a document.
// A document that was read must write a file that reads back to the same
// file; it is then calculated as the calculation command runs it (its
// pictures are the windows' and are not drawn here). Reading must end in the
// document or in a refusal, the calculation in results whose numbers are
// finite or in none; never in a crash, a hang, a leak or an allocation of
// a size taken from the bytes.
//
// With VKALO_WRITE_SEEDS=<folder> in the environment the target writes its
// seeds there, a new document and the beam of the statics targets before
// and after its calculation, and ends.
#include "StaticsFuzzModel.h"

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

using CStaticsFuzzDoc = CRunDocument<CStatBjelkQvRec>;

CMessageBoxResponder* g_boxes = nullptr;
CProgramStartRecorder* g_starts = nullptr;

// A new document of the statics (model kind 0), as the program makes it.
void MakeNew(CStaticsFuzzDoc& doc)
{
    doc.OnNewDocument();
    doc.GetRun()->ResetForKind(0);
}

void WriteSeeds(const char* folder)
{
    {
        CStaticsFuzzDoc doc;
        MakeNew(doc);
        WriteBytesFile(folder, "new", StoreDocument(doc));
    }
    CStaticsFuzzDoc doc;
    MakeNew(doc);
    StaticsFuzzModel::TypeBeam(doc.GetRun());
    WriteBytesFile(folder, "beam", StoreDocument(doc));
    doc.AddCalcState(StaticsFuzzModel::Calculate(doc.GetRun()));
    WriteBytesFile(folder, "beam-calculated", StoreDocument(doc));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ::setenv("XDG_CONFIG_HOME", "/tmp/vkalo-fuzz-config", 1);
    static CFileApp app(2); // the statics program's module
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
    CStaticsFuzzDoc doc;
    if (!LoadDocument(doc, DocumentBytes(data, data + size)))
        return 0;
    const DocumentBytes written = StoreDocument(doc);
    {
        CStaticsFuzzDoc again;
        if (!LoadDocument(again, written))
            __builtin_trap(); // the program refuses what it wrote itself
        if (!SameFileButTimeOfSave(written, StoreDocument(again)))
            __builtin_trap(); // what it wrote reads back to another file
    }
    CStatBjelkQvRec* run = doc.GetRun();
    const int bits = StaticsFuzzModel::Calculate(run);
    doc.AddCalcState(bits);
    if (bits != 0)
        TrapOnNonFiniteNumber(run); // a calculation that reports results left a number that is none
    return 0;
}
