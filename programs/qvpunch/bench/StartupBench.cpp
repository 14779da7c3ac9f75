// The punching program's start to its first painted main window, beside a
// bare main window of the toolkit (a menu bar, a tool bar, a status bar)
// shown until it has painted: the program may take at most 1.2 times as
// long. Each start is one sample; the medians of 15 are compared.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVKALO_BUILD_BENCH=ON &&
//   cmake --build build-bench --target qvpunch_bench &&
//   build-bench/programs/qvpunch/qvpunch_bench
//
// The start is that of the program's main: the application's settings, the
// main window with its bars and help pane, and a new document in its
// workspace of tree, form and graphic window. Closing it is not measured.
#include "platform/base/MessageBox.h"
#include "platform/base/Registry.h"
#include "platform/testsupport/OffscreenScreen.h"
#include "platform/testsupport/ScreenPaint.h"
#include "platform/testsupport/TestSupport.h"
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
        if (!ShowBareMainWindowUntilPainted(1000, 700))
            state.SkipWithError("the bare main window never painted");
    }
}

void BM_PunchProgramStart(benchmark::State& state)
{
    char name[] = "qvpunch";
    char* argv[] = {name, nullptr};
    for (auto _ : state) {
        auto app = std::make_unique<CQvPunchApp>();
        app->SetCommandLine(1, argv);
        const bool started = app->InitApplication() && app->InitInstance();
        const bool painted = started && app->m_pMainWnd && WaitUntilPainted(app->m_pMainWnd->m_hWnd);
        state.PauseTiming();
        if (!painted)
            state.SkipWithError("the program's main window never painted");
        if (app->m_pMainWnd)
            app->m_pMainWnd->SendMessage(WM_CLOSE); // the new document is not modified: no question
        app->ExitInstance();
        app.reset();
        RegDeleteKey(HKEY_CURRENT_USER, "Software\\KLN");
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_BareMainWindow)
    ->Iterations(1)
    ->Repetitions(kSamples)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PunchProgramStart)
    ->Iterations(1)
    ->Repetitions(kSamples)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// On the offscreen screen; a message box shown on the way is answered.
int main(int argc, char** argv)
{
    COffscreenScreen screen(argc, argv);
    SetMessageBoxPresenter(&TestResponder());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetMessageBoxPresenter(nullptr);
    return 0;
}
