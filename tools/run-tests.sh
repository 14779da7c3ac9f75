#!/usr/bin/env bash
# Builds everything and runs every test; fails when a test fails or none ran.
#
# For continuous integration (CI=true) warnings are errors in the build of
# the whole suite, and the tests of the libraries that need no windows (no
# Qt: the platform's base, the framework's model and the model libraries),
# of the framework's windows and of QvDemo are built and run a second time
# under the address and undefined-behaviour sanitizers, in build-sanitize/
# (or $SANITIZE_BUILD_DIR): a leak, an overflow or a bad cast fails the
# test that made it. With VKALO_SANITIZE_ALL=true the whole suite runs
# under the sanitizers, which takes a two-core run with a cold ccache to
# about 45 minutes instead of about 30. ccache is shared between checkouts in other folders.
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

# The test programs run under the sanitizers, as <folder>:<target>: those
# that need no windows, the framework's windows (the project tree and its
# places) and QvDemo.
sanitized_tests=(
  platform/base:vkalo_platform_base_tests
  framework/model:vkalo_framework_model_tests
  statics/model:vkalo_statics_model_tests
  concrete/members:vkalo_concrete_members_tests
  programs/rozezud/calculation:vkalo_rozezud_calculation_tests
  framework/ui:vkalo_framework_ui_tests
  programs/qvdemo:qvdemo_tests
)

# run_sanitized: the tests above (or, with VKALO_SANITIZE_ALL=true, the
# whole suite) under the sanitizers.
run_sanitized() {
  local folder="${SANITIZE_BUILD_DIR:-$root/build-sanitize}"
  # Warnings are errors in the first build of the same sources; under the
  # sanitizers GCC's flow analysis sees instrumented code and warns falsely
  # (an optional's payload "may be used uninitialized").
  local options="-DVKALO_SANITIZE=ON -DVKALO_WARNINGS_AS_ERRORS=OFF"
  export ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  if [ "${VKALO_SANITIZE_ALL:-}" = true ]; then
    run_suite "$folder" $options
    return
  fi
  local targets=() entry
  for entry in "${sanitized_tests[@]}"; do
    targets+=("${entry#*:}")
  done
  BUILD_DIR="$folder" VKALO_CMAKE_OPTIONS="$options" "$root/tools/build.sh" "${targets[@]}"
  for entry in "${sanitized_tests[@]}"; do
    ctest --test-dir "$folder/${entry%%:*}" --no-tests=error --output-on-failure \
      -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --timeout 900
  done
}

if [ "${CI:-}" = true ]; then
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
  run_suite "$build" -DVKALO_WARNINGS_AS_ERRORS=ON
  run_sanitized
else
  run_suite "$build"
fi
