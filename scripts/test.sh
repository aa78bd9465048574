#!/usr/bin/env bash
# Sets up, builds and runs every test suite in parallel.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
started=$(date +%s)
rc=0
ctest --test-dir "$build" -j "$(nproc)" --output-on-failure "$@" || rc=$?
echo "test: tests took $(($(date +%s) - started))s"
exit "$rc"
