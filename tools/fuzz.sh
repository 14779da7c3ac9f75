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

source "$root/tools/fuzz-env.sh"
crashes="$build/crashes/$target"
mkdir -p "$corpus" "$crashes"
"${fixed_layout[@]}" "$exe" -max_total_time="$seconds" "${limits[@]}" \
  -artifact_prefix="$crashes/" -print_final_stats=1 "$@" "$corpus" "$seeds"
