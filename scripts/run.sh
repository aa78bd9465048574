#!/usr/bin/env bash
# Sets up, builds and runs the app. Extra arguments go to the app
# (see `build/app/glimmora --help`).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/build.sh" >&2
exec "$build/app/glimmora" "$@"
