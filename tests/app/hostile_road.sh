#!/usr/bin/env bash
# hostile_road.sh TRACE SCRIPT
# Prints the replies a hostile replay keeps as they came, from the normal run's trace of SCRIPT, as
# the test server's --hostile-keep list (PATH@N,...,push:EVENT@N): the road to the run's screens.
# That is every service reply and push that came before the script's first player step (a tap, a
# key, an opened feature...; not a call of the server's control endpoint, which sets up replies or
# sends the feature's pushes): the login, the lobby and what opened the feature. A
# script with no player step shows the lobby's own content, so there only the login's replies are
# kept. Either way each reply a step waits for (a "when" or an expected trace line of a service
# path) is kept, up to the one it met: the script reads on only once it came. Everything after
# that is the feature's own and rewritten. The competition socket's frames count as
# frame:status and frame:game (the trace's "competition" lines of the frames the app read), and a
# step with such a line as its "when" or expected trace line waits for one.
# hostile_road.sh TRACE SCRIPT growing (unless GLIMMORA_HOSTILE_GROW_ROAD=0)
# Prints, as the test server's --hostile-grow-kept list (PATH@N,...), the kept replies whose lists
# still grow, behind the values they came with: of each PATH, those after its first N. They are
# the feature's replies a step waits for, the road's replies that open the feature, the login's
# (quickSignup, init, config) and, for a script with no player step, the lobby's too. A script
# that opens a feature keeps the lobby's own lists whole (heartbeat, games): the lobby shows the
# first 30 of a grown list of events, so the feature's teaser may not be among them, and a grown
# games list moves the game a step taps. Their lists grow in the replays of the scripts that stay
# in the lobby.
set -euo pipefail
trace="$1" script="$2" mode="${3:-road}"
steps="$(jq -c '
  # What a step waits for, named as the server names its replies: a service path, or a frame.
  def waited: if .kind == "service" then .path
              elif .kind == "competition" and (.event == "status" or .event == "game") then "frame:\(.event)"
              else null end;
  [to_entries[] | {step: (.key + 1), action: .value.action,
                   path: ((.value.when // {} | waited) // (.value.trace // {} | waited))}]' "$script")"
jq -rs --argjson steps "$steps" --arg mode "$mode" '
  # What a reply is named by on the server: its path, or push:EVENT.
  def name: if .kind == "http" and .method == "POST" then (.path | sub("\\?.*"; "") | ltrimstr("/"))
            elif .kind == "socketio" and .event == "event" and (.name | type) == "string" then "push:\(.name)"
            elif .kind == "competition" and (.event == "status" or .event == "game") then "frame:\(.event)"
            else empty end;
  def counts($lines; $upto): [$lines[0:$upto][] | name] | group_by(.) | map({key: .[0], value: length}) | from_entries;
  def player: ["tap", "open", "key", "drag", "type", "alert", "page-loaded", "page-message"];
  . as $lines
  | [$steps[] | select(.action as $a | player | index($a)) | .step] as $acts
  # Where the road ends: the trace line of the first player step, else the login.
  | (if ($acts | length) > 0 then
       ([$lines | to_entries[] | select(.value.kind == "script" and .value.step == $acts[0]) | .key] | first)
     else
       ([$lines | to_entries[] | select(.value.kind == "login" and .value.loggedIn == true) | .key] | first)
     end // ($lines | length)) as $cut
  | counts($lines; $cut) as $road
  # Each waited-for path up to the trace line of the step that met it.
  | [$steps[] | select(.path != null) | . as $s
     | ([$lines | to_entries[] | select(.value.kind == "script" and .value.step == $s.step) | .key] | first) as $at
     | select($at != null) | {key: $s.path, value: (counts($lines; $at)[$s.path] // 0)}] as $waits
  | if $mode == "growing" then
      ["heartbeat", "games"] as $lobby
      | ([$road | keys[] | select(startswith("push:") or startswith("frame:") or startswith("__control") | not)
          | select(($acts | length) == 0 or (. as $k | $lobby | index($k) | not)) | {key: ., value: 0}]
         + [$waits[] | select(.value > ($road[.key] // 0)) | {key, value: ($road[.key] // 0)}])
      | group_by(.key) | map(min_by(.value)) | map("\(.key)@\(.value)") | join(",")
    else
      reduce ($waits[]) as $w ($road; .[$w.key] = ([.[$w.key] // 0, $w.value] | max))
      | to_entries | map(select(.value > 0) | "\(.key)@\(.value)") | join(",")
    end
' "$trace"
