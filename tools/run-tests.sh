#!/usr/bin/env bash
# Builds everything and runs every test; fails when a test fails or none ran.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/tools/build.sh"
cd "$build"
ctest --no-tests=error --output-on-failure -j "$(nproc)" --timeout 600
