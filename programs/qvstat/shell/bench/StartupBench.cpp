// The statics program's start to its first painted main window, beside
// main windows of the toolkit alone (see StartupBenchmark.h); besides, the
// opening of documents of 10, 100 and 1000 spans, each with its workspace
// (the project tree) and the main geometry's window shown and painted: the
// time should grow about linearly with the spans.
//
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVKALO_BUILD_BENCH=ON &&
//   cmake --build build-release --target qvstat_bench &&
//   build-release/programs/qvstat/qvstat_bench
#include "framework/model/CQvRecordList.h"
#include "platform/app/AppMessageLoop.h"
#include "platform/offscreen/StartupBenchmark.h"
#include "platform/window/CMDIChildWnd.h"
#include "platform/window/CMDIFrameWnd.h"
#include "programs/qvstat/shell/CQvStatApp.h"
#include "programs/qvstat/ui/CQvStatDoc.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/ui/StaticsUiResources.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kSamples = 15;

// Opening documents.

// The flags of a value typed into a table.
constexpr UINT kTyped = 0x800 | 0x1000 | 0x2000;

// The program started once for the opening benchmarks, ended with the
// process.
CQvStatApp* OpenedProgram()
{
    static CQvStatApp* app = [] {
        static char name[] = "qvstat";
        static char* argv[] = {name, nullptr};
        auto* started = new CQvStatApp;
        started->SetCommandLine(1, argv);
        if (!started->InitApplication() || !started->InitInstance())
            return static_cast<CQvStatApp*>(nullptr);
        started->m_pMainWnd->MoveWindow(0, 0, 1200, 820);
        return started;
    }();
    return app;
}

void Pump()
{
    for (int i = 0; i < 5; ++i)
        PumpOneRoundOfMessages();
}

// A beam of the spans, 6000 mm each, with one section and one load case of
// a uniform load on every span, saved as a document; its path.
std::string BeamDocument(CQvStatApp* app, int spans)
{
    static std::map<int, std::string> made;
    if (const auto found = made.find(spans); found != made.end())
        return found->second;
    app->OnFileNew();
    auto* document = dynamic_cast<CQvStatDoc*>(app->GetActiveDocument());
    if (!document)
        return {};
    CStatBjelkQvRec* run = document->GetStatBjelkRec();
    CQvRecordList* sections = run->GetSectionGeometries();
    sections->AddTail(nullptr);
    CQvRecordList* spanList = run->GetSpans();
    for (int i = 0; i < spans; ++i) {
        CQvRecord* span = spanList->GetRecordAt(spanList->AddTail(nullptr));
        span->SetFloat(6000.0f, kTyped, nullptr, SB_LENGTH);
    }
    CQvRecordList* cases = run->GetLoadCases();
    auto* loadCase = static_cast<CLastKBRec*>(cases->GetRecordAt(cases->AddTail(nullptr)));
    loadCase->SetString("q", kTyped, nullptr, LCF_NAME);
    CQvRecordList* loads = loadCase->GetLoads();
    for (int i = 0; i < spans; ++i) {
        auto* load = static_cast<CEnkLastQvRec*>(loads->CreateRecord(LT_UNIFORM, EL_TYPE));
        loads->AddTail(load);
        load->PutRecordPtr(spanList->GetAt(i), EL_SPAN);
        load->PutFloat(10.0f, EL_Q1);
    }
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "qvstat-bench";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / ("bjelke " + std::to_string(spans) + ".qv2")).string();
    const bool saved = document->DoSave(path.c_str());
    document->OnCloseDocument();
    Pump();
    return made[spans] = saved ? path : std::string();
}

void BM_OpenDocument(benchmark::State& state)
{
    CQvStatApp* app = OpenedProgram();
    const std::string path = app ? BeamDocument(app, static_cast<int>(state.range(0))) : std::string();
    if (path.empty()) {
        state.SkipWithError("no document to open");
        return;
    }
    auto* frame = dynamic_cast<CMDIFrameWnd*>(app->m_pMainWnd);
    for (auto _ : state) {
        CDocument* document = app->OpenDocumentFile(path.c_str());
        if (!document) {
            state.SkipWithError("the document did not open");
            return;
        }
        // The workspace with its tree, and the main geometry's window.
        frame->SendMessage(WM_COMMAND, ID_BJ_MAIN_GEOMETRY, 0);
        Pump();
        frame->UpdateWindow();
        if (CWnd* active = frame->MDIGetActive())
            active->UpdateWindow();
        state.PauseTiming();
        document->OnCloseDocument();
        Pump();
        state.ResumeTiming();
    }
    state.counters["spans"] = static_cast<double>(state.range(0));
}

void OpenSamples(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(10)->Arg(100)->Arg(1000)->Iterations(1)->Repetitions(kSamples)->ReportAggregatesOnly(true)
        ->UseRealTime()->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_OpenDocument)->Apply(OpenSamples);

int main(int argc, char** argv)
{
    return RunStartupBenchmarks(argc, argv,
                                {"qvstat", ProgramWindowShape(8, {26, 21}), [] { return std::make_unique<CQvStatApp>(); }});
}
