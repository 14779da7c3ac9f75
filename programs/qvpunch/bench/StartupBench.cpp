// The punching program's start to its first painted main window, beside
// main windows of the toolkit alone shown until they have painted: a bare
// one (a menu, a tool bar of one button, a status bar) and one of the
// program's shape (its five menus, its tool bars of 20 and 12 buttons, a
// status bar of four panes, a help window of three panes docked at the
// side, a client area for document windows). Each start is one sample;
// the medians of 15 are compared, measured side by side in one run.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVKALO_BUILD_BENCH=ON &&
//   cmake --build build-bench --target qvpunch_bench &&
//   build-bench/programs/qvpunch/qvpunch_bench
//
// The program's start is that of its main: the application's settings,
// the main window with its bars and help pane, as at a user's second start
// (the settings of the runs before are there). Closing it is not measured.
#include "platform/base/MessageBox.h"
#include "platform/offscreen/OffscreenEnvironment.h"
#include "platform/offscreen/OffscreenScreen.h"
#include "platform/offscreen/ScreenPaint.h"
#include "platform/window/CWnd.h"
#include "platform/window/WinMessages.h"
#include "programs/qvpunch/CQvPunchApp.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kSamples = 15;

void BM_BareMainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        if (!ShowBareMainWindowUntilPainted(BareMainWindowShape{}))
            state.SkipWithError("the bare main window never painted");
    }
}

void BM_MainWindowOfTheProgramsShape(benchmark::State& state)
{
    BareMainWindowShape shape;
    shape.width = 1200;
    shape.height = 750;
    shape.menus = 5;
    shape.itemsPerMenu = 10;
    shape.toolBars = {20, 12};
    shape.statusPanes = 3;
    shape.dockPanes = 3;
    shape.documentArea = true;
    for (auto _ : state) {
        if (!ShowBareMainWindowUntilPainted(shape))
            state.SkipWithError("the main window never painted");
    }
}

void BM_PunchProgramStart(benchmark::State& state)
{
    char name[] = "qvpunch";
    char* argv[] = {name, nullptr};
    for (auto _ : state) {
        CScreenPaintWatch watch;
        auto app = std::make_unique<CQvPunchApp>();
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

void Samples(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(1)->Repetitions(kSamples)->ReportAggregatesOnly(true)->UseRealTime()->Unit(
        benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_BareMainWindow)->Apply(Samples);
BENCHMARK(BM_MainWindowOfTheProgramsShape)->Apply(Samples);
BENCHMARK(BM_PunchProgramStart)->Apply(Samples);

// On the offscreen screen; a message box shown on the way is answered.
int main(int argc, char** argv)
{
    COffscreenScreen screen(argc, argv);
    SetMessageBoxPresenter(&OffscreenResponder());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetMessageBoxPresenter(nullptr);
    return 0;
}
