// The start-up of the beam program to its first painted main window,
// beside main windows of the toolkit alone (see StartupBenchmark.h).
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVKALO_BUILD_BENCH=ON &&
//   cmake --build build-bench --target qvbeam_bench && build-bench/programs/qvbeam/shell/qvbeam_bench
#include "platform/offscreen/StartupBenchmark.h"
#include "programs/qvbeam/shell/CQvBeamApp.h"

#include <memory>

int main(int argc, char** argv)
{
    return RunStartupBenchmarks(argc, argv,
                                {"qvbeam", ProgramWindowShape(4, {33, 24}), [] { return std::make_unique<CQvBeamApp>(); }});
}
