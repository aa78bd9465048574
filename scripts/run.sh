#!/usr/bin/env bash
# Builds if needed, starts the bundled test server on a free port with its
# default scenario, and runs the app against it with a fresh data folder.
# Extra arguments go to the app (see `build/app/glimmora --help`), e.g.
#   scripts/run.sh --headless --run-for 20000 --trace trace.jsonl
#   scripts/run.sh --headless --script tests/runs/default/main-road.json
# Before the app starts it prints the server's address, port, plain_port and
# ca_file to stderr.
# GLIMMORA_SKIP_BUILD=1 runs what is built without building;
# GLIMMORA_SCENARIO=NAME serves tools/testserver/scenario/NAME instead of the
# default scenario (e.g. login-fails); when that scenario's run folder holds
# tests/runs/NAME/app-args (one argument per line), those arguments go to the
# app before the others (e.g. the Zentrix edition's --bundle-id);
# GLIMMORA_HOSTILE_SEED=N makes the server hostile (see below);
# GLIMMORA_SPEND_SEED=N faults the spending calls and presses back during them (below).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
if [[ "${GLIMMORA_SKIP_BUILD:-0}" != 1 ]]; then
  "$root/scripts/build.sh" >&2
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/glimmora-run-XXXXXX")"
server_pid=""
app_pid=""
cleanup() {
  # An app still running when the script is stopped (a time limit, Ctrl-C)
  # goes with it, so no run outlives its test.
  if [[ -n "$app_pid" ]] && kill -0 "$app_pid" 2>/dev/null; then
    kill "$app_pid" 2>/dev/null || true
    for _ in $(seq 30); do
      kill -0 "$app_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -9 "$app_pid" 2>/dev/null || true
  fi
  if [[ -n "$server_pid" ]]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

scenario=(--scenario "$root/tools/testserver/scenario/${GLIMMORA_SCENARIO:-default}")
if [[ ! -d "${scenario[1]}" ]]; then
  echo "run.sh: no test-server scenario ${scenario[1]}" >&2
  exit 1
fi
# The files exist before the server starts: its redirections are made in the
# background child, which may not have run yet when the loop below reads.
: >"$work/server.out"
: >"$work/server.log"
# GLIMMORA_HOSTILE_SEED=N: the server rewrites its replies and pushes by the
# hostile table of seed N (tools/testserver/README.md).
# GLIMMORA_HOSTILE_ONLY=PATH,PATH: only those service paths ("push": the pushes
# sent through the control endpoint) are rewritten.
# GLIMMORA_HOSTILE_KEEP=PATH@N,push:EVENT@N: the first N replies of each go out
# as they came (the road to a replay's screens).
# GLIMMORA_HOSTILE_GROW=1|2|3: every list of that third of the lists' places
# grows to 10,000 distinct entries; GLIMMORA_HOSTILE_GROW_KEPT=PATH@N,...: the
# kept replies of PATH after its first N still grow theirs.
hostile=()
if [[ -n "${GLIMMORA_HOSTILE_SEED:-}" ]]; then
  hostile=(--hostile "$GLIMMORA_HOSTILE_SEED")
  [[ -n "${GLIMMORA_HOSTILE_ONLY:-}" ]] && hostile+=(--hostile-only "$GLIMMORA_HOSTILE_ONLY")
  [[ -n "${GLIMMORA_HOSTILE_KEEP:-}" ]] && hostile+=(--hostile-keep "$GLIMMORA_HOSTILE_KEEP")
  [[ -n "${GLIMMORA_HOSTILE_GROW:-}" ]] && hostile+=(--hostile-grow "$GLIMMORA_HOSTILE_GROW")
  [[ -n "${GLIMMORA_HOSTILE_GROW_KEPT:-}" ]] && hostile+=(--hostile-grow-kept "$GLIMMORA_HOSTILE_GROW_KEPT")
fi
# GLIMMORA_SPEND_SEED=N: the first reply of each spending call (the app's own
# list) is a 504, 3 s late or dropped, as seed N picks; the app presses back
# 300 ms into each spend and then taps the screen's leaving controls; the
# server's "spend" lines go to stderr at the end.
spend_app=()
if [[ -n "${GLIMMORA_SPEND_SEED:-}" ]]; then
  "$build/app/glimmora" --list-spends >"$work/spends.txt"
  hostile+=(--spend-faults "$work/spends.txt" --spend-seed "$GLIMMORA_SPEND_SEED")
  spend_app=(--back-during-spends)
fi
"$build/tools/testserver/testserver" --port 0 "${scenario[@]}" "${hostile[@]}" >"$work/server.out" 2>"$work/server.log" &
server_pid=$!

port="" ca_file=""
# Up to 30 s: a loaded machine (parallel test runs) can be slow to start it.
for _ in $(seq 1 300); do
  port="$(sed -n 's/^port=//p' "$work/server.out")"
  ca_file="$(sed -n 's/^ca_file=//p' "$work/server.out")"
  [[ -n "$port" && -n "$ca_file" ]] && grep -q '^content=' "$work/server.out" && break
  if ! kill -0 "$server_pid" 2>/dev/null; then
    echo "run.sh: the test server did not start:" >&2
    cat "$work/server.log" >&2
    exit 1
  fi
  sleep 0.1
done
if [[ -z "$port" || -z "$ca_file" ]]; then
  echo "run.sh: the test server printed no port" >&2
  exit 1
fi

# Where the server listens, as it printed it, so a person (or curl) can push
# events and change replies through its control endpoints during the run.
{
  echo "test server: https://127.0.0.1:$port/"
  cat "$work/server.out"
} >&2

scenario_args=()
args_file="$root/tests/runs/${GLIMMORA_SCENARIO:-default}/app-args"
if [[ -f "$args_file" ]]; then
  while IFS= read -r line || [[ -n "$line" ]]; do
    [[ -n "$line" ]] && scenario_args+=("$line")
  done <"$args_file"
fi

mkdir -p "$work/data"
# A run folder's documents/ is what the device kept from earlier sessions
# when the app starts (its local settings), copied so the run cannot change it.
docs="$root/tests/runs/${GLIMMORA_SCENARIO:-default}/documents"
[[ -d "$docs" ]] && cp -R "$docs" "$work/data/documents"
status=0
# In the background and waited for, so a stop signal reaches the trap at
# once instead of after the app has ended.
"$build/app/glimmora" "${scenario_args[@]}" --server "https://127.0.0.1:$port/" --ca-file "$ca_file" \
  --data-dir "$work/data" "${spend_app[@]}" "$@" &
app_pid=$!
wait "$app_pid" || status=$?
app_pid=""
if [[ -n "${GLIMMORA_SPEND_SEED:-}" ]]; then
  grep -h "spend " "$work/server.log" >&2 || true
fi
exit "$status"
