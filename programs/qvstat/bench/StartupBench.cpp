// The statics program's start to its first painted main window, beside
// main windows of the toolkit alone shown until they have painted: a bare
// one (a menu, a tool bar of one button, a status bar) and one of the
// program's shape (its eight menus, its tool bars of 26 and 21 slots, a
// status bar of four panes, a help window of three panes docked at the
// side, a client area for document windows). Each start is one sample;
// the medians of 15 are compared, measured side by side in one run on the
// offscreen screen:
// - as processes: this program started again to do only that start-up,
//   from its start to its end once the window was painted;
// - within this process, the toolkit's application already there: the
//   statics application made and started as its main starts it.
// Besides, the opening of documents of 10, 100 and 1000 spans, each with
// its workspace (the project tree) and the main geometry's window shown
// and painted; the time should grow about linearly with the spans.
//
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVKALO_BUILD_BENCH=ON &&
//   cmake --build build-release --target qvstat_bench &&
//   build-release/programs/qvstat/qvstat_bench
//
// The program's start is that of its main at a user's second start (an
// untimed first start registers the desktop types). Closing is not
// measured.
#include "platform/base/MessageBox.h"
#include "platform/offscreen/OffscreenEnvironment.h"
#include "platform/offscreen/OffscreenScreen.h"
#include "platform/window/ScreenPaint.h"
#include "platform/offscreen/StartupProcess.h"
#include "platform/window/CWnd.h"
#include "platform/window/WinMessages.h"
#include "framework/model/CQvRecordList.h"
#include "platform/app/AppMessageLoop.h"
#include "platform/window/CMDIChildWnd.h"
#include "platform/window/CMDIFrameWnd.h"
#include "programs/qvstat/CQvStatApp.h"
#include "programs/qvstat/CQvStatDoc.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/ui/StaticsUiResources.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kSamples = 15;

// The program's main window as it opens when nothing was saved, for the
// toolkit's window of its shape.
BareMainWindowShape ProgramShape()
{
    BareMainWindowShape shape;
    shape.width = 1200;
    shape.height = 750;
    shape.menus = 8;
    shape.itemsPerMenu = 10;
    shape.toolBars = {26, 21};
    shape.statusPanes = 3;
    shape.dockPanes = 3;
    shape.documentArea = true;
    return shape;
}

void BM_BareMainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        if (!ShowBareMainWindowUntilPainted(BareMainWindowShape{}))
            state.SkipWithError("the bare main window never painted");
    }
}

void BM_MainWindowOfTheProgramsShape(benchmark::State& state)
{
    const BareMainWindowShape shape = ProgramShape();
    for (auto _ : state) {
        if (!ShowBareMainWindowUntilPainted(shape))
            state.SkipWithError("the main window never painted");
    }
}

void BM_StatProgramStart(benchmark::State& state)
{
    char name[] = "qvstat";
    char* argv[] = {name, nullptr};
    for (auto _ : state) {
        CScreenPaintWatch watch;
        auto app = std::make_unique<CQvStatApp>();
        app->SetCommandLine(1, argv);
        const bool started = app->InitApplication() && app->InitInstance();
        const bool painted = started && app->m_pMainWnd && watch.WaitUntilPainted(app->m_pMainWnd->m_hWnd);
        state.PauseTiming();
        if (!painted)
            state.SkipWithError("the program's main window never painted");
        if (app->m_pMainWnd)
            app->m_pMainWnd->SendMessage(WM_CLOSE); // no document: no question
        app->ExitInstance();
        app.reset();
        state.ResumeTiming();
    }
}

// The start-ups as processes, by the names their runs take.
constexpr char kBare[] = "bare";
constexpr char kShape[] = "shape";
constexpr char kProgram[] = "qvstat";

void StartProcesses(benchmark::State& state, const char* what)
{
    for (auto _ : state) {
        if (!RunStartupProcess(what))
            state.SkipWithError("the start-up did not paint its window");
    }
}

void BM_BareMainWindowProcess(benchmark::State& state)
{
    StartProcesses(state, kBare);
}

void BM_MainWindowOfTheProgramsShapeProcess(benchmark::State& state)
{
    StartProcesses(state, kShape);
}

void BM_StatProgramProcess(benchmark::State& state)
{
    StartProcesses(state, kProgram);
}

// One start-up in this process, for a run started for it: 0 when the
// window was painted.
int StartOnce(const char* what)
{
    if (std::strcmp(what, kBare) == 0)
        return ShowBareMainWindowUntilPainted(BareMainWindowShape{}) ? 0 : 1;
    if (std::strcmp(what, kShape) == 0)
        return ShowBareMainWindowUntilPainted(ProgramShape()) ? 0 : 1;
    if (std::strcmp(what, kProgram) != 0)
        return 2;
    char name[] = "qvstat";
    char* argv[] = {name, nullptr};
    CScreenPaintWatch watch;
    CQvStatApp app;
    app.SetCommandLine(1, argv);
    const bool started = app.InitApplication() && app.InitInstance();
    return started && app.m_pMainWnd && watch.WaitUntilPainted(app.m_pMainWnd->m_hWnd) ? 0 : 1;
}

void Samples(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(1)->Repetitions(kSamples)->ReportAggregatesOnly(true)->UseRealTime()->Unit(
        benchmark::kMillisecond);
}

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

BENCHMARK(BM_BareMainWindowProcess)->Apply(Samples);
BENCHMARK(BM_MainWindowOfTheProgramsShapeProcess)->Apply(Samples);
BENCHMARK(BM_StatProgramProcess)->Apply(Samples);
BENCHMARK(BM_BareMainWindow)->Apply(Samples);
BENCHMARK(BM_MainWindowOfTheProgramsShape)->Apply(Samples);
BENCHMARK(BM_StatProgramStart)->Apply(Samples);

// On the offscreen screen; a message box shown on the way is answered (in
// a start-up's own run it makes that start fail).
int main(int argc, char** argv)
{
    const char* startup = StartupToMeasure(argc, argv);
    const CStartupSettingsFolders settings(startup != nullptr);
    COffscreenScreen screen(argc, argv);
    settings.PutBack();
    SetMessageBoxPresenter(&OffscreenResponder());
    if (startup) {
        const int painted = StartOnce(startup);
        const bool asked = !OffscreenResponder().Shown().empty();
        // Ended here: what the program does on closing is not its start.
        std::_Exit(painted != 0 ? painted : asked ? 3 : 0);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The program's first start, not timed: it registers its desktop types.
    RunStartupProcess(kProgram);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetMessageBoxPresenter(nullptr);
    return 0;
}
