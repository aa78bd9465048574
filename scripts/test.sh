#!/usr/bin/env bash
# Sets up, builds and runs every test suite in parallel.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
started=$(date +%s)
rc=0
# A failing entry runs once more: a few scripted runs photograph a bar or a
# carousel mid-slide when the machine is loaded, and the layout check sees
# it. An entry that fails twice fails the run.
ctest --test-dir "$build" -j "$(nproc)" --output-on-failure --repeat until-pass:2 "$@" || rc=$?
echo "test: tests took $(($(date +%s) - started))s"
exit "$rc"
