#!/usr/bin/env bash
# check_hostile_replay.sh SCENARIO NAME WORK TREE_CHECK
# Replays tests/runs/SCENARIO/NAME.json against the test server in its hostile
# mode (replies and pushes rewritten by a seeded table), with the script
# lenient: a step that fails is only logged. The replay fails on
#  - a crash or any exit by a signal,
#  - a hang: more app time than twice the normal run's (when its trace is in
#    the build, see tests/app/CMakeLists.txt) plus the time-outs of the
#    script's "when" steps, which a failing lenient step waits out; or more
#    than 120 s of wall time,
#  - a sanitizer report,
#  - a screenshot whose tree shows a number of more than 15 digits,
#    "-9223372036854775808" or "-2147483648" (the hostile_tree tool).
# The seed comes from the run's name (GLIMMORA_HOSTILE_SEED overrides it), so
# a failure replays with the same command.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${BUILD_DIR:-$root/build}" && pwd)"
scenario="$1" name="$2" work="$3" tree_check="$4"
script="$root/tests/runs/$scenario/$name.json"
seed="${GLIMMORA_HOSTILE_SEED:-$(printf '%s/%s' "$scenario" "$name" | cksum | cut -d' ' -f1)}"
rm -rf "$work"
mkdir -p "$work"
work="$(cd "$work" && pwd)"
tree_check="$(cd "$(dirname "$tree_check")" && pwd)/$(basename "$tree_check")"

# The app time it may take: twice the normal run's, plus every wait of the
# script's "when" steps, since a lenient step that fails waits its time-out.
limit_ms=""
normal_trace="$build/tests/app/runs/$scenario/$name/trace.jsonl"
if [[ -s "$normal_trace" ]]; then
  normal_ms="$(tail -n 1 "$normal_trace" | jq -r '.t // 0 | floor' 2>/dev/null || echo 0)"
  waits_ms="$(jq '[.[] | select(has("when")) | (.timeout // 10000)] | add // 0 | floor' "$script" 2>/dev/null || echo 0)"
  if [[ "$normal_ms" =~ ^[0-9]+$ && "$waits_ms" =~ ^[0-9]+$ ]] && ((normal_ms > 0)); then
    limit_ms=$((2 * normal_ms + waits_ms))
  fi
fi

echo "hostile replay of $scenario/$name with seed $seed${limit_ms:+ (app time limit $limit_ms ms)}"
(
  cd "$work" &&
    GLIMMORA_SKIP_BUILD=1 GLIMMORA_SCENARIO="$scenario" GLIMMORA_HOSTILE_SEED="$seed" BUILD_DIR="$build" \
      timeout -k 5 120 "$root/scripts/run.sh" --headless --clock virtual --script "$script" --lenient \
      --trace "$work/trace.jsonl"
) >"$work/run.log" 2>&1
status=$?

fault=""
if ((status == 124 || status == 137)); then
  fault="hang: more than 120 s of wall time"
elif ((status > 128)); then
  fault="exit by signal $((status - 128))"
elif ((status != 0)); then
  fault="exit status $status"
fi
app_ms="$(sed -n 's/.*the run took \([0-9.]*\) s of app time.*/\1/p' "$work/run.log" | tail -n 1 | awk '{printf "%d", $1 * 1000}')"
if [[ -n "$limit_ms" && -n "$app_ms" ]] && ((app_ms > limit_ms)); then
  fault="${fault:+$fault; }hang: $app_ms ms of app time, more than twice the normal run's and the script's waits ($limit_ms ms)"
fi
if grep -Eq "ERROR: (Address|Leak|Memory|UndefinedBehavior)Sanitizer|WARNING: ThreadSanitizer|runtime error:" "$work/run.log"; then
  fault="${fault:+$fault; }a sanitizer report"
fi
mapfile -t trees < <(find "$work" -name '*.tree.json' | sort)
if ((${#trees[@]} > 0)) && ! "$tree_check" "${trees[@]}" 2>"$work/trees.log"; then
  fault="${fault:+$fault; }a screenshot shows a number no player should see"
  cat "$work/trees.log"
fi
echo "steps that failed (logged): $(grep -c "script step [0-9]* (" "$work/run.log")"
grep -h "the run took" "$work/run.log" || true
if [[ -n "$fault" ]]; then
  tail -n 40 "$work/run.log"
  echo "FAILED: $fault"
  echo "replay: GLIMMORA_HOSTILE_SEED=$seed $0 $*"
  exit 1
fi
echo "passed"
