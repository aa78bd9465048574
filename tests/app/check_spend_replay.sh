#!/usr/bin/env bash
# check_spend_replay.sh SCENARIO NAME WORK
# Replays tests/runs/SCENARIO/NAME.json with faults on its spending calls: the
# first reply of each (the app's --list-spends) is a 504, 3 s late or dropped,
# as the seed picks, and the app presses back 300 ms into each spend while it
# is unanswered and 300 ms later taps each leaving control shown (a close,
# back or history control, a tab; scripts/run.sh with GLIMMORA_SPEND_SEED).
# The script is lenient. The replay fails on
#  - a crash, an exit by a signal or more than 120 s of wall time (GLIMMORA_WALL_SECONDS),
#  - a spending request the app did not post itself: more "spend request:"
#    lines of a path from the server than posts of it in the app's trace (a
#    resend by the road or the HTTP library),
#  - a screen that closed before the answer of its spend (the app's
#    "spend fault:" line).
# A run whose normal run (its trace in the build) posts no spend is skipped
# (status 77). The seed comes from the run's name (GLIMMORA_SPEND_SEED
# overrides it).
set -uo pipefail
# The wall-time limit (GLIMMORA_WALL_SECONDS, 120 unless the build is sanitized).
wall_seconds="${GLIMMORA_WALL_SECONDS:-120}"
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${BUILD_DIR:-$root/build}" && pwd)"
scenario="$1" name="$2" work="$3"
# RUN_SCRIPT names the script when its folder plays it against several
# scenarios (a run folder with a "scenarios" file).
script="${RUN_SCRIPT:-$root/tests/runs/$scenario/$name.json}"
normal_trace="$build/tests/app/runs/$scenario/$name/trace.jsonl"
if [[ -s "$normal_trace" ]] && ! grep -q '"kind":"spend"' "$normal_trace"; then
  echo "no spend in the normal run of $scenario/$name: skipped"
  exit 77
fi
seed="${GLIMMORA_SPEND_SEED:-$(printf 'spend/%s/%s' "$scenario" "$name" | cksum | cut -d' ' -f1)}"
rm -rf "$work"
mkdir -p "$work"
work="$(cd "$work" && pwd)"

echo "spend replay of $scenario/$name with seed $seed"
(
  cd "$work" &&
    GLIMMORA_SKIP_BUILD=1 GLIMMORA_SCENARIO="$scenario" GLIMMORA_SPEND_SEED="$seed" BUILD_DIR="$build" \
      timeout -k 5 "$wall_seconds" "$root/scripts/run.sh" --headless --clock virtual --script "$script" --lenient \
      --trace "$work/trace.jsonl"
) >"$work/run.log" 2>&1
status=$?

fault=""
if ((status == 124 || status == 137)); then
  fault="hang: more than $wall_seconds s of wall time"
elif ((status > 128)); then
  fault="exit by signal $((status - 128))"
elif ((status != 0)); then
  fault="exit status $status"
fi
posted="$(jq -r 'select(.kind == "spend" and .phase == "posted") | .path' "$work/trace.jsonl" 2>/dev/null | sort | uniq -c)"
received="$(sed -n 's/.*spend request: //p' "$work/run.log" | sort | uniq -c)"
while read -r count path; do
  [[ -z "${path:-}" ]] && continue
  mine="$(awk -v p="$path" '$2 == p {print $1}' <<<"$posted")"
  if ((count > ${mine:-0})); then
    fault="${fault:+$fault; }$path reached the server $count times for ${mine:-0} posts"
  fi
done <<<"$received"
if grep -q "spend fault:" "$work/run.log"; then
  fault="${fault:+$fault; }a screen closed before the answer of its spend"
fi
grep -h "spend reply faulted:\|spend fault:" "$work/run.log" || true
grep -h "the run took" "$work/run.log" || true
if [[ -n "$fault" ]]; then
  tail -n 40 "$work/run.log"
  echo "FAILED: $fault"
  echo "replay: GLIMMORA_SPEND_SEED=$seed $0 $*"
  exit 1
fi
echo "passed"
