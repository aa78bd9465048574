#!/usr/bin/env bash
# Bounded runs of every fuzz target in build-asan/fuzz (built by
# scripts/sanitize.sh), as many at once as there are cores. Each target runs
# FUZZ_SECONDS when set; under a CI deadline (scripts/budget.sh) they share
# the time it leaves, less FUZZ_MARGIN (120) seconds kept before its end and
# at most FUZZ_MAX_SECONDS (1800) each; by hand, 20 s each. Each starts from
# its seed corpus in fuzz/corpus/<name>; new inputs go to
# build-asan/fuzz-work/<name>, crash inputs to build-asan/fuzz-artifacts/.
# Any crash, leak, time-out or sanitizer report fails the stage; each
# target's executions are printed.
# Usage: scripts/fuzz.sh [target names without the fuzz_ prefix...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ASAN_BUILD_DIR:-$root/build-asan}"
source "$root/scripts/budget.sh"
source "$root/scripts/sanitizers/env.sh"

names=("$@")
if ((${#names[@]} == 0)); then
  for exe in "$build"/fuzz/fuzz_*; do
    [[ -f "$exe" && -x "$exe" ]] && names+=("$(basename "$exe" | sed 's/^fuzz_//')")
  done
fi
if ((${#names[@]} == 0)); then
  echo "fuzz: SKIPPED: no fuzz targets in $build/fuzz (the sanitizer build did not run)"
  exit 0
fi
jobs="$(nproc)"
rounds=$(((${#names[@]} + jobs - 1) / jobs))
# Each round also needs time to start the targets and to write their stats.
overhead=25
left="$(budget_left)"
if [[ -n "${FUZZ_SECONDS:-}" ]]; then
  seconds="$FUZZ_SECONDS"
elif [[ -n "$left" ]]; then
  seconds=$(((left - ${FUZZ_MARGIN:-120} - 15) / rounds - overhead))
  ((seconds <= ${FUZZ_MAX_SECONDS:-1800})) || seconds="${FUZZ_MAX_SECONDS:-1800}"
  ((seconds >= 20)) || seconds=20
else
  seconds=20
fi
echo "fuzz: ${#names[@]} targets, $jobs at once, ${seconds}s each"
budget_allows fuzz $((rounds * (seconds + overhead) + 15)) || exit 0

# The targets write their inputs as files; memory is much faster than a disk.
if [[ -z "${TMPDIR:-}" && -d /dev/shm && -w /dev/shm ]]; then export TMPDIR=/dev/shm; fi
work="$build/fuzz-work"
artifacts="$build/fuzz-artifacts"
mkdir -p "$work" "$artifacts"
run_one() {
  local name="$1" exe="$build/fuzz/fuzz_$1"
  mkdir -p "$work/$name" "$artifacts/$name"
  # One slow input gets 10 s; each target is bounded in time and memory.
  local rc=0
  # libFuzzer stops itself; the outer limit catches a target that does not.
  timeout --kill-after=10 $((seconds + 60)) "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts/$name/" "$work/$name" "$root/fuzz/corpus/$name" \
    >"$work/$name.log" 2>&1 || rc=$?
  echo "$rc" >"$work/$name.rc"
}

started=$(date +%s)
for name in "${names[@]}"; do
  rm -f "$work/$name.rc"
  while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
  run_one "$name" &
done
wait
passed=0
failed=0
for name in "${names[@]}"; do
  rc="$(cat "$work/$name.rc" 2>/dev/null || echo missing)"
  execs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$name.log" | grep -o '[0-9]*$' || true)"
  if [[ "$rc" == 0 ]]; then
    passed=$((passed + 1))
    echo "fuzz: $name: ok, ${execs:-?} executions in ${seconds}s ($(((${execs:-0}) / seconds)) a second)"
  else
    failed=$((failed + 1))
    echo "fuzz: $name: FAILED (exit $rc); its log ends:"
    tail -n 60 "$work/$name.log"
    ls "$artifacts/$name" 2>/dev/null | sed 's/^/fuzz:   artifact /'
  fi
done
echo "fuzz: the runs took $(($(date +%s) - started))s"
echo "fuzz: $passed passed, $failed failed"
((failed == 0))
