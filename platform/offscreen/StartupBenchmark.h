// A program's start to its first painted main window, beside main windows of
// the toolkit alone shown until they have painted: a bare one (a menu, a
// tool bar of one button, a status bar) and one of the program's shape (its
// menus, tool bars, status panes, a help window docked at the side, a client
// area for document windows). Each start is one sample; the medians of 15
// are compared, measured side by side in one run on the offscreen screen:
// - as processes: the benchmark program started again to do only that
//   start-up, from its start to its end once the window was painted
//   (loading, the toolkit's application and fonts, the window);
// - within the process, the toolkit's application already there: the
//   program's application made and started as its main starts it.
// The start is that of a user's second start (an untimed first start
// registers the desktop types); closing is not measured.
//
// A program's benchmark main is one call:
//   return RunStartupBenchmarks(argc, argv, {"qvsoil", shape, [] { return std::make_unique<CQvSoilApp>(); }});
// Benchmarks the program registers itself (BENCHMARK) run before these.
// Header only: it is compiled into benchmark programs alone, which link
// the benchmark library.
#pragma once

#include "platform/app/CWinApp.h"
#include "platform/base/MessageBox.h"
#include "platform/offscreen/OffscreenEnvironment.h"
#include "platform/offscreen/OffscreenScreen.h"
#include "platform/offscreen/StartupProcess.h"
#include "platform/window/CWnd.h"
#include "platform/window/ScreenPaint.h"
#include "platform/window/WinMessages.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The program a start-up benchmark measures.
struct SStartupProgram {
    const char* name;                              // its executable's name
    BareMainWindowShape shape;                     // its main window without a document
    std::function<std::unique_ptr<CWinApp>()> make; // its application, not yet started
};

// A program's main window as it opens when nothing was saved: its menus
// of about ten items, its tool bars (buttons of each), a status bar of
// four panes, a help window of three panes docked at the side, a client
// area for document windows.
inline BareMainWindowShape ProgramWindowShape(int menus, std::vector<int> toolBars)
{
    BareMainWindowShape shape;
    shape.width = 1200;
    shape.height = 750;
    shape.menus = menus;
    shape.itemsPerMenu = 10;
    shape.toolBars = std::move(toolBars);
    shape.statusPanes = 3;
    shape.dockPanes = 3;
    shape.documentArea = true;
    return shape;
}

namespace startup_benchmark {

constexpr int kSamples = 15;
constexpr char kBare[] = "bare";
constexpr char kShape[] = "shape";

// The application made and started as the program's main starts it; null
// when it did not start or its main window never painted.
inline std::unique_ptr<CWinApp> StartUntilPainted(const SStartupProgram& program)
{
    std::string name = program.name;
    char* argv[] = {name.data(), nullptr};
    CScreenPaintWatch watch;
    std::unique_ptr<CWinApp> app = program.make();
    app->SetCommandLine(1, argv);
    const bool started = app->InitApplication() && app->InitInstance();
    if (started && app->m_pMainWnd && watch.WaitUntilPainted(app->m_pMainWnd->m_hWnd))
        return app;
    if (app->m_pMainWnd)
        app->m_pMainWnd->SendMessage(WM_CLOSE);
    return nullptr;
}

inline void InProcess(benchmark::State& state, const SStartupProgram& program)
{
    for (auto _ : state) {
        std::unique_ptr<CWinApp> app = StartUntilPainted(program);
        state.PauseTiming();
        if (!app) {
            state.SkipWithError("the program's main window never painted");
        } else {
            app->m_pMainWnd->SendMessage(WM_CLOSE); // no document: no question
            app->ExitInstance();
        }
        app.reset();
        state.ResumeTiming();
    }
}

inline void BareInProcess(benchmark::State& state, const BareMainWindowShape& shape)
{
    for (auto _ : state) {
        if (!ShowBareMainWindowUntilPainted(shape))
            state.SkipWithError("the main window never painted");
    }
}

inline void AsProcesses(benchmark::State& state, const std::string& what)
{
    for (auto _ : state) {
        if (!RunStartupProcess(what.c_str()))
            state.SkipWithError("the start-up did not paint its window");
    }
}

// One start-up in a run started for it: 0 when the window was painted.
inline int StartOnce(const char* what, const SStartupProgram& program)
{
    if (std::strcmp(what, kBare) == 0)
        return ShowBareMainWindowUntilPainted(BareMainWindowShape{}) ? 0 : 1;
    if (std::strcmp(what, kShape) == 0)
        return ShowBareMainWindowUntilPainted(program.shape) ? 0 : 1;
    if (std::strcmp(what, program.name) != 0)
        return 2;
    // Kept to the process's end: what the program does on closing is not
    // its start.
    return StartUntilPainted(program).release() ? 0 : 1;
}

inline void Samples(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(1)->Repetitions(kSamples)->ReportAggregatesOnly(true)->UseRealTime()->Unit(
        benchmark::kMillisecond);
}

inline void Register(const SStartupProgram& program)
{
    const std::string name = program.name;
    Samples(benchmark::RegisterBenchmark("BM_BareMainWindowProcess", AsProcesses, std::string(kBare)));
    Samples(benchmark::RegisterBenchmark("BM_MainWindowOfTheProgramsShapeProcess", AsProcesses, std::string(kShape)));
    Samples(benchmark::RegisterBenchmark(("BM_ProgramProcess/" + name).c_str(), AsProcesses, name));
    Samples(benchmark::RegisterBenchmark("BM_BareMainWindow", BareInProcess, BareMainWindowShape{}));
    Samples(benchmark::RegisterBenchmark("BM_MainWindowOfTheProgramsShape", BareInProcess, program.shape));
    Samples(benchmark::RegisterBenchmark(("BM_ProgramStart/" + name).c_str(), InProcess, program));
}

} // namespace startup_benchmark

// The benchmark program's main on the offscreen screen; a message box shown
// on the way is answered (in a start-up's own run it makes that start fail).
inline int RunStartupBenchmarks(int argc, char** argv, const SStartupProgram& program)
{
    const char* startup = StartupToMeasure(argc, argv);
    const CStartupSettingsFolders settings(startup != nullptr);
    COffscreenScreen screen(argc, argv);
    settings.PutBack();
    SetMessageBoxPresenter(&OffscreenResponder());
    if (startup) {
        const int painted = startup_benchmark::StartOnce(startup, program);
        const bool asked = !OffscreenResponder().Shown().empty();
        // Ended here: what the program does on closing is not its start.
        std::_Exit(painted != 0 ? painted : asked ? 3 : 0);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    startup_benchmark::Register(program);
    // The program's first start, not timed: it registers its desktop types.
    RunStartupProcess(program.name);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetMessageBoxPresenter(nullptr);
    return 0;
}
