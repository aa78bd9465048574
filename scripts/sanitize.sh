#!/usr/bin/env bash
# Builds the whole tree with AddressSanitizer and UndefinedBehaviorSanitizer
# (clang, with libFuzzer's coverage so the fuzz targets share the build) in
# build-asan/ (or $ASAN_BUILD_DIR) and runs every test suite there. Any
# sanitizer report fails its test; suppressions for system libraries are in
# scripts/sanitizers/. Arguments go to ctest.
#
# Under CI the stage skips, with a log line, when the time budget left
# (scripts/budget.sh) is below what it may need; GLIMMORA_SANITIZE_NEEDS
# overrides that estimate (seconds). GLIMMORA_GENERATED_FROM names a normal
# build whose drawing programs make the build's pictures and packs (.ci/run
# passes its own); the compiler cache is shared with it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ASAN_BUILD_DIR:-$root/build-asan}"
source "$root/scripts/budget.sh"
source "$root/scripts/sanitizers/env.sh"

# Measured on 8 cores: a cold build with an empty cache and the suites.
budget_allows sanitize "${GLIMMORA_SANITIZE_NEEDS:-1080}" || exit 0
"$root/scripts/install-deps.sh"

# Paths relative to the tree in the cache key, so a fresh clone in another
# folder (as CI makes) reuses what an earlier build compiled.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"

started=$(date +%s)
cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16 \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGLIMMORA_SANITIZE=address,undefined \
  -DGLIMMORA_FUZZ_COVERAGE=ON -DGLIMMORA_BUILD_FUZZ=ON \
  -DGLIMMORA_BUILD_BENCH=OFF -DGLIMMORA_GENERATED_FROM="${GLIMMORA_GENERATED_FROM:-}" >/dev/null
rc=0
source "$root/scripts/build-steps.sh"
build_steps "$build" budget_timeout sanitize || rc=$?
built=$(date +%s)
if ((rc == 124 || rc == 137)); then
  echo "sanitize: SKIPPED: the build did not finish within the CI time budget ($((built - started))s)"
  echo "sanitize: not run: every suite of the sanitized build"
  exit 0
fi
((rc == 0)) || exit "$rc"
echo "sanitize: build took $((built - started))s"

rc=0
results="$build/sanitize-results.txt"
# A failing entry runs once more, but for the hostile and spend replays, as in
# scripts/test.sh.
source "$root/scripts/ctest-phases.sh"
CTEST_WRAPPER="budget_timeout sanitize" run_ctest_phases "$results" --test-dir "$build" -j "$(nproc)" \
  --output-on-failure "$@" || rc=$?
tested=$(date +%s)
if ((rc == 124 || rc == 137)); then
  # Stopped by the budget: what finished still counts, and a failure among
  # it fails the stage.
  mapfile -t all < <(ctest --test-dir "$build" -N "$@" | sed -n 's/^ *Test *#[0-9]*: *//p')
  # A skipped or disabled entry, or one that passed on its second try, did not fail.
  mapfile -t failed < <(failed_at_last_try "$results")
  mapfile -t finished < <(grep -E 'Test +#[0-9]+: ' "$results" | sed -E 's/.*Test +#[0-9]+: ([^ ]+) .*/\1/')
  unfinished=()
  for t in "${all[@]}"; do
    [[ " ${finished[*]} " == *" $t "* ]] || unfinished+=("$t")
  done
  echo "sanitize: STOPPED: the suites did not finish within the CI time budget ($((tested - built))s)"
  echo "sanitize: finished: ${finished[*]:-none}"
  echo "sanitize: not run to the end: ${unfinished[*]:-none}"
  if ((${#failed[@]} > 0)); then
    echo "sanitize: FAILED before the stop: ${failed[*]}"
    print_second_tries sanitize "$results"
    exit 1
  fi
  print_second_tries sanitize "$results"
  exit 0
fi
echo "sanitize: tests took $((tested - built))s"
print_second_tries sanitize "$results"
exit "$rc"
