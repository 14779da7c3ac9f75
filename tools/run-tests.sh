#!/usr/bin/env bash
# Builds everything and runs every test; fails when a test fails or none ran.
#
# For continuous integration (CI=true) warnings are errors, and the whole
# suite is built and run a second time under the address and
# undefined-behaviour sanitizers, in build-sanitize/ (or $SANITIZE_BUILD_DIR):
# a leak, an overflow or a bad cast fails the test that made it. ccache is
# shared between checkouts in other folders. $CTEST_PARALLEL_LEVEL, when set, is
# the number of tests run at once (else one per core).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"

# run_suite <build folder> [cmake options...]
run_suite() {
  local folder="$1"
  shift
  BUILD_DIR="$folder" VKALO_CMAKE_OPTIONS="$*" "$root/tools/build.sh"
  (cd "$folder" && ctest --no-tests=error --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --timeout 900)
}

if [ "${CI:-}" = true ]; then
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
  run_suite "$build" -DVKALO_WARNINGS_AS_ERRORS=ON
  ASAN_OPTIONS="detect_leaks=1" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    run_suite "${SANITIZE_BUILD_DIR:-$root/build-sanitize}" -DVKALO_SANITIZE=ON -DVKALO_WARNINGS_AS_ERRORS=ON
else
  run_suite "$build"
fi
