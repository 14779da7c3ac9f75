// The start-up of the section program to its first painted main window, beside main
// windows of the toolkit alone (see StartupBenchmark.h).
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVKALO_BUILD_BENCH=ON &&
//   cmake --build build-bench --target qvsect_bench && build-bench/programs/qvsect/shell/qvsect_bench
#include "platform/offscreen/StartupBenchmark.h"
#include "programs/qvsect/shell/CQvSectApp.h"

#include <memory>

int main(int argc, char** argv)
{
    return RunStartupBenchmarks(argc, argv,
                                {"qvsect", ProgramWindowShape(4, {25, 6}), [] { return std::make_unique<CQvSectApp>(); }});
}
