#!/usr/bin/env bash
# Scripted runs on the virtual clock against the test server (through the
# README's run command), one check each:
#   idle-minute    a minute of app time in the lobby (teasers turning, the
#                  socket's pings and pongs) passes in a few seconds of wall
#                  time, every ping answered by its pong;
#   delayed-reply  a reply the server holds back 3 s holds the clock while it
#                  is in flight: the app time it took is the wall time, not a
#                  jump to the request's time-out;
#   same-order SCENARIO SCRIPT
#                  the run's scenes, overlays, pushes, banners and steps come in
#                  the order of a real-time run of the same script.
# check_virtual_clock.sh WORK CASE [ARGS]; BUILD_DIR names the build.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$1" case="$2"
shift 2
rm -rf "$work"
mkdir -p "$work"
cd "$work"

fail() {
  echo "check_virtual_clock: $case: $*" >&2
  exit 1
}

# run NAME CLOCK SCRIPT [SCENARIO]: the trace goes to NAME.jsonl, the app's
# stderr to NAME.err; prints "APP_SECONDS WALL_SECONDS".
run() {
  local name="$1" clock="$2" script="$3" scenario="${4:-default}"
  GLIMMORA_SKIP_BUILD=1 GLIMMORA_SCENARIO="$scenario" "$root/scripts/run.sh" --headless --clock "$clock" \
    --script "$script" --trace "$work/$name.jsonl" 2>"$work/$name.err" ||
    { tail -20 "$work/$name.err" >&2; fail "the $clock run of $script failed"; }
  sed -n 's/^glimmora: the run took \([0-9.]*\) s of app time and \([0-9.]*\) s of wall time.*/\1 \2/p' \
    "$work/$name.err" | tail -1
}

# The lines of a trace that a run's order is made of, one per line; with a
# second argument only the pushes up to that app time (milliseconds).
order_of() {
  jq -c --argjson until "${2:-1e18}" \
    'select((.kind == "scene" or .kind == "overlay" or .kind == "script" or .kind == "push" or .kind == "banner")
            and (.kind != "push" or (.t // 0) <= $until))
     | [.kind, (.name // .step // .slug // .type), .action]' "$1"
}

case "$case" in
  idle-minute)
    read -r app wall < <(run idle virtual "$root/tests/app/clock/idle-minute.json")
    echo "idle-minute: ${app} s of app time in ${wall} s of wall time"
    awk -v a="$app" 'BEGIN { exit !(a >= 60) }' || fail "only ${app} s of app time passed"
    # Generous: the lobby's start-up is real I/O on a possibly busy machine.
    awk -v w="$wall" 'BEGIN { exit !(w < 15) }' || fail "${wall} s of wall time for a minute of app time"
    pings=$(jq -c 'select(.kind == "socket" and .direction == "out" and .type == "text" and .length == 1)' idle.jsonl | wc -l)
    pongs=$(jq -c 'select(.kind == "socket" and .direction == "in" and .type == "text" and .length == 1)' idle.jsonl | wc -l)
    ((pings > 0)) || fail "the casino socket sent no ping in a minute"
    ((pongs >= pings)) || fail "$pings pings, $pongs pongs"
    lost=$(jq -c 'select(.kind == "socket" and .event == "error")' idle.jsonl)
    [[ -z "$lost" ]] || fail "a socket was lost: $lost"

    ;;
  delayed-reply)
    run delayed virtual "$root/tests/app/clock/delayed-reply.json" >/dev/null
    tap=$(jq -s 'map(select(.kind == "script" and .action == "tap")) | .[0].t' delayed.jsonl)
    answer=$(jq -s --argjson tap "$tap" \
      'map(select(.kind == "service" and .path == "shop/initData" and .t > $tap)) | .[0].t' delayed.jsonl)
    echo "delayed-reply: tapped at ${tap} ms, answered at ${answer} ms of app time"
    # The clock moves frame by frame while it follows the wall clock: the
    # answer is seen at the frame before it came, up to a frame early.
    awk -v a="$answer" -v t="$tap" 'BEGIN { exit !(a - t >= 3000 - 2 * 1000 / 60 && a - t < 20000) }' ||
      fail "the reply held back 3 s came $((${answer%.*} - ${tap%.*})) ms of app time after the tap"
    ;;
  same-order)
    scenario="$1" script="$2"
    run real real "$script" "$scenario" >/dev/null
    read -r app wall < <(run virtual virtual "$script" "$scenario")
    echo "same-order: the virtual run took ${app} s of app time in ${wall} s of wall time"
    # A loaded machine stretches either run's app time (the real run's all
    # of it, the virtual one's while I/O is in flight): a scripted push (the
    # lobby's at 3 s) that reached one run after the other had ended is no
    # order.
    real_end_ms=$(jq -s 'map(.t // 0) | max' real.jsonl)
    virtual_end_ms=$(jq -s 'map(.t // 0) | max' virtual.jsonl)
    order_of real.jsonl "$virtual_end_ms" >real.order
    order_of virtual.jsonl "$real_end_ms" >virtual.order
    diff real.order virtual.order >order.diff || { head -40 order.diff >&2; fail "the order differs from a real-time run"; }
    ;;
  *) fail "unknown case" ;;
esac
