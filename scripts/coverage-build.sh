#!/usr/bin/env bash
# Configures and builds the coverage build in build-coverage/ (or
# $COVERAGE_BUILD_DIR): gcc with --coverage on every target (cmake/Coverage.cmake),
# the compiler cache shared with the other builds. Sourced by coverage.sh.
coverage_build() {
  local root="$1" build="$2"
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
  export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
  local started
  started=$(date +%s)
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ \
    -DGLIMMORA_COVERAGE=ON -DGLIMMORA_SPLIT_DEBUG=OFF -DGLIMMORA_BUILD_BENCH=OFF \
    -DGLIMMORA_GENERATED_FROM="${GLIMMORA_GENERATED_FROM:-}" >/dev/null || return
  source "$root/scripts/build-steps.sh"
  build_steps "$build" "${@:3}" || return
  echo "coverage: build took $(($(date +%s) - started))s"
}
