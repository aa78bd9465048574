#!/usr/bin/env bash
# Lists what the scripted runs show that a player would not accept: runs
# every tests/runs/<scenario>/<name>.json (or those whose "<scenario>/<name>"
# matches PATTERN, a grep -E expression) headless and non-strict, in
# parallel, with the README's run command, and prints per run the distinct
# "content fault:" lines of its log (raw text keys seen at screenshot and
# dump-tree steps among them), then counts per kind and the names most often
# missing.
#   scripts/content-report.sh BUILD_DIR [PATTERN]
# JOBS=N runs N at a time (default 6); KEEP=DIR keeps each run's log and
# files under DIR/<scenario>/<name>/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [[ $# -lt 1 || ! -x "$1/app/glimmora" ]]; then
  echo "usage: $0 BUILD_DIR [PATTERN]   (BUILD_DIR holds app/glimmora)" >&2
  exit 2
fi
build="$(cd "$1" && pwd)"
pattern="${2:-.}"
out="${KEEP:-$(mktemp -d "${TMPDIR:-/tmp}/content-report-XXXXXX")}"
[[ -n "${KEEP:-}" ]] || trap 'rm -rf "$out"' EXIT

runs=()
for script in "$root"/tests/runs/*/*.json; do
  name="$(basename "$(dirname "$script")")/$(basename "$script" .json)"
  [[ "$name" =~ $pattern ]] && runs+=("$name")
done
if [[ ${#runs[@]} -eq 0 ]]; then
  echo "no run matches $pattern" >&2
  exit 1
fi

# One run in its own folder, as ctest runs it; its exit status beside the log.
run_one() {
  local name="$1" scenario="${1%%/*}"
  local work="$out/$name"
  mkdir -p "$work"
  (cd "$work" && GLIMMORA_SKIP_BUILD=1 GLIMMORA_SCENARIO="$scenario" BUILD_DIR="$build" timeout 300 \
    "$root/scripts/run.sh" --headless --script "$root/tests/runs/$name.json" --trace "$work/trace.jsonl" \
    >"$work/run.log" 2>&1; echo $? >"$work/status")
}
export -f run_one
export out build root
printf '%s\n' "${runs[@]}" | xargs -P "${JOBS:-6}" -I{} bash -c 'run_one "$1"' _ {}

faults="$out/all-faults.txt"
: >"$faults"
runs_with_faults=0
failed_runs=0
for name in "${runs[@]}"; do
  status="$(cat "$out/$name/status" 2>/dev/null || echo '?')"
  lines="$(grep -o 'content fault: .*' "$out/$name/run.log" | sort -u || true)"
  count=0
  [[ -n "$lines" ]] && count="$(printf '%s\n' "$lines" | wc -l)"
  note=""
  if [[ "$status" != 0 ]]; then
    note=" (the run itself failed: status $status)"
    failed_runs=$((failed_runs + 1))
  fi
  ((count == 0)) || runs_with_faults=$((runs_with_faults + 1))
  echo "== $name: $count content faults$note"
  [[ -n "$lines" ]] && printf '%s\n' "$lines" | sed 's/^/  /' && printf '%s\n' "$lines" >>"$faults"
done

echo
echo "== faults per kind (distinct per run; distinct overall)"
for kind in "picture" "mask" "content picture" "remote picture" "sound" "font" "skeleton" "atlas" "text key"; do
  per_run="$(grep -c "^content fault: $kind \"" "$faults" || true)"
  # No fault of a kind is no error (pipefail would end the report here).
  overall="$({ grep "^content fault: $kind \"" "$faults" || true; } | sed 's/^\(content fault: [^"]*"[^"]*"\).*/\1/' | sort -u | wc -l)"
  [[ "$per_run" != 0 ]] && printf '  %-16s %5s %5s\n' "$kind" "$per_run" "$overall"
done
echo
echo "== the names most often at fault (runs)"
sed 's/^content fault: \([^"]*\)"\([^"]*\)".*/\1"\2"/' "$faults" | sort | uniq -c | sort -rn | head -"${TOP:-25}" || true
echo
echo "== ${#runs[@]} runs: $(wc -l <"$faults") content faults in $runs_with_faults runs; $failed_runs runs failed"
