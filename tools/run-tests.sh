#!/usr/bin/env bash
# Builds everything and runs every test; fails when a test fails or none ran.
#
# For continuous integration (CI=true) the suite is built once, under the
# address and undefined-behaviour sanitizers with warnings as errors, in
# build-sanitize/ (or $SANITIZE_BUILD_DIR), and every test runs there: a
# leak, an overflow or a bad cast fails the test that made it. That build
# carries line tables alone for debugging information and compiles the
# tests' own sources without optimisation, which keeps it small and quick.
# ccache is shared between checkouts in other folders.
# $CMAKE_BUILD_PARALLEL_LEVEL and $CTEST_PARALLEL_LEVEL, when set, are the
# numbers of build jobs and of tests run at once (else one per core).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"

# run_suite <build folder> [cmake options...]
run_suite() {
  local folder="$1"
  shift
  BUILD_DIR="$folder" VKALO_CMAKE_OPTIONS="$*" "$root/tools/build.sh"
  (cd "$folder" && ctest --no-tests=error --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --timeout 300)
}

# run_sanitized: the whole suite under the sanitizers.
run_sanitized() {
  local folder="${SANITIZE_BUILD_DIR:-$root/build-sanitize}"
  export ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  run_suite "$folder" -DVKALO_SANITIZE=ON -DVKALO_WARNINGS_AS_ERRORS=ON -DVKALO_DEBUG_LEVEL=1 \
    -DVKALO_OPTIMIZE_TESTS=OFF
}

if [ "${CI:-}" = true ]; then
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
  run_sanitized
else
  run_suite "$build"
fi
