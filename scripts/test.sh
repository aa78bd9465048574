#!/usr/bin/env bash
# Sets up, builds and runs every test suite in parallel.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
ctest --test-dir "$build" -j "$(nproc)" --output-on-failure "$@"
