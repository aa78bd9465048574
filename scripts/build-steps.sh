#!/usr/bin/env bash
# build_steps DIR [PREFIX-COMMAND...]: builds DIR with every core, its output
# kept in DIR/build-log.txt as well. A failed build prints, as its last
# lines, each failed step with its messages and the machine's free memory
# and disk, so a short excerpt of a CI log still shows the cause; then it is
# tried once more with half the jobs, since a compiler killed for memory or
# a full temporary disk fails a step that passes on its own. Each build ends
# with its compiler cache hit rate (cache_report).
build_steps() {
  local dir="$1" rc=0
  shift
  local jobs
  jobs="$(nproc)"
  # The cache's own log of this build's compiles, for its hit rate alone
  # (the cache's global counters mix every build of the machine).
  mkdir -p "$dir"
  export CCACHE_STATSLOG="$dir/ccache-stats.log"
  rm -f "$CCACHE_STATSLOG"
  # The normal and the sanitized build together take a few GB of cache;
  # the default 5 GB would evict one for the other as the tree changes.
  export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-16G}"
  "$@" cmake --build "$dir" -j "$jobs" 2>&1 | tee "$dir/build-log.txt" || rc=${PIPESTATUS[0]}
  if ((rc == 0)); then
    cache_report "$dir"
    return 0
  fi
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
  cache_report "$dir"
  return "$rc"
}

# cache_report DIR: the compiler cache's hits among the compiles of DIR's
# last build, and the first sources it missed.
cache_report() {
  local log="$1/ccache-stats.log" hits misses
  [[ -f "$log" ]] || {
    echo "build: compiler cache: nothing compiled"
    return 0
  }
  hits=$(grep -cE '^(direct|preprocessed)_cache_hit$' "$log" || true)
  misses=$(grep -cx 'cache_miss' "$log" || true)
  if ((hits + misses == 0)); then
    echo "build: compiler cache: nothing compiled"
    return 0
  fi
  echo "build: compiler cache: $hits hits of $((hits + misses)) compiles ($((100 * hits / (hits + misses))) %)"
  if ((misses > 0)); then
    echo "build: compiler cache missed, among others: $(awk '/^# /{f=$2} $0=="cache_miss"{print f}' "$log" |
      head -5 | sed "s|^$(dirname "$1")/||" | tr '\n' ' ')"
  fi
}
