#!/usr/bin/env bash
# Lists what the scripted runs show that a player would not accept: runs
# every tests/runs/<scenario>/<name>.json (or those whose "<scenario>/<name>"
# matches PATTERN, a grep -E expression) headless and non-strict, in
# parallel, with the README's run command, and prints per run the distinct
# "content fault:" lines of its log (raw text keys seen at screenshot and
# dump-tree steps among them) and its "layout fault:" lines (faults its
# layout allowances do not cover), then counts per kind and rule and the
# names most often missing.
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

# One run in its own folder on the virtual clock, as ctest runs it; its exit
# status beside the log.
run_one() {
  local name="$1" scenario="${1%%/*}"
  local work="$out/$name"
  mkdir -p "$work"
  (cd "$work" && GLIMMORA_SKIP_BUILD=1 GLIMMORA_SCENARIO="$scenario" BUILD_DIR="$build" timeout 300 \
    "$root/scripts/run.sh" --headless --clock virtual --script "$root/tests/runs/$name.json" --trace "$work/trace.jsonl" \
    >"$work/run.log" 2>&1; echo $? >"$work/status")
}
export -f run_one
export out build root
printf '%s\n' "${runs[@]}" | xargs -P "${JOBS:-6}" -I{} bash -c 'run_one "$1"' _ {}

faults="$out/all-faults.txt"
layout="$out/all-layout-faults.txt"
: >"$faults"
: >"$layout"
# Distinct lines of one kind ("content" or "layout") in a run's log.
distinct() { grep -o "$1 fault: .*" "$2" | sort -u || true; }
count() { if [[ -n "$1" ]]; then printf '%s\n' "$1" | wc -l; else echo 0; fi; }
for name in "${runs[@]}"; do
  status="$(cat "$out/$name/status" 2>/dev/null || echo '?')"
  lines="$(distinct content "$out/$name/run.log")"
  placed="$(distinct layout "$out/$name/run.log")"
  note=""
  if [[ "$status" != 0 ]]; then note=" (the run itself failed: status $status)"; fi
  echo "== $name: $(count "$lines") content faults, $(count "$placed") layout faults$note"
  if [[ -n "$lines" ]]; then
    printf '%s\n' "$lines" | sed 's/^/  /'
    printf '%s\n' "$lines" >>"$faults"
  fi
  if [[ -n "$placed" ]]; then
    printf '%s\n' "$placed" | sed 's/^/  /'
    printf '%s\n' "$placed" >>"$layout"
  fi
done

# Counts never stop the report: a kind no run has counts nothing.
echo
echo "== faults per kind (distinct per run; distinct overall)"
for kind in "picture" "mask" "content picture" "remote picture" "sound" "font" "skeleton" "atlas" "text key"; do
  per_run="$(grep -c "^content fault: $kind \"" "$faults" || true)"
  overall="$({ grep "^content fault: $kind \"" "$faults" || true; } | sed 's/^\(content fault: [^"]*"[^"]*"\).*/\1/' | sort -u | wc -l)"
  if [[ "$per_run" != 0 ]]; then printf '  %-16s %5s %5s\n' "$kind" "$per_run" "$overall"; fi
done
for rule in covered off-screen scroll-off-screen texts-overlap placeholder bars; do
  per_run="$(grep -c "^layout fault: $rule \"" "$layout" || true)"
  if [[ "$per_run" != 0 ]]; then printf '  %-16s %5s\n' "layout $rule" "$per_run"; fi
done
echo
echo "== the names most often at fault (runs)"
{ sed 's/^content fault: \([^"]*\)"\([^"]*\)".*/\1"\2"/' "$faults" | sort | uniq -c | sort -rn | head -"${TOP:-25}"; } || true
echo
echo "== $(wc -l <"$faults") content and $(wc -l <"$layout") layout faults in ${#runs[@]} runs"
