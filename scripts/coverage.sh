#!/usr/bin/env bash
# Measures which functions of src/ and utils/ the scripted runs run, and fails
# for a function of src/view/ or utils/ that none runs and no line of
# tests/coverage/allowances.jsonl allows (scripts/coverage-check.py).
#
#   scripts/coverage.sh            build, measure, check against the last report
#   scripts/coverage.sh --ratchet  the same, but a function the last report
#                                  already lists as unrun passes as "not yet
#                                  reached" (CI runs the strict check)
#   scripts/coverage.sh --refresh  also write the measured summary to
#                                  tests/coverage/last-report.json (commit it)
#
# The build is build-coverage/ (or $COVERAGE_BUILD_DIR). The counted runs are
# the ctest entries labelled "counted": each scripted run at the app's own
# size, its first hostile replay (every reply rewritten; the other seeds
# rewrite a part of those, and a replay takes a few times a run's time in
# this build) and its spend replay; their report is
# build-coverage/coverage/index.html (each file's source, line by line) with
# runs.json beside it (gcovr's JSON form, scripts/coverage-collect.py). The
# unit tests are measured in a pass of their own (units.json), and each test
# a unit-test allowance names alone (unit-NAME.json): they count for those
# allowances only. unreached.json lists the functions that nothing the app
# runs can call, read from the objects' relocations.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${COVERAGE_BUILD_DIR:-$root/build-coverage}"
out="$build/coverage"
allowances="$root/tests/coverage/allowances.jsonl"
last="$root/tests/coverage/last-report.json"
jobs="${COVERAGE_JOBS:-$(nproc)}"
refresh=0
ratchet=0
for arg in "$@"; do
  case "$arg" in
    --refresh) refresh=1 ;;
    --ratchet) ratchet=1 ;;
    *)
      echo "usage: scripts/coverage.sh [--ratchet] [--refresh]" >&2
      exit 2
      ;;
  esac
done
started=$(date +%s)

"$root/scripts/install-deps.sh"
source "$root/scripts/coverage-build.sh"
coverage_build "$root" "$build"

reset_counters() { find "$build" -name '*.gcda' -delete; }

# collect OUTPUT: the report of what ran since the last reset, of the files
# of src/ and utils/, in gcovr's JSON form.
collect() { python3 "$root/scripts/coverage-collect.py" "$build" "$root" "$1" --jobs "$jobs"; }

# The counted runs. Whether each passes is the test stage's to say; here a
# run that fails (a countdown read a second late in the slower build) runs
# once more, and one that fails again is named: what a stopped run ran is
# lost, so a function only it runs shows as no longer run, and the check
# fails on that.
rm -rf "$out"
mkdir -p "$out"
reset_counters
phase=$(date +%s)
rc=0
ctest --test-dir "$build" -L '^counted$' -j "$jobs" --output-on-failure >"$out/runs-ctest.log" 2>&1 || rc=$?
grep -E '^[0-9]+% tests passed' "$out/runs-ctest.log" || {
  echo "coverage: FAILED: the counted runs did not finish (their log: $out/runs-ctest.log)"
  exit 1
}
if ((rc != 0)); then
  # Two at a time: a run that failed under the whole pass's load gets a
  # quieter machine.
  ctest --test-dir "$build" --rerun-failed -j 2 --output-on-failure >"$out/runs-again-ctest.log" 2>&1 || true
  grep -E '^\s+[0-9]+ - .*\((Failed|Timeout|SEGFAULT|Child aborted|Exception)' "$out/runs-again-ctest.log" |
    sed 's/^ */coverage: failed twice under the coverage build, not counted: /' || true
fi
echo "coverage: the counted runs took $(($(date +%s) - phase))s"
phase=$(date +%s)
collect "$out/runs.json"
# The pages: each file with its functions and its source, line by line.
gcovr --root "$root" --add-tracefile "$out/runs.json" --html-details "$out/index.html" \
  --html-title "What the scripted runs run" --print-summary
echo "coverage: the runs' report took $(($(date +%s) - phase))s"

# The unit-test pass: every entry but the scripted runs and their replays.
reset_counters
phase=$(date +%s)
ctest --test-dir "$build" -LE '^(counted|sizes|hostile)$' -j "$jobs" >"$out/units-ctest.log" 2>&1 || true
grep -E '^[0-9]+% tests passed' "$out/units-ctest.log" || true
collect "$out/units.json"
echo "coverage: the unit-test pass took $(($(date +%s) - phase))s"

# Each test a unit-test allowance names, alone.
unit_args=()
mapfile -t named < <(python3 "$root/scripts/coverage-check.py" --runs /dev/null --allowances "$allowances" \
  --source-root "$root" --list-unit-tests)
for test in "${named[@]}"; do
  reset_counters
  ctest --test-dir "$build" -R "^${test}\$" >"$out/unit-$test.log" 2>&1 || true
  collect "$out/unit-$test.json"
  unit_args+=(--unit-test "$test=$out/unit-$test.json")
done

# What nothing the app runs can call, read from the app's own objects: a
# no-caller allowance of a name other classes share holds by this.
phase=$(date +%s)
python3 "$root/scripts/coverage-references.py" "$build" "$out/unreached.json"
echo "coverage: reading the app's references took $(($(date +%s) - phase))s"

ctest --test-dir "$build" -N | sed -n 's/^ *Test *#[0-9]*: *//p' >"$out/tests.txt"
check_args=(--runs "$out/runs.json" --allowances "$allowances" --source-root "$root" --tests "$out/tests.txt"
  --unit-pass "$out/units.json" --unreached "$out/unreached.json" "${unit_args[@]}")
# Only the first --refresh of a tree goes without a last report.
if [[ -f "$last" || $refresh == 0 ]]; then
  check_args+=(--last "$last")
  ((ratchet == 0)) || check_args+=(--ratchet)
fi
((refresh == 0)) || check_args+=(--write-last "$last")
rc=0
python3 "$root/scripts/coverage-check.py" "${check_args[@]}" | tee "$out/check.txt" || rc=${PIPESTATUS[0]}
echo "coverage: the report: $out/index.html"
echo "coverage: took $(($(date +%s) - started))s"
exit "$rc"
