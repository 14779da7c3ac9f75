#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer in fuzz-build/ and runs one
# of them for a given time: fuzz.sh <target> <seconds> [libFuzzer options...]
# The seeds are <folder>/fuzz/corpus/<target>/ beside the target's source; what
# the run finds is kept in fuzz-build/corpus/<target>/, crashes in
# fuzz-build/crashes/<target>/. VKALO_BUILD_JOBS sets how many compilers run
# at once (default: one per core).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
target="${1:?target}"
seconds="${2:-60}"
shift 2 || shift $#
build="${FUZZ_BUILD_DIR:-$root/fuzz-build}"

"$root/tools/install-deps.sh"
for p in clang libclang-rt-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="${missing:-} $p"
done
if [ -n "${missing:-}" ]; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get install -y -qq $missing
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVKALO_BUILD_FUZZERS=ON
fi
cmake --build "$build" -j "${VKALO_BUILD_JOBS:-$(nproc)}" --target "$target"

seeds="$(dirname "$(find "$root" -path "$root/build*" -prune -o -path "*/fuzz/$target.cpp" -print | head -n 1)")/corpus/$target"
corpus="$build/corpus/$target"
crashes="$build/crashes/$target"
mkdir -p "$corpus" "$crashes"
exe="$(find "$build" -type f -name "$target" -perm -u+x | head -n 1)"
# The leak check at the end of a run leaves out the caches of system libraries.
export LSAN_OPTIONS="suppressions=$root/tools/fuzz-leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# Without address randomisation every process of the run (and every job of
# -fork=N) lays the program out alike: the undefined-behaviour checker's
# cache of checked classes is indexed by a hash of vtable addresses, and its
# hits and misses are branches the fuzzer counts, so each new layout showed
# branches of the same inputs as new coverage.
fixed_layout=()
if setarch "$(uname -m)" -R true 2>/dev/null; then
  fixed_layout=(setarch "$(uname -m)" -R)
fi
"${fixed_layout[@]}" "$exe" -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=1024 -timeout=10 \
  -artifact_prefix="$crashes/" -print_final_stats=1 "$@" "$corpus" "$seeds"
