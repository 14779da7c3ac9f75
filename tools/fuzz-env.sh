# Sourced by the fuzz scripts: where a target's build, seeds and kept inputs
# are, and how each of its processes is started. Needs root, build, target.
exe="$(find "$build" -type f -name "$target" -perm -u+x | head -n 1)"
seeds="$(dirname "$(find "$root" -path "$root/build*" -prune -o -path "*/fuzz/$target.cpp" -print | head -n 1)")/corpus/$target"
corpus="$build/corpus/$target"
# The limits of every run and merge: an input that takes more is a finding.
limits=(-rss_limit_mb=2048 -malloc_limit_mb=1024 -timeout=10)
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
