#!/usr/bin/env bash
# The cold build's cost: configures a fresh folder (default build-profile/,
# or $PROFILE_DIR), builds it with the compiler cache off, and prints the
# build's CPU time (user and system, all processes), its wall time, the
# size of the folder and of the largest test executable, the number of
# translation units compiled with their own time, and the heaviest
# steps by their own time (.ninja_log). A measurement, not a test: the
# numbers depend on the machine and on what else runs on it.
#   scripts/build-profile.sh [TOP]      TOP steps listed (default 25)
# Extra CMake options go in PROFILE_CMAKE_ARGS, e.g. "-DGLIMMORA_UNITY=OFF"
# to compare with the build of one source at a time.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${PROFILE_DIR:-$root/build-profile}"
top="${1:-25}"
"$root/scripts/install-deps.sh" >/dev/null
rm -rf "$dir"
# shellcheck disable=SC2086
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" ${PROFILE_CMAKE_ARGS:-} >/dev/null
times_file="$(mktemp)"
trap 'rm -f "$times_file"' EXIT
started=$(date +%s)
CCACHE_DISABLE=1 /usr/bin/time -f "%U %S" -o "$times_file" cmake --build "$dir" -j "$(nproc)" >"$dir/build-log.txt" 2>&1 || {
  echo "build-profile: the build failed; see $dir/build-log.txt" >&2
  exit 1
}
wall=$(($(date +%s) - started))
read -r user sys <"$times_file"
echo "build-profile: cold build of $(grep -c '' "$dir/.ninja_log") steps on $(nproc) cores"
awk -v u="$user" -v s="$sys" -v w="$wall" 'BEGIN {
  printf "build-profile: CPU %.0f s (%.1f min: user %.0f s, system %.0f s), wall %d s\n", u + s, (u + s) / 60, u, s, w }'
echo "build-profile: folder $(du -sh "$dir" | cut -f1); largest test executable:" \
  "$(find "$dir/tests" -type f -executable -name '*_test*' -printf '%s %P\n' | sort -n | tail -1 |
    awk '{printf "%s (%.1f MB)", $2, $1 / 1048576}')"
# The compiles alone: what batching sources together (unity sources) and
# their flags decide, without the links.
awk 'NR > 1 && $4 ~ /\.o$/ && !seen[$4]++ { n++; t += ($2 - $1) / 1000 }
  END { printf "build-profile: %d translation units compiled, %.0f s of their own\n", n, t }' "$dir/.ninja_log"
echo "build-profile: the $top heaviest steps (seconds of their own, as run in parallel):"
# One line per command: the outputs of one command share start and end.
awk 'NR > 1 && !seen[$1 " " $2]++ { printf "%8.1f  %s\n", ($2 - $1) / 1000, $4 }' "$dir/.ninja_log" |
  sort -rn | head -"$top"
