// The start-up of the geotechnics program to its first painted main window, beside main
// windows of the toolkit alone (see StartupBenchmark.h).
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVKALO_BUILD_BENCH=ON &&
//   cmake --build build-bench --target qvsoil_bench && build-bench/programs/qvsoil/ui programs/qvsoil/shell/qvsoil_bench
#include "platform/offscreen/StartupBenchmark.h"
#include "programs/qvsoil/shell/CQvSoilApp.h"

#include <memory>

int main(int argc, char** argv)
{
    return RunStartupBenchmarks(argc, argv,
                                {"qvsoil", ProgramWindowShape(5, {20}), [] { return std::make_unique<CQvSoilApp>(); }});
}
