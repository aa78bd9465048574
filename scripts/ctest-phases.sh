# The two ctest runs of the test stages, sourced by test.sh and sanitize.sh.
# Most entries run again once when they fail: a few scripted runs photograph a
# bar or a carousel mid-slide on a loaded machine, and the layout check sees
# it. The hostile and spend replays never do: one that goes over a limit or
# posts twice only now and then must fail the first time. An entry that
# passed only on its second try is named in the last line, so a flaky one is
# seen even when the stage passes.

# The labels whose entries run once.
readonly kOnceLabels='^(hostile|spends)$'

# run_ctest_phases <log> <ctest arguments...>: both runs, their output on
# stdout and in <log>; the status of the first that failed (124 when the
# time budget stopped one: the caller's budget_timeout wraps each run when
# CTEST_WRAPPER is set, e.g. CTEST_WRAPPER="budget_timeout sanitize").
run_ctest_phases() {
  local log="$1" rc=0 once_rc=0
  local -
  set -o pipefail
  shift
  : >"$log"
  ${CTEST_WRAPPER:-} ctest "$@" -LE "$kOnceLabels" --repeat until-pass:2 2>&1 | tee -a "$log" || rc=${PIPESTATUS[0]}
  if ((rc == 124 || rc == 137)); then
    return "$rc"
  fi
  ${CTEST_WRAPPER:-} ctest "$@" -L "$kOnceLabels" 2>&1 | tee -a "$log" || once_rc=${PIPESTATUS[0]}
  # ctest says "No tests were found" with status 0 when a filter leaves none.
  ((rc != 0)) && return "$rc"
  return "$once_rc"
}

# passed_on_second_try <log>: the entries of <log> that failed once and then
# passed, one name a line.
passed_on_second_try() {
  awk '
    match($0, /Test +#[0-9]+: [^ ]+ /) {
      name = substr($0, RSTART, RLENGTH); sub(/Test +#[0-9]+: /, "", name); sub(/ $/, "", name)
      if ($0 ~ /\*\*\*(Failed|Timeout|Exception)|\*\*\*Not Run/) failed[name] = 1
      else if ($0 ~ / Passed /) { if (name in failed) again[name] = 1 }
    }
    END { for (n in again) print n }' "$1" | sort
}

# failed_at_last_try <log>: the entries of <log> whose last try failed (a
# skipped or disabled entry did not), one name a line.
failed_at_last_try() {
  awk '
    match($0, /Test +#[0-9]+: [^ ]+ /) {
      name = substr($0, RSTART, RLENGTH); sub(/Test +#[0-9]+: /, "", name); sub(/ $/, "", name)
      if ($0 ~ /\*\*\*(Failed|Timeout|Exception)/) last[name] = "failed"
      else if ($0 ~ / Passed |\*\*\*Skipped|\*\*\*Not Run/) last[name] = "ok"
    }
    END { for (n in last) if (last[n] == "failed") print n }' "$1" | sort
}

# print_second_tries <stage> <log>: the stage's last line about them.
print_second_tries() {
  local names
  names="$(passed_on_second_try "$2" | paste -sd ' ' -)"
  echo "$1: passed only on a second try: ${names:-none}"
}
