// The section program's start-up beside main windows of the toolkit alone,
// each until its main window is first painted, in one run on the offscreen
// screen, each timed alone and repeated 15 times (compare the medians): a
// bare main window (a menu, a tool bar of one button, a status bar) and one
// of the program's shape (its four menus without a document, its tool bars
// of 25 and 6 buttons, a status bar of four panes, a help window of three
// panes docked at the side, a client area for document windows);
// - as processes: this program started again to do only that start-up, from
//   its start to its end once the window was painted (loading, the
//   toolkit's application and fonts, the window);
// - within this process, the toolkit's application already there: the
//   section application made and started as its main starts it (registry
//   key, framework start-up, document template, main frame with its tool
//   bars and help pane, desktop types) against the toolkit's windows made.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVKALO_BUILD_BENCH=ON &&
//   cmake --build build-bench --target qvsect_bench && build-bench/programs/qvsect/shell/qvsect_bench
#include "platform/app/AppMessageLoop.h"
#include "platform/base/MessageBox.h"
#include "platform/offscreen/OffscreenEnvironment.h"
#include "platform/offscreen/OffscreenScreen.h"
#include "platform/window/ScreenPaint.h"
#include "platform/window/CWnd.h"
#include "platform/window/WinMessages.h"
#include "programs/qvsect/shell/CQvSectApp.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The program's main window as it opens when nothing was saved, for the
// toolkit's window of its shape.
BareMainWindowShape ProgramShape()
{
    BareMainWindowShape shape;
    shape.width = 1200;
    shape.height = 750;
    shape.menus = 4;
    shape.itemsPerMenu = 10;
    shape.toolBars = {25, 6};
    shape.statusPanes = 3;
    shape.dockPanes = 3;
    shape.documentArea = true;
    return shape;
}

void Settle()
{
    for (int i = 0; i < 5; ++i)
        PumpOneRoundOfMessages();
}

void BM_BareMainWindowStart(benchmark::State& state)
{
    for (auto _ : state) {
        if (!ShowBareMainWindowUntilPainted(BareMainWindowShape{}))
            state.SkipWithError("the bare main window was not painted");
        state.PauseTiming();
        Settle();
        state.ResumeTiming();
    }
}

void BM_MainWindowOfTheProgramsShapeStart(benchmark::State& state)
{
    for (auto _ : state) {
        if (!ShowBareMainWindowUntilPainted(ProgramShape()))
            state.SkipWithError("the main window of the program's shape was not painted");
        state.PauseTiming();
        Settle();
        state.ResumeTiming();
    }
}

void BM_SectProgramStart(benchmark::State& state)
{
    char name[] = "qvsect";
    char* argv[] = {name, nullptr};
    for (auto _ : state) {
        CScreenPaintWatch watch;
        auto app = std::make_unique<CQvSectApp>();
        app->SetCommandLine(1, argv);
        const bool started = app->InitApplication() && app->InitInstance();
        if (!started || !app->m_pMainWnd || !watch.WaitUntilPainted(app->m_pMainWnd->m_hWnd))
            state.SkipWithError("the program's main window was not painted");
        state.PauseTiming();
        if (app->m_pMainWnd)
            app->m_pMainWnd->SendMessage(WM_CLOSE);
        app->ExitInstance();
        Settle();
        app.reset();
        Settle();
        state.ResumeTiming();
    }
}

// This program started again with the argument, until it ends.
void RunSelf(benchmark::State& state, const char* what)
{
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) {
        state.SkipWithError("no path of the program");
        return;
    }
    std::string argument = std::string("--start=") + what;
    char* argv[] = {self, argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, self, nullptr, nullptr, argv, environ) != 0) {
        state.SkipWithError("the program could not be started");
        return;
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        state.SkipWithError("the start-up did not paint its window");
}

void BM_BareMainWindowProcess(benchmark::State& state)
{
    for (auto _ : state)
        RunSelf(state, "bare");
}

void BM_MainWindowOfTheProgramsShapeProcess(benchmark::State& state)
{
    for (auto _ : state)
        RunSelf(state, "shape");
}

void BM_SectProgramProcess(benchmark::State& state)
{
    for (auto _ : state)
        RunSelf(state, "qvsect");
}

// The program started once as a process, not timed.
void WarmUp()
{
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return;
    char argument[] = "--start=qvsect";
    char* argv[] = {self, argument, nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, self, nullptr, nullptr, argv, environ) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
    }
}

// One start-up in this process, for the run above: 0 when the window was
// painted.
int StartOnce(const char* what)
{
    if (std::strcmp(what, "bare") == 0)
        return ShowBareMainWindowUntilPainted(BareMainWindowShape{}) ? 0 : 1;
    if (std::strcmp(what, "shape") == 0)
        return ShowBareMainWindowUntilPainted(ProgramShape()) ? 0 : 1;
    char name[] = "qvsect";
    char* argv[] = {name, nullptr};
    CScreenPaintWatch watch;
    CQvSectApp app;
    app.SetCommandLine(1, argv);
    const bool started = app.InitApplication() && app.InitInstance();
    return started && app.m_pMainWnd && watch.WaitUntilPainted(app.m_pMainWnd->m_hWnd) ? 0 : 1;
}

BENCHMARK(BM_BareMainWindowProcess)->Iterations(1)->Repetitions(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainWindowOfTheProgramsShapeProcess)->Iterations(1)->Repetitions(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SectProgramProcess)->Iterations(1)->Repetitions(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareMainWindowStart)->Iterations(1)->Repetitions(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainWindowOfTheProgramsShapeStart)->Iterations(1)->Repetitions(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SectProgramStart)->Iterations(1)->Repetitions(15)->Unit(benchmark::kMillisecond);

} // namespace

// The benchmarks on the offscreen screen; a message box shown on the way
// is answered and makes the run fail.
int main(int argc, char** argv)
{
    // A start-up run for the parent keeps the parent's settings and desktop
    // folders, where an earlier start registered the document types: the
    // start of a program that was started before.
    const bool child = argc == 2 && std::strncmp(argv[1], "--start=", 8) == 0;
    std::vector<std::pair<const char*, std::string>> kept;
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
        if (const char* value = std::getenv(name); child && value)
            kept.emplace_back(name, value);
    }
    COffscreenScreen screen(argc, argv);
    for (const auto& [name, value] : kept)
        setenv(name, value.c_str(), 1);
    if (child) {
        SetMessageBoxPresenter(&OffscreenResponder());
        const int painted = StartOnce(argv[1] + 8);
        // Ended here: what the program does on closing is not its start.
        std::_Exit(painted);
    }
    SetMessageBoxPresenter(&OffscreenResponder());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The program's first start, not timed: it registers its desktop types.
    WarmUp();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetMessageBoxPresenter(nullptr);
    return OffscreenResponder().Shown().empty() ? 0 : 1;
}
