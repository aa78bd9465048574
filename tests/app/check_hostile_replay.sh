#!/usr/bin/env bash
# check_hostile_replay.sh SCENARIO NAME WORK TREE_CHECK [SEED]
# Replays tests/runs/SCENARIO/NAME.json against the test server in its hostile
# mode (replies and pushes rewritten by a seeded table), with the script
# lenient: a step that fails is logged and the run goes on. SEED (1, 2 or 3,
# default 1) picks one of the run's three seeds. Each keeps the road to the
# run's screens open (the replies of the normal run's trace before its first
# player step, and those its steps wait for: tests/app/hostile_road.sh) and
# rewrites the feature's own replies after them; each grows every list of its
# third of the lists' places to 10,000 distinct entries, so over the three
# seeds each list its screens show grows. The replay fails on
#  - a step that failed or a screenshot that was not taken: the replay did
#    not reach its screens. A step that cannot hold under hostile data for a
#    reason of its feature (a refused value closes the screen) is named with
#    that reason in NAME.hostile-skips beside the script, one a line:
#      STEPS[#SEED]: REASON
#    STEPS as N, N-M or N- (to the last step), #SEED for that seed only,
#  - a crash or any exit by a signal,
#  - a hang: more app time than twice the normal run's (when its trace is in
#    the build, see tests/app/CMakeLists.txt) plus the time-outs of the
#    script's "when" steps, which a failing lenient step waits out; or more
#    than 120 s of wall time (GLIMMORA_WALL_SECONDS), a second more for each
#    100 s of the normal run's app time,
#  - a sanitizer report,
#  - a screenshot whose tree shows a number of more than 15 digits,
#    "-9223372036854775808" or "-2147483648" (the hostile_tree tool),
#  - more than 100,000 display objects alive at once (the app prints its most),
#  - more than 100 requests to one path, or more than 200 picture downloads,
#    within one minute of app time (the trace's "http" lines).
# The seed comes from the run's name and SEED (GLIMMORA_HOSTILE_SEED overrides
# it), so a failure replays with the same command.
set -uo pipefail
# The wall-time limit (GLIMMORA_WALL_SECONDS, 120 unless the build is sanitized).
wall_seconds="${GLIMMORA_WALL_SECONDS:-120}"
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${BUILD_DIR:-$root/build}" && pwd)"
scenario="$1" name="$2" work="$3" tree_check="$4" seed_index="${5:-1}"
# RUN_SCRIPT names the script when its folder plays it against several
# scenarios (a run folder with a "scenarios" file).
script="${RUN_SCRIPT:-$root/tests/runs/$scenario/$name.json}"
seed_name="$scenario/$name"
((seed_index > 1)) && seed_name="$seed_name#$seed_index"
seed="${GLIMMORA_HOSTILE_SEED:-$(printf '%s' "$seed_name" | cksum | cut -d' ' -f1)}"
readonly kMostObjects=100000 kMostPerPath=100 kMostPictures=200 kWindowMs=60000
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

# A run that plays hours of app time takes longer on the wall as well: one
# second more for each 100 s of the normal run's app time.
if [[ "${normal_ms:-}" =~ ^[0-9]+$ ]]; then
  wall_seconds=$((wall_seconds + normal_ms / 100000))
fi

# The road: kept from the normal run's trace, without which the replay could
# not reach its screens.
if [[ ! -s "$normal_trace" ]]; then
  echo "FAILED: no trace of the normal run in $normal_trace: run app_run_${scenario}_$name first"
  exit 1
fi
keep="$("$root/tests/app/hostile_road.sh" "$normal_trace" "$script" 2>/dev/null || true)"
# The kept replies of the feature keep their values, yet their lists grow as the others do, so
# the screens the road opens show long lists too. GLIMMORA_HOSTILE_GROW_ROAD=0 keeps them as they
# came, to tell a fault of the grown lists from one of the rewritten values.
grow_kept=""
if [[ "${GLIMMORA_HOSTILE_GROW_ROAD:-1}" == 1 ]]; then
  grow_kept="$("$root/tests/app/hostile_road.sh" "$normal_trace" "$script" growing 2>/dev/null || true)"
fi

# The steps allowed to fail, from the skips file beside the script.
skips_file="${script%.json}.hostile-skips"
steps_total="$(jq 'length' "$script" 2>/dev/null || echo 0)"
declare -A skipped=()
skips_fault=""
if [[ -f "$skips_file" ]]; then
  while IFS= read -r line || [[ -n "$line" ]]; do
    [[ -z "${line// /}" || "$line" == \#* ]] && continue
    if [[ ! "$line" =~ ^([0-9]+)(-([0-9]*))?(#([123]))?:\ *([^ ].*)$ ]]; then
      skips_fault="a line of $(basename "$skips_file") does not read as STEPS[#SEED]: REASON: $line"
      break
    fi
    [[ -n "${BASH_REMATCH[5]}" && "${BASH_REMATCH[5]}" != "$seed_index" ]] && continue
    from="${BASH_REMATCH[1]}" to="${BASH_REMATCH[1]}"
    [[ -n "${BASH_REMATCH[2]}" ]] && to="${BASH_REMATCH[3]:-$steps_total}"
    for ((i = from; i <= to; i++)); do skipped[$i]=1; done
  done <"$skips_file"
fi

echo "hostile replay of $scenario/$name with seed $seed (lists of round $seed_index grow)${limit_ms:+ (app time limit $limit_ms ms)}"
[[ -n "$keep" ]] && echo "kept as they came: $keep"
[[ -n "$grow_kept" ]] && echo "kept, their lists growing: $grow_kept"
(
  cd "$work" &&
    GLIMMORA_SKIP_BUILD=1 GLIMMORA_SCENARIO="$scenario" GLIMMORA_HOSTILE_SEED="$seed" GLIMMORA_HOSTILE_KEEP="$keep" \
      GLIMMORA_HOSTILE_GROW="$seed_index" GLIMMORA_HOSTILE_GROW_KEPT="$grow_kept" \
      BUILD_DIR="$build" \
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
app_ms="$(sed -n 's/.*the run took \([0-9.]*\) s of app time.*/\1/p' "$work/run.log" | tail -n 1 | awk '{printf "%d", $1 * 1000}')"
if [[ -n "$limit_ms" && -n "$app_ms" ]] && ((app_ms > limit_ms)); then
  fault="${fault:+$fault; }hang: $app_ms ms of app time, more than twice the normal run's and the script's waits ($limit_ms ms)"
fi
if grep -Eq "ERROR: (Address|Leak|Memory|UndefinedBehavior)Sanitizer|WARNING: ThreadSanitizer|runtime error:" "$work/run.log"; then
  fault="${fault:+$fault; }a sanitizer report"
fi
objects="$(sed -n 's/.*at most \([0-9]*\) display objects were alive at once.*/\1/p' "$work/run.log" | tail -n 1)"
if [[ -n "$objects" ]] && ((objects > kMostObjects)); then
  fault="${fault:+$fault; }$objects display objects alive at once, more than $kMostObjects"
fi
# The busiest minute of app time per path, and of picture downloads.
if [[ -s "$work/trace.jsonl" ]]; then
  busiest="$(jq -r 'select(.kind == "http" and (.t | type) == "number") | "\(.t)\t\(.path // "")"' \
    "$work/trace.jsonl" 2>/dev/null | awk -F'\t' -v window="$kWindowMs" '
      function add(k, t) {
        times[k, ++n[k]] = t
        if (!(k in from)) from[k] = 1
        while (times[k, from[k]] < t - window) from[k]++
        if (n[k] - from[k] + 1 > most[k]) most[k] = n[k] - from[k] + 1
      }
      { path = $2; sub(/\?.*/, "", path); add("path " path, $1)
        if (tolower(path) ~ /\.(png|jpe?g|webp|gif)$/) add("pictures", $1) }
      END { for (k in most) if (k != "pictures" && most[k] > top) { top = most[k]; where = substr(k, 6) }
            printf "%d\t%s\t%d\n", top, where, most["pictures"] + 0 }')"
  IFS=$'\t' read -r per_path path_name pictures <<<"$busiest"
  if [[ -n "${per_path:-}" ]] && ((per_path > kMostPerPath)); then
    fault="${fault:+$fault; }$per_path requests to $path_name within a minute of app time, more than $kMostPerPath"
  fi
  if [[ -n "${pictures:-}" ]] && ((pictures > kMostPictures)); then
    fault="${fault:+$fault; }$pictures picture downloads within a minute of app time, more than $kMostPictures"
  fi
fi
mapfile -t trees < <(find "$work" -name '*.tree.json' | sort)
if ((${#trees[@]} > 0)) && ! "$tree_check" "${trees[@]}" 2>"$work/trees.log"; then
  fault="${fault:+$fault; }a screenshot shows a number no player should see"
  cat "$work/trees.log"
fi
# The replay reached its screens: every step held (or is named in the skips
# file) and every screenshot was taken.
[[ -n "$skips_fault" ]] && fault="${fault:+$fault; }$skips_fault"
failed_steps=()
if [[ -s "$work/trace.jsonl" ]]; then
  mapfile -t failed_steps < <(jq -r 'select(.kind == "script" and has("failed")) | .step' "$work/trace.jsonl" 2>/dev/null | sort -un)
fi
unskipped=()
for step in "${failed_steps[@]}"; do
  [[ -n "${skipped[$step]:-}" ]] || unskipped+=("$step")
done
if ((${#unskipped[@]} > 0)); then
  fault="${fault:+$fault; }steps that failed, not named in $(basename "$skips_file"): ${unskipped[*]}"
fi
missing=()
while IFS=$'\t' read -r step file; do
  [[ -z "$file" || -n "${skipped[$step]:-}" ]] && continue
  [[ -s "$work/$file" ]] || missing+=("$file (step $step)")
done < <(jq -r 'to_entries[] | select(.value.action == "screenshot") | "\(.key + 1)\t\(.value.file // "")"' "$script" 2>/dev/null)
if ((${#missing[@]} > 0)); then
  fault="${fault:+$fault; }screenshots not taken: ${missing[*]}"
fi
echo "steps that failed (logged): ${#failed_steps[@]}${failed_steps[*]:+ (${failed_steps[*]})}"
grep -h "the run took" "$work/run.log" || true
if [[ -n "$fault" ]]; then
  tail -n 40 "$work/run.log"
  echo "FAILED: $fault"
  echo "replay: GLIMMORA_HOSTILE_SEED=$seed $0 $*"
  exit 1
fi
# A passing replay's screenshots and trees have been checked; they take more
# than a gigabyte over all replays, which a CI disk may not have to spare.
# A failing one keeps them, and GLIMMORA_KEEP_PICTURES=1 keeps them all.
if [[ -z "${GLIMMORA_KEEP_PICTURES:-}" ]]; then
  find "$work" -type f \( -name '*.png' -o -name '*.tree.json' \) -delete
fi
echo "passed"
