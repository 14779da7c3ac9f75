#!/usr/bin/env bash
# Builds one program of the suite and starts it: run-program.sh [program] [document]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
program="${1:-qvdemo}"
shift || true
"$root/tools/build.sh" "$program"
exec "$build/bin/$program" "$@"
