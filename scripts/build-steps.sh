#!/usr/bin/env bash
# build_steps DIR [PREFIX-COMMAND...]: builds DIR with every core, its output
# kept in DIR/build-log.txt as well. A failed build prints, as its last
# lines, each failed step with its messages and the machine's free memory
# and disk, so a short excerpt of a CI log still shows the cause; then it is
# tried once more with half the jobs, since a compiler killed for memory or
# a full temporary disk fails a step that passes on its own.
build_steps() {
  local dir="$1" rc=0
  shift
  local jobs
  jobs="$(nproc)"
  "$@" cmake --build "$dir" -j "$jobs" 2>&1 | tee "$dir/build-log.txt" || rc=${PIPESTATUS[0]}
  ((rc != 0)) || return 0
  # A stop by the time budget is no failure to retry.
  ((rc != 124 && rc != 137)) || return "$rc"
  echo "build: FAILED (status $rc); the failed steps:"
  grep -A 25 '^FAILED:' "$dir/build-log.txt" | head -150 || true
  echo "build: memory (MB): $(free -m | awk '/^Mem/{print "used " $3 ", available " $7}')"
  echo "build: disk: $(df -h "$dir" | awk 'NR==2{print $4 " free of " $2}')"
  echo "build: trying once more with $(((jobs + 1) / 2)) jobs"
  rc=0
  "$@" cmake --build "$dir" -j "$(((jobs + 1) / 2))" 2>&1 | tee -a "$dir/build-log.txt" || rc=${PIPESTATUS[0]}
  if ((rc != 0 && rc != 124 && rc != 137)); then
    echo "build: FAILED again (status $rc):"
    tac "$dir/build-log.txt" | grep -m1 -B 40 '^FAILED:' | tac || true
  fi
  return "$rc"
}
