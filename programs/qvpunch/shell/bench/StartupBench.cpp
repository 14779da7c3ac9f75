// The start-up of the punching program to its first painted main window, beside main
// windows of the toolkit alone (see StartupBenchmark.h).
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVKALO_BUILD_BENCH=ON &&
//   cmake --build build-bench --target qvpunch_bench && build-bench/programs/qvpunch/ui programs/qvpunch/shell/qvpunch_bench
#include "platform/offscreen/StartupBenchmark.h"
#include "programs/qvpunch/shell/CQvPunchApp.h"

#include <memory>

int main(int argc, char** argv)
{
    return RunStartupBenchmarks(argc, argv,
                                {"qvpunch", ProgramWindowShape(5, {20, 12}), [] { return std::make_unique<CQvPunchApp>(); }});
}
