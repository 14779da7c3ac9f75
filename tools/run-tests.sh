#!/usr/bin/env bash
# Builds everything and runs every test; fails when a test fails or none ran.
#
# For continuous integration (CI=true) warnings are errors in the build of
# the whole suite, and the whole suite is built and run a second time under
# the address and undefined-behaviour sanitizers, in build-sanitize/ (or
# $SANITIZE_BUILD_DIR): a leak, an overflow or a bad cast fails the test
# that made it. CI builds without debugging information (line tables alone
# under the sanitizers) and removes the first build folder once its tests
# have passed, so that the disk holds one build at a time.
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
  (cd "$folder" && ctest --no-tests=error --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --timeout 900)
}

# run_sanitized: the whole suite under the sanitizers.
run_sanitized() {
  local folder="${SANITIZE_BUILD_DIR:-$root/build-sanitize}"
  # Warnings are errors in the first build of the same sources; under the
  # sanitizers GCC's flow analysis sees instrumented code and warns falsely
  # (an optional's payload "may be used uninitialized").
  export ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  run_suite "$folder" -DVKALO_SANITIZE=ON -DVKALO_WARNINGS_AS_ERRORS=OFF -DVKALO_DEBUG_LEVEL=1
}

if [ "${CI:-}" = true ]; then
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
  run_suite "$build" -DVKALO_WARNINGS_AS_ERRORS=ON -DVKALO_DEBUG_LEVEL=0
  rm -rf "$build"
  run_sanitized
else
  run_suite "$build"
fi
