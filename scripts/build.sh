#!/usr/bin/env bash
# Configures and builds the project in build/ (or $BUILD_DIR), printing the
# time of each stage.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh"
# Paths relative to the tree in the cache key, so another clone or worktree
# (as CI makes) reuses what an earlier build compiled.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
started=$(date +%s)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
configured=$(date +%s)
echo "build: configure took $((configured - started))s"
source "$root/scripts/build-steps.sh"
build_steps "$build"
echo "build: build took $(($(date +%s) - configured))s"
