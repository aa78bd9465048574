# Time budget of the CI stages after the normal test run, sourced by
# sanitize.sh and fuzz.sh. .ci/run sets GLIMMORA_STAGE_DEADLINE (epoch
# seconds): no stage may run past it. Unset (a run by hand), every stage runs.

# The seconds left before the deadline; empty without one.
budget_left() {
  [[ -n "${GLIMMORA_STAGE_DEADLINE:-}" ]] || return 0
  echo $((GLIMMORA_STAGE_DEADLINE - $(date +%s)))
}

# budget_allows <stage> <seconds the stage may need>: false, with a log line,
# when the stage would run past the deadline.
budget_allows() {
  local stage="$1" needed="$2" left
  left="$(budget_left)"
  [[ -n "$left" ]] || return 0
  if ((left < needed)); then
    echo "$stage: SKIPPED: ${left}s left of the CI time budget, the stage needs up to ${needed}s"
    return 1
  fi
  echo "$stage: ${left}s left of the CI time budget (the stage needs up to ${needed}s)"
  return 0
}

# budget_timeout <stage> <command...>: the command, stopped at the deadline.
# Exit 124 tells the caller it was stopped.
budget_timeout() {
  local stage="$1" left
  shift
  left="$(budget_left)"
  if [[ -z "$left" ]]; then
    "$@"
    return
  fi
  if ((left <= 0)); then
    echo "$stage: no time left of the CI time budget"
    return 124
  fi
  timeout --kill-after=10 "$left" "$@"
}
