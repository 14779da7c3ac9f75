#!/usr/bin/env bash
# How many coverage edges the inputs a fuzz run kept after a given time add
# to everything kept before it: fuzz-edges-after.sh <target> <HH:MM[:SS]>
# (a time in the future is taken as yesterday's). The inputs of the run are
# those in fuzz-build/corpus/<target>/, dated by their files; the older ones
# and the target's seeds are run first, then the newer ones, in one merge of
# the target's own build (tools/fuzz.sh). Use it before the run's inputs are
# merged into the seeds: the seeds count as older than any time.
#
# libFuzzer's figure "cov" in fork mode is no count of edges, and libFuzzer
# keeps an input for new features as well as new edges; this merge's "new
# coverage edges" is the number to read. 0 for the inputs after the time at
# which the run had made N more executions means N executions added no edge.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
target="${1:?target}"
time="${2:?time}"
build="${FUZZ_BUILD_DIR:-$root/fuzz-build}"

[ -d "$build" ] || { echo "no fuzz build in $build (tools/fuzz.sh makes it)" >&2; exit 1; }
source "$root/tools/fuzz-env.sh"
[ -x "$exe" ] && [ -d "$corpus" ] || { echo "no build or inputs of $target in $build" >&2; exit 1; }

stamp="$(date -d "$(date +%F) $time" +%s)"
[ "$stamp" -le "$(date +%s)" ] || stamp=$((stamp - 86400))

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/older" "$work/newer"
cp -rp "$seeds"/. "$work/older/"
shopt -s nullglob
for input in "$corpus"/*; do
  if [ "$(stat -c %Y "$input")" -le "$stamp" ]; then
    cp -p "$input" "$work/older/"
  else
    cp -p "$input" "$work/newer/"
  fi
done
echo "$(ls "$work/older" | wc -l) inputs up to $(date -d "@$stamp" +%H:%M:%S), $(ls "$work/newer" | wc -l) after"
"${fixed_layout[@]}" "$exe" -merge=1 "${limits[@]}" "$work/older" "$work/newer" > "$work/merge.log" 2>&1 ||
  { tail -n 20 "$work/merge.log" >&2; echo "the merge failed" >&2; exit 1; }
grep -E "MERGE-OUTER: [0-9]+ new files" "$work/merge.log"
