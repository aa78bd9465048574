#!/usr/bin/env bash
# Sets up, builds and runs every test suite in parallel.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
started=$(date +%s)
rc=0
# A failing entry runs once more, but for the hostile and spend replays
# (scripts/ctest-phases.sh); an entry that fails twice fails the run.
source "$root/scripts/ctest-phases.sh"
results="$build/test-results.txt"
run_ctest_phases "$results" --test-dir "$build" -j "$(nproc)" --output-on-failure "$@" || rc=$?
echo "test: tests took $(($(date +%s) - started))s"
print_second_tries test "$results"
exit "$rc"
