/*
 * Holds one program for the whole run of a fuzz target and turns broken promises of a document
 * into traps, which the fuzzer sees as crashes. Start-up comes once and first; each input then
 * clears the recorded boxes and starts, is read, and is written and read back. A target that
 * calculates passes its result bits through the last check here.
 */
#include "framework/app/testprogram/DocumentFuzzing.h"

#include "framework/app/testprogram/FileProgram.h"
#include "framework/model/CKjoringRecord.h"
#include "framework/model/QvNumberChecks.h"
#include "platform/base/MessageBox.h"
#include "platform/base/ProgramStarter.h"
#include "platform/offscreen/CheckedTypes.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<CFileApp> g_app;
CMessageBoxResponder g_boxes;
CProgramStartRecorder g_starts;

} // namespace

void StartDocumentFuzzing(int moduleId, void (*writeSeeds)(const char* folder), void (*registerStringTables)())
{
    registerStringTables();
    ::setenv("XDG_CONFIG_HOME", "/tmp/vkalo-fuzz-config", 1);
    g_app = std::make_unique<CFileApp>(moduleId);
    // The presenter and the starter are handed over by address, so both objects are globals that
    // outlive every input.
    SetMessageBoxPresenter(&g_boxes);
    SetProgramStarter(&g_starts);
    if (const char* folder = std::getenv("VKALO_WRITE_SEEDS")) {
        writeSeeds(folder);
        // Ends the process here, before any input is run.
        std::exit(0);
    }
}

void BeginDocumentInput()
{
    ForgetCheckedTypes();
    g_boxes.Reset();
    g_starts.Reset();
}

void TrapUnlessReadBack(CVrkDocument& again, const DocumentBytes& written)
{
    if (!LoadDocument(again, written))
        __builtin_trap(); // the program refuses what it wrote itself
    // The second store may fall in a later second, so the save time is left out.
    if (!SameFileButTimeOfSave(written, StoreDocument(again)))
        __builtin_trap(); // what it wrote reads back to another file
}

namespace {

[[noreturn]] void TrapOnNumber(const char* what, const QvFieldRef& field)
{
    std::fprintf(stderr, "%s in %s, field %d\n", what, field.record->GetRuntimeClass()->m_lpszClassName,
                 field.fieldId);
    __builtin_trap();
}

} // namespace

int KeepCalculatedBits(CVrkDocument& document, int bits)
{
    document.AddCalcState(bits);
    const int kept = document.KeepFiniteResults(bits);
    const CKjoringRecord* run = document.GetRunRecord();
    if (!run)
        return kept;
    // Looks at the state as it stands after the bits were sorted out, earlier valid steps
    // included.
    if (const QvFieldRef held = FindNonFiniteResultOfValidStep(*run, document.GetCalcState()))
        TrapOnNumber("a result that is none in a valid step", held);
    // With no bit kept, numbers that are not finite are accepted outside valid steps.
    if (kept != 0) {
        if (const NonFiniteNumbers found = FindNonFiniteNumbers(*run); found.other)
            TrapOnNumber("a number that is none after a run that reached a step", found.other);
    }
    return kept;
}
