// The geotechnics program's start to its first painted main window, beside
// main windows of the toolkit alone shown until they have painted: a bare
// one (a menu, a tool bar of one button, a status bar) and one of the
// program's shape (its menus, its tool bar, a status bar of four panes, a
// help window of three panes docked at the side, a client area for
// document windows). Each start is one sample;
// the medians of 15 are compared, measured side by side in one run on the
// offscreen screen:
// - as processes: this program started again to do only that start-up,
//   from its start to its end once the window was painted (loading, the
//   toolkit's application and fonts, the window);
// - within this process, the toolkit's application already there: the
//   geotechnics application made and started as its main starts it against
//   the toolkit's windows made.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVKALO_BUILD_BENCH=ON &&
//   cmake --build build-bench --target qvsoil_bench &&
//   build-bench/programs/qvsoil/qvsoil_bench
//
// The program's start is that of its main: the application's settings,
// the main window with its bars and help pane, as at a user's second start
// (the settings of the runs before are there; an untimed first start
// registers the desktop types). Closing it is not measured.
#include "platform/base/MessageBox.h"
#include "platform/offscreen/OffscreenEnvironment.h"
#include "platform/offscreen/OffscreenScreen.h"
#include "platform/window/ScreenPaint.h"
#include "platform/offscreen/StartupProcess.h"
#include "platform/window/CWnd.h"
#include "platform/window/WinMessages.h"
#include "programs/qvsoil/CQvSoilApp.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr int kSamples = 15;

// The program's main window as it opens when nothing was saved, for the
// toolkit's window of its shape.
BareMainWindowShape ProgramShape()
{
    BareMainWindowShape shape;
    shape.width = 1200;
    shape.height = 750;
    shape.menus = 5;
    shape.itemsPerMenu = 10;
    shape.toolBars = {20};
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

void BM_SoilProgramStart(benchmark::State& state)
{
    char name[] = "qvsoil";
    char* argv[] = {name, nullptr};
    for (auto _ : state) {
        CScreenPaintWatch watch;
        auto app = std::make_unique<CQvSoilApp>();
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
constexpr char kProgram[] = "qvsoil";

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

void BM_SoilProgramProcess(benchmark::State& state)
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
    char name[] = "qvsoil";
    char* argv[] = {name, nullptr};
    CScreenPaintWatch watch;
    CQvSoilApp app;
    app.SetCommandLine(1, argv);
    const bool started = app.InitApplication() && app.InitInstance();
    return started && app.m_pMainWnd && watch.WaitUntilPainted(app.m_pMainWnd->m_hWnd) ? 0 : 1;
}

void Samples(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(1)->Repetitions(kSamples)->ReportAggregatesOnly(true)->UseRealTime()->Unit(
        benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_BareMainWindowProcess)->Apply(Samples);
BENCHMARK(BM_MainWindowOfTheProgramsShapeProcess)->Apply(Samples);
BENCHMARK(BM_SoilProgramProcess)->Apply(Samples);
BENCHMARK(BM_BareMainWindow)->Apply(Samples);
BENCHMARK(BM_MainWindowOfTheProgramsShape)->Apply(Samples);
BENCHMARK(BM_SoilProgramStart)->Apply(Samples);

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
