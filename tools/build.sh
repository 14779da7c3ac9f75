#!/usr/bin/env bash
# Configures and builds the suite in build/ (or $BUILD_DIR): build.sh [target...]
# $VKALO_CMAKE_OPTIONS are given to CMake when set (CI sets -DVKALO_SANITIZE=ON
# and the like for a build folder of its own). $CMAKE_BUILD_PARALLEL_LEVEL, when
# set, is the number of build jobs (else one per core).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/tools/install-deps.sh"
read -r -a options <<< "${VKALO_CMAKE_OPTIONS:-}"
if [ ! -f "$build/CMakeCache.txt" ] || [ ${#options[@]} -gt 0 ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}"
fi
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
if [ $# -gt 0 ]; then
  cmake --build "$build" -j "$jobs" --target "$@"
else
  cmake --build "$build" -j "$jobs"
fi
